#pragma once
// The command codes of a space figure and its pop-up menu tree as data: which
// code is a command and which a submenu, the fixed member set of every code,
// the path of each code ("2-1-1-9") and the code of a path, the codes in
// menu order, the forbidden options of an allowed set and the forbidding and
// allowing of a path, the plan of the menu a figure's allowed set gives, what
// its modes grey and check, and the host's menu-state and button-state
// records. Pure code over the figure record; the window layer makes the
// Win32 menu from the plan.
//
// Codes: commands 1..118, 120..206, 208..219, and 227 (a member of 232, 237
// and 247 with no item); submenus 231..264; 119 the prototypes submenu (its
// items are 1000 + the prototype's slot); 302, "Aide", ends the root menu.
// The caption of code c is phrase c.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commun/ArbreMenus.h"
#include "commun/BaseType.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

using commun::TensembleCommandes;

inline constexpr int premierSousMenuVX = 231, dernierSousMenuVX = 264;
inline constexpr int sousMenuPrototypesVX = 119;
inline constexpr int commandeAideVX = 302;
inline constexpr TnumeroPhrase phraseAideMenuVX = 11150;
// Codes 1..this that have a path are the options of the menu filter and of
// the figure text's option lines.
inline constexpr int plusGrandCodeOptionVX = 290;

constexpr bool estCommandeVX(int code) {
    return (code >= 1 && code <= 118) || (code >= 120 && code <= 206) || (code >= 208 && code <= 219) || code == 227;
}
constexpr bool estSousMenuVX(int code) { return code >= premierSousMenuVX && code <= dernierSousMenuVX; }

// A command: itself alone; a submenu: its fixed member set; else empty.
TensembleCommandes ensembleDuSousMenu(int code);
// The submenus 231..264 whose member set meets the set.
std::vector<int> sousMenusNonVides(const TensembleCommandes& permises);
// Empty for a code without a menu item.
std::string cheminMenuDeCommande(int code);
// The first code 1..264 whose path is the text (cut to 80 characters); 0
// when none; the empty text gives 119, the first code without a path.
int commandeDeCheminMenu(std::string_view chemin);
// Every code 1..290 that has a path, in menu order.
std::vector<int> commandesEnOrdreDeMenu();
// The forbidden options of a set in menu order: a command the set lacks, a
// submenu none of whose members it holds (its members then not listed).
std::vector<int> listeOptionsInterdites(const TensembleCommandes& permises);
// The member set of the path's code taken out of (interdit) or added to
// (autorise) the set; an unknown path stores 611 in erreur and leaves the
// set; a known one leaves erreur alone.
void interditOptionMenu(std::string_view chemin, TensembleCommandes& permises, TnumeroPhrase& erreur);
void autoriseOptionMenu(std::string_view chemin, TensembleCommandes& permises, TnumeroPhrase& erreur);

// The prototypes of the figure's root (the figure itself for a host's
// figure) that its menu shows: slots 1..50 in order, those whose inner
// figure is not marked out of the menu.
std::vector<commun::TprototypeMenu> prototypesDuMenu(const TfigureVolfig& f);
// The figure's menu for its allowed set and prototypes; empty when none.
std::vector<commun::TentreePlanMenu> planMenuFigure(const TfigureVolfig& f);

// What the figure's modes do to the pop-up menu: the commands greyed (among
// the allowed ones) and the commands checked; every other item enabled and
// unchecked. `lectureSeule` is the shared record's read-only byte.
struct TetatMenuFigure {
    TensembleCommandes grisees;
    TensembleCommandes cochees;
};
TetatMenuFigure etatMenuFigure(const TfigureVolfig& f, bool lectureSeule);
// The shared record's read-only byte: the host forbids copies and edits of
// the figure text; false without a shared record.
bool lectureSeule();

// The copy commands (106, 123, 124) are refused in read-only mode and when
// the figure does not allow them, whatever asks for them.
bool copieRefusee(const TfigureVolfig& f, int commande, bool lectureSeule);

// The host's records for the figure's modes; only the bytes of their layout
// are written.
void remplitEtatMenusHote(const TfigureVolfig& f, commun::TetatMenusHote& record);
void remplitEtatBoutonsHote(const TfigureVolfig& f, commun::TetatBoutonsHote& record);

// The options of the menu filter, in menu order, with their texts in the
// current language, and the filter's two lists for a working set.
std::vector<commun::ToptionFiltre> optionsFiltreMenus();
commun::TlistesFiltre listesFiltreMenus(const std::vector<commun::ToptionFiltre>& options,
                                        const TensembleCommandes& travail);
// The union of the member sets of the codes.
TensembleCommandes commandesDesChoix(const std::vector<int>& codes);

}  // namespace volfig
