#pragma once
// The drawing block of a figure kept in step with its record: the transform,
// the layout of the block, the rebuild paths, the back buffer and its copy to
// the window, resizing and the view commands.
#include "flatfig/window/FXdessinTypes.h"

namespace flatfig {

}  // namespace flatfig
