#pragma once
// A pop-up menu owned as one handle: made empty, filled with commands,
// separators and submenus (a submenu handed over belongs to its parent, and
// is destroyed with it), then handed to its owner or destroyed with the
// object. Items carry their command number as their id, submenus too, so
// that both are found by number.
#include <windows.h>

#include <string>
#include <vector>

#include "commun/ArbreMenus.h"

namespace vcl {

class MenuSurgissant {
public:
    MenuSurgissant() : menu_(CreatePopupMenu()) {}
    explicit MenuSurgissant(HMENU possede) : menu_(possede) {}
    ~MenuSurgissant() {
        if (menu_ != nullptr) DestroyMenu(menu_);
    }
    MenuSurgissant(MenuSurgissant&& autre) noexcept : menu_(autre.libere()) {}
    MenuSurgissant& operator=(MenuSurgissant&& autre) noexcept {
        if (this != &autre) {
            if (menu_ != nullptr) DestroyMenu(menu_);
            menu_ = autre.libere();
        }
        return *this;
    }
    MenuSurgissant(const MenuSurgissant&) = delete;
    MenuSurgissant& operator=(const MenuSurgissant&) = delete;

    HMENU handle() const { return menu_; }
    // The handle given up: the caller destroys it.
    HMENU libere() {
        HMENU m = menu_;
        menu_ = nullptr;
        return m;
    }

    bool ajouteCommande(UINT id, const std::string& texte);
    bool ajouteSeparateur();
    // The submenu becomes the parent's; false (and the submenu destroyed) when refused.
    bool ajouteSousMenu(MenuSurgissant sousMenu, UINT id, const std::string& texte);

private:
    HMENU menu_;
};

// One entry of a menu read back: its id, its submenu (null for a command or a
// separator), whether it is a separator, and its state flags (MFS_*).
struct EntreeLue {
    UINT id = 0;
    HMENU sousMenu = nullptr;
    bool separateur = false;
    UINT etat = 0;
};
bool litEntreeMenu(HMENU menu, int position, EntreeLue& entree);
// Sets the state flags (MFS_GRAYED, MFS_CHECKED...) of the entry at that position.
bool fixeEtatEntreeMenu(HMENU menu, int position, UINT etat);

// Shows the menu at a screen point, anchored by its bottom-right corner, and
// answers the command chosen (0 for none), without posting it anywhere.
UINT choisitDansMenu(HMENU menu, POINT ecran, HWND proprietaire);

// ------------------------------------------------------ a figure's menu
// The menu a plan lays out (commun/ArbreMenus.h), each entry at its level:
// items and submenus with their code as id, captions from `legende` for the
// entries without a title of their own (prototype items have one). A null
// handle when the root could not be made.
MenuSurgissant menuDuPlan(const std::vector<commun::TentreePlanMenu>& plan, std::string (*legende)(int code));
// Every entry of the tree by its id: enabled and unchecked, then greyed when
// its code is both allowed and in `grisees`, checked when in `cochees`.
void appliqueEtatMenu(HMENU menu, const commun::TensembleCommandes& permises, const commun::TensembleCommandes& grisees,
                      const commun::TensembleCommandes& cochees);

// ------------------------------------------------------ items by caption
// Captions are compared exactly, "&" included, on at most this many characters.
inline constexpr int longueurMaxLegendeMenu = 45;
// Position of the first item with that caption; -1 when none or no menu.
int indexArticleMenu(HMENU menu, const char* legende);
// The menu or submenu that holds an item with that caption, items searched
// in order, each submenu visited before the next item; null when absent.
HMENU chercheSousMenu(HMENU menu, const char* legende);

enum class ChangementArticle { grise, active, coche, decoche };
// Greys, enables, checks or unchecks by position the item with that caption,
// wherever it stands in the menu's tree; false when no menu holds it.
bool changeArticleParLegende(HMENU menu, const char* legende, ChangementArticle changement);

// Destroys the menu and every submenu under it, deepest first, and forgets
// the handle; false, handle kept, when it is not a menu.
bool detruitMenuRecursif(HMENU& menu);

}  // namespace vcl
