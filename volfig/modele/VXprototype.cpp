/*
 * Keeps the slots of a figure's prototype table: creation, lookup by number, search for a free
 * slot and release. Lookups go through the figure's owner, while creating and releasing the table
 * act on the figure passed in.
 */
#include "volfig/modele/VXprototype.h"

namespace volfig {

TprototypeFigure* prototypeDeNumero(TfigureVolfig& f, int n) {
    const TtablePrototypes* table = proprietaire(f).tablePrototypes.get();
    if (table == nullptr || n < 1 || n > nombreMaxPrototypes) return nullptr;
    return table->places[static_cast<std::size_t>(n)].get();
}

const TprototypeFigure* prototypeDeNumero(const TfigureVolfig& f, int n) {
    const TfigureVolfig& p = f.proprietaireExterne != nullptr ? *f.proprietaireExterne : f;
    if (p.tablePrototypes == nullptr || n < 1 || n > nombreMaxPrototypes) return nullptr;
    return p.tablePrototypes->places[static_cast<std::size_t>(n)].get();
}

void creeTablePrototypes(TfigureVolfig& f) { f.tablePrototypes = std::make_shared<TtablePrototypes>(); }

int premierePlaceLibre(const TtablePrototypes& table) {
    // Slot 0 is skipped, which leaves 0 free to mean a full table.
    for (int n = 1; n <= nombreMaxPrototypes; ++n)
        if (table.places[static_cast<std::size_t>(n)] == nullptr) return n;
    return 0;
}

void liberePrototype(TtablePrototypes& table, int n) {
    if (n < 1 || n > nombreMaxPrototypes) return;
    std::unique_ptr<TprototypeFigure>& place = table.places[static_cast<std::size_t>(n)];
    // The reference empties the slot in the table itself, so premierePlaceLibre can hand out n
    // again.
    place.reset();  // the inner figure with its side tables
}

void liberePrototypes(TfigureVolfig& f) { f.tablePrototypes.reset(); }

}  // namespace volfig
