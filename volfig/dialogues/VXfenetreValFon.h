#pragma once
// The function-by-values window of a space figure: a name, pairs typed one by
// one or pasted, the sorted grid of the pairs with ten steps of undo and the
// choice of interpolation, in the window both engines share
// (vcl/FenetreValFon.h); Ok stores the table as a function of construction
// 128 (VXfonctionParValeurs), cancel, Esc, F4 and the close box leave the
// figure as it was. The figure's annex window of kind 138, opened by menu
// command 128 and for the redefinition of a function defined by values.
#include <windows.h>

#include <cstdint>

#include "commun/BaseType.h"

namespace volfig {

inline constexpr commun::TgenreAnnexe annexeValFonVX = commun::annexeEspace + 10;

// Opens the window for figure n on the table of function `objet` (0: a new
// function); when the figure owns the annex window already, that window is
// only shown again. Nothing for a number of no figure.
void ouvreFenetreValFonVX(std::int32_t numeroFigure, std::int32_t objet);
// Frees the open window without storing anything; nothing when none.
void fermeFenetreValFon();
void remontreFenetreValFon();
// The open window, null when none.
HWND fenetreValFonVX();

}  // namespace volfig
