#pragma once
// The screen side of the view, as plain arithmetic on the figure record:
// the pixel column and row of a world point, and the area of the drawing a
// picture of the figure copies. The painter and the copy and print settings
// both use them; neither needs a window.
#include <cstdint>

#include "flatfig/model/FXtype.h"

namespace flatfig {

// Pixel column and row of a world point, held in 32 bits: a point far outside
// the window stays outside it.
std::int32_t colonneEcran(const TfigureFlatfig& f, double x);
std::int32_t ligneEcran(const TfigureFlatfig& f, double y);

// The area a picture of the figure copies, in pixels of its drawing (left,
// top, width, height): inside the double line of the page frame when the
// picture is limited to it, else the copy-zone object's rectangle, else the
// whole drawing.
void calculeCadreCopie(const TfigureFlatfig& f, int& gauche, int& haut, int& largeur, int& hauteur);

}  // namespace flatfig
