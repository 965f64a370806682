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
// microseconds per line of text.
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
    if (!cree || !detruit || !traite || !texteDe || !repeint) {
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
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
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
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        creation.push_back(ms(t0, t1) * 1000.0 / lignes);
    }
    std::sort(creation.begin(), creation.end());
    std::printf("%-44s median %.1f us, 90%% %.1f us\n", "creation, per line of text:", creation[creation.size() / 2],
                creation[creation.size() * 9 / 10]);
    DestroyWindow(hote);
    FreeLibrary(dll);
    return 0;
}
