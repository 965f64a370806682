#include "flatfig/modele/FXtableFigures.h"

#include <utility>

namespace flatfig {

// Never torn down: unloading the library or ending the process destroys no
// figure, which stays the host's to destroy (and its windows and GDI objects
// are not touched while the process goes away).
TtableFigures& tableDesFigures = *new TtableFigures{};

bool numeroFigureValide(std::int32_t numero) { return tableDesFigures.valide(numero); }

TfigureFlatfig* figureDeNumero(std::int32_t n) { return tableDesFigures.figure(n); }

TfigureFlatfig* placeFigure(std::int32_t n, std::unique_ptr<TfigureFlatfig> f) {
    return tableDesFigures.place(n, std::move(f));
}

commun::IdentiteFigure identiteFigure(const TfigureFlatfig& f) { return tableDesFigures.identite(f); }

TfigureFlatfig* figureDIdentite(const commun::IdentiteFigure& id) { return tableDesFigures.figureDIdentite(id); }

bool figurePerdue(const commun::IdentiteFigure& id) { return tableDesFigures.perdue(id); }

std::array<TfigureFlatfig*, nombreMaxFigures> figuresDeLaTable() { return tableDesFigures.figures(); }

}  // namespace flatfig
