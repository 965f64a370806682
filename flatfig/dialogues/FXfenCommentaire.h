#pragma once
// The comment window TFXFenCommentaire: the figure's comment drawn as math
// text in a small window sized to it, with scroll bars when it is larger
// than the window allows. It shows the comment as it was when it opened. The
// annex window (kind 8) of its figure; a host opens it with
// FXAfficheCommentaire, the figure's key F3, menu and start-up directive
// through a request.
#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"

namespace flatfig {

// Opens the window of figure n; nothing for a number of no figure or a
// figure without comment; the open window of that figure is only shown again.
void afficheCommentaire(std::int32_t numeroFigure);
// Frees the open window; nothing when none.
void fermeFenetreCommentaire();
void montreFenetreCommentaire();
// The open window, null when none.
HWND fenetreCommentaire();

}  // namespace flatfig

// The figure number in the low 16 bits.
extern "C" void FX_STDCALL FXAfficheCommentaire(std::uint32_t numeroFigure);
