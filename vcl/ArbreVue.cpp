/*
 * Wraps the platform's tree view by turning calls into window messages sent to hwnd_. Nodes are
 * the control's own HTREEITEM handles and no copy of the tree is kept here, so each query reads
 * the control's present state. cree has to succeed before the other methods are of use.
 */
#include "vcl/ArbreVue.h"

#include <vector>

namespace vcl {

namespace {

// The common controls' classes, registered once for the process from the
// platform's module (loaded and kept: windows of the class may outlive any owner).
bool chargeControlesCommuns() {
    // The lambda runs on the first call and its result is kept, failure included: a load that
    // failed once is not tried again.
    static const bool charges = [] {
        const HMODULE module = LoadLibraryA("comctl32.dll");
        if (module == nullptr) return false;
        using Tinit = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        const auto init = reinterpret_cast<Tinit>(reinterpret_cast<void*>(GetProcAddress(module, "InitCommonControlsEx")));
        INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TREEVIEW_CLASSES};
        return init != nullptr && init(&classes) != FALSE;
    }();
    return charges;
}

}  // namespace

bool ArbreVue::cree(HWND parent, int id, RECT r, int indentation, COLORREF couleurTexte) {
    // The tree view's window class must be registered before a window of it can be created.
    if (!chargeControlesCommuns()) return false;
    const DWORD style = WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    if (!creeControle(WC_TREEVIEWA, "", style, parent, id, r)) return false;
    SendMessageA(hwnd_, TVM_SETINDENT, static_cast<WPARAM>(indentation), 0);
    SendMessageA(hwnd_, TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(couleurTexte));
    transmetTouches();
    return true;
}

HTREEITEM ArbreVue::ajoute(HTREEITEM parent, const std::string& texte) const {
    TVINSERTSTRUCTA insertion{};
    insertion.hParent = parent != nullptr ? parent : TVI_ROOT;
    insertion.hInsertAfter = TVI_LAST;
    insertion.item.mask = TVIF_TEXT;
    // The field is not const because the same structure also serves to read texts; on insertion
    // the control only copies from it.
    insertion.item.pszText = const_cast<char*>(texte.c_str());
    return reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insertion)));
}

void ArbreVue::fixeTexteNoeud(HTREEITEM noeud, const std::string& texte) const {
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = noeud;
    item.pszText = const_cast<char*>(texte.c_str());
    SendMessageA(hwnd_, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

std::string ArbreVue::texteNoeud(HTREEITEM noeud, std::size_t longueurMax) const {
    // One byte more than asked, for the terminator: longueurMax 10 gives 11 bytes, and a longer
    // text comes back cut to 10.
    std::vector<char> t(longueurMax + 1, '\0');
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = noeud;
    item.pszText = t.data();
    item.cchTextMax = static_cast<int>(t.size());
    // A null node or a refused message gives an empty string, the same answer as a node without
    // text.
    if (noeud == nullptr || !SendMessageA(hwnd_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return {};
    return std::string(t.data());
}

HTREEITEM ArbreVue::selectionne() const {
    return reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

void ArbreVue::choisit(HTREEITEM noeud) const {
    SendMessageA(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(noeud));
}

bool ArbreVue::aDesEnfants(HTREEITEM noeud) const {
    return SendMessageA(hwnd_, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(noeud)) != 0;
}

HTREEITEM ArbreVue::noeudEn(POINT p) const {
    TVHITTESTINFO essai{};
    essai.pt = p;
    const auto noeud = reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&essai)));
    // The control also reports a node for its indentation, its button and the space right of its
    // text; only a hit on the icon or label counts.
    return (essai.flags & TVHT_ONITEM) != 0 ? noeud : nullptr;
}

}  // namespace vcl
