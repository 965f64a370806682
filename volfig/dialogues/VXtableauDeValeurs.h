#pragma once
// The table of values window of a space figure: the grid of a table command
// object's values (VXtableauValeurs computes them) in the window both engines
// share (vcl/FenetreTableauValeurs.h), copied as tab-separated text, with a
// decimal comma that a menu item turns on and off. The figure's annex window
// of kind 137, opened when a table command runs. The table is computed once,
// when the window opens.
#include <windows.h>

#include <cstdint>

#include "commun/BaseType.h"

namespace volfig {

inline constexpr commun::TgenreAnnexe annexeTableauValeursVX = commun::annexeEspace + 9;

// Opens the table of command object `commande` of figure n; nothing for a
// number of no figure or an object that is no table command; when the figure
// owns the annex window already, that window is only shown again.
void ouvreTableauDeValeursVX(std::int32_t numeroFigure, std::int32_t commande);
// Frees the open window; nothing when none.
void fermeTableauDeValeurs();
void remontreTableauDeValeurs();
// The open window, null when none.
HWND fenetreTableauDeValeursVX();

}  // namespace volfig
