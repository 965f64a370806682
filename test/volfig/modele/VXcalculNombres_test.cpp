// Numbers, vectors, measures, displays, sequences and command objects
// computed through the evaluation entry: their formulas into their values,
// the ranges those values must keep with each refusal, and the measure or
// display that follows.
#include "volfig/modele/VXcalculNombres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "test/volfig/modele/FigureAutresEssai.h"
#include "volfig/modele/VXmesuresConstruction.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXsuites.h"

namespace {

using namespace tests;
using volfig::Tvecteur;
constexpr double pi = std::numbers::pi;

struct Nombres : FigureAutres {
    std::uint8_t unite(double longueur) {
        return ajoute(fig, TgenreObjet::uniteLongueur, 56, "U", {longueur, longueur, 0, 0});
    }
};

// The free integer between bounds a and b placed by its parameter t (value
// 4): the nearest integer, a half to the even one, brought back inside by
// one; t then follows the integer kept, except between equal bounds.
TEST_F(Nombres, EntierLibre) {
    const auto a = reel("a", 0), b = reel("b", 0);
    reel("g", 2);
    struct Cas {
        double a, b, t;
        int phrase;
        double entier, tApres;
    };
    const Cas cas[] = {
        {5, 2, 0, 0, 5, 0},          {5, 2, 1, 0, 2, 1},
        {5, 2, 0.5, 0, 4, 1.0 / 3},  // 3.5 goes to 4
        {0, 10, 0.25, 0, 2, 0.2},    // 2.5 goes to 2
        {0, 3, 1.2, 0, 3, 1},        // 3.6 gives 4, one above: 3
        {0, 3, -0.2, 0, 0, 0},       // -0.6 gives -1, one below: 0
        {4, 4, 0.7, 0, 4, 0.7},      // equal bounds: t stays
        {0, 3, 2, 452, 0, 0},        // 6 is still outside after one step back
        {-2e9, 0, 0.5, 449, 0, 0},   {0, 1.5e9, 0.5, 449, 0, 0},
        {0, 1e9, 0.5, 452, 0, 0},    // 5e8 is beyond 30000
    };
    for (const Cas& k : cas) {
        fixe(a, 1, k.a);
        fixe(b, 1, k.b);
        const auto o = objet(44, {}, {"a", "b", "g"}, {0, 0, 0, k.t, 0});
        SCOPED_TRACE(::testing::Message() << k.a << ".." << k.b << " t=" << k.t);
        ASSERT_EQ(calcule(o), k.phrase);
        if (k.phrase != 0) continue;
        EXPECT_EQ(v(o, 1), k.entier);
        EXPECT_NEAR(v(o, 4), k.tApres, 1e-15);
        EXPECT_EQ(v(o, 5), 2) << "the keyboard step follows";
    }
    fixe(a, 1, 2);
    fixe(b, 1, 6);
    const auto reelLibre = objet(45, {}, {"a", "b", "g"}, {0, 0, 0, 0.25, 0});
    ASSERT_EQ(calcule(reelLibre), 0);
    EXPECT_DOUBLE_EQ(v(reelLibre, 1), 3);
}

TEST_F(Nombres, CommandesEtLeursBornes) {
    const auto c = reel("c", 0), d = reel("d", 0);
    vecteur("f", {3, 0, 4});
    vecteur("n", {0, 0, 0});
    struct Cas {
        volfig::TnumeroConstruction construction;
        std::vector<std::string> formules;
        double c, d;
        int phrase;
    };
    const Cas cas[] = {
        // Repetitions: a count from 1 to 1e8, else undefined without a phrase.
        {22, {"c", "100"}, 3, 0, 0},
        {22, {"c", "100"}, 1e8, 0, 0},
        {22, {"c", "100"}, 0, 0, sansPhrase},
        {22, {"c", "100"}, 1.5, 0, sansPhrase},
        {22, {"c", "100"}, 1e8 + 1, 0, sansPhrase},
        // Oblique projection: each parameter at most 2 in magnitude.
        {196, {"c", "d"}, 2, -2, 0},
        {196, {"c", "d"}, 2.5, 0, 452},
        {196, {"c", "d"}, 0, -2.01, 452},
        {145, {"0", "0", "0", "c"}, 1, 0, 480},
        {169, {"vec(n)", "c"}, 1, 0, 480},
    };
    for (const Cas& k : cas) {
        fixe(c, 1, k.c);
        fixe(d, 1, k.d);
        EXPECT_EQ(calcule(objet(k.construction, {}, k.formules)), k.phrase)
            << +k.construction << " " << k.c << " " << k.d;
    }

    // Rotation commands: the axis normalised, the angle in radians.
    fixe(c, 1, 90);
    // A constant formula is not run again: its value is the one stored.
    const auto absolue = objet(145, {}, {"0", "0", "2", "c"}, {0, 0, 0, 0, 0, 0, 2, 0});
    volfig::fixeBitsEtat(fig.objets[absolue], 1, true);
    ASSERT_EQ(calcule(absolue), 0);
    EXPECT_VECTEUR_NEAR(lit(absolue, 1), (Tvecteur{0, 0, 1}), 0);
    EXPECT_DOUBLE_EQ(v(absolue, 4), pi / 2);
    EXPECT_DOUBLE_EQ(v(absolue, 8), 90);
    fixe(c, 1, 1);
    const auto relative = objet(169, {}, {"vec(f)", "c"});
    ASSERT_EQ(calcule(relative), 0);
    EXPECT_VECTEUR_NEAR(lit(relative, 1), (Tvecteur{0.6, 0, 0.8}), 1e-15);
    EXPECT_DOUBLE_EQ(v(relative, 4), 1);
}

// Row counts from 1 to 500 and decimal counts from 0 to 6, each an integer
// within 1e-8.
TEST_F(Nombres, Tableau) {
    const auto lignes = reel("r", 0), decimales = reel("d", 0);
    const auto p = point({1, 2, 3});
    struct Cas {
        double lignes, decimales;
        int phrase;
    };
    const Cas cas[] = {{500, 6, 0},     {1, 0, 0},    {0, 2, 452},  {501, 2, 452},          {10.5, 2, 452},
                       {10 + 5e-9, 2, 0}, {10, 7, 452}, {10, -1, 452}, {10, 1.5, 452}, {10, 3 - 5e-9, 0}};
    for (const Cas& k : cas) {
        fixe(lignes, 1, k.lignes);
        fixe(decimales, 1, k.decimales);
        const auto o = objet(127, {p, p}, {"0", "1", "r", "2", "d"}, {0, 0, 0, 0, 0});
        EXPECT_EQ(calcule(o), k.phrase) << k.lignes << " rows, " << k.decimales << " decimals";
    }
}

// Decimal counts of displays: below 0 is 0, above 6 is 6, halves go even.
TEST_F(Nombres, Affichages) {
    const auto d = reel("d", 0);
    const auto a = point({0, 0, 0}, "A"), b = point({3, 4, 0}, "B");
    for (const auto& [donnee, attendu] : std::vector<std::pair<double, double>>{
             {-3, 0}, {9, 6}, {2.5, 2}, {3.5, 4}, {4.2, 4}}) {
        fixe(d, 1, donnee);
        const auto o = objet(59, {a}, {"d"});
        ASSERT_EQ(calcule(o), 0);
        EXPECT_EQ(v(o, 3), attendu) << donnee;
    }
    // The length of a segment in a unit of 2.
    fixe(d, 1, 2);
    const auto deux = unite(2);
    const auto longueur = objet(113, {a, b}, {"d"});
    fig.objets[longueur].uniteLongueur = deux;
    ASSERT_EQ(calcule(longueur), 0);
    EXPECT_DOUBLE_EQ(v(longueur, 4), 2.5);
    // Coordinates in a frame whose axes are the coordinate axes doubled: halved.
    const auto cadre = repere({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2});
    const auto coordonnees = objet(60, {cadre, b}, {"d"});
    ASSERT_EQ(calcule(coordonnees), 0);
    EXPECT_VECTEUR_NEAR(lit(coordonnees, 4), (Tvecteur{1.5, 2, 0}), 0);
    // The plane 2X + 4Y + 6Z = 8 shown with 0 decimals.
    fixe(d, 1, 0);
    const auto p = point({4, 0, 0}), q = point({0, 2, 0}), r = point({0, 0, 4.0 / 3});
    const auto equation = objet(170, {1, p, q, r}, {"d"});
    ASSERT_EQ(calcule(equation), 0);
    EXPECT_EQ(volfig::texteEquationPlan(fig, equation).vue(), " X +2Y +3Z = 4");
    const auto plat = objet(170, {1, a, a, b}, {"d"});
    EXPECT_EQ(calcule(plat), 478);
}

// Measures through the entry: the vector of a coordinate measure is its
// formula's; a frame with doubled axes halves it.
TEST_F(Nombres, Mesures) {
    vecteur("f", {2, 4, 6});
    const auto cadre = repere({5, 5, 5}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2});
    const double attendu[] = {1, 2, 3};
    const volfig::TnumeroConstruction coordonnees[] = {51, 52, 186};
    for (int k = 0; k < 3; ++k) {
        const auto o = objet(coordonnees[k], {cadre}, {"vec(f)"});
        ASSERT_EQ(calcule(o), 0);
        EXPECT_DOUBLE_EQ(v(o, 1), attendu[k]) << +coordonnees[k];
        EXPECT_VECTEUR_NEAR(lit(o, 2), (Tvecteur{2, 4, 6}), 0);
    }
    const auto plat = repere({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1});
    EXPECT_EQ(calcule(objet(51, {plat}, {"vec(f)"})), 477);
    const auto a = point({0, 0, 0}), b = point({4, 0, 0}), c = point({0, 3, 0});
    const auto deux = unite(2);
    const auto aire = objet(47, {a, b, c});
    fig.objets[aire].uniteLongueur = deux;
    ASSERT_EQ(calcule(aire), 0);
    EXPECT_DOUBLE_EQ(v(aire, 1), 6.0 / 4);
}

// Numbers and vectors from their formulas, undefined while a formula
// cannot be computed and back after.
TEST_F(Nombres, NombresEtVecteurs) {
    const auto a = reel("a", 0);
    vecteur("f", {1, -2, 0.5});
    const auto inverse = objet(53, {}, {"1/a"}, {7});
    EXPECT_EQ(calcule(inverse), 425);
    EXPECT_EQ(v(inverse, 1), 7);
    fixe(a, 1, 4);
    EXPECT_EQ(calcule(inverse), 0);
    EXPECT_EQ(v(inverse, 1), 0.25);
    const auto w = objet(57, {}, {"a*vec(f)"});
    ASSERT_EQ(calcule(w), 0);
    EXPECT_VECTEUR_NEAR(lit(w, 1), (Tvecteur{4, -8, 2}), 0);
    fig.objets[a].indefini = 1;
    EXPECT_EQ(calcule(w), 421);
}

// The first index of a sequence, an integer from 0 to 30000, and its first
// terms into the values that start its cache, then its record prepared:
// its terms are computed from it. The first zero term of a sequence, 460
// when there is none. A callable object without its record cannot be
// computed.
TEST_F(Nombres, Suites) {
    const auto q = reel("q", 0);
    reel("u", 5);
    reel("w", 7);
    for (double indice : {-1.0, 30001.0, 2.5}) {
        fixe(q, 1, indice);
        EXPECT_EQ(calcule(objet(101, {}, {"q", "1"})), 453) << indice;
    }
    fixe(q, 1, 3);
    const auto explicite = objet(101, {}, {"q", "n;n-5"});
    EXPECT_EQ(calcule(explicite), 0);
    EXPECT_EQ(v(explicite, 1), 3);
    std::uint8_t erreur = 0;
    double terme = 0;
    volfig::termeSuiteExplicite(*volfig::fonctionDeObjet(fig, explicite), erreur, terme, 7);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(terme, 2);
    const auto recurrente = objet(102, {}, {"q", "1", "u"});
    EXPECT_EQ(calcule(recurrente), 0);
    EXPECT_EQ((std::vector<double>{v(recurrente, 3), v(recurrente, 4), v(recurrente, 5), v(recurrente, 6)}),
              (std::vector<double>{0, 3, 5, 5}));
    const auto deuxTermes = objet(103, {}, {"q", "1", "u", "w"});
    EXPECT_EQ(calcule(deuxTermes), 0);
    EXPECT_EQ((std::vector<double>{v(deuxTermes, 3), v(deuxTermes, 4), v(deuxTermes, 5), v(deuxTermes, 6),
                                   v(deuxTermes, 7), v(deuxTermes, 8)}),
              (std::vector<double>{0, 4, 7, 5, 7, 5}));

    const auto zero = objet(129, {explicite});
    EXPECT_EQ(calcule(zero), 0);
    EXPECT_EQ(v(zero, 1), 5) << "u(5) = 0";
    fig.objets[explicite].indefini = 1;
    EXPECT_EQ(calcule(objet(129, {explicite})), 421) << "built on a sequence that cannot be computed";
    fig.objets[explicite].indefini = 0;
    EXPECT_EQ(calcule(objet(129, {recurrente})), 460) << "constant 1: no zero term";
    const auto f = objet(54, {}, {"x;x+1"});
    EXPECT_EQ(calcule(f), 0);

    avecFonction = false;
    EXPECT_EQ(calcule(objet(54, {}, {"x;x+1"})), 425) << "no record";
    EXPECT_EQ(calcule(objet(101, {}, {"q", "n;n"})), 425);
}

}  // namespace
