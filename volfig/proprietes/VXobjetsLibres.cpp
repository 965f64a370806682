/*
 * Knows which constructions are free and draws random values for their parameters. A fixed table
 * drives everything: listeObjetsLibres picks the objects whose construction is in it,
 * collecteParametresLibres copies their rows into trial records, and tireValeursAleatoires writes
 * a draw for each recorded parameter. All draws come from one generator, so they depend on the
 * order of the calls made since it was seeded. Dependent objects are not recomputed here.
 */
#include "volfig/proprietes/VXobjetsLibres.h"

#include <chrono>
#include <random>

namespace volfig {

namespace {

// One table row. Only the first nombre places of both arrays count, and they go together by index:
// construction 148 has nombre 2, so its values 4 and 5 are each drawn with code 1 and the trailing
// zeros are never read.
struct Libre {
    TnumeroConstruction construction;
    std::uint8_t nombre;
    std::array<std::uint8_t, 3> valeurs;
    std::array<std::uint8_t, 3> intervalles;
};

// The fifteen free constructions, their parameters and range codes.
constexpr Libre tableLibres[] = {
    {1, 1, {4, 0, 0}, {4, 0, 0}},   {2, 3, {4, 5, 6}, {4, 4, 4}},   {3, 1, {4, 0, 0}, {2, 0, 0}},
    {4, 1, {4, 0, 0}, {5, 0, 0}},   {5, 1, {4, 0, 0}, {1, 0, 0}},   {6, 1, {4, 0, 0}, {3, 0, 0}},
    {7, 1, {4, 0, 0}, {2, 0, 0}},   {44, 1, {4, 0, 0}, {2, 0, 0}},  {45, 1, {4, 0, 0}, {2, 0, 0}},
    {74, 1, {1, 0, 0}, {1, 0, 0}},  {75, 1, {1, 0, 0}, {4, 0, 0}},  {132, 3, {1, 2, 3}, {1, 1, 1}},
    {148, 2, {4, 5, 0}, {1, 1, 0}}, {189, 2, {4, 5, 0}, {2, 2, 0}}, {206, 2, {4, 5, 0}, {6, 7, 0}},
};

const Libre* libre(TnumeroConstruction c) {
    for (const Libre& l : tableLibres)
        if (l.construction == c) return &l;
    return nullptr;
}

std::mt19937& generateur() {
    static std::mt19937 g(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}

}  // namespace

bool constructionLibre(TnumeroConstruction construction) { return libre(construction) != nullptr; }

std::vector<std::uint8_t> listeObjetsLibres(const TfigureVolfig& f) {
    std::vector<std::uint8_t> r;
    for (int n = nombreObjetsDeBase; n <= f.nombreObjets && r.size() < nombreMaxObjetsLibres; ++n)
        if (constructionLibre(f.objets[static_cast<std::size_t>(n)].construction)) r.push_back(static_cast<std::uint8_t>(n));
    return r;
}

// Numbers out of range and objects that are not free are skipped, so the result can be shorter
// than the list given.
std::vector<TparametresLibres> collecteParametresLibres(const TfigureVolfig& f, const std::vector<std::uint8_t>& objets) {
    std::vector<TparametresLibres> r;
    for (const std::uint8_t n : objets) {
        if (n == 0 || n > f.nombreObjets) continue;
        const Libre* l = libre(f.objets[n].construction);
        if (l == nullptr) continue;
        r.push_back({n, l->nombre, l->valeurs, l->intervalles});
    }
    return r;
}

TensembleObjets ensembleObjetsLibres(const std::vector<TparametresLibres>& parametres) {
    TensembleObjets e;
    for (const TparametresLibres& p : parametres) e.set(p.objet);
    return e;
}

double valeurAleatoire(std::uint8_t code) {
    if (code == 4) return static_cast<double>(std::uniform_int_distribution<int>(0, 99)(generateur()) - 50);
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(generateur());
    switch (code) {
        case 1: return 100 * r - 50;
        case 2: return r;
        case 3: return 6.2831854 * r - 3.1415927;
        case 5: return 50 * r;
        case 6: return 360 * r - 180;
        case 7: return 180 * r - 90;
        default: return r;
    }
}

void tireValeursAleatoires(TfigureVolfig& f, const std::vector<TparametresLibres>& parametres) {
    for (const TparametresLibres& p : parametres) {
        const TobjetVolfig& o = f.objets[p.objet];
        for (int k = 0; k < p.nombre; ++k) {
            const int v = p.valeurs[static_cast<std::size_t>(k)];
            // The draw comes before the range checks, so a parameter that cannot be stored still
            // uses up its number and a replay from the same seed stays in step. Values are
            // numbered from 1: with debutValeurs 40, value 4 is stored at index 43.
            const double x = valeurAleatoire(p.intervalles[static_cast<std::size_t>(k)]);
            if (v < 1 || v > o.nombreValeurs) continue;
            const int indice = o.debutValeurs + v - 1;
            if (indice >= 1 && indice <= capaciteValeurs) f.valeurs[static_cast<std::size_t>(indice)] = x;
        }
    }
}

void fixeGraineEssais(std::uint32_t graine) { generateur().seed(graine); }

}  // namespace volfig
