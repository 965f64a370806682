// Evaluation of transformations, frames, vectors and length units. The
// coefficients expected are those of maps worked out by hand (quarter turns,
// reflections in y = x and y = 1, a translation followed by a quarter turn).
// Constant coefficients are given as the creation of the object sets them.
#include "flatfig/modele/FXcalculTransformations.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "test/support/CasCalcul.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
using tests::CasCalcul;
using tests::FigureEvaluee;
// The expected coefficients are whole numbers, but pi/2 has no exact double and its cosine comes
// out near 6e-17, so results are compared within this tolerance and not for equality.
constexpr double precision = 1e-12;

// A construction whose formulas read the vectors given, then the reals.
int avecVecteurs(FigureEvaluee& t, TnumeroConstruction c, std::vector<int> parents,
                 std::vector<std::array<double, 2>> vecteurs, std::vector<double> reels = {}) {
    // The vectors and reals are created before the object, so the object comes after everything
    // its formulas read.
    std::vector<int> lus;
    for (auto v : vecteurs) lus.push_back(t.donne(G::vecteur, {v[0], v[1]}));
    std::vector<int> reelsLus;
    for (double v : reels) reelsLus.push_back(t.reel(v));
    const int n = t.objet(c, parents);
    // The order of these calls is the order of the formulas: construction 55 gets i, j, then its
    // two lengths, and swapping the two loops would hand it a real where it expects a vector.
    for (int u : lus) t.lit(n, u, G::vecteur);
    for (int r : reelsLus) t.lit(n, r);
    return n;
}
// Six coefficients stored by rows: x' = c0 x + c1 y + c2 and y' = c3 x + c4 y + c5.
const std::vector<double> identite = {1, 0, 0, 0, 1, 0};

// A case gives a title, the function that builds the object, the expected error (0 for none) and
// the expected values. Two more fields may follow: a change made to the figure and the values
// expected after it, which shows that an object in error recovers.
TEST(FXcalculTransformations, Transformations) {
    // In the case of ratio 1e-7 the centre is object 9 and the ratio object 10, hence place(10,
    // {3}). With ratio 3 about (1,1), x' = 3(x - 1) + 1 = 3x - 2, the same values as in the case
    // just before it.
    const std::vector<CasCalcul> cas = {
        {"translation de vecteur (2,3)",
         [](FigureEvaluee& t) {
             const int u = t.donne(G::vecteur, {2, 3});
             // The object starts from the identity and only c2 and c5 change, to 2 and 3: (1,1)
             // goes to (3,4).
             const int n = t.objet(38, {}, identite);
             t.lit(n, u, G::vecteur);
             return n;
         },
         0, {1, 0, 2, 0, 1, 3}},
        {"translation transformant (1,1) en (4,5)",
         [](FigureEvaluee& t) { return t.objet(104, {t.point(1, 1), t.point(4, 5)}, identite); }, 0, {1, 0, 3, 0, 1, 4}},
        {"symetrie d'axe y = x", [](FigureEvaluee& t) { return t.objet(39, {t.point(0, 0), t.point(1, 1)}); }, 0,
         {0, 1, 0, 1, 0, 0}},
        {"symetrie d'axe y = 1", [](FigureEvaluee& t) { return t.objet(39, {t.point(0, 1), t.point(1, 1)}); }, 0,
         {1, 0, 0, 0, -1, 2}},
        {"symetrie d'axe nul", [](FigureEvaluee& t) { return t.objet(39, {t.point(0, 1), t.point(0, 1)}); }, 438},
        {"symetrie de centre (1,2)", [](FigureEvaluee& t) { return t.objet(40, {t.point(1, 2)}, {-1, 0, 0, 0, -1, 0}); }, 0,
         {-1, 0, 2, 0, -1, 4}},
        {"homothetie de centre (1,1) et de rapport 3",
         [](FigureEvaluee& t) { return t.avecReels(41, {t.point(1, 1)}, {3}, {0, 0, 0, 0, 0, 0}); }, 0, {3, 0, -2, 0, 3, -2}},
        {"homothetie de rapport 1e-7", [](FigureEvaluee& t) { return t.avecReels(41, {t.point(1, 1)}, {1e-7}, {0, 0, 0, 0, 0, 0}); },
         423, {}, [](FigureEvaluee& t) { t.place(10, {3}); }, {3, 0, -2, 0, 3, -2}},
        {"homothetie transformant (1,0) en (3,0)",
         [](FigureEvaluee& t) { return t.objet(42, {t.point(0, 0), t.point(1, 0), t.point(3, 0)}, {0, 0, 0, 0, 0, 0}); }, 0,
         {3, 0, 0, 0, 3, 0}},
        {"homothetie, points non alignes",
         [](FigureEvaluee& t) { return t.objet(42, {t.point(0, 0), t.point(1, 0), t.point(3, 1)}); }, 420},
        // (x, y) -> (x + 1, y) then a quarter turn about the origin: (-y, x + 1).
        {"composee",
         [](FigureEvaluee& t) {
             // The first parent is applied first. The other order would give (1 - y, x), that is
             // {0, -1, 1, 1, 0, 0}, so this case fixes the order of the parents.
             return t.objet(43, {t.donne(G::transformation, {1, 0, 1, 0, 1, 0}),
                                 t.donne(G::transformation, {0, -1, 0, 1, 0, 0})});
         },
         0, {0, -1, 0, 1, 0, 1}},
        // A quarter turn about (1,1): (x, y) -> (2 - y, x).
        {"rotation de 90 degres", [](FigureEvaluee& t) { return t.avecReels(159, {t.point(1, 1)}, {90}, {}, etatDegres); }, 0,
         {0, -1, 2, 1, 0, 0, 90}},
        {"rotation d'angle donne par trois points",
         [](FigureEvaluee& t) { return t.objet(160, {t.point(1, 1), t.point(0, 0), t.point(1, 0), t.point(0, 1)}); }, 0,
         {0, -1, 2, 1, 0, 0}},
        {"rotation d'angle non defini",
         [](FigureEvaluee& t) { return t.objet(160, {t.point(1, 1), t.point(0, 0), t.point(0, 0), t.point(0, 1)}); }, 454},
        {"similitude pi/2, rapport 2",
         [](FigureEvaluee& t) { return t.avecReels(161, {t.point(0, 0)}, {std::numbers::pi / 2, 2}); }, 0,
         {0, -2, 0, 2, 0, 0}},
        {"similitude de rapport nul", [](FigureEvaluee& t) { return t.avecReels(161, {t.point(0, 0)}, {1, 0}); }, 443},
        {"similitude transformant (1,0) en (0,2)",
         [](FigureEvaluee& t) { return t.objet(162, {t.point(0, 0), t.point(1, 0), t.point(0, 2)}); }, 0, {0, -2, 0, 2, 0, 0}},
        {"similitude, M au centre", [](FigureEvaluee& t) { return t.objet(162, {t.point(0, 0), t.point(0, 0), t.point(0, 2)}); },
         444},
    };
    tests::verifieCas(cas, precision);
}

// Constructions 55 to 58 hold more than a vector: 56 keeps the length before the components,
// sqrt(9 + 16) = 5 then 3 and 4, and 58 keeps the components in the plane before the coordinates
// given, 1 (2,0) + 2 (0,3) = (2,6) then 1 and 2.
TEST(FXcalculTransformations, ReperesVecteursEtUnites) {
    // Unit vector at 1.5 degrees from (1,0). Its determinant with (1,0) is about 0.026, well away
    // from zero, so error 448 must also cover axes that are merely close in direction.
    const double c15 = std::cos(1.5 * std::numbers::pi / 180), s15 = std::sin(1.5 * std::numbers::pi / 180);
    // In the collinear case object 9 is the origin and 10 and 11 are the vectors, so place(11, {0,
    // 2}) replaces j. With j twice as long the y range [-6, 4] becomes [-3, 2], while the x range
    // stays.
    const std::vector<CasCalcul> cas = {
        // The visible window is [-5, 5] x [-5, 5] (400 pixels, 40 a unit),
        // from the origin (1,1): [-6, 4] on both axes.
        {"repere", [](FigureEvaluee& t) { return avecVecteurs(t, 55, {t.point(1, 1)}, {{1, 0}, {0, 1}}, {1, 1}); }, 0,
         {1, 1, 1, 0, 0, 1, -6, 4, -6, 4}},
        {"repere d'axes colineaires", [](FigureEvaluee& t) { return avecVecteurs(t, 55, {t.point(1, 1)}, {{1, 0}, {2, 0}}, {1, 1}); },
         448, {}, [](FigureEvaluee& t) { t.place(11, {0, 2}); }, {1, 1, 1, 0, 0, 2, -6, 4, -3, 2}},
        {"repere d'axes a 1,5 degre",
         [=](FigureEvaluee& t) { return avecVecteurs(t, 55, {t.point(0, 0)}, {{1, 0}, {c15, s15}}, {1, 1}); }, 448},
        {"unite de longueur", [](FigureEvaluee& t) { return avecVecteurs(t, 56, {}, {{3, 4}}); }, 0, {5, 3, 4}},
        {"unite de longueur nulle", [](FigureEvaluee& t) { return avecVecteurs(t, 56, {}, {{0, 0}}); }, 451},
        {"vecteur", [](FigureEvaluee& t) { return avecVecteurs(t, 57, {}, {{2, -1}}); }, 0, {2, -1}},
        {"vecteur dans Vovi", [](FigureEvaluee& t) { return t.avecReels(58, {objetRepere}, {1, 2}); }, 0, {1, 2, 1, 2}},
        {"vecteur dans un repere i(2,0) j(0,3)",
         [](FigureEvaluee& t) { return t.avecReels(58, {t.donne(G::repere, {1, 1, 2, 0, 0, 3})}, {1, 2}); }, 0, {2, 6, 1, 2}},
    };
    tests::verifieCas(cas, precision);
}

}  // namespace
}  // namespace flatfig
