#pragma once
// The screen record of each drawn object, built from the figure's values by
// one builder per drawing type, with the placement of point labels, the texts
// of display objects and the colour of colour-driven objects; the record and
// history types are in FXdessinTypes.h.
#include "flatfig/window/FXdessinTypes.h"

namespace flatfig {

}  // namespace flatfig
