#include "volfig/fenetre/VXexportsTextes.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <string>

#include "commun/Messages.h"
#include "commun/GardeExport.h"
#include "commun/ReponsesHote.h"
#include "commun/ValeurProvisoire.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXlignesHote.h"
#include "volfig/proprietes/VXphrasesTest.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXFenFig.h"
#include "volfig/fenetre/VXappliqueTexte.h"
#include "volfig/fenetre/VXcreationFigures.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXexportsValeurs.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/fenetre/VXdispatcheur.h"
#include "volfig/modele/VXarbreMenus.h"
#include "volfig/fenetre/VXvariablesPartagees.h"
#include "volfig/fenetre/VXvue.h"
#include "vcl/BoiteSaisie.h"

namespace volfig {

namespace {

using commun::Tdirective;

constexpr TnumeroPhrase phraseLigneIncorrecte = 600;  // "Phrase incorrecte."
// The query mode's lookup mode, as a line typed by the user.
constexpr std::uint8_t modeRequeteHote = 1;

// The host of the figure told to read the figure text again (sent: handled
// when this returns); nothing for a figure without host.
void signaleTexteFigure(const TfigureVolfig& f) {
    if (f.fenetre.fenetreHote != nullptr) SendMessageA(f.fenetre.fenetreHote, WM_KEYUP, commun::avisTexteFigure, 0);
}

void appliqueLangueSiAutre(commun::TcodeLangue langue) {
    if (langueCouranteVX() != langue) appliqueLangueVX(langue);
}

// The lines of the host's text run in figure n, and what their sentences
// asked of the window carried out; then, when every line ran, the shared
// variables registered again (the lines may have made free reals), the
// figure repainted when asked, and the host told.
void lignesHoteFigure(std::int16_t n, const char* texte, bool redessine) {
    TfigureVolfig* f = figureDeNumero(n);
    if (f == nullptr || texte == nullptr) return;
    const FigureSuivie suivie(*f);
    const std::array<double, 3> rotations = f->rotations;
    const TresultatLignesHote r = executeLignesHoteAvecTests(*f, texte);
    if (suivie.perdue() || !appliqueDemandesFenetre(*f)) return;
    // New rotations reach the figures that import them.
    if (f->rotations != rotations) propageVue(*f);
    if (r.arret) {
        Chaine255 titre;
        phraseDeNumero(phraseLigneIncorrecte, titre);
        commun::messageInformation(r.ligne, titre);
        return;
    }
    if (f->importationActive != 0) inscritVariablesPartagees(*f);
    if (redessine) redessineParDemande(*f);
    previentHote(n, true);
}

// "Activer la figure": a hosted figure whose form is already the active
// figure window is brought to the front and repainted at once; a figure
// drawing into its host window is activated.
void activeFigureHote(std::int16_t n, const TfigureVolfig& f) {
    if (f.fenetre.fenetreHote == nullptr) return;
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage != nullptr && f.fenetre.fenetreDessin != nullptr &&
        partage->derniereFigureActive == f.fenetre.fenetreDessin) {
        SetActiveWindow(f.fenetre.fenetreDessin);
        RedrawWindow(f.fenetre.fenetreDessin, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    } else if (f.fenetre.fenetreDessin == f.fenetre.fenetreHote) {
        activeFigure(n);
    }
}

// The background picture named after "BitMap=" or "Image=": loaded and
// painted, or told in a box when it cannot be read (the figure keeps its
// former picture, the name is forgotten). The host is not told.
void imageFondHote(TfigureVolfig& f, const Chaine255& nom) {
    f.fichierImageFond.clear();
    if (chargeImageFond(f, nom.texte(), true)) redessineParDemande(f);
}

// "Dialog:" and a menu path (blanks anywhere in it): the command of that
// path run as a menu command, which for most commands opens their dialog. A
// path that names no command does nothing.
void executeCheminMenu(TfigureVolfig& f, const std::string& texte) {
    const std::string_view ligne = std::string_view(texte).substr(0, Chaine255::capacite);
    const std::size_t debut = ligne.find("Dialog:");
    if (debut == std::string_view::npos) return;
    std::string chemin(ligne.substr(debut + 7));
    std::erase(chemin, ' ');
    const int code = commandeDeCheminMenu(chemin);
    if (code == 0 || code == sousMenuPrototypesVX) return;
    executeCommandeMenu(f, static_cast<std::uint16_t>(code));
}

// The directive of the host's text in figure n.
void executeDirective(std::int16_t n, Tdirective directive, const std::string& texte) {
    TfigureVolfig& f = *figureDeNumero(n);
    switch (directive) {
        case Tdirective::texteFigure: appliqueTexteFigure(f, texte, false); return;
        case Tdirective::activer: activeFigureHote(n, f); return;
        case Tdirective::image: imageFondHote(f, argumentDirective(texte.c_str())); return;
        case Tdirective::proprieteTexte: signaleTexteFigure(f); return;
        case Tdirective::toutesProprietes:
            // Each notice runs its host's code, which may destroy other
            // figures or create some: each slot is looked up when its turn comes.
            for (int k = 1; k <= nombreMaxFigures; ++k)
                if (const TfigureVolfig* autre = figureDeNumero(k)) signaleTexteFigure(*autre);
            return;
        case Tdirective::francais: appliqueLangueSiAutre(1); return;
        case Tdirective::anglais: appliqueLangueSiAutre(2); return;
        case Tdirective::allemand: appliqueLangueSiAutre(3); return;
        case Tdirective::dialogue: executeCheminMenu(f, texte); return;
        case Tdirective::aucune: return;
    }
}

}  // namespace

void executionDirecte(std::int32_t n) {
    std::string ligne;
    if (const TfigureVolfig* f = figureDeNumero(n); f != nullptr && vcl::saisieLigneDirecte(fenetreFigure(*f), ligne))
        VXExecuteLigneFigEtRedessine(static_cast<std::int16_t>(n), ligne.c_str());
}

}  // namespace volfig

using namespace volfig;

std::int32_t FX_STDCALL VXTexteFigure(std::int16_t numeroFigure, char* tampon) {
    return commun::appelGarde(0, [&] {
        if (tampon != nullptr) tampon[0] = '\0';
        const TfigureVolfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr) return 0;
        std::string texte;
        if (ecritTexteFigure(*f, texte) != 0) return 0;
        return commun::copieTexteHote(texte, tampon);
    });
}

std::int32_t FX_STDCALL VXfournitTexte(std::int16_t numeroFigure, const char* phrase, char* tampon) {
    return commun::appelGarde(0, [&]() -> std::int32_t {
        if (tampon != nullptr) tampon[0] = '\0';
        TfigureVolfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || tampon == nullptr || phrase == nullptr) return 0;
        // The query sentences answer into the host's buffer for this line only.
        const ValeurProvisoire reponse(f->fenetre.etat.tamponRequete, tampon);
        const ValeurProvisoire requete(f->modeRequete, std::uint8_t{1});
        const Chaine255 ligne(std::string_view(phrase).substr(0, Chaine255::capacite));
        if (executeLigneEtSignale(*f, ligne, modeRequeteHote) != 0) {
            tampon[0] = '\0';
            return 0;
        }
        return static_cast<std::int32_t>(std::strlen(tampon));
    });
}

void FX_STDCALL VXExecuterTexte(std::int16_t numeroFigure, const char* texte) {
    commun::appelGarde([&] {
        if (TfigureVolfig* f = figureDeNumero(numeroFigure); f != nullptr && texte != nullptr)
            appliqueTexteFigure(*f, texte, false);
    });
}

void FX_STDCALL VXExecuteLigneFig(std::int16_t numeroFigure, const char* texte) {
    commun::appelGarde([&] { lignesHoteFigure(numeroFigure, texte, false); });
}

void FX_STDCALL VXExecuteLigneFigEtRedessine(std::int16_t numeroFigure, const char* texte) {
    commun::appelGarde([&] {
        if (figureDeNumero(numeroFigure) == nullptr || texte == nullptr) return;
        // The host's text may change under a directive's notices: a copy is read.
        const std::string copie = texte;
        const Tdirective directive = directiveHote(copie.c_str());
        // A picture directive without a name forgets the picture's name and
        // goes on as lines.
        if (directive == Tdirective::image && argumentDirective(copie.c_str()).empty()) {
            figureDeNumero(numeroFigure)->fichierImageFond.clear();
            lignesHoteFigure(numeroFigure, copie.c_str(), true);
            return;
        }
        if (directive != Tdirective::aucune) {
            executeDirective(numeroFigure, directive, copie);
            return;
        }
        lignesHoteFigure(numeroFigure, copie.c_str(), true);
    });
}

void FX_REGISTRE VXPhraseDeNumero(std::uint16_t numero, FXChaine255* texte) {
    commun::appelGarde([&] {
        if (texte != nullptr) phraseDeNumero(numero, *commun::depuisHote(texte));
    });
}
