// One drag step of a space figure's free point as a host sees it: the
// 250-object chained figure of bench/FigureEspaceBanc.h made by volfig.dll
// in a 600 x 400 host window, its view turned to (0, 0, 0) (F7), and its
// first free point Q0 grabbed with a forwarded left press, then moved by
// forwarded mouse moves (traiteMessageVXParNumero). Each move recomputes
// Q0's dependants, rebuilds the drawing records and screen data of what
// moved (hidden parts included), repaints the back buffer and updates the
// figure's window; the host then copies the back buffer as its WM_PAINT
// would (repeintFigureVXparNumero) and handles the messages the step left.
// The drag runs twice: host window hidden (no window to update on screen)
// and shown. The library's platform calls are counted per step
// (bench/CompteurGdi.h). Then the parts that can be asked for alone: the
// back buffer repainted from the screen data as it stands
// (VXmetAjourFenetre), and every record rebuilt then repainted
// (VXRedessineBrutal), with the platform calls of the repaint alone. Then
// the 250-object chain of bench/chaine-250.k3f (planes, lines, points,
// segments, circles, spheres and their sections, tetrahedra; no point name
// shown) in a hidden 600 x 400 host window, its free point A moved round a
// horizontal circle of radius 0.5 by the sentence "Objet libre A,
// paramètres: x, y, z" (VXExecuteLigneFigEtRedessine), each step against
// the same frame painted by hand (bench/ChaineBanc.h): as it stands, with
// its point names shown, and with four regular solids and two cylinders in
// place of its tetrahedra, drawn opaque, then the same six drawn as they
// are by default (the difference of the two is what the hidden parts
// cost). Not a test: prints
// the median and the 90th percentile of each, in milliseconds per step.
// BANC_CHAINES (below) runs only some of the chains; BANC_PROFIL samples
// each chain's paint and its steps (bench/ChaineBanc.h).
#include "volfig/volfig.h"
#include "bench/BancHote.h"
#include "bench/ChaineBanc.h"
#include "bench/ChainesBanc.h"
#include "bench/FigureEspaceBanc.h"
#include "bench/GlissementBanc.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using banc::exportation;
using banc::Horloge;
using banc::ms;

// The free point's parameters as the figure text writes them.
std::string parametresQ0(decltype(&VXTexteFigure) texteDe, std::int16_t n) {
    const std::string t = banc::texteEcrit(texteDe, n);
    const std::string debut = "Objet libre Q0, param\xE8tres: ";
    const std::size_t p = t.find(debut);
    return p == std::string::npos ? std::string() : t.substr(p + debut.size(), t.find('\r', p) - p - debut.size());
}

}  // namespace

int main() {
    HMODULE dll = banc::chargeBibliotheque("volfig.dll");
    if (dll == nullptr) return 1;
    const auto cree = exportation<decltype(&VXCreeFigEtRenvoieNumero)>(dll, "VXCreeFigEtRenvoieNumero");
    const auto detruit = exportation<decltype(&VXDetruitFigure)>(dll, "VXDetruitFigure");
    const auto traite = exportation<decltype(&traiteMessageVXParNumero)>(dll, "traiteMessageVXParNumero");
    const auto touche = exportation<decltype(&VXKeyDown)>(dll, "VXKeyDown");
    const auto texteDe = exportation<decltype(&VXTexteFigure)>(dll, "VXTexteFigure");
    const auto metAJour = exportation<decltype(&VXmetAjourFenetre)>(dll, "VXmetAjourFenetre");
    const auto redessine = exportation<decltype(&VXRedessineBrutal)>(dll, "VXRedessineBrutal");
    const auto repeint = exportation<decltype(&repeintFigureVXparNumero)>(dll, "repeintFigureVXparNumero");
    const auto executeLigne = exportation<decltype(&VXExecuteLigneFigEtRedessine)>(dll, "VXExecuteLigneFigEtRedessine");
    const auto valide = exportation<decltype(&VXObjetValide)>(dll, "VXObjetValide");
    if (!cree || !detruit || !traite || !touche || !texteDe || !metAJour || !redessine || !repeint || !executeLigne ||
        !valide) {
        std::printf("an export is missing\n");
        return 1;
    }
    constexpr int largeur = 600, hauteur = 400;
    HWND hote = banc::fenetreHote("BancGlisserVX", largeur, hauteur);
    int objets = 0;
    const std::string texte = banc::texteFigureEspace(objets);
    const std::int16_t n = cree(hote, nullptr, texte.c_str(), "");
    if (n == 0) {
        std::printf("the figure was refused\n");
        return 1;
    }
    // At rotations (0, 0, 0) the screen's x follows the world's y and its y
    // the world's -z, 10 units across the smaller side: Q0 (1, 0.5, 2) lies
    // 0.5 and 2 units from the centre.
    touche(n, VK_F7);
    banc::traiteMessagesLaisses();
    const double pixelsParUnite = std::min(largeur, hauteur) * 0.1;
    const POINT q0{std::lrint(largeur * 0.5 + 0.5 * pixelsParUnite), std::lrint(hauteur * 0.5 - 2 * pixelsParUnite)};
    const banc::ContexteMemoire tampon(largeur, hauteur);
    const HDC memoire = tampon.dc();
    const auto envoie = [traite, n](UINT message, int x, int y) {
        FXMessageFigure m{};
        m.message = message;
        m.x = static_cast<std::int16_t>(x);
        m.y = static_cast<std::int16_t>(y);
        return traite(n, &m);
    };
    const bool compte = banc::gdi::installe(dll) > 0;
    if (!compte) std::printf("the library's platform calls could not be counted\n");

    constexpr int pas = 400;
    std::printf("%d objects, 600 x 400 drawing, Q0 grabbed at (%ld, %ld), %d steps\n", objets, q0.x, q0.y, pas);
    // A drag whose press did not grab Q0 leaves it as it was.
    const auto glisseQ0 = [&] {
        const std::string avant = parametresQ0(texteDe, n);
        banc::imprimeGlissement(banc::glisse(q0, pas, envoie, [&] { repeint(n, memoire); }), compte, pas);
        if (parametresQ0(texteDe, n) == avant) std::printf("Q0 did not move: the press did not grab it\n");
    };
    // BANC_CHAINES: only the chains whose picture names it lists, each
    // followed by a comma (e.g. "chaine250,chaine250-opaques,"), and not the drag.
    const char* seules = std::getenv("BANC_CHAINES");
    if (seules == nullptr) {
        std::printf("-- host window hidden\n");
        glisseQ0();
        ShowWindow(hote, SW_SHOWNOACTIVATE);
        UpdateWindow(hote);
        banc::traiteMessagesLaisses();
        std::printf("-- host window shown (the figure's window updated on screen)\n");
        glisseQ0();

        // The parts that can be asked for alone: the back buffer repainted
        // from the screen data as it stands, and every record rebuilt, then
        // repainted.
        std::vector<double> peinture, reconstruction;
        banc::gdi::Comptes appelsPeinture;
        for (int i = 0; i < 200; ++i) {
            banc::gdi::zero();
            const auto t0 = Horloge::now();
            metAJour(n);
            const auto t1 = Horloge::now();
            banc::ajoute(appelsPeinture, banc::gdi::etat().comptes);
            redessine(n);
            const auto t2 = Horloge::now();
            banc::traiteMessagesLaisses();
            peinture.push_back(ms(t0, t1));
            reconstruction.push_back(ms(t1, t2));
        }
        banc::imprime("back-buffer repaint alone:", peinture);
        banc::imprime("every record rebuilt, then the repaint:", reconstruction);
        std::printf("%-44s median %.3f ms\n", "  so the records of every object alone:",
                    banc::mediane(reconstruction) - banc::mediane(peinture));
        if (compte) banc::imprimeAppels("per repaint alone", appelsPeinture, 200);
    }

    detruit(n);

    // The chain, A moved round its circle a hundredth of a turn a step.
    {
        HWND hoteChaine = banc::fenetreHote("BancChaineVX", largeur, hauteur);
        const banc::ContexteMemoire tamponChaine(largeur, hauteur);
        const std::string chaine = banc::chaine250;
        // The point names are written by flatfig.dll's math writer: its calls
        // are counted too.
        if (HMODULE plan = GetModuleHandleA("flatfig.dll"); compte && plan != nullptr) banc::gdi::installe(plan);
        for (const auto& [quoi, texteChaine, objets, nomBmp] :
             {std::tuple{"no name shown", chaine, 250, "chaine250"},
              std::tuple{"point names shown", banc::sansLigne(chaine, banc::ligneSansNoms), 250, "chaine250-noms"},
              std::tuple{"four regular solids and two cylinders in place of its tetrahedra, opaque",
                         banc::chaine250AvecSolides(chaine, "opaque"), 248, "chaine250-opaques"},
              std::tuple{"the same six solids drawn as by default", banc::chaine250AvecSolides(chaine, nullptr), 248,
                         "chaine250-solides"}}) {
            if (seules != nullptr && std::string(seules).find(nomBmp + std::string(",")) == std::string::npos) continue;
            const std::int16_t c = cree(hoteChaine, nullptr, texteChaine.c_str(), "");
            if (c == 0) {
                std::printf("the chain was refused\n");
                return 1;
            }
            banc::traiteMessagesLaisses();
            int absents = 0, cherches = 0;
            for (const char* nom : {"R15", "K15", "Pr1", "Pr2", "Py1", "Py2", "Cy1", "Cy2"}) {
                if ((objets == 250) != (nom[0] == 'R' || nom[0] == 'K')) continue;
                ++cherches;
                absents += valide(c, nom) == 0;
            }
            std::printf("-- the 250-object chain, %s, %d x %d, host window hidden, %d steps (%d of %d sampled objects "
                        "undefined or absent)\n",
                        quoi, largeur, hauteur, objets == 248 ? 100 : pas, absents, cherches);
            std::fflush(stdout);
            banc::mesureChaine(
                objets == 248 ? 100 : pas, objets,
                [&](int i) {
                    const double t = 0.06283185307179587 * (i % 100 + 1);
                    char phrase[96];
                    std::snprintf(phrase, sizeof phrase, "Objet libre A, param\xE8tres: %.5f, %.5f, -2.5",
                                  0.5 * std::cos(t), -0.5 + 0.5 * std::sin(t));
                    executeLigne(c, phrase);
                },
                [&] { repeint(c, tamponChaine.dc()); }, [&] { metAJour(c); }, tamponChaine.dc(), largeur, hauteur, nomBmp,
                dll);
            detruit(c);
            banc::traiteMessagesLaisses();
        }
        DestroyWindow(hoteChaine);
    }
    DestroyWindow(hote);
    FreeLibrary(dll);
    return 0;
}
