#pragma once
// A window's menu bar owned as one handle until a window takes it: commands
// and pop-up submenus (vcl/Menu.h), each item's id its command number. A bar
// given to a window is destroyed with the window.
#include <windows.h>

#include <string>

#include "vcl/Menu.h"

namespace vcl {

class BarreMenus {
public:
    BarreMenus() : menu_(CreateMenu()) {}
    ~BarreMenus() {
        if (menu_ != nullptr) DestroyMenu(menu_);
    }
    BarreMenus(const BarreMenus&) = delete;
    BarreMenus& operator=(const BarreMenus&) = delete;

    bool ajouteCommande(UINT id, const std::string& texte) const;
    // The submenu becomes the bar's; false (and the submenu destroyed) when refused.
    bool ajouteSousMenu(MenuSurgissant sousMenu, const std::string& texte) const;
    // The window's menu from now on; false (the bar kept) when refused.
    bool donneA(HWND fenetre);

private:
    HMENU menu_;
};

}  // namespace vcl
