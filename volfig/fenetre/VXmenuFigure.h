#pragma once
// A space figure's pop-up menu as Win32 makes it: built from the plan of its
// allowed commands (VXarbreMenus.h), greyed and checked for its modes, shown
// at the cursor with the chosen command run by the dispatcher, destroyed
// when the allowed commands, the prototypes, the text or the language
// change; and the exports through which a host shows it, takes its handle
// and reads the menu and button state records.
#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Builds the figure's menu from its allowed commands when it has none; false
// when no menu can be made (no submenu allowed, no prototype to show).
bool construitMenuFigure(TfigureVolfig& f);
// Greys, enables and checks the menu's items for the current modes; then a
// figure without host window posts 0x7EE to the window it draws into, menu
// or not, so that the outside program reads the menu state again.
void miseAJourMenuFigure(TfigureVolfig& f);
// The menu and its submenus destroyed: the next showing builds it again.
void detruitMenuFigure(TfigureVolfig& f);
void detruitMenuFigure(int numeroFigure);
// The same for every figure (the captions follow a language change).
void detruitTousLesMenus();
// Built and brought in line when the figure has none, then shown at the
// cursor, its bottom-right corner there; the command chosen is
// the menu's own answer (nothing is taken from any queue) and is run by the
// dispatcher. 1 when a command was chosen and run, else 0.
std::int32_t afficheMenuFigure(std::int32_t numeroFigure);

}  // namespace volfig

extern "C" {
// Register convention, figure number first.
std::int32_t FX_REGISTRE VXAfficheMenu(std::int32_t numeroFigure);
HMENU FX_REGISTRE VXMenuDeLaFigure(std::int32_t numeroFigure);
void FX_REGISTRE VXmiseAjourMenus(std::int32_t numeroFigure, std::uint8_t* etat);
void FX_REGISTRE VXmiseAjourBoutons(std::int32_t numeroFigure, std::uint8_t* etat);
}
