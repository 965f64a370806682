// Time of the space formula compiler and of a space program's run. Not a
// test: prints
//   - the compile time of 10,000 space formulas of 10 to 60 characters, made
//     from typical terms (reals, functions, norms, distances, dot products of
//     vectors, vectors between points) on a figure of 40 objects, in
//     microseconds per formula;
//   - one run of a 30-instruction program mixing vector and real operations,
//     beside the same formula written by hand in C++ with the same runtime
//     maths, in nanoseconds per run, and their ratio.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/Chronometre.h"
#include "commun/Machine.h"
#include "volfig/langage/VXcompilateurFormules.h"
#include "volfig/modele/VXexecutionProgramme.h"
#include "volfig/modele/VXtype.h"

using G = commun::TgenreObjet;

namespace {

void ajoute(volfig::TfigureVolfig& f, G genre, std::string_view nom, std::vector<double> valeurs) {
    commun::TnumeroPhrase erreur = 0;
    volfig::ajouteObjet(f, {genre, 1, nom, std::move(valeurs), {}}, erreur);
}

// Formulas of 10 to 60 characters joined from typical terms.
std::vector<std::string> formules(int nombre) {
    static const char* const termes[] = {
        "a",         "b",          "c",          "2.5",       "sin(a)",       "cos(b)",        "sqrt(c)",
        "norm(AB)",  "dist(A,B)",  "vec(u)&vec(w)", "abs(a-b)", "min(a,c)",    "(a+1)",         "pi",
        "vec(u)^2",  "AB&vec(w)",  "r7",         "3r12",      "max(r3,r4)",   "ln(1+a^2)",     "exp(-b)",
        "norm(vec(u)§vec(w))",     "a²",         "int(c)",    "arctan(r1)",   "norm(2*vec(u)-AB)",
    };
    static const char* const operateurs[] = {"+", "-", "*"};
    std::mt19937 alea(12345);
    std::vector<std::string> liste;
    while (static_cast<int>(liste.size()) < nombre) {
        std::string f = termes[alea() % std::size(termes)];
        for (;;) {
            const std::string suite = std::string(operateurs[alea() % 3]) + termes[alea() % std::size(termes)];
            if (f.size() + suite.size() > 60) break;
            f += suite;
            if (f.size() >= 10 && alea() % 3 == 0) break;
        }
        if (f.size() >= 10) liste.push_back(f);
    }
    return liste;
}

// The benchmark's program as one would write it by hand, in the same order.
struct V {
    double x, y, z;
};
[[gnu::noinline]] double formuleEcrite(double x, V a, V b, V u, double k) {
    const V v{b.x - a.x, b.y - a.y, b.z - a.z};
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    const V s{x * v.x + u.x, x * v.y + u.y, x * v.z + u.z};
    const V c{s.y * v.z - s.z * v.y, s.z * v.x - s.x * v.z, s.x * v.y - s.y * v.x};
    const double d = c.x * u.x + c.y * u.y + c.z * u.z;
    const double q = s.x * s.x + s.y * s.y + s.z * s.z;
    const double x2p1 = x * x + 1;
    const double racine = std::sqrt(x2p1);
    const double sn = std::sin(x);
    const double t = racine * sn + std::cos(x) * k;
    const V r{s.x / x2p1, s.y / x2p1, s.z / x2p1};
    const double dist = std::sqrt((r.x - a.x) * (r.x - a.x) + (r.y - a.y) * (r.y - a.y) + (r.z - a.z) * (r.z - a.z));
    const V m{-(r.x - v.x), -(r.y - v.y), -(r.z - v.z)};
    const double nm = std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z);
    const double e = std::fabs((d + q + nm * t) / x2p1);
    return std::min(std::pow(e, 0.5), dist) + std::log(std::exp(sn)) + n * 0;
}

}  // namespace

int main() {
    commun::messagesSupprimes = true;
    auto f = std::make_unique<volfig::TfigureVolfig>();
    volfig::placeObjetsDeBase(*f);
    ajoute(*f, G::reel, "a", {1.5});
    ajoute(*f, G::reel, "b", {-0.5});
    ajoute(*f, G::reel, "c", {7});
    ajoute(*f, G::point, "A", {1, 2, 3});
    ajoute(*f, G::point, "B", {4, 6, 3});
    ajoute(*f, G::vecteur, "u", {1, 0, 2});
    ajoute(*f, G::vecteur, "w", {0, 3, 1});
    for (int i = 0; i < 20; ++i) ajoute(*f, G::reel, "r" + std::to_string(i), {0.1 * i});

    const std::vector<std::string> textes = formules(10000);
    std::size_t caracteres = 0;
    for (const std::string& t : textes) caracteres += t.size();
    int refusees = 0;
    volfig::TcontexteFormule c;
    const double compile = banc::nanosecondesParAppel(static_cast<int>(textes.size()), [&](int i) {
        c = volfig::TcontexteFormule{};
        c.texte = textes[static_cast<std::size_t>(i)];
        commun::TnumeroPhrase erreur = 0;
        volfig::compileExpressionObjet(*f, c, false, erreur);
        if (erreur != 0) ++refusees;
    });
    std::printf("compile: %zu formulas of %.1f characters on average, %.2f us each (%d refused)\n", textes.size(),
                static_cast<double>(caracteres) / static_cast<double>(textes.size()), compile / 1000, refusees);

    // x in 4; A in 41, B in 44, u in 47, k in 50; constants 1 and 0.5 in 13, 14.
    const std::uint8_t programme[] = {
        8,   0,   1,   8,                 // real, no object, one real variable
        122, 83,  41,  44,                // v = vec(A, B)
        111, 86,  83,                     // n = norm v
        118, 87,  4,   83,                // x v
        120, 90,  87,  47,                // s = x v + u
        134, 93,  90,  83,                // s x v
        113, 96,  93,  47,                // d = (s x v) . u
        112, 97,  90,                     // q = s^2
        31,  98,  96,  97,                // d + q
        3,   99,  4,                      // x^2
        31,  100, 99,  13,                // x^2 + 1
        11,  101, 100,                    // sqrt
        13,  102, 4,                      // sin x
        33,  103, 101, 102,
        12,  104, 4,                      // cos x
        33,  105, 104, 50,                // k cos x
        31,  106, 103, 105,               // t
        119, 107, 90,  100,               // r = s / (x^2 + 1)
        116, 110, 41,  107,               // dist(A, r)
        121, 111, 107, 83,                // r - v
        117, 114, 111,                    // -(r - v)
        111, 117, 114,                    // its norm
        33,  118, 117, 106,               // times t
        31,  119, 98,  118,
        34,  120, 119, 100,               // / (x^2 + 1)
        21,  121, 120,                    // abs
        42,  122, 121, 14,                // ^0.5
        43,  123, 122, 110,               // min(.., dist)
        18,  124, 102,                    // exp(sin x)
        19,  125, 124,                    // ln
        31,  1,   123, 125,
    };
    volfig::TprogrammeEspace p;
    if (!volfig::chargeProgrammeEspace(p.calcul, programme, sizeof programme)) {
        std::printf("the program does not load\n");
        return 1;
    }
    auto& r = p.calcul.registres;
    r[0] = 1;
    r[13] = 1;
    r[14] = 0.5;
    const V a{1, 2, 3}, b{4, 6, 3}, u{1, 0, 2};
    const double k = 0.75;
    const double entrees[] = {a.x, a.y, a.z, b.x, b.y, b.z, u.x, u.y, u.z, k};
    std::copy(std::begin(entrees), std::end(entrees), r.begin() + 41);
    double somme = 0;
    int differences = 0;
    constexpr int tours = 1000000;
    const double machine = banc::nanosecondesParAppel(tours, [&](int i) {
        r[4] = 0.25 + (i % 1000) * 1e-3;
        std::uint8_t erreur = 0;
        volfig::executeProgramme(p, erreur);
        somme += r[1];
    });
    volatile double x0 = 0.25;
    const double ecrite = banc::nanosecondesParAppel(tours, [&](int i) {
        somme += formuleEcrite(x0 + (i % 1000) * 1e-3, a, b, u, k);
    });
    for (int i = 0; i < 1000; ++i) {
        r[4] = 0.25 + i * 1e-3;
        std::uint8_t erreur = 0;
        volfig::executeProgramme(p, erreur);
        if (erreur != 0 || std::fabs(r[1] - formuleEcrite(r[4], a, b, u, k)) > 1e-9) ++differences;
    }
    std::printf("run of 30 instructions: %.1f ns; the same formula in C++: %.1f ns; ratio %.2f (%d different results)\n",
                machine, ecrite, machine / ecrite, differences);
    // What a run costs besides its instructions: one addition.
    const std::uint8_t une[] = {8, 0, 0, 31, 1, 13, 13};
    volfig::TprogrammeEspace q;
    volfig::chargeProgrammeEspace(q.calcul, une, sizeof une);
    const double seule = banc::nanosecondesParAppel(tours, [&](int i) {
        q.calcul.registres[13] = i;
        std::uint8_t erreur = 0;
        volfig::executeProgramme(q, erreur);
        somme += q.calcul.registres[1];
    });
    std::printf("run of 1 instruction: %.1f ns (the floating-point guard of a run and the loop)\n", seule);
    std::printf("(checksum %g)\n", somme);
    return 0;
}
