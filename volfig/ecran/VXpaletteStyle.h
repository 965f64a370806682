#pragma once
// The layout and the choices of the space styles palette, as data: where
// each of its 67 cells stands with the style code it offers (the first 47
// as the plane palette's, then the mesh signs, the axes, the fill patterns
// and hidden or drawn), the bottom colour bar, the preview box and the
// section titles (commun::celluleSousPoint and commun::clicPalette say
// which cell a point falls in and what a click changes). The window layer
// draws what this unit places.
#include <array>
#include <cstdint>
#include <string>

#include "commun/CellulesPalette.h"

namespace volfig {

using commun::TrectangleStyle;

inline constexpr int nombreCellulesStyleVX = 67;
inline constexpr int celluleBarreVX = 67;             // the bottom bar, hit first
inline constexpr int cellulesCouleursVX = 36;         // cells 0..35 offer colours
inline constexpr int celluleStyleInitialeVX = 43;     // solid line, width 2
inline constexpr int largeurPaletteStyleVX = 128;     // the window's width
// The window's height less its caption's.
inline constexpr int hauteurUtilePaletteStyleVX = 461;

using commun::TtitreStyle;
using TdispositionPaletteVX = commun::TdispositionCellules<nombreCellulesStyleVX, 8>;

// The palette of a window `largeur` pixels wide whose height less its
// caption's is `hauteurUtile`; titles in the current language.
TdispositionPaletteVX dispositionPaletteVX(int largeur = largeurPaletteStyleVX,
                                           int hauteurUtile = hauteurUtilePaletteStyleVX);

}  // namespace volfig
