#pragma once
// The figure-record routines that work on the host's windows: the
// window-layer half of FXtype (flatfig/modele/FXtype.h holds the rest).
#include <windows.h>

#include <cstdint>

namespace flatfig {

// Makes the window a child of the figure's top-level host window, or
// top-level for a figure without host.
void attacheAFenetreHote(std::int32_t numero, HWND fenetre);
void activeFenetreHote(std::int32_t numero);
// Client rectangle of the top-level host window; unchanged without one.
void rectangleFenetreHote(std::int32_t numero, RECT& rectangle);

}  // namespace flatfig
