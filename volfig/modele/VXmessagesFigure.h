#pragma once
// The figure's drawing window's pending messages, dropped through the
// core's user-interface interface (a timer's ticks, keys repeated while a
// command ran), so that the core and the window layer both can ask it.
#include "commun/Plateforme.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Removes every pending message of that number from the figure's drawing
// window's queue; nothing for a figure without a window or without an
// installed interface.
void videMessagesEnAttente(const TfigureVolfig& f, UINT message);

}  // namespace volfig
