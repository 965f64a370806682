#pragma once
// Painting a space figure: the screen data of its objects turned into
// pixels, in a fixed order, into its back buffer (a bitmap of the drawing
// area kept in its drawing block) or onto a metafile canvas; windows and
// hosts only get copies of the back buffer.
#include <windows.h>

#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

// The whole figure onto the paint's context (peintre().dc); nothing
// without one.
void peintFigure(TfigureVolfig& f);
// One object's screen data.
void dessineObjet(TfigureVolfig& f, int n);
// The back buffer made or resized to the drawing area, painted.
void peintImage(TfigureVolfig& f);
// peintImage, then invalideFenetreDessin.
void rafraichitFigure(TfigureVolfig& f);
// The drawing window, when it is shown, told that the picture changed
// (invalidated, no erase) and updated at once, without painting.
void invalideFenetreDessin(const TfigureVolfig& f);
// The back buffer (painted first when the figure has none) copied into dc
// at (0, 0) with the drawing area's size.
void copieImageDans(TfigureVolfig& f, HDC dc);
// The back buffer, painted first when the figure was never painted (a
// picture export or a bitmap copy needs one); null without a block.
HBITMAP imageFigure(TfigureVolfig& f);

}  // namespace volfig

extern "C" {
// Register convention: figure number in the first register.
void FX_REGISTRE VXmetAjourFenetre(std::int32_t numeroFigure);
void FX_REGISTRE repeintFigureVXparNumero(std::int32_t numeroFigure, HDC dc);
void FX_STDCALL VXRepeintFigure(std::int16_t numeroFigure, HDC dc);
}
