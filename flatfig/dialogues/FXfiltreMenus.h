#pragma once
// The menu filter TBoiteFiltreMenu: the author of a figure moves menu
// options between the list of allowed menus and the list of forbidden ones
// (">>", "<<" or dragging) on a working copy of the figure's allowed
// commands; "Ok" stores it, with an undo step, and has the menu built again;
// "Annuler" and the close box leave the figure as it was. One window at a
// time, the annex window (kind 5) of its figure.
#include <windows.h>

#include <cstdint>

#include "vcl/FiltreMenus.h"

namespace flatfig {

// Opens the filter of figure n; shown again when it is open for that figure
// (it keeps the moves made so far). Nothing for a number of no figure.
void ouvreFiltreMenus(std::int32_t numeroFigure);
// Frees the open window without storing anything; nothing when none.
void fermeFiltreMenus();
// Shows the open window again.
void remontreFiltreMenus();
// The open window, null when none.
HWND fenetreFiltreMenus();

// The controls' ids, for a host or a test that drives the window.
using vcl::idFiltreAide;
using vcl::idFiltreAnnuler;
using vcl::idFiltreInterdit;
using vcl::idFiltreOk;
using vcl::idFiltrePermis;
using vcl::idListeAutorises;
using vcl::idListeInterdits;

}  // namespace flatfig
