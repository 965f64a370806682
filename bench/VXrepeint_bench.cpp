// Time of a space figure's frames as a host sees them: the 250-object chained
// figure of bench/FigureEspaceBanc.h made by the library in a hidden 600 x
// 400 host window. Timed: the creation of the figure from its text, a full
// repaint of the back buffer (VXmetAjourFenetre), and VXAffecteScalaire on
// x, which moves the first point, recomputes its dependants and redraws what
// changed, followed by the host's copy. Then the same with opaque solids
// (the figure's variant with them), so that moving the first point moves
// every solid and the hidden parts of the whole figure are found again.
// Last, the creation of the 250-object chain of bench/chaine-250.k3f from
// its text, and of an empty figure; then both again with the library's
// window-system calls timed (bench/MinuteurPlateforme.h): the median time of
// each call in a creation, and what is left, the library's own work. With
// BANC_PROFIL set to a folder, the chain's creations are sampled
// (bench/Echantillonneur.h) into creation-profil.txt there. Not a test:
// prints medians in milliseconds.
#include "volfig/volfig.h"
#include "bench/BancHote.h"
#include "bench/ChainesBanc.h"
#include "bench/Echantillonneur.h"
#include "bench/FigureEspaceBanc.h"
#include "bench/GlissementBanc.h"
#include "bench/MinuteurPlateforme.h"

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
    HMODULE dll = banc::chargeBibliotheque("volfig.dll");
    if (dll == nullptr) return 1;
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
        const std::string texte = banc::texteFigureEspace(objets, solides);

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

    for (const auto& [quoi, texte] : {std::pair{"the 250-object chain", banc::chaine250}, std::pair{"an empty figure", ""}}) {
        // The creation alone: the figure is destroyed outside the timing.
        std::vector<double> durees;
        bool refusee = false;
        for (int i = 0; i < 31; ++i) {
            const auto debut = std::chrono::steady_clock::now();
            const std::int16_t n = cree(hote, nullptr, texte, "");
            durees.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
            refusee = refusee || n == 0;
            detruit(n);
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        }
        std::sort(durees.begin(), durees.end());
        std::printf("%s created from its text: %.3f ms median of 31, 10%% %.3f ms%s\n", quoi, durees[15], durees[3],
                    refusee ? " (refused)" : "");
    }

    // Where a creation's time goes: the window-system calls the library
    // makes, each by the median of its time in a creation, and what is left.
    if (banc::plateforme::installe(dll) > 0) {
        for (const auto& [quoi, texte] : {std::pair{"an empty figure", ""}, std::pair{"the 250-object chain", banc::chaine250}}) {
            std::vector<double> totaux, propres;
            std::vector<banc::plateforme::Comptes> mesures;
            for (int i = 0; i < 60; ++i) {
                banc::plateforme::zero();
                const auto t0 = banc::Horloge::now();
                const std::int16_t n = cree(hote, nullptr, texte, "");
                const double total = banc::ms(t0, banc::Horloge::now());
                mesures.push_back(banc::plateforme::etat().comptes);
                totaux.push_back(total);
                propres.push_back(total - mesures.back().totalMs());
                detruit(n);
                banc::traiteMessagesLaisses();
            }
            std::sort(totaux.begin(), totaux.end());
            std::printf("%s created: median %.3f ms, 10%% %.3f ms; the library's own work: median %.3f ms\n", quoi,
                        totaux[totaux.size() / 2], totaux[totaux.size() / 10], banc::mediane(propres));
            for (const auto& l : banc::plateforme::parTemps(mesures))
                if (l.medianeMs >= 0.005) std::printf("    %-20s %5.1f calls  median %.3f ms\n", l.nom, l.appels, l.medianeMs);
        }
    }
    if (const char* dossier = std::getenv("BANC_PROFIL"); dossier != nullptr) {
        banc::Echantillonneur echantillons(dll);
        for (int i = 0; i < 200; ++i) {
            detruit(cree(hote, nullptr, banc::chaine250, ""));
            banc::traiteMessagesLaisses();
        }
        std::printf("the chain's creation sampled: %zu samples\n",
                    echantillons.ecrit(std::string(dossier) + "/creation-profil.txt"));
    }

    DestroyWindow(hote);
    FreeLibrary(dll);
    return 0;
}
