#pragma once
// The two lists of the menu filter as data: every menu option in menu order
// with its text, which options stand in the list of allowed menus and which
// in the list of forbidden ones for a working set of allowed commands, and
// the commands a choice of options names. The window shows them and moves
// the choices between the lists.
#include <vector>

#include "commun/ArbreMenus.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using commun::TlisteFiltre;
using commun::TlistesFiltre;
using commun::ToptionFiltre;

// Every option in menu order, with its text in the current language.
std::vector<ToptionFiltre> optionsFiltreMenus();
// An option stands in the allowed list when some of its commands are
// allowed, in the forbidden list when some are not (commun::listesFiltreMenus).
TlistesFiltre listesFiltreMenus(const std::vector<ToptionFiltre>& options, const TensembleCommandes& travail);

// The union of the commands of the chosen codes.
TensembleCommandes commandesDesChoix(const std::vector<int>& codes);

}  // namespace flatfig
