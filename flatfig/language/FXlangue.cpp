#include "flatfig/language/FXlangue.h"

#include "flatfig/catalogues/FXreconnaissance.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/model/Crochets.h"
#include "commun/GardeExport.h"
#include "commun/InterfaceUtilisateur.h"

namespace flatfig {

void changeLangueDemandee(TcodeLangue langue) {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr || langue == 0 || langue == partage->langue) return;
    // A handle left behind by a space engine that is gone would swallow the
    // change: apply it here then.
    InterfaceUtilisateur* ui = interfaceUtilisateur();
    if (ui != nullptr && partage->fenetreMereEspace != nullptr && ui->fenetreExiste(partage->fenetreMereEspace)) {
        ui->envoieMessage(partage->fenetreMereEspace, messageAppliqueLangue, 0, langue);
        return;
    }
    FXappliqueLangue(langue);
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
        if (const TtableDesVariablesPartagees* partage = tablePartagee())
            installeLangueProvisoire(partage->langueSauvegardee);
    });
}

extern "C" void FX_REGISTRE FXappliqueLangue(TcodeLangue langue) {
    appelGarde([&] {
        TtableDesVariablesPartagees* partage = tablePartagee();
        if (partage == nullptr || langue == 0) return;
        // Menus and the annex window go first, while they still speak the old
        // language; both are rebuilt in the new one by their owners.
        couture<TcoutureFenetre>().avantChangementLangue();
        partage->langue = langue;
        partage->langueSauvegardee = langue;
        creeAtomesMotsCles();
        chargeModeles(langue);
        verifieOrdreModeles();
    });
}

extern "C" void FX_STDCALL FXVXChangeLangue(const char* codeTexte) {
    appelGarde([&] { changeLangueDemandee(codeDeLangue(codeTexte)); });
}
