#pragma once
// The comment editor of a space figure: the editor both engines share
// (vcl/EditeurCommentaire.h), its math text measured and drawn by the plane
// library's math writing. The figure's annex window of kind 139, opened by
// the figure's menu command 120 through a request. "A&ctualiser" stores the
// comment as one undo step, marks the figure modified and tells the host;
// Ctrl+A does not select the whole comment here.
#include <windows.h>

#include <cstdint>

#include "commun/BaseType.h"

namespace volfig {

inline constexpr commun::TgenreAnnexe annexeEditeurCommentaireVX = commun::annexeEspace + 11;

// Opens the editor on the comment of figure n; nothing for a number of no
// figure; the open editor of that figure is only shown again.
void ouvreEditeurCommentaire(std::int32_t numeroFigure);
// Frees the open editor, nothing stored; nothing when none.
void fermeEditeurCommentaire();
void remontreEditeurCommentaire();
// The open editor, null when none.
HWND fenetreEditeurCommentaireVX();

}  // namespace volfig
