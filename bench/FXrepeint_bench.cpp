// Time of a frame as a host sees it: a 250-object figure (points, segments,
// circles, midpoints, a graph, a display) made by the library in a hidden
// 600 x 400 host window. Two frames are timed: the figure repainted into its
// back buffer (FXmetAjourFenetre), and FXAffecteScalaire on its first free
// real, which recomputes and redraws the dependants (a third of the points
// and what hangs on them, the graph and the display), followed by the host's
// copy of the back buffer. Not a test: prints milliseconds per frame.
#include "flatfig/flatfig.h"
#include "bench/BancHote.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>


namespace {

using banc::exportation;
using banc::nombre;

// 1 free real, 47 groups of two points, their segment, circle and midpoint
// (every third group's first point follows x), 3 more points, a function of
// x, its graph and a display of x: 242 user objects, 250 with the built-in
// ones (a figure holds no more). The text is in Windows-1252.
std::string texteFigure() {
    std::string t = "Figure Flatfig\r\nx r\xE9" "el libre\r\nObjet libre x, param\xE8" "tre: 1\r\n";
    for (int i = 0; i < 47; ++i) {
        const std::string n = std::to_string(i);
        const double a = 0.13 * i;
        const std::string suit = i % 3 == 0 ? "+x/4" : "";
        t += "P" + n + " point de coordonn\xE9" "es (" + nombre(4 * std::cos(a)) + "," + nombre(3 * std::sin(a)) + suit +
             ") dans le rep\xE8re Vovi\r\n";
        t += "Q" + n + " point de coordonn\xE9" "es (" + nombre(4 * std::cos(a) + 0.7) + "," +
             nombre(3 * std::sin(a) - 0.4) + ") dans le rep\xE8re Vovi\r\n";
        t += "s" + n + " segment [P" + n + "Q" + n + "]\r\n";
        t += "c" + n + " cercle de centre P" + n + " passant par Q" + n + "\r\n";
        t += "M" + n + " milieu du segment [P" + n + "Q" + n + "]\r\n";
    }
    for (int i = 0; i < 3; ++i)
        t += "R" + std::to_string(i) + " point de coordonn\xE9" "es (" + nombre(1.1 * i - 2.9) + ",-4.2) dans le rep\xE8re Vovi\r\n";
    t += "f fonction: t|->sin(t)*x\r\ncf graphe de f sur [-5 5] (200 points, rep\xE8re Vovi)\r\n";
    t += "af affichage du scalaire x (2 d\xE9" "cimales)\r\n";
    return t;
}

template <class F>
double msParImage(int images, F image) {
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < images; ++i) image(i);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count() / images;
}

}  // namespace

int main() {
    HMODULE dll = banc::chargeFlatfig();
    if (dll == nullptr) return 1;
    const auto cree = exportation<decltype(&FXCreeFigEtRenvoieNumero)>(dll, "FXCreeFigEtRenvoieNumero");
    const auto detruit = exportation<decltype(&FXDetruitFigure)>(dll, "FXDetruitFigure");
    const auto affecte = exportation<decltype(&FXAffecteScalaire)>(dll, "FXAffecteScalaire");
    const auto metAJour = exportation<decltype(&FXmetAjourFenetre)>(dll, "FXmetAjourFenetre");
    const auto repeint =
        exportation<decltype(&repeintFigureFXparNumero)>(dll, "repeintFigureFXparNumero");
    if (!cree || !detruit || !affecte || !metAJour || !repeint) {
        std::printf("an export is missing\n");
        return 1;
    }
    // The client area is 601 x 401: a hosted figure draws one pixel less each way.
    HWND hote = banc::fenetreHote("BancRepeint", 601, 401);
    const std::string texte = texteFigure();
    const std::int16_t n = cree(hote, nullptr, texte.c_str(), "");
    if (n == 0) {
        std::printf("the figure was refused\n");
        return 1;
    }
    const banc::ContexteMemoire tampon(600, 400);
    const HDC memoire = tampon.dc();

    constexpr int images = 300;
    const double repeinte = msParImage(images, [&](int) { metAJour(n); });
    const double affectee = msParImage(images, [&](int i) {
        affecte(n, "x", 1 + 0.01 * (i % 100));
        repeint(n, memoire);
    });
    std::printf("%d-line figure text, 600 x 400 drawing, %d frames each\n", static_cast<int>(std::count(texte.begin(), texte.end(), '\n')) - 1, images);
    std::printf("repaint into the back buffer:              %.3f ms per frame\n", repeinte);
    std::printf("FXAffecteScalaire(x) and the host's copy:  %.3f ms per frame\n", affectee);

    detruit(n);
    DestroyWindow(hote);
    FreeLibrary(dll);
    return 0;
}
