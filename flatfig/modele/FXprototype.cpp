/*
 * Manages the lifetime of a figure's prototypes and answers lookups on them. Freeing the table
 * goes through each slot down to the private figure, whose shared variables are unregistered
 * before it is destroyed.
 */
#include "flatfig/modele/FXprototype.h"

#include "flatfig/modele/FXvariablesPartagees.h"

namespace flatfig {

void LibereTablePrototypes::operator()(TtablePrototypes* table) const {
    if (table == nullptr) return;
    // Slots are emptied one by one because deleting the table directly would destroy the private
    // figures without unregistering their variables.
    for (int k = 1; k <= nombreMaxPrototypes; ++k) liberePrototype(*table, k);
    delete table;
}

void creeTablePrototypes(TfigureFlatfig& f) { f.prototypes.reset(new TtablePrototypes); }

void liberePrototypes(TfigureFlatfig& f) { f.prototypes.reset(); }

void liberePrototype(TtablePrototypes& table, int k) {
    if (k < 1 || k > nombreMaxPrototypes) return;
    std::unique_ptr<TprototypeFigure>& emplacement = table.prototypes[static_cast<std::size_t>(k)];
    if (emplacement == nullptr) return;
    libereFigureSansFenetre(emplacement->figure);
    emplacement.reset();
}

void libereFigureSansFenetre(std::unique_ptr<TfigureFlatfig>& f) {
    // Must precede the reset, since unregistering needs the figure still alive.
    if (f != nullptr) desinscritVariablesFigure(*f);
    f.reset();
}

TprototypeFigure* prototypeDeFigure(const TfigureFlatfig& f, int k) {
    // The redirection is followed once: the serving figure's own figureDesPrototypes is not
    // consulted.
    const TfigureFlatfig& serveuse = f.figureDesPrototypes != nullptr ? *f.figureDesPrototypes : f;
    if (serveuse.prototypes == nullptr || k < 1 || k > nombreMaxPrototypes) return nullptr;
    return serveuse.prototypes->prototypes[static_cast<std::size_t>(k)].get();
}

bool droiteDonneeAvecRepere(const TprototypeFigure& p, int i) {
    // Bits are indexed by private object number, so given 1 tests bit 9.
    return p.droitesDonneesDirigees.test(static_cast<std::size_t>(objetDonnePrototype(i)));
}

std::uint16_t cellulesResultat(const TprototypeFigure& p) {
    if (p.figure == nullptr || p.figure->nombreObjets == 0) return 0;
    // Objects count from 1, so the last one sits at nombreObjets itself.
    return p.figure->objets[p.figure->nombreObjets].nombreCellules;
}

}  // namespace flatfig
