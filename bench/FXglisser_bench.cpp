// One drag step of a free point as a host sees it: a 250-object figure whose
// 60 groups (a fixed point, its segment to A, their midpoint, a circle about
// it through A) all hang on the free point A, in a hidden 600 x 400 host
// window. A is grabbed with a forwarded left press, then moved by forwarded
// mouse moves (traiteMessageFXParNumero): each step recomputes A's
// dependants and redraws the back buffer; the host then copies the back
// buffer as its WM_PAINT would (repeintFigureFXparNumero) and handles what
// the step posted. Then the same figure is created again and again from its
// text, as a host creates it. Not a test: prints the median and the 90th
// percentile of each part, in milliseconds per step, and of the creation in
// microseconds per line of text. Between the two, the split of a step: the
// back buffer repainted alone (FXmetAjourFenetre) and every drawing record
// rebuilt then repainted (FXRedessineBrutal), each timed on its own.
#include "flatfig/flatfig.h"
#include "bench/BancHote.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using banc::exportation;
using banc::nombre;
using Horloge = std::chrono::steady_clock;

// A and 60 groups of four: 241 user objects, 249 with the built-in ones.
std::string texteFigure() {
    std::string t = "Figure Flatfig\r\nA point libre\r\nObjet libre A, param\xE8tres: 0, 0\r\n";
    for (int i = 0; i < 60; ++i) {
        const std::string n = std::to_string(i);
        const double a = 0.105 * i;
        t += "P" + n + " point de coordonn\xE9" "es (" + nombre(4 * std::cos(a)) + "," + nombre(3 * std::sin(a)) +
             ") dans le rep\xE8re Vovi\r\n";
        t += "s" + n + " segment [AP" + n + "]\r\n";
        t += "M" + n + " milieu du segment [AP" + n + "]\r\n";
        t += "c" + n + " cercle de centre M" + n + " passant par A\r\n";
    }
    return t;
}

// The pixel of world point (x, y) in a w x h drawing, from the view the
// figure text gives back ("Position de Vovi: Xmin: .., Xmax: .., Ymax: ..").
POINT pixelDe(const std::string& texte, int w, int h, double x, double y) {
    double gauche = 0, droite = 0, haut = 0;
    const std::size_t i = texte.find("Position de Vovi: Xmin: ");
    if (i == std::string::npos ||
        std::sscanf(texte.c_str() + i, "Position de Vovi: Xmin: %lf, Xmax: %lf, Ymax: %lf", &gauche, &droite, &haut) != 3)
        return {-1, -1};
    double echelle = 0, ox = 0, oy = 0;
    if (w > h) {
        echelle = h / (droite - gauche);
        oy = haut * echelle;
        ox = w / 2.0 - (gauche + droite) / 2 * echelle;
    } else {
        echelle = w / (droite - gauche);
        ox = -gauche * echelle;
        oy = (haut - (droite - gauche) / 2) * echelle + h / 2.0;
    }
    return {std::lrint(ox + x * echelle), std::lrint(oy - y * echelle)};
}

double ms(Horloge::time_point a, Horloge::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void traiteMessagesLaisses() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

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

void imprime(const char* quoi, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%-44s median %.3f ms, 90%% %.3f ms\n", quoi, v[v.size() / 2], v[v.size() * 9 / 10]);
}

}  // namespace

int main() {
    HMODULE dll = banc::chargeFlatfig();
    if (dll == nullptr) return 1;
    const auto cree = exportation<decltype(&FXCreeFigEtRenvoieNumero)>(dll, "FXCreeFigEtRenvoieNumero");
    const auto detruit = exportation<decltype(&FXDetruitFigure)>(dll, "FXDetruitFigure");
    const auto traite = exportation<decltype(&traiteMessageFXParNumero)>(dll, "traiteMessageFXParNumero");
    const auto texteDe = exportation<decltype(&FXTexteFigure)>(dll, "FXTexteFigure");
    const auto repeint = exportation<decltype(&repeintFigureFXparNumero)>(dll, "repeintFigureFXparNumero");
    const auto metAJour = exportation<decltype(&FXmetAjourFenetre)>(dll, "FXmetAjourFenetre");
    const auto redessine = exportation<decltype(&FXRedessineBrutal)>(dll, "FXRedessineBrutal");
    const auto langue = exportation<decltype(&FXappliqueLangue)>(dll, "FXappliqueLangue");
    const auto executeTexte = exportation<decltype(&FXExecuterTexte)>(dll, "FXExecuterTexte");
    if (!cree || !detruit || !traite || !texteDe || !repeint || !metAJour || !redessine || !langue || !executeTexte) {
        std::printf("an export is missing\n");
        return 1;
    }
    HWND hote = banc::fenetreHote("BancGlisser", 601, 401);
    const std::string texte = texteFigure();
    const std::int16_t n = cree(hote, nullptr, texte.c_str(), "");
    if (n == 0) {
        std::printf("the figure was refused\n");
        return 1;
    }
    std::string ecrit(static_cast<std::size_t>(texteDe(n, nullptr)) + 1, '\0');
    ecrit.resize(static_cast<std::size_t>(texteDe(n, ecrit.data())));
    const POINT a = pixelDe(ecrit, 600, 400, 0, 0);
    const banc::ContexteMemoire tampon(600, 400);
    const HDC memoire = tampon.dc();

    auto envoie = [&](UINT message, int x, int y) {
        FXMessageFigure m{};
        m.message = message;
        m.x = static_cast<std::int16_t>(x);
        m.y = static_cast<std::int16_t>(y);
        return traite(n, &m);
    };
    envoie(WM_LBUTTONDOWN, a.x, a.y);
    constexpr int pas = 400;
    std::vector<double> deplacement, copie, messages, total;
    for (int i = 0; i < pas; ++i) {
        // Back and forth over a 40 x 14 pixel patch: every step moves A.
        const int x = a.x + 1 + (i % 40), y = a.y + (i % 7) * 2;
        const auto t0 = Horloge::now();
        envoie(WM_MOUSEMOVE, x, y);
        const auto t1 = Horloge::now();
        repeint(n, memoire);
        const auto t2 = Horloge::now();
        traiteMessagesLaisses();
        const auto t3 = Horloge::now();
        deplacement.push_back(ms(t0, t1));
        copie.push_back(ms(t1, t2));
        messages.push_back(ms(t2, t3));
        total.push_back(ms(t0, t3));
    }
    envoie(WM_LBUTTONUP, a.x, a.y);
    std::printf("%d-line figure text, 600 x 400 drawing, A grabbed at (%ld, %ld), %d steps\n",
                static_cast<int>(std::count(texte.begin(), texte.end(), '\n')) - 1, a.x, a.y, pas);
    imprime("move message (recompute, back buffer):", deplacement);
    imprime("host's copy of the back buffer:", copie);
    imprime("messages the step left:", messages);
    imprime("whole step:", total);

    // The parts of a step that can be asked for alone: the back buffer
    // painted from the records as they stand, and all 249 records rebuilt
    // then painted. What the move message takes beyond the paint is the
    // recompute of A's dependants and the rebuild of their records.
    const auto [peinture, reconstruction] = deuxTemps(200, [&] { metAJour(n); }, [&] { redessine(n); }, [] {});
    imprime("back-buffer paint alone:", peinture);
    imprime("all 249 records rebuilt, then the paint:", reconstruction);

    detruit(n);

    // Creation from the same text as a host does it, the figure destroyed
    // after each: the whole call, per line of text.
    const int lignes = static_cast<int>(std::count(texte.begin(), texte.end(), '\n'));
    std::vector<double> creation;
    for (int i = 0; i < 40; ++i) {
        const auto t0 = Horloge::now();
        const std::int16_t m = cree(hote, nullptr, texte.c_str(), "");
        const auto t1 = Horloge::now();
        if (m == 0) {
            std::printf("the figure was refused\n");
            return 1;
        }
        detruit(m);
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
        40, [&] { m = cree(hote, nullptr, "", ""); }, [&] { executeTexte(m, texte.c_str()); }, [&] { detruit(m); });
    imprime("an empty figure created:", vides);
    imprime("the text run into it (FXExecuterTexte):", textes);
    // A part of every creation: the language of the text's header applied
    // again (the same language each time).
    std::vector<double> langues;
    for (int i = 0; i < 40; ++i) {
        const auto t0 = Horloge::now();
        langue(1);
        langues.push_back(ms(t0, Horloge::now()));
    }
    imprime("the text's language applied again:", langues);
    DestroyWindow(hote);
    FreeLibrary(dll);
    return 0;
}
