// Shows what a host sees: loads flatfig.dll (volfig.dll for a space figure
// file, .k3f) from its own folder as a host does, creates the figure of a
// figure file in a hidden host window through the exports (600 x 400, or
// the client size given, with the creation options given, such as
// "BitMap=picture.bmp"), has it painted into a memory context as the host's
// paint handler would, and writes those pixels to a BMP file.
//
//   figureEnBmp FIGURE-FILE BMP-FILE [WIDTH HEIGHT [OPTIONS]]      (Windows paths)
//
// Run by scripts/figure-bmp.sh, which builds it and converts the paths.
#include "flatfig/flatfig.h"
#include "volfig/volfig.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "vcl/Gdi.h"

namespace {

// An export of the loaded library, typed as flatfig.h declares it.
template <typename F>
F exportation(HMODULE dll, const char* nom) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(dll, nom)));
}



LRESULT CALLBACK procedureHote(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

void pompe() {
    MSG m;
    const DWORD fin = GetTickCount() + 300;
    while (GetTickCount() < fin) {
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        Sleep(10);
    }
}

// 24-bit bottom-up BMP of the top-down 32-bit pixels.
bool ecritBmp(const char* nom, const COLORREF* pixels, int largeur, int hauteur) {
    const int ligne = (largeur * 3 + 3) & ~3;
    BITMAPFILEHEADER fichier{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = largeur;
    info.biHeight = hauteur;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(ligne * hauteur);
    fichier.bfType = 0x4D42;  // "BM"
    fichier.bfOffBits = sizeof fichier + sizeof info;
    fichier.bfSize = fichier.bfOffBits + info.biSizeImage;
    std::vector<unsigned char> octets(info.biSizeImage);
    for (int y = 0; y < hauteur; ++y) {
        const COLORREF* source = pixels + static_cast<std::size_t>(hauteur - 1 - y) * largeur;
        unsigned char* cible = octets.data() + static_cast<std::size_t>(y) * ligne;
        for (int x = 0; x < largeur; ++x) {
            cible[3 * x] = GetBValue(source[x]);
            cible[3 * x + 1] = GetGValue(source[x]);
            cible[3 * x + 2] = GetRValue(source[x]);
        }
    }
    FILE* sortie = std::fopen(nom, "wb");
    if (sortie == nullptr) return false;
    const bool ok = std::fwrite(&fichier, sizeof fichier, 1, sortie) == 1 && std::fwrite(&info, sizeof info, 1, sortie) == 1 &&
                    std::fwrite(octets.data(), 1, octets.size(), sortie) == octets.size();
    return std::fclose(sortie) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    int largeurClient = 600, hauteurClient = 400;
    if (argc >= 5) {
        largeurClient = std::atoi(argv[3]);
        hauteurClient = std::atoi(argv[4]);
    }
    const char* const options = argc == 6 ? argv[5] : "";
    if (argc < 3 || argc == 4 || argc > 6 || largeurClient <= 0 || hauteurClient <= 0) {
        std::fprintf(stderr, "usage: figureEnBmp FIGURE-FILE BMP-FILE [WIDTH HEIGHT [OPTIONS]]\n");
        return 2;
    }
    // A space figure file by its extension; the two libraries' exports have
    // the same types.
    const std::size_t longueur = std::strlen(argv[1]);
    const bool espace = longueur >= 4 && _stricmp(argv[1] + longueur - 4, ".k3f") == 0;
    const char* const nomDll = espace ? "volfig.dll" : "flatfig.dll";
    HMODULE dll = LoadLibraryA(nomDll);
    if (dll == nullptr) {
        std::fprintf(stderr, "%s could not be loaded\n", nomDll);
        return 1;
    }
    static_assert(std::is_same_v<decltype(&FXCreeFigEtRenvoieNumero), decltype(&VXCreeFigEtRenvoieNumero)>);
    static_assert(std::is_same_v<decltype(&FXRepeintFigure), decltype(&VXRepeintFigure)>);
    const auto cree = exportation<decltype(&FXCreeFigEtRenvoieNumero)>(
        dll, espace ? "VXCreeFigEtRenvoieNumero" : "FXCreeFigEtRenvoieNumero");
    const auto detruit = exportation<decltype(&FXDetruitFigure)>(dll, espace ? "VXDetruitFigure" : "FXDetruitFigure");
    const auto repeint = exportation<decltype(&FXRepeintFigure)>(dll, espace ? "VXRepeintFigure" : "FXRepeintFigure");
    if (cree == nullptr || detruit == nullptr || repeint == nullptr) {
        std::fprintf(stderr, "%s lacks an export\n", nomDll);
        return 1;
    }

    WNDCLASSA classe{};
    classe.lpfnWndProc = procedureHote;
    classe.hInstance = GetModuleHandleA(nullptr);
    classe.lpszClassName = "HoteFigureEnBmp";
    classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterClassA(&classe);
    RECT r{0, 0, largeurClient, hauteurClient};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    HWND hote = CreateWindowA("HoteFigureEnBmp", "figure", WS_OVERLAPPEDWINDOW, 0, 0, r.right - r.left,
                              r.bottom - r.top, nullptr, nullptr, classe.hInstance, nullptr);
    if (hote == nullptr) {
        std::fprintf(stderr, "the host window could not be created\n");
        return 1;
    }

    const std::int16_t numero = cree(hote, argv[1], nullptr, options);
    pompe();
    int resultat = 1;
    if (numero == 0) {
        std::fprintf(stderr, "no figure was created\n");
    } else {
        vcl::ContexteMemoire image(largeurClient, hauteurClient);
        if (image.valide()) {
            repeint(numero, image.dc());
            std::vector<COLORREF> pixels(static_cast<std::size_t>(largeurClient) * hauteurClient);
            for (int y = 0; y < hauteurClient; ++y)
                for (int x = 0; x < largeurClient; ++x)
                    pixels[static_cast<std::size_t>(y) * largeurClient + x] = image.pixel(x, y);
            if (ecritBmp(argv[2], pixels.data(), largeurClient, hauteurClient)) {
                resultat = 0;
            } else {
                std::fprintf(stderr, "%s could not be written\n", argv[2]);
            }
        }
        detruit(numero);
    }
    DestroyWindow(hote);
    FreeLibrary(dll);
    return resultat;
}
