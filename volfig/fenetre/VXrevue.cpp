#include "volfig/fenetre/VXrevue.h"

#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXreglagesCommuns.h"
#include "volfig/modele/VXetapesRevue.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/fenetre/VXecranObjets.h"
#include "volfig/fenetre/VXpeintre.h"

namespace volfig {

namespace {

constexpr TnumeroPhrase phraseAucunObjetDisponible = 11164;
constexpr TnumeroPhrase phraseErreur = 11114;

// The hiding solids listed again (in the review those of the step shown),
// every screen datum rebuilt, the figure repainted.
void reconstruitEtRepeint(TfigureVolfig& f) {
    prepareSolidesMasquants(f);
    construitDessinsFigure(f);
    rafraichitFigure(f);
}

}  // namespace

void basculeHistorique(TfigureVolfig& f) {
    if (f.fenetre.etat.modeHistorique != 0) {
        f.fenetre.etat.modeHistorique = 0;
        // The screen data stay as the last step built them, unless a solid
        // past that step hides something: they would show what it hides.
        const int solidesEtape = nombreSolidesOpaques(f);
        prepareSolidesMasquants(f);
        if (nombreSolidesOpaques(f) != solidesEtape) construitDessinsFigure(f);
        rafraichitFigure(f);
        reglages::metAJourMenus(f);
        return;
    }
    if (!commenceRevue(f)) {
        Chaine255 texte, titre;
        phraseDeNumero(phraseAucunObjetDisponible, texte);
        phraseDeNumero(phraseErreur, titre);
        commun::messageInformation(texte, titre);
        return;
    }
    reconstruitEtRepeint(f);
    reglages::metAJourMenus(f);
}

void etapeSuivante(TfigureVolfig& f) {
    if (changeEtapeRevue(f, 1)) reconstruitEtRepeint(f);
}

void etapePrecedente(TfigureVolfig& f) {
    if (changeEtapeRevue(f, -1)) reconstruitEtRepeint(f);
}

void quittePlanIsole(TfigureVolfig& f) {
    f.planIsole = 0;
    reconstruitEtRepeint(f);
}

}  // namespace volfig
