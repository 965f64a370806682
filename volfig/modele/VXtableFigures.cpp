#include "volfig/modele/VXtableFigures.h"

namespace volfig {

// Never destroyed: figures the host did not destroy stay alive until the
// process ends, and no destructor runs after the library's own unload.
TtableFiguresVX& tableDesFigures = *new TtableFiguresVX{};

bool numeroFigureValide(int numero) {
    return numero >= 1 && numero <= nombreMaxFigures && tableDesFigures[static_cast<std::size_t>(numero)] != nullptr;
}

TfigureVolfig* figureDeNumero(int numero) {
    return numeroFigureValide(numero) ? tableDesFigures[static_cast<std::size_t>(numero)].get() : nullptr;
}

std::array<TfigureVolfig*, nombreMaxFigures> figuresDeLaTable() {
    std::array<TfigureVolfig*, nombreMaxFigures> figures{};
    for (int n = 1; n <= nombreMaxFigures; ++n) figures[static_cast<std::size_t>(n - 1)] = figureDeNumero(n);
    return figures;
}

}  // namespace volfig
