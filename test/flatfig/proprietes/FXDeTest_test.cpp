// The predicates of property tests on hand-made figures: each behaviour is a
// table of argument blocks with the verdict expected, with the tolerance
// boundaries just inside and just outside in the exact mode and at precision
// 5 on a figure drawn at 20 pixels per unit (0.25 world unit, 0.05 for values
// and directions), the undefined arguments and the degenerate references.
// Functions and sequences come from figure-text lines.
#include "flatfig/proprietes/FXDeTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FigureALaMain.h"
#include "test/support/TestFigureTexte.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
// In an argument block this marks a place that holds no object, which is also how a case says that
// the argument is a constant.
constexpr int sansObjet = emplacementSansObjet;

// The four outputs of a predicate in comparable form. rang is the place, counted from 1, of the
// undefined element that was met; an element given by two slots counts once. It stays 0 when no
// place is reported.
struct Verdict {
    bool verifie = false;
    bool indetermine = false;
    bool indefiniCompare = false;
    std::uint8_t rang = 0;
    bool operator==(const Verdict&) const = default;
};
// GoogleTest finds this overload by argument lookup and uses it in failure messages. The rank is
// cast to int because an 8-bit integer would print as a character.
void PrintTo(const Verdict& v, std::ostream* os) {
    *os << "{verifie " << v.verifie << ", indetermine " << v.indetermine << ", indefiniCompare "
        << v.indefiniCompare << ", rang " << int(v.rang) << "}";
}
// The undetermined verdicts still carry a truth value: the one reached on the arguments that are
// defined, or true when nothing could be compared.
constexpr Verdict oui{true}, non{false}, ouiIndetermine{true, true}, nonIndetermine{false, true};
// For predicates that also say which element was undefined: the two flags are set together and the
// rank comes with them.
Verdict ouiCote(std::uint8_t rang) { return {true, true, true, rang}; }
Verdict nonCote(std::uint8_t rang) { return {false, true, true, rang}; }

// One table row. slots lists the arguments in order, with 0 filling the second place of a line or
// ray given as one object; attendu is compared whole, rank included.
struct Cas {
    const char* nom;
    std::vector<int> slots;
    int precision;
    Verdict attendu;
    std::vector<double> constantes = {};
    bool preset = false;  // verifie as the engine presets it
};

// Builds the argument block by hand and calls the predicate directly. The precision is a global
// setting, so it is set just before the call and put back to 0 after it; otherwise a case at
// precision 5 would loosen whatever runs next.
Verdict lance(const TfigureFlatfig& f, TpredicatTest predicat, const Cas& c) {
    TargumentsTest a;
    // Places the case does not fill must read as absent, not as object 0, which has a meaning of
    // its own in the slots.
    a.objets.fill(sansObjet);
    a.constantes.fill(constanteAbsente);
    // The block counts from 1: the increment comes before the write, so place 0 stays unused and
    // nombre ends as the number of slots, fillers included.
    for (int s : c.slots) a.objets[++a.nombre] = static_cast<std::uint8_t>(s);
    // Constants also start at place 1, whatever the slots hold, and do not change nombre.
    for (std::size_t k = 0; k < c.constantes.size(); ++k) a.constantes[k + 1] = c.constantes[k];
    fixePrecisionTest(c.precision);
    TresultatTest r;
    // Some predicates leave verifie as they found it when their arguments are unusable, so the
    // value set here can show up in the verdict.
    r.verifie = c.preset;
    predicat(f, a, r);
    fixePrecisionTest(0);
    return {r.verifie, r.indetermine, r.indefiniCompare, r.rangIndefini};
}

void verifieCas(const TfigureFlatfig& f, TpredicatTest predicat, const std::vector<Cas>& cas) {
    // A non-fatal check, so one failing row does not hide the rows after it; its name is added to
    // the message.
    for (const Cas& c : cas) EXPECT_EQ(lance(f, predicat, c), c.attendu) << c.nom;
}

// Radius 2 around the origin at an angle in degrees.
std::pair<double, double> surCercle(double degres, double rayon = 2) {
    const double t = degres * std::numbers::pi / 180;
    return {rayon * std::cos(t), rayon * std::sin(t)};
}

class PredicatsTest : public ::testing::Test {
protected:
    // The constructor body runs after the member initialisers below, so the objects are already in
    // the figure when the scale is set.
    PredicatsTest() { m.f->echelle = 20; }

    int point(double x, double y) { return m.point(x, y); }
    int point(std::pair<double, double> p) { return m.point(p.first, p.second); }
    // Returns the number it was given, so that an object can be created and marked undefined in
    // one expression.
    int indefini(int a) {
        m.f->objets[static_cast<std::size_t>(a)].indefini = true;
        return a;
    }
    void verifie(TpredicatTest predicat, const std::vector<Cas>& cas) { verifieCas(*m.f, predicat, cas); }

    // Must stay declared before the objects below: members are initialised in order, and each of
    // them adds to this figure.
    FigureALaMain m;
    // O and O2 are two objects at one place, used for the degenerate lines, rays and segments and
    // for coinciding points.
    int O = point(0, 0), O2 = point(0, 0), X = point(4, 0);
    int P3 = point(3, 0), Pneg = point(-1, 0), P5 = point(5, 0);
    // 3 along the x axis and this far above it.
    int dedans = point(3, 0.9e-6), dehors = point(3, 1.1e-6);
    // At 20 pixels per unit, precision 5 is 5 / 20 = 0.25 unit: one point below that limit, one on
    // it and one above.
    int a02 = point(3, 0.2), a025 = point(3, 0.25), a03 = point(3, 0.3);
    int Q = point(1, 1);
    // Ends 200 units apart, so that a small offset near the middle hardly changes the directions
    // to them.
    int loinG = point(-100, 0), loinD = point(100, 0);
    int U = indefini(point(3, 0));
    // The values are a point followed by a direction: here the x axis through the origin.
    int d = m.ajoute(G::droite, {0, 0, 1, 0});
    int dU = indefini(m.ajoute(G::droite, {0, 0, 1, 0}));
};

TEST_F(PredicatsTest, PointsOnALine) {
    // The last two slots give the line, either as an object followed by 0 or as two points; those
    // before are the points to test. So P3, P5, O, X tests P3 and P5 against line OX. The
    // comparison is strict: a distance of exactly 0.25 fails. Undefined points are skipped and
    // flagged, and the verdict comes from the others: with U and Q, Q is off the line and it is
    // false.
    verifie(testePointsSurDroite, {
        {"on the line", {P3, d, 0}, 0, oui},
        {"just inside", {dedans, d, 0}, 0, oui},
        {"just outside", {dehors, d, 0}, 0, non},
        {"0.2 at precision 5", {a02, d, 0}, 5, oui},
        {"0.3 at precision 5", {a03, d, 0}, 5, non},
        {"at the tolerance", {a025, d, 0}, 5, non},
        {"0.2 in the exact mode", {a02, d, 0}, 0, non},
        {"line by two points", {P3, P5, O, X}, 0, oui},
        {"line by two coinciding points", {P3, O, O2}, 0, ouiIndetermine},
        {"undefined line", {P3, dU, 0}, 0, ouiIndetermine},
        {"one point undefined, the other on", {U, P3, d, 0}, 0, ouiIndetermine},
        {"one point undefined, the other off", {U, Q, d, 0}, 0, nonIndetermine},
        {"all points undefined", {U, U, d, 0}, 0, ouiIndetermine},
        {"a failure among points on", {P3, Q, P5, d, 0}, 0, non},
    });
}

// A figure not yet drawn has no scale: pixels cannot be turned into world
// units, and the distances keep their exact tolerance.
TEST_F(PredicatsTest, WithoutAScaleDistancesAreExact) {
    // Replaces the scale of 20 set by the fixture. The second case shows that the tolerance falls
    // back to 1e-6 and not to zero.
    m.f->echelle = 0;
    verifie(testePointsSurDroite, {
        {"0.2 at precision 5", {a02, d, 0}, 5, non},
        {"just inside at precision 5", {dedans, d, 0}, 5, oui},
    });
    // The circle follows the same rule: 2.2 is 0.2 from radius 2, which passes at precision 5 once
    // the figure has a scale.
    verifie(testePointsSurCercle, {{"0.2 at precision 5", {point(2.2, 0), m.cercle(0, 0, 2)}, 5, non}});
}

TEST_F(PredicatsTest, PointsOnASegment) {
    // Two limits apply: the distance to the line and the gap between the directions to the ends.
    // For (3, 0.2) on OX the gap is about 0.2/3 + 0.2/1 = 0.27, above 0.05; between the far ends
    // it is about 0.004, and 0.3 then fails by distance alone. Coinciding ends do not make the
    // segment undefined, unlike a line: a point on them still belongs.
    verifie(testePointsSurSegment, {
        {"inside", {P3, O, X}, 0, oui},
        {"at either end", {O, X, O, X}, 0, oui},
        {"beyond the end", {P5, O, X}, 0, non},
        {"before the start", {Pneg, O, X}, 0, non},
        {"just inside, at the middle", {point(2, 0.9e-6), O, X}, 0, oui},
        {"just outside", {point(2, 1.1e-6), O, X}, 0, non},
        // Near an end the directions to the ends differ more than the distance.
        {"just inside, near an end", {dedans, O, X}, 0, non},
        {"0.2 at precision 5 on a long segment", {a02, loinG, loinD}, 5, oui},
        {"0.3 at precision 5 on a long segment", {a03, loinG, loinD}, 5, non},
        {"0.2 at precision 5 near an end", {a02, O, X}, 5, non},
        {"ends coinciding, point on them", {O2, O, O}, 0, oui},
        {"ends coinciding, point elsewhere", {P3, O, O}, 0, non},
        {"an undefined end", {P3, O, U}, 0, ouiIndetermine},
    });
}

TEST_F(PredicatsTest, PointsOnARay) {
    // Same layout as a line, but here the point is the origin and the sign of the direction
    // counts.
    const int h = m.ajoute(G::demiDroite, {0, 0, 1, 0});
    // The last two slots give the ray as they do a line. At (100, 0.2) the direction is off by
    // 0.002 and the distance is under 0.25, so it holds; at (3, 0.2) the direction is off by about
    // 0.067, above 0.05. The origin has no direction of its own and still counts as on the ray.
    verifie(testePointsSurDemiDroite, {
        {"on it", {P3, P5, h, 0}, 0, oui},
        {"at the origin", {O, h, 0}, 0, oui},
        {"behind the origin", {Pneg, h, 0}, 0, non},
        {"just outside", {dehors, h, 0}, 0, non},
        {"two-point form", {P5, O, X}, 0, oui},
        {"two-point form, behind", {Pneg, O, X}, 0, non},
        {"two coinciding points", {P3, O, O2}, 0, ouiIndetermine},
        {"0.2 at precision 5, far from the origin", {point(100, 0.2), h, 0}, 5, oui},
        {"0.3 at precision 5, far from the origin", {point(100, 0.3), h, 0}, 5, non},
        {"0.2 at precision 5, near the origin", {a02, h, 0}, 5, non},
    });
}

TEST_F(PredicatsTest, PointsOnACircle) {
    const int c = m.cercle(0, 0, 2), cU = indefini(m.cercle(0, 0, 2));
    // The circle takes the last slot alone, with no filler. The exact tolerance is 1e-4 here,
    // wider than the 1e-6 used for lines. The undefined circle is paired with its centre, which
    // fails on the defined one, so a predicate reading the stale values would be noticed.
    verifie(testePointsSurCercle, {
        {"on it", {point(surCercle(30)), point(2, 0), c}, 0, oui},
        {"just inside", {point(2 + 0.9e-4, 0), c}, 0, oui},
        {"just outside", {point(2 + 1.1e-4, 0), c}, 0, non},
        {"0.2 at precision 5", {point(2.2, 0), c}, 5, oui},
        {"0.3 at precision 5", {point(2.3, 0), c}, 5, non},
        {"the centre", {O, c}, 0, non},
        {"undefined circle", {O, cU}, 0, ouiIndetermine},
    });
}

TEST_F(PredicatsTest, PointsOnAnArc) {
    // Values are the centre, the radius, then the start and end angles in degrees.
    const int arc = m.ajoute(G::arc, {0, 0, 2, 30, 120});          // counterclockwise from 30 to 120 degrees
    // The start is greater than the end, so the arc runs from 300 up to 360 and on to 60.
    const int arcSurZero = m.ajoute(G::arc, {0, 0, 2, 300, 60});  // through angle 0
    // Its radius of 5e-5 is under the 1e-4 tolerance, so its centre already counts as at the right
    // distance.
    const int petit = m.ajoute(G::arc, {0, 0, 5e-5, 180, 270});
    // Distance and angle must both agree, the angle within 1e-4 degree. The point at 120.0002 is
    // still on the circle, so the angle alone refuses it; the one at radius 2.001 has a good angle
    // and fails by distance.
    verifie(testePointsSurArc, {
        {"inside", {point(surCercle(45)), arc}, 0, oui},
        {"at the start and the end", {point(surCercle(30)), point(surCercle(120)), arc}, 0, oui},
        {"just past the end", {point(surCercle(120.00005)), arc}, 0, oui},
        {"past the end", {point(surCercle(120.0002)), arc}, 0, non},
        {"just before the start", {point(surCercle(29.99995)), arc}, 0, oui},
        {"before the start", {point(surCercle(29.9998)), arc}, 0, non},
        {"on the rest of the circle", {point(-2, 0), arc}, 0, non},
        {"off the circle", {point(surCercle(45, 2.001)), arc}, 0, non},
        {"arc across angle 0", {point(2, 0), point(surCercle(330)), arcSurZero}, 0, oui},
        {"arc across angle 0, outside", {point(-2, 0), arcSurZero}, 0, non},
        // The centre has no angle: on the arc only when the radius is below the tolerance.
        {"the centre", {O, arc}, 0, non},
        {"the centre of an arc of radius below the tolerance", {O, petit}, 0, oui},
        {"undefined arc", {O, indefini(m.ajoute(G::arc, {0, 0, 2, 0, 90}))}, 0, ouiIndetermine},
    });
}

TEST_F(PredicatsTest, AngleInArc) {
    struct Angle {
        double angle, debut, fin;
        bool dans;
    };
    // Angles wrap: 359.99995 is 0.00005 before the start 0 and is accepted, 359.9998 is 0.0002
    // before it and is not. On the arc from 300 to 60, which spans 120 degrees, 10 lies 70 degrees
    // past the start while 200 lies outside.
    const Angle cas[] = {
        {45, 0, 90, true},       {90, 0, 90, true},          {0, 0, 90, true},
        {359.99995, 0, 90, true}, {359.9998, 0, 90, false},  {90.00009, 0, 90, true},
        {90.0002, 0, 90, false}, {180, 0, 90, false},        {10, 300, 60, true},
        {200, 300, 60, false},   {300, 300, 60, true},       {60, 300, 60, true},
    };
    for (const Angle& a : cas) EXPECT_EQ(angleDansArc(a.angle, a.debut, a.fin), a.dans) << a.angle << " in " << a.debut << ".." << a.fin;
}

TEST_F(PredicatsTest, CoincidentPoints) {
    // An undefined point is skipped but its place is reported, whether or not the others agree: O,
    // U, X fails and still gives rank 2. When no point is defined, no rank is given. A single
    // point has nothing to differ from and holds.
    verifie(testePointsConfondus, {
        {"the same place", {O, O2}, 0, oui},
        {"just inside", {point(0, 0.9e-6), O}, 0, oui},
        {"just outside", {point(0, 1.1e-6), O}, 0, non},
        {"0.2 at precision 5", {point(0, 0.2), O}, 5, oui},
        {"a single point", {X}, 0, oui},
        {"the second undefined", {O, U, O2}, 0, ouiCote(2)},
        {"the second undefined, the others apart", {O, U, X}, 0, nonCote(2)},
        {"the first undefined", {U, O, O2}, 0, ouiCote(1)},
        {"all undefined", {U, U}, 0, ouiIndetermine},
    });
}

TEST_F(PredicatsTest, ParallelAndOrthogonalLines) {
    // The directions tested differ from (1, 0) by their second component alone, which is thus the
    // slope compared with the tolerance.
    const int d2 = m.ajoute(G::droite, {0, 1, 1, 0});
    const int presque = m.ajoute(G::droite, {0, 1, 1, 0.9e-6}), pas = m.ajoute(G::droite, {0, 1, 1, 1.1e-6});
    const int pente004 = m.ajoute(G::droite, {0, 1, 1, 0.04}), pente006 = m.ajoute(G::droite, {0, 1, 1, 0.06});
    const int e = m.ajoute(G::droite, {0, 0, 0, 1});
    // Slots go in pairs, one pair per line: an object with 0, or two points. The limit on the
    // direction is 1e-6 in the exact mode and 0.05 at precision 5. A pair of coinciding points
    // gives no direction and is skipped like an undefined line; the verdict then rests on the
    // remaining lines.
    verifie(testeDroitesParalleles, {
        {"parallel", {d, 0, d2, 0}, 0, oui},
        {"just inside", {d, 0, presque, 0}, 0, oui},
        {"just outside", {d, 0, pas, 0}, 0, non},
        {"slope 0.04 at precision 5", {d, 0, pente004, 0}, 5, oui},
        {"slope 0.06 at precision 5", {d, 0, pente006, 0}, 5, non},
        {"two-point form", {d2, 0, O, X}, 0, oui},
        {"a single line", {d, 0}, 0, oui},
        {"orthogonal", {d, 0, e, 0}, 0, non},
        {"two coinciding points count as undefined", {d, 0, O, O2, d2, 0}, 0, ouiIndetermine},
        {"an undefined line, the others not parallel", {dU, 0, d, 0, e, 0}, 0, nonIndetermine},
    });
    // Orthogonality is looser than parallelism in the exact mode, 1e-4 against 1e-6, hence these
    // wider offsets.
    const int presqueE = m.ajoute(G::droite, {0, 0, 0.9e-4, 1}), pasE = m.ajoute(G::droite, {0, 0, 1.1e-4, 1});
    const int pres004 = m.ajoute(G::droite, {0, 0, 0.04, 1}), pres006 = m.ajoute(G::droite, {0, 0, 0.06, 1});
    // The lines before the last are compared with the last one, not with one another: d and d2 are
    // parallel and the case holds because both are orthogonal to e. A single line is its own
    // reference and fails. With the last line undefined there is no reference, so the verdict is
    // true but undetermined.
    verifie(testeDroitesOrthogonales, {
        {"orthogonal", {d, 0, e, 0}, 0, oui},
        {"0.04 from orthogonal at precision 5", {d, 0, pres004, 0}, 5, oui},
        {"0.06 from orthogonal at precision 5", {d, 0, pres006, 0}, 5, non},
        {"two lines orthogonal to the last", {d, 0, d2, 0, e, 0}, 0, oui},
        {"just inside", {d, 0, presqueE, 0}, 0, oui},
        {"just outside", {d, 0, pasE, 0}, 0, non},
        {"a single line is not orthogonal to itself", {d, 0}, 0, non},
        {"parallel", {d, 0, d2, 0}, 0, non},
        {"the last undefined", {d, 0, dU, 0}, 0, ouiIndetermine},
        {"the first undefined", {dU, 0, d, 0, e, 0}, 0, ouiIndetermine},
    });
}

TEST_F(PredicatsTest, EqualLinesRaysAndSegments) {
    // The first runs along the x axis from another point in the opposite sense; the second is
    // parallel at 1e-5, ten times the exact distance tolerance.
    const int inverse = m.ajoute(G::droite, {5, 0, -1, 0}), decalee = m.ajoute(G::droite, {5, 1e-5, 1, 0});
    // The rank counts lines and not slots: dU sits in the third slot and is reported as 2.
    verifie(testeDroitesEgales, {
        {"same line, other point and sense", {d, 0, inverse, 0}, 0, oui},
        {"two-point form", {d, 0, O, X}, 0, oui},
        {"parallel, apart", {d, 0, decalee, 0}, 0, non},
        {"a single line", {d, 0}, 0, oui},
        {"the second undefined", {d, 0, dU, 0, inverse, 0}, 0, ouiCote(2)},
    });
    const int h = m.ajoute(G::demiDroite, {0, 0, 1, 0}), h2 = m.ajoute(G::demiDroite, {0, 0, 2, 0});
    // ailleurs lies on h and has its sense, so only the origin can tell the two apart.
    const int oppose = m.ajoute(G::demiDroite, {0, 0, -1, 0}), ailleurs = m.ajoute(G::demiDroite, {1, 0, 1, 0});
    const int vertical = m.ajoute(G::demiDroite, {0, 0, 0, 1}), versLeBas = m.ajoute(G::demiDroite, {0, 0, 0, -1});
    const int presqueVertical = m.ajoute(G::demiDroite, {0, 0, -0.5e-6, 1});
    // The x components have opposite signs but are both under 0.05, the direction tolerance at
    // precision 5.
    const int penche004 = m.ajoute(G::demiDroite, {0, 0, 0.04, 1}), penche001 = m.ajoute(G::demiDroite, {0, 0, -0.005, 1});
    // Parallel directions are not enough, since the signs of the components must agree too. For
    // the two vertical rays x is 0 on both sides, so y alone shows the opposite sense.
    verifie(testeDemiDroitesEgales, {
        {"same origin and sense", {h, 0, h2, 0}, 0, oui},
        {"two-point form", {h, 0, O, X}, 0, oui},
        {"opposite sense", {h, 0, oppose, 0}, 0, non},
        {"vertical, opposite sense", {vertical, 0, versLeBas, 0}, 0, non},
        // Below the small-component threshold the x components are not compared.
        {"nearly vertical, x of opposite signs", {presqueVertical, 0, vertical, 0}, 0, oui},
        {"0.04 from vertical, x of opposite signs, at precision 5", {penche004, 0, penche001, 0}, 5, oui},
        {"origin elsewhere", {h, 0, ailleurs, 0}, 0, non},
    });
    // Segments are given by their end points, two slots each, and the ends may match in either
    // order. The rank counts segments: an undefined point in the sixth slot gives 3.
    verifie(testeSegmentsEgaux, {
        {"same order", {O, X, O2, X}, 0, oui},
        {"crossed order", {O, X, X, O}, 0, oui},
        {"one end elsewhere", {O, X, O, P5}, 0, non},
        {"the second of three undefined", {O, X, U, X, X, O}, 0, ouiCote(2)},
        {"an end undefined", {O, X, O, X, X, U}, 0, ouiCote(3)},
    });
}

// Objects compared on their first k values, one row set per code: only k
// values count, circles and arcs use the distance tolerance (0.25 at
// precision 5), the others the value tolerance (0.05).
TEST_F(PredicatsTest, ObjectsComparedValueByValue) {
    // One row per predicate: the kind of object it takes, how many leading values it compares, and
    // which of the two tolerances applies at precision 5.
    struct Code {
        TpredicatTest predicat;
        G genre;
        int valeurs;
        bool enDistance;
    };
    const Code codes[] = {
        {testeCerclesEgaux, G::cercle, 3, true},          {testeArcsEgaux, G::arc, 5, true},
        {testeVecteursEgaux, G::vecteur, 2, false},       {testeRectanglesEgaux, G::rectangle, 4, false},
        {testeDemiPlansEgaux, G::demiPlan, 4, false},     {testeTransformationsEgales, G::transformation, 6, false},
        {testeUnitesEgales, G::uniteLongueur, 1, false},  {testeReperesEgaux, G::repere, 6, false},
    };
    for (const Code& c : codes) {
        SCOPED_TRACE(::testing::Message() << "kind " << int(c.genre));
        // k values 1..k, then one more that differs and is not compared.
        auto objet = [&](double ecart, double suivante) {
            std::vector<double> v;
            for (int j = 1; j <= c.valeurs; ++j) v.push_back(j);
            // Done before the extra value is added, so that the gap falls on value k, the last one
            // compared. A circle with a gap of 0.04 holds 1, 2, 3.04 and then the extra value.
            v.back() += ecart;
            v.push_back(suivante);
            return m.ajoute(c.genre, v);
        };
        // Its extra value of 100 differs from the 200 and 0 used below, so a predicate reading one
        // value too many would find even the equal objects different.
        const int ref = objet(0, 100);
        const int u = indefini(objet(0, 100));
        // A gap of 0.2 lies between the two tolerances at precision 5, so that row expects exactly
        // the enDistance flag: true under 0.25, false under 0.05. When the first object is
        // undefined, ref becomes the reference, the last object differs from it by 1, and the rank
        // still names place 1.
        verifie(c.predicat, {
            {"equal", {ref, objet(0, 200)}, 0, oui},
            {"just inside", {ref, objet(0.9e-4, 0)}, 0, oui},
            {"just outside", {ref, objet(1.1e-4, 0)}, 0, non},
            {"0.04 at precision 5", {ref, objet(0.04, 0)}, 5, oui},
            {"0.2 at precision 5", {ref, objet(0.2, 0)}, 5, {c.enDistance}},
            {"a single one", {ref}, 0, oui},
            {"the first undefined: the first defined is the reference", {u, ref, objet(0, 0), objet(1, 0)}, 0, nonCote(1)},
            {"all undefined", {u, u}, 0, ouiIndetermine},
        });
    }
}

TEST_F(PredicatsTest, Polygons) {
    // Needed before the first polygon is made, as the vertices are written straight into it. The
    // extra place is there because cells count from 1.
    m.f->tamponTravail = PossessionNonCopiee<TpointCourbe[]>(std::make_unique<TpointCourbe[]>(capaciteCellules + 1));
    // Shared by all calls of the lambda below, so each polygon gets its own run of cells after the
    // previous one.
    int cellules = 0;
    // A polygon by its vertices (construction 155), its screen vertices in the work list.
    auto polygone = [&](std::vector<std::pair<int, int>> sommets, TnumeroConstruction c = 155, double valeur = 0) {
        // The parents are O repeated, once per vertex: all the polygons share the same parent
        // point, so what tells their vertices apart is the cells alone.
        const int p = m.ajoute(G::polygone, {valeur}, std::vector<int>(sommets.size(), O), c);
        TobjetFlatfig& o = m.f->objets[static_cast<std::size_t>(p)];
        // The counter holds the last cell used and is raised before each write, so the first cell
        // of this polygon is one further.
        o.premiereCellule = static_cast<std::uint16_t>(cellules + 1);
        o.nombreCellules = static_cast<std::uint16_t>(sommets.size());
        for (auto [x, y] : sommets) {
            TpointCourbe& cellule = m.f->tamponTravail[static_cast<std::size_t>(++cellules)];
            cellule.x = x;
            cellule.y = y;
        }
        return p;
    };
    const std::pair<int, int> a{10, 10}, b{50, 10}, c{10, 40}, e{60, 60}, g{80, 20};
    const int triangle = polygone({a, b, c});
    // The value 3.9 is cut to 3, the number of vertices; rounding it to 4 would make it differ
    // from the triangle.
    const int regulier = polygone({b, c, a}, 156, 3.9);  // its first value, cut, counts the vertices
    const int u = indefini(polygone({a, b, c}));
    // The same vertex twice: only its first place in the second polygon aligns them.
    const int double1 = polygone({a, b, c, a, e}), double2 = polygone({a, e, a, b, c});
    // The first vertex is looked up in the other polygon, then both are followed in either
    // direction. Coordinates are whole pixels: exact mode wants them equal, while at precision 1
    // the vertex (11, 41) still matches (10, 40) and (12, 40) does not. The vertex g matches
    // nothing, so there is no place to start from.
    verifie(testePolygonesEgaux, {
        {"the same", {triangle, polygone({a, b, c})}, 0, oui},
        {"rotated", {triangle, polygone({c, a, b})}, 0, oui},
        {"other direction", {triangle, polygone({b, a, c})}, 0, oui},
        {"regular polygon counted by its value", {triangle, regulier}, 0, oui},
        {"a vertex elsewhere", {triangle, polygone({a, b, e})}, 0, non},
        {"a triangle and a quadrilateral", {triangle, polygone({a, b, c, e})}, 0, non},
        {"one pixel apart", {triangle, polygone({a, b, {11, 40}})}, 0, non},
        {"one pixel apart at precision 1", {triangle, polygone({a, b, {11, 41}})}, 1, oui},
        {"two pixels apart at precision 1", {triangle, polygone({a, b, {12, 40}})}, 1, non},
        {"first vertex with no match", {triangle, polygone({g, b, c})}, 0, non},
        {"the vertex twice", {double1, double2}, 0, non},
        {"the second undefined: not compared", {triangle, u}, 0, ouiCote(2)},
    });
}

TEST_F(PredicatsTest, Numbers) {
    const int deux = m.ajoute(G::reel, {2}), rU = indefini(m.ajoute(G::reel, {2}));
    // A slot without an object takes the constant of the same place, so the 0 in {0, 2} is a
    // filler beside the object in place 1. The tolerance is 1e-4 in the exact mode and 0.05 at
    // precision 5. With one side undefined its place is reported; with both, no rank is given.
    verifie(testeReelsEgaux, {
        {"object and constant", {deux, sansObjet}, 0, oui, {0, 2}},
        {"just inside", {deux, sansObjet}, 0, oui, {0, 2.00009}},
        {"just outside", {deux, sansObjet}, 0, non, {0, 2.00011}},
        {"0.04 at precision 5", {sansObjet, deux}, 5, oui, {2.04}},
        {"0.06 at precision 5", {sansObjet, deux}, 5, non, {2.06}},
        {"two constants", {sansObjet, sansObjet}, 0, oui, {1, 1}},
        {"the first undefined", {rU, deux}, 0, ouiCote(1)},
        {"the second undefined", {deux, rU}, 0, ouiCote(2)},
        {"both undefined", {rU, rU}, 0, ouiIndetermine},
    });
    // Holds when the first number is at most the second, with no tolerance: 2 against 1.99999999
    // fails by 1e-8. An undefined argument gives no rank here.
    verifie(testeOrdre, {
        {"equal", {deux, sansObjet}, 0, oui, {0, 2}},
        {"smaller", {sansObjet, deux}, 0, oui, {1.9999}},
        {"greater, by less than any tolerance", {deux, sansObjet}, 0, non, {0, 1.99999999}},
        {"an undefined argument", {deux, rU}, 0, ouiIndetermine},
    });
}

// Functions and sequences from figure-text lines.
class FonctionsTest : public tests::TestFigureTexte {
protected:

    void SetUp() override {
        const std::string texte =
            "Figure Flatfig\r\n"
            "f fonction: t|->t\r\n"
            "h fonction: t|->t\r\n"
            "g fonction: t|->t*t\r\n"
            "k fonction: t|->sqrt(t)\r\n"
            "k2 fonction: t|->sqrt(t)\r\n"
            "a réel libre\r\n"
            "r = sqrt(a)\r\n"
            "u suite définie à partir de 0 par u(n)=n\r\n"
            "w suite définie à partir de 0 par w(n)=n\r\n"
            // Differs from u from index 65541 on.
            "v suite définie à partir de 0 par v(n)=n+int(n/65541)\r\n";
        installe(texte);
        // A fatal failure inside installe returns from that call only, so SetUp has to stop by
        // itself before it uses the figure.
        if (HasFatalFailure()) return;
        // Written straight into the value slot, which updates nothing that depends on it: r, the
        // square root of a, becomes undefined only in the loop below.
        f->valeurs[f->objets[static_cast<std::size_t>(numero("a"))].premiereValeur] = -1;
        // Goes in increasing number past the built-in objects, so a is handled before r, whose
        // line comes after it.
        for (int a = nombreObjetsPredefinis + 1; a <= f->nombreObjets; ++a) calculeObjet(*f, a);
        // The cases with an undefined bound or index rest on r, so this is checked before they
        // run.
        ASSERT_TRUE(f->objets[static_cast<std::size_t>(numero("r"))].indefini);
    }
};

TEST_F(FonctionsTest, FunctionsOnAnInterval) {
    // Inside this test G is the number of the function g and hides the alias G for the kinds of
    // object.
    const int F = numero("f"), H = numero("h"), G = numero("g"), K = numero("k"), K2 = numero("k2"), R = numero("r");
    const int c = sansObjet;
    // For arguments that cannot be used, the rank is 255 rather than a place and verifie keeps its
    // preset value, hence one verdict for each preset.
    const Verdict inutilisable = {false, true, true, 255}, inutilisableVrai = {true, true, true, 255};
    // Slots hold the two functions, two bounds and a sample count; the constants start with the
    // first bound. Bounds 3 and 1 with one sample hold since t and t*t agree at the lower bound 1.
    // A count of 1.4 gives one sample at 2, where 2 and 4 differ. On -1 to 1 with 3 samples,
    // sqrt(t) and t agree at 0 and 1, so only -1, where the root is undefined, makes that case
    // fail.
    verifieCas(*f, testeFonctionsEgales, {
        {"equal", {F, H, c, c, c}, 0, oui, {-5, 5, 100}},
        {"agreeing at both samples only", {F, G, c, c, c}, 0, oui, {0, 1, 2}},
        {"disagreeing", {F, G, c, c, c}, 0, non, {0, 3, 2}},
        // One sample: the lower bound alone.
        {"one sample", {F, G, c, c, c}, 0, oui, {3, 1, 1}},
        {"one sample rounded", {F, G, c, c, c}, 0, non, {2, 5, 1.4}},
        {"no sample does not hold", {F, H, c, c, c}, 0, non, {0, 1, 0}},
        {"500 samples", {F, H, c, c, c}, 0, oui, {-5, 5, 500}},
        {"501 samples", {F, H, c, c, c}, 0, inutilisable, {-5, 5, 501}},
        {"501 samples, preset holding", {F, H, c, c, c}, 0, inutilisableVrai, {-5, 5, 501}, true},
        {"a negative count", {F, H, c, c, c}, 0, inutilisable, {-5, 5, -1}},
        {"an undefined bound", {F, H, R, c, c}, 0, inutilisableVrai, {0, 5, 10}, true},
        {"both undefined at the same abscissas", {K, K2, c, c, c}, 0, oui, {-1, 1, 3}},
        {"one undefined where the other is not", {K, F, c, c, c}, 0, non, {-1, 1, 3}},
    });
}

TEST_F(FonctionsTest, SequencesOnARangeOfIndices) {
    // u and w are the same sequence under two names. v adds int(n/65541), which is 0 up to 65540
    // and 1 at 65541.
    const int u = numero("u"), u2 = numero("w"), v = numero("v"), R = numero("r");
    const int c = sansObjet;
    const Verdict inutilisable = {false, true, true, 255};
    // Slots hold the two sequences and the two indices; the constants start with the first index.
    // The range 0 to 65540 stops one short of the first difference, while 0 to 65600 includes it,
    // and an index kept on 16 bits could not reach it. An index must be close to a whole number:
    // 3.05 is taken as 3 and 3.2 makes the arguments unusable, like a negative or undefined index.
    verifieCas(*f, testeSuitesEgales, {
        {"equal", {u, u2, c, c}, 0, oui, {0, 10}},
        {"equal up to 65540", {u, v, c, c}, 0, oui, {0, 65540}},
        // More than 65,535 indices: the whole range is walked.
        {"different at 65541", {u, v, c, c}, 0, non, {0, 65600}},
        {"indices in either order", {u, v, c, c}, 0, non, {65600, 0}},
        {"index 3.05 is 3", {u, u2, c, c}, 0, oui, {3.05, 0}},
        {"index 3.2 refused", {u, u2, c, c}, 0, inutilisable, {3.2, 0}},
        {"a negative index refused", {u, u2, c, c}, 0, inutilisable, {-1, 5}},
        {"an undefined index", {u, u2, R, c}, 0, inutilisable, {0, 5}},
    });
}

}  // namespace
}  // namespace flatfig
