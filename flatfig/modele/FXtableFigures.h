#pragma once
// The plane figures of this library by figure number 1..64 (slot 0 unused).
// The table owns the records; a figure is freed when the host destroys it.
// All slots are empty when the library is loaded.
#include <array>
#include <cstdint>
#include <memory>

#include "commun/IdentiteFigure.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using TtableFigures = commun::TableFigures<TfigureFlatfig, nombreMaxFigures, &TfigureFlatfig::figureDesPrototypes>;
extern TtableFigures& tableDesFigures;

// The number lies in 1..64 and its slot holds a figure.
bool numeroFigureValide(std::int32_t numero);
// The figure of that number, null when the number names no living figure.
TfigureFlatfig* figureDeNumero(std::int32_t n);
// Puts a new figure in slot n (1..64) under a serial of its own; the figure
// placed. Null, the new figure freed, for a null figure, a number outside
// 1..64 or a slot that holds a figure (which goes only by its destruction).
TfigureFlatfig* placeFigure(std::int32_t n, std::unique_ptr<TfigureFlatfig> f);
// The figure's number and, when its slot holds it, the slot's serial (0 otherwise);
// a prototype's inner figure has the identity of the figure that owns it.
commun::IdentiteFigure identiteFigure(const TfigureFlatfig& f);
// The figure of that identity while its slot holds it; null once the host
// destroyed it or put another figure there, and for serial 0.
TfigureFlatfig* figureDIdentite(const commun::IdentiteFigure& id);
// Whether the host's code, run meanwhile (a box's loop, a notice's
// handler), took the figure away. A figure outside the table never goes so.
bool figurePerdue(const commun::IdentiteFigure& id);
// The 64 slots in slot order (element i - 1 for figure i, null when free).
std::array<TfigureFlatfig*, nombreMaxFigures> figuresDeLaTable();

// A plane figure watched across a call out to the host (commun::SuiviFigure).
class FigureSuivie : public commun::SuiviFigure<TtableFigures> {
public:
    explicit FigureSuivie(const TfigureFlatfig& f) : commun::SuiviFigure<TtableFigures>(tableDesFigures, f) {}
};

}  // namespace flatfig
