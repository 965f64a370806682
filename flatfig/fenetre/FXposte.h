#pragma once
// The figure's message dispatcher: one window event (TMessageFigure) at a
// time, from the figure form or from a host. Keys become key codes, key codes
// and menu commands run their actions, timers drive the clock and the
// repetition commands, mouse events go to the mouse unit.
//
// The key, character, key-code and menu-command tables are data in
// FXposte.cpp. The view commands, undo and redo, the deletion and
// protection of chosen objects are called directly, the window repainted
// after them, and so is the pop-up menu (FXmenuFigure.h). The dialogs and
// annex windows, which live in the dialogs layer above, are asked for as
// requests recorded in FXdemandesAnnexes.h and served once the current
// message has returned.
#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"
#include "flatfig/modele/FXtype.h"
#include "commun/Messages.h"

namespace flatfig {

using namespace commun;

// Modifier keys held, read from the keyboard at every dispatched message.
extern bool toucheControle, toucheMajuscule, toucheAlt;
// Set by Enter: the CR character that follows is dropped.
extern bool ignoreRetourChariot;

// The dispatcher: 1 when the message was handled (see traiteMessageFXParNumero).
std::uint8_t traiteMessageFigure(TfigureFlatfig& f, const TMessageFigure& message);
// A virtual key pressed; its answer.
std::uint8_t traiteToucheEnfoncee(TfigureFlatfig& f, std::uint32_t touche);
// A character typed; its answer.
std::uint8_t traiteCaractere(TfigureFlatfig& f, std::uint32_t caractere);
// The key code of a key or character; its answer.
std::uint8_t traiteCodeTouche(TfigureFlatfig& f, std::uint8_t code);
// One menu command of the figure (also from the pop-up menu and text execution).
std::uint8_t executeCommandeMenu(TfigureFlatfig& f, std::int32_t commande);
// Applies the pending selection command (commandeCourante) to objetsDesignes,
// as the reminders chooser accepted them; answers the command. A deletion
// whose refusal box let the host take the figure away writes nothing more
// into it; the caller checks its identity.
std::int32_t appliqueCommandeSelection(TfigureFlatfig& f);

// Kills the figure's clock timer 271 and sets it again with periodeHorloge,
// on the window the figure's timers run on; nothing while the clock is off.
void regleHorlogeFigure(TfigureFlatfig& f);

// The sets of menu commands that open a command dialog or the reminders chooser.
bool commandeDeDialogue(std::int32_t commande);
bool commandeDeRappels(std::int32_t commande);

// Shows the menu of figure n at the cursor (FXmenuFigure) and runs the
// chosen command: the dispatcher's answer, 0 when nothing was chosen or there
// is no menu.
std::int32_t afficheMenuFigure(std::int32_t numeroFigure);

}  // namespace flatfig

extern "C" {
// The dispatcher for hosts (register convention): 1 when the message was
// handled; a number of no figure, or a null record, answers 1 and does nothing.
std::uint8_t FX_REGISTRE traiteMessageFXParNumero(std::int16_t numeroFigure, FXMessageFigure* message);
// The shared values marked changed for the figure taken over and redrawn, as
// on message 0x81A; a number of no figure does nothing.
void FX_REGISTRE FXimporteMouvement(std::int32_t numeroFigure);
// afficheMenuFigure for hosts (register convention), 0 for an invalid number.
std::int32_t FX_REGISTRE FXAfficheMenu(std::int32_t numeroFigure);
}
