#pragma once
// The comment window of a space figure: its comment laid out as math text by
// the plane library's math writing, read-only, in the window both engines
// share (vcl/FenetreCommentaire.h). The figure's annex window of kind 136; a
// host opens it with VXAfficheCommentaire, the figure's key F3, menu and
// start-up directive through a request. It shows the comment as it was when
// it opened.
#include <windows.h>

#include <cstdint>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"

namespace volfig {

inline constexpr commun::TgenreAnnexe annexeCommentaireVX = commun::annexeEspace + 8;

// Opens the window of figure n; nothing for a number of no figure; the open
// window of that figure is only shown again.
void afficheCommentaireVX(std::int32_t numeroFigure);
// Frees the open window; nothing when none.
void fermeFenetreCommentaire();
void remontreFenetreCommentaire();
// The open window, null when none.
HWND fenetreCommentaireVX();

// A comment as both the window and the comment editor show it, by the plane
// library's math writing in size 0, style 0: its measures in pixels (top, 0
// or negative, bottom and width; all 0 without the plane's exports), and
// drawn in black with its top 5 pixels below the device context's origin
// for a comment measured `dessus` above its base.
void mesureCommentaireVX(const char* texte, std::int32_t& dessus, std::int32_t& dessous, std::int32_t& largeur);
void dessineCommentaireVX(HDC dc, const char* texte, std::int32_t dessus);

}  // namespace volfig

// The figure number in the low 16 bits.
extern "C" void FX_STDCALL VXAfficheCommentaire(std::uint32_t numeroFigure);
