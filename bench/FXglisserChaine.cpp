// The chain of FXglisser_bench: the 242-object chain of bench/chaine-242.k2f
// (lines, perpendiculars, circles, points of intersection, midpoints,
// segments) in a 700 x 500 host window, its free point A moved round the unit
// circle by the sentence "Objet libre A, paramètres: x, y"
// (FXExecuteLigneFigEtRedessine), each step against the same frame painted
// by hand (bench/ChaineBanc.h): hidden and shown, without and with point
// names; and the window-system calls of a step.
#include "bench/FXglisserBanc.h"
#include "bench/ChaineBanc.h"
#include "bench/ChainesBanc.h"
#include "bench/GlissementBanc.h"
#include "bench/MinuteurPlateforme.h"

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace banc::glisser {

std::string phraseChaine(int i) {
    const double t = -1.5707963267948966 + 0.06283185307179587 * (i % 100 + 1);
    char phrase[80];
    std::snprintf(phrase, sizeof phrase, "Objet libre A, param\xE8tres: %.5f, %.5f", std::cos(t), std::sin(t));
    return phrase;
}

bool mesureChaineParPhrases(const Exports& x) {
    // A moved round the unit circle a hundredth of a turn a step.
    constexpr int largeur = 700, hauteur = 500;
    HWND hoteChaine = banc::fenetreHote("BancChaine", largeur, hauteur);
    const banc::ContexteMemoire tamponChaine(largeur, hauteur);
    const std::string sansNoms = banc::chaine242;
    for (const auto& [quoi, texteChaine, visible, nomBmp] :
         {std::tuple{"no name shown, host window hidden", sansNoms, false, "chaine242"},
          std::tuple{"no name shown, host window shown", sansNoms, true, "chaine242-montree"},
          std::tuple{"point names shown, host window hidden", banc::sansLigne(sansNoms, banc::ligneSansNoms), false,
                     "chaine242-noms"}}) {
        ShowWindow(hoteChaine, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
        traiteMessagesLaisses();
        const std::int16_t c = x.cree(hoteChaine, nullptr, texteChaine.c_str(), "");
        if (c == 0) {
            std::printf("the chain was refused\n");
            return false;
        }
        traiteMessagesLaisses();
        std::printf("-- the 242-object chain, %s, %d x %d, %d steps\n", quoi, largeur, hauteur, pas);
        banc::mesureChaine(
            pas, 242,
            [&](int i) { x.executeLigne(c, phraseChaine(i).c_str()); },
            [&] { x.repeint(c, tamponChaine.dc()); }, [&] { x.metAJour(c); }, tamponChaine.dc(), largeur, hauteur, nomBmp, x.dll);
        x.detruit(c);
        traiteMessagesLaisses();
    }
    DestroyWindow(hoteChaine);
    return true;
}

void appelsDuPasDeLaChaine(const Exports& x) {
    // What a step of the chain spends in window-system calls (the window
    // invalidated and updated after the paint), hidden and shown.
    constexpr int largeur = 700, hauteur = 500;
    HWND hoteChaine = banc::fenetreHote("BancChaineFenetre", largeur, hauteur);
    const banc::ContexteMemoire tamponChaine(largeur, hauteur);
    const std::int16_t c = x.cree(hoteChaine, nullptr, banc::chaine242, "");
    for (const bool visible : {false, true}) {
        ShowWindow(hoteChaine, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
        traiteMessagesLaisses();
        std::vector<banc::plateforme::Comptes> mesures;
        std::vector<double> totaux;
        for (int i = 0; i < 200 && c != 0; ++i) {
            const std::string phrase = phraseChaine(i);
            banc::plateforme::zero();
            const auto t0 = Horloge::now();
            x.executeLigne(c, phrase.c_str());
            totaux.push_back(ms(t0, Horloge::now()));
            mesures.push_back(banc::plateforme::etat().comptes);
            x.repeint(c, tamponChaine.dc());
            traiteMessagesLaisses();
        }
        if (totaux.empty()) break;
        std::printf("a step of the 242-object chain, host window %s: median %.3f ms; its window-system calls:\n",
                    visible ? "shown" : "hidden", mediane(totaux));
        for (const auto& l : banc::plateforme::parTemps(mesures))
            if (l.medianeMs >= 0.005) std::printf("    %-20s %5.1f calls  median %.3f ms\n", l.nom, l.appels, l.medianeMs);
    }
    x.detruit(c);
    DestroyWindow(hoteChaine);
}

}  // namespace banc::glisser
