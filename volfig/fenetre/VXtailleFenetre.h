#pragma once
// A figure fitted to the window it draws into: the window's client size
// becomes the figure's, the camera follows, the objects whose samples depend
// on the view are computed again, the drawing rebuilt and the window
// repainted.
#include "volfig/modele/VXtype.h"

namespace volfig {

// Fits the figure to the client area of its drawing window; the size is
// kept when there is no window or its client area is empty.
void ajusteFigureAFenetre(TfigureVolfig& f);
// The back buffer painted again and the drawing window updated.
void rafraichitFenetreFigure(TfigureVolfig& f);

}  // namespace volfig
