#pragma once
// The reminders window TFXrappels: the definitions of a figure's objects as
// math text, read-only, in four groups under their headings (built-in
// objects, created objects, displays, commands), opened scrolled to the
// created objects. The annex window (kind 3) of its figure; a host opens it
// with FXAfficheRappels, the figure's menu and keys through a request.
#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"

namespace flatfig {

// Opens the window of figure n; nothing for a number of no figure; when
// every object is access-forbidden, the user is told and nothing opens.
void afficheRappels(std::int32_t numeroFigure);
// Frees the open window; nothing when none.
void fermeRappels();
void remontreRappels();
// The open window, null when none.
HWND fenetreRappels();

}  // namespace flatfig

// The figure number in the low 16 bits.
extern "C" void FX_STDCALL FXAfficheRappels(std::uint32_t numeroFigure);
