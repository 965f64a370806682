// What the timing programs that load flatfig.dll or volfig.dll as a host
// share: an export typed as the public header declares it, a hidden host
// window of a given client size, and a number written with two decimals for
// a figure text.
#pragma once

#include <windows.h>

#include "vcl/Gdi.h"

#include <cstdint>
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

// The library beside the program; null, with the reason printed, when absent.
inline HMODULE chargeBibliotheque(const char* nom) {
    HMODULE dll = LoadLibraryA(nom);
    if (dll == nullptr) std::printf("%s not found beside the program\n", nom);
    return dll;
}
inline HMODULE chargeFlatfig() { return chargeBibliotheque("flatfig.dll"); }

// A memory device context holding a screen-compatible bitmap of largeur x
// hauteur, what a host's WM_PAINT copies the back buffer into (or, with
// independant, a bitmap of the back buffer's kind).
class ContexteMemoire {
public:
    ContexteMemoire(int largeur, int hauteur, bool independant = false)
        : ecran_(GetDC(nullptr)), dc_(CreateCompatibleDC(ecran_)),
          bitmap_(independant ? vcl::creeBitmap32(largeur, hauteur) : CreateCompatibleBitmap(ecran_, largeur, hauteur)),
          ancien_(SelectObject(dc_, bitmap_)) {}
    ~ContexteMemoire() {
        SelectObject(dc_, ancien_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
        ReleaseDC(nullptr, ecran_);
    }
    ContexteMemoire(const ContexteMemoire&) = delete;
    ContexteMemoire& operator=(const ContexteMemoire&) = delete;
    HDC dc() const { return dc_; }

private:
    HDC ecran_, dc_;
    HBITMAP bitmap_;
    HGDIOBJ ancien_;
};

// The pixels of the bitmap selected into dc, written to a 24-bit BMP file.
inline void ecritBmp(HDC dc, int largeur, int hauteur, const std::string& chemin) {
    const HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    BITMAPINFOHEADER entete{};
    entete.biSize = sizeof entete;
    entete.biWidth = largeur;
    entete.biHeight = hauteur;
    entete.biPlanes = 1;
    entete.biBitCount = 24;
    const int ligne = (largeur * 3 + 3) / 4 * 4;
    std::string pixels(static_cast<std::size_t>(ligne) * hauteur, '\0');
    GetDIBits(dc, bitmap, 0, hauteur, pixels.data(), reinterpret_cast<BITMAPINFO*>(&entete), DIB_RGB_COLORS);
    BITMAPFILEHEADER fichier{};
    fichier.bfType = 0x4D42;
    fichier.bfOffBits = sizeof fichier + sizeof entete;
    fichier.bfSize = fichier.bfOffBits + static_cast<DWORD>(pixels.size());
    if (std::FILE* f = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(&fichier, sizeof fichier, 1, f);
        std::fwrite(&entete, sizeof entete, 1, f);
        std::fwrite(pixels.data(), 1, pixels.size(), f);
        std::fclose(f);
    }
}

// A figure's text as the library writes it, through its text export (asked
// for the length first, then for the text).
template <class TexteDe>
std::string texteEcrit(TexteDe texteDe, std::int16_t n) {
    std::string t(static_cast<std::size_t>(texteDe(n, nullptr)) + 1, '\0');
    t.resize(static_cast<std::size_t>(texteDe(n, t.data())));
    return t;
}

}  // namespace banc
