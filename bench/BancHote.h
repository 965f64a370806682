// What the timing programs that load flatfig.dll as a host share: an export
// typed as flatfig.h declares it, a hidden host window of a given client
// size, and a number written with two decimals for a figure text.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

namespace banc {

template <typename F>
F exportation(HMODULE dll, const char* nom) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(dll, nom)));
}

inline std::string nombre(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", v);
    return t;
}

// A hidden top-level window whose client area is largeur x hauteur.
inline HWND fenetreHote(const char* classeNom, int largeur, int hauteur) {
    WNDCLASSA classe{};
    classe.lpfnWndProc = DefWindowProcA;
    classe.hInstance = GetModuleHandleA(nullptr);
    classe.lpszClassName = classeNom;
    RegisterClassA(&classe);
    RECT r{0, 0, largeur, hauteur};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    return CreateWindowA(classeNom, "banc", WS_OVERLAPPEDWINDOW, 0, 0, r.right - r.left, r.bottom - r.top, nullptr,
                         nullptr, classe.hInstance, nullptr);
}

}  // namespace banc
