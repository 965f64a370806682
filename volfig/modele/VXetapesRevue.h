#pragma once
// The steps of the step-by-step review of a space figure: the figure is
// shown as it stood when the object of the current step had just been
// built. Each step is one user object, in increasing number; command
// objects and objects the user may not reach are no step of their own (an
// object of neither kind is drawn from the first step past it). The state
// lives in the figure's window state, so a new figure text ends the review.
#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

// The steps of the figure as it stands: objects 14..count but command
// objects and access-forbidden ones.
void listeEtapesRevue(const TfigureVolfig& f, TetapesObjets& etapes);
// The review on at step 1 with the steps made afresh; false, and the
// review left off, when there is no step.
bool commenceRevue(TfigureVolfig& f);
// One step further (sens > 0) or back: false, and nothing changed, outside
// the review, at the last step going forward or at the first going back.
bool changeEtapeRevue(TfigureVolfig& f, int sens);
// The object of the step shown; 0 outside the review.
std::uint8_t objetEtapeRevue(const TfigureVolfig& f);
// The last object drawn: in the review the object of the step shown (never
// past the object count), else the object count.
int dernierObjetDessine(const TfigureVolfig& f);

}  // namespace volfig
