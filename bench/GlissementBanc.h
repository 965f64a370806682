// What the drag timing programs share: a timed drag of a figure's point
// through the mouse messages a host forwards, each step split where the
// library's counted platform calls mark the back-buffer paint (a library
// that paints without making a memory context gives no split), and the
// printing of medians, 90th percentiles and platform calls.
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/CompteurGdi.h"

namespace banc {

using Horloge = std::chrono::steady_clock;

inline double ms(Horloge::time_point a, Horloge::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

inline void traiteMessagesLaisses() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

inline double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline void imprime(const char* quoi, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%-44s median %.3f ms, 90%% %.3f ms\n", quoi, v[v.size() / 2], v[v.size() * 9 / 10]);
    std::fflush(stdout);  // a long run shows its progress in a file
}

// The platform calls of one measure, per kind, with the redundant ones.
inline void imprimeAppels(const char* quoi, const banc::gdi::Comptes& c, int mesures) {
    std::printf("%s: %.1f platform calls, %.1f redundant state calls\n", quoi,
                static_cast<double>(c.total()) / mesures, static_cast<double>(c.totalRedondants()) / mesures);
    for (int i = 0; i < banc::gdi::nombreAppels; ++i)
        if (c.appels[static_cast<std::size_t>(i)] != 0)
            std::printf("    %-22s %8.1f%s\n", banc::gdi::noms[static_cast<std::size_t>(i)],
                        static_cast<double>(c.appels[static_cast<std::size_t>(i)]) / mesures,
                        c.redondants[static_cast<std::size_t>(i)] != 0
                            ? (" (redundant " +
                               std::to_string(static_cast<double>(c.redondants[static_cast<std::size_t>(i)]) / mesures)
                                   .substr(0, 6) + ")").c_str()
                            : "");
}

inline void ajoute(banc::gdi::Comptes& somme, const banc::gdi::Comptes& c) {
    for (std::size_t i = 0; i < somme.appels.size(); ++i) {
        somme.appels[i] += c.appels[i];
        somme.redondants[i] += c.redondants[i];
        somme.ms[i] += c.ms[i];
    }
}

// The time spent in each kind of platform call of one measure (counted with
// chronometre), the slowest first, and in all of them.
inline void imprimeTempsAppels(const char* quoi, const banc::gdi::Comptes& c, int mesures) {
    std::printf("%s: %.3f ms in %.1f platform calls\n", quoi, c.totalMs() / mesures,
                static_cast<double>(c.total()) / mesures);
    std::vector<int> ordre;
    for (int i = 0; i < banc::gdi::nombreAppels; ++i)
        if (c.appels[static_cast<std::size_t>(i)] != 0) ordre.push_back(i);
    std::sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        return c.ms[static_cast<std::size_t>(a)] > c.ms[static_cast<std::size_t>(b)];
    });
    for (int i : ordre) {
        const auto k = static_cast<std::size_t>(i);
        std::printf("    %-22s %8.1f calls %8.3f ms %6.2f us a call\n", banc::gdi::noms[k],
                    static_cast<double>(c.appels[k]) / mesures, c.ms[k] / mesures, c.ms[k] * 1000 / c.appels[k]);
    }
}

// The steps of a drag or of any change made step by step (pas(i) makes
// step i), each step timed and split, the host's copy and the messages left
// after it; the platform calls of the steps summed.
struct Glissement {
    std::vector<double> deplacement, avantPeinture, peinture, apresPeinture, copie, messages, total;
    banc::gdi::Comptes appels;
};

template <class Pas, class Copie>
Glissement mesurePas(int nombre, Pas pas, Copie copieHote) {
    Glissement g;
    for (int i = 0; i < nombre; ++i) {
        banc::gdi::zero();
        const auto t0 = Horloge::now();
        pas(i);
        const auto t1 = Horloge::now();
        const banc::gdi::Etat& marques = banc::gdi::etat();
        if (marques.contexteVu) {
            g.avantPeinture.push_back(ms(t0, marques.premierContexte));
            g.peinture.push_back(ms(marques.premierContexte, marques.dernierContexteDetruit));
            g.apresPeinture.push_back(ms(marques.dernierContexteDetruit, t1));
        }
        ajoute(g.appels, marques.comptes);
        copieHote();
        const auto t2 = Horloge::now();
        traiteMessagesLaisses();
        const auto t3 = Horloge::now();
        g.deplacement.push_back(ms(t0, t1));
        g.copie.push_back(ms(t1, t2));
        g.messages.push_back(ms(t2, t3));
        g.total.push_back(ms(t0, t3));
    }
    return g;
}

// A drag: the figure's point at pixel a grabbed, moved back and forth over a
// 40 x 14 pixel patch (every step moves it).
template <class Envoie, class Copie>
Glissement glisse(POINT a, int pas, Envoie envoie, Copie copieHote) {
    envoie(WM_LBUTTONDOWN, a.x, a.y);
    const Glissement g = mesurePas(
        pas, [&](int i) { envoie(WM_MOUSEMOVE, a.x + 1 + (i % 40), a.y + (i % 7) * 2); }, copieHote);
    // Released next to where it was grabbed, so that another drag grabs it
    // again (a move onto the grab position itself is no move).
    envoie(WM_MOUSEMOVE, a.x, a.y + 1);
    envoie(WM_LBUTTONUP, a.x, a.y + 1);
    return g;
}

inline void imprimeGlissement(const Glissement& g, bool comptes, int pas,
                              const char* quoi = "move message (the whole move):",
                              const char* avant = "  before the paint (recompute, records):") {
    imprime(quoi, g.deplacement);
    if (!g.peinture.empty()) {
        imprime(avant, g.avantPeinture);
        imprime("  back-buffer paint:", g.peinture);
        imprime("  after the paint (window invalidated):", g.apresPeinture);
    }
    imprime("host's copy of the back buffer:", g.copie);
    imprime("messages the step left:", g.messages);
    imprime("whole step:", g.total);
    if (comptes) imprimeAppels("per step", g.appels, pas);
}

}  // namespace banc
