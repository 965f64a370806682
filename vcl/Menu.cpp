/*
 * Builds, reads, alters and destroys Win32 menu trees. One group of functions finds items by
 * caption and changes them; another lays out a flat plan as a tree, whose states are later set by
 * command number. A MenuSurgissant owns the root handle during the build, and each submenu passes
 * to its parent once inserted. The walks that search, destroy or set states count their depth
 * against one shared bound. Nothing is remembered between calls: the state lives in the system's
 * menus.
 */
#include "vcl/Menu.h"

#include <algorithm>
#include <string_view>

namespace vcl {

namespace {

// Menus nest only a few levels deep; the bound guards against a menu that holds itself.
constexpr int profondeurMaxMenus = 32;

std::string_view vue(const char* texte) { return texte ? std::string_view(texte) : std::string_view(); }

// The buffer has one byte more than the caption limit, for the terminating null, so a longer
// caption comes back cut to 45 characters. An item without text, such as a separator, gives an
// empty string.
std::string legendeArticle(HMENU menu, int position) {
    char tampon[longueurMaxLegendeMenu + 1] = {};
    const int n = GetMenuStringA(menu, static_cast<UINT>(position), tampon, sizeof tampon, MF_BYPOSITION);
    if (n <= 0) return {};
    return std::string(tampon, static_cast<std::size_t>(std::min(n, longueurMaxLegendeMenu)));
}

// Cuts the wanted caption just as legendeArticle cuts an item's: one of 60 characters is matched
// on its first 45, where the whole could never equal what is read back. The view points into the
// caller's string.
std::string_view legendeCherchee(const char* legende) {
    return vue(legende).substr(0, std::min<std::size_t>(vue(legende).size(), longueurMaxLegendeMenu));
}

// Depth first: an item's caption is compared before its submenu is entered, and the answer is the
// menu holding the item, not the one the item opens. A failed count is -1, so the loop does not
// run.
HMENU chercheDansMenu(HMENU menu, std::string_view legende, int profondeur) {
    if (profondeur > profondeurMaxMenus) return nullptr;
    const int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i) {
        if (legendeArticle(menu, i) == legende) return menu;
        const HMENU sous = GetSubMenu(menu, i);
        if (sous != nullptr && GetMenuItemCount(sous) > 0)
            if (const HMENU trouve = chercheDansMenu(sous, legende, profondeur + 1)) return trouve;
    }
    return nullptr;
}

bool detruitMenuProfondeur(HMENU& menu, int profondeur) {
    if (menu == nullptr || !IsMenu(menu)) return false;
    // Position 0 is taken each time because a removal shifts the remaining items down. A removal
    // that fails must leave the loop, since the count would no longer fall.
    while (GetMenuItemCount(menu) > 0) {
        HMENU sous = GetSubMenu(menu, 0);
        if (sous != nullptr && profondeur < profondeurMaxMenus) detruitMenuProfondeur(sous, profondeur + 1);
        // Removed, not deleted: the submenu is already gone.
        if (!RemoveMenu(menu, 0, MF_BYPOSITION)) break;
    }
    DestroyMenu(menu);
    menu = nullptr;
    return true;
}

}  // namespace

int indexArticleMenu(HMENU menu, const char* legende) {
    if (menu == nullptr || legende == nullptr) return -1;
    const std::string_view cherche = legendeCherchee(legende);
    if (cherche.empty()) return -1;  // a separator has no caption to match
    const int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i)
        if (legendeArticle(menu, i) == cherche) return i;
    return -1;
}

HMENU chercheSousMenu(HMENU menu, const char* legende) {
    if (menu == nullptr || legende == nullptr) return nullptr;
    const std::string_view cherche = legendeCherchee(legende);
    if (cherche.empty()) return nullptr;
    return chercheDansMenu(menu, cherche, 0);
}

bool changeArticleParLegende(HMENU menu, const char* legende, ChangementArticle changement) {
    const HMENU sous = chercheSousMenu(menu, legende);
    if (sous == nullptr) return false;
    // The search stopped at the first match in this menu, and indexArticleMenu scans the same
    // items in the same order, so both settle on the same item.
    const int i = indexArticleMenu(sous, legende);
    if (i < 0) return false;
    const UINT position = static_cast<UINT>(i);
    switch (changement) {
        case ChangementArticle::grise: EnableMenuItem(sous, position, MF_BYPOSITION | MF_GRAYED); break;
        case ChangementArticle::active: EnableMenuItem(sous, position, MF_BYPOSITION | MF_ENABLED); break;
        case ChangementArticle::coche: CheckMenuItem(sous, position, MF_BYPOSITION | MF_CHECKED); break;
        case ChangementArticle::decoche: CheckMenuItem(sous, position, MF_BYPOSITION | MF_UNCHECKED); break;
    }
    return true;
}

bool detruitMenuRecursif(HMENU& menu) { return detruitMenuProfondeur(menu, 0); }

bool MenuSurgissant::ajouteCommande(UINT id, const std::string& texte) {
    return menu_ != nullptr && AppendMenuA(menu_, MF_STRING, id, texte.c_str()) != FALSE;
}

bool MenuSurgissant::ajouteSeparateur() { return menu_ != nullptr && AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr) != FALSE; }

// The submenu is taken by value, so each early return destroys it through its destructor.
bool MenuSurgissant::ajouteSousMenu(MenuSurgissant sousMenu, UINT id, const std::string& texte) {
    if (menu_ == nullptr || sousMenu.handle() == nullptr) return false;
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    // Id and submenu are set together, which AppendMenuA cannot do: with MF_POPUP its id argument
    // carries the submenu's handle.
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.wID = id;
    info.hSubMenu = sousMenu.handle();
    info.dwTypeData = const_cast<char*>(texte.c_str());
    if (!InsertMenuItemA(menu_, static_cast<UINT>(GetMenuItemCount(menu_)), TRUE, &info)) return false;
    // Given up only after the insertion succeeded: the parent now destroys the submenu, and a
    // handle still held here would be destroyed twice.
    sousMenu.libere();
    return true;
}

// Leaves `entree` untouched on failure. The submenu handle read back still belongs to the menu.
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
    // The state is replaced as a whole: a flag missing from `etat` is cleared, so passing only
    // MFS_CHECKED also enables a greyed item.
    info.fMask = MIIM_STATE;
    info.fState = etat;
    return SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info) != FALSE;
}

UINT choisitDansMenu(HMENU menu, POINT ecran, HWND proprietaire) {
    // With TPM_RETURNCMD the BOOL returned is the chosen item's id, not a mere yes or no.
    const BOOL choix = TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_BOTTOMALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                      ecran.x, ecran.y, 0, proprietaire, nullptr);
    return static_cast<UINT>(choix);
}

namespace {

// Fills `menu` with the plan's entries of that level from i on; answers the
// index after them.
std::size_t remplitDuPlan(const std::vector<commun::TentreePlanMenu>& plan, std::size_t i, std::uint8_t niveau,
                          MenuSurgissant& menu, std::string (*legende)(int code)) {
    // The plan is in reading order, a submenu's entries right after it and one level deeper. With
    // levels 0, 0 (submenu), 1, 1, 0, the inner call takes indexes 2 and 3 and answers 4, where
    // this loop resumes. A deeper level anywhere else ends the loop, and the entries from there on
    // are not laid out.
    while (i < plan.size() && plan[i].niveau == niveau) {
        const commun::TentreePlanMenu& e = plan[i++];
        const auto texte = [&] { return e.titre.empty() ? legende(e.code) : e.titre; };
        switch (e.genre) {
            case commun::TgenreEntreeMenu::separateur: menu.ajouteSeparateur(); break;
            case commun::TgenreEntreeMenu::commande: menu.ajouteCommande(static_cast<UINT>(e.code), texte()); break;
            case commun::TgenreEntreeMenu::sousMenu: {
                MenuSurgissant sousMenu;
                i = remplitDuPlan(plan, i, static_cast<std::uint8_t>(niveau + 1), sousMenu, legende);
                menu.ajouteSousMenu(std::move(sousMenu), static_cast<UINT>(e.code), texte());
                break;
            }
        }
    }
    return i;
}

void appliqueEtatProfondeur(HMENU menu, const commun::TensembleCommandes& permises,
                            const commun::TensembleCommandes& grisees, const commun::TensembleCommandes& cochees,
                            int profondeur) {
    if (profondeur > profondeurMaxMenus) return;
    const int nombre = GetMenuItemCount(menu);
    for (int p = 0; p < nombre; ++p) {
        EntreeLue e;
        if (!litEntreeMenu(menu, p, e) || e.separateur) continue;
        UINT drapeaux = MFS_ENABLED | MFS_UNCHECKED;
        // The size check comes first because an id may lie beyond the command sets; such an entry
        // ends up enabled and unchecked. A code in `grisees` but not in `permises` also stays
        // enabled.
        if (e.id < permises.size()) {
            if (permises.test(e.id) && grisees.test(e.id)) drapeaux |= MFS_GRAYED;
            if (cochees.test(e.id)) drapeaux |= MFS_CHECKED;
        }
        fixeEtatEntreeMenu(menu, p, drapeaux);
        if (e.sousMenu != nullptr) appliqueEtatProfondeur(e.sousMenu, permises, grisees, cochees, profondeur + 1);
    }
}

}  // namespace

MenuSurgissant menuDuPlan(const std::vector<commun::TentreePlanMenu>& plan, std::string (*legende)(int code)) {
    MenuSurgissant racine;
    // The fill starts at index 0 and level 0, so a plan whose first entry has another level gives
    // an empty menu.
    if (racine.handle() != nullptr) remplitDuPlan(plan, 0, 0, racine, legende);
    return racine;
}

void appliqueEtatMenu(HMENU menu, const commun::TensembleCommandes& permises, const commun::TensembleCommandes& grisees,
                      const commun::TensembleCommandes& cochees) {
    if (menu != nullptr) appliqueEtatProfondeur(menu, permises, grisees, cochees, 0);
}

}  // namespace vcl
