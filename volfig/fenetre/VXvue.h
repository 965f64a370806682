#pragma once
// Turning and moving the view of a space figure: the rotations turned
// about an axis of the view's frame, the origin moved on the window, and
// the camera and the drawing rebuilt after either.
#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

// The camera and every drawing rebuilt from the current view settings,
// without repainting.
void recalculeVue(TfigureVolfig& f);
// The view turned by the angle (radians) about the axis (x towards the
// viewer, y to the right of the screen, z up it), then rebuilt.
void tourneVue(TfigureVolfig& f, double x, double y, double z, double angle);
// The same, repainted and marked modified; true.
bool tourneVueEtRedessine(TfigureVolfig& f, double x, double y, double z, double angle);
// False, nothing done, for a zero angle; else tourneVueEtRedessine.
bool tourneVueHistorique(TfigureVolfig& f, double x, double y, double z, double angle);
// The origin moved by (dx, dy) pixels: false when framing changes are
// forbidden or the origin would leave the drawing area.
bool deplaceVue(TfigureVolfig& f, double dx, double dy);

}  // namespace volfig
