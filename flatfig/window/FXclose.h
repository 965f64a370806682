#pragma once
// The end of a figure: everything the record owns freed, its window's timers
// killed, the annex window bound to it closed, its slot emptied.
#include <cstdint>

#include "commun/ConventionAppel.h"
#include "flatfig/model/FXtype.h"

namespace flatfig {

// Frees everything the figure owns and the record; the pointer (a slot of
// tableDesFigures or a local) becomes null. Nothing for a null pointer.
void libereFigure(TfigureFlatfig*& f);

}  // namespace flatfig

extern "C" {
// Destroys figure n (pop-up menu, bound annex window, the timers of its
// window, the record) and empties its slot; the form, when it has one, stays.
// An invalid number does nothing. Register convention.
void FX_REGISTRE FXdetruitFigureMeme(std::int32_t numeroFigure);
}
