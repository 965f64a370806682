#pragma once
// A figure fitted to the window it draws into: the window's client size
// becomes the figure's, the camera follows, the objects whose samples depend
// on the view are computed again, the drawing rebuilt and the window
// repainted.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "volfig/modele/VXtype.h"

namespace volfig {

// The size of a figure's drawing area, in pixels.
struct TtailleDessin {
    std::int32_t largeur = 0, hauteur = 0;
};
// The drawing held by a client area: all of it for a figure in its own
// window, one pixel less each way for a hosted one (its form keeps a border).
TtailleDessin tailleDessinDuClient(const RECT& client, bool hebergee);
// The drawing size a figure takes in that window (hebergee: the window is a
// host's); none for no window or an empty client area.
std::optional<TtailleDessin> tailleDessinDansFenetre(HWND fenetre, bool hebergee);

// Reads the size of the figure's drawing area and, when it changed, keeps it
// and recomputes the camera (true). A hosted figure reads its host window,
// whether or not its form is shown over it, one pixel less each way; a
// figure without host its own window. No window, an empty client area or an
// unchanged size leave the figure alone (false).
bool litTailleFenetre(TfigureVolfig& f);
// Fits the figure to its drawing area (litTailleFenetre) and redraws it. A
// figure being created that has not been painted yet is left for the first
// copy of its picture to paint; its window is told all the same.
void ajusteFigureAFenetre(TfigureVolfig& f);

}  // namespace volfig
