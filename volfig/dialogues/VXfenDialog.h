#pragma once
// The command dialog of space figures: the one window through which the
// user fills in the arguments of a space command. It lays itself out from
// the figure's description of the command (VXdialoguesCommandes.h), takes
// typed texts and templates of formulas, and on "Ok" or Enter applies the
// description to the figure (VXactionsDialogue.h): an object created or
// redefined with one undo step, or a setting changed; the host is told.
// One window for all figures, the space annex window of kind 129 of its
// figure, closed and shown again through the space mother window.
#include <windows.h>

#include <cstdint>

#include "volfig/fenetre/VXdemandesAnnexes.h"

namespace volfig {

// Opens the dialog of `commande` on figure n (refusing command 115 without
// a usable mobile and command 301 with nothing drawn or no printer, with a
// message box), or lays the open dialog out again while it redefines an
// object. Nothing for a number of no figure.
void ouvreDialogueCommandeVX(std::int32_t numeroFigure, std::int32_t commande);
// The dialog waiting after command 91 laid out for figure n's objetARedefinir.
void redefinitObjetDialogueVX(std::int32_t numeroFigure);
// Frees the window (the mother window closing the annex); nothing when none.
void fermeDialogueVX();
// Shows the open window again with the focus on its current field.
void remontreDialogueVX();
// The open window, null when none.
HWND fenetreDialogueVX();

// The controls' ids: the edits of fields 1..10 have ids 1..10.
inline constexpr int idExpressionDialogueVX = 11, idRappelsDialogueVX = 12, idAideDialogueVX = 13,
                     idAnnulerDialogueVX = 14, idOkDialogueVX = 15, idPremiereListeDialogueVX = 16,
                     idListeFinaleDialogueVX = 17;
inline constexpr const char* classeDialogueCommandeVX = "TFenDialogVX";

}  // namespace volfig
