#pragma once
// The construction history: while it is on, the painter draws the figure as
// it stood after the current step's object (the user objects one per step, in
// increasing number) and describes that object in a band at the bottom; the
// user walks the steps forwards and backwards.
#include <cstdint>

#include "flatfig/modele/FXtype.h"

namespace flatfig {

// Off: refreshes the figure and its menu. On: the steps are the user objects
// that are neither command objects nor forbidden to the user; none refuses
// the mode with an information box, else the mode starts at step 1.
void basculeHistorique(TfigureFlatfig& f);
// One step further or back, refreshed; nothing at the last or the first
// step, and nothing outside the mode.
void etapeSuivanteHistorique(TfigureFlatfig& f);
void etapePrecedenteHistorique(TfigureFlatfig& f);
// The object of the current step is the view's (objetEtapeHistorique,
// FXecran.h).

}  // namespace flatfig
