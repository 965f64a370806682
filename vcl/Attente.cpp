#include "vcl/Attente.h"

namespace vcl {

namespace {

bool occupe = false;
HCURSOR curseurAvant = nullptr;  // the cursor the busy state replaced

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

void debutAttente(HWND fenetre) {
    if (occupe || fenetre == nullptr) return;
    curseurAvant = SetCursor(curseurOccupe());
    SetCapture(fenetre);
    occupe = true;
}

void finAttente(HWND fenetre) {
    if (!occupe) return;
    SetCursor(curseurAvant != nullptr ? curseurAvant : curseurFleche());
    curseurAvant = nullptr;
    if (fenetre != nullptr && IsWindow(fenetre) != FALSE) {
        MSG m;
        while (PeekMessageA(&m, fenetre, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE) != FALSE) {
        }
    }
    ReleaseCapture();
    occupe = false;
}

Attente::Attente(HWND fenetre) : fenetre_(fenetre), proprietaire_(!occupe && fenetre != nullptr) {
    if (proprietaire_) debutAttente(fenetre_);
}

Attente::~Attente() {
    if (proprietaire_) finAttente(fenetre_);
}

bool attenteEnCours() { return occupe; }

}  // namespace vcl
