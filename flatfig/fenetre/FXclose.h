#pragma once
// The end of a figure: everything the record owns freed, its window's timers
// killed, the annex window bound to it closed, its slot emptied.
#include <cstdint>
#include <memory>

#include "commun/ConventionAppel.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

// Ends the figure: its shared variables unregistered, its window's timers
// killed, its undo snapshots forgotten, then the record freed with what it
// owns (the window part's blocks and bitmap too); the owner (a slot of
// tableDesFigures or a local) becomes empty. Nothing for an empty owner.
void libereFigure(std::unique_ptr<TfigureFlatfig>& f);

}  // namespace flatfig

extern "C" {
// Destroys figure n (pop-up menu, bound annex window, the timers of its
// window, the record) and empties its slot; the form, when it has one, stays.
// An invalid number does nothing. Register convention.
void FX_REGISTRE FXdetruitFigureMeme(std::int32_t numeroFigure);
}
