#pragma once
// The comment editor TFenEditCom: the figure's comment typed in a text box,
// the palette of templates under it and a preview of the comment as the
// comment window draws it, which follows every change and keeps the line
// being typed in view. "A&ctualiser" (or Enter outside the text box) stores
// the comment, marks the figure modified and tells the host; Esc and F4
// cancel; the close box asks first when the text was changed. The annex
// window (kind 11) of its figure, opened by the figure's command 120.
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

// The text box's id and the menu's commands, for a test that drives the editor.
inline constexpr int idZoneCommentaire = 10;
inline constexpr int idCommentaireCopier = 101, idCommentaireColler = 102, idCommentaireCopierDessin = 103,
                     idCommentaireDefaire = 104, idCommentaireSelectionnerTout = 105,
                     idCommentaireAppliquer = 106, idCommentaireAide = 107;

}  // namespace flatfig
