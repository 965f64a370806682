#include "vcl/Attente.h"

namespace vcl {

namespace {

bool occupe = false;

// A system cursor is shared by the whole process and never freed: loaded once
// (each load asks the window server again) and kept while the library is
// loaded; asked again only while the load fails.
HCURSOR curseurSysteme(HCURSOR& garde, LPCSTR nom) {
    if (garde == nullptr) garde = LoadCursorA(nullptr, nom);
    return garde;
}

}  // namespace

HCURSOR curseurOccupe() {
    static HCURSOR c = nullptr;
    return curseurSysteme(c, reinterpret_cast<LPCSTR>(IDC_WAIT));
}

HCURSOR curseurFleche() {
    static HCURSOR c = nullptr;
    return curseurSysteme(c, reinterpret_cast<LPCSTR>(IDC_ARROW));
}

Attente::Attente(HWND fenetre) : fenetre_(fenetre), proprietaire_(!occupe && fenetre != nullptr) {
    if (!proprietaire_) return;
    curseurAvant_ = SetCursor(curseurOccupe());
    SetCapture(fenetre_);
    occupe = true;
}

Attente::~Attente() {
    if (!proprietaire_) return;
    SetCursor(curseurAvant_ != nullptr ? curseurAvant_ : curseurFleche());
    if (IsWindow(fenetre_) != FALSE) {
        MSG m;
        while (PeekMessageA(&m, fenetre_, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE) != FALSE) {
        }
    }
    ReleaseCapture();
    occupe = false;
}

bool attenteEnCours() { return occupe; }

}  // namespace vcl
