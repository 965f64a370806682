#pragma once
// The entries through which the host interface, the figure loader and the
// text runner reach units above them (menus, command objects) that the
// dispatcher's table (renvoisFigure, FXposte.h) does not already name: the
// pop-up menu's freeing and paths and command objects (the writer's texts come through the hooks of
// flatfig/model/Crochets.h, shared with the phrase handlers). Each entry is
// null until its unit lands and fills it at start-up; a null entry does
// nothing. When a unit lands, its entry becomes a direct call.
#include <windows.h>

#include <cstdint>
#include <string>

#include "flatfig/model/FXtype.h"

namespace flatfig {

struct TrelaisDessin {
    // The pop-up menu destroyed with its submenus; the command of a menu
    // path (0 when unknown).
    void (*detruitMenuFigure)(TfigureFlatfig& f) = nullptr;
    std::int32_t (*commandeDeCheminMenu)(TfigureFlatfig& f, const char* chemin) = nullptr;
    // Runs the command object.
    void (*executeCommande)(TfigureFlatfig& f, int objet) = nullptr;
};

// The one table of the library.
extern TrelaisDessin relaisDessin;

}  // namespace flatfig
