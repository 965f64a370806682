#include "volfig/fenetre/VXappliqueTexte.h"

#include <windows.h>

#include <memory>

#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXannulation.h"
#include "volfig/langage/VXlectureTexte.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/proprietes/VXphrasesTest.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXcopiesFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXmobile.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXfenMer.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXmenuFigure.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXtailleFenetre.h"
#include "volfig/fenetre/VXvariablesPartagees.h"

namespace volfig {

namespace {

using commun::Chaine255;

constexpr TnumeroPhrase phraseTexteExecutable = 11157;  // "Ce texte est exécutable.\rRemplacer la figure actuelle?"
constexpr TnumeroPhrase phraseAttention = 11308;        // "Attention !"
constexpr TnumeroPhrase phraseTexteIncorrect = 11158;   // "texte incorrect non appliqué."

bool confirmeRemplacement() {
    Chaine255 texte, titre;
    phraseDeNumero(phraseTexteExecutable, texte);
    phraseDeNumero(phraseAttention, titre);
    return commun::questionAvecStyle(texte, titre, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDNO;
}

// The text ran and stays: the former figure becomes an undo snapshot and the
// window follows the new figure.
void garde(TfigureVolfig& f, TfigureVolfig& ancienne) {
    f.rotationsSauvees = f.rotations;
    ancienne.proprietaireExterne = nullptr;
    memoriseEtatFigure(f, ancienne);
    if (f.importationActive != 0 && f.variablesPartagees == nullptr) inscritVariablesPartagees(f);
    // A request's notice may have let the host take the figure away.
    if (!appliqueDemandesFenetre(f)) return;
    // A figure being created is fitted to its window, computed and drawn
    // once its options are applied, by its creator; its window is told now
    // all the same, as a fit tells it.
    if (enCreation(f))
        invalideFenetreDessin(f);
    else
        ajusteFigureAFenetre(f);
    if (!f.lignesGardees.empty()) demandeLignesDifferees(f);
    miseAJourMenuFigure(f);
    f.modifiee = 1;
    previentHote(f.numeroFigure, true);
}

// The text is refused: the figure is again exactly the former one, and what
// the try asked of the window is dropped with it.
void rends(TfigureVolfig& f, const TfigureVolfig& ancienne, bool demande) {
    detruitMenuFigure(f);
    restaureDepuisCopie(f, ancienne);
    f.fenetre.etat.demandesFenetre.clear();
    if (f.importationActive != 0) inscritVariablesPartagees(f);
    if (demande) return;
    Chaine255 texte;
    phraseDeNumero(phraseTexteIncorrect, texte);
    commun::messageInformation(texte, f.legende);
}

}  // namespace

ResultatApplication appliqueTexteFigure(TfigureVolfig& f, std::string_view texte, bool demande) {
    ResultatApplication resultat;
    const FigureSuivie suivie(f);
    detruitMenuFigure(f);
    // The registration goes before the copy: neither the copy nor the figure
    // keeps a list the plane library no longer knows.
    desinscritVariablesPartagees(f);
    const std::unique_ptr<TfigureVolfig> ancienne = copieCompleteFigure(f);
    // The kept lines of the former figure are the copy's.
    f.lignesGardees.clear();
    {
        const TailleLectureTexte taille(f);
        reinitialiseFigure(f);
        commandesDemarrageAutorisees = false;
        resultat.ligneFautive = executeTexteAvecTests(f, texte, modeTexte);
        commandesDemarrageAutorisees = true;
    }
    if (suivie.perdue()) return {};
    resultat.applique = resultat.ligneFautive == 0;
    if (resultat.applique && demande && f.fenetre.fenetreDessin != nullptr) {
        resultat.applique = confirmeRemplacement();
        if (suivie.perdue()) return {};
    }
    if (resultat.applique)
        garde(f, *ancienne);
    else
        rends(f, *ancienne, demande);
    if (!suivie.perdue() && f.variablesPartagees != nullptr) publieVariablesPartagees(f);
    return resultat;
}

}  // namespace volfig
