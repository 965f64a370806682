// Time of the recompute of a space figure after a drag step: a 250-object
// figure whose points are built from one another in a chain (each step a
// midpoint of the last two points, its projection on the plane oxy, the
// translation of the last point by the vector between those two, and the
// midpoint of that image and the point before), so moving the first free
// point recomputes nearly every object. Not a test: prints nanoseconds per
// recomputed object, to compare with FXcalculObjet_bench's plane figure.
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXvaleursObjets.h"

using namespace volfig;
using u8 = std::uint8_t;

namespace {

constexpr u8 planOxy = 11;

u8 objet(TfigureVolfig& f, TnumeroConstruction c, std::vector<u8> parents, std::vector<double> valeurs = {}) {
    TnumeroPhrase phrase = 0, erreur = 0;
    std::uint8_t nombreValeurs = 0, nombreParents = 0, nombreCodes = 0;
    commun::TgenreObjet genre{};
    descripteurConstruction(c, phrase, nombreValeurs, nombreParents, genre, nombreCodes);
    valeurs.resize(nombreValeurs, 0.0);
    const u8 n = ajouteObjet(f, {genre, c, "p", std::move(valeurs), std::move(parents)}, erreur);
    if (erreur != 0) std::printf("object refused: %d\n", erreur);
    return n;
}

}  // namespace

int main() {
    auto figure = std::make_unique<TfigureVolfig>();
    TfigureVolfig& f = *figure;
    placeObjetsDeBase(f);
    const u8 a = objet(f, 132, {}, {0, 0, 0});
    u8 p = a, q = objet(f, 132, {}, {1, 0.5, 2});
    while (f.nombreObjets + 4 <= 249) {
        const u8 m = objet(f, 15, {p, q});
        const u8 s = objet(f, 140, {m, planOxy, 0, 0});
        const u8 t = objet(f, 105, {q, m, s});
        const u8 r = objet(f, 15, {t, p});
        p = q;
        q = r;
    }
    objet(f, 15, {p, q});
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) calculeObjet(f, static_cast<u8>(n));
    int indefinis = 0;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) indefinis += f.objets[n].indefini;

    constexpr int pas = 20000;
    commun::TensembleObjets depart, recalcules;
    depart.set(a);
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < pas; ++i) {
        f.valeurs[f.objets[a].debutValeurs] = 1e-3 * (i % 100);
        recalculeDependants(f, depart, recalcules);
    }
    const auto fin = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(fin - debut).count();
    const std::size_t parPas = recalcules.count();
    std::printf("figure of %d objects (%d undefined), %zu recomputed per step\n", static_cast<int>(f.nombreObjets),
                indefinis, parPas);
    std::printf("%.0f ns per step, %.1f ns per recomputed object\n", ns / pas, ns / pas / static_cast<double>(parPas));
    return 0;
}
