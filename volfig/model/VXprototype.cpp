#include "volfig/model/VXprototype.h"

namespace volfig {

TprototypeFigure* prototypeDeNumero(TfigureVolfig& f, int n) {
    const TtablePrototypes* table = proprietaire(f).tablePrototypes;
    if (table == nullptr || n < 1 || n > nombreMaxPrototypes) return nullptr;
    return table->places[static_cast<std::size_t>(n)].get();
}

}  // namespace volfig
