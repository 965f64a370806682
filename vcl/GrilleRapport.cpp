/*
 * Drives a report-style list view by sending messages to hwnd_: columns, rows of text, selection,
 * row height and the moving of a row. The control holds the rows and no copy is kept here, so
 * texts, counts and selection are read back from it when needed. A grid created for multiple
 * choice also gets its window procedure replaced, to keep the selection a range. cree must succeed
 * first: with a null hwnd_ the other methods do nothing, or answer 0, -1 or an empty value.
 */
#include "vcl/GrilleRapport.h"

#include <commctrl.h>

#include "vcl/ProcedureFenetre.h"

namespace vcl {

namespace {

// The list view's own procedure, kept on the grid it was taken from.
constexpr const char* proprieteProcedure = "vcl.GrilleRapport.procedure";

// A list view adds single rows to its selection with Ctrl on a press or with
// Ctrl+Space: the grid of a range keeps a press with Ctrl a plain press (Shift
// still extends the range) and takes no Ctrl+Space.
LRESULT CALLBACK procedurePlage(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    // Read at the start of each message, as the WM_NCDESTROY case removes the property while the
    // final call below still needs the procedure.
    const auto origine = reinterpret_cast<WNDPROC>(GetPropA(hwnd, proprieteProcedure));
    if (origine == nullptr) return DefWindowProcA(hwnd, message, w, l);
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // Clears one bit and keeps the others: a left press with Ctrl arrives as 0x0009 and
            // goes on as 0x0001, and Shift's 0x0004 would be kept.
            w &= ~static_cast<WPARAM>(MK_CONTROL);
            break;
        case WM_KEYDOWN:
            // The high bit of GetKeyState is set while the key is down. Returning here keeps the
            // list view from seeing the key at all.
            if (w == VK_SPACE && (GetKeyState(VK_CONTROL) & 0x8000) != 0) return 0;
            break;
        case WM_NCDESTROY:
            // WM_NCDESTROY is the last message a window receives, so the procedure and the
            // property are put back here; the list view still gets the message through the call
            // below.
            remetProcedure(hwnd, origine);
            RemovePropA(hwnd, proprieteProcedure);
            break;
        default:
            break;
    }
    return CallWindowProcA(origine, hwnd, message, w, l);
}

}  // namespace

bool GrilleRapport::cree(HWND parent, int id, RECT r, bool choixMultiple) {
    // The list view class has to be registered before a control of that class can be created.
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
    if (!choixMultiple) style |= LVS_SINGLESEL;
    if (!creeControle(WC_LISTVIEWA, "", style, parent, id, r)) return false;
    const DWORD etendu = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
    // The first value is a mask, so only these two extended styles change.
    SendMessageA(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, etendu, etendu);
    if (choixMultiple) {
        // Kept where procedurePlage finds it, before that one takes over.
        SetPropA(hwnd_, proprieteProcedure, reinterpret_cast<HANDLE>(GetWindowLongPtrA(hwnd_, GWLP_WNDPROC)));
        sousClasse<&procedurePlage>(hwnd_);
    }
    return true;
}

void GrilleRapport::fixeColonnes(const std::vector<std::string>& titres, const std::vector<int>& largeurs) const {
    if (hwnd_ == nullptr) return;
    // Deletes the first column over and over until the message fails, which means none is left.
    while (SendMessageA(hwnd_, LVM_DELETECOLUMN, 0, 0) != 0) {
    }
    for (std::size_t c = 0; c < titres.size(); ++c) {
        LVCOLUMNA colonne{};
        colonne.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        colonne.fmt = LVCFMT_LEFT;
        // A title without a width gets 80 pixels: three titles with widths {50, 60} make columns
        // of 50, 60 and 80.
        colonne.cx = c < largeurs.size() ? largeurs[c] : 80;
        colonne.pszText = const_cast<char*>(titres[c].c_str());
        SendMessageA(hwnd_, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&colonne));
    }
}

void GrilleRapport::fixeTitre(int colonne, const std::string& titre) const {
    if (hwnd_ == nullptr) return;
    LVCOLUMNA c{};
    // Only the text is flagged as valid, so the column keeps its width and alignment.
    c.mask = LVCF_TEXT;
    c.pszText = const_cast<char*>(titre.c_str());
    SendMessageA(hwnd_, LVM_SETCOLUMNA, static_cast<WPARAM>(colonne), reinterpret_cast<LPARAM>(&c));
}

// Overwrites the rows that exist, deletes the surplus and appends what is lacking. Going from 5
// rows to 3 deletes rows 4 and 3, from the end so that the remaining numbers stay valid, then
// rewrites rows 0 to 2.
void GrilleRapport::remplit(const std::vector<std::vector<std::string>>& lignes) const {
    if (hwnd_ == nullptr) return;
    SendMessageA(hwnd_, WM_SETREDRAW, FALSE, 0);
    const int avant = nombreLignes();
    const int apres = static_cast<int>(lignes.size());
    // Rows kept where they are: the focus and the selection stay on their row.
    for (int i = avant; i > apres; --i) SendMessageA(hwnd_, LVM_DELETEITEM, static_cast<WPARAM>(i - 1), 0);
    for (int i = 0; i < apres; ++i) {
        const std::vector<std::string>& ligne = lignes[static_cast<std::size_t>(i)];
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        const std::string vide;
        item.pszText = const_cast<char*>(ligne.empty() ? vide.c_str() : ligne[0].c_str());
        // Rows are visited in rising order, so a new row's number equals the current count and it
        // is appended. Insertion sets the first column only; the loop below writes the others.
        if (i >= avant)
            SendMessageA(hwnd_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        else
            SendMessageA(hwnd_, LVM_SETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        for (std::size_t c = 1; c < ligne.size(); ++c) {
            LVITEMA cellule{};
            cellule.iSubItem = static_cast<int>(c);
            cellule.pszText = const_cast<char*>(ligne[c].c_str());
            SendMessageA(hwnd_, LVM_SETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&cellule));
        }
    }
    SendMessageA(hwnd_, WM_SETREDRAW, TRUE, 0);
    // Turning redrawing back on does not repaint what changed meanwhile, so the whole grid is
    // invalidated.
    InvalidateRect(hwnd_, nullptr, TRUE);
}

int GrilleRapport::nombreLignes() const {
    return hwnd_ != nullptr ? static_cast<int>(SendMessageA(hwnd_, LVM_GETITEMCOUNT, 0, 0)) : 0;
}

std::string GrilleRapport::texte(int ligne, int colonne) const {
    if (hwnd_ == nullptr) return {};
    char tampon[512] = {};
    LVITEMA item{};
    item.iSubItem = colonne;
    item.pszText = tampon;
    // The size includes the closing zero, so a longer text comes back as its first 511 characters.
    item.cchTextMax = sizeof tampon;
    SendMessageA(hwnd_, LVM_GETITEMTEXTA, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(&item));
    return tampon;
}

int GrilleRapport::ligneFocalisee() const {
    if (hwnd_ == nullptr) return -1;
    // Starting from -1 makes the search include row 0; the answer is -1 when no row has the focus.
    return static_cast<int>(SendMessageA(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

// Selecting a row this way does not deselect the others in a multiple-choice grid; a caller who
// wants it alone must clear them first, as deplaceLigne does.
void GrilleRapport::focaliseLigne(int ligne) const {
    if (hwnd_ == nullptr) return;
    LVITEMA item{};
    item.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
    item.state = LVIS_FOCUSED | LVIS_SELECTED;
    SendMessageA(hwnd_, LVM_SETITEMSTATE, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(&item));
    SendMessageA(hwnd_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(ligne), FALSE);
}

std::vector<int> GrilleRapport::selection() const {
    std::vector<int> lignes;
    if (hwnd_ == nullptr) return lignes;
    int i = -1;
    // Each row found is the starting point of the next search, which excludes it, so the numbers
    // come out in rising order.
    while ((i = static_cast<int>(SendMessageA(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(i), LVNI_SELECTED))) >= 0)
        lignes.push_back(i);
    return lignes;
}

// Both ends are included and rows outside are deselected: (2, 4) in a grid of 6 selects rows 2, 3
// and 4. A debut above fin clears the selection.
void GrilleRapport::selectionne(int debut, int fin) const {
    if (hwnd_ == nullptr) return;
    const int n = nombreLignes();
    for (int i = 0; i < n; ++i) {
        LVITEMA item{};
        item.stateMask = LVIS_SELECTED;
        item.state = i >= debut && i <= fin ? LVIS_SELECTED : 0;
        SendMessageA(hwnd_, LVM_SETITEMSTATE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
}

int GrilleRapport::hauteurLigne() const {
    if (hwnd_ == nullptr || nombreLignes() == 0) return 0;
    RECT r{};
    // On entry the left field says which rectangle is wanted; the answer then overwrites it.
    r.left = LVIR_BOUNDS;
    SendMessageA(hwnd_, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r.bottom - r.top;
}

}  // namespace vcl

namespace vcl {

void GrilleRapport::fixeHauteurLigne(int hauteur) const {
    if (hwnd_ == nullptr || hauteur <= 0) return;
    // A report's row is as high as the taller of its font and its small
    // images, plus a margin of the platform's own: an image list one pixel
    // wide, of the height measured to give the row wanted, sets it.
    const bool provisoire = nombreLignes() == 0;
    // hauteurLigne measures a real row, so an empty grid gets a temporary one, removed at the end.
    if (provisoire) {
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.pszText = const_cast<char*>("");
        SendMessageA(hwnd_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    int image = hauteur;
    // Corrects the image height by the measured error. If 24 is wanted and an image of 24 gives a
    // row of 25, the next image is 23. When the font alone needs 17 and 10 is wanted, the image
    // goes 10, 3, -4; the loop ends there and the row stays at 17.
    for (int essai = 0; essai < 3 && image > 0; ++essai) {
        const HIMAGELIST liste = ImageList_Create(1, image, ILC_COLOR, 0, 1);
        // The grid frees the list it holds when it goes, not one it lets go.
        if (const auto ancienne = reinterpret_cast<HIMAGELIST>(
                SendMessageA(hwnd_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(liste))))
            ImageList_Destroy(ancienne);
        const int mesuree = hauteurLigne();
        if (mesuree == hauteur || mesuree <= 0) break;
        image += hauteur - mesuree;
    }
    if (provisoire) SendMessageA(hwnd_, LVM_DELETEITEM, 0, 0);
}

// The point is in the grid's client coordinates; a point on no item answers -1.
int GrilleRapport::ligneEn(POINT p) const {
    if (hwnd_ == nullptr) return -1;
    LVHITTESTINFO essai{};
    essai.pt = p;
    const LRESULT ligne = SendMessageA(hwnd_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&essai));
    return (essai.flags & LVHT_ONITEM) != 0 ? static_cast<int>(ligne) : -1;
}

// Moves the texts and not the items: the rows between the two places shift by one. With rows A, B,
// C, D, moving 0 to 2 gives B, C, A, D. Equal or out-of-range positions change nothing.
void GrilleRapport::deplaceLigne(int de, int vers) const {
    const int n = nombreLignes();
    if (hwnd_ == nullptr || de == vers || de < 0 || vers < 0 || de >= n || vers >= n) return;
    const HWND entetes = reinterpret_cast<HWND>(SendMessageA(hwnd_, LVM_GETHEADER, 0, 0));
    const int colonnes = entetes != nullptr ? static_cast<int>(SendMessageA(entetes, HDM_GETITEMCOUNT, 0, 0)) : 1;
    const auto lis = [&](int ligne) {
        std::vector<std::string> cellules;
        for (int c = 0; c < colonnes; ++c) cellules.push_back(texte(ligne, c));
        return cellules;
    };
    const auto ecris = [&](int ligne, const std::vector<std::string>& cellules) {
        for (std::size_t c = 0; c < cellules.size(); ++c) {
            LVITEMA cellule{};
            cellule.iSubItem = static_cast<int>(c);
            cellule.pszText = const_cast<char*>(cellules[c].c_str());
            SendMessageA(hwnd_, LVM_SETITEMTEXTA, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(&cellule));
        }
    };
    // Saved first, because the first step of the loop overwrites this row.
    const std::vector<std::string> deplacee = lis(de);
    const int pas = de < vers ? 1 : -1;
    // Each row takes the text of its neighbour on the side of vers, which has not been overwritten
    // yet.
    for (int i = de; i != vers; i += pas) ecris(i, lis(i + pas));
    ecris(vers, deplacee);
    selectionne(vers, vers);
    focaliseLigne(vers);
}

}  // namespace vcl
