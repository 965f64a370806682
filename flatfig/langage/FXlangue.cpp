/*
 * Changes the engine's current language in the shared record, then rebuilds the keyword atoms and
 * the templates, in that order. The record holds two codes: the current one, and the saved one
 * that ending a temporary switch returns to.
 */
#include "flatfig/langage/FXlangue.h"

#include "flatfig/catalogues/FXreconnaissance.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/GardeExport.h"

namespace flatfig {

using namespace commun;

void appliqueLangue(TcodeLangue langue) {
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr || langue == 0) return;
    partage->langue = langue;
    partage->langueSauvegardee = langue;
    creeAtomesMotsCles();
    chargeModeles(langue);
    verifieOrdreModeles();
}

void demarreFXlangue() {
    libereModeles();
    creeAtomesMotsCles();
}

void demarreFXlangueDiffere() {
    chargeModeles(langueCourante());
    verifieOrdreModeles();
}

void arreteFXlangue() {
    libereModeles();
    libereAtomesMotsCles();
}

}  // namespace flatfig

// ------------------------------------------------------------------- exports

using namespace flatfig;

// Switches do not nest: with 1 saved, installing 2 then 3 and uninstalling once gives 1 again,
// since only the saved code is kept.
extern "C" void FX_REGISTRE installeLangueProvisoire(TcodeLangue langue) {
    appelGarde([&] {
        TtableDesVariablesPartagees* partage = tablePartagee();
        if (partage == nullptr || langue == 0 || langue == partage->langue) return;
        partage->langue = langue;
        creeAtomesMotsCles();
        chargeModeles(langue);
    });
}

extern "C" void FX_REGISTRE desinstalleLangueProvisoire() {
    appelGarde([] {
        // When the saved code is already the current one, this call changes nothing.
        if (const TtableDesVariablesPartagees* partage = tablePartagee())
            installeLangueProvisoire(partage->langueSauvegardee);
    });
}
