#pragma once
// The layout and the choices of the styles palette, as data: where each of
// its 62 cells stands with the style code it offers, the current-colour bar,
// the preview box and the group titles; which cell a point falls in; and what
// a click on a cell changes. The dialogs layer draws what this unit places
// and applies what it decides.
#include <array>
#include <cstdint>
#include <string>

#include "commun/CellulesPalette.h"

namespace flatfig {

using commun::TchoixPalette;
using commun::TeffetClicPalette;
using commun::TrectangleStyle;

inline constexpr int nombreCellulesStyle = 62;
inline constexpr int celluleBarreCouleur = 62;   // the current-colour bar, hit first
inline constexpr int aucuneCelluleStyle = commun::aucuneCellulePalette;
inline constexpr int premiereCelluleNonCouleur = 36;  // cells 0..35 offer colours
inline constexpr int celluleStyleInitiale = 43;       // solid line, width 2
inline constexpr int largeurPaletteStyle = 128;      // the window's width
// The window's height less its caption's: the bar, the preview and the
// buttons stand from this line upward and on it.
inline constexpr int hauteurUtilePaletteStyle = 454;

using commun::TtitreStyle;
using TdispositionPalette = commun::TdispositionCellules<nombreCellulesStyle, 7>;

// The palette of a window `largeur` pixels wide whose height less its
// caption's is `hauteurUtile`; titles in the current language.
TdispositionPalette dispositionPalette(int largeur = largeurPaletteStyle,
                                       int hauteurUtile = hauteurUtilePaletteStyle);

// The cell at (x, y): the bar first, then cells 0..61 in order; none outside.
int celluleSousPoint(const TdispositionPalette& d, int x, int y);

// Whether the bar's text is black over that colour code (white, silver,
// lime, cyan and yellow); white over the others.
bool texteNoirSurCouleur(std::uint8_t codeCouleur);

// A click on the bar takes the selected colour cell's code as the current
// colour (nothing when the selected cell is not a colour); a click on a cell
// selects it. Either way the selected cell's code becomes the style code;
// outside every cell nothing happens.
TeffetClicPalette clicPalette(const TdispositionPalette& d, TchoixPalette& choix, int cellule);

}  // namespace flatfig
