#include "vcl/Menu.h"

namespace vcl {

bool MenuSurgissant::ajouteCommande(UINT id, const std::string& texte) {
    return menu_ != nullptr && AppendMenuA(menu_, MF_STRING, id, texte.c_str()) != FALSE;
}

bool MenuSurgissant::ajouteSeparateur() { return menu_ != nullptr && AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr) != FALSE; }

bool MenuSurgissant::ajouteSousMenu(MenuSurgissant sousMenu, UINT id, const std::string& texte) {
    if (menu_ == nullptr || sousMenu.handle() == nullptr) return false;
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.wID = id;
    info.hSubMenu = sousMenu.handle();
    info.dwTypeData = const_cast<char*>(texte.c_str());
    if (!InsertMenuItemA(menu_, static_cast<UINT>(GetMenuItemCount(menu_)), TRUE, &info)) return false;
    sousMenu.libere();
    return true;
}

bool litEntreeMenu(HMENU menu, int position, EntreeLue& entree) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STATE;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info)) return false;
    entree.id = info.wID;
    entree.sousMenu = info.hSubMenu;
    entree.separateur = (info.fType & MFT_SEPARATOR) != 0;
    entree.etat = info.fState;
    return true;
}

bool fixeEtatEntreeMenu(HMENU menu, int position, UINT etat) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE;
    info.fState = etat;
    return SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info) != FALSE;
}

UINT choisitDansMenu(HMENU menu, POINT ecran, HWND proprietaire) {
    const BOOL choix = TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_BOTTOMALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                      ecran.x, ecran.y, 0, proprietaire, nullptr);
    return static_cast<UINT>(choix);
}

}  // namespace vcl
