#pragma once
// The one place where the libraries hand the window system a procedure of
// their own: a window class registered, a window's procedure replaced (and
// put back), a modal box run. Each procedure is handed over wrapped, so that
// every message it handles counts as a call into the library
// (commun::AppelBibliotheque): whatever loop delivers the message (the
// host's, a box's opened by the library itself), a record the handler hands
// to commun::libereApresAppels waits for the outermost call to return. No
// procedure has to remember to say so itself. scripts/verifie-couches.py
// refuses a procedure handed over anywhere else.
#include <windows.h>

#include "commun/AppelsBibliotheque.h"

namespace vcl {

namespace detail {

template <WNDPROC procedure>
LRESULT CALLBACK procedureComptee(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    const commun::AppelBibliotheque appel;
    return procedure(fenetre, message, w, l);
}

template <DLGPROC procedure>
INT_PTR CALLBACK procedureBoiteComptee(HWND boite, UINT message, WPARAM w, LPARAM l) {
    const commun::AppelBibliotheque appel;
    return procedure(boite, message, w, l);
}

}  // namespace detail

// Registers the class `classe` describes with `procedure` as its procedure;
// 0 when refused.
template <WNDPROC procedure>
ATOM inscritClasse(WNDCLASSEXA classe) {
    classe.lpfnWndProc = &detail::procedureComptee<procedure>;
    return RegisterClassExA(&classe);
}

// Makes `procedure` the window's procedure; the one it replaces, null when
// refused (no such window).
template <WNDPROC procedure>
WNDPROC sousClasse(HWND fenetre) {
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        fenetre, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&detail::procedureComptee<procedure>)));
}

// Whether `procedure`, as sousClasse installed it, is still the window's
// procedure (none installed over it since).
template <WNDPROC procedure>
bool sousClasseEnPlace(HWND fenetre) {
    return GetWindowLongPtrA(fenetre, GWLP_WNDPROC) ==
           reinterpret_cast<LONG_PTR>(&detail::procedureComptee<procedure>);
}

// Puts back the procedure sousClasse replaced.
inline void remetProcedure(HWND fenetre, WNDPROC ancienne) {
    SetWindowLongPtrA(fenetre, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ancienne));
}

// Runs the modal box `modele` describes, owned by `proprietaire`, with
// `procedure` handling its messages (WM_INITDIALOG receives `parametre`);
// the value its EndDialog gave, -1 or 0 when it could not be shown.
template <DLGPROC procedure>
INT_PTR boiteModale(const DLGTEMPLATE* modele, HWND proprietaire, LPARAM parametre) {
    return DialogBoxIndirectParamA(GetModuleHandleA(nullptr), modele, proprietaire,
                                   &detail::procedureBoiteComptee<procedure>, parametre);
}

}  // namespace vcl
