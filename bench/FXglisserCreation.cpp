// The creations of FXglisser_bench: the 250-object figure created again and
// again from its text, as a host creates it; its parts (an empty figure, the
// text run into it, the text's language applied again); and, once the
// window-system calls are timed (bench/MinuteurPlateforme.h), the median time
// of each call in a creation and what is left, the library's own work.
#include "bench/FXglisserBanc.h"
#include "bench/GlissementBanc.h"
#include "bench/MinuteurPlateforme.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace banc::glisser {

namespace {

// Two actions timed one after the other, fois rounds; after each round,
// untimed, the third action and the messages left handled.
template <class A, class B, class C>
std::pair<std::vector<double>, std::vector<double>> deuxTemps(int fois, A premier, B second, C ensuite) {
    std::pair<std::vector<double>, std::vector<double>> temps;
    for (int i = 0; i < fois; ++i) {
        const auto t0 = Horloge::now();
        premier();
        const auto t1 = Horloge::now();
        second();
        const auto t2 = Horloge::now();
        ensuite();
        traiteMessagesLaisses();
        temps.first.push_back(ms(t0, t1));
        temps.second.push_back(ms(t1, t2));
    }
    return temps;
}

}  // namespace

bool mesureCreations(const Exports& x, HWND hote) {
    const std::string texte = texteFigure();
    // Creation from the same text as a host does it, the figure destroyed
    // after each: the whole call, per line of text.
    const int lignes = static_cast<int>(std::count(texte.begin(), texte.end(), '\n'));
    std::vector<double> creation;
    for (int i = 0; i < 40; ++i) {
        const auto t0 = Horloge::now();
        const std::int16_t m = x.cree(hote, nullptr, texte.c_str(), "");
        const auto t1 = Horloge::now();
        if (m == 0) {
            std::printf("the figure was refused\n");
            return false;
        }
        x.detruit(m);
        traiteMessagesLaisses();
        creation.push_back(ms(t0, t1) * 1000.0 / lignes);
    }
    std::sort(creation.begin(), creation.end());
    std::printf("%-44s median %.1f us, 90%% %.1f us\n", "creation, per line of text:", creation[creation.size() / 2],
                creation[creation.size() * 9 / 10]);
    // The parts of a creation: an empty figure made (its form, its record),
    // then the text run into it as FXExecuterTexte runs a host's text (the
    // interpreter, the backup and undo snapshot, the resize path, and the
    // paint that a figure no longer being created does at once).
    std::int16_t m = 0;
    const auto [vides, textes] = deuxTemps(
        40, [&] { m = x.cree(hote, nullptr, "", ""); }, [&] { x.executeTexte(m, texte.c_str()); }, [&] { x.detruit(m); });
    imprime("an empty figure created:", vides);
    imprime("the text run into it (FXExecuterTexte):", textes);
    // A part of every creation: the language of the text's header applied
    // again (the same language each time).
    std::vector<double> langues;
    for (int i = 0; i < 40; ++i) {
        const auto t0 = Horloge::now();
        x.langue(1);
        langues.push_back(ms(t0, Horloge::now()));
    }
    imprime("the text's language applied again:", langues);
    return true;
}

void appelsDesCreations(const Exports& x, HWND hote) {
    const std::string texte = texteFigure();
    // Where a creation's time goes: the window-system calls the library
    // makes (bench/MinuteurPlateforme.h), each by the median of its time in a
    // creation, and what is left, the library's own work.
    for (const auto& [quoi, texteCree] : {std::pair{"an empty figure", std::string()}, std::pair{"the 242-line figure", texte}}) {
        std::vector<double> totaux, propres;
        std::vector<banc::plateforme::Comptes> mesures;
        for (int i = 0; i < 60; ++i) {
            banc::plateforme::zero();
            const auto t0 = Horloge::now();
            const std::int16_t c = x.cree(hote, nullptr, texteCree.c_str(), "");
            const double total = ms(t0, Horloge::now());
            mesures.push_back(banc::plateforme::etat().comptes);
            totaux.push_back(total);
            propres.push_back(total - mesures.back().totalMs());
            x.detruit(c);
            traiteMessagesLaisses();
        }
        std::sort(totaux.begin(), totaux.end());
        std::printf("%s created: median %.3f ms, 10%% %.3f ms; the library's own work: median %.3f ms\n", quoi,
                    totaux[totaux.size() / 2], totaux[totaux.size() / 10], mediane(propres));
        for (const auto& l : banc::plateforme::parTemps(mesures))
            if (l.medianeMs >= 0.005) std::printf("    %-20s %5.1f calls  median %.3f ms\n", l.nom, l.appels, l.medianeMs);
    }
}

}  // namespace banc::glisser
