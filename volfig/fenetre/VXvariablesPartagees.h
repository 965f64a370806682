#pragma once
// Registration of a space figure's shared variables with the plane library,
// which keeps the one table of shared variables of all figures of both
// engines and tells the figure's window (0x81A) when an imported value
// changed elsewhere.
#include "volfig/modele/VXtype.h"

namespace volfig {

// Unregisters the figure's list if it has one, builds a new list of its free
// reals and registers it. A figure without free reals, or whose list the
// plane library refused (no slot left), keeps no list.
void inscritVariablesPartagees(TfigureVolfig& f);
// Unregisters the figure's list and frees it; nothing when it has none.
void desinscritVariablesPartagees(TfigureVolfig& f);
// A figure that imports holds a registered list, one that does not holds
// none: called after every change the window layer applies, so that no
// list outlives the objects it names or the option that made it.
void synchroniseVariablesPartagees(TfigureVolfig& f);

}  // namespace volfig
