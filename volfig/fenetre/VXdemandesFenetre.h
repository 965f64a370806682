#pragma once
// The window's part of what a figure's sentences asked: the language core
// records each request in the figure (demandesFenetre) and the window layer
// carries them out, in order, after every text or line it runs in the
// figure. A request for a window of the dialogs layer, which stands above,
// is handed to it as data (vcl/DemandesAnnexes.h).
#include "volfig/modele/VXtype.h"

namespace volfig {

// Carries out the figure's recorded window requests in their order and
// clears them; nothing when there are none. Timers go to the figure's own
// window (its form, or its window when it stands alone), never to a host's.
// A request may run the host's code (a notice, a command's box), which may
// destroy the figure or put another in its slot: the requests then stop
// there and the answer is false, the figure not to be touched any more.
bool appliqueDemandesFenetre(TfigureVolfig& f);

}  // namespace volfig
