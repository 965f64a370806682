#pragma once
// A pop-up menu owned as one handle: made empty, filled with commands,
// separators and submenus (a submenu handed over belongs to its parent, and
// is destroyed with it), then handed to its owner or destroyed with the
// object. Items carry their command number as their id, submenus too, so
// that both are found by number.
#include <windows.h>

#include <string>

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

}  // namespace vcl
