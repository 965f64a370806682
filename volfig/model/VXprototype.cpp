/*
 * Finds, creates and frees the prototypes a space figure holds in numbered slots. Slots run from 1
 * to nombreMaxPrototypes and index the array directly, so element 0 is not used here. Before a
 * figure's table is freed it is offered to the held copies, which may still refer to it.
 */
#include "volfig/model/VXprototype.h"

#include "volfig/model/VXcopiesFigure.h"
#include "volfig/model/VXfigureVide.h"

namespace volfig {

TprototypeFigure* prototypeDeNumero(TfigureVolfig& f, int n) {
    const TtablePrototypes* table = proprietaire(f).tablePrototypes;
    if (table == nullptr || n < 1 || n > nombreMaxPrototypes) return nullptr;
    return table->places[static_cast<std::size_t>(n)].get();
}

const TprototypeFigure* prototypeDeNumero(const TfigureVolfig& f, int n) {
    // With an external owner, the owner's table is searched and the figure's own pointer is not
    // consulted.
    const TfigureVolfig& p = f.proprietaireExterne != nullptr ? *f.proprietaireExterne : f;
    if (p.tablePrototypes == nullptr || n < 1 || n > nombreMaxPrototypes) return nullptr;
    return p.tablePrototypes->places[static_cast<std::size_t>(n)].get();
}

void creeTablePrototypes(TfigureVolfig& f) {
    liberePrototypes(f);
    f.tablePrototypes = new TtablePrototypes{};
}

int premierePlaceLibre(const TtablePrototypes& table) {
    for (int n = 1; n <= nombreMaxPrototypes; ++n)
        if (table.places[static_cast<std::size_t>(n)] == nullptr) return n;
    // 0 is outside the slot range, so it can stand for a full table.
    return 0;
}

void liberePrototype(TtablePrototypes& table, int n) {
    if (n < 1 || n > nombreMaxPrototypes) return;
    std::unique_ptr<TprototypeFigure>& place = table.places[static_cast<std::size_t>(n)];
    if (place == nullptr) return;
    // The inner figure's side tables are raw pointers the record does not
    // free by itself.
    if (place->figureInterne != nullptr) libereTablesFigure(*place->figureInterne);
    place.reset();
}

void libereTablePrototypes(TtablePrototypes* table) {
    if (table == nullptr) return;
    for (int n = 1; n <= nombreMaxPrototypes; ++n) liberePrototype(*table, n);
    delete table;
}

void liberePrototypes(TfigureVolfig& f) {
    if (f.tablePrototypes == nullptr) return;
    // If a held copy takes the table over, it must not be freed here; the figure forgets its
    // pointer in both cases.
    if (!confiePrototypesAuxCopies(f)) libereTablePrototypes(f.tablePrototypes);
    f.tablePrototypes = nullptr;
}

}  // namespace volfig
