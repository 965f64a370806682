#pragma once
// The fixed menu tree of a figure's pop-up menu, as data: the path of each
// command ("2-1-1-9"), the commands a submenu holds, the commands in menu
// order, the shortest list of paths that names the forbidden commands, the
// forbidding and allowing of a path, and the plan of the menu a set of
// allowed commands gives. Pure code: the window layer makes the Win32 menu
// from the plan.
//
// Codes: plain commands 1..118, 120..190, 216, 217; submenus 231..261; 119 is
// the prototypes submenu (its items are 1000 + prototype number); 302, "Aide",
// ends the root menu. The caption of code c is phrase c.
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commun/ArbreMenus.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

inline constexpr int premierSousMenu = 231, dernierSousMenu = 261;
inline constexpr int sousMenuPrototypes = 119;
inline constexpr int commandeAide = 302;
inline constexpr TnumeroPhrase phraseAideMenu = 11150;
inline constexpr std::size_t longueurMaxCheminMenu = 10;
// Codes 1..plusGrandCodeOption that have a path make the options of the menu filter.
inline constexpr int plusGrandCodeOption = 290;

constexpr bool estSousMenu(int code) { return code >= premierSousMenu && code <= dernierSousMenu; }
// A set of submenu codes: they run past the 256 codes of a TensembleCommandes.
using TensembleSousMenus = std::bitset<dernierSousMenu + 1>;

// The path of a code: its positions at each level joined by "-"; empty for a
// code the tree does not hold (0, 119, 191..215, 218..230, 262 and above).
std::string cheminMenuDeCommande(int code);
// The code of a path (the text cut to 80 characters, compared exactly with
// the paths of 1..261); 0 when none.
int commandeDeCheminMenu(std::string_view chemin);
// A plain command: itself; a submenu: every plain command below it; else empty.
TensembleCommandes ensembleDuSousMenu(int code);
// The submenus 231..261 whose commands meet the allowed set.
TensembleSousMenus sousMenusPermis(const TensembleCommandes& permises);
// Every code 1..290 that has a path, in menu order.
std::vector<int> commandesEnOrdreDeMenu();
// The shortest list, in menu order, of codes that names every forbidden
// command: a submenu none of whose commands is allowed stands for them all.
std::vector<int> listeOptionsInterdites(const TensembleCommandes& permises);
// The commands of the path taken out of (interdit) or added to (autorise) the
// set; an unknown path leaves the set and sets erreur to 611.
void interditOptionMenu(std::string_view chemin, TensembleCommandes& permises, TnumeroPhrase& erreur);
void autoriseOptionMenu(std::string_view chemin, TensembleCommandes& permises, TnumeroPhrase& erreur);

// ------------------------------------------------------ the menu's plan

using commun::TentreePlanMenu;
using commun::TgenreEntreeMenu;
using commun::TprototypeMenu;

// The menu of an allowed set with the prototypes shown (in order): empty when
// no submenu has an allowed command and there is no prototype to show. No
// submenu starts or ends with a separator, no two separators follow; "Aide"
// (302) ends the root.
std::vector<TentreePlanMenu> planMenu(const TensembleCommandes& permises, const std::vector<TprototypeMenu>& prototypes);

// The prototypes of a figure that its menu shows: those not marked
// out of the menu, in prototype order.
std::vector<TprototypeMenu> prototypesDuMenu(const TfigureFlatfig& f);

}  // namespace flatfig
