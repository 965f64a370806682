#pragma once
// A command dialog applied from its window: the core applies it
// (appliqueDialogue, FXappliqueDialogue.h), then the window layer does what
// the command asks of the screen: the drawing repainted after a placing, a
// renaming or limited drawings, the clock's timer set to a new period, the
// stored print picture drawn again after the print settings, or, when the
// command failed, the focus to the field to blame asked of the dialog's
// window (a request of FXdemandesAnnexes.h; the field is the dialog record's
// champEnErreur).
#include "flatfig/modele/FXtype.h"

namespace flatfig {

// The same answer as appliqueDialogue.
bool appliqueDialogueFenetre(TfigureFlatfig& f);

}  // namespace flatfig
