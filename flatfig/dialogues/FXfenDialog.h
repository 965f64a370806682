#pragma once
// The command dialog TFenDialog: the one window through which the user fills
// in a command that needs arguments. It lays itself out from the figure's
// description of the command (FXdispositionDialogue.h), takes typed texts,
// objects picked in the figure or offered by the reminders chooser (message
// messageReponseChoix) and templates of formulas, and on "Ok" or Enter
// applies the description to the figure: an object created or redefined
// with one undo step, a setting changed, or the print asked of the host.
// One window for all figures, the annex window (kind 1) of its figure.
#include <windows.h>

#include <cstdint>

namespace flatfig {

// Opens the dialog of `commande` on figure n, or lays it out again for the
// object's own command after command 91 chose it. Refuses with a message box
// (nothing opened) command 115 without a usable keyboard object and command
// 301 with nothing drawn or no printer. Nothing for a number of no figure.
void ouvreDialogueCommande(std::int32_t numeroFigure, std::int32_t commande);
// Frees the window (the mother window closing annex kind 1); nothing when none.
void fermeDialogue();
// Shows the open window again with the focus on its current field.
void remontreDialogue();
// The focus to field `champ` (1..n) of the dialog open on that figure.
void focaliseChampDialogue(std::int32_t numeroFigure, std::int32_t champ);
// The open window, null when none.
HWND fenetreDialogue();

// The controls' ids, for a host or a test that drives the window: the edits
// of fields 1..10 have ids 1..10.
inline constexpr int idExpressionDialogue = 11, idRappelsDialogue = 12, idAideDialogue = 13,
                     idAnnulerDialogue = 14, idOkDialogue = 15, idPremiereListeDialogue = 16,
                     idSecondeListeDialogue = 17, idNoteDialogue = 18;
inline constexpr const char* classeDialogueCommande = "TFenDialog";

}  // namespace flatfig
