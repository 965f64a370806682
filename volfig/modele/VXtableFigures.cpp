#include "volfig/modele/VXtableFigures.h"

#include <utility>

namespace volfig {

// Never destroyed: figures the host did not destroy stay alive until the
// process ends, and no destructor runs after the library's own unload.
TtableFiguresVX& tableDesFigures = *new TtableFiguresVX{};

bool numeroFigureValide(std::int32_t numero) { return tableDesFigures.valide(numero); }

TfigureVolfig* figureDeNumero(std::int32_t n) { return tableDesFigures.figure(n); }

TfigureVolfig* placeFigure(std::int32_t n, std::unique_ptr<TfigureVolfig> f) {
    return tableDesFigures.place(n, std::move(f));
}

commun::IdentiteFigure identiteFigure(const TfigureVolfig& f) { return tableDesFigures.identite(f); }

TfigureVolfig* figureDIdentite(const commun::IdentiteFigure& id) { return tableDesFigures.figureDIdentite(id); }

bool figurePerdue(const commun::IdentiteFigure& id) { return tableDesFigures.perdue(id); }

std::array<TfigureVolfig*, nombreMaxFigures> figuresDeLaTable() { return tableDesFigures.figures(); }

}  // namespace volfig
