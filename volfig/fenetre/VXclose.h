#pragma once
// The end of a space figure record: everything it owns freed, the timers of
// its own window killed, its undo snapshots dropped; and the export that
// destroys a figure's record while its form, if any, stays.
#include <cstdint>
#include <memory>

#include "commun/ConventionAppel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Frees the record and everything it owns; the owner (a slot of the table of
// figures, or a local) becomes empty. Nothing for an empty owner. The clock
// and the running repetition commands are stopped on the figure's own window
// (its form, or its window when it stands alone), where they were set.
void libereFigure(std::unique_ptr<TfigureVolfig>& f);

}  // namespace volfig

extern "C" {
// Destroys figure n's record (its pop-up menu, the annex window bound to it,
// the timers 0..255 and 271 of its own window) and empties its slot; its
// form, when it has one, stays. An invalid number does nothing. Register
// convention.
void FX_REGISTRE VXdetruitFigureMeme(std::int32_t numeroFigure);
}
