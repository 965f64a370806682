// Evaluation of numbers, functions and sequences, displays, curves and
// commands. Expected values are worked out by hand from each row's figure
// (3-4-5 triangles, right angles, whole-number sequences), so they do not
// come from the code; the few irrational ones are given with their formula.
#include "flatfig/modele/FXcalculNombres.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "test/support/CasCalcul.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
using tests::CasCalcul;
using tests::FigureEvaluee;
using tests::marqueur;
constexpr double m = marqueur;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double pi = std::numbers::pi;
constexpr double precision = 1e-12;

// Programs by hand: head (result kind 8 real or 35 complex, objects named,
// variables, their lists), then instructions (opcode, destination, operands).
// A function reads x, y in registers 4, 5; a sequence reads n in register 4
// and u(n-1), u(n-2) in registers 5, 6; constants from register 13.
using Programme = std::vector<std::uint8_t>;
const Programme carre = {8, 0, 1, 8, 33, 1, 4, 4};                                  // n * n
const Programme carreMoins9 = {8, 0, 1, 8, 33, 83, 4, 4, 32, 1, 83, 13};           // n * n - [13]
const Programme plusConstante = {8, 0, 2, 8, 8, 31, 1, 5, 13};                     // u(n-1) + [13]
const Programme fibonacci = {8, 0, 2, 8, 8, 31, 1, 5, 6};                          // u(n-1) + u(n-2)
const Programme uSurNMoins5 = {8, 0, 2, 8, 8, 32, 83, 4, 13, 34, 1, 5, 83};        // u(n-1) / (n - [13])
const Programme produitXY = {8, 0, 2, 8, 8, 33, 1, 4, 5};                          // x * y
const Programme identite = {8, 0, 1, 1};                                           // x, no instruction

std::uint8_t octet(int a) { return static_cast<std::uint8_t>(a); }

// A function or sequence object of construction c with its record.
int avecFonction(FigureEvaluee& t, TnumeroConstruction c, std::vector<double> valeurs = {}) {
    const int n = t.objet(c, {}, std::move(valeurs));
    t.f->objets[n].fonction = octet(creeFonctionPourObjet(*t.f, c));
    return n;
}

// A function of x (54) or of (x, y) (216) defined by the program.
int fonction(FigureEvaluee& t, const Programme& programme, TnumeroConstruction c = 54) {
    const int n = avecFonction(t, c);
    t.code(n, programme);
    return n;
}

// Sequences: first index and first terms from free reals made before them.
int suiteExplicite(FigureEvaluee& t, double i0, const Programme& programme, std::vector<double> constantes = {}) {
    const int r = t.reel(i0);
    const int n = avecFonction(t, 101);
    t.lit(n, r);
    t.code(n, programme, std::move(constantes));
    return n;
}
int suiteRecurrente(FigureEvaluee& t, double i0, std::vector<double> premiers, const Programme& programme,
                    std::vector<double> constantes = {}) {
    const int r = t.reel(i0);
    std::vector<int> termes;
    for (double u : premiers) termes.push_back(t.reel(u));
    const int n = avecFonction(t, premiers.size() == 1 ? 102 : 103);
    t.lit(n, r);
    t.code(n, programme, std::move(constantes));
    for (int u : termes) t.lit(n, u);
    return n;
}

// An algebraic calculation (53) equal to g(arguments), g a function or sequence.
int appel(FigureEvaluee& t, int g, std::vector<double> arguments) {
    const int n = t.objet(53, {});
    Programme p = {8, 1, 0, octet(g), 201, 1, octet(static_cast<int>(arguments.size()))};
    for (std::size_t i = 0; i < arguments.size(); ++i) p.push_back(octet(13 + static_cast<int>(i)));
    t.code(n, p, std::move(arguments));
    return n;
}

// An object of construction c whose formulas read, in order, vectors (or
// complex numbers) of the components given, made just before it.
int lisant(FigureEvaluee& t, TnumeroConstruction c, std::vector<int> parents, std::vector<std::pair<double, double>> lus,
           G genre = G::vecteur, std::uint16_t etat = 0) {
    std::vector<int> objets;
    for (auto [a, b] : lus) objets.push_back(t.donne(genre, {a, b}));
    const int n = t.objet(c, std::move(parents), {}, etat);
    for (int o : objets) t.lit(n, o, genre);
    return n;
}

int avecUnite(FigureEvaluee& t, int n, double unite) {
    t.f->objets[n].uniteLongueur = octet(t.donne(G::uniteLongueur, {unite}));
    return n;
}

// Frame of origin (1, 1) with axes i = (2, 0), j = (0, 3): the point (5, 7)
// is (2, 2) in it, the vector (4, 9) is (2, 3).
int repere(FigureEvaluee& t) { return t.donne(G::repere, {1, 1, 2, 0, 0, 3, -10, 10, -10, 10}); }

TEST(FXcalculNombres, VariablesLibresDansUnIntervalle) {
    // Free integer and free real of [lo; hi] at position t (value 4); the
    // third formula is the last expression, into value 5. Rounding by hand:
    // lo + t (hi - lo), halves to the even integer.
    auto entier = [](double lo, double hi, double t) {
        return [=](FigureEvaluee& f) { return f.avecReels(44, {}, {lo, hi, 0}, {m, m, m, t, m}); };
    };
    auto reel = [](double lo, double hi, double t) {
        return [=](FigureEvaluee& f) { return f.avecReels(45, {}, {lo, hi, 0}, {m, m, m, t, m}); };
    };
    const std::vector<CasCalcul> cas = {
        {"entier de [0;10] a 0.37: 3.7 -> 4", entier(0, 10, 0.37), 0, {4, 0, 10, 0.4, 0}},
        {"entier, bornes a l'envers [10;0] a 0.25: 7.5 -> 8", entier(10, 0, 0.25), 0, {8, 10, 0, 0.2, 0}},
        {"entier, 2.5 -> 2 (pair)", entier(0, 10, 0.25), 0, {2, 0, 10, 0.2, 0}},
        {"entier, 3.5 -> 4 (pair)", entier(0, 10, 0.35), 0, {4, 0, 10, 0.4, 0}},
        {"entier d'un intervalle reduit a un point", entier(3, 3, 0.7), 0, {3, 3, 3, 0.7, 0}},
        // 0.2 rounds to 0, below 0.2: taken to 1, above 0.8: back to 0. With
        // [0.2; 1.2] the 1 stays, at position 0.8 / 1.
        {"entier d'un intervalle sans entier", entier(0.2, 0.8, 0), 452, {},
         [](FigureEvaluee& t) { t.place(10, {1.2}); }, {1, 0.2, 1.2, 0.8, 0}},
        {"entier, borne 2e9", entier(0, 2e9, 0.5), 449, {}, [](FigureEvaluee& t) { t.place(10, {10}); },
         {5, 0, 10, 0.5, 0}},
        {"entier au-dela de 30000", entier(0, 1e5, 0.5), 452, {}, [](FigureEvaluee& t) { t.place(10, {1e4}); },
         {5000, 0, 1e4, 0.5, 0}},
        {"entier a une position non finie", entier(0, 10, nan), 452, {},
         [](FigureEvaluee& t) { t.place(12, {m, m, m, 0.1}); }, {1, 0, 10, 0.1, 0}},
        {"reel de [2;4] a 0.25", reel(2, 4, 0.25), 0, {2.5, 2, 4, 0.25, 0}},
        {"reel de [4;2] a 0.25", reel(4, 2, 0.25), 0, {3.5, 4, 2, 0.25, 0}},
        // hi - lo overflows: the fault leaves it undefined, recovered with finite bounds.
        {"reel de [-1e308;1e308]", reel(-1e308, 1e308, 0.5), 425, {},
         [](FigureEvaluee& t) { t.place(9, {-1}), t.place(10, {1}); }, {0, -1, 1, 0.5, 0}},
    };
    tests::verifieCas(cas, precision);
}

TEST(FXcalculNombres, MesuresEtCalculs) {
    auto triangle = [](FigureEvaluee& t, TnumeroConstruction c, double ax, double ay) {
        return t.objet(c, {t.point(ax, ay), t.point(0, 0), t.point(0, 3)});
    };
    const std::vector<CasCalcul> cas = {
        {"calcul algebrique", [](FigureEvaluee& t) { return t.avecReels(53, {}, {2.5}); }, 0, {2.5}},
        {"rayon 5, unite 2", [](FigureEvaluee& t) { return avecUnite(t, t.objet(46, {t.cercle(1, 1, 5)}), 2); }, 0, {2.5}},
        {"rayon nul", [](FigureEvaluee& t) { return t.objet(46, {t.cercle(1, 1, 0)}); }, 0, {0}},
        // (4,0), (0,0), (0,3): half of 4 x 3.
        {"aire", [&](FigureEvaluee& t) { return triangle(t, 47, 4, 0); }, 0, {6}},
        {"aire, unite 2", [&](FigureEvaluee& t) { return avecUnite(t, triangle(t, 47, 4, 0), 2); }, 0, {1.5}},
        {"aire de points alignes", [&](FigureEvaluee& t) { return triangle(t, 47, 0, 7); }, 0, {0}},
        // (0,5) to y = x: 5 / sqrt(2).
        {"distance a une droite",
         [](FigureEvaluee& t) { return t.objet(48, {t.point(0, 5), t.point(0, 0), t.point(1, 1)}); }, 0,
         {5 / std::sqrt(2.0)}},
        {"distance a une droite aux points confondus",
         [](FigureEvaluee& t) { return t.objet(48, {t.point(0, 5), t.point(1, 1), t.point(1, 1)}); }, 438, {},
         [](FigureEvaluee& t) { t.place(11, {1, 0}); }, {1}},
        {"abscisse sur une droite graduee",
         [](FigureEvaluee& t) { return t.objet(49, {t.point(3, 3), t.point(1, 1), t.point(2, 2)}); }, 0, {2}},
        {"abscisse d'un point hors de la droite",
         [](FigureEvaluee& t) { return t.objet(49, {t.point(3, 4), t.point(1, 1), t.point(2, 2)}); }, 432, {},
         [](FigureEvaluee& t) { t.place(9, {-1, -1}); }, {-2}},
        {"abscisse sur une droite nulle",
         [](FigureEvaluee& t) { return t.objet(49, {t.point(3, 3), t.point(1, 1), t.point(1, 1)}); }, 438},
        {"angle droit en radians", [&](FigureEvaluee& t) { return triangle(t, 50, 4, 0); }, 0, {pi / 2}},
        {"angle droit en degres",
         [](FigureEvaluee& t) { return t.objet(50, {t.point(4, 0), t.point(0, 0), t.point(0, 3)}, {}, etatDegres); }, 0,
         {90}},
        {"angle plat en degres",
         [](FigureEvaluee& t) { return t.objet(50, {t.point(4, 0), t.point(0, 0), t.point(-1, 0)}, {}, etatDegres); }, 0,
         {180}},
        {"angle au sommet confondu", [&](FigureEvaluee& t) { return triangle(t, 50, 0, 0); }, 418, {},
         [](FigureEvaluee& t) { t.place(9, {0, -2}); }, {pi}},
        {"abscisse d'un vecteur dans un repere",
         [](FigureEvaluee& t) { return lisant(t, 51, {repere(t)}, {{4, 9}}); }, 0, {2, 4, 9}},
        {"ordonnee d'un vecteur dans un repere",
         [](FigureEvaluee& t) { return lisant(t, 52, {repere(t)}, {{4, 9}}); }, 0, {3, 4, 9}},
        {"longueur 3-4-5, unite 2",
         [](FigureEvaluee& t) { return avecUnite(t, t.objet(163, {t.point(0, 0), t.point(3, 4)}), 2); }, 0, {2.5}},
        // The square of the length overflows: undefined by the fault.
        {"longueur qui deborde",
         [](FigureEvaluee& t) { return t.objet(163, {t.point(-1e308, 0), t.point(1e308, 0)}); }, 425, {},
         [](FigureEvaluee& t) { t.place(9, {0, 0}), t.place(10, {3, 4}); }, {5}},
        {"longueur d'un segment objet",
         [](FigureEvaluee& t) { return t.objet(163, {t.objet(34, {t.point(0, 0), t.point(3, 4)}), 0}); }, 0, {5}},
        {"coefficient directeur dans Vovi",
         [](FigureEvaluee& t) { return t.objet(164, {objetRepere, t.point(0, 0), t.point(2, 1)}); }, 0, {0.5}},
        // The direction (2,1) is (1, 1/3) in i = (2,0), j = (0,3).
        {"coefficient directeur dans un repere",
         [](FigureEvaluee& t) { return t.objet(164, {repere(t), t.point(0, 0), t.point(2, 1)}); }, 0, {1.0 / 3}},
        {"coefficient directeur d'une verticale",
         [](FigureEvaluee& t) { return t.objet(164, {objetRepere, t.point(0, 0), t.point(0, 1)}); }, 441, {},
         [](FigureEvaluee& t) { t.place(10, {1, 1}); }, {1}},
        {"coefficient directeur, points confondus",
         [](FigureEvaluee& t) { return t.objet(164, {objetRepere, t.point(2, 2), t.point(2, 2)}); }, 438},
        {"produit scalaire, unite 2",
         [](FigureEvaluee& t) { return avecUnite(t, lisant(t, 165, {}, {{1, 2}, {3, 4}}), 2); }, 0,
         {11.0 / 4, 1, 2, 3, 4}},
        {"angle oriente de (1,0) a (0,-1)",
         [](FigureEvaluee& t) { return lisant(t, 166, {}, {{1, 0}, {0, -1}}, G::vecteur, etatDegres); }, 0, {-90}},
        {"angle d'un vecteur nul",
         [](FigureEvaluee& t) { return lisant(t, 166, {}, {{1, 0}, {0, 0}}); }, 439, {}, [](FigureEvaluee& t) { t.place(10, {-1, 0}); }, {pi}},
        {"abscisse d'un point dans un repere", [](FigureEvaluee& t) { return t.objet(167, {repere(t), t.point(5, 7)}); },
         0, {2}},
        {"ordonnee d'un point dans un repere", [](FigureEvaluee& t) { return t.objet(168, {repere(t), t.point(5, 7)}); },
         0, {2}},
        {"affixe d'un point", [](FigureEvaluee& t) { return t.objet(185, {t.point(3, -4)}); }, 0, {3, -4}},
        {"complexe egal a une expression",
         [](FigureEvaluee& t) { return lisant(t, 187, {}, {{2, -1}}, G::complexe); }, 0, {2, -1}},
        {"point d'affixe donnee",
         [](FigureEvaluee& t) { return lisant(t, 183, {}, {{2, -1}}, G::complexe); }, 0, {2, -1}},
        {"vecteur d'affixe donnee",
         [](FigureEvaluee& t) { return lisant(t, 184, {}, {{2, -1}}, G::complexe); }, 0, {2, -1}},
        {"affixe d'un vecteur", [](FigureEvaluee& t) { return lisant(t, 186, {}, {{4, 9}}); }, 0, {4, 9}},
    };
    tests::verifieCas(cas, precision);
}

TEST(FXcalculNombres, SuitesParLEvaluation) {
    const std::vector<CasCalcul> cas = {
        // u(n) = n * n from 2: u(3) = 9.
        {"suite explicite, u(3)", [](FigureEvaluee& t) { return appel(t, suiteExplicite(t, 2, carre), {3}); }, 0, {9}},
        {"suite explicite, sous le premier indice",
         [](FigureEvaluee& t) { return appel(t, suiteExplicite(t, 2, carre), {1}); }, 425, {},
         [](FigureEvaluee& t) { t.place(9, {0}); }, {1}},
        {"premier indice 2.5", [](FigureEvaluee& t) { return suiteExplicite(t, 2.5, carre); }, 453, {},
         [](FigureEvaluee& t) { t.place(9, {3}); }, {3}},
        {"premier indice -1", [](FigureEvaluee& t) { return suiteExplicite(t, -1, carre); }, 453},
        {"premier indice 30000", [](FigureEvaluee& t) { return suiteExplicite(t, 30000, carre); }, 0, {30000}},
        {"premier indice 30001",
         [](FigureEvaluee& t) { return suiteRecurrente(t, 30001, {1}, plusConstante, {1}); }, 453},
        {"un dependant d'un premier indice refuse",
         [](FigureEvaluee& t) { return appel(t, suiteExplicite(t, -1, carre), {3}); }, 421},
        // u(n) = u(n-1) + 1, u(0) = 4: u(10) = 14; the start values written.
        {"recurrente d'ordre 1: ses valeurs",
         [](FigureEvaluee& t) { return suiteRecurrente(t, 0, {4}, plusConstante, {1}); }, 0, {0, m, 0, 0, 4, 4}},
        {"recurrente d'ordre 1, u(10)",
         [](FigureEvaluee& t) { return appel(t, suiteRecurrente(t, 0, {4}, plusConstante, {1}), {10}); }, 0, {14}},
        // Fibonacci from u(0) = 0, u(1) = 1: u(10) = 55.
        {"recurrente d'ordre 2: ses valeurs",
         [](FigureEvaluee& t) { return suiteRecurrente(t, 0, {0, 1}, fibonacci); }, 0, {0, m, 0, 1, 1, 0, 1, 0}},
        {"recurrente d'ordre 2, u(10)",
         [](FigureEvaluee& t) { return appel(t, suiteRecurrente(t, 0, {0, 1}, fibonacci), {10}); }, 0, {55}},
        // The first terms follow their free reals: from u(0) = u(1) = 1, u(10) = 89.
        {"recurrente apres un changement du premier terme",
         [](FigureEvaluee& t) { return appel(t, suiteRecurrente(t, 0, {0, 1}, fibonacci), {10}); }, 0, {55},
         [](FigureEvaluee& t) { t.place(10, {1}); }, {89}},
        // Fibonacci passes the largest double before u(1500) (about 1e313).
        {"terme qui deborde",
         [](FigureEvaluee& t) { return appel(t, suiteRecurrente(t, 0, {0, 1}, fibonacci), {1500}); }, 425},
        // u(n) = n * n - 9 from 0: u(3) = 0.
        {"premier terme nul",
         [](FigureEvaluee& t) { return t.objet(129, {suiteExplicite(t, 0, carreMoins9, {9})}); }, 0, {3}},
        // u(n) = u(n-1) / (n - 5) from u(0) = 1: no null term before it fails at 5.
        {"premier terme nul introuvable",
         [](FigureEvaluee& t) { return t.objet(129, {suiteRecurrente(t, 0, {1}, uSurNMoins5, {5})}); }, 460, {},
         [](FigureEvaluee& t) { t.place(10, {0}); }, {0}},
        // f(x) = x * k with k = 2.5: f(4) = 10; the record follows k.
        {"fonction d'une variable",
         [](FigureEvaluee& t) {
             const int k = t.reel(2.5);
             return appel(t, fonction(t, {8, 1, 1, octet(k), 8, 33, 1, 4, 41}), {4});
         },
         0, {10}, [](FigureEvaluee& t) { t.place(9, {-1}); }, {-4}},
        {"fonction de deux variables", [](FigureEvaluee& t) { return appel(t, fonction(t, produitXY, 216), {3, 4}); }, 0,
         {12}},
        {"fonction identite", [](FigureEvaluee& t) { return appel(t, fonction(t, identite), {-7}); }, 0, {-7}},
    };
    tests::verifieCas(cas, precision);
}

TEST(FXcalculNombres, IndiceLointainEchoueVite) {
    FigureEvaluee t;
    const int u = suiteRecurrente(t, 0, {4}, plusConstante, {1});
    const int loin = appel(t, u, {2000000000});
    const int pres = appel(t, u, {1000});
    const auto debut = std::chrono::steady_clock::now();
    t.calculeTout();
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
    EXPECT_EQ(t.etat(loin), 425);
    EXPECT_EQ(t.etat(pres), 0);
    EXPECT_EQ(t.v(pres, 1), 1004);
}

TEST(FXcalculNombres, RecursionEntreFonctionsRefusee) {
    // f calls g and g calls f (g is made just after f); s calls itself. The
    // figure's order never allows this; evaluation refuses it rather than
    // follow it down the stack.
    FigureEvaluee t;
    const int f = avecFonction(t, 54);
    const int g = f + 1;
    t.code(f, {8, 1, 1, octet(g), 8, 201, 1, 1, 4});
    ASSERT_EQ(fonction(t, {8, 1, 1, octet(f), 8, 201, 1, 1, 4}), g);
    const int s = avecFonction(t, 54);
    t.code(s, {8, 1, 1, octet(s), 8, 201, 1, 1, 4});
    const int parF = appel(t, f, {1}), parG = appel(t, g, {1}), parS = appel(t, s, {1});
    t.calculeTout();
    for (int n : {parF, parG, parS}) EXPECT_EQ(t.etat(n), 425) << n;
    for (int n : {f, g, s}) EXPECT_FALSE(fonctionDeObjet(*t.f, n)->enCours) << n;
}

TEST(FXcalculNombres, Affichages) {
    auto scalaire = [](double d) { return [=](FigureEvaluee& t) { return t.avecReels(59, {t.reel(1)}, {d}); }; };
    auto equation = [](TnumeroConstruction c, double x1, double y1, double x2, double y2) {
        return [=](FigureEvaluee& t) { return t.avecReels(c, {objetRepere, t.point(x1, y1), t.point(x2, y2)}, {2}); };
    };
    const std::vector<CasCalcul> cas = {
        {"decimales -3 -> 0", scalaire(-3), 0, {m, m, 0}},
        {"decimales 9.4 -> 6", scalaire(9.4), 0, {m, m, 6}},
        {"decimales 3.6 -> 4", scalaire(3.6), 0, {m, m, 4}},
        {"coordonnees d'un point dans un repere",
         [](FigureEvaluee& t) { return t.avecReels(60, {repere(t), t.point(5, 7)}, {2}); }, 0, {m, m, 2, 2, 2}},
        {"longueur d'un segment, unite 2",
         [](FigureEvaluee& t) { return avecUnite(t, t.avecReels(113, {t.point(0, 0), t.point(3, 4)}, {1}), 2); }, 0,
         {m, m, 1, 2.5}},
        {"aire d'un triangle",
         [](FigureEvaluee& t) { return t.avecReels(180, {t.point(4, 0), t.point(0, 0), t.point(0, 3)}, {1}); }, 0,
         {m, m, 1, 6}},
        {"aire qui deborde",
         [](FigureEvaluee& t) { return t.avecReels(180, {t.point(0, 0), t.point(1e200, 0), t.point(0, 1e200)}, {1}); },
         425, {}, [](FigureEvaluee& t) { t.place(10, {4, 0}), t.place(11, {0, 3}); }, {m, m, 1, 6}},
        {"mesure d'un angle en degres",
         [](FigureEvaluee& t) {
             return t.avecReels(181, {t.point(4, 0), t.point(0, 0), t.point(0, 3)}, {1}, {}, etatDegres);
         },
         0, {m, m, 1, 90}},
        {"mesure d'un angle aux points confondus",
         [](FigureEvaluee& t) { return t.avecReels(181, {t.point(0, 0), t.point(0, 0), t.point(0, 3)}, {1}); }, 418,
         {}, [](FigureEvaluee& t) { t.place(9, {-2, 0}); }, {m, m, 1, pi / 2}},
        {"equation d'une horizontale", equation(170, 0, 3, 5, 3), 0, {m, m, 2, 0, 1, 3}},
        {"equation d'une verticale", equation(171, 2, 0, 2, 5), 0, {m, m, 2, 1, 0, 2}},
        // Normal (y2 - y1, x1 - x2) = (2, -1) over sqrt(5), c = n.(0, 1).
        {"equation reduite d'une droite oblique", equation(171, 0, 1, 1, 3), 0,
         {m, m, 2, 2 / std::sqrt(5.0), -1 / std::sqrt(5.0), -1 / std::sqrt(5.0)}},
    };
    tests::verifieCas(cas, precision);

    // A line display on coincident points is undefined and keeps its reason:
    // here the 421 an undefined point gave it first.
    FigureEvaluee t;
    const int a = t.point(nan, 0), b = t.point(1, 1);
    const int e = t.avecReels(170, {objetRepere, a, b}, {2});
    t.calculeTout();
    ASSERT_EQ(t.etat(e), 421);
    t.place(a, {1, 1});
    t.calculeTout();
    EXPECT_TRUE(t.indefini(e));
    EXPECT_EQ(t.raison(e), 421);
}

// A curve of construction c in Vovi with its cells; its formulas: the range
// (lo, hi) and, unless it is a graph of a sequence, the number of points;
// then the formula programs given.
class Courbes : public FigureEvaluee {
public:
    Courbes() {
        // Vovi's window [-10, 10] in both directions; the view of the empty
        // 400 x 400 figure puts the origin at pixel (200, 200), 40 pixels a unit.
        for (int i = 7; i <= 10; ++i) f->valeurs[static_cast<std::size_t>(i)] = i % 2 == 1 ? -10 : 10;
    }
    int courbe(TnumeroConstruction c, std::vector<int> parents, std::vector<double> reglages,
               std::vector<Programme> formules = {}) {
        std::vector<int> lus;
        for (double r : reglages) lus.push_back(reel(r));
        const int n = objet(c, parents);
        for (int r : lus) lit(n, r);
        for (const Programme& p : formules) code(n, p);
        flatfig::TobjetFlatfig& o = f->objets[static_cast<std::size_t>(n)];
        o.premiereCellule = static_cast<std::uint16_t>(f->cellulesUtilisees + 1);
        o.nombreCellules = 1500;
        f->cellulesUtilisees += 1500;
        return n;
    }
    const TpointCourbe& cellule(int n, int i) const {
        return f->tamponTravail[f->objets[static_cast<std::size_t>(n)].premiereCellule + i - 1];
    }
};

TEST(FXcalculNombres, CourbesEtGraphes) {
    Courbes t;
    // Y = X over [-1, 1], 3 points: (-1,-1), (0,0), (1,1) at pixels
    // (160, 240), (200, 200), (240, 160).
    const int y = t.courbe(131, {objetRepere}, {-1, 1, 3}, {identite});
    const int cachee = t.courbe(131, {objetRepere}, {-1, 1, 3}, {identite});
    t.f->objets[cachee].style.motStyle |= styleCache;
    // Graph of the function x -> x over [0, 2], 2 points: (0,0), (2,2).
    const int g = t.courbe(154, {objetRepere, fonction(t, identite)}, {0, 2, 2});
    // Graph of n * n over [-3, 10.5]: the indices 0..10.
    const int s = t.courbe(177, {objetRepere, suiteExplicite(t, 0, carre)}, {-3, 10.5});
    // A function defined by values, interpolated, through (1, 1), (2, 3), (4, 0):
    // over [0, 3] its points 1, 2 and the end at x = 3 (value 1.5).
    const int table = avecFonction(t, 128);
    TfonctionNumerique& r = *fonctionDeObjet(*t.f, table);
    r.interpolation = true;
    for (auto [x, v] : {std::pair{1.0, 1.0}, {2.0, 3.0}, {4.0, 0.0}}) ajoutePointFonction(r, x, v);
    const int gv = t.courbe(154, {objetRepere, table}, {0, 3, 10});
    const int un = t.courbe(23, {objetRepere}, {0, 1, 1}, {identite, identite});
    t.calculeTout();

    ASSERT_EQ(t.etat(y), 0);
    EXPECT_EQ(t.v(y, 1), 3);
    EXPECT_EQ(t.v(y, 2), 3);
    EXPECT_EQ(t.cellule(y, 1).x, 160);
    EXPECT_EQ(t.cellule(y, 1).y, 240);
    EXPECT_EQ(t.cellule(y, 3).x, 240);
    EXPECT_EQ(t.cellule(y, 3).y, 160);
    EXPECT_EQ(t.etat(cachee), 0);
    EXPECT_EQ(t.v(cachee, 2), m);  // not sampled
    ASSERT_EQ(t.etat(g), 0);
    EXPECT_EQ(t.v(g, 2), 2);
    EXPECT_EQ(t.cellule(g, 2).x, 280);
    EXPECT_EQ(t.cellule(g, 2).y, 120);
    ASSERT_EQ(t.etat(s), 0);
    EXPECT_EQ(t.v(s, 2), 11);
    EXPECT_EQ(t.cellule(s, 11).x, 600);        // index 10
    EXPECT_EQ(t.cellule(s, 11).y, 200 - 4000);  // term 100
    ASSERT_EQ(t.etat(gv), 0);
    EXPECT_EQ(t.v(gv, 2), 3);
    EXPECT_EQ(t.cellule(gv, 3).x, 320);
    EXPECT_EQ(t.cellule(gv, 3).y, 140);
    EXPECT_EQ(t.etat(un), 541);  // 1 point

    // Recovery: 2 points; a curve hidden again keeps what it had.
    t.place(un - 1, {2});
    t.place(cachee, {m, 7});
    t.calculeTout();
    EXPECT_EQ(t.etat(un), 0);
    EXPECT_EQ(t.v(un, 2), 2);
    EXPECT_EQ(t.v(cachee, 2), 7);

    // A zoom to 80 pixels a unit about the same origin: the curve follows the view.
    t.f->zoom = 40;
    calculeTransformationEcran(*t.f);
    recalculeObjetsDependantDeLaFenetre(*t.f);
    EXPECT_EQ(t.cellule(y, 1).x, 120);
    EXPECT_EQ(t.cellule(y, 1).y, 280);
}

TEST(FXcalculNombres, Commandes) {
    auto repetition = [](double fois) { return [=](FigureEvaluee& t) { return t.avecReels(22, {}, {fois, 0}); }; };
    auto tableau = [](double lignes, double decimales) {
        return [=](FigureEvaluee& t) { return t.avecReels(127, {t.point(1, 2)}, {0, 1, lignes, decimales}, {m, m, m, m}); };
    };
    auto zoom = [](double k) { return [=](FigureEvaluee& t) { return t.avecReels(172, {t.point(0, 0)}, {k}); }; };
    const std::vector<CasCalcul> cas = {
        {"repeter 1e8 fois", repetition(1e8), 0, {1e8}},
        {"repeter 2.5 fois", repetition(2.5), 452, {}, [](FigureEvaluee& t) { t.place(9, {3}); }, {3}},
        {"repeter 0 fois", repetition(0), 452},
        {"repeter 1e8 + 1 fois", repetition(1e8 + 1), 452},
        {"tableau de 500 lignes a 6 decimales", tableau(500, 6), 0, {0, 1, 500, 6}},
        {"tableau de 10 lignes a 1e-9 pres", tableau(10 + 1e-9, 0), 0, {0, 1, 10 + 1e-9, 0}},
        {"tableau de 501 lignes", tableau(501, 2), 452, {}, [](FigureEvaluee& t) { t.place(12, {500}); },
         {0, 1, 500, 2}},
        {"tableau de 0 ligne", tableau(0, 2), 452},
        {"colonne a 7 decimales", tableau(10, 7), 452, {}, [](FigureEvaluee& t) { t.place(13, {0}); }, {0, 1, 10, 0}},
        {"colonne a 2.5 decimales", tableau(10, 2.5), 452},
        {"zoom de rapport 100", zoom(100), 0, {100}},
        {"zoom de rapport 0.01", zoom(0.01), 0, {0.01}},
        {"zoom de rapport 0.005", zoom(0.005), 452, {}, [](FigureEvaluee& t) { t.place(10, {2}); }, {2}},
        {"zoom de rapport 100.5", zoom(100.5), 452},
    };
    tests::verifieCas(cas, precision);
}

}  // namespace
}  // namespace flatfig
