#pragma once
// The layout and the choices of the space styles palette, as data: where
// each of its 67 cells stands with the style code it offers (the first 47
// as the plane palette's, then the mesh signs, the axes, the fill patterns
// and hidden or drawn), the bottom colour bar, the preview box and the
// section titles; which cell a point falls in; what a click changes. The
// window layer draws what this unit places and applies what it decides.
#include <array>
#include <cstdint>
#include <string>

#include "commun/CellulesPalette.h"

namespace volfig {

using commun::TchoixPalette;
using commun::TeffetClicPalette;
using commun::TrectangleStyle;

inline constexpr int nombreCellulesStyleVX = 67;
inline constexpr int celluleBarreVX = 67;             // the bottom bar, hit first
inline constexpr int cellulesCouleursVX = 36;         // cells 0..35 offer colours
inline constexpr int celluleStyleInitialeVX = 43;     // solid line, width 2
inline constexpr int celluleDessineVX = 66;           // "dessiné": shows hidden objects again
inline constexpr int largeurPaletteStyleVX = 128;     // the window's width
// The window's height less its caption's.
inline constexpr int hauteurUtilePaletteStyleVX = 461;

struct TtitreStyleVX {
    int x = 0, y = 0;   // the separator line runs across the window at y - 2
    std::string texte;  // empty for a separator without title
};

struct TdispositionPaletteVX {
    int largeur = largeurPaletteStyleVX;
    int ligneBoutons = 0;  // y of the buttons' top
    std::array<TrectangleStyle, nombreCellulesStyleVX + 1> cellules{};  // 67: the bar
    std::array<std::uint8_t, nombreCellulesStyleVX> codes{};
    TrectangleStyle apercu;
    std::array<TtitreStyleVX, 8> titres{};
};

// The palette of a window `largeur` pixels wide whose height less its
// caption's is `hauteurUtile`; titles in the current language.
TdispositionPaletteVX dispositionPaletteVX(int largeur = largeurPaletteStyleVX,
                                           int hauteurUtile = hauteurUtilePaletteStyleVX);

// The cell at (x, y): the bar first, then cells 0..66 in order (57 and 58
// have no place); commun::aucuneCellulePalette outside.
int celluleSousPointVX(const TdispositionPaletteVX& d, int x, int y);

// A click on `cellule` (commun::clicPalette with this palette's codes).
TeffetClicPalette clicPaletteVX(const TdispositionPaletteVX& d, TchoixPalette& choix, int cellule);

}  // namespace volfig
