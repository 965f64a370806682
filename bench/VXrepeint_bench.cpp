// Time of a space figure's frames as a host sees them: a 250-object chained
// figure (a free real x driving the first point; then groups of a midpoint,
// a line perpendicular to oxy, a plane perpendicular to it, their
// intersection, a point symmetric about it, a circle about the line, with
// every fourth group a sphere and its section by the plane) made by the
// library in a hidden 600 x 400 host window. Timed: the creation of the
// figure from its text, a full repaint of the back buffer
// (VXmetAjourFenetre), and VXAffecteScalaire on x, which moves the first
// point, recomputes its dependants and redraws what changed, followed by the
// host's copy. Then the same with opaque solids: every fourth group's
// sphere opaque, and in the other groups alternately a tetrahedron (the
// group's midpoint, the previous point and two fixed points off the chain)
// and a cone (apex the intersection, base centred at the midpoint) drawn
// opaque, so that moving the first point moves every solid and the hidden
// parts of the whole figure are found again. Not a test: prints medians in
// milliseconds.
#include "volfig/volfig.h"
#include "bench/BancHote.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using banc::exportation;
using banc::nombre;

std::string texteFigure(int& objets, bool solides) {
    std::string t = "Figure Volfig\r\nx r\xE9" "el libre\r\n   Objet libre x, param\xE8" "tre: 1\r\n";
    t += "P0 point de coordonn\xE9" "es (x,0,1) dans le rep\xE8re Rxyz\r\n";
    t += "Q0 point libre dans l'espace\r\n   Objet libre Q0, param\xE8tres: 1, 0.5, 2\r\n";
    objets = 13 + 3;
    // The chain stays near a vertical line: a tetrahedron takes two
    // vertices off it.
    if (solides) {
        t += "U0 point libre dans l'espace\r\n   Objet libre U0, param\xE8tres: -2, 3, 0\r\n";
        t += "V0 point libre dans l'espace\r\n   Objet libre V0, param\xE8tres: 2, -3, 1\r\n";
        objets += 2;
    }
    std::string p = "P0", q = "Q0";
    const int limite = std::getenv("VIDE") ? 0 : 250;
    for (int i = 1; objets + 8 <= limite; ++i) {
        const std::string n = std::to_string(i);
        t += "M" + n + " milieu du segment [" + p + q + "]\r\n";
        t += "d" + n + " droite perpendiculaire au plan oxy passant par M" + n + "\r\n";
        t += "H" + n + " plan passant par " + q + " et perpendiculaire \xE0 la droite d" + n + "\r\n";
        t += "I" + n + " point d'intersection de la droite d" + n + " et du plan H" + n + "\r\n";
        t += "R" + n + " image de " + p + " par la sym\xE9trie de centre I" + n + "\r\n";
        if (!std::getenv("SANS_CERCLES")) t += "c" + n + " cercle d'axe d" + n + " passant par " + q + "\r\n";
        objets += 6;
        if (i % 4 == 0) {
            t += "S" + n + " sph\xE8re de centre I" + n + " et de rayon 1 (unit\xE9 de longueur Uxyz)\r\n";
            t += "k" + n + " section de la sph\xE8re S" + n + " par le plan H" + n + "\r\n";
            if (solides) t += "Dessin de S" + n + ": opaque\r\n";
            objets += 2;
        } else if (solides && i % 4 == 2) {
            t += "T" + n + " poly\xE8" "dre convexe de sommets M" + n + q + "U0V0\r\nDessin de T" + n +
                 ": opaque\r\n";
            ++objets;
        } else if (solides && i % 4 == 3) {
            t += "C" + n + " c\xF4ne de sommet I" + n + " et de base de centre M" + n +
                 " et de rayon 0.5 (unit\xE9 de longueur Uxyz)\r\nDessin de C" + n + ": opaque\r\n";
            ++objets;
        }
        p = q;
        q = "R" + n;
    }
    if (std::getenv("SANS_NOMS")) t += "Noms des points non affich\xE9s\r\n";
    return t;
}

template <class F>
double medianeMs(int fois, F image) {
    std::vector<double> durees;
    for (int i = 0; i < fois; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        image(i);
        durees.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    }
    std::nth_element(durees.begin(), durees.begin() + fois / 2, durees.end());
    return durees[static_cast<std::size_t>(fois / 2)];
}

}  // namespace

int main() {
    HMODULE dll = LoadLibraryA("volfig.dll");
    if (dll == nullptr) {
        std::printf("volfig.dll not found beside the program\n");
        return 1;
    }
    const auto cree = exportation<decltype(&VXCreeFigEtRenvoieNumero)>(dll, "VXCreeFigEtRenvoieNumero");
    const auto detruit = exportation<decltype(&VXDetruitFigure)>(dll, "VXDetruitFigure");
    const auto affecte = exportation<decltype(&VXAffecteScalaire)>(dll, "VXAffecteScalaire");
    const auto metAJour = exportation<decltype(&VXmetAjourFenetre)>(dll, "VXmetAjourFenetre");
    const auto repeint = exportation<decltype(&repeintFigureVXparNumero)>(dll, "repeintFigureVXparNumero");
    const auto valide = exportation<decltype(&VXObjetValide)>(dll, "VXObjetValide");
    if (!cree || !detruit || !affecte || !metAJour || !repeint || !valide) {
        std::printf("an export is missing\n");
        return 1;
    }
    HWND hote = banc::fenetreHote("BancRepeintVX", 601, 401);
    const banc::ContexteMemoire tampon(600, 400);
    const HDC memoire = tampon.dc();
    for (const bool solides : {false, true}) {
        int objets = 0;
        const std::string texte = texteFigure(objets, solides);

        // Creation from the text, figure destroyed between runs.
        std::int16_t n = 0;
        const double creation = medianeMs(15, [&](int i) {
            if (i > 0) detruit(n);
            n = cree(hote, nullptr, texte.c_str(), "");
        });
        if (n == 0) {
            std::printf("the figure was refused\n");
            return 1;
        }
        int invalides = 0;
        for (const char* nom : {"P0", "M1", "I1", "R1", "c1", "k4", "R30", "c30"}) invalides += valide(n, nom) == 0;
        int solidesInvalides = 0, nombreSolides = 0;
        for (int i = 1; i <= 40 && solides; ++i) {
            const std::string nom = (i % 4 == 0 ? "S" : i % 4 == 2 ? "T" : i % 4 == 3 ? "C" : "") + std::to_string(i);
            if (i % 4 == 1 || valide(n, ("M" + std::to_string(i)).c_str()) == 0) continue;
            ++nombreSolides;
            solidesInvalides += valide(n, nom.c_str()) == 0;
        }

        constexpr int images = 300;
        const double repeinte = medianeMs(images, [&](int) { metAJour(n); });
        const double affectee = medianeMs(images, [&](int i) {
            affecte(n, "x", 1 + 0.01 * (i % 100));
            repeint(n, memoire);
        });
        if (solides)
            std::printf("with opaque solids: %d objects, %d of %d solids undefined or absent\n", objets,
                        solidesInvalides, nombreSolides);
        else
            std::printf("%d objects, %d of 8 sampled objects undefined or absent, 600 x 400 drawing\n", objets,
                        invalides);
        std::printf("creation from the text:                     %.3f ms median\n", creation);
        std::printf("repaint into the back buffer:               %.3f ms median of %d\n", repeinte, images);
        std::printf("VXAffecteScalaire(x) and the host's copy:   %.3f ms median of %d\n", affectee, images);
        detruit(n);
    }

    DestroyWindow(hote);
    FreeLibrary(dll);
    return 0;
}
