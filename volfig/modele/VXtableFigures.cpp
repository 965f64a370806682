#include "volfig/modele/VXtableFigures.h"

#include <utility>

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

namespace {

commun::SeriesFigures<nombreMaxFigures> seriesFigures;

}  // namespace

TfigureVolfig& placeFigure(int numero, std::unique_ptr<TfigureVolfig> f) {
    TfigureVolfig& figure = *f;
    seriesFigures.nouvelle(numero);
    tableDesFigures[static_cast<std::size_t>(numero)] = std::move(f);
    return figure;
}

commun::IdentiteFigure identiteFigure(const TfigureVolfig& f) {
    // A prototype's inner figure lives and dies with the figure that owns it.
    if (f.proprietaireExterne != nullptr && f.proprietaireExterne != &f) return identiteFigure(*f.proprietaireExterne);
    return {f.numeroFigure, figureDeNumero(f.numeroFigure) == &f ? seriesFigures.serie(f.numeroFigure) : 0};
}

TfigureVolfig* figureDIdentite(const commun::IdentiteFigure& id) {
    return id.serie != 0 && seriesFigures.serie(id.numero) == id.serie ? figureDeNumero(id.numero) : nullptr;
}

bool figurePerdue(const commun::IdentiteFigure& id) { return id.serie != 0 && figureDIdentite(id) == nullptr; }

std::array<TfigureVolfig*, nombreMaxFigures> figuresDeLaTable() {
    std::array<TfigureVolfig*, nombreMaxFigures> figures{};
    for (int n = 1; n <= nombreMaxFigures; ++n) figures[static_cast<std::size_t>(n - 1)] = figureDeNumero(n);
    return figures;
}

}  // namespace volfig
