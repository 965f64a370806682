/*
 * Holds the owned instance of the shared record with a version number beside it, and exports
 * access to both. demarreBaseType fills the record before publishing it, and arreteBaseType
 * withdraws it before freeing it. The version number lives outside the record, so it can be read
 * or set without one.
 */
#include "flatfig/modele/FXtablePartagee.h"

#include <memory>

#include "commun/GardeExport.h"

namespace flatfig {

using namespace commun;

namespace {

// Sole owner; the common layer is given a plain pointer.
std::unique_ptr<TtableDesVariablesPartagees> partageProprietaire;
std::int32_t versionComprise = 1;

}  // namespace

void demarreBaseType() {
    auto partage = std::make_unique<TtableDesVariablesPartagees>();  // value-initialised: zeros, nulls, false
    partage->langue = 1;
    partage->langueSauvegardee = 1;
    partage->nonValidesParDefaut = true;
    partage->largeurCopie = 700;
    partage->hauteurCopie = 500;
    partage->pointsParPouce = 96;
    partageProprietaire = std::move(partage);
    // Published only once every load value is in place.
    fixeTablePartagee(partageProprietaire.get());
    versionComprise = 1;
}

void arreteBaseType() {
    // Withdrawn first, so that the common layer is not left with a pointer to a freed record.
    fixeTablePartagee(nullptr);
    if (TtableDesVariablesPartagees* partage = partageProprietaire.get()) {
        // The texts are released while the record that points to them still exists; with no
        // record, this step is skipped.
        libereTextePartage(partage->texteFigureNouvellePlan);
        libereTextePartage(partage->texteFigureNouvelleEspace);
        partage->texteFigureNouvellePlan = nullptr;
        partage->texteFigureNouvelleEspace = nullptr;
    }
    partageProprietaire.reset();
}

}  // namespace flatfig

// The space library reads the shared record and the version flag from its own
// start-up, maybe under its loader lock: these run nothing deferred.
extern "C" {
FXTablePartagee* FX_REGISTRE FXTableDesVariablesPartagees() {
    return commun::appelGarde(static_cast<FXTablePartagee*>(nullptr),
                               [] { return commun::versHote(commun::tablePartagee()); },
                               commun::EntreeGardee::sansDemarrage);
}
void FX_REGISTRE setVersionComprise(std::int32_t valeur) {
    commun::appelGarde([&] { flatfig::versionComprise = valeur; }, commun::EntreeGardee::sansDemarrage);
}
std::int32_t FX_REGISTRE getVersionComprise() {
    return commun::appelGarde(1, [] { return flatfig::versionComprise; }, commun::EntreeGardee::sansDemarrage);
}
// Same effect as setVersionComprise(2); the value lasts until another setter or demarreBaseType
// replaces it.
void FX_REGISTRE setVersionCompriseFX0VX0Defaut() {
    commun::appelGarde([] { flatfig::versionComprise = 2; }, commun::EntreeGardee::sansDemarrage);
}
}
