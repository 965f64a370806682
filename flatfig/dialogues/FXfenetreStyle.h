#pragma once
// The styles palette TFenetreStyle: a narrow window painted by hand, whose 62
// cells offer colours, point marks, line looks, looks of coordinate systems,
// fill patterns and hidden or drawn, with a bar of the current colour and a
// preview of the chosen cell. A click on a cell makes its code the figure's
// style code and the code a click on an object applies (FXdemandesAnnexes'
// stylePalette); "R" opens the reminders chooser beside it to apply the code
// to several objects. The annex window (kind 4) of its figure.
#include <windows.h>

#include <cstdint>

#include "vcl/MessagesAnnexes.h"

namespace flatfig {

// Opens the palette of figure n; shown again when it is already its annex.
void ouvreFenetreStyle(std::int32_t numeroFigure);
// Frees the open palette (and a chooser it opened); nothing when none.
void fermeFenetreStyle();
void remontreFenetreStyle();
// The open palette, null when none.
HWND fenetreStyle();

inline constexpr int idStyleRappels = vcl::idPaletteRappel, idStyleAide = vcl::idPaletteAide,
                     idStyleFermer = vcl::idPaletteFermer;
// The face of the palette's texts.
inline constexpr const char* policePaletteStyle = "Courier New";

}  // namespace flatfig
