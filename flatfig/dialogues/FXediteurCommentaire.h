#pragma once
// The comment editor of a plane figure (vcl/EditeurCommentaire.h), its
// annex window (kind 11), opened by the figure's command 120: "A&ctualiser"
// stores the comment, marks the figure modified and tells the host; Ctrl+A
// selects the whole text.
#include <windows.h>

#include <cstdint>

namespace flatfig {

// Opens the editor on the comment of figure n; nothing for a number of no
// figure; the open editor of that figure is only shown again.
void ouvreEditeurCommentaire(std::int32_t numeroFigure);
// Frees the open editor, nothing stored; nothing when none.
void fermeEditeurCommentaire();
void remontreEditeurCommentaire();
// The open editor, null when none.
HWND fenetreEditeurCommentaire();

}  // namespace flatfig
