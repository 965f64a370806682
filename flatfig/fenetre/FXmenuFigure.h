#pragma once
// A figure's pop-up menu as Win32 makes it: built from the plan of its
// allowed commands (FXarbreMenus.h), greyed and checked for its modes
// (FXetatMenus.h), shown at the cursor, destroyed when the allowed commands
// or the language change; and the exports through which a host shows it and
// reads the menu and button states.
#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

// Builds the figure's menu from its allowed commands when it has none; false
// when no menu could be made (nothing allowed, no prototype to show).
bool construitMenuFigure(TfigureFlatfig& f);
// Greys, enables and checks the menu's items for the current modes; then a
// figure without host window posts 0x7EE to the window it draws into, menu or
// not.
void miseAJourMenuFigure(TfigureFlatfig& f);
// The menu destroyed with its submenus: the next showing builds it again.
void detruitMenuFigure(TfigureFlatfig& f);
// The same for every figure (the captions follow a language change).
void detruitTousLesMenus();
// Shown at the cursor with the chosen command run by the dispatcher:
// afficheMenuFigure and FXAfficheMenu (FXposte.h).

}  // namespace flatfig

extern "C" {
// Register convention. FXMenuDeLaFigure: the menu's handle, null when the number is invalid
// or the menu not built. The two fillers write the host's menu-state record
// (896 bytes) and button-state record (65 bytes); nothing for an invalid
// number or a null record.
HMENU FX_REGISTRE FXMenuDeLaFigure(std::int32_t numeroFigure);
void FX_REGISTRE FXmiseAjourMenus(std::int32_t numeroFigure, std::uint8_t* etat);
void FX_REGISTRE FXmiseAjourBoutons(std::int32_t numeroFigure, std::uint8_t* etat);
}
