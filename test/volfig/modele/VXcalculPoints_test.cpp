// The points of a space figure computed through the evaluation entry: every
// construction of the points family against coordinates worked out here
// from first principles, every error phrase of the family on a degenerate
// figure (the coordinates left as they were), an object that comes back
// after being undefined, and seeded random figures checked by the defining
// property of each result (on both lines, orthogonal projection, rotation
// keeping the axis and the distance to it...).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "test/support/VerifieEnveloppe.h"
#include "test/volfig/modele/FigureCalculEssai.h"
#include "test/volfig/modele/GeometrieEssai.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXenveloppe.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXsolides.h"

namespace {

using namespace tests;
using commun::TgenreObjet;
using commun::TnumeroPhrase;
using volfig::Tvecteur;
using u8 = std::uint8_t;
constexpr double pi = std::numbers::pi;
// Tolerance for the cases with worked-out coordinates. The random figures further down use looser
// bounds, 1e-8 and 1e-7, because their draws include poorly conditioned positions.
constexpr double precision = 1e-9;

// The geometry fixture with the side tables a figure has, reals and vectors
// to write formulas with, and the point under test.
struct Essai : FigureGeometrie {
    // The solid and polygon tables must exist before a case asks for a record: polygone() takes a
    // place for a solid, and construction 189 takes one for its polygon frame.
    Essai() {
        volfig::creeTableSolides(*f);
        volfig::creeTablePolygones(*f);
    }
    // Tables are freed in the reverse order of their creation. The base class is destroyed after
    // this body, so the figure is still there to be read.
    ~Essai() {
        volfig::libereTablePolygones(*f);
        volfig::libereTableSolides(*f);
    }
    // Copying is ruled out because the destructor frees tables of the figure: a second object
    // reaching the same figure would free them again.
    Essai(const Essai&) = delete;
    Essai& operator=(const Essai&) = delete;

    // The name matters as much as the value, since formula texts such as "2*k" read the real
    // through it. Cases create the real before the point whose formula names it.
    u8 reel(const char* nom, double v) { return ajoute(*f, TgenreObjet::reel, 53, nom, {v}); }
    // Coordinates go into values 1 to 3; a formula reads the whole vector as vec(w).
    u8 vecteur(const char* nom, const Tvecteur& v) {
        return ajoute(*f, TgenreObjet::vecteur, 57, nom, {v.x, v.y, v.z});
    }
    // A line with a frame: origin, unit direction, graduation vector w.
    u8 axe(const Tvecteur& o, const Tvecteur& w) {
        // A null w is kept as it is, since normalising it would divide by zero; the refusal of a
        // null graduation relies on that. Otherwise values 4 to 6 hold the unit direction and 7 to
        // 9 hold w: w = (0,2,0) gives the direction (0,1,0).
        const Tvecteur u = w.x == 0 && w.y == 0 && w.z == 0 ? w : unitaire(w);
        return ajoute(*f, TgenreObjet::droite, 71, "ax", {o.x, o.y, o.z, u.x, u.y, u.z, w.x, w.y, w.z, 0, 1, 1});
    }
    u8 demiDroite(const Tvecteur& o, const Tvecteur& u) {
        // With a unit direction the free parameter counts a length. From (1,1,1) toward (0,0,5),
        // parameter 2 gives (1,1,3) and not (1,1,11).
        const Tvecteur d = unitaire(u);
        return ajoute(*f, TgenreObjet::demiDroite, 130, "h", {o.x, o.y, o.z, d.x, d.y, d.z});
    }
    u8 segment(const Tvecteur& a, const Tvecteur& b) {
        // Both ends are stored in the object itself, so a segment can stand for two point parents;
        // the parent list then has 0 in the second place.
        return ajoute(*f, TgenreObjet::segment, 182, "sg", {a.x, a.y, a.z, b.x, b.y, b.z});
    }
    // Twelve values in three rows of four, each a constant followed by the coefficients of x, y
    // and z. The row 1, 0, 2, 0 means x' = 1 + 2y.
    u8 transformation(std::vector<double> t) { return ajoute(*f, TgenreObjet::transformation, 43, "T", std::move(t)); }
    // A convex polygon's solid record from its vertices in order.
    u8 polygone(const std::vector<Tvecteur>& sommets) {
        // The object has no values of its own: its geometry is in a solid record, found through
        // the place number kept in emplacementAnnexe.
        const u8 o = ajoute(*f, TgenreObjet::polygoneConvexe, 155, "pg", {});
        f->objets[o].emplacementAnnexe = static_cast<u8>(volfig::creeSolidePourObjet(*f, TgenreObjet::polygoneConvexe));
        auto& s = *volfig::polyedreDePlace(*f, f->objets[o].emplacementAnnexe);
        // Order matters from here: the vertices are filled in, the envelope is built on them, and
        // the centre is then taken from the finished record.
        remplitSolide(s, sommets, true);
        std::uint8_t indefini = 0;
        TnumeroPhrase erreur = 0;
        volfig::enveloppePolygone(s, indefini, erreur);
        // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(erreur, 0);
        s.centre = volfig::centreSommets(s);
        return o;
    }
    // The point under test, with room for its values and its formulas.
    u8 pointCalcule(volfig::TnumeroConstruction c, int valeurs, std::vector<u8> parents,
                    std::initializer_list<const char*> formules = {}, TgenreObjet type = TgenreObjet::reel) {
        // Values 1 to 3 are the coordinates. The count adds room for what follows them: the
        // parameters of a free point, or the results of formulas, so three weights ask for 6
        // values and a single abscissa for 4.
        const u8 o = calcule(TgenreObjet::point, c, valeurs, std::move(parents));
        // Formulas are attached in list order, which gives them their rank: for a barycentre the
        // first text is the weight of the first parent. One type applies to the whole list.
        for (const char* texte : formules) ajouteFormuleTexte(*f, o, texte, type);
        return o;
    }
    // Status bit 1 makes the angle formula count in degrees. Without it the angle is in radians,
    // as the two cases of construction 137 show with 90 and pi.
    void degres(u8 o) { volfig::fixeBitsEtat(f->objets[o], 1u, true); }
    // Through the entry; the phrase, 0 when defined, 1 undefined without phrase.
    TnumeroPhrase evalue(u8 o) {
        // Objects are evaluated several times in the later tests, so the phrase of an earlier
        // refusal is cleared first; otherwise it could be taken for the result of this run. The
        // undefined flag is left for the calculation to update.
        f->objets[o].phraseErreur = 0;
        volfig::calculeObjet(*f, o);
        if (f->objets[o].indefini == 0) return 0;
        // The value 1 stands for "undefined without a phrase"; no case expects 1 as a phrase
        // number, so the two results cannot be confused.
        return f->objets[o].phraseErreur != 0 ? f->objets[o].phraseErreur : 1;
    }
};

// An orthonormal pair across a tilted normal, for figures off the axes.
void paireInclinee(Tvecteur& e1, Tvecteur& e2) {
    // The normal is (1,2,2)/3, so triangles built on the pair lie in no coordinate plane, and a
    // calculation that dropped one coordinate would be caught.
    const Tvecteur n = unitaire({1, 2, 2});
    e1 = unitaire(produitVectoriel(n, {0, 0, 1}));
    // No normalisation is needed here: the product of two orthogonal unit vectors already has
    // length 1.
    e2 = produitVectoriel(n, e1);
}

// One named figure with its expected result. The builder is a lambda without capture, which
// converts to a plain function pointer; the expected point is an output because some cases can
// work it out only from the figure once built.
struct CasPoint {
    const char* nom;
    // Builds the figure; answers the point to compute and its coordinates.
    u8 (*construit)(Essai& e, Tvecteur& attendu);
};

// The number opening each name is the construction under test. In the parent lists a 0 fills a
// place left over when one object replaces several points: a line or segment replaces two, a plane
// replaces three.
const CasPoint casValeurs[] = {
    {"1 free on a line with a frame: origin + t w",
     [](Essai& e, Tvecteur& r) {
         const u8 o = e.pointCalcule(1, 5, {e.axe({1, 2, 3}, {0, 2, 0}), 0});
         // Value 4 is the parameter t, counted in graduation vectors: (1,2,3) + 3(0,2,0) =
         // (1,8,3).
         volfig::ecritValeur(*e.f, o, 4, 3);
         r = {1, 8, 3};
         return o;
     }},
    {"1 free on a line through two points",
     [](Essai& e, Tvecteur& r) {
         const u8 o = e.pointCalcule(1, 5, {e.point({1, 0, 0}), e.point({1, 1, 1})});
         // Between two points the step is the whole difference, not a unit vector: (1,0,0) +
         // 2(0,1,1) = (1,2,2).
         volfig::ecritValeur(*e.f, o, 4, 2);
         r = {1, 2, 2};
         return o;
     }},
    {"2 free with coordinates in a frame",
     [](Essai& e, Tvecteur& r) {
         const u8 o = e.pointCalcule(2, 7, {e.repere({1, 1, 1}, {2, 0, 0}, {1, 1, 0}, {0, 0, 3})});
         // Frame coordinates go into values 4 to 6: (1,1,1) + 1(2,0,0) + 2(1,1,0) - 1(0,0,3) =
         // (5,3,-2). The second axis is oblique, so a plain scaling of each coordinate would fail.
         e.ecrit(o, 4, {1, 2, -1});
         r = {5, 3, -2};
         return o;
     }},
    {"3 free on a segment",
     [](Essai& e, Tvecteur& r) {
         const u8 o = e.pointCalcule(3, 5, {e.segment({0, 0, 0}, {2, 4, 6}), 0});
         volfig::ecritValeur(*e.f, o, 4, 0.25);
         r = {0.5, 1, 1.5};
         return o;
     }},
    {"4 free on a half-line",
     [](Essai& e, Tvecteur& r) {
         const u8 o = e.pointCalcule(4, 5, {e.demiDroite({1, 1, 1}, {0, 0, 5}), 0});
         volfig::ecritValeur(*e.f, o, 4, 2);
         r = {1, 1, 3};
         return o;
     }},
    {"5 free on a line",
     [](Essai& e, Tvecteur& r) {
         const u8 o = e.pointCalcule(5, 5, {e.droite({0, 1, 0}, {2, 0, 0}), 0});
         // The parameter is a length even though the line is given by (2,0,0): x becomes -3, not
         // -6.
         volfig::ecritValeur(*e.f, o, 4, -3);
         r = {-3, 1, 0};
         return o;
     }},
    {"6 free on a circle: the angle from its point",
     [](Essai& e, Tvecteur& r) {
         const Tvecteur c{1, 2, 3}, n = unitaire({1, 2, 2});
         const u8 cercle = e.cercle(c, n, 2);
         const u8 o = e.pointCalcule(6, 5, {cercle});
         volfig::ecritValeur(*e.f, o, 4, pi / 3);
         // Values 8 to 10 of the circle hold the point its angles start from. Halving the vector
         // from the centre, for radius 2, gives a unit vector; the product of the normal and that
         // vector gives the direction of increasing angles.
         const Tvecteur e1 = 0.5 * (e.lit(cercle, 8) - c);
         r = c + 2 * (std::cos(pi / 3) * e1 + std::sin(pi / 3) * produitVectoriel(n, e1));
         return o;
     }},
    {"7 free on an arc: a fraction of its angle",
     [](Essai& e, Tvecteur& r) {
         // Centre (0,0,1), normal along z, radius 2, start point (2,0,1) and angle pi/2. The
         // fraction 0.5 therefore stops at pi/4, where both offsets are 2cos(pi/4) = sqrt(2).
         const u8 arc = ajoute(*e.f, TgenreObjet::arc, 153, "a", {0, 0, 1, 0, 0, 1, 2, 2, 0, 1, pi / 2});
         const u8 o = e.pointCalcule(7, 5, {arc});
         volfig::ecritValeur(*e.f, o, 4, 0.5);
         r = {std::sqrt(2.0), std::sqrt(2.0), 1};
         return o;
     }},
    {"8 abscissa given by a formula on a graduated line",
     [](Essai& e, Tvecteur& r) {
         e.reel("k", -1.5);
         const u8 o = e.pointCalcule(8, 4, {e.axe({1, 2, 3}, {0, 2, 0}), 0}, {"k"});
         // The formula gives the abscissa in graduations: y = 2 - 1.5 * 2 = -1.
         r = {1, -1, 3};
         return o;
     }},
    {"9 at a distance on a half-line, in the object's unit",
     [](Essai& e, Tvecteur& r) {
         e.reel("k", 5);
         const u8 unite = ajoute(*e.f, TgenreObjet::uniteLongueur, 56, "U", {2, 2, 0, 0});
         const u8 o = e.pointCalcule(9, 4, {e.point({0, 0, 0}), e.point({0, 3, 4})}, {"k"});
         // The unit has length 2, so a distance of 5 is 10 in space. Along the direction (0, 0.6,
         // 0.8) this gives (0,6,8).
         e.f->objets[o].uniteLongueur = unite;
         r = {0, 6, 8};
         return o;
     }},
    {"10 two coplanar lines",
     [](Essai& e, Tvecteur& r) {
         r = {1, 2, 3};
         // Both lines are built from the expected point, each with its origin moved along its own
         // direction, so they meet there by construction.
         const u8 d1 = e.droite(r + Tvecteur{2, 2, 0}, {1, 1, 0});
         const u8 d2 = e.droite(r - Tvecteur{0, 3, 3}, {0, 1, 1});
         return e.pointCalcule(10, 3, {d1, 0, d2, 0});
     }},
    {"11 first point of a line and a circle",
     [](Essai& e, Tvecteur& r) {
         const u8 c = e.cercle({0, 0, 0}, {0, 0, 1}, 5);
         // On y = 3 the circle of radius 5 is met at x = -4 and x = 4. The first point is the one
         // reached first in the line's direction, here toward increasing x.
         r = {-4, 3, 0};
         return e.pointCalcule(11, 3, {e.droite({-10, 3, 0}, {1, 0, 0}), 0, c});
     }},
    {"11 second point (status bit 4)",
     [](Essai& e, Tvecteur& r) {
         const u8 c = e.cercle({0, 0, 0}, {0, 0, 1}, 5);
         const u8 o = e.pointCalcule(11, 3, {e.droite({-10, 3, 0}, {1, 0, 0}), 0, c});
         // Same figure as the case before with the status bit set, so the result must move to the
         // other crossing, x = 4.
         e.second(o, true);
         r = {4, 3, 0};
         return o;
     }},
    {"12 the other point of a line and a circle",
     [](Essai& e, Tvecteur& r) {
         const u8 c = e.cercle({0, 0, 0}, {0, 0, 1}, 5);
         const u8 d = e.droite({-10, 3, 0}, {1, 0, 0});
         r = {-4, 3, 0};
         // The known point is the fourth parent; the result is the crossing that differs from it,
         // whatever the order along the line.
         return e.pointCalcule(12, 3, {d, 0, c, e.point({4, 3, 0})});
     }},
    {"13 first point of two coplanar circles",
     [](Essai& e, Tvecteur& r) {
         const u8 c1 = e.cercle({0, 0, 0}, {0, 0, 1}, 5), c2 = e.cercle({8, 0, 0}, {0, 0, 1}, 5);
         // The centres are 8 apart with radii 5, so the circles cross at x = 4 and y = 3 or -3;
         // the first point is the one with y = -3.
         r = {4, -3, 0};
         return e.pointCalcule(13, 3, {c1, c2});
     }},
    {"14 the other point of two circles",
     [](Essai& e, Tvecteur& r) {
         const u8 c1 = e.cercle({0, 0, 0}, {0, 0, 1}, 5), c2 = e.cercle({8, 0, 0}, {0, 0, 1}, 5);
         r = {4, -3, 0};
         return e.pointCalcule(14, 3, {c1, c2, e.point({4, 3, 0})});
     }},
    {"15 midpoint of two points",
     [](Essai& e, Tvecteur& r) {
         r = {1, 0.5, -2};
         return e.pointCalcule(15, 3, {e.point({0, 1, -3}), e.point({2, 0, -1})});
     }},
    {"15 midpoint of a segment",
     [](Essai& e, Tvecteur& r) {
         r = {1, 0.5, -2};
         return e.pointCalcule(15, 3, {e.segment({0, 1, -3}, {2, 0, -1}), 0});
     }},
    {"16 centre of gravity",
     [](Essai& e, Tvecteur& r) {
         r = {1, 1, 1};
         return e.pointCalcule(16, 3, {e.point({3, 0, 0}), e.point({0, 3, 0}), e.point({0, 0, 3})});
     }},
    {"17 centre of the inscribed circle of a 3-4-5 triangle",
     [](Essai& e, Tvecteur& r) {
         Tvecteur e1, e2;
         paireInclinee(e1, e2);
         const Tvecteur a{1, 1, 1};
         // For legs 3 and 4 the radius is (3 + 4 - 5) / 2 = 1, which puts the centre one unit
         // along each leg from the right angle.
         r = a + e1 + e2;  // radius 1, one unit from each leg of the right angle
         return e.pointCalcule(17, 3, {e.point(a + 3 * e1), e.point(a), e.point(a + 4 * e2)});
     }},
    {"18 circumcentre of a right triangle: the hypotenuse's midpoint",
     [](Essai& e, Tvecteur& r) {
         Tvecteur e1, e2;
         paireInclinee(e1, e2);
         const Tvecteur a{1, 1, 1};
         r = a + 1.5 * e1 + 2 * e2;
         return e.pointCalcule(18, 3, {e.point(a), e.point(a + 3 * e1), e.point(a + 4 * e2)});
     }},
    {"19 orthocentre of a right triangle: the right angle's vertex",
     [](Essai& e, Tvecteur& r) {
         Tvecteur e1, e2;
         paireInclinee(e1, e2);
         r = {1, 1, 1};
         return e.pointCalcule(19, 3, {e.point(r + 3 * e1), e.point(r), e.point(r + 4 * e2)});
     }},
    {"20 centre of a circle",
     [](Essai& e, Tvecteur& r) {
         r = {1, 2, 3};
         return e.pointCalcule(20, 3, {e.cercle(r, {0, 1, 1}, 2)});
     }},
    {"21 barycentre with weights given by formulas",
     [](Essai& e, Tvecteur& r) {
         e.reel("k", 1);
         const u8 a = e.point({0, 0, 0}), b = e.point({1, 0, 0}), c = e.point({0, 3, 0});
         // The weights add up to 5: x = 2 * 1 / 5 = 0.4 and y = 2 * 3 / 5 = 1.2.
         r = {0.4, 1.2, 0};  // weights 1, 2, 2
         return e.pointCalcule(21, 6, {a, b, c}, {"k", "2*k", "k+1"});
     }},
    {"24 image by the translation of a vector formula",
     [](Essai& e, Tvecteur& r) {
         e.vecteur("w", {1, -1, 2});
         r = {2, 1, 5};
         // A single vector formula needs three values for its result, hence 6 values for one
         // formula.
         return e.pointCalcule(24, 6, {e.point({1, 2, 3})}, {"vec(w)"}, TgenreObjet::vecteur);
     }},
    {"25 reflection in a line",
     [](Essai& e, Tvecteur& r) {
         r = {-1, -2, 3};
         return e.pointCalcule(25, 3, {e.point({1, 2, 3}), e.droite({0, 0, 0}, {0, 0, 1}), 0});
     }},
    {"26 central symmetry",
     [](Essai& e, Tvecteur& r) {
         r = {0, -1, -2};
         return e.pointCalcule(26, 3, {e.point({2, 3, 4}), e.point({1, 1, 1})});
     }},
    {"27 homothety of a centre and a ratio formula",
     [](Essai& e, Tvecteur& r) {
         e.reel("k", -2);
         // The vector from the centre, (1,2,3), is multiplied by -2 and added back to (1,1,1).
         r = {-1, -3, -5};
         return e.pointCalcule(27, 4, {e.point({2, 3, 4}), e.point({1, 1, 1})}, {"k"});
     }},
    {"28 homothety of a centre mapping X onto Y (ratio 3)",
     [](Essai& e, Tvecteur& r) {
         // The ratio comes from the distances of X and Y to the centre, 1 and 3 on the same side.
         // The offset (0,1,2) of the point becomes (0,3,6).
         r = {1, 4, 7};
         return e.pointCalcule(28, 3, {e.point({1, 2, 3}), e.point({1, 1, 1}), e.point({1, 1, 2}), e.point({1, 1, 4})});
     }},
    {"29 image by an affine transformation",
     [](Essai& e, Tvecteur& r) {
         // x' = 1 + 2y, y' = -1 + z, z' = 3x
         const u8 t = e.transformation({1, 0, 2, 0, -1, 0, 0, 1, 0, 3, 0, 0});
         r = {5, 2, 3};
         return e.pointCalcule(29, 3, {e.point({1, 2, 3}), t});
     }},
    {"105 translation mapping X onto Y",
     [](Essai& e, Tvecteur& r) {
         r = {2, 1, 7};
         return e.pointCalcule(105, 3, {e.point({1, 2, 3}), e.point({1, 1, 1}), e.point({2, 0, 5})});
     }},
    {"132 free point in space keeps its coordinates",
     [](Essai& e, Tvecteur& r) {
         r = {1, -2, 3};
         return ajoute(*e.f, TgenreObjet::point, 132, "M", {1, -2, 3, 0.1});
     }},
    {"133 coordinates given by formulas in a frame",
     [](Essai& e, Tvecteur& r) {
         e.reel("k", 1);
         const u8 repere = e.repere({1, 1, 1}, {2, 0, 0}, {1, 1, 0}, {0, 0, 3});
         // Same frame and same coordinates 1, 2, -1 as construction 2, now produced by formulas,
         // so the same point is expected.
         r = {5, 3, -2};
         return e.pointCalcule(133, 6, {repere}, {"k", "2*k", "-k"});
     }},
    {"134 coordinates given by formulas in a plane of three points",
     [](Essai& e, Tvecteur& r) {
         e.reel("k", 0.5);
         const u8 a = e.point({1, 0, 0}), b = e.point({1, 2, 0}), c = e.point({1, 0, 3});
         // The first point is the origin and the vectors to the two others are the axes: (1,0,0) +
         // 0.5(0,2,0) + 1(0,0,3) = (1,1,3).
         r = {1, 1, 3};
         return e.pointCalcule(134, 5, {a, b, c}, {"k", "2*k"});
     }},
    {"136 orthogonal projection on a line",
     [](Essai& e, Tvecteur& r) {
         r = {1, 1, 0};
         return e.pointCalcule(136, 3, {e.point({2, 0, 5}), e.droite({0, 0, 0}, {1, 1, 0}), 0});
     }},
    {"137 rotation of 90 degrees about a vertical axis",
     [](Essai& e, Tvecteur& r) {
         e.reel("k", 90);
         const u8 o = e.pointCalcule(137, 4, {e.point({2, 1, 5}), e.droite({1, 1, 0}, {0, 0, 1}), 0}, {"k"});
         // Without this bit the 90 would be read as radians. The offset (1,0) from the axis turns
         // counterclockwise to (0,1), and the height 5 is kept.
         e.degres(o);
         r = {1, 2, 5};
         return o;
     }},
    {"137 rotation of pi radians",
     [](Essai& e, Tvecteur& r) {
         e.reel("k", pi);
         r = {0, 1, 5};
         return e.pointCalcule(137, 4, {e.point({2, 1, 5}), e.droite({1, 1, 0}, {0, 0, 1}), 0}, {"k"});
     }},
    {"139 reflection in the plane of three points",
     [](Essai& e, Tvecteur& r) {
         const u8 a = e.point({3, 0, 0}), b = e.point({0, 3, 0}), c = e.point({0, 0, 3});
         // The plane is x + y + z = 3. The foot of the perpendicular from the origin is (1,1,1),
         // and the image lies as far again beyond it.
         r = {2, 2, 2};
         return e.pointCalcule(139, 3, {e.point({0, 0, 0}), a, b, c});
     }},
    {"140 orthogonal projection on a plane object",
     [](Essai& e, Tvecteur& r) {
         const u8 p = e.plan({1, 1, 1}, {3, 0, 0});
         r = {1, 1, 1};
         return e.pointCalcule(140, 3, {e.point({0, 0, 0}), p, 0, 0});
     }},
    {"148 free in a plane with a frame",
     [](Essai& e, Tvecteur& r) {
         const u8 p = e.plan({0, 1, 1}, {1, 2, 3}, 166);
         const u8 o = e.pointCalcule(148, 6, {p, 0, 0});
         volfig::ecritValeur(*e.f, o, 4, 0.3);
         volfig::ecritValeur(*e.f, o, 5, -2);
         // A plane of construction 166 keeps its frame vectors from values 5 and 8. The expected
         // point reads them from the plane, so it does not depend on how the fixture chose them.
         r = Tvecteur{1, 2, 3} + 0.3 * e.lit(p, 5) - 2 * e.lit(p, 8);
         return o;
     }},
    {"161 a line and a plane",
     [](Essai& e, Tvecteur& r) {
         const u8 d = e.droite({0, 0, 0}, {1, 1, 1});
         const u8 p = e.plan({1, 1, 1}, {3, 0, 0});
         r = {1, 1, 1};
         return e.pointCalcule(161, 3, {d, 0, p, 0, 0});
     }},
    {"189 free in a polygon: P0 + u U + v V",
     [](Essai& e, Tvecteur& r) {
         const u8 carre = e.polygone({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}});
         const u8 o = ajoute(*e.f, TgenreObjet::point, 189, "Q", {0, 0, 0, 0.25, 0.5, 0.01}, {carre});
         // The point has its own frame record, in addition to the polygon's solid record. Without
         // it the calculation is refused with 421, as an error case below checks.
         e.f->objets[o].emplacementAnnexe = volfig::creePolygonePourObjet(*e.f, volfig::pointLibreDansPolygone);
         // The frame starts at the record's first vertex, along its first and last edges.
         const auto& s = *volfig::polyedreDePlace(*e.f, e.f->objets[carre].emplacementAnnexe);
         // Vertices in the record are numbered from 1. Reading them back, and not reusing the list
         // above, keeps the expected point right whichever vertex the envelope put first.
         const Tvecteur p0 = s.sommets[1];
         r = p0 + 0.25 * (s.sommets[2] - p0) + 0.5 * (s.sommets[s.nombreSommets] - p0);
         return o;
     }},
    {"192 projection on a plane along a line",
     [](Essai& e, Tvecteur& r) {
         const u8 a = e.point({3, 0, 0}), b = e.point({0, 3, 0}), c = e.point({0, 0, 3});
         const u8 d = e.droite({5, 5, 5}, {0, 0, -2});
         // The sense and length of the direction do not matter: from (1,1,0) the vertical meets x
         // + y + z = 3 at z = 1, although the line points downward.
         r = {1, 1, 1};
         return e.pointCalcule(192, 3, {e.point({1, 1, 0}), a, b, c, d, 0});
     }},
    {"202 first point of a line and a sphere",
     [](Essai& e, Tvecteur& r) {
         const u8 s = e.sphere({1, 1, 1}, 2);
         // The line passes through the centre and meets the sphere at z = -1 and z = 3; the first
         // point is the one met first in the line's direction.
         r = {1, 1, -1};
         return e.pointCalcule(202, 3, {e.droite({1, 1, 1}, {0, 0, 1}), 0, s});
     }},
    {"203 the other point of a line and a sphere",
     [](Essai& e, Tvecteur& r) {
         const u8 s = e.sphere({1, 1, 1}, 2);
         const u8 d = e.droite({1, 1, 1}, {0, 0, 1});
         r = {1, 1, -1};
         return e.pointCalcule(203, 3, {d, 0, s, e.point({1, 1, 3})});
     }},
    {"206 free on a sphere: longitude 180, latitude 60 degrees",
     [](Essai& e, Tvecteur& r) {
         const u8 s = e.sphere({1, 1, 1}, 2);
         const u8 o = e.pointCalcule(206, 6, {s});
         volfig::ecritValeur(*e.f, o, 4, 180);
         volfig::ecritValeur(*e.f, o, 5, 60);
         // The angles are in degrees with no status bit set. At latitude 60 the horizontal radius
         // is 2cos(60) = 1, so longitude 180 gives x = 0, and the height is 1 + 2sin(60).
         r = {0, 1, 1 + std::sqrt(3.0)};
         return o;
     }},
};

TEST(CalculPoints, ValeursAnalytiques) {
    for (const CasPoint& cas : casValeurs) {
        SCOPED_TRACE(cas.nom);
        // A new figure for each case: names such as "k" are reused from case to case with other
        // values, and nothing may carry over.
        Essai e;
        Tvecteur attendu;
        const u8 o = cas.construit(e, attendu);
        // A refused point has no meaningful coordinates to compare, so the test stops here; the
        // trace names the case concerned.
        ASSERT_EQ(e.evalue(o), 0);
        EXPECT_VECTEUR_NEAR(e.lit(o), attendu, precision);
    }
}

// One degenerate figure and the phrase it must give. The other inputs of a case are kept valid, so
// that the refusal can come only from the defect named.
struct CasErreur {
    const char* nom;
    TnumeroPhrase attendue;
    u8 (*construit)(Essai& e);
};

// Lines through two confounded points, three aligned points, circles and
// spheres that miss.
const CasErreur casErreurs[] = {
    {"1 line with a null graduation", 438,
     [](Essai& e) {
         return e.pointCalcule(1, 5, {e.axe({1, 2, 3}, {0, 0, 0}), 0});
     }},
    {"5 line of confounded points", 438,
     [](Essai& e) {
         return e.pointCalcule(5, 5, {e.point({1, 1, 1}), e.point({1, 1, 1})});
     }},
    {"8 formula that cannot be computed", 425,
     [](Essai& e) {
         e.reel("k", 0);
         return e.pointCalcule(8, 4, {e.point({0, 0, 0}), e.point({1, 0, 0})}, {"1/k"});
     }},
    {"8 line of confounded points", 438,
     [](Essai& e) {
         e.reel("k", 1);
         return e.pointCalcule(8, 4, {e.point({1, 1, 1}), e.point({1, 1, 1})}, {"k"});
     }},
    {"9 negative distance", 424,
     [](Essai& e) {
         e.reel("k", -1);
         return e.pointCalcule(9, 4, {e.point({0, 0, 0}), e.point({1, 0, 0})}, {"k"});
     }},
    {"9 half-line of confounded points", 417,
     [](Essai& e) {
         e.reel("k", 1);
         // The distance is valid here, so the equal points are what is refused, with 417 for a
         // half-line where a line gives 438.
         return e.pointCalcule(9, 4, {e.point({1, 1, 1}), e.point({1, 1, 1})}, {"k"});
     }},
    {"10 second line of confounded points", 438,
     [](Essai& e) {
         return e.pointCalcule(10, 3, {e.droite({0, 0, 0}, {1, 0, 0}), 0, e.point({1, 1, 1}), e.point({1, 1, 1})});
     }},
    {"10 parallel lines", 479,
     [](Essai& e) {
         // The directions have opposite senses and different lengths, and must still be found
         // parallel.
         return e.pointCalcule(10, 3, {e.droite({0, 0, 0}, {1, 0, 0}), 0, e.droite({0, 1, 0}, {-2, 0, 0}), 0});
     }},
    {"10 skew lines", 481,
     [](Essai& e) {
         return e.pointCalcule(10, 3, {e.droite({0, 0, 0}, {1, 0, 0}), 0, e.droite({0, 0, 1}, {0, 1, 0}), 0});
     }},
    {"11 line of confounded points", 438,
     [](Essai& e) {
         const u8 c = e.cercle({0, 0, 0}, {0, 0, 1}, 5);
         return e.pointCalcule(11, 3, {e.point({1, 1, 1}), e.point({1, 1, 1}), c});
     }},
    {"11 line in the plane missing the circle", 430,
     [](Essai& e) {
         const u8 c = e.cercle({0, 0, 0}, {0, 0, 1}, 5);
         return e.pointCalcule(11, 3, {e.droite({0, 6, 0}, {1, 0, 0}), 0, c});
     }},
    {"11 first point of a line crossing the plane on the circle", 471,
     [](Essai& e) {
         const u8 c = e.cercle({0, 0, 0}, {0, 0, 1}, 5);
         // Since 3² + 4² = 5², the vertical line crosses the circle's plane exactly on the circle.
         // There is one common point, and asking for the first of two is refused.
         return e.pointCalcule(11, 3, {e.droite({3, 4, 0}, {0, 0, 1}), 0, c});
     }},
    {"12 known point off the circle", 442,
     [](Essai& e) {
         const u8 c = e.cercle({0, 0, 0}, {0, 0, 1}, 5);
         // The known point is on the line but only 3 from the centre of a circle of radius 5:
         // being on one of the two objects is not enough.
         return e.pointCalcule(12, 3, {e.droite({-10, 3, 0}, {1, 0, 0}), 0, c, e.point({0, 3, 0})});
     }},
    {"12 line crossing the plane at the known point", 471,
     [](Essai& e) {
         const u8 c = e.cercle({0, 0, 0}, {0, 0, 1}, 5);
         return e.pointCalcule(12, 3, {e.droite({3, 4, 0}, {0, 0, 1}), 0, c, e.point({3, 4, 0})});
     }},
    {"13 circles too far apart", 431,
     [](Essai& e) {
         const u8 c1 = e.cercle({0, 0, 0}, {0, 0, 1}, 1), c2 = e.cercle({5, 0, 0}, {0, 0, 1}, 1);
         return e.pointCalcule(13, 3, {c1, c2});
     }},
    {"13 first point of circles of crossing planes meeting once", 470,
     [](Essai& e) {
         // The second circle lies in the plane x = 1 and meets z = 0 at (1,0,0) and (1,2,0). Only
         // (1,0,0) is on the first circle, so there is no pair to choose from.
         const u8 c1 = e.cercle({0, 0, 0}, {0, 0, 1}, 1), c2 = e.cercle({1, 1, 0}, {1, 0, 0}, 1);
         return e.pointCalcule(13, 3, {c1, c2});
     }},
    {"14 known point off the second circle", 442,
     [](Essai& e) {
         const u8 c1 = e.cercle({0, 0, 0}, {0, 0, 1}, 5), c2 = e.cercle({8, 0, 0}, {0, 0, 1}, 5);
         // (5,0,0) is on the first circle but 3 from the centre of the second, whose radius is 5.
         return e.pointCalcule(14, 3, {c1, c2, e.point({5, 0, 0})});
     }},
    {"14 circles of crossing planes meeting once", 470,
     [](Essai& e) {
         const u8 c1 = e.cercle({0, 0, 0}, {0, 0, 1}, 1), c2 = e.cercle({1, 1, 0}, {1, 0, 0}, 1);
         return e.pointCalcule(14, 3, {c1, c2, e.point({1, 0, 0})});
     }},
    {"16 aligned vertices", 419,
     [](Essai& e) {
         // The mean of three aligned points could be computed, yet the construction asks for a
         // real triangle and refuses them.
         return e.pointCalcule(16, 3, {e.point({0, 0, 0}), e.point({1, 1, 1}), e.point({3, 3, 3})});
     }},
    {"17 aligned vertices", 419,
     [](Essai& e) {
         return e.pointCalcule(17, 3, {e.point({0, 0, 0}), e.point({1, 1, 1}), e.point({3, 3, 3})});
     }},
    {"18 two vertices confounded", 419,
     [](Essai& e) {
         return e.pointCalcule(18, 3, {e.point({0, 0, 0}), e.point({0, 0, 0}), e.point({3, 3, 3})});
     }},
    {"19 aligned vertices", 419,
     [](Essai& e) {
         return e.pointCalcule(19, 3, {e.point({0, 0, 0}), e.point({1, 2, 3}), e.point({2, 4, 6})});
     }},
    {"21 weights cancelling", 422,
     [](Essai& e) {
         e.reel("k", 2);
         // The weights 2 and -2 add up to 0, and the barycentre divides by that sum.
         return e.pointCalcule(21, 5, {e.point({0, 0, 0}), e.point({1, 0, 0})}, {"k", "-k"});
     }},
    {"25 line of confounded points", 438,
     [](Essai& e) {
         return e.pointCalcule(25, 3, {e.point({1, 2, 3}), e.point({0, 0, 0}), e.point({0, 0, 0})});
     }},
    {"27 null ratio", 423,
     [](Essai& e) {
         e.reel("k", 0);
         return e.pointCalcule(27, 4, {e.point({1, 2, 3}), e.point({0, 0, 0})}, {"k"});
     }},
    {"28 X on the centre", 457,
     [](Essai& e) {
         return e.pointCalcule(28, 3, {e.point({1, 2, 3}), e.point({1, 1, 1}), e.point({1, 1, 1}), e.point({2, 2, 2})});
     }},
    {"28 X, Y not aligned with the centre", 420,
     [](Essai& e) {
         return e.pointCalcule(28, 3, {e.point({1, 2, 3}), e.point({0, 0, 0}), e.point({1, 0, 0}), e.point({0, 1, 0})});
     }},
    {"28 ratio above 1e10", 458,
     [](Essai& e) {
         // The ratio is 100 / 1e-9 = 1e11. X is only 1e-9 from the centre but must still count as
         // distinct from it, or the phrase would be 457.
         return e.pointCalcule(28, 3,
                               {e.point({1, 2, 3}), e.point({0, 0, 0}), e.point({1e-9, 0, 0}), e.point({100, 0, 0})});
     }},
    {"28 ratio below 1e-10", 423,
     [](Essai& e) {
         // The ratio is 5e-9 / 100 = 5e-11, too small to be kept apart from 0, so it gets the
         // phrase of a null ratio.
         return e.pointCalcule(28, 3,
                               {e.point({1, 2, 3}), e.point({0, 0, 0}), e.point({100, 0, 0}), e.point({5e-9, 0, 0})});
     }},
    {"133 second coordinate cannot be computed", 425,
     [](Essai& e) {
         e.reel("k", 0);
         const u8 repere = e.repere({1, 1, 1}, {2, 0, 0}, {1, 1, 0}, {0, 0, 3});
         // The first formula gives 1 and the second divides by zero. The refusal must leave the
         // coordinates whole, with no first coordinate already replaced.
         return e.pointCalcule(133, 6, {repere}, {"k+1", "1/k", "k"});
     }},
    {"136 line of confounded points", 438,
     [](Essai& e) {
         return e.pointCalcule(136, 3, {e.point({1, 2, 3}), e.point({0, 0, 0}), e.point({0, 0, 0})});
     }},
    {"137 axis of confounded points", 438,
     [](Essai& e) {
         e.reel("k", 1);
         return e.pointCalcule(137, 4, {e.point({1, 2, 3}), e.point({0, 0, 0}), e.point({0, 0, 0})}, {"k"});
     }},
    {"139 plane of aligned points", 478,
     [](Essai& e) {
         return e.pointCalcule(139, 3,
                               {e.point({1, 2, 3}), e.point({0, 0, 0}), e.point({1, 0, 0}), e.point({2, 0, 0})});
     }},
    {"140 plane of aligned points", 478,
     [](Essai& e) {
         return e.pointCalcule(140, 3,
                               {e.point({1, 2, 3}), e.point({0, 0, 0}), e.point({1, 0, 0}), e.point({2, 0, 0})});
     }},
    {"161 line of confounded points", 438,
     [](Essai& e) {
         const u8 p = e.plan({0, 0, 1}, {0, 0, 0});
         return e.pointCalcule(161, 3, {e.point({1, 1, 1}), e.point({1, 1, 1}), p, 0, 0});
     }},
    {"161 plane of aligned points", 478,
     [](Essai& e) {
         const u8 d = e.droite({0, 0, 0}, {0, 0, 1});
         return e.pointCalcule(161, 3, {d, 0, e.point({0, 0, 0}), e.point({1, 0, 0}), e.point({2, 0, 0})});
     }},
    {"161 line parallel to the plane", 482,
     [](Essai& e) {
         const u8 d = e.droite({0, 0, 1}, {1, 1, 0});
         return e.pointCalcule(161, 3, {d, 0, e.plan({0, 0, 1}, {0, 0, 0}), 0, 0});
     }},
    {"189 point without its frame record", 421,
     [](Essai& e) {
         const u8 carre = e.polygone({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
         // The polygon is valid and the parameters are inside it; what is left out is the
         // assignment of emplacementAnnexe made in the matching value case.
         return ajoute(*e.f, TgenreObjet::point, 189, "Q", {0, 0, 0, 0.5, 0.5, 0.01}, {carre});
     }},
    {"192 plane of aligned points", 478,
     [](Essai& e) {
         const u8 d = e.droite({0, 0, 0}, {0, 0, 1});
         return e.pointCalcule(192, 3,
                               {e.point({1, 1, 1}), e.point({0, 0, 0}), e.point({1, 0, 0}), e.point({2, 0, 0}), d, 0});
     }},
    {"192 direction of confounded points", 438,
     [](Essai& e) {
         const u8 p = e.plan({0, 0, 1}, {0, 0, 0});
         return e.pointCalcule(192, 3, {e.point({1, 1, 1}), p, 0, 0, e.point({2, 2, 2}), e.point({2, 2, 2})});
     }},
    {"192 direction parallel to the plane", 483,
     [](Essai& e) {
         const u8 p = e.plan({0, 0, 1}, {0, 0, 0});
         // A direction parallel to the plane has its own phrase for a projection, 483, where the
         // intersection of a line and a plane gives 482.
         return e.pointCalcule(192, 3, {e.point({1, 1, 1}), p, 0, 0, e.droite({0, 0, 0}, {1, 0, 0}), 0});
     }},
    {"202 line of confounded points", 438,
     [](Essai& e) {
         const u8 s = e.sphere({0, 0, 0}, 1);
         return e.pointCalcule(202, 3, {e.point({1, 1, 1}), e.point({1, 1, 1}), s});
     }},
    {"202 line missing the sphere", 501,
     [](Essai& e) {
         const u8 s = e.sphere({0, 0, 0}, 1);
         return e.pointCalcule(202, 3, {e.droite({0, 0, 2}, {1, 0, 0}), 0, s});
     }},
    {"203 known point off the sphere", 442,
     [](Essai& e) {
         const u8 s = e.sphere({0, 0, 0}, 1);
         // (0.5,0,0) is on the line but inside the unit sphere.
         return e.pointCalcule(203, 3, {e.droite({0, 0, 0}, {1, 0, 0}), 0, s, e.point({0.5, 0, 0})});
     }},
};

TEST(CalculPoints, ErreursSurFiguresDegenerees) {
    const Tvecteur avant{7, 8, 9};
    for (const CasErreur& cas : casErreurs) {
        SCOPED_TRACE(cas.nom);
        Essai e;
        const u8 o = cas.construit(e);
        // Written after the figure is built and before the evaluation. It replaces values 1 to 3
        // only, so parameters and formulas keep what the case gave them.
        e.ecrit(o, 1, avant);
        EXPECT_EQ(e.evalue(o), cas.attendue);
        // The tolerance is 0 because a refused calculation must not write at all; even rewriting a
        // nearly equal coordinate would be a failure.
        EXPECT_VECTEUR_NEAR(e.lit(o), avant, 0);  // the coordinates left as they were
    }
}

// An object undefined at one position comes back at another; a point whose
// construction has no row is undefined without a phrase.
TEST(CalculPoints, RetourApresIndefini) {
    Essai e;
    const u8 d1 = e.droite({0, 0, 0}, {1, 0, 0});
    const u8 d2 = e.droite({0, 1, 0}, {1, 0, 0});
    const u8 i = e.pointCalcule(10, 3, {d1, 0, d2, 0});
    EXPECT_EQ(e.evalue(i), 479);
    // Turning the second line to (1,1,0) makes it cross y = 0 at x = -1. The point must then be
    // defined again by the calculation itself, without any reset of its undefined flag here.
    e.ecrit(d2, 4, unitaire({1, 1, 0}));
    EXPECT_EQ(e.evalue(i), 0);
    EXPECT_VECTEUR_NEAR(e.lit(i), (Tvecteur{-1, 0, 0}), precision);

    const u8 sansLigne = e.pointCalcule(22, 3, {});
    EXPECT_EQ(e.evalue(sansLigne), 1);
}

// The keyboard step of a free point is run after its row.
TEST(CalculPoints, PasClavierDuPointLibre) {
    Essai e;
    e.reel("k", 0.25);
    const u8 o = e.pointCalcule(3, 5, {e.point({0, 0, 0}), e.point({4, 0, 0})}, {"k/5"});
    volfig::ecritValeur(*e.f, o, 4, 0.5);
    ASSERT_EQ(e.evalue(o), 0);
    EXPECT_VECTEUR_NEAR(e.lit(o), (Tvecteur{2, 0, 0}), precision);
    // The formula k/5 gives 0.25 / 5 = 0.05, stored in value 5. The position follows the parameter
    // in value 4: 0.5 of the way to (4,0,0).
    EXPECT_DOUBLE_EQ(e.v(o, 5), 0.05);
}

// Random figures checked by the defining property of each result, with
// objects reused from draw to draw.
TEST(CalculPoints, ProprietesSurFiguresAleatoires) {
    // One figure serves the 200 draws, so a result that kept something from an earlier draw would
    // show up.
    Essai e;
    // The fixed seed makes a failing draw, named by its number in the trace, come back in the next
    // run.
    Hasard h(20261215);
    const u8 p = e.point({0, 0, 0});
    // These first positions, like those of the plane and points below, are replaced at every draw
    // before anything is evaluated.
    const u8 d1 = e.droite({0, 0, 0}, {1, 0, 0}), d2 = e.droite({0, 0, 0}, {0, 1, 0});
    const u8 plan = e.plan({0, 0, 1}, {0, 0, 0});
    const u8 c = e.point({0, 0, 0}), x = e.point({1, 0, 0}), y = e.point({2, 0, 0});
    const u8 angle = e.reel("k", 0);

    // The results share their parents, so writing the lines, the plane and the points once per
    // draw moves the nine constructions together.
    const u8 intersection = e.pointCalcule(10, 3, {d1, 0, d2, 0});
    const u8 reflexion = e.pointCalcule(25, 3, {p, d1, 0});
    const u8 homothetie = e.pointCalcule(28, 3, {p, c, x, y});
    const u8 projection = e.pointCalcule(136, 3, {p, d1, 0});
    const u8 rotation = e.pointCalcule(137, 4, {p, d1, 0}, {"k"});
    const u8 symetriePlan = e.pointCalcule(139, 3, {p, plan, 0, 0});
    const u8 projectionPlan = e.pointCalcule(140, 3, {p, plan, 0, 0});
    const u8 traversee = e.pointCalcule(161, 3, {d2, 0, plan, 0, 0});
    const u8 projectionOblique = e.pointCalcule(192, 3, {p, plan, 0, 0, d2, 0});

    auto surDroite = [&](const Tvecteur& q, u8 d) {
        const Tvecteur a = e.lit(d), u = e.lit(d, 4);
        // Since values 4 to 6 hold a unit direction, the length of this product is the distance
        // from q to the line.
        return longueur(produitVectoriel(q - a, u));
    };
    // Signed distance to the plane: values 1 to 3 are the unit normal and value 4 the constant, so
    // points of the plane give 0.
    auto ecartPlan = [&](const Tvecteur& q) { return produitScalaire(e.lit(plan), q) + e.v(plan, 4); };

    for (int essai = 0; essai < 200; ++essai) {
        SCOPED_TRACE(essai);
        const Tvecteur pt = h.vecteur(10);
        e.ecrit(p, 1, pt);
        // Two lines through a common point X, with origins along them.
        const Tvecteur commun = h.vecteur(10), u1 = h.unitaire(), u2 = h.unitaire();
        e.ecrit(d1, 1, commun + h.entre(-5, 5) * u1);
        e.ecrit(d1, 4, u1);
        e.ecrit(d2, 1, commun + h.entre(-5, 5) * u2);
        e.ecrit(d2, 4, u2);
        const Tvecteur n = h.unitaire(), surPlan = h.vecteur(10);
        e.ecrit(plan, 1, n);
        // The constant is chosen so that the drawn point lies on the plane: n·q + d is 0 there.
        volfig::ecritValeur(*e.f, plan, 4, -produitScalaire(n, surPlan));
        const Tvecteur centre = h.vecteur(10), vers = h.unitaire();
        // Magnitudes run from 0.2 to 4, well inside the limits on the ratio; even draws are
        // positive and odd ones negative, which puts the image on the other side of the centre.
        const double k = h.entre(0.2, 4) * (essai % 2 == 0 ? 1 : -1);
        e.ecrit(c, 1, centre);
        e.ecrit(x, 1, centre + h.entre(1, 5) * vers);
        // X is read back after being written just above, so the ratio of the two distances is k
        // for this draw and not for the one before.
        e.ecrit(y, 1, centre + k * (e.lit(x) - centre));
        // The range stays within -pi and pi, so the angle recovered by atan2 below can be compared
        // directly, with no turn to add.
        const double a = h.entre(-3, 3);
        volfig::ecritValeur(*e.f, angle, 1, a);

        // Nearly parallel lines, less than about 8 degrees apart, are skipped: a small rounding
        // error would move their intersection too far for the bounds.
        if (std::fabs(produitScalaire(u1, u2)) < 0.99) {
            ASSERT_EQ(e.evalue(intersection), 0);
            EXPECT_LT(surDroite(e.lit(intersection), d1), 1e-8);
            EXPECT_LT(surDroite(e.lit(intersection), d2), 1e-8);
        }

        ASSERT_EQ(e.evalue(reflexion), 0);
        const Tvecteur r = e.lit(reflexion);
        // Two properties fix the reflection together: the midpoint on the axis, and a displacement
        // perpendicular to it. Either one alone would accept other points.
        EXPECT_LT(surDroite(0.5 * (pt + r), d1), 1e-8) << "the midpoint is on the axis";
        EXPECT_NEAR(produitScalaire(r - pt, u1), 0, 1e-8) << "across the axis";

        ASSERT_EQ(e.evalue(homothetie), 0);
        EXPECT_VECTEUR_NEAR(e.lit(homothetie) - centre, k * (pt - centre), 1e-7);

        ASSERT_EQ(e.evalue(projection), 0);
        // The foot of the perpendicular also serves as the centre of the rotation checked next, so
        // the projection has to be evaluated first.
        const Tvecteur h1 = e.lit(projection);
        EXPECT_LT(surDroite(h1, d1), 1e-8);
        EXPECT_NEAR(produitScalaire(pt - h1, u1), 0, 1e-8);

        ASSERT_EQ(e.evalue(rotation), 0);
        const Tvecteur q = e.lit(rotation);
        const Tvecteur rp = pt - h1, rq = q - h1;
        EXPECT_NEAR(produitScalaire(q - pt, u1), 0, 1e-8) << "in the plane across the axis";
        EXPECT_NEAR(longueur(rq), longueur(rp), 1e-8) << "at the same distance from the axis";
        // Too near the axis, the direction from the foot to the point is mostly rounding, and the
        // angle cannot be measured.
        if (longueur(rp) > 1e-3) {
            // The first argument is proportional to the sine, signed by the axis direction u1, and
            // the second to the cosine, so the turn is recovered with its sense.
            EXPECT_NEAR(std::atan2(produitScalaire(produitVectoriel(rp, rq), u1), produitScalaire(rp, rq)), a, 1e-8)
                << "by the angle, counterclockwise";
        }

        ASSERT_EQ(e.evalue(symetriePlan), 0);
        const Tvecteur s = e.lit(symetriePlan);
        EXPECT_NEAR(ecartPlan(0.5 * (pt + s)), 0, 1e-8);
        // With the midpoint on the plane, a displacement parallel to the normal completes the
        // definition of the reflection.
        EXPECT_LT(longueur(produitVectoriel(s - pt, n)), 1e-8);

        ASSERT_EQ(e.evalue(projectionPlan), 0);
        const Tvecteur hp = e.lit(projectionPlan);
        EXPECT_NEAR(ecartPlan(hp), 0, 1e-8);
        EXPECT_LT(longueur(produitVectoriel(pt - hp, n)), 1e-8);

        // Both constructions below travel along the second line to reach the plane, dividing by
        // this product. Above 0.05 it magnifies errors at most 20 times, hence the looser bound of
        // 1e-7 along the line.
        if (std::fabs(produitScalaire(u2, n)) > 0.05) {
            ASSERT_EQ(e.evalue(traversee), 0);
            EXPECT_NEAR(ecartPlan(e.lit(traversee)), 0, 1e-8);
            EXPECT_LT(surDroite(e.lit(traversee), d2), 1e-7);

            ASSERT_EQ(e.evalue(projectionOblique), 0);
            const Tvecteur o = e.lit(projectionOblique);
            EXPECT_NEAR(ecartPlan(o), 0, 1e-8);
            EXPECT_LT(longueur(produitVectoriel(o - pt, u2)), 1e-7) << "along the line's direction";
        }
    }
}

}  // namespace
