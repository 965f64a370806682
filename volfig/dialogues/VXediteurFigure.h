#pragma once
// The figure-text editor of a space figure, in the window both engines
// share (vcl/EditeurFigure.h): the figure's text applied on demand (with a
// confirmation; a faulty line is selected), loaded from and saved to ".k3f"
// files through the plane library's file dialogs, printed, with the space
// tree of sentence templates; in the host's read-only mode nothing can be
// selected, saved, copied or printed. The figure's annex window of kind 134;
// a host opens it with VXAfficheEditeurFigure, the figure's keys and menu
// through a request.
#include <windows.h>

#include <cstdint>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"

namespace volfig {

inline constexpr commun::TgenreAnnexe annexeEditeurFigureVX = commun::annexeEspace + 6;

// Opens the editor on figure n: on the text that failed to load, applied at
// once (its faulty line selected), or else on the figure's text; the open
// editor of that figure is only shown again. Nothing for a number of no figure.
void afficheEditeurFigureVX(std::int32_t numeroFigure);
// Frees the open editor without a question; nothing when none.
void fermeEditeurFigure();
// Shows the open editor again, restored when minimised.
void remontreEditeurFigure();
// The open editor, null when none.
HWND fenetreEditeurFigureVX();

}  // namespace volfig

// The figure number in the low 16 bits.
extern "C" void FX_STDCALL VXAfficheEditeurFigure(std::uint32_t numeroFigure);
