#pragma once
// The menu filter of a space figure (command 114 "Modifier les menus"): its
// allowed commands edited by hand in the two lists of the forms layer's
// filter window (vcl/FiltreMenus.h), with the space options and member sets.
// "Ok" destroys the figure's pop-up menu, records an undo snapshot, stores
// the working set and refreshes the menu state. One window at a time, the
// figure's annex window of kind 133, closed and shown again through the
// mother window.
#include <windows.h>

#include <cstdint>

#include "commun/BaseType.h"

namespace volfig {

inline constexpr commun::TgenreAnnexe annexeFiltreMenusVX = commun::annexeEspace + 5;

// Opens the filter of figure n; when the figure already owns the annex
// window, that window is shown again and nothing else happens. Nothing for
// a number of no figure.
void ouvreFiltreMenus(std::int32_t numeroFigure);
// Hides the open window, takes it from its parent and frees it, storing
// nothing; nothing when none.
void fermeFiltreMenus();
// Shows the open window again with the focus.
void remontreFiltreMenus();
// The open window, null when none.
HWND fenetreFiltreMenus();

}  // namespace volfig
