#pragma once
// Owners of GDI objects and device-context states: each frees what it took
// when it goes out of scope, so no early return leaks a font, a pen or a
// selection.
#include <utility>

#include <windows.h>

namespace vcl {

// A font, pen, brush or bitmap created by the engine and deleted with the owner.
template <typename H>
class ObjetGdi {
public:
    ObjetGdi() = default;
    explicit ObjetGdi(H h) : h_(h) {}
    ~ObjetGdi() { libere(); }
    ObjetGdi(const ObjetGdi&) = delete;
    ObjetGdi& operator=(const ObjetGdi&) = delete;
    ObjetGdi(ObjetGdi&& autre) noexcept : h_(std::exchange(autre.h_, nullptr)) {}
    ObjetGdi& operator=(ObjetGdi&& autre) noexcept {
        if (this != &autre) {
            libere();
            h_ = std::exchange(autre.h_, nullptr);
        }
        return *this;
    }
    H get() const { return h_; }
    // Hands the object over to a caller that frees it itself.
    H detache() { return std::exchange(h_, nullptr); }
    explicit operator bool() const { return h_ != nullptr; }
    void libere() {
        if (h_ != nullptr) DeleteObject(h_);
        h_ = nullptr;
    }

private:
    H h_ = nullptr;
};

using Police = ObjetGdi<HFONT>;
using Stylo = ObjetGdi<HPEN>;
using Brosse = ObjetGdi<HBRUSH>;

// The paint of a window between BeginPaint and EndPaint (WM_PAINT).
class Peinture {
public:
    explicit Peinture(HWND fenetre) : fenetre_(fenetre), dc_(BeginPaint(fenetre, &ps_)) {}
    ~Peinture() { EndPaint(fenetre_, &ps_); }
    Peinture(const Peinture&) = delete;
    Peinture& operator=(const Peinture&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND fenetre_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// "MS Sans Serif" of that height in pixels, bold or not: the font of the
// engines' dialogs.
inline Police policeSansSerif(int hauteur, bool gras) {
    return Police(CreateFontA(-hauteur, 0, 0, 0, gras ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                              "MS Sans Serif"));
}
using Bitmap = ObjetGdi<HBITMAP>;

// Selects an object into a context and selects back the one it replaced.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ objet) : dc_(dc), ancien_(SelectObject(dc, objet)) {}
    ~Selection() {
        if (ancien_ != nullptr && ancien_ != HGDI_ERROR) SelectObject(dc_, ancien_);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ ancien_;
};

// The context's whole state saved, and restored with the owner, when asked.
class EtatContexte {
public:
    EtatContexte(HDC dc, bool sauver) : dc_(dc), niveau_(sauver ? SaveDC(dc) : 0) {}
    ~EtatContexte() {
        if (niveau_ != 0) RestoreDC(dc_, niveau_);
    }
    EtatContexte(const EtatContexte&) = delete;
    EtatContexte& operator=(const EtatContexte&) = delete;

private:
    HDC dc_;
    int niveau_;
};

// The background mode set for the owner's lifetime.
class ModeFond {
public:
    ModeFond(HDC dc, int mode) : dc_(dc), ancien_(SetBkMode(dc, mode)) {}
    ~ModeFond() {
        if (ancien_ != 0) SetBkMode(dc_, ancien_);
    }
    ModeFond(const ModeFond&) = delete;
    ModeFond& operator=(const ModeFond&) = delete;

private:
    HDC dc_;
    int ancien_;
};

// A 32-bit top-down bitmap (0x00RRGGBB per pixel): its pixels read back as
// drawn, whatever the display's depth. Its pixel memory in *bits when asked.
inline HBITMAP creeBitmap32(int largeur, int hauteur, void** bits = nullptr) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = largeur;
    info.bmiHeader.biHeight = -hauteur;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bits != nullptr) *bits = pixels;
    return bitmap;
}

// A pixel of such a bitmap (or of a BMP file's 32-bit rows) as a COLORREF,
// and back: the bitmap holds blue in the low byte, a COLORREF red. Every
// reader of pixels answers COLORREF, so that a pixel compares with RGB(...).
constexpr COLORREF couleurDIB(DWORD mot) { return RGB((mot >> 16) & 0xFF, (mot >> 8) & 0xFF, mot & 0xFF); }
constexpr DWORD motDIB(COLORREF c) {
    return (static_cast<DWORD>(GetRValue(c)) << 16) | (static_cast<DWORD>(GetGValue(c)) << 8) | GetBValue(c);
}

// A memory context compatible with another, with a bitmap it does not own
// selected into it for the owner's lifetime (a source of copies).
class ContexteBitmap {
public:
    // A null model makes it compatible with the screen.
    ContexteBitmap(HDC modele, HBITMAP bitmap) : dc_(CreateCompatibleDC(modele)) {
        if (dc_ != nullptr) ancien_ = SelectObject(dc_, bitmap);
    }
    ~ContexteBitmap() {
        if (dc_ == nullptr) return;
        if (ancien_ != nullptr && ancien_ != HGDI_ERROR) SelectObject(dc_, ancien_);
        DeleteDC(dc_);
    }
    ContexteBitmap(const ContexteBitmap&) = delete;
    ContexteBitmap& operator=(const ContexteBitmap&) = delete;
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ ancien_ = nullptr;
};

// A memory context holding a white 32-bit top-down bitmap whose pixels can be
// read directly.
class ContexteMemoire {
public:
    ContexteMemoire(int largeur, int hauteur) : largeur_(largeur), hauteur_(hauteur) {
        void* bits = nullptr;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = Bitmap(creeBitmap32(largeur, hauteur, &bits));
        pixels_ = static_cast<DWORD*>(bits);
        if (dc_ != nullptr && bitmap_) ancien_ = SelectObject(dc_, bitmap_.get());
        efface();
    }
    ~ContexteMemoire() {
        if (ancien_ != nullptr) SelectObject(dc_, ancien_);
        bitmap_.libere();
        if (dc_ != nullptr) DeleteDC(dc_);
    }
    ContexteMemoire(const ContexteMemoire&) = delete;
    ContexteMemoire& operator=(const ContexteMemoire&) = delete;

    HDC dc() const { return dc_; }
    bool valide() const { return dc_ != nullptr && pixels_ != nullptr; }
    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }
    void efface() {
        if (pixels_ == nullptr) return;
        GdiFlush();
        for (int i = 0; i < largeur_ * hauteur_; ++i) pixels_[i] = 0x00FFFFFF;
    }
    COLORREF pixel(int x, int y) const {
        GdiFlush();
        return couleurDIB(pixels_[y * largeur_ + x]);
    }

private:
    int largeur_, hauteur_;
    HDC dc_ = nullptr;
    Bitmap bitmap_;
    HGDIOBJ ancien_ = nullptr;
    DWORD* pixels_ = nullptr;
};

}  // namespace vcl
