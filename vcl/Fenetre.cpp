#include "vcl/Fenetre.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "vcl/Gdi.h"
#include "vcl/ProcedureFenetre.h"

namespace vcl {

namespace {
std::vector<std::string>& classesInscrites() {
    static std::vector<std::string> classes;
    return classes;
}

// The windows whose procedure runs, innermost last.
std::vector<HWND>& fenetresEnTraitement() {
    static std::vector<HWND> pile;
    return pile;
}

class TraitementEnCours {
public:
    explicit TraitementEnCours(HWND fenetre) { fenetresEnTraitement().push_back(fenetre); }
    ~TraitementEnCours() { fenetresEnTraitement().pop_back(); }
    TraitementEnCours(const TraitementEnCours&) = delete;
    TraitementEnCours& operator=(const TraitementEnCours&) = delete;
};
}  // namespace

bool fenetreEnTraitement(HWND fenetre) {
    const auto& pile = fenetresEnTraitement();
    return fenetre != nullptr && std::find(pile.begin(), pile.end(), fenetre) != pile.end();
}

namespace {

// Whether the window is of a class this module registered.
bool deCeModule(HWND w) {
    if (reinterpret_cast<HINSTANCE>(GetClassLongPtrA(w, GCLP_HMODULE)) != instanceModule()) return false;
    char nom[256] = {};
    if (GetClassNameA(w, nom, sizeof nom) == 0) return false;
    const auto& classes = classesInscrites();
    return std::find(classes.begin(), classes.end(), nom) != classes.end();
}

BOOL CALLBACK retiensSiDuModule(HWND w, LPARAM l) {
    if (deCeModule(w)) reinterpret_cast<std::vector<HWND>*>(l)->push_back(w);
    return TRUE;
}

BOOL CALLBACK parcourtFenetreDuFil(HWND w, LPARAM l) {
    retiensSiDuModule(w, l);
    EnumChildWindows(w, retiensSiDuModule, l);
    return TRUE;
}

// The windows of this thread still of this module's classes (the forms of
// figures a host never destroyed): destroyed before the module goes, their
// objects cut off first, so that no message reaches the unloaded procedure.
void detruitFenetresRestantes() {
    std::vector<HWND> restantes;
    EnumThreadWindows(GetCurrentThreadId(), parcourtFenetreDuFil, reinterpret_cast<LPARAM>(&restantes));
    for (HWND w : restantes) SetWindowLongPtrA(w, GWLP_USERDATA, 0);
    for (HWND w : restantes)
        if (IsWindow(w)) DestroyWindow(w);
}

}  // namespace

void desinscritClasses() {
    detruitFenetresRestantes();
    auto& classes = classesInscrites();
    std::erase_if(classes, [](const std::string& c) { return UnregisterClassA(c.c_str(), instanceModule()) != FALSE; });
}

HINSTANCE instanceModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&instanceModule), &module);
    return module;
}

Fenetre::~Fenetre() { detruitFenetre(); }

void Fenetre::detruitFenetre() {
    if (hwnd_ == nullptr) return;
    // The procedure must not reach this object while it is being destroyed.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

bool Fenetre::fixeMinuterie(UINT_PTR id, UINT periodeMs) const {
    return hwnd_ != nullptr && SetTimer(hwnd_, id, periodeMs, nullptr) != 0;
}

void Fenetre::tueMinuterie(UINT_PTR id) const {
    if (hwnd_ != nullptr) KillTimer(hwnd_, id);
}

bool Fenetre::creeFenetre(const char* classe, const char* titre, DWORD style, DWORD styleEtendu, HWND parent) {
    const HINSTANCE instance = instanceModule();
    WNDCLASSEXA c{};
    if (GetClassInfoExA(instance, classe, &c) == FALSE) {
        c = WNDCLASSEXA{};
        c.cbSize = sizeof(c);
        c.style = CS_DBLCLKS;
        c.hInstance = instance;
        c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        // The system erases every window of the engine in the button-face
        // colour: a window that paints only its texts and frames (a dialog,
        // a list's titles) would otherwise show whatever lay under it, the
        // figure or the black of a fresh screen, and drag it when moved. A
        // window with a background of its own answers WM_ERASEBKGND itself.
        c.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        c.lpszClassName = classe;
        if (inscritClasse<&Fenetre::procedure>(c) == 0) return false;
        classesInscrites().emplace_back(classe);
    }
    hwnd_ = CreateWindowExA(styleEtendu, classe, titre, style, 0, 0, 0, 0, parent, nullptr, instance, this);
    return hwnd_ != nullptr;
}

LRESULT CALLBACK Fenetre::procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* creation = reinterpret_cast<CREATESTRUCTA*>(l);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* fenetre = reinterpret_cast<Fenetre*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (fenetre == nullptr) return DefWindowProcA(hwnd, message, w, l);
    if (fenetre->hwnd_ == nullptr) fenetre->hwnd_ = hwnd;
    LRESULT resultat = 0;
    bool pris;
    {
        const TraitementEnCours enCours(hwnd);
        pris = fenetre->traite(message, w, l, resultat);
    }
    if (!pris) resultat = DefWindowProcA(hwnd, message, w, l);
    // The window went without the object (its parent destroyed, the host's
    // window an annex window was attached to): the object, which may be
    // kept a while yet, forgets it and touches no dead window.
    if (message == WM_NCDESTROY && GetWindowLongPtrA(hwnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(fenetre)) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        fenetre->hwnd_ = nullptr;
    }
    return resultat;
}

bool FenetreMessages::cree(const char* titre) {
    return creeFenetre("FXFenetreMessages", titre, 0, 0, HWND_MESSAGE);
}

EtatTouches etatTouchesClavier() {
    EtatTouches e;
    e.majuscule = GetKeyState(VK_SHIFT) < 0;
    e.controle = GetKeyState(VK_CONTROL) < 0;
    e.alt = GetKeyState(VK_MENU) < 0;
    return e;
}

bool FormeSansBord::cree(const char* titre, COLORREF couleur, int largeurBord) {
    fixeCouleur(couleur);
    bord_ = largeurBord;
    return creeFenetre("FXFormeSansBord", titre, WS_POPUP | WS_CLIPCHILDREN, 0, nullptr);
}

void FormeSansBord::fixeCouleur(COLORREF couleur) {
    couleur_ = couleur;
    fond_ = Brosse(CreateSolidBrush(couleur));
    if (handle() != nullptr) RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void FormeSansBord::poseSur(HWND parent, int largeur, int hauteur) {
    HWND h = handle();
    if (h == nullptr) return;
    SetParent(h, nullptr);
    LONG_PTR style = GetWindowLongPtrA(h, GWL_STYLE);
    style = (style & ~static_cast<LONG_PTR>(WS_POPUP)) | WS_CHILD | WS_CLIPSIBLINGS;
    SetWindowLongPtrA(h, GWL_STYLE, style);
    SetParent(h, parent);
    SetWindowPos(h, HWND_TOP, 0, 0, largeur, hauteur, SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void FormeSansBord::montre() {
    if (handle() == nullptr) return;
    ShowWindow(handle(), SW_SHOW);
    SetFocus(handle());
}

void FormeSansBord::cache() {
    if (handle() != nullptr) ShowWindow(handle(), SW_HIDE);
}

bool FormeSansBord::visible() const { return handle() != nullptr && IsWindowVisible(handle()) != FALSE; }

bool FormeSansBord::active() const { return handle() != nullptr && GetFocus() == handle(); }

bool FormeSansBord::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    const int x = GET_X_LPARAM(l), y = GET_Y_LPARAM(l);
    // The modifier keys are read, as the button message arrives, for the
    // button messages alone: each key read asks the window system, and the
    // form hears many messages (its creation, timers, paints) that need none.
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        // The class asks for double clicks: the second press of a right or
        // middle double click arrives so and must be paired with its release.
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: {
            const EtatTouches etat = etatTouchesClavier();
            SetFocus(handle());
            SetCapture(handle());
            sourisEnfoncee(message == WM_LBUTTONDOWN   ? Bouton::gauche
                           : message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK ? Bouton::droit
                                                                                       : Bouton::milieu,
                           etat, x, y);
            return true;
        }
        case WM_LBUTTONDBLCLK: {
            const EtatTouches etat = etatTouchesClavier();
            // A double click is a click too: the press follows the notice.
            doubleClic();
            sourisEnfoncee(Bouton::gauche, etat, x, y);
            return true;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            const EtatTouches etat = etatTouchesClavier();
            if (GetCapture() == handle()) ReleaseCapture();
            sourisRelachee(message == WM_LBUTTONUP ? Bouton::gauche
                           : message == WM_RBUTTONUP ? Bouton::droit
                                                     : Bouton::milieu,
                           etat, x, y);
            return true;
        }
        case WM_MOUSEMOVE:
            sourisDeplacee((w & (MK_LBUTTON | MK_RBUTTON)) != 0, x, y);
            return true;
        case WM_KEYDOWN:
            toucheEnfoncee(static_cast<UINT>(w));
            return true;
        case WM_KEYUP:
            toucheRelachee(static_cast<UINT>(w));
            return true;
        case WM_CHAR:
            caractere(static_cast<UINT>(w));
            return true;
        // Keys with Alt, and F10, come as system keys: the form hears them as
        // any key, and the system's own handling (Alt+F4, the host's menu
        // keys) follows.
        case WM_SYSKEYDOWN:
            toucheEnfoncee(static_cast<UINT>(w));
            return false;
        case WM_SYSKEYUP:
            toucheRelachee(static_cast<UINT>(w));
            return false;
        case WM_NCCALCSIZE:
            if (bord_ <= 0) return false;
            // Both forms of the message start with the window's rectangle,
            // which becomes the client's.
            InflateRect(reinterpret_cast<RECT*>(l), -bord_, -bord_);
            return true;
        case WM_NCPAINT: {
            if (bord_ <= 0) return false;
            HDC dc = GetWindowDC(handle());
            if (dc == nullptr) return true;
            RECT r;
            GetWindowRect(handle(), &r);
            OffsetRect(&r, -r.left, -r.top);
            for (int i = 0; i < bord_; ++i) {
                FrameRect(dc, &r, fond_.get());
                InflateRect(&r, -1, -1);
            }
            ReleaseDC(handle(), dc);
            return true;
        }
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(handle(), &r);
            FillRect(reinterpret_cast<HDC>(w), &r, fond_.get());
            resultat = 1;
            return true;
        }
        case WM_PAINT: {
            const Peinture p(handle());
            peint(p.dc());
            return true;
        }
        case WM_KILLFOCUS: {
            // A child form gets no WM_ACTIVATE: losing the focus to a window
            // outside the form is its deactivation.
            HWND vers = reinterpret_cast<HWND>(w);
            if (vers != handle() && (vers == nullptr || IsChild(handle(), vers) == FALSE)) desactivee();
            return false;
        }
        case WM_ACTIVATE:
            // Only while top-level; a child hears of it by its focus.
            if (LOWORD(w) == WA_INACTIVE && (GetWindowLongPtrA(handle(), GWL_STYLE) & WS_CHILD) == 0) desactivee();
            return false;
        default:
            return messageForme(message, w, l, resultat);
    }
}

}  // namespace vcl
