#pragma once
// The function-by-values window TFenetreValFon: a name, pairs typed one by
// one or pasted, the sorted grid of the pairs with ten steps of undo, and the
// choice of interpolation; Ok stores the table as a function of construction
// 128 (FXcreationFonctionValeurs), Annuler, Esc and F4 leave the figure as it
// was. The window and its working table are both engines' (vcl/FenetreValFon.h). One window at a time, the
// annex window (kind 10) of its figure, opened by menu command 128 and for
// the redefinition of a function defined by values.
#include <windows.h>

#include <cstdint>

namespace flatfig {

// Opens the window for figure n; shown again when the figure already owns
// it. Nothing for a number of no figure.
void ouvreFenetreValFon(std::int32_t numeroFigure);
// Frees the open window without storing anything; nothing when none.
void fermeFenetreValFon();
void remontreFenetreValFon();
// The open window, null when none.
HWND fenetreValFon();


}  // namespace flatfig
