#include "test/support/ControlesHote.h"

#include <commctrl.h>

#include <cstring>

namespace tests {

std::string celluleGrille(HWND grille, int ligne, int colonne) {
    char t[256] = {};
    LVITEMA item{};
    item.iSubItem = colonne;
    item.pszText = t;
    item.cchTextMax = sizeof t;
    SendMessageA(grille, LVM_GETITEMTEXTA, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(&item));
    return t;
}

std::string textePressePapiers() {
    std::string t;
    if (!OpenClipboard(nullptr)) return t;
    if (HANDLE bloc = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(bloc))) t = p;
        GlobalUnlock(bloc);
    }
    CloseClipboard();
    return t;
}

bool ecritPressePapiers(const std::string& texte) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, texte.size() + 1);
    bool ecrit = false;
    if (bloc != nullptr) {
        std::memcpy(GlobalLock(bloc), texte.c_str(), texte.size() + 1);
        GlobalUnlock(bloc);
        ecrit = SetClipboardData(CF_TEXT, bloc) != nullptr;
        if (!ecrit) GlobalFree(bloc);
    }
    CloseClipboard();
    return ecrit;
}

std::pair<int, int> ecartAuCoinHautDroit(HWND reference, HWND fenetre) {
    RECT r{}, f{};
    GetWindowRect(reference, &r);
    GetWindowRect(fenetre, &f);
    return {f.left - r.right, f.top - r.top};
}

}  // namespace tests
