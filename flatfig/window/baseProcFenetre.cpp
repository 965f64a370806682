/*
 * Menu searches by caption, thin wrappers over Win32 calls, and two exports that let a host pick a
 * file. The searches cut the wanted caption to the same maximum length as the captions they read,
 * so longer ones match on their first characters. The exports show an open dialogue, check that
 * the chosen name is an existing file, and answer a character count with the text in the caller's
 * buffer, or 0 with an empty text.
 */
#include "flatfig/window/baseProcFenetre.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "commun/baseProc.h"
#include "commun/GardeExport.h"
#include "vcl/DialogueOuvrir.h"

namespace flatfig {

namespace {

std::string_view vue(const char* texte) { return texte ? std::string_view(texte) : std::string_view(); }

std::string legendeArticle(HMENU menu, int position) {
    char tampon[longueurMaxLegendeMenu + 1] = {};
    const int n = GetMenuStringA(menu, static_cast<UINT>(position), tampon, sizeof tampon, MF_BYPOSITION);
    // An item without text, such as a separator, gives an empty caption, which the public searches
    // never look for.
    if (n <= 0) return {};
    return std::string(tampon, static_cast<std::size_t>(std::min(n, longueurMaxLegendeMenu)));
}

std::string_view legendeCherchee(const char* legende) {
    return vue(legende).substr(0, std::min<std::size_t>(vue(legende).size(), longueurMaxLegendeMenu));
}

// Menus nest only a few levels deep; the bound guards against a menu that holds itself.
constexpr int profondeurMaxMenus = 32;

// Searches depth first and answers the menu that directly holds the caption, not the submenu the
// item opens. An item's own caption is compared before its submenu is entered, so the first match
// in menu order wins.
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

bool fichierExiste(const char* nom) {
    const DWORD attributs = GetFileAttributesA(nom);
    return attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// ------------------------------------------------------------------ menus

int indexArticleMenu(HMENU menu, const char* legende) {
    // Positions count from 0, so -1 is free to mean not found.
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

// ------------------------------------------------ window and drawing wrappers

void deplaceVers(HDC dc, int x, int y) { MoveToEx(dc, x, y, nullptr); }
void fixeEtendueFenetre(HDC dc, int cx, int cy) { SetWindowExtEx(dc, cx, cy, nullptr); }
void fixeOrigineFenetre(HDC dc, int x, int y) { SetWindowOrgEx(dc, x, y, nullptr); }
void clientVersEcran(HWND fenetre, POINT& point) { ClientToScreen(fenetre, &point); }
void ecranVersClient(HWND fenetre, POINT& point) { ScreenToClient(fenetre, &point); }
bool positionCurseur(POINT& point) { return GetCursorPos(&point) != FALSE; }

void cacheEtDetacheFiche(HWND fiche) {
    if (fiche == nullptr || !IsWindow(fiche)) return;
    ShowWindow(fiche, SW_HIDE);
    const HWND parent = GetAncestor(fiche, GA_PARENT);
    // A window that is already top-level has the desktop as parent; it has been hidden and needs
    // nothing more.
    if (parent == nullptr || parent == GetDesktopWindow()) return;
    // A window without parent must not keep the child style.
    const LONG_PTR style = GetWindowLongPtrA(fiche, GWL_STYLE);
    // SetParent leaves the style bits alone, so WS_CHILD is exchanged for WS_POPUP by hand before
    // the window is detached.
    SetWindowLongPtrA(fiche, GWL_STYLE, (style & ~static_cast<LONG_PTR>(WS_CHILD)) | WS_POPUP);
    SetParent(fiche, nullptr);
}

HWND fenetreRacine(HWND fenetre) {
    if (fenetre == nullptr || !IsWindow(fenetre)) return nullptr;
    const HWND racine = GetAncestor(fenetre, GA_ROOT);
    // A window that is its own root answers null, so a result that is not null is always another
    // window above it.
    return racine == fenetre ? nullptr : racine;
}

}  // namespace flatfig

// ------------------------------------------------------------ host exports

extern "C" int __stdcall LitFichierEtRenvoieTexte(const char* filtre, char* tampon) {
    return flatfig::appelGarde(0, [&] {
        if (tampon == nullptr) return 0;
        vcl::DialogueOuvrir dialogue;
        dialogue.fixeFiltre(filtre ? filtre : "");
        const std::optional<std::string> nom = dialogue.execute();
        // The tests run from left to right: a cancelled dialogue is caught before the name is
        // used, and the file is read only if it exists. A read that fails may have filled part of
        // the buffer, hence the reset.
        int lus = 0;
        // The buffer is left as an empty text on every failure, never as a text without its NUL.
        if (!nom || !flatfig::fichierExiste(nom->c_str()) ||
            flatfig::litFichierTexte(nom->c_str(), tampon, flatfig::longueurMaxTexteHote, lus)) {
            tampon[0] = '\0';
            return 0;
        }
        return lus;
    });
}

extern "C" int __stdcall RenvoieNomFichier(const char* dossierInitial, const char* filtre, char* tampon) {
    return flatfig::appelGarde(0, [&] {
        if (tampon == nullptr) return 0;
        // Emptied first, so that each later return of 0 leaves a valid empty text.
        tampon[0] = '\0';
        vcl::DialogueOuvrir dialogue;
        dialogue.fixeDossierInitial(dossierInitial ? dossierInitial : "");
        dialogue.fixeFiltre(filtre ? filtre : "");
        dialogue.fixeExtensionParDefaut("*.bmp");
        const std::optional<std::string> nom = dialogue.execute();
        if (!nom || !flatfig::fichierExiste(nom->c_str())) return 0;
        // The buffer must hold MAX_PATH bytes, 260 with the final NUL: a name of 300 characters is
        // cut to 259, and 259 is answered.
        const std::size_t n = std::min<std::size_t>(nom->size(), MAX_PATH - 1);
        std::memcpy(tampon, nom->data(), n);
        tampon[n] = '\0';
        return static_cast<int>(n);
    });
}
