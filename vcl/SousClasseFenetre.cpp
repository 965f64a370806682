#include "vcl/SousClasseFenetre.h"

#include "vcl/ProcedureFenetre.h"

namespace vcl {

namespace {

// The watcher is found through a window property: the window's user data
// belongs to its own class.
constexpr const char* proprieteSousClasse = "vcl.SousClasseFenetre";

}  // namespace

SousClasseFenetre::~SousClasseFenetre() { restaure(); }

bool SousClasseFenetre::installe(HWND fenetre) {
    if (hwnd_ != nullptr || fenetre == nullptr || !IsWindow(fenetre)) return false;
    if (GetPropA(fenetre, proprieteSousClasse) != nullptr) return false;
    if (!SetPropA(fenetre, proprieteSousClasse, this)) return false;
    const WNDPROC avant = sousClasse<&SousClasseFenetre::procedure>(fenetre);
    if (avant == nullptr) {
        RemovePropA(fenetre, proprieteSousClasse);
        return false;
    }
    hwnd_ = fenetre;
    ancienne_ = avant;
    return true;
}

void SousClasseFenetre::restaure() {
    if (hwnd_ == nullptr) return;
    if (IsWindow(hwnd_)) {
        // Put back only while ours is the procedure in place: one installed
        // over ours later must keep its own.
        if (sousClasseEnPlace<&SousClasseFenetre::procedure>(hwnd_)) remetProcedure(hwnd_, ancienne_);
        RemovePropA(hwnd_, proprieteSousClasse);
    }
    hwnd_ = nullptr;
    ancienne_ = nullptr;
}

LRESULT CALLBACK SousClasseFenetre::procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto* sousClasse = static_cast<SousClasseFenetre*>(GetPropA(hwnd, proprieteSousClasse));
    if (sousClasse == nullptr || sousClasse->ancienne_ == nullptr) return DefWindowProcA(hwnd, message, w, l);
    const WNDPROC ancienne = sousClasse->ancienne_;
    LRESULT resultat = 0;
    if (sousClasse->traite(message, w, l, resultat)) return resultat;
    if (message == WM_NCDESTROY) sousClasse->restaure();  // the window goes: nothing left to put back
    return CallWindowProcA(ancienne, hwnd, message, w, l);
}

}  // namespace vcl
