/*
 * Switches a figure in and out of a step-by-step replay of its construction and moves the current
 * step. Switching on builds the list of steps once, and the two step functions then only move an
 * index within it before refreshing. The whole state lies in the figure's window state, where the
 * painter finds it.
 */
#include "flatfig/fenetre/FXHisto.h"

#include "flatfig/catalogues/FxNumero.h"
#include "commun/baseProc.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/fenetre/FXpreDes.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseAucunObjetDisponible = 11164;
constexpr TnumeroPhrase phraseErreur = 11114;

void rafraichitEtMenu(TfigureFlatfig& f) {
    rafraichitFigure(f);
    miseAJourMenuFigure(f);
}

void listeEtapes(TfigureFlatfig& f) {
    f.fenetre.etat.nombreEtapesHistorique = 0;
    for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a) {
        const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
        if (o.genre == TgenreObjet::commande || etatBit2(o)) continue;
        // Steps count from 1, entry 0 staying unused: if the second object looked at is a command,
        // the first lands in entry 1 and the third in entry 2. Numbers are kept in one byte.
        f.fenetre.etat.etapesHistorique[++f.fenetre.etat.nombreEtapesHistorique] = static_cast<std::uint8_t>(a);
    }
}

}  // namespace

void basculeHistorique(TfigureFlatfig& f) {
    if (f.fenetre.etat.modeHistorique) {
        f.fenetre.etat.modeHistorique = false;
        rafraichitEtMenu(f);
        return;
    }
    listeEtapes(f);
    if (f.fenetre.etat.nombreEtapesHistorique == 0) {
        Chaine255 texte, titre;
        phraseDeNumero(phraseAucunObjetDisponible, texte);
        phraseDeNumero(phraseErreur, titre);
        messageInformation(texte, titre);
        return;
    }
    // The step is set before the mode goes on, so whenever the mode is on the step lies between 1
    // and the number of steps.
    f.fenetre.etat.etapeHistorique = 1;
    f.fenetre.etat.modeHistorique = true;
    rafraichitEtMenu(f);
}

void etapeSuivanteHistorique(TfigureFlatfig& f) {
    if (!f.fenetre.etat.modeHistorique || f.fenetre.etat.etapeHistorique >= f.fenetre.etat.nombreEtapesHistorique) return;
    ++f.fenetre.etat.etapeHistorique;
    rafraichitFigure(f);
}

void etapePrecedenteHistorique(TfigureFlatfig& f) {
    if (!f.fenetre.etat.modeHistorique || f.fenetre.etat.etapeHistorique <= 1) return;
    --f.fenetre.etat.etapeHistorique;
    rafraichitFigure(f);
}

}  // namespace flatfig
