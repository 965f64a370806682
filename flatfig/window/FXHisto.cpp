/*
 * Walks through a figure's objects one at a time in the order of their numbers. Switching the mode
 * on collects the steps and starts at step 1; the next and previous functions then move that
 * position and repaint, and objetEtapeHistorique turns it into an object number. The step list is
 * built at switch-on and is not refreshed while the mode lasts.
 */
#include "flatfig/window/FXHisto.h"

#include "flatfig/catalogues/FxNumero.h"
#include "commun/baseProc.h"
#include "flatfig/model/Crochets.h"
#include "flatfig/window/FXposte.h"
#include "flatfig/window/FXpreDes.h"

namespace flatfig {

namespace {

constexpr TnumeroPhrase phraseAucunObjetDisponible = 11164;
constexpr TnumeroPhrase phraseErreur = 11114;

void rafraichitEtMenu(TfigureFlatfig& f) {
    rafraichitFigure(f);
    couture<TcoutureMenus>().miseAJourMenuFigure(f);
}

void listeEtapes(TfigureFlatfig& f) {
    f.nombreEtapesHistorique = 0;
    for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a) {
        const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
        if (o.genre == TgenreObjet::commande || etatBit2(o)) continue;
        // Steps count from 1 because of the pre-increment: if objects 12 and 15 are the first
        // kept, slot 1 holds 12 and slot 2 holds 15.
        f.etapesHistorique[++f.nombreEtapesHistorique] = static_cast<std::uint8_t>(a);
    }
}

}  // namespace

void basculeHistorique(TfigureFlatfig& f) {
    if (f.modeHistorique) {
        f.modeHistorique = false;
        rafraichitEtMenu(f);
        return;
    }
    listeEtapes(f);
    if (f.nombreEtapesHistorique == 0) {
        Chaine255 texte, titre;
        phraseDeNumero(phraseAucunObjetDisponible, texte);
        phraseDeNumero(phraseErreur, titre);
        messageInformation(texte, titre);
        return;
    }
    f.etapeHistorique = 1;
    f.modeHistorique = true;
    rafraichitEtMenu(f);
}

void etapeSuivanteHistorique(TfigureFlatfig& f) {
    if (!f.modeHistorique || f.etapeHistorique >= f.nombreEtapesHistorique) return;
    ++f.etapeHistorique;
    rafraichitFigure(f);
}

void etapePrecedenteHistorique(TfigureFlatfig& f) {
    if (!f.modeHistorique || f.etapeHistorique <= 1) return;
    --f.etapeHistorique;
    rafraichitFigure(f);
}

std::uint8_t objetEtapeHistorique(const TfigureFlatfig& f) {
    // Answer 0 means that no step applies, not object 0.
    if (!f.modeHistorique || f.etapeHistorique < 1 || f.etapeHistorique > f.nombreEtapesHistorique) return 0;
    return f.etapesHistorique[f.etapeHistorique];
}

}  // namespace flatfig
