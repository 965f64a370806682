// Time of installing a figure text: a French text of 250 lines (header,
// version, 244 creation lines, comment and end lines) into a fresh empty
// figure by executeTexteFigure, as a file loaded at figure creation is. The
// objects mix the common families: points by coordinates whose formulas are
// compiled, lines through two points, circles, midpoints and real formulas
// each reading the previous one. Not a test: prints microseconds per line
// (the preparation of the empty figure is not counted).
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXlangue.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"

using namespace flatfig;
using namespace commun;

namespace {

std::string texte250Lignes(int& lignes) {
    std::string t = "Figure Flatfig\r\nNuméro de version: 2\r\n";
    lignes = 3;
    auto ligne = [&](const std::string& l) {
        t += "\r\n" + l;
        ++lignes;
    };
    ligne("P0 point de coordonnées (0,0) dans le repère Vovi");
    ligne("x0 = 1");
    for (int i = 1; i <= 60; ++i) {
        const std::string p = "P" + std::to_string(i), q = "P" + std::to_string(i - 1), n = std::to_string(i);
        ligne(p + " point de coordonnées (" + n + "*0.1,sqrt(" + n + ")+x" + std::to_string(i - 1) +
              "/10) dans le repère Vovi");
        ligne("d" + n + " droite (" + q + p + ")");
        ligne("c" + n + " cercle de centre " + q + " passant par " + p);
        ligne("x" + n + " = 2*x" + std::to_string(i - 1) + "/3+1");
    }
    ligne("M0 milieu du segment [P0P60]");
    ligne("M1 milieu du segment [P1P59]");
    t += "\r\n\r\nCommentaire\r\nFin de la figure";
    lignes += 3;
    return t;
}

}  // namespace

int main() {
    demarreBaseType();
    messagesSupprimes = true;
    demarreFXlangue();
    demarreFXlangueDiffere();
    demarreFXexeTex();

    int lignes = 0;
    const std::string texte = texte250Lignes(lignes);
    constexpr int tours = 200;
    double total = 0;
    int objets = 0, echec = 0;
    for (int k = 0; k < tours; ++k) {
        auto f = std::make_unique<TfigureFlatfig>();
        f->largeurDessin = 400;
        f->hauteurDessin = 400;
        initialiseFigureVide(*f);
        std::string copie = texte;
        executionImmediate = false;
        const auto debut = std::chrono::steady_clock::now();
        echec = executeTexteFigure(*f, copie.data());
        const auto fin = std::chrono::steady_clock::now();
        executionImmediate = true;
        total += std::chrono::duration<double, std::micro>(fin - debut).count();
        objets = f->nombreObjets;
    }
    std::printf("text of %d lines, %d objects, failing line %d\n", lignes, objets, echec);
    std::printf("%.0f us per install, %.2f us per line\n", total / tours, total / tours / lignes);
    arreteFXlangue();
    arreteBaseType();
    return echec == 0 ? 0 : 1;
}
