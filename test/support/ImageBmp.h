#pragma once
// A picture file made for a test: a background picture for a figure.
#include <windows.h>

#include <cstddef>
#include <string>

namespace tests {

// The bytes of a 24-bit BMP file of that size, every pixel of that colour.
inline std::string imageBmpUnie(int largeur, int hauteur, COLORREF couleur) {
    const int ligne = (largeur * 3 + 3) & ~3;
    BITMAPFILEHEADER fichier{};
    BITMAPINFOHEADER entete{};
    entete.biSize = sizeof entete;
    entete.biWidth = largeur;
    entete.biHeight = hauteur;
    entete.biPlanes = 1;
    entete.biBitCount = 24;
    entete.biCompression = BI_RGB;
    entete.biSizeImage = static_cast<DWORD>(ligne * hauteur);
    fichier.bfType = 0x4D42;  // "BM"
    fichier.bfOffBits = sizeof fichier + sizeof entete;
    fichier.bfSize = fichier.bfOffBits + entete.biSizeImage;
    std::string pixels(entete.biSizeImage, '\0');
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            char* p = &pixels[static_cast<std::size_t>(y) * ligne + static_cast<std::size_t>(x) * 3];
            p[0] = static_cast<char>(GetBValue(couleur));
            p[1] = static_cast<char>(GetGValue(couleur));
            p[2] = static_cast<char>(GetRValue(couleur));
        }
    return std::string(reinterpret_cast<const char*>(&fichier), sizeof fichier) +
           std::string(reinterpret_cast<const char*>(&entete), sizeof entete) + pixels;
}

}  // namespace tests
