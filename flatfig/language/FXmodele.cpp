/*
 * Manages the lifetime of a figure's prototype table, finds prototypes through the figure that
 * serves them, and answers questions on a record.
 */
#include "flatfig/language/FXmodele.h"

namespace flatfig {

// Deleting the table also destroys its prototypes and their private figures.
void LibereTablePrototypes::operator()(TtablePrototypes* table) const { delete table; }

void creeTablePrototypes(TfigureFlatfig& f) { f.prototypes.reset(new TtablePrototypes); }

TprototypeFigure* prototypeDeFigure(const TfigureFlatfig& f, int k) {
    const TfigureFlatfig& serveuse = f.figureDesPrototypes != nullptr ? *f.figureDesPrototypes : f;
    if (serveuse.prototypes == nullptr || k < 1 || k > nombreMaxPrototypes) return nullptr;
    return serveuse.prototypes->prototypes[static_cast<std::size_t>(k)].get();
}

bool droiteDonneeAvecRepere(const TprototypeFigure& p, int i) {
    // Bits follow private object numbers: given 1 is bit 9, after the 8 built-in objects.
    return p.droitesDonneesDirigees.test(static_cast<std::size_t>(objetDonnePrototype(i)));
}

std::uint16_t cellulesResultat(const TprototypeFigure& p) {
    if (p.figure == nullptr || p.figure->nombreObjets == 0) return 0;
    // Objects are numbered from 1, so the count is the last one's index.
    return p.figure->objets[p.figure->nombreObjets].nombreCellules;
}

}  // namespace flatfig
