#pragma once
// The two lists of the menu filter as data: every menu option in menu order
// with its text, which options stand in the list of allowed menus and which
// in the list of forbidden ones for a working set of allowed commands, and
// the commands a choice of options names. The window shows them and moves
// the choices between the lists.
#include <string>
#include <vector>

#include "flatfig/modele/FXtype.h"

namespace flatfig {

// An option: a command or submenu code with a path, and its text: the path
// and a blank (cut to 11 characters), then its caption, cut to 80, without "&".
struct ToptionFiltre {
    int code = 0;
    std::string texte;
};
std::vector<ToptionFiltre> optionsFiltreMenus();

// The entries of one list: the option codes and the texts shown, in order.
struct TlisteFiltre {
    std::vector<int> codes;
    std::vector<std::string> textes;
};
struct TlistesFiltre {
    TlisteFiltre autorises, interdits;
};
// An option stands in the allowed list when some of its commands are
// allowed, in the forbidden list when some are not (so a partly allowed
// submenu stands in both, enclosed in "( " and " )"); a submenu's text is
// indented by seven blanks.
TlistesFiltre listesFiltreMenus(const std::vector<ToptionFiltre>& options, const TensembleCommandes& travail);

// The union of the commands of the chosen codes.
TensembleCommandes commandesDesChoix(const std::vector<int>& codes);

}  // namespace flatfig
