#include "vcl/Attente.h"

namespace vcl {

namespace {

bool occupe = false;

}  // namespace

Attente::Attente(HWND fenetre) : fenetre_(fenetre), proprietaire_(!occupe && fenetre != nullptr) {
    if (!proprietaire_) return;
    curseurAvant_ = SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    SetCapture(fenetre_);
    occupe = true;
}

Attente::~Attente() {
    if (!proprietaire_) return;
    SetCursor(curseurAvant_ != nullptr ? curseurAvant_ : LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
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
