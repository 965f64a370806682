/*
 * Creates a hidden window, lets a caller's function paint its client area over a solid background,
 * and carries at most one push button. The window must exist before the other methods work on its
 * handle; the button also has to be added before it can be placed. Windows messages come back
 * through traite, which erases with the stored brush, calls the stored painter and turns a button
 * click into the stored callback.
 */
#include "vcl/FenetrePeinte.h"

#include <utility>

namespace vcl {

namespace {

constexpr int idBouton = 1;

}  // namespace

bool FenetrePeinte::cree(const char* classe, const char* titre, DWORD style, DWORD styleEtendu, COLORREF fond,
                         std::function<void(HDC)> peint) {
    // Brush and painter are stored before the window is created, so that any erase or paint
    // message handled from then on finds them. WS_VISIBLE is masked out of the style, so a caller
    // passing it still gets a hidden window.
    fond_ = Brosse(CreateSolidBrush(fond));
    peint_ = std::move(peint);
    return creeFenetre(classe, titre, style & ~WS_VISIBLE, styleEtendu, nullptr);
}

bool FenetrePeinte::ajouteBouton(const char* legende, std::function<void()> clic) {
    // A second call returns false and leaves the first button and its callback as they are. The
    // button is made with a zero size, so nothing shows until placeBouton gives it a rectangle.
    if (handle() == nullptr || bouton_ != nullptr) return false;
    bouton_ = CreateWindowExA(0, "BUTTON", legende, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                              handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(idBouton)),
                              instanceModule(), nullptr);
    if (bouton_ == nullptr) return false;
    policeBouton_ = Police(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                       "MS Sans Serif"));
    SendMessageA(bouton_, WM_SETFONT, reinterpret_cast<WPARAM>(policeBouton_.get()), FALSE);
    clic_ = std::move(clic);
    return true;
}

void FenetrePeinte::placeBouton(int x, int y, int largeur, int hauteur) {
    if (bouton_ != nullptr) MoveWindow(bouton_, x, y, largeur, hauteur, TRUE);
}

SIZE FenetrePeinte::tailleExterieure(int largeurClient, int hauteurClient) const {
    // The adjusted rectangle starts at negative coordinates when there is a frame, hence the
    // differences below. The FALSE means that no menu bar is counted.
    RECT r{0, 0, largeurClient, hauteurClient};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrA(handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(handle(), GWL_EXSTYLE)));
    return {r.right - r.left, r.bottom - r.top};
}

void FenetrePeinte::placeClient(int x, int y, int largeurClient, int hauteurClient) {
    const SIZE taille = tailleExterieure(largeurClient, hauteurClient);
    SetWindowPos(handle(), nullptr, x, y, taille.cx, taille.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle(), nullptr, TRUE);
}

void FenetrePeinte::montre(bool activer) { ShowWindow(handle(), activer ? SW_SHOW : SW_SHOWNOACTIVATE); }

void FenetrePeinte::cache() { ShowWindow(handle(), SW_HIDE); }

bool FenetrePeinte::visible() const { return IsWindowVisible(handle()) != FALSE; }

void FenetrePeinte::fixeParent(HWND parent) {
    LONG_PTR style = GetWindowLongPtrA(handle(), GWL_STYLE);
    // WS_CHILD and WS_POPUP exclude each other, so each direction clears one and sets the other.
    style = parent != nullptr ? (style & ~WS_POPUP) | WS_CHILD : (style & ~WS_CHILD) | WS_POPUP;
    SetWindowLongPtrA(handle(), GWL_STYLE, style);
    SetParent(handle(), parent);
}

bool FenetrePeinte::traite(UINT message, WPARAM w, LPARAM, LRESULT& resultat) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT r{};
            GetClientRect(handle(), &r);
            FillRect(reinterpret_cast<HDC>(w), &r, fond_.get());
            resultat = 1;
            return true;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(handle(), &ps);
            // BeginPaint and EndPaint run even without a painter: they validate the region, and
            // without them WM_PAINT would keep coming.
            if (peint_) peint_(dc);
            EndPaint(handle(), &ps);
            resultat = 0;
            return true;
        }
        case WM_COMMAND:
            if (LOWORD(w) == idBouton && HIWORD(w) == BN_CLICKED && clic_) {
                clic_();
                resultat = 0;
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace vcl
