// Evaluation of lines, rays, segments, circles, arcs, half-planes, rectangles
// and polygons. Expected values are worked out by hand: 3-4-5 triangles,
// unit vectors of (1,1) (sqrt 1/2) and of (3,-2) (divided by sqrt 13), and
// acos(0.6) = 53.13010235415598 degrees (python: math.degrees(math.acos(0.6))).
#include "flatfig/modele/FXcalculLignes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test/support/CasCalcul.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
using tests::CasCalcul;
using tests::FigureEvaluee;
// Tolerance for expected values such as r2 and 3 / r13, which a double holds only approximately.
constexpr double precision = 1e-12;
const double r2 = std::sqrt(0.5);
// Length of (3, -2), the direction (b, -a) of aX + bY + e = 0 with a = 2 and b = 3: sqrt(9 + 4).
const double r13 = std::sqrt(13.0);

// 2X + 3Y - 6 = 0 (or the coefficients given) in Vovi: the four formulas of
// an equation, the relation first, then f(1,0), f(0,1), f(0,0).
int equation(FigureEvaluee& t, TnumeroConstruction c, double a, double b, double e, std::uint16_t etat = 0) {
    // The coefficients can be found again as differences: a = f(1,0) - f(0,0) and b = f(0,1) -
    // f(0,0). For 2X + 3Y - 6 the reals are -4, -3 and -6, giving -4 + 6 = 2 and -3 + 6 = 3. This
    // is why the row without X or Y, whose three reals are all -6, recovers when objects 10 and 11
    // become -4 and -3.
    return t.avecReels(c, {objetRepere}, {0, a + e, b + e, e}, {}, etat);
}

// A line is expected as a point followed by a unit direction: (1,1)(4,5) differs by (3,4), of
// length 5, hence 0.6 and 0.8. Coincident points leave no direction, so lines and rays are
// refused, while a segment stores its two ends and stays defined. For a flat angle the two unit
// vectors cancel, and the expected bisector is the perpendicular (0,-1). An equation gives its
// point on the Y axis, (0, 6/3) = (0,2), or on the X axis when Y is absent, (6/3, 0) = (2,0).
TEST(FXcalculLignes, DroitesDemiDroitesEtSegments) {
    // Each row gives a name, a builder, the expected state (0 when defined, otherwise a reason)
    // and the expected values; some add a change to the figure and the values that must follow it.
    // Objects made by a row are numbered from 9 in order of creation, so place(10, ...) moves the
    // second one. Braced lists are evaluated from left to right, which keeps these numbers fixed;
    // adding an object in front shifts them.
    const std::vector<CasCalcul> cas = {
        {"droite (1,1)(4,5)", [](FigureEvaluee& t) { return t.objet(30, {t.point(1, 1), t.point(4, 5)}); }, 0, {1, 1, 0.6, 0.8}},
        {"droite aux points confondus", [](FigureEvaluee& t) { return t.objet(30, {t.point(1, 1), t.point(1, 1)}); }, 438, {},
         [](FigureEvaluee& t) { t.place(10, {4, 5}); }, {1, 1, 0.6, 0.8}},
        {"demi-droite aux points confondus", [](FigureEvaluee& t) { return t.objet(33, {t.point(1, 1), t.point(1, 1)}); }, 417},
        {"segment aux extremites confondues", [](FigureEvaluee& t) { return t.objet(34, {t.point(1, 1), t.point(1, 1)}); }, 0,
         {1, 1, 1, 1}},
        {"bissectrice d'un angle droit", [](FigureEvaluee& t) { return t.objet(31, {t.point(1, 0), t.point(0, 0), t.point(0, 1)}); },
         0, {0, 0, r2, r2}},
        {"bissectrice d'un angle plat", [](FigureEvaluee& t) { return t.objet(31, {t.point(1, 0), t.point(0, 0), t.point(-1, 0)}); },
         0, {0, 0, 0, -1}},
        {"bissectrice d'un angle nul", [](FigureEvaluee& t) { return t.objet(31, {t.point(0, 0), t.point(0, 0), t.point(-1, 0)}); },
         427},
        // x' = -y + 1, y' = x: (0,0) goes to (1,0) and the direction (1,0) to (0,1).
        {"image d'une droite",
         [](FigureEvaluee& t) {
             // The six values of a transformation are two rows, x' then y', each holding the
             // factor of x, the factor of y and the translation. The translation moves the point
             // but must not enter the direction.
             return t.objet(32, {t.point(0, 0), t.point(1, 0), t.donne(G::transformation, {0, -1, 1, 1, 0, 0})});
         },
         0, {1, 0, 0, 1}},
        {"parallele", [](FigureEvaluee& t) { return t.objet(141, {t.point(0, 0), t.point(2, 0), t.point(1, 3)}); }, 0, {1, 3, 1, 0}},
        {"perpendiculaire", [](FigureEvaluee& t) { return t.objet(142, {t.point(0, 0), t.point(2, 0), t.point(1, 3)}); }, 0,
         {1, 3, 0, 1}},
        {"parallele a une droite nulle", [](FigureEvaluee& t) { return t.objet(141, {t.point(0, 0), t.point(0, 0), t.point(1, 3)}); },
         438},
        {"mediatrice", [](FigureEvaluee& t) { return t.objet(143, {t.point(0, 0), t.point(2, 2)}); }, 0, {1, 1, -r2, r2}},
        {"mediatrice de points confondus", [](FigureEvaluee& t) { return t.objet(143, {t.point(2, 2), t.point(2, 2)}); }, 418},
        {"coefficient directeur 2", [](FigureEvaluee& t) { return t.avecReels(144, {objetRepere, t.point(1, 2)}, {2}); }, 0,
         {1, 2, 1 / std::sqrt(5.0), 2 / std::sqrt(5.0)}},
        // i + 2 j = (2,2) in the frame i(2,0), j(0,1).
        {"coefficient directeur dans un repere",
         [](FigureEvaluee& t) { return t.avecReels(144, {t.donne(G::repere, {0, 0, 2, 0, 0, 1}), t.point(1, 2)}, {2}); }, 0,
         {1, 2, r2, r2}},
        {"equation 2X + 3Y - 6 = 0", [](FigureEvaluee& t) { return equation(t, 145, 2, 3, -6); }, 0, {0, 2, 3 / r13, -2 / r13}},
        {"equation 3X - 6 = 0", [](FigureEvaluee& t) { return equation(t, 145, 3, 0, -6); }, 0, {2, 0, 0, -1}},
        {"equation sans X ni Y", [](FigureEvaluee& t) { return equation(t, 145, 0, 0, -6); }, 428, {},
         [](FigureEvaluee& t) { t.place(10, {-4}), t.place(11, {-3}); }, {0, 2, 3 / r13, -2 / r13}},
        {"droite munie d'un repere",
         [](FigureEvaluee& t) {
             // Separate declarators are evaluated in order, so the point, the vector and the step
             // exist before the line and keep predictable numbers.
             const int p = t.point(1, 1), g = t.donne(G::vecteur, {0, 2}), pas = t.reel(1);
             const int n = t.objet(71, {p});
             // The order of the reads fixes the order of the values after the point and unit
             // direction: first the vector as given, (0,2), then the step, 1. The direction (0,1)
             // is that vector divided by its length.
             t.lit(n, g, G::vecteur), t.lit(n, pas);
             return n;
         },
         0, {1, 1, 0, 1, 0, 2, 1}},
        {"droite munie d'un vecteur nul",
         [](FigureEvaluee& t) {
             // The point is valid here, but a null vector cannot be divided by its length; the
             // reason is 445, distinct from the 438 of coincident points.
             const int p = t.point(1, 1), g = t.donne(G::vecteur, {0, 0}), pas = t.reel(1);
             const int n = t.objet(71, {p});
             t.lit(n, g, G::vecteur), t.lit(n, pas);
             return n;
         },
         445},
    };
    tests::verifieCas(cas, precision);
}

// A circle is expected as centre and radius; an arc adds two angles in degrees and then its two
// ends. The second angle is where the arc ends, not its sweep: from (3,4) to (-5,0) it is 180,
// whereas the sweep would be about 126.87. A null radius is accepted for circles and half-circles
// but refused with 440 for an arc on a given circle. An arc whose origin is its own centre stays
// defined, with the marker still in its centre and radius.
TEST(FXcalculLignes, CerclesEtArcs) {
    // The triangle (0,0), (4,0), (0,3) has a right angle, so its hypotenuse is the diameter of the
    // circumscribed circle: centre (2, 1.5), radius 5 / 2. The inscribed radius is (3 + 4 - 5) / 2
    // = 1. Ends of an arc must lie on the circle: (3, 4.1) is about 5.08 from the centre of a
    // circle of radius 5, hence 433.
    const std::vector<CasCalcul> cas = {
        {"centre et rayon", [](FigureEvaluee& t) { return t.avecReels(146, {t.point(1, 1)}, {2}); }, 0, {1, 1, 2}},
        {"rayon dans une unite de longueur 3",
         [](FigureEvaluee& t) {
             const int unite = t.donne(G::uniteLongueur, {3});
             const int n = t.avecReels(146, {t.point(1, 1)}, {2});
             // The object names its unit by number, in eight bits, and the link must be in place
             // before evaluation. The radius formula is multiplied by the unit: 2 x 3 = 6.
             t.f->objets[n].uniteLongueur = static_cast<std::uint8_t>(unite);
             return n;
         },
         0, {1, 1, 6}},
        {"rayon nul", [](FigureEvaluee& t) { return t.avecReels(146, {t.point(1, 1)}, {0}); }, 0, {1, 1, 0}},
        {"rayon negatif", [](FigureEvaluee& t) { return t.avecReels(146, {t.point(1, 1)}, {-1}); }, 450, {},
         [](FigureEvaluee& t) { t.place(10, {2}); }, {1, 1, 2}},
        {"centre et point", [](FigureEvaluee& t) { return t.objet(147, {t.point(1, 1), t.point(4, 5)}); }, 0, {1, 1, 5}},
        {"centre et point confondus", [](FigureEvaluee& t) { return t.objet(147, {t.point(1, 1), t.point(1, 1)}); }, 0, {1, 1, 0}},
        {"tangent a y = 3", [](FigureEvaluee& t) { return t.objet(148, {t.point(0, 0), t.point(0, 3), t.point(1, 3)}); }, 0,
         {0, 0, 3}},
        {"tangent a une droite nulle", [](FigureEvaluee& t) { return t.objet(148, {t.point(0, 0), t.point(0, 3), t.point(0, 3)}); },
         438},
        {"diametre", [](FigureEvaluee& t) { return t.objet(149, {t.point(0, 0), t.point(6, 8)}); }, 0, {3, 4, 5}},
        // (x, y) -> (-2y, 2x): centre (1,0) to (0,2), radius times 2.
        {"image d'un cercle",
         [](FigureEvaluee& t) { return t.objet(150, {t.cercle(1, 0, 2), t.donne(G::transformation, {0, -2, 0, 2, 0, 0})}); }, 0,
         {0, 2, 4}},
        {"circonscrit", [](FigureEvaluee& t) { return t.objet(35, {t.point(0, 0), t.point(4, 0), t.point(0, 3)}); }, 0,
         {2, 1.5, 2.5}},
        {"circonscrit a des points alignes", [](FigureEvaluee& t) { return t.objet(35, {t.point(0, 0), t.point(1, 1), t.point(2, 2)}); },
         419},
        {"inscrit", [](FigureEvaluee& t) { return t.objet(36, {t.point(0, 0), t.point(4, 0), t.point(0, 3)}); }, 0, {1, 1, 1}},
        {"inscrit dans des points alignes", [](FigureEvaluee& t) { return t.objet(36, {t.point(0, 0), t.point(1, 1), t.point(2, 2)}); },
         419, {}, [](FigureEvaluee& t) { t.place(10, {4, 0}), t.place(11, {0, 3}); }, {1, 1, 1}},
        {"demi-cercle", [](FigureEvaluee& t) { return t.objet(151, {t.point(2, 0), t.point(-2, 0)}); }, 0,
         {0, 0, 2, 0, 180, 2, 0, -2, 0}},
        {"demi-cercle aux extremites confondues", [](FigureEvaluee& t) { return t.objet(151, {t.point(1, 1), t.point(1, 1)}); }, 0,
         {1, 1, 0, 0, 0}},
        {"arc sur un cercle", [](FigureEvaluee& t) { return t.objet(152, {t.point(3, 4), t.point(-5, 0), t.cercle(0, 0, 5)}); }, 0,
         {0, 0, 5, 53.13010235415598, 180, 3, 4, -5, 0}},
        {"arc d'origine hors du cercle",
         [](FigureEvaluee& t) { return t.objet(152, {t.point(3, 4.1), t.point(-5, 0), t.cercle(0, 0, 5)}); }, 433},
        {"arc sur un cercle de rayon nul",
         [](FigureEvaluee& t) { return t.objet(152, {t.point(0, 0), t.point(0, 0), t.cercle(0, 0, 0)}); }, 440},
        {"arc de centre donne", [](FigureEvaluee& t) { return t.objet(153, {t.point(0, 2), t.point(-2, 0), t.point(0, 0)}); }, 0,
         {0, 0, 2, 90, 180, 0, 2, -2, 0}},
        {"arc d'origine au centre", [](FigureEvaluee& t) { return t.objet(153, {t.point(0, 0), t.point(-2, 0), t.point(0, 0)}); }, 0,
         {tests::marqueur, tests::marqueur, tests::marqueur, 0, 0}},
        {"arc d'extremite hors du cercle",
         [](FigureEvaluee& t) { return t.objet(153, {t.point(0, 2), t.point(-3, 0), t.point(0, 0)}); }, 433},
    };
    tests::verifieCas(cas, 1e-12);
}

// A half-plane is expected as a border point and a unit direction with the interior on its left,
// so a point below the X axis reverses (1,0) to (-1,0). For 2X + 3Y - 6, the left of (3,-2) is
// (2,3), the side where the expression grows; without etatModeAlternatif the direction is reversed
// and the other side is kept.
TEST(FXcalculLignes, DemiPlansRectanglesEtPolygones) {
    // Rectangles are expected as lowest x, lowest y, highest x, highest y, whatever diagonal is
    // given. Construction 158 reads x, y, width and height in its frame: 1, 2, 3, 4 with O(1,1),
    // i(2,0), j(0,3) gives 1 + 2 x 1 = 3, 1 + 3 x 2 = 7, 1 + 2 x 4 = 9 and 1 + 3 x 6 = 19. A frame
    // turned by a quarter turn is refused, as is a negative width.
    const std::vector<CasCalcul> cas = {
        {"demi-plan a gauche", [](FigureEvaluee& t) { return t.objet(173, {t.point(0, 0), t.point(1, 0), t.point(0, 1)}); }, 0,
         {0, 0, 1, 0}},
        {"demi-plan a droite", [](FigureEvaluee& t) { return t.objet(173, {t.point(0, 0), t.point(1, 0), t.point(0, -1)}); }, 0,
         {0, 0, -1, 0}},
        {"demi-plan d'un point de sa frontiere",
         [](FigureEvaluee& t) { return t.objet(173, {t.point(0, 0), t.point(1, 0), t.point(5, 0)}); }, 436, {},
         [](FigureEvaluee& t) { t.place(11, {5, 1}); }, {0, 0, 1, 0}},
        {"demi-plan d'une droite nulle", [](FigureEvaluee& t) { return t.objet(173, {t.point(0, 0), t.point(0, 0), t.point(5, 1)}); },
         438},
        {"inequation, bit 4", [](FigureEvaluee& t) { return equation(t, 174, 2, 3, -6, etatModeAlternatif); }, 0,
         {0, 2, 3 / r13, -2 / r13}},
        {"inequation", [](FigureEvaluee& t) { return equation(t, 174, 2, 3, -6); }, 0, {0, 2, -3 / r13, 2 / r13}},
        {"inequation sans X ni Y", [](FigureEvaluee& t) { return equation(t, 174, 0, 0, 1); }, 428},
        {"rectangle de diagonale", [](FigureEvaluee& t) { return t.objet(157, {t.point(3, 1), t.point(0, 5)}); }, 0, {0, 1, 3, 5}},
        {"cadre de diagonale", [](FigureEvaluee& t) { return t.objet(169, {t.point(3, 1), t.point(0, 5)}); }, 0, {0, 1, 3, 5}},
        {"rectangle dans Vovi", [](FigureEvaluee& t) { return t.avecReels(158, {objetRepere}, {1, 2, 3, 4}); }, 0, {1, 2, 4, 6}},
        {"rectangle dans un repere O(1,1) i(2,0) j(0,3)",
         [](FigureEvaluee& t) { return t.avecReels(158, {t.donne(G::repere, {1, 1, 2, 0, 0, 3})}, {1, 2, 3, 4}); }, 0,
         {3, 7, 9, 19}},
        {"rectangle dans un repere tourne",
         [](FigureEvaluee& t) { return t.avecReels(158, {t.donne(G::repere, {0, 0, 0, 1, -1, 0})}, {1, 2, 3, 4}); }, 446},
        {"rectangle de largeur negative", [](FigureEvaluee& t) { return t.avecReels(158, {objetRepere}, {1, 2, -3, 4}); }, 447},
    };
    tests::verifieCas(cas, precision);

    // Polygons store pixels: 400 x 400, 40 pixels a unit, the origin at (200, 200).
    struct Cas {
        // A double, since the number of vertices comes from a real formula and a fractional one
        // must be refused rather than truncated.
        double sommets;
        TnumeroPhrase raison;
    };
    // Only 4 is acceptable: 2.5 is not whole, 2 is too few for a polygon, and 5 exceeds the four
    // cells reserved below. A new figure for each case keeps cells and states from carrying over.
    for (const Cas& c : {Cas{4, 0}, Cas{2.5, 434}, Cas{2, 434}, Cas{5, 434}}) {
        FigureEvaluee t;
        const int n = t.avecReels(156, {t.point(0, 0), t.point(1, 0)}, {c.sommets});
        // The cells must be assigned before calculeTout, which writes the vertices into
        // tamponTravail from this index on.
        t.f->objets[n].premiereCellule = 1;
        t.f->objets[n].nombreCellules = 4;
        t.calculeTout();
        EXPECT_EQ(t.etat(n), c.raison) << c.sommets;
        if (c.raison != 0) continue;
        // The vertices (1,0), (0,1), (-1,0), (0,-1) turn counterclockwise from the given one.
        // Pixel y grows downwards, so (x, y) lands on (200 + 40x, 200 - 40y) and (0,1) becomes
        // (200, 160).
        const int attendus[4][2] = {{240, 200}, {200, 160}, {160, 200}, {200, 240}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(t.f->tamponTravail[1 + i].x, attendus[i][0]) << i;
            EXPECT_EQ(t.f->tamponTravail[1 + i].y, attendus[i][1]) << i;
        }
    }
    // A polygon given by its vertices takes one cell for each parent point, in their order: (1,1)
    // goes to (240, 160) and (-1,0) to (160, 200).
    FigureEvaluee t;
    const int n = t.objet(155, {t.point(1, 1), t.point(-1, 0)});
    t.f->objets[n].premiereCellule = 1;
    t.f->objets[n].nombreCellules = 2;
    t.calculeTout();
    EXPECT_EQ(t.f->tamponTravail[1].x, 240);
    EXPECT_EQ(t.f->tamponTravail[1].y, 160);
    EXPECT_EQ(t.f->tamponTravail[2].x, 160);
    EXPECT_EQ(t.f->tamponTravail[2].y, 200);
}

// Unlike the refusals in the tables above, this one writes no reason of its own, so whatever the
// object already held must survive evaluation.
TEST(FXcalculLignes, ImageDUneDroiteEcraseeGardeSaRaison) {
    // The map sends the direction (0,1) to (0,0): undefined, reason unchanged.
    FigureEvaluee t;
    const int n = t.objet(32, {t.point(0, 0), t.point(0, 1), t.donne(G::transformation, {1, 0, 0, 0, 0, 0})});
    // Seeds a reason before evaluation; without it, the test could not tell a reason that was kept
    // from one that was never written.
    t.f->objets[n].erreur = 438;
    t.calculeTout();
    // The state and the reason are checked separately, because a kept reason alone would not show
    // that the line became undefined.
    EXPECT_TRUE(t.indefini(n));
    EXPECT_EQ(t.raison(n), 438);
}

}  // namespace
}  // namespace flatfig
