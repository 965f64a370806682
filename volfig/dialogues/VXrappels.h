#pragma once
// The reminders window of a space figure: the definitions of its objects as
// math text drawn by the plane library's math writing, read-only, in four
// groups under their headings, opened scrolled to the created objects, in the
// window both engines share (vcl/FenetreRappels.h). The figure's annex window
// of kind 131; a host opens it with VXAfficheRappels, the figure's menu and
// key F2 through a request. The lines are those of its opening.
#include <windows.h>

#include <cstdint>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"

namespace volfig {

inline constexpr commun::TgenreAnnexe annexeRappelsVX = commun::annexeEspace + 3;

// Opens the window of figure n; nothing for a number of no figure; when no
// object may be listed, the user is told and nothing opens.
void afficheRappelsVX(std::int32_t numeroFigure);
// Frees the open window; nothing when none.
void fermeRappels();
void remontreRappels();
// The open window, null when none.
HWND fenetreRappelsVX();

}  // namespace volfig

// The figure number in the low 16 bits.
extern "C" void FX_STDCALL VXAfficheRappels(std::uint32_t numeroFigure);
