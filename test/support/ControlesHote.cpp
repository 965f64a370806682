/*
 * Reads grids, rich edits and trees by sending them their own messages, and plays a mouse press or
 * Ctrl+A the same way. The messages carry addresses of local buffers, so the controls must live in
 * the test's own process. A tree press finds its node by text first, and ends by running the
 * message loop.
 */
#include "test/support/ControlesHote.h"

#include <commctrl.h>
#include <richedit.h>

#include <cstring>

#include "test/support/HoteDll.h"
#include "test/support/TouchesTenues.h"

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

std::string texteSelectionne(HWND texte) {
    CHARRANGE s{};
    SendMessageA(texte, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&s));
    // One more byte than the selection, for the null EM_GETSELTEXT writes: positions 3 to 8 need 6
    // bytes. The resize below drops it again.
    std::string t(static_cast<std::size_t>(s.cpMax - s.cpMin) + 1, '\0');
    const LRESULT n = SendMessageA(texte, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(t.data()));
    t.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return t;
}

namespace {

HTREEITEM noeudDepuis(HWND arbre, HTREEITEM depuis, const std::string& texte) {
    for (HTREEITEM n = depuis; n != nullptr; n = TreeView_GetNextSibling(arbre, n)) {
        char t[256] = {};
        TVITEMA item{};
        item.mask = TVIF_TEXT;
        item.hItem = n;
        item.pszText = t;
        item.cchTextMax = sizeof t;
        SendMessageA(arbre, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        if (texte == t) return n;
        // The children come before the next sibling, which makes the search depth first; a leaf
        // passes a null child and ends the recursion.
        if (HTREEITEM trouve = noeudDepuis(arbre, TreeView_GetChild(arbre, n), texte)) return trouve;
    }
    return nullptr;
}

}  // namespace

HTREEITEM noeudArbre(HWND arbre, const std::string& texte) {
    return noeudDepuis(arbre, TreeView_GetRoot(arbre), texte);
}

bool presseNoeudArbre(HWND arbre, const std::string& texte) {
    const HTREEITEM noeud = noeudArbre(arbre, texte);
    if (noeud == nullptr) return false;
    TreeView_EnsureVisible(arbre, noeud);
    TreeView_SelectItem(arbre, noeud);
    RECT r{};
    std::memcpy(&r, &noeud, sizeof noeud);  // the node goes in where the rectangle comes back
    if (!SendMessageA(arbre, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r))) return false;
    const LPARAM point = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Posted before the press is sent: SendMessage returns only once the tree has handled the
    // press, too late to supply the release it waits for.
    PostMessageA(arbre, WM_LBUTTONUP, 0, point);
    SendMessageA(arbre, WM_LBUTTONDOWN, MK_LBUTTON, point);
    pompeMessages();
    return true;
}

std::string textePressePapiers() {
    std::string t;
    if (!OpenClipboard(nullptr)) return t;
    if (HANDLE bloc = GetClipboardData(CF_TEXT)) {
        // The block belongs to the clipboard: its text is copied before the clipboard closes, and
        // the block is not freed.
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
        // Once SetClipboardData succeeds the system owns the block, so it is freed here only on
        // failure.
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

std::pair<DWORD, DWORD> selectionApresCtrlA(HWND zone) {
    {
        const TouchesTenues ctrl{VK_CONTROL};
        SendMessageA(zone, WM_KEYDOWN, 'A', 0);
        SendMessageA(zone, WM_CHAR, 1, 0);
    }
    DWORD debut = 0, fin = 0;
    // The positions come back through the pointers as full DWORDs; the message's return value
    // would hold only 16 bits of each.
    SendMessageA(zone, EM_GETSEL, reinterpret_cast<WPARAM>(&debut), reinterpret_cast<LPARAM>(&fin));
    return {debut, fin};
}

}  // namespace tests
