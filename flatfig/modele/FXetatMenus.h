#pragma once
// What a figure's modes make of its menus: the commands its pop-up menu
// greys and checks, and the two records through which a host greys and
// checks its own menus (896 bytes) and buttons (65 bytes). Pure code over the
// figure record; the window layer applies the pop-up menu's part.
#include "commun/ArbreMenus.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

// The pop-up menu's state for the current modes: the allowed commands that
// are greyed, and the commands that are checked (every other one unchecked).
struct TetatMenus {
    TensembleCommandes grisees;
    TensembleCommandes cochees;
};
TetatMenus etatMenusFigure(const TfigureFlatfig& f);

using commun::TetatBoutonsHote;
using commun::TetatMenusHote;

// The host's records as the figure's modes make them. Only the bytes of the
// record's layout are written: the rest of `record` is left as it was.
void remplitEtatMenusHote(const TfigureFlatfig& f, TetatMenusHote& record);
void remplitEtatBoutonsHote(const TfigureFlatfig& f, TetatBoutonsHote& record);

}  // namespace flatfig
