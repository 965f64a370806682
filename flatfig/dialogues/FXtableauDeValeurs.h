#pragma once
// The table of values window TFenetreDuTableauDeValeurs: the grid of a table
// command object's values (FXtableauValeurs computes them), paged with the
// keys past its first or last row, copied as tab-separated text, with a
// decimal comma that a menu item turns on and off. One window at a time, the
// annex window (kind 9) of its figure; a host closes it with
// DemandeFermetureFenetreDuTableauDeValeurs.
#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"

namespace flatfig {

// Opens the table of command object `commande` of figure n; nothing for a
// number of no figure or an object that is no table command.
void ouvreTableauDeValeurs(std::int32_t numeroFigure, std::int32_t commande);
// Frees the open window; nothing when none.
void fermeTableauDeValeurs();
void montreTableauDeValeurs();
// The open window, null when none.
HWND fenetreTableauDeValeurs();


}  // namespace flatfig

// Closes the table of values when it is open (through the mother window).
extern "C" void FX_STDCALL DemandeFermetureFenetreDuTableauDeValeurs();
