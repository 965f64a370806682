#pragma once
// The picture a host copies of a figure, read pixel by pixel: a 32-bit
// top-down DIB section with its memory context, first filled with a colour
// no painter uses, so that what a paint did not cover shows.
#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "vcl/Gdi.h"

namespace tests {

// A 32-bit top-down DIB section of the given size, with its memory context.
class ImageLue {
public:
    ImageLue(int largeur, int hauteur) : largeur_(largeur), hauteur_(hauteur) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = largeur;
        bi.bmiHeader.biHeight = -hauteur;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        image_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        ancien_ = SelectObject(dc_, image_);
        // A colour the painter never uses, so that what it did not cover shows.
        for (int i = 0; i < largeur * hauteur; ++i) bits_[i] = 0x123456;
    }
    ~ImageLue() {
        SelectObject(dc_, ancien_);
        DeleteObject(image_);
        DeleteDC(dc_);
    }
    ImageLue(const ImageLue&) = delete;
    ImageLue& operator=(const ImageLue&) = delete;
    HDC dc() const { return dc_; }
    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }
    COLORREF pixel(int x, int y) const { return vcl::couleurDIB(bits_[y * largeur_ + x]); }
    // How many pixels of the rectangle (inclusive) are not of that colour.
    int autresQue(COLORREF couleur, int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = std::max(0, y1); y <= std::min(hauteur_ - 1, y2); ++y)
            for (int x = std::max(0, x1); x <= std::min(largeur_ - 1, x2); ++x) n += pixel(x, y) != couleur;
        return n;
    }

    // How many pixels differ from those of a picture of the same size
    // (every pixel when the sizes differ).
    int differences(const ImageLue& autre) const {
        if (autre.largeur_ != largeur_ || autre.hauteur_ != hauteur_) return largeur_ * hauteur_;
        GdiFlush();
        int n = 0;
        for (int i = 0; i < largeur_ * hauteur_; ++i) n += ((bits_[i] ^ autre.bits_[i]) & 0xFFFFFF) != 0;
        return n;
    }

    // How many pixels of the rectangle are not black or nearly.
    int claires(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const COLORREF c = pixel(x, y);
                n += GetRValue(c) > 8 || GetGValue(c) > 8 || GetBValue(c) > 8;
            }
        return n;
    }

private:
    int largeur_, hauteur_;
    HDC dc_ = nullptr;
    HBITMAP image_ = nullptr;
    HGDIOBJ ancien_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

}  // namespace tests
