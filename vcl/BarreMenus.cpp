/*
 * Fills a menu bar and hands it to a window, giving up ownership only once the system has accepted
 * the handle.
 */
#include "vcl/BarreMenus.h"

namespace vcl {

bool BarreMenus::ajouteCommande(UINT id, const std::string& texte) const {
    return menu_ != nullptr && AppendMenuA(menu_, MF_STRING, id, texte.c_str()) != FALSE;
}

bool BarreMenus::ajouteSousMenu(MenuSurgissant sousMenu, const std::string& texte) const {
    if (menu_ == nullptr) return false;
    if (AppendMenuA(menu_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sousMenu.handle()), texte.c_str()) ==
        FALSE)
        return false;
    // The bar now destroys the submenu with itself, so sousMenu must let go of it first.
    sousMenu.libere();
    return true;
}

bool BarreMenus::donneA(HWND fenetre) {
    if (menu_ == nullptr || SetMenu(fenetre, menu_) == FALSE) return false;
    menu_ = nullptr;
    return true;
}

}  // namespace vcl
