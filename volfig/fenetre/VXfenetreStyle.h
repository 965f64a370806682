#pragma once
// The space styles palette TFenetreStyle: a narrow window of painted cells
// (colours, point marks, line looks, mesh drawing modes, axes, fill
// patterns, hidden or drawn), a bottom colour bar and a preview of the
// chosen cell. Choosing a cell makes its code the figure's current style
// code (styleCourant), which a click on an object of the figure then applies
// (VXsouris) and "R" applies to the objects chosen in the reminders chooser.
// The annex window (kind 132) of its figure, opened by command 88.
#include <windows.h>

#include <cstdint>

#include "commun/BaseType.h"

namespace volfig {

inline constexpr commun::TgenreAnnexe annexePaletteStylesVX = commun::annexeEspace + 4;

// Opens the palette of figure n; shown again when it is already its annex.
void ouvreFenetreStyle(std::int32_t numeroFigure);
// Hides, detaches and frees the open palette; nothing when none.
void fermeFenetreStyle();
void remontreFenetreStyle();
// The code of the current cell; 0 when the palette is not open.
std::uint8_t styleCourant();
// The open palette, null when none.
HWND fenetreStyle();

}  // namespace volfig
