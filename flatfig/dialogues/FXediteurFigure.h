#pragma once
// The figure-text editor TFenetreEditeur of a plane figure, in the window
// both engines share (vcl/EditeurFigure.h): the figure's text applied on
// demand (with a confirmation; a faulty line is selected), loaded from and
// saved to ".k2f" files, with the plane's tree of sentence templates. The
// annex window (kind 6) of its figure; a host opens it with
// FXAfficheEditeurFigure, the figure's menu and keys through a request.
#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"

namespace flatfig {

// Opens the editor on figure n (the text it refused at load, applied at
// once, or else its text); nothing for a number of no figure.
void afficheEditeurFigure(std::int32_t numeroFigure);
// Frees the open editor without a question; nothing when none.
void fermeEditeurFigure();
// Shows the open editor again, restored when minimised.
void remontreEditeurFigure();
// The open editor, null when none.
HWND fenetreEditeurFigure();

// Its controls' ids and menu commands are those of the shared window (vcl/EditeurFigure.h).

}  // namespace flatfig

// The figure number in a 32-bit slot; nothing for a number of no figure.
extern "C" void FX_STDCALL FXAfficheEditeurFigure(std::int16_t numeroFigure);
