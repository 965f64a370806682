#pragma once
// A figure's pop-up menu tree as data, for either engine: its entries in menu
// order with their depth, from which come the path of each code ("2-1-1-9":
// the top menu's number from 2, then the 1-based position at each level,
// separators and the prototypes submenu left out), the code of a path, the
// codes in menu order, the shortest list of codes naming the forbidden
// commands of a set, the forbidding and allowing of a path, the plan of the
// menu an allowed set gives, the two lists of the menu filter, and the
// host's menu-state (896 bytes) and button-state (65 bytes) records. Which
// codes open a submenu and what each code stands for (its member set) are
// the engine's own tables. Pure code: the window layer makes the Win32 menu
// from the plan.
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"

namespace commun {

// A set of command codes 0..255, bit n for code n.
using TensembleCommandes = std::bitset<256>;

// One entry of the tree: its depth below the root (0 for a top menu) and its
// code, separateurMenu for a separator. A submenu's entries follow it one
// level deeper.
struct TnoeudMenu {
    std::uint8_t niveau;
    std::int16_t code;
};
inline constexpr std::int16_t separateurMenu = 0;
inline constexpr int niveauxMenu = 4;
// A prototype's item: this + the prototype's slot 1..50.
inline constexpr std::int32_t premiereCommandePrototype = 1000;
// Characters of a prototype's title its menu item shows.
inline constexpr std::size_t longueurTitrePrototypeMenu = 45;
// A path text is cut to this many characters before it is looked up.
inline constexpr std::size_t longueurMaxTexteChemin = 80;
// "#1 est un numéro d'option de menu incorrect."
inline constexpr TnumeroPhrase erreurCheminMenu = 611;

enum class TgenreEntreeMenu : std::uint8_t { commande, sousMenu, separateur };

// One entry of the menu to build, in order; niveau 0 is the root. A submenu's
// entries follow it, one level deeper.
struct TentreePlanMenu {
    std::uint8_t niveau = 0;
    TgenreEntreeMenu genre = TgenreEntreeMenu::commande;
    std::int32_t code = 0;  // command, submenu or prototype item (1000 + slot)
    std::string titre;      // a prototype item's caption; the others take phrase `code`
};
// A prototype the menu offers: its slot and title.
struct TprototypeMenu {
    int numero = 0;
    std::string titre;
};

// The key whose byte order is menu order: "10".."15" become "A".."F" in that
// order, the dashes go ("2-1-11-10" gives "21BA").
std::string cleCheminMenu(std::string_view chemin);

class TarbreMenus {
public:
    // The tree in menu order; the codes that open a submenu (the prototypes
    // submenu included); the member set of a code; the prototypes submenu's
    // code (no path, filled with the prototypes) and the item ending the root.
    struct Tdefinition {
        std::span<const TnoeudMenu> noeuds;
        bool (*ouvreSousMenu)(int code);
        TensembleCommandes (*membres)(int code);
        int sousMenuPrototypes;
        int commandeAide;
    };
    explicit TarbreMenus(const Tdefinition& d);

    // Empty for a code the tree does not hold.
    std::string chemin(int code) const;
    // The first code 1..dernier whose path is the text (cut to 80
    // characters) exactly; 0 when none (the empty text too).
    int commande(std::string_view chemin, int dernier) const;
    // Every code 1..dernier that has a path, in menu order.
    std::vector<int> enOrdreDeMenu(int dernier) const;
    // The codes 1..dernier in menu order naming every command the set does
    // not allow: a command by itself, a submenu none of whose members is
    // allowed by its own code, its members then not listed one by one.
    std::vector<int> optionsInterdites(const TensembleCommandes& permises, int dernier) const;
    // The submenus (those of the tree that open one, the prototypes submenu
    // aside) whose member set meets the set.
    std::vector<int> sousMenusMontres(const TensembleCommandes& permises) const;
    // The menu of an allowed set with the prototypes shown (in order): empty
    // when no submenu is shown and there is no prototype. A separator never
    // opens or ends a menu and never follows another; the help item ends the
    // root.
    std::vector<TentreePlanMenu> plan(const TensembleCommandes& permises,
                                      const std::vector<TprototypeMenu>& prototypes) const;

private:
    struct Tpositions {
        std::array<std::uint8_t, niveauxMenu> rangs{};
        std::uint8_t profondeur = 0;  // 0: no path
    };
    Tdefinition d_;
    std::vector<Tpositions> positions_;  // by code
};

// The member set of the code of a path taken out of (interdit) or added to
// (autorise) the set; code 0 (no code has the path) stores 611 in erreur and
// leaves the set.
void appliqueOptionMenu(int code, const TensembleCommandes& membres, TensembleCommandes& permises,
                        TnumeroPhrase& erreur, bool autorise);
// The comma-separated paths of an option line, each without blanks at
// either end and cut to 80 characters, applied in order to the set through
// the engine's lookup of a path and its member sets. Answers 0, or the
// error of the first path that names nothing (611, `fautif` the path), the
// paths before it applied.
TnumeroPhrase appliqueLigneOptions(std::string_view liste, TensembleCommandes& permises, bool autorise,
                                   int (*commande)(std::string_view chemin), TensembleCommandes (*membres)(int code),
                                   std::string_view& fautif);

// ------------------------------------------------------ the menu filter

// An option: a code with a path, and its text: the path and a blank (cut to
// 11 characters), then its caption, the whole cut to 80, without "&".
struct ToptionFiltre {
    int code = 0;
    std::string texte;
};
ToptionFiltre optionFiltre(int code, std::string_view chemin, std::string_view legende);

struct TlisteFiltre {
    std::vector<int> codes;
    std::vector<std::string> textes;
};
struct TlistesFiltre {
    TlisteFiltre autorises, interdits;
};
// An option stands in the allowed list when some of its members are
// allowed, in the forbidden list when some are not (so a partly allowed
// submenu stands in both, between "( " and " )"); a submenu's text is
// indented by seven blanks.
TlistesFiltre listesFiltreMenus(const std::vector<ToptionFiltre>& options, const TensembleCommandes& travail,
                                TensembleCommandes (*membres)(int code), bool (*estSousMenu)(int code));

// ------------------------------------------------------ the host's records

inline constexpr std::size_t tailleEtatMenusHote = 896;
inline constexpr std::size_t tailleEtatBoutonsHote = 65;
inline constexpr std::size_t nombreMaxPrototypesHote = 15;
inline constexpr std::size_t longueurTitrePrototypeHote = 50;
using TetatMenusHote = std::array<std::uint8_t, tailleEtatMenusHote>;
using TetatBoutonsHote = std::array<std::uint8_t, tailleEtatBoutonsHote>;

// A set as 32 bytes, bit n of byte n div 8, least significant bit first.
std::array<std::uint8_t, 32> octetsEnsembleCommandes(const TensembleCommandes& s);

// The bytes of each record's layout: trace byte, (history byte,) allowed
// and checked sets, and for the menus the first 15 prototypes (title of at
// most 50 characters with its length byte, command 1000 + slot, 32-bit) and
// 1000 at 892. Entries past the prototypes given are left as they were.
void ecritEtatMenusHote(TetatMenusHote& record, bool trace, std::uint8_t historique, const TensembleCommandes& permises,
                        const TensembleCommandes& cochees, const std::vector<TprototypeMenu>& prototypes);
void ecritEtatBoutonsHote(TetatBoutonsHote& record, bool trace, const TensembleCommandes& permises,
                          const TensembleCommandes& cochees);

// The host's record at `etat` read, filled for the figure and written back:
// only the bytes of its layout change. Nothing for no figure or no record.
template <class Figure, class Record>
void remplitEnregistrementHote(const Figure* f, std::uint8_t* etat, void (*remplit)(const Figure&, Record&)) {
    if (f == nullptr || etat == nullptr) return;
    Record record;
    std::memcpy(record.data(), etat, record.size());
    remplit(*f, record);
    std::memcpy(etat, record.data(), record.size());
}

}  // namespace commun
