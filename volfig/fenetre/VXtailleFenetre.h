#pragma once
// A figure fitted to the window it draws into: the window's client size
// becomes the figure's, the camera follows, the objects whose samples depend
// on the view are computed again and the window is asked to repaint. The
// drawing data of the objects and the back buffer belong to the drawing
// block, which this library does not have yet: they are reported missing.
#include "volfig/modele/VXtype.h"

namespace volfig {

// Fits the figure to the client area of its drawing window; the size is
// kept when there is no window or its client area is empty.
void ajusteFigureAFenetre(TfigureVolfig& f);
// Asks the figure's drawing window to repaint; the back buffer is not built
// (reported missing).
void rafraichitFenetreFigure(const TfigureVolfig& f);

}  // namespace volfig
