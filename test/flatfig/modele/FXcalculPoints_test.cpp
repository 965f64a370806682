// Evaluation of the constructions that produce a point. Expected coordinates
// are worked out by hand from the figures of each row (right triangles,
// 3-4-5 circles, quarter turns), so they do not come from the code.
#include "flatfig/modele/FXcalculPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "test/support/CasCalcul.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
using tests::CasCalcul;
using tests::FigureEvaluee;
// Quiet NaN compares unequal to everything, itself included, so a result built on it has to be
// checked through the object's state and not by comparing coordinates.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// Tolerance for the tables whose results come from short sums, products and rotations. The
// intersections pass their own looser one, so tightening this value does not affect them.
constexpr double precision = 1e-12;
constexpr double pi = std::numbers::pi;

// Builds a line object from two new free points, so one call takes three object numbers: the two
// points, then the line. A row that later places an object by its number has to count all three.
int droite(FigureEvaluee& t, double x1, double y1, double x2, double y2) {
    return t.objet(30, {t.point(x1, y1), t.point(x2, y2)});
}

// Covers free points, points held by a parameter on a segment, line, ray, circle or arc, and
// points given by coordinates in a frame. Degenerate supports differ by construction: a segment
// with equal ends still gives its end, (1,1) + 0.5 (0,0), while a line with equal points answers
// 438 and a ray 417.
TEST(FXcalculPoints, PointsLibresEtPointsParametres) {
    // A row holds a label, a builder returning the number of the object under test, the expected
    // state (0 when defined) and the expected coordinates. Rows that start undefined may add a
    // change to the figure and the coordinates expected after it. That change names objects by
    // number: the first one built is 9, and braced lists are evaluated left to right. In the row
    // with distance -1 the points are 9 and 10 and the real is 11, so placing 5 there gives 5
    // (3,4)/5 = (3,4). Adding or reordering objects in a builder shifts these numbers.
    const std::vector<CasCalcul> cas = {
        {"point libre", [](FigureEvaluee& t) { return t.point(2, 3); }, 0, {2, 3}},
        {"sur un segment", [](FigureEvaluee& t) { return t.objet(3, {t.point(0, 0), t.point(4, 2)}, {0, 0, 0.25}); }, 0,
         {1, 0.5}},
        {"sur un segment aux extremites confondues",
         [](FigureEvaluee& t) { return t.objet(3, {t.point(1, 1), t.point(1, 1)}, {0, 0, 0.5}); }, 0, {1, 1}},
        {"sur une droite (deux points)",
         [](FigureEvaluee& t) { return t.objet(5, {t.point(1, 1), t.point(3, 2)}, {0, 0, 2}); }, 0, {5, 3}},
        {"sur une droite objet: sa direction unitaire",
         [](FigureEvaluee& t) { return t.objet(5, {droite(t, 0, 1, 4, 1), 0}, {0, 0, 3}); }, 0, {3, 1}},
        {"abscisse entiere sur une droite", [](FigureEvaluee& t) { return t.objet(1, {t.point(1, 1), t.point(3, 2)}, {0, 0, -1}); },
         0, {-1, 0}},
        {"sur une droite aux points confondus",
         [](FigureEvaluee& t) { return t.objet(5, {t.point(1, 1), t.point(1, 1)}, {0, 0, 2}); }, 438, {},
         [](FigureEvaluee& t) { t.place(10, {3, 2}); }, {5, 3}},
        {"sur une demi-droite aux points confondus",
         [](FigureEvaluee& t) { return t.objet(4, {t.point(1, 1), t.point(1, 1)}, {0, 0, 2}); }, 417},
        {"coordonnees entieres dans Vovi", [](FigureEvaluee& t) { return t.objet(2, {objetRepere}, {0, 0, 2, -1}); }, 0,
         {2, -1}},
        {"coordonnees entieres dans un repere O(1,1) i(2,0) j(0,3)",
         [](FigureEvaluee& t) { return t.objet(2, {t.donne(G::repere, {1, 1, 2, 0, 0, 3})}, {0, 0, 1, 1}); }, 0, {3, 4}},
        {"coordonnees donnees par expressions",
         [](FigureEvaluee& t) { return t.avecReels(134, {t.donne(G::repere, {1, 1, 2, 0, 0, 3})}, {-1, 2}); }, 0, {-1, 7}},
        {"dans un cadre (0,0)-(10,20)",
         [](FigureEvaluee& t) { return t.objet(133, {t.objet(157, {t.point(10, 0), t.point(0, 20)})}, {0, 0, 0.5, 0.25}); },
         0, {5, 5}},
        {"sur un cercle, t = pi/2", [](FigureEvaluee& t) { return t.objet(6, {t.cercle(1, 1, 2)}, {0, 0, pi / 2}); }, 0,
         {1, 3}},
        {"sur un cercle de rayon nul", [](FigureEvaluee& t) { return t.objet(6, {t.cercle(1, 1, 0)}, {0, 0, 1}); }, 0,
         {1, 1}},
        // Half-circle from (2,0) to (-2,0): angles 0 and 180.
        {"sur un demi-cercle, t = 0.5",
         [](FigureEvaluee& t) { return t.objet(7, {t.objet(151, {t.point(2, 0), t.point(-2, 0)})}, {0, 0, 0.5}); }, 0,
         {0, 2}},
        // From (0,-2) to (0,2): angles 270 and 90, run through 0 (90 + 360).
        {"sur un arc qui passe par 0 degre",
         [](FigureEvaluee& t) { return t.objet(7, {t.objet(151, {t.point(0, -2), t.point(0, 2)})}, {0, 0, 0.5}); }, 0,
         {2, 0}},
        {"sur un cercle a 90 degres", [](FigureEvaluee& t) { return t.avecReels(135, {t.cercle(1, 1, 2)}, {90}, {}, etatDegres); },
         0, {1, 3}},
        {"abscisse 2 sur (1,1)(2,3)", [](FigureEvaluee& t) { return t.avecReels(8, {t.point(1, 1), t.point(2, 3)}, {2}); }, 0,
         {3, 5}},
        {"a distance 10 de l'origine d'une demi-droite",
         [](FigureEvaluee& t) { return t.avecReels(9, {t.point(0, 0), t.point(3, 4)}, {10}); }, 0, {6, 8}},
        {"a distance negative", [](FigureEvaluee& t) { return t.avecReels(9, {t.point(0, 0), t.point(3, 4)}, {-1}); }, 424, {},
         [](FigureEvaluee& t) { t.place(11, {5}); }, {3, 4}},
        {"a distance d'une demi-droite nulle",
         [](FigureEvaluee& t) { return t.avecReels(9, {t.point(1, 1), t.point(1, 1)}, {1}); }, 417},
    };
    // Rows on a line given by two points scale the vector between them, (1,1) + 2 (2,1) = (5,3),
    // whereas the row on a line object scales a unit direction, (0,1) + 3 (1,0) = (3,1). Mixing
    // the two conventions would give (12,1) for the latter.
    tests::verifieCas(cas, precision);
}

// Checks which of two intersections is returned as well as where it lies. Along the line's own
// direction the first point comes first, so swapping the two points that define the line would
// swap the answers. At a tangency both choices give the same point.
TEST(FXcalculPoints, Intersections) {
    // A circle built by the helper takes three numbers: centre, a point on it, then the circle. In
    // the row of separate circles the first one is 9 to 11 and the second 12 to 14, so the change
    // moves centre 12 to (8,0) and also point 13 to (13,0), which keeps the radius at 5.
    const std::vector<CasCalcul> cas = {
        {"droites secantes",
         [](FigureEvaluee& t) { return t.objet(10, {t.point(0, 0), t.point(2, 2), t.point(0, 2), t.point(2, 0)}); }, 0,
         {1, 1}},
        {"droites paralleles",
         [](FigureEvaluee& t) { return t.objet(10, {t.point(0, 0), t.point(1, 0), t.point(0, 1), t.point(1, 1)}); }, 429, {},
         [](FigureEvaluee& t) { t.place(12, {1, 2}); }, {-1, 0}},
        {"droite aux points confondus",
         [](FigureEvaluee& t) { return t.objet(10, {t.point(0, 0), t.point(0, 0), t.point(0, 2), t.point(2, 0)}); }, 438},
        // The line through (4,2) along (1,1) meets y = 0 at (2,0).
        {"projection parallelement a une direction",
         [](FigureEvaluee& t) {
             // The antecedents are the point to project, two points of the target line, then two
             // points giving the direction. Only the difference of the last pair matters: (0,0)
             // and (1,1) stand for the direction (1,1).
             return t.objet(176, {t.point(4, 2), t.point(0, 0), t.point(1, 0), t.point(0, 0), t.point(1, 1)});
         },
         0, {2, 0}},
        {"projection parallelement a la droite meme",
         [](FigureEvaluee& t) {
             // The last pair gives the direction (1,0), which is that of the target line y = 0.
             // The projecting line y = 2 never meets it, hence the same reason 429 as for two
             // parallel lines.
             return t.objet(176, {t.point(4, 2), t.point(0, 0), t.point(1, 0), t.point(5, 5), t.point(6, 5)});
         },
         429},
        // Circle of centre (0,0) and radius 5; the line y = 3 meets it at (-4,3) then (4,3) along (1,0).
        {"droite et cercle, premier point", [](FigureEvaluee& t) { return t.objet(11, {t.point(-10, 3), t.point(10, 3), t.cercle(0, 0, 5)}); },
         0, {-4, 3}},
        {"droite et cercle, second point",
         [](FigureEvaluee& t) {
             // The empty braces leave the initial values alone so that the state flag can follow.
             // This flag selects the second intersection; without it the row above gets (-4,3)
             // from the same figure.
             return t.objet(11, {t.point(-10, 3), t.point(10, 3), t.cercle(0, 0, 5)}, {}, etatModeAlternatif);
         },
         0, {4, 3}},
        {"droite tangente", [](FigureEvaluee& t) { return t.objet(11, {t.point(-10, 5), t.point(10, 5), t.cercle(0, 0, 5)}); }, 0,
         {0, 5}},
        // r^2 - d^2 = 25 - (5 + 5e-8)^2, about -5e-7: still touching, at the foot.
        {"droite tangente a l'arrondi pres",
         [](FigureEvaluee& t) {
             // The flag asks for the second point, yet both choices collapse to the foot of the
             // perpendicular from the centre. The expected y is that of the line, 5 + 5e-8, and
             // not the 5 of the circle: the gap of 5e-8 exceeds the tolerance of 1e-9, so the row
             // tells the two apart.
             return t.objet(11, {t.point(-10, 5 + 5e-8), t.point(10, 5 + 5e-8), t.cercle(0, 0, 5)}, {}, etatModeAlternatif);
         },
         0, {0, 5 + 5e-8}},
        {"droite exterieure", [](FigureEvaluee& t) { return t.objet(11, {t.point(-10, 6), t.point(10, 6), t.cercle(0, 0, 5)}); },
         430, {}, [](FigureEvaluee& t) { t.place(9, {-10, 4}), t.place(10, {10, 4}); }, {-3, 4}},
        {"autre que (4,3)",
         [](FigureEvaluee& t) { return t.objet(12, {t.point(-10, 3), t.point(10, 3), t.cercle(0, 0, 5), t.point(4, 3)}); }, 0,
         {-4, 3}},
        {"autre que (-4,3)",
         [](FigureEvaluee& t) { return t.objet(12, {t.point(-10, 3), t.point(10, 3), t.cercle(0, 0, 5), t.point(-4, 3)}); },
         0, {4, 3}},
        // |(4.0002,3)| = 5.00016: off the circle by more than 1e-4.
        {"autre qu'un point hors du cercle",
         [](FigureEvaluee& t) {
             // The excluded point is still on the line y = 3, so only the circle test can refuse
             // it. The next row is the reverse: (3,4) is at distance 5 from the centre but off the
             // line. Together they require the point to lie on both.
             return t.objet(12, {t.point(-10, 3), t.point(10, 3), t.cercle(0, 0, 5), t.point(4.0002, 3)});
         },
         442},
        {"autre qu'un point hors de la droite",
         [](FigureEvaluee& t) { return t.objet(12, {t.point(-10, 3), t.point(10, 3), t.cercle(0, 0, 5), t.point(3, 4)}); }, 442},
        // Centres (0,0) and (8,0), radii 5: the points (4,-3) (right of the line of centres) and (4,3).
        {"deux cercles, premier point", [](FigureEvaluee& t) { return t.objet(13, {t.cercle(0, 0, 5), t.cercle(8, 0, 5)}); }, 0,
         {4, -3}},
        {"deux cercles, second point",
         [](FigureEvaluee& t) { return t.objet(13, {t.cercle(0, 0, 5), t.cercle(8, 0, 5)}, {}, etatModeAlternatif); }, 0,
         {4, 3}},
        {"cercles tangents",
         [](FigureEvaluee& t) { return t.objet(13, {t.cercle(0, 0, 5), t.cercle(10, 0, 5)}, {}, etatModeAlternatif); }, 0,
         {5, 0}},
        {"cercles concentriques", [](FigureEvaluee& t) { return t.objet(13, {t.cercle(0, 0, 5), t.cercle(0, 0, 3)}); }, 437},
        {"cercles separes", [](FigureEvaluee& t) { return t.objet(13, {t.cercle(0, 0, 5), t.cercle(20, 0, 5)}); }, 431, {},
         [](FigureEvaluee& t) { t.place(12, {8, 0}), t.place(13, {13, 0}); }, {4, -3}},
        {"deux cercles, autre que (4,3)",
         [](FigureEvaluee& t) { return t.objet(14, {t.cercle(0, 0, 5), t.cercle(8, 0, 5), t.point(4, 3)}); }, 0, {4, -3}},
    };
    // Looser than the other tables. The distance from the foot to an intersection is the square
    // root of r^2 - d^2, which magnifies rounding when the two terms are close.
    tests::verifieCas(cas, 1e-9);
}

TEST(FXcalculPoints, CentresEtBarycentres) {
    // Triangle (0,0), (4,0), (0,3): sides 5, 3, 4; incentre (1,1), circumcentre
    // (2,1.5), orthocentre at the right angle (0,0).
    auto triangle = [](FigureEvaluee& t, TnumeroConstruction c) {
        // The right angle makes the centres easy to check: the circumcentre is the middle of the
        // hypotenuse, (4,0) to (0,3), and the inscribed radius is (3 + 4 - 5) / 2 = 1.
        return t.objet(c, {t.point(0, 0), t.point(4, 0), t.point(0, 3)});
    };
    auto alignes = [](FigureEvaluee& t, TnumeroConstruction c) {
        // The points are distinct and all on y = x, so 419 comes from the alignment and not from
        // two equal vertices. They are objects 9 to 11; moving 11 to (3,0) opens the triangle and
        // puts the centroid at ((0 + 1 + 3) / 3, (0 + 1 + 0) / 3).
        return t.objet(c, {t.point(0, 0), t.point(1, 1), t.point(3, 3)});
    };
    // Several rows capture the two helpers above by reference, so the table must not outlive this
    // test body.
    const std::vector<CasCalcul> cas = {
        {"milieu", [](FigureEvaluee& t) { return t.objet(15, {t.point(0, 0), t.point(4, 6)}); }, 0, {2, 3}},
        {"milieu d'un segment objet",
         [](FigureEvaluee& t) { return t.objet(15, {t.objet(34, {t.point(0, 0), t.point(4, 6)}), 0}); }, 0, {2, 3}},
        {"milieu de points confondus", [](FigureEvaluee& t) { return t.objet(15, {t.point(1, 2), t.point(1, 2)}); }, 0, {1, 2}},
        {"centre de gravite", [&](FigureEvaluee& t) { return t.objet(16, {t.point(0, 0), t.point(3, 0), t.point(0, 3)}); }, 0,
         {1, 1}},
        {"centre de gravite de points alignes", [&](FigureEvaluee& t) { return alignes(t, 16); }, 419, {},
         [](FigureEvaluee& t) { t.place(11, {3, 0}); }, {4.0 / 3, 1.0 / 3}},
        {"centre du cercle inscrit", [&](FigureEvaluee& t) { return triangle(t, 17); }, 0, {1, 1}},
        {"centre du cercle inscrit, points alignes", [&](FigureEvaluee& t) { return alignes(t, 17); }, 419},
        {"centre du cercle circonscrit", [&](FigureEvaluee& t) { return triangle(t, 18); }, 0, {2, 1.5}},
        {"centre du cercle circonscrit, points alignes", [&](FigureEvaluee& t) { return alignes(t, 18); }, 419},
        {"orthocentre d'un triangle rectangle", [&](FigureEvaluee& t) { return triangle(t, 19); }, 0, {0, 0}},
        // Altitudes x = 1 (from (1,3)) and y = x (from (0,0), perpendicular to (-3,3)).
        {"orthocentre", [](FigureEvaluee& t) { return t.objet(19, {t.point(0, 0), t.point(4, 0), t.point(1, 3)}); }, 0, {1, 1}},
        {"orthocentre, deux sommets confondus",
         [](FigureEvaluee& t) { return t.objet(19, {t.point(0, 0), t.point(4, 0), t.point(4, 0)}); }, 419},
        {"centre d'un cercle", [](FigureEvaluee& t) { return t.objet(20, {t.cercle(1, -1, 2)}); }, 0, {1, -1}},
        {"barycentre {(0,0),1; (4,0),3}",
         [](FigureEvaluee& t) {
             // Declarators run in order, which fixes the numbers: points 9 and 10, weights 11 and
             // 12.
             const int a = t.point(0, 0), b = t.point(4, 0), wa = t.reel(1), wb = t.reel(3);
             const int n = t.objet(21, {a, b}, {0, 0, 0, 0});
             // The weights are not antecedents in the list; they are attached afterwards as
             // objects read by formulas, in the order of the points. Here 3 goes with (4,0),
             // giving (1 * 0 + 3 * 4) / 4 = 3. Attached the other way round they would give 1.
             t.lit(n, wa), t.lit(n, wb);
             return n;
         },
         0, {3, 0}},
        {"barycentre de poids opposes",
         [](FigureEvaluee& t) {
             // The weights add up to 0, so there is no barycentre to divide out and the state is
             // 422. Setting object 12, the second weight, to 1 makes the sum 2 and the result the
             // midpoint (2,0).
             const int a = t.point(0, 0), b = t.point(4, 0), wa = t.reel(1), wb = t.reel(-1);
             const int n = t.objet(21, {a, b}, {0, 0, 0, 0});
             t.lit(n, wa), t.lit(n, wb);
             return n;
         },
         422, {}, [](FigureEvaluee& t) { t.place(12, {1}); }, {2, 0}},
    };
    tests::verifieCas(cas, precision);
}

// Besides the plain images, the rows mark the limits of a transformation defined by points. For a
// homothety the ratio comes from the centre, a point and its image: 3/1 sends (1,1) to (3,3), 1e11
// is refused with 458, and 1e-8 / 1e3 = 1e-11 is refused with 423, the same reason as a ratio of
// zero.
TEST(FXcalculPoints, ImagesDUnPoint) {
    const std::vector<CasCalcul> cas = {
        {"translation de vecteur (1,2)",
         [](FigureEvaluee& t) {
             // The vector is a given object with its components set directly, so no construction
             // has to be evaluated before it.
             const int p = t.point(1, 1), u = t.donne(G::vecteur, {1, 2});
             const int n = t.objet(24, {p});
             // The vector is attached as a read object and not listed as an antecedent, and its
             // kind has to be passed along with it. The image is (1,1) + (1,2).
             t.lit(n, u, G::vecteur);
             return n;
         },
         0, {2, 3}},
        {"symetrie d'axe y = x", [](FigureEvaluee& t) { return t.objet(25, {t.point(1, 0), t.point(0, 0), t.point(1, 1)}); }, 0,
         {0, 1}},
        {"symetrie d'axe nul", [](FigureEvaluee& t) { return t.objet(25, {t.point(1, 0), t.point(1, 1), t.point(1, 1)}); }, 438},
        {"symetrie de centre (3,3)", [](FigureEvaluee& t) { return t.objet(26, {t.point(1, 2), t.point(3, 3)}); }, 0, {5, 4}},
        {"homothetie de rapport -2", [](FigureEvaluee& t) { return t.avecReels(27, {t.point(1, 1), t.point(0, 0)}, {-2}); }, 0,
         {-2, -2}},
        {"homothetie de rapport nul", [](FigureEvaluee& t) { return t.avecReels(27, {t.point(1, 1), t.point(0, 0)}, {0}); }, 423,
         {}, [](FigureEvaluee& t) { t.place(11, {3}); }, {3, 3}},
        {"homothetie transformant (1,0) en (3,0)",
         [](FigureEvaluee& t) { return t.objet(28, {t.point(1, 1), t.point(0, 0), t.point(1, 0), t.point(3, 0)}); }, 0, {3, 3}},
        // |(1,0) x (3,1e-3)| = 1e-3: not aligned with the centre.
        {"homothetie, points non alignes",
         [](FigureEvaluee& t) { return t.objet(28, {t.point(1, 1), t.point(0, 0), t.point(1, 0), t.point(3, 1e-3)}); }, 420},
        {"homothetie, M au centre",
         [](FigureEvaluee& t) { return t.objet(28, {t.point(1, 1), t.point(0, 0), t.point(0, 0), t.point(3, 0)}); }, 457},
        {"homothetie de rapport 1e11",
         [](FigureEvaluee& t) { return t.objet(28, {t.point(1, 1), t.point(0, 0), t.point(1, 0), t.point(1e11, 0)}); }, 458},
        {"homothetie de rapport 1e-11",
         [](FigureEvaluee& t) { return t.objet(28, {t.point(1, 1), t.point(0, 0), t.point(1e3, 0), t.point(1e-8, 0)}); }, 423},
        // x' = -y + 1, y' = x.
        {"transformation donnee",
         [](FigureEvaluee& t) {
             // The six values are two rows of x coefficient, y coefficient and constant. For (2,3)
             // this gives x' = 0 * 2 - 1 * 3 + 1 = -2 and y' = 1 * 2 + 0 * 3 + 0 = 2.
             return t.objet(29, {t.point(2, 3), t.donne(G::transformation, {0, -1, 1, 1, 0, 0})});
         },
         0, {-2, 2}},
        {"translation transformant", [](FigureEvaluee& t) { return t.objet(105, {t.point(1, 1), t.point(0, 0), t.point(2, 3)}); },
         0, {3, 4}},
        {"projete orthogonal", [](FigureEvaluee& t) { return t.objet(136, {t.point(1, 3), t.point(0, 0), t.point(1, 0)}); }, 0,
         {1, 0}},
        {"projete sur une droite nulle",
         [](FigureEvaluee& t) { return t.objet(136, {t.point(1, 3), t.point(0, 0), t.point(0, 0)}); }, 438},
        {"rotation de 90 degres autour de (1,1)",
         [](FigureEvaluee& t) { return t.avecReels(137, {t.point(2, 1), t.point(1, 1)}, {90}, {}, etatDegres); }, 0, {1, 2}},
        {"rotation de pi radians", [](FigureEvaluee& t) { return t.avecReels(137, {t.point(2, 1), t.point(1, 1)}, {pi}); }, 0,
         {0, 1}},
        {"rotation d'angle donne par trois points",
         [](FigureEvaluee& t) {
             // After the point and the centre come the three points of the angle, vertex first:
             // from (1,0) to (0,1) seen from (0,0) is +90 degrees. The offset (1,0) from the
             // centre (1,1) becomes (0,1), hence (1,2).
             return t.objet(138, {t.point(2, 1), t.point(1, 1), t.point(0, 0), t.point(1, 0), t.point(0, 1)});
         },
         0, {1, 2}},
        {"rotation d'angle non defini",
         [](FigureEvaluee& t) {
             // The vertex and the first side point coincide, so that side has no direction and the
             // angle cannot be measured.
             return t.objet(138, {t.point(2, 1), t.point(1, 1), t.point(0, 0), t.point(0, 0), t.point(0, 1)});
         },
         454},
        {"similitude 90 degres, rapport 2",
         [](FigureEvaluee& t) { return t.avecReels(139, {t.point(2, 1), t.point(1, 1)}, {90, 2}, {}, etatDegres); }, 0, {1, 3}},
        {"similitude de rapport nul",
         [](FigureEvaluee& t) { return t.avecReels(139, {t.point(2, 1), t.point(1, 1)}, {90, 0}, {}, etatDegres); }, 443},
        {"similitude de rapport negatif",
         [](FigureEvaluee& t) { return t.avecReels(139, {t.point(2, 1), t.point(1, 1)}, {90, -1}, {}, etatDegres); }, 443},
        {"similitude transformant (2,1) en (1,3)",
         [](FigureEvaluee& t) { return t.objet(140, {t.point(2, 1), t.point(1, 1), t.point(2, 1), t.point(1, 3)}); }, 0,
         {1, 3}},
        {"similitude, M au centre",
         [](FigureEvaluee& t) { return t.objet(140, {t.point(2, 1), t.point(1, 1), t.point(1, 1), t.point(1, 3)}); }, 444},
    };
    // Angles are read in radians unless the row passes the degree flag, so a 90 without it would
    // be 90 radians. The similarity row turns the offset (1,0) by 90 degrees and doubles it to
    // (0,2), which gives (1,3) from the centre (1,1).
    tests::verifieCas(cas, precision);
}

// Separates two ways of ending undefined: an input refused before any computation, and a result
// that overflows although its inputs are finite. The second part uses a fresh figure, so no state
// carries over from the first.
TEST(FXcalculPoints, EntreesNonFiniesEtFautes) {
    // A point placed at not-a-number is refused, and what uses it answers 421
    // with its values left as they were.
    FigureEvaluee t;
    const int a = t.point(nan, 0), b = t.point(1, 1);
    const int m = t.objet(15, {a, b});
    t.calculeTout();
    EXPECT_EQ(t.etat(a), 425);
    EXPECT_EQ(t.etat(m), 421);
    // The marker shows that the midpoint was not written at all, which the state alone would not
    // prove.
    EXPECT_EQ(t.v(m, 1), tests::marqueur);

    // Finite points whose midpoint overflows: the fault leaves the midpoint
    // undefined (425, as it had no reason before), no infinite value stands
    // as defined, and a later object of the same pass computes as usual.
    FigureEvaluee g;
    // The sum 3e308 exceeds the largest double, about 1.8e308, while both points are valid on
    // their own.
    const int p = g.point(1.5e308, 0), q = g.point(1.5e308, 0), milieu = g.objet(15, {p, q});
    // Shares no antecedent with the overflowing midpoint and is built after it, so it shows that
    // the pass goes on past the fault. It also serves below as the object that a move of q must
    // leave out.
    const int r = g.objet(15, {g.point(0, 0), g.point(2, 2)});
    g.calculeTout();
    EXPECT_EQ(g.etat(milieu), 425);
    EXPECT_EQ(g.etat(r), 0);
    EXPECT_EQ(g.v(r, 1), 1);
    // Back at a finite midpoint, with the pass of a drag step.
    g.place(q, {-1.5e308, 0});
    // Receives the set of objects recomputed by the pass.
    TensembleObjets recalcules;
    recalculeDependants(*g.f, q, recalcules);
    EXPECT_EQ(g.etat(milieu), 0);
    // The opposite abscissas cancel exactly, so strict equality is enough here.
    EXPECT_EQ(g.v(milieu, 1), 0);
    EXPECT_TRUE(recalcules.test(milieu));
    EXPECT_FALSE(recalcules.test(r));
}

}  // namespace
}  // namespace flatfig
