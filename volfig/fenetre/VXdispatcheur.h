#pragma once
// The dispatcher of a space figure's window messages: sizes, keys turned
// into internal character codes, characters, menu commands, timer ticks and
// the mouse, each routed to the unit that does the work. The figure's form
// and the input exports all go through it.
#include <cstdint>

#include "commun/ConventionAppel.h"
#include "commun/Messages.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

void traiteMessageFigure(TfigureVolfig& f, const commun::TMessageFigure& m);
// WM_KEYDOWN and WM_CHAR to internal codes, run by executeCaractere.
bool recoitTouche(TfigureVolfig& f, std::uint32_t touche);
bool recoitCaractere(TfigureVolfig& f, std::uint32_t caractere);
// The character command of an internal code 0..255: true when the figure changed.
bool executeCaractere(TfigureVolfig& f, int code);
// The menu command table (WM_COMMAND).
bool executeCommandeMenu(TfigureVolfig& f, std::uint16_t commande);
// The pending selection command (commandeEnCours) applied to the objects
// picked for it (objetsChoisis), as the reminders chooser confirms it: the
// command applied. A deletion whose refusal box let the host take the
// figure away writes nothing more into it; the caller checks its identity.
std::uint16_t appliqueCommandeSelection(TfigureVolfig& f);

}  // namespace volfig

extern "C" {
std::int32_t FX_REGISTRE traiteMessageVXParNumero(std::int32_t numeroFigure, FXMessageFigure* message);
std::int32_t FX_STDCALL VXKeyDown(std::int32_t numeroFigure, std::int32_t touche);
std::int32_t FX_STDCALL VXKeyPress(std::int32_t numeroFigure, std::int32_t caractere);
std::int32_t FX_STDCALL VXMouseUp(std::int32_t numeroFigure, std::int32_t bouton, std::int32_t inutilise, float x,
                                  float y);
std::int32_t FX_STDCALL VXMouseMove(std::int32_t numeroFigure, std::int32_t inutilise1, std::int32_t inutilise2,
                                    float x, float y);
void FX_STDCALL VXMouseDown(std::int32_t numeroFigure, std::int32_t bouton, std::int32_t action, float x, float y);
}
