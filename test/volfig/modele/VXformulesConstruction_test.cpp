// The geometry shared by the space constructions, checked on seeded random
// configurations against what the intersections, centres and frames must
// satisfy (points on both supports, equal distances, orthogonality, round
// trips), with the tangent and single-point cases built exactly, and a
// table that reaches every error phrase.
#include "volfig/modele/VXformulesConstruction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

#include "test/volfig/modele/GeometrieEssai.h"
#include "volfig/modele/VXsolides.h"

namespace {

using commun::TgenreObjet;
using tests::Hasard;
using tests::longueur;
using tests::produitScalaire;
using tests::produitVectoriel;
using volfig::Tvecteur;
namespace ph = volfig::phraseFormule;

// The tests build their figure objects once, then rewrite the objects' values on each pass of a
// loop, run one construction function through lance and read the result back with lit or v. The
// placeholder geometry given at creation therefore matters little; the parent numbers and the
// construction number are what persist. A run returns 0 on success or the number of an error
// phrase. Expected results come from how the configuration was built or from properties the result
// must have. The last test works from a fixed table of failing cases instead.
constexpr double precision = 1e-7;
// Passes per seeded loop. Each test seeds its own generator with a fixed number, so the index
// printed by a failing check leads to the same configuration on the next run.
constexpr int essais = 200;

// The tests rely on a fixed value layout: a point or centre in values 1 to 3, a circle's normal in
// 4 to 6, its radius in 7 and a point of it in 8 to 10. lit reads three values from a start index
// that is 1 when omitted.
struct Formules : ::testing::Test, tests::FigureGeometrie {
    // The first and the second intersection points of a construction on the same parents.
    std::pair<std::uint8_t, std::uint8_t> deuxPoints(volfig::TnumeroConstruction c, std::vector<std::uint8_t> parents) {
        // Both objects have the same construction and parents; only the flag set below tells them
        // apart, so the same function has to give two different points. The order of the pair
        // matters to the callers, which check which point comes first.
        const std::uint8_t premier = calcule(TgenreObjet::point, c, 3, parents);
        const std::uint8_t deuxieme = calcule(TgenreObjet::point, c, 3, parents);
        second(deuxieme, true);
        return {premier, deuxieme};
    }
    bool surCercle(const Tvecteur& x, std::uint8_t c) const {
        const Tvecteur centre = lit(c), n = lit(c, 4);
        // Two conditions are needed: the distance to the centre alone would accept a whole sphere.
        // The stored normal has to be of unit length for the first product to be a distance from
        // the plane.
        return std::fabs(produitScalaire(n, x - centre)) < 1e-6 && std::fabs(longueur(x - centre) - v(c, 7)) < 1e-6;
    }
    bool surDroite(const Tvecteur& x, const Tvecteur& a, const Tvecteur& u) const {
        // The length of this product is the distance to the line only when u is a unit vector;
        // otherwise the tolerance scales with the length of u.
        return longueur(produitVectoriel(x - a, u)) < 1e-6;
    }
};

// ------------------------------------------------------- line and circle

TEST_F(Formules, DroiteCercleCoplanaires) {
    Hasard h(11);
    const std::uint8_t c = cercle({}, {0, 0, 1}, 1);
    // The line is one object, so the second parent in the lists below is 0. A line given by two
    // points fills both places, as in the error table.
    const std::uint8_t d = droite({}, {1, 0, 0});
    const auto [premier, deuxieme] = deuxPoints(11, {d, 0, c});
    // The fourth parent is the point already known. This object reads the values of premier, so
    // premier has to be computed before it on every pass.
    const std::uint8_t autre = calcule(TgenreObjet::point, 12, 3, {d, 0, c, premier});
    for (int i = 0; i < essais; ++i) {
        const Tvecteur centre = h.vecteur(5), n = h.unitaire();
        const double r = h.entre(0.1, 4);
        fixeCercle(c, centre, n, r);
        // A line of the circle's plane at distance e from the centre.
        const Tvecteur u = h.travers(n), across = produitVectoriel(n, u);
        // Stopping at 0.99 r keeps the two points clearly apart. With r = 4 and e = 3.96 the
        // half-chord is sqrt(16 - 15.6816), about 0.56. The tangent case has its own test.
        const double e = h.entre(0, 0.99) * r;
        // The last term slides the line's reference point along the line without moving the line,
        // so the result must not depend on where that point lies.
        const Tvecteur a = centre + e * across + h.entre(-3, 3) * u;
        ecrit(d, 1, a);
        ecrit(d, 4, u);
        // A failed computation leaves the old values in place, so the test stops here rather than
        // check the point of the previous pass.
        ASSERT_EQ(lance(premier, volfig::pointDroiteCercle), 0) << i;
        ASSERT_EQ(lance(deuxieme, volfig::pointDroiteCercle), 0) << i;
        const Tvecteur p = lit(premier), q = lit(deuxieme);
        EXPECT_TRUE(surCercle(p, c) && surCercle(q, c)) << i;
        EXPECT_TRUE(surDroite(p, a, u) && surDroite(q, a, u)) << i;
        // Apart by the chord, the first before the second along the line.
        EXPECT_NEAR(longueur(q - p), 2 * std::sqrt(r * r - e * e), precision) << i;
        EXPECT_GT(produitScalaire(q - p, u), 0) << i;
        ASSERT_EQ(lance(autre, volfig::autrePointDroiteCercle), 0) << i;
        // Given the first point, the construction has to return the second; the sphere test below
        // checks the opposite direction.
        EXPECT_VECTEUR_NEAR(lit(autre), q, precision);
    }
}

// Tangent within the tolerance (w between -1e-6 and 0): both points are the touching point.
TEST_F(Formules, DroiteTangenteAuCercle) {
    Hasard h(12);
    const std::uint8_t c = cercle({}, {0, 0, 1}, 1);
    const std::uint8_t d = droite({}, {1, 0, 0});
    const auto [premier, deuxieme] = deuxPoints(11, {d, 0, c});
    for (int i = 0; i < essais; ++i) {
        const Tvecteur centre = h.vecteur(5), n = h.unitaire();
        // The radius starts at 0.5 rather than 0.1 because the line may lie 1e-7 / r outside the
        // circle. At 0.5 that is 2e-7, well under the 1e-6 allowed below; at 0.1 it would use up
        // the whole tolerance.
        const double r = h.entre(0.5, 4);
        fixeCercle(c, centre, n, r);
        const Tvecteur u = h.travers(n), across = produitVectoriel(n, u);
        const Tvecteur contact = centre + r * across;
        // w = r^2 - e^2 slightly below 0: e = r + 1e-7 / r gives about -2e-7.
        ecrit(d, 1, centre + (r + h.entre(0, 1e-7) / r) * across + h.entre(-2, 2) * u);
        ecrit(d, 4, u);
        ASSERT_EQ(lance(premier, volfig::pointDroiteCercle), 0) << i;
        ASSERT_EQ(lance(deuxieme, volfig::pointDroiteCercle), 0) << i;
        // Far tighter than the next check: the two points must coincide, while each may be off the
        // exact touching point by the small gap between line and circle.
        EXPECT_VECTEUR_NEAR(lit(premier), lit(deuxieme), 1e-12);
        EXPECT_VECTEUR_NEAR(lit(premier), contact, 1e-6);
    }
}

// A line crossing the circle's plane at a point of the circle: that point
// is the second, the first is refused.
TEST_F(Formules, DroiteTraversantLePlanSurLeCercle) {
    Hasard h(13);
    const std::uint8_t c = cercle({}, {0, 0, 1}, 1);
    const std::uint8_t d = droite({}, {1, 0, 0});
    const auto [premier, deuxieme] = deuxPoints(11, {d, 0, c});
    for (int i = 0; i < essais; ++i) {
        const Tvecteur centre = h.vecteur(5), n = h.unitaire();
        const double r = h.entre(0.1, 4);
        fixeCercle(c, centre, n, r);
        // The crossing point is chosen first, on the circle, and the line is then drawn through
        // it, so the expected answer is known without solving anything.
        const Tvecteur x = centre + r * h.travers(n);
        Tvecteur u = h.unitaire();
        // A direction almost in the circle's plane would make the crossing ill-defined. Adding n
        // tilts it well out: for u.n between -0.1 and 0.1, the new product is sqrt((1 + u.n) / 2),
        // between about 0.67 and 0.74.
        if (std::fabs(produitScalaire(u, n)) < 0.1) u = tests::unitaire(u + n);
        ecrit(d, 1, x + h.entre(-3, 3) * u);
        ecrit(d, 4, u);
        // The flagged point is computed first because it is the one that exists; the unflagged one
        // must fail on the same parents.
        ASSERT_EQ(lance(deuxieme, volfig::pointDroiteCercle), 0) << i;
        EXPECT_VECTEUR_NEAR(lit(deuxieme), x, 1e-6);
        EXPECT_EQ(lance(premier, volfig::pointDroiteCercle), ph::droiteCercleSecantsUnPoint) << i;
    }
}

// ------------------------------------------------------------- two circles

TEST_F(Formules, CerclesCoplanaires) {
    Hasard h(21);
    const std::uint8_t c1 = cercle({}, {0, 0, 1}, 1), c2 = cercle({1, 0, 0}, {0, 0, 1}, 1);
    const auto [premier, deuxieme] = deuxPoints(13, {c1, c2});
    // Built from the first point, so the expected answer is the second.
    const std::uint8_t autre = calcule(TgenreObjet::point, 14, 3, {c1, c2, premier});
    for (int i = 0; i < essais; ++i) {
        const Tvecteur centre = h.vecteur(5), n = h.unitaire();
        const double r1 = h.entre(0.5, 3), r2 = h.entre(0.5, 3);
        // Two coplanar circles cross twice when the distance of their centres lies strictly
        // between |r1 - r2| and r1 + r2. Radii 3 and 1 give 2.01 to 3.99. Radii of at least 0.5
        // keep this range from being empty.
        const double distance = h.entre(std::fabs(r1 - r2) + 0.01, r1 + r2 - 0.01);
        // The second circle's normal may point either way: the same plane.
        fixeCercle(c1, centre, n, r1);
        fixeCercle(c2, centre + distance * h.travers(n), i % 2 == 0 ? n : -1 * n, r2);
        ASSERT_EQ(lance(premier, volfig::pointDeuxCercles), 0) << i;
        ASSERT_EQ(lance(deuxieme, volfig::pointDeuxCercles), 0) << i;
        EXPECT_TRUE(surCercle(lit(premier), c1) && surCercle(lit(premier), c2)) << i;
        EXPECT_TRUE(surCercle(lit(deuxieme), c1) && surCercle(lit(deuxieme), c2)) << i;
        // Without this check, the same point returned twice would satisfy the two checks above.
        EXPECT_GT(longueur(lit(premier) - lit(deuxieme)), 1e-6) << i;
        ASSERT_EQ(lance(autre, volfig::autrePointDeuxCercles), 0) << i;
        EXPECT_VECTEUR_NEAR(lit(autre), lit(deuxieme), precision);
    }
}

// Coplanar circles at distance R1 + R2 touch: the first and second points are one.
TEST_F(Formules, CerclesTangentsExterieurement) {
    Hasard h(22);
    const std::uint8_t c1 = cercle({}, {0, 0, 1}, 1), c2 = cercle({2, 0, 0}, {0, 0, 1}, 1);
    const auto [premier, deuxieme] = deuxPoints(13, {c1, c2});
    for (int i = 0; i < essais; ++i) {
        const Tvecteur centre = h.vecteur(5), n = h.unitaire(), direction = h.travers(n);
        const double r1 = h.entre(0.1, 3), r2 = h.entre(0.1, 3);
        fixeCercle(c1, centre, n, r1);
        fixeCercle(c2, centre + (r1 + r2) * direction, n, r2);
        ASSERT_EQ(lance(premier, volfig::pointDeuxCercles), 0) << i;
        ASSERT_EQ(lance(deuxieme, volfig::pointDeuxCercles), 0) << i;
        // The half-chord is the root of a difference that is zero here, and a root magnifies
        // rounding: an error of 1e-15 under it becomes about 3e-8 in the point. Hence the looser
        // 1e-6.
        EXPECT_VECTEUR_NEAR(lit(premier), centre + r1 * direction, 1e-6);
        EXPECT_VECTEUR_NEAR(lit(deuxieme), lit(premier), 1e-6);
    }
}

// Circles of crossing planes whose centres lie at the same place along the
// planes' line: two common points, at the half-chord either side.
TEST_F(Formules, CerclesSymetriquesDePlansSecants) {
    Hasard h(23);
    const std::uint8_t c1 = cercle({}, {0, 0, 1}, 1), c2 = cercle({}, {1, 0, 0}, 1);
    const auto [premier, deuxieme] = deuxPoints(13, {c1, c2});
    // This one starts from the second point, so it must give back the first.
    const std::uint8_t autre = calcule(TgenreObjet::point, 14, 3, {c1, c2, deuxieme});
    for (int i = 0; i < essais; ++i) {
        // pied is a point of the line common to both planes and m is that line's direction. Each
        // centre is then set off from pied at right angles to m.
        const Tvecteur pied = h.vecteur(5), m = h.unitaire();
        const Tvecteur a1 = h.travers(m);
        Tvecteur a2 = h.travers(m);
        // Nearly parallel offsets would make the two planes almost the same; a2 is then replaced
        // by the direction at right angles to both m and a1.
        if (longueur(produitVectoriel(a1, a2)) < 0.2) a2 = produitVectoriel(m, a1);
        const double s1 = h.entre(-2, 2), s2 = h.entre(-2, 2), demiCorde = h.entre(0.1, 2);
        // The circle's plane holds m and a1, so its normal is their product. The radius is chosen
        // so that the circle meets the common line at demiCorde on either side of pied: s1 = 1.5
        // and demiCorde = 2 give a radius of 2.5.
        fixeCercle(c1, pied + s1 * a1, produitVectoriel(m, a1), std::hypot(s1, demiCorde));
        fixeCercle(c2, pied + s2 * a2, produitVectoriel(m, a2), std::hypot(s2, demiCorde));
        ASSERT_EQ(lance(premier, volfig::pointDeuxCercles), 0) << i;
        ASSERT_EQ(lance(deuxieme, volfig::pointDeuxCercles), 0) << i;
        const Tvecteur p = lit(premier), q = lit(deuxieme);
        EXPECT_TRUE(surCercle(p, c1) && surCercle(p, c2) && surCercle(q, c1) && surCercle(q, c2)) << i;
        EXPECT_NEAR(longueur(p - q), 2 * demiCorde, 1e-6) << i;
        // The midpoint fixes where the chord lies; its length alone would not.
        EXPECT_VECTEUR_NEAR(0.5 * (p + q), pied, 1e-6);
        ASSERT_EQ(lance(autre, volfig::autrePointDeuxCercles), 0) << i;
        EXPECT_VECTEUR_NEAR(lit(autre), p, precision);
    }
}

// Circles of crossing planes through one common point, otherwise apart: that
// point is the second; the first is refused, and so is the other point.
TEST_F(Formules, CerclesDePlansSecantsEnUnPoint) {
    Hasard h(24);
    const std::uint8_t c1 = cercle({}, {0, 0, 1}, 1), c2 = cercle({}, {1, 0, 0}, 1);
    const auto [premier, deuxieme] = deuxPoints(13, {c1, c2});
    const std::uint8_t commun = point({});
    const std::uint8_t autre = calcule(TgenreObjet::point, 14, 3, {c1, c2, commun});
    for (int i = 0; i < essais; ++i) {
        const Tvecteur x = h.vecteur(5), n1 = h.unitaire();
        Tvecteur n2 = h.unitaire();
        // Normals that are nearly parallel leave the common line poorly defined, so the second is
        // replaced by one at right angles to the first.
        if (longueur(produitVectoriel(n1, n2)) < 0.3) n2 = h.travers(n1);
        // Each centre in its own plane through x, placed so that the centres
        // are not symmetric about the planes' line.
        const Tvecteur m = tests::unitaire(produitVectoriel(n1, n2));
        const double r1 = h.entre(0.5, 3), r2 = h.entre(0.5, 3);
        // m is at right angles to both normals, so adding a multiple of it keeps each direction in
        // its own plane. The opposite signs pull the two centres apart along the common line.
        const Tvecteur d1 = tests::unitaire(h.travers(n1) + 0.5 * m);
        const Tvecteur d2 = tests::unitaire(h.travers(n2) - 0.5 * m);
        // Each centre lies at its own radius from x, which puts x on both circles whatever the
        // directions are.
        fixeCercle(c1, x + r1 * d1, n1, r1);
        fixeCercle(c2, x + r2 * d2, n2, r2);
        // Each circle meets the common line at x and at the mirror image of x about the foot of
        // its centre. The images coincide when the feet do, which would give two common points.
        // With feet at +1 and -1 from x along m, the images are at +2 and -2, and only x is
        // shared. Close feet are skipped.
        if (std::fabs(produitScalaire(m, lit(c2) - lit(c1))) < 0.05) continue;
        // The known point is placed on x so that the last check fails for want of another point,
        // not because the given one is off the circles.
        ecrit(commun, 1, x);
        ASSERT_EQ(lance(deuxieme, volfig::pointDeuxCercles), 0) << i;
        EXPECT_VECTEUR_NEAR(lit(deuxieme), x, 1e-6);
        EXPECT_EQ(lance(premier, volfig::pointDeuxCercles), ph::cerclesSecantsUnPoint) << i;
        EXPECT_EQ(lance(autre, volfig::autrePointDeuxCercles), ph::cerclesSecantsUnPoint) << i;
    }
}

// ------------------------------------------------------- line and sphere

TEST_F(Formules, DroiteSphere) {
    Hasard h(31);
    const std::uint8_t s = sphere({}, 1);
    const std::uint8_t d = droite({}, {1, 0, 0});
    const auto [premier, deuxieme] = deuxPoints(202, {d, 0, s});
    const std::uint8_t autre = calcule(TgenreObjet::point, 203, 3, {d, 0, s, deuxieme});
    for (int i = 0; i < essais; ++i) {
        const Tvecteur centre = h.vecteur(5), u = h.unitaire();
        // e is the distance from the centre to the line, kept below r so that the line enters and
        // leaves the sphere at two distinct points.
        const double r = h.entre(0.1, 4), e = h.entre(0, 0.99) * r;
        ecrit(s, 1, centre);
        // A sphere keeps its radius in value 4, right after the centre, since it has no normal.
        volfig::ecritValeur(*f, s, 4, r);
        const Tvecteur a = centre + e * h.travers(u) + h.entre(-5, 5) * u;
        ecrit(d, 1, a);
        ecrit(d, 4, u);
        ASSERT_EQ(lance(premier, volfig::pointDroiteSphere), 0) << i;
        ASSERT_EQ(lance(deuxieme, volfig::pointDroiteSphere), 0) << i;
        const Tvecteur p = lit(premier), q = lit(deuxieme);
        EXPECT_NEAR(longueur(p - centre), r, 1e-7) << i;
        EXPECT_NEAR(longueur(q - centre), r, 1e-7) << i;
        EXPECT_TRUE(surDroite(p, a, u) && surDroite(q, a, u)) << i;
        // The signed product checks the chord and the order at once: with r = 1 and e = 0.6 it
        // must be +1.6, and swapped points would give -1.6.
        EXPECT_NEAR(produitScalaire(q - p, u), 2 * std::sqrt(r * r - e * e), precision) << i;
        ASSERT_EQ(lance(autre, volfig::autrePointDroiteSphere), 0) << i;
        EXPECT_VECTEUR_NEAR(lit(autre), p, precision);
    }
}

// A circle or sphere with a solid record is read from it, not from its values.
TEST_F(Formules, CercleEtSphereLusDansLeurSolide) {
    // The table must exist before any solid record is created in it, and it is released at the end
    // of the test.
    volfig::creeTableSolides(*f);
    // These values contradict the solid record on purpose. The x axis passes about 70 away from
    // (50, 50, 50), so a computation that used them would find no intersection.
    const std::uint8_t c = cercle({50, 50, 50}, {0, 1, 0}, 9);
    const std::uint8_t s = sphere({50, 50, 50}, 9);
    f->objets[c].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, TgenreObjet::cercle));
    f->objets[s].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, TgenreObjet::sphere));
    // Place 0 means that the object has no solid record, and nothing below would then test the
    // reading of one.
    ASSERT_NE(f->objets[c].emplacementAnnexe, 0);
    ASSERT_NE(f->objets[s].emplacementAnnexe, 0);
    // std::get throws if the record is of another kind, so this also checks that a circle was
    // given a disc.
    auto& disque = std::get<volfig::TsolideDisque>(*volfig::solideDePlace(*f, f->objets[c].emplacementAnnexe));
    disque.centre = {};
    disque.plan = {0, 0, 1, 0};
    disque.rayon = 2;
    // The two vectors span the disc's plane: both have the radius, 2, as their length, and the
    // second is the unit normal (0, 0, 1) crossed with the first.
    disque.rayonVecteur = {2, 0, 0};
    disque.normaleFoisRayon = {0, 2, 0};
    auto& boule = std::get<volfig::TsolideSphere>(*volfig::solideDePlace(*f, f->objets[s].emplacementAnnexe));
    // With radius 3, the expected second point (3, 0, 0) is where the line leaves a ball centred
    // at the origin, far from the centre in the object's values.
    boule.rayon = 3;
    const volfig::Tcercle lu = volfig::cercleDeObjet(*f, c);
    EXPECT_EQ(lu.rayon, 2);
    EXPECT_VECTEUR_NEAR(lu.normale, (Tvecteur{0, 0, 1}), 0);
    const std::uint8_t d = droite({-5, 0, 0}, {1, 0, 0});
    const std::uint8_t x = calcule(TgenreObjet::point, 11, 3, {d, 0, c});
    // Going towards +x from (-5, 0, 0), the line meets the disc's edge at x = -2 and then at x =
    // 2, so the flagged point is the one at 2.
    second(x, true);
    ASSERT_EQ(lance(x, volfig::pointDroiteCercle), 0);
    EXPECT_VECTEUR_NEAR(lit(x), (Tvecteur{2, 0, 0}), 1e-12);
    const std::uint8_t y = calcule(TgenreObjet::point, 202, 3, {d, 0, s});
    second(y, true);
    ASSERT_EQ(lance(y, volfig::pointDroiteSphere), 0);
    EXPECT_VECTEUR_NEAR(lit(y), (Tvecteur{3, 0, 0}), 1e-12);
    volfig::libereTableSolides(*f);
}

// ----------------------------------------------------------------- triangles

TEST_F(Formules, CentresDeTriangles) {
    Hasard h(41);
    const std::uint8_t a = point({}), b = point({1, 0, 0}), c = point({0, 1, 0});
    // The four objects share their parents and are computed by the same function, so it is the
    // construction number, 18, 19, 35 or 36, that selects the centre or circle to produce.
    const std::uint8_t circonscrit = calcule(TgenreObjet::point, 18, 3, {a, b, c});
    const std::uint8_t orthocentre = calcule(TgenreObjet::point, 19, 3, {a, b, c});
    const std::uint8_t cercleCirconscrit = calcule(TgenreObjet::cercle, 35, 10, {a, b, c});
    const std::uint8_t cercleInscrit = calcule(TgenreObjet::cercle, 36, 10, {a, b, c});
    for (int i = 0; i < essais; ++i) {
        const Tvecteur pa = h.vecteur(5), pb = h.vecteur(5), pc = h.vecteur(5);
        const Tvecteur n = produitVectoriel(pb - pa, pc - pa);
        // The length of n is twice the triangle's area. Thin triangles are skipped because their
        // centres run far away and rounding would exceed the tolerances.
        if (longueur(n) < 0.5) continue;
        ecrit(a, 1, pa);
        ecrit(b, 1, pb);
        ecrit(c, 1, pc);
        for (auto o : {circonscrit, orthocentre, cercleCirconscrit, cercleInscrit})
            ASSERT_EQ(lance(o, volfig::centreTriangle), 0) << i;
        const Tvecteur o = lit(circonscrit), hh = lit(orthocentre);
        EXPECT_NEAR(longueur(o - pa), longueur(o - pb), 1e-7) << i;
        EXPECT_NEAR(longueur(o - pa), longueur(o - pc), 1e-7) << i;
        // Equal distances to the three corners hold along a whole line at right angles to the
        // triangle; this check picks the point of its plane.
        EXPECT_NEAR(produitScalaire(n, o - pa), 0, 1e-7) << i;
        // Two altitudes and the plane are enough to fix the orthocentre, since the third altitude
        // passes through the same point.
        EXPECT_NEAR(produitScalaire(hh - pa, pb - pc), 0, 1e-6) << i;
        EXPECT_NEAR(produitScalaire(hh - pb, pc - pa), 0, 1e-6) << i;
        EXPECT_NEAR(produitScalaire(n, hh - pa), 0, 1e-6) << i;
        // Euler: H = A + B + C - 2 O.
        EXPECT_VECTEUR_NEAR(hh, pa + pb + pc - 2 * o, 1e-6);
        EXPECT_VECTEUR_NEAR(lit(cercleCirconscrit), o, 1e-9);
        EXPECT_NEAR(v(cercleCirconscrit, 7), longueur(o - pa), 1e-7);
        // The absolute value leaves the sense of the circle's normal free.
        EXPECT_NEAR(std::fabs(produitScalaire(lit(cercleCirconscrit, 4), tests::unitaire(n))), 1, 1e-9);
        // The inscribed circle touches the three sides' lines.
        const Tvecteur i0 = lit(cercleInscrit);
        const double r = v(cercleInscrit, 7);
        for (const auto& [p, q] : {std::pair{pa, pb}, std::pair{pb, pc}, std::pair{pc, pa}})
            EXPECT_NEAR(longueur(produitVectoriel(i0 - p, tests::unitaire(q - p))), r, 1e-7) << i;
        EXPECT_TRUE(surCercle(lit(cercleInscrit, 8), cercleInscrit)) << i;
        // The circle's stored point lies both on the circle and on the line AB. That line is
        // exactly one radius from the centre, so the point can only be where the circle touches
        // it.
        EXPECT_TRUE(surDroite(lit(cercleInscrit, 8), pa, pb - pa)) << i;
    }
}

// ---------------------------------------------- transformations and frames

TEST_F(Formules, RotationAutourDUnAxe) {
    Hasard h(51);
    const std::uint8_t centre = point({});
    const std::uint8_t t = calcule(TgenreObjet::transformation, 159, 13, {centre, 0});
    const std::uint8_t inverse = calcule(TgenreObjet::transformation, 159, 13, {centre, 0});
    for (int i = 0; i < essais; ++i) {
        const Tvecteur p0 = h.vecteur(5), u = h.unitaire(), x = h.vecteur(5);
        // The range goes past pi both ways, so turns of more than half a circle are covered.
        const double angle = h.entre(-4, 4);
        // The centre is moved before the rotations are computed, since both must turn about p0.
        ecrit(centre, 1, p0);
        volfig::rotationAxeAngle(*f, t, angle, u);
        volfig::rotationAxeAngle(*f, inverse, -angle, u);
        const Tvecteur image = volfig::imageParTransformation(*f, t, x.x, x.y, x.z);
        // Same height along the axis, same distance to it, turned by the angle.
        const Tvecteur r0 = x - p0 - produitScalaire(x - p0, u) * u,
                       r1 = image - p0 - produitScalaire(image - p0, u) * u;
        EXPECT_NEAR(produitScalaire(image - p0, u), produitScalaire(x - p0, u), 1e-9) << i;
        EXPECT_NEAR(longueur(r1), longueur(r0), 1e-9) << i;
        // The cosine alone would accept a turn in the wrong sense; the signed sine measured along
        // u in the next check settles it.
        EXPECT_NEAR(produitScalaire(r0, r1), longueur(r0) * longueur(r0) * std::cos(angle), 1e-8) << i;
        EXPECT_NEAR(produitScalaire(produitVectoriel(r0, r1), u), longueur(r0) * longueur(r0) * std::sin(angle), 1e-8)
            << i;
        const Tvecteur retour = volfig::imageParTransformation(*f, inverse, image.x, image.y, image.z);
        EXPECT_VECTEUR_NEAR(retour, x, 1e-9);
        // A vector ignores the centre, and the axis direction is the one the rotation leaves
        // fixed.
        const Tvecteur w = volfig::imageVecteurParTransformation(*f, t, u.x, u.y, u.z);
        EXPECT_VECTEUR_NEAR(w, u, 1e-12);
    }
    // Status bit 0: the angle is in degrees.
    volfig::fixeBitsEtat(f->objets[t], 1, true);
    ecrit(centre, 1, {});
    // Read as radians, 90 would send (1, 0, 0) to a first coordinate of about -0.45 instead of 0.
    volfig::rotationAxeAngle(*f, t, 90, {0, 0, 1});
    EXPECT_VECTEUR_NEAR(volfig::imageParTransformation(*f, t, 1, 0, 0), (Tvecteur{0, 1, 0}), 1e-12);
}

TEST_F(Formules, ImageEtAntecedentDansUnRepere) {
    Hasard h(52);
    const std::uint8_t r = repere({}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const std::uint8_t p = point({});
    for (int i = 0; i < essais; ++i) {
        const Tvecteur o = h.vecteur(5), ei = h.vecteur(2), ej = h.vecteur(2), ek = h.vecteur(2);
        // The determinant is the volume spanned by the three axes. Near zero the frame can hardly
        // be inverted, and the round trip would magnify rounding beyond 1e-8.
        if (std::fabs(produitScalaire(produitVectoriel(ei, ej), ek)) < 0.1) continue;
        ecrit(r, 1, o);
        ecrit(r, 4, ei);
        ecrit(r, 7, ej);
        ecrit(r, 10, ek);
        const Tvecteur c = h.vecteur(10);
        const Tvecteur image = volfig::imagePointParObjet(*f, r, c.x, c.y, c.z);
        EXPECT_VECTEUR_NEAR(image, o + c.x * ei + c.y * ej + c.z * ek, 1e-12);
        ecrit(p, 1, image);
        Tvecteur retour;
        ASSERT_TRUE(volfig::coordonneesDansRepere(*f, p, r, retour.x, retour.y, retour.z));
        EXPECT_VECTEUR_NEAR(retour, c, 1e-8);
        // For a vector the origin must drop out both ways, unlike for the point above.
        const Tvecteur w = volfig::imageVecteurParRepere(*f, r, c.x, c.y, c.z);
        ASSERT_TRUE(volfig::antecedentParTransformation(*f, r, w, retour.x, retour.y, retour.z));
        EXPECT_VECTEUR_NEAR(retour, c, 1e-8);
    }
    // The base frame is the identity whatever is asked of it.
    ecrit(p, 1, {1, 2, 3});
    Tvecteur c;
    ASSERT_TRUE(volfig::coordonneesDansRepere(*f, p, 1, c.x, c.y, c.z));
    EXPECT_VECTEUR_NEAR(c, (Tvecteur{1, 2, 3}), 0);
    EXPECT_VECTEUR_NEAR(volfig::imagePointParObjet(*f, 1, 1, 2, 3), (Tvecteur{1, 2, 3}), 0);
}

// Axes along the coordinate axes, doubled: coordinates exactly halved; a
// flat frame of either form gives no coordinates.
TEST_F(Formules, RepereAxesDoubles) {
    const std::uint8_t r = repere({1, 1, 1}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2});
    const std::uint8_t p = point({4, -2, 8});
    Tvecteur c;
    // Each coordinate is the offset from the origin divided by 2, as in (4 - 1) / 2 = 1.5. Halves
    // are exact in binary, so the checks use strict equality.
    ASSERT_TRUE(volfig::coordonneesDansRepere(*f, p, r, c.x, c.y, c.z));
    EXPECT_EQ(c.x, 1.5);
    EXPECT_EQ(c.y, -1.5);
    EXPECT_EQ(c.z, 3.5);
    const std::uint8_t plat = repere({}, {2, 0, 0}, {0, 0, 0}, {0, 0, 2});
    // The third axis is the sum of the first two, so the frame is flat although none of its axes
    // is zero, unlike the one above.
    const std::uint8_t coplanaire = repere({}, {1, 1, 0}, {0, 1, 1}, {1, 2, 1});
    for (auto q : {plat, coplanaire}) {
        // The sevens are markers: on failure the function must leave the caller's variables as
        // they were.
        c = {7, 7, 7};
        EXPECT_FALSE(volfig::coordonneesDansRepere(*f, p, q, c.x, c.y, c.z));
        EXPECT_VECTEUR_NEAR(c, (Tvecteur{7, 7, 7}), 0);
    }
}

TEST_F(Formules, PointDuPlanParCoordonnees) {
    Hasard h(53);
    const std::uint8_t p0 = point({}), p1 = point({1, 0, 0}), p2 = point({0, 1, 0});
    const std::uint8_t quelconque = plan({0, 0, 1}, {});
    const std::uint8_t avecRepere = plan({0, 0, 1}, {}, 166);
    // These points hold five values: the result in 1 to 3 and the two plane coordinates in 4 and
    // 5, which the loop sets before each computation.
    const std::uint8_t parPoints = calcule(TgenreObjet::point, 134, 5, {p0, p1, p2});
    const std::uint8_t parPlan = calcule(TgenreObjet::point, 134, 5, {quelconque, 0, 0});
    const std::uint8_t parRepere = calcule(TgenreObjet::point, 134, 5, {avecRepere, 0, 0});
    // lance takes a function of the figure and the object number, while this one also wants the
    // three parents, so the lambda looks them up.
    auto place = [&](std::uint8_t n) {
        return lance(n, [](volfig::TfigureVolfig& g, std::uint8_t m) {
            volfig::pointDuPlanParCoordonnees(g, volfig::parent1(g, m), volfig::parent2(g, m), volfig::parent3(g, m),
                                              m);
        });
    };
    for (int i = 0; i < essais; ++i) {
        const Tvecteur a = h.vecteur(5), b = h.vecteur(5), c = h.vecteur(5), n = h.unitaire(), o = h.vecteur(5);
        const double u = h.entre(-3, 3), w = h.entre(-3, 3);
        ecrit(p0, 1, a);
        ecrit(p1, 1, b);
        ecrit(p2, 1, c);
        for (auto x : {parPoints, parPlan, parRepere}) {
            volfig::ecritValeur(*f, x, 4, u);
            volfig::ecritValeur(*f, x, 5, w);
        }
        ASSERT_EQ(place(parPoints), 0);
        EXPECT_VECTEUR_NEAR(lit(parPoints), a + u * (b - a) + w * (c - a), 1e-12);
        // A plane with a frame uses its own origin and directions.
        ecrit(avecRepere, 11, o);
        // Only the frame is rewritten, with directions in 5 to 10 and the origin in 11 to 13. The
        // plane's equation keeps its first values, so the result shows that the frame alone is
        // used.
        ecrit(avecRepere, 5, b);
        ecrit(avecRepere, 8, c);
        ASSERT_EQ(place(parRepere), 0);
        EXPECT_VECTEUR_NEAR(lit(parRepere), o + u * b + w * c, 1e-12);
        // Any other plane: a point of its equation's frame, at distance |(u, w)| from the plane's point.
        ecrit(quelconque, 1, n);
        // The fourth value is the constant of the equation n.x + d = 0; taking d = -n.o makes the
        // plane pass through o.
        volfig::ecritValeur(*f, quelconque, 4, -produitScalaire(n, o));
        ASSERT_EQ(place(parPlan), 0);
        const Tvecteur x = lit(parPlan);
        EXPECT_NEAR(produitScalaire(n, x - o), 0, 1e-9);
        const Tvecteur origine = volfig::pointDuPlan({n.x, n.y, n.z, -produitScalaire(n, o)});
        // The directions of this frame are not fixed by the test. Because they are orthogonal unit
        // vectors, the distance from the origin is the hypotenuse of u and w, whatever their
        // orientation.
        EXPECT_NEAR(longueur(x - origine), std::hypot(u, w), 1e-9);
    }
}

// A plane that keeps no frame of its own (construction 157): a point by
// plane coordinates reads the frame of its equation, the curve Y = f(X) the
// values 5-13 as they stand; three points give the same frame either way.
TEST_F(Formules, RepereDuPlanArgumentSelonLecture) {
    using volfig::TrepereObjetPlan;
    const std::uint8_t p = plan({0, 0, 1}, {});
    // The stored frame is made different from the one of the equation, so that the two ways of
    // reading cannot give the same answer by chance.
    ecrit(p, 5, {1, 2, 0});
    ecrit(p, 8, {0, 3, 0});
    ecrit(p, 11, {4, 5, 0});
    Tvecteur o, u, v;
    ASSERT_TRUE(volfig::repereDuPlanArgument(*f, p, 0, 0, o, u, v, TrepereObjetPlan::tenu));
    EXPECT_VECTEUR_NEAR(o, (Tvecteur{4, 5, 0}), 0);
    EXPECT_VECTEUR_NEAR(u, (Tvecteur{1, 2, 0}), 0);
    EXPECT_VECTEUR_NEAR(v, (Tvecteur{0, 3, 0}), 0);
    Tvecteur eo, eu, ev;
    volfig::repereDuPlan({0, 0, 1, 0}, eo, eu, ev);
    ASSERT_TRUE(volfig::repereDuPlanArgument(*f, p, 0, 0, o, u, v));
    // Zero tolerance: leaving out the last argument must give the very frame computed from the
    // equation z = 0.
    EXPECT_VECTEUR_NEAR(o, eo, 0);
    EXPECT_VECTEUR_NEAR(u, eu, 0);
    EXPECT_VECTEUR_NEAR(v, ev, 0);

    const std::uint8_t a = point({1, 1, 1}), b = point({2, 2, 2}), c = point({3, 3, 3});
    for (const TrepereObjetPlan lecture : {TrepereObjetPlan::tenu, TrepereObjetPlan::selonConstruction}) {
        // With points, the origin is the first one and the directions are b - a = (1, 1, 1) and c
        // - a = (2, 2, 2), left parallel without an error.
        ASSERT_TRUE(volfig::repereDuPlanArgument(*f, a, b, c, o, u, v, lecture)) << "aligned points are no failure here";
        EXPECT_VECTEUR_NEAR(o, (Tvecteur{1, 1, 1}), 0);
        EXPECT_VECTEUR_NEAR(u, (Tvecteur{1, 1, 1}), 0);
        EXPECT_VECTEUR_NEAR(v, (Tvecteur{2, 2, 2}), 0);
    }
}

TEST_F(Formules, MilieuxBarycentresEtProximites) {
    const std::uint8_t a = point({1, 2, 3}), b = point({3, 6, -1}), c = point({0, 0, 6});
    // The segment holds its two ends in its own values, (1, 1, 1) and (3, 5, 7), so the middle is
    // (2, 3, 4); the 0 below replaces a second point.
    const std::uint8_t s = tests::ajoute(*f, TgenreObjet::segment, 182, "s", {1, 1, 1, 3, 5, 7});
    EXPECT_VECTEUR_NEAR(volfig::milieuSegment(*f, a, b), (Tvecteur{2, 4, 1}), 0);
    EXPECT_VECTEUR_NEAR(volfig::milieuSegment(*f, s, 0), (Tvecteur{2, 3, 4}), 0);
    const std::uint8_t g = calcule(TgenreObjet::point, 105, 3, {a, b, c});
    ASSERT_EQ(lance(g, [&](volfig::TfigureVolfig& fig, std::uint8_t n) {
                  // The weights sum to 1, so the result is A - B + C: (1 - 3 + 0, 2 - 6 + 0, 3 + 1
                  // + 6) = (-2, -4, 10).
                  volfig::barycentreTrois(fig, a, b, c, n, 1, -1, 1);
              }),
              0);
    EXPECT_VECTEUR_NEAR(lit(g), (Tvecteur{-2, -4, 10}), 1e-12);
    // These weights sum to 4, so the division shows: (3A + B) / 4 = (6, 12, 8) / 4 = (1.5, 3, 2).
    ASSERT_EQ(lance(g, [&](volfig::TfigureVolfig& fig, std::uint8_t n) { volfig::barycentreDeux(fig, a, b, n, 3, 1); }),
              0);
    EXPECT_VECTEUR_NEAR(lit(g), (Tvecteur{1.5, 3, 2}), 1e-12);
    EXPECT_TRUE(volfig::pointsConfondus(*f, a, a));
    // The two gaps, 5e-7 and 2e-6, lie on either side of the limit at which points count as
    // merged.
    const std::uint8_t proche = point({1, 2, 3 + 5e-7}), loin = point({1, 2, 3 + 2e-6});
    EXPECT_TRUE(volfig::pointsConfondus(*f, a, proche));
    EXPECT_FALSE(volfig::pointsConfondus(*f, a, loin));
    // The second segment lists its ends in reverse order, so the comparison has to try both
    // pairings.
    EXPECT_TRUE(volfig::segmentsProches(*f, a, b, b, proche, 1e-6));
    EXPECT_FALSE(volfig::segmentsProches(*f, a, b, b, loin, 1e-6));
    EXPECT_FALSE(volfig::segmentsProches(*f, a, b, a, c, 1e-6));
}

// -------------------------------------------------------- every error phrase

TEST_F(Formules, TableDesErreurs) {
    // The circle x^2 + y^2 = 1 of the plane z = 0, the unit sphere, and lines.
    const std::uint8_t c = cercle({}, {0, 0, 1}, 1), s = sphere({}, 1);
    // a and a2 are separate objects in the same place: their numbers differ, so only the
    // coordinates reveal that no line passes through them.
    const std::uint8_t a = point({}), a2 = point({}), b = point({1, 0, 0}), e = point({0, 1, 0});
    const std::uint8_t loinDuPlan = droite({0, 0, 1}, {1, 0, 0});
    const std::uint8_t dansLePlanLoin = droite({0, 3, 0}, {1, 0, 0});
    const std::uint8_t traverseHors = droite({5, 0, 0}, {0, 0, 1});
    // This line meets the plane z = 0 exactly at (1, 0, 0), a point of the circle, so the second
    // point exists and the first does not.
    const std::uint8_t traverseSurCercle = droite({1, 0, 0}, {0, 1, 1});
    const std::uint8_t axeX = droite({}, {1, 0, 0});
    const std::uint8_t c2 = cercle({5, 0, 0}, {0, 0, 1}, 1);         // apart, coplanar
    const std::uint8_t c3 = cercle({0, 0, 3}, {0, 0, 1}, 1);         // parallel plane
    const std::uint8_t c4 = cercle({}, {0, 0, 1}, 2);                // concentric
    const std::uint8_t c5 = cercle({5, 0, 0}, {1, 0, 0}, 1);         // crossing plane, far
    // This circle lies in the plane y = 0 and touches z = 0 at its lowest point, (1, 0, 0), which
    // is also on the unit circle.
    const std::uint8_t c6 = cercle({1, 0, 1}, {0, 1, 0}, 1);         // through (1, 0, 0) only
    // Both centres project to the origin on the common line, the y axis, but this one is 0.5 away
    // from it with a radius of only 0.2, so it never reaches it.
    const std::uint8_t c7 = cercle({0, 0, 0.5}, {1, 0, 0}, 0.2);     // symmetric but too small
    const std::uint8_t poids = point({});

    struct Cas {
        const char* nom;
        volfig::TnumeroConstruction construction;
        std::vector<std::uint8_t> parents;
        bool second;
        // A plain function pointer, so a row can only name a function that takes the figure and
        // the object number; the barycentre, which needs weights, is tested after the loop.
        void (*calcul)(volfig::TfigureVolfig&, std::uint8_t);
        commun::TnumeroPhrase attendu;
    };
    const Cas cas[] = {
        {"line of two equal points", 11, {a, a2, c}, true, volfig::pointDroiteCercle, ph::droiteNonValide},
        {"parallel line off the plane", 11, {loinDuPlan, 0, c}, true, volfig::pointDroiteCercle,
         ph::droiteCercleNonSecants},
        {"line of the plane too far", 11, {dansLePlanLoin, 0, c}, false, volfig::pointDroiteCercle,
         ph::droiteCercleNonSecants},
        {"crossing line off the circle", 11, {traverseHors, 0, c}, true, volfig::pointDroiteCercle,
         ph::droiteCercleNonSecants},
        {"crossing line, first point", 11, {traverseSurCercle, 0, c}, false, volfig::pointDroiteCercle,
         ph::droiteCercleSecantsUnPoint},
        {"other point: line of two equal points", 12, {a, a2, c, b}, false, volfig::autrePointDroiteCercle,
         ph::droiteNonValide},
        {"other point not on the circle", 12, {axeX, 0, c, a}, false, volfig::autrePointDroiteCercle,
         ph::premierPointHorsIntersection},
        {"other point not on the line", 12, {axeX, 0, c, e}, false, volfig::autrePointDroiteCercle,
         ph::premierPointHorsIntersection},
        {"other point of a crossing line", 12, {traverseSurCercle, 0, c, b}, false, volfig::autrePointDroiteCercle,
         ph::droiteCercleSecantsUnPoint},
        {"coplanar circles apart", 13, {c, c2}, true, volfig::pointDeuxCercles, ph::cerclesNonSecants},
        {"circles of parallel planes", 13, {c, c3}, true, volfig::pointDeuxCercles, ph::cerclesNonSecants},
        {"concentric circles", 13, {c, c4}, true, volfig::pointDeuxCercles, ph::cerclesNonSecants},
        {"crossing planes, circles far apart", 13, {c, c5}, true, volfig::pointDeuxCercles, ph::cerclesNonSecants},
        {"crossing planes, one point, first", 13, {c, c6}, false, volfig::pointDeuxCercles,
         ph::cerclesSecantsUnPoint},
        {"symmetric circles too small", 13, {c, c7}, true, volfig::pointDeuxCercles, ph::cerclesNonSecants},
        {"other point off the second circle", 14, {c, c2, b}, false, volfig::autrePointDeuxCercles,
         ph::premierPointHorsIntersection},
        {"other point of circles meeting once", 14, {c, c6, b}, false, volfig::autrePointDeuxCercles,
         ph::cerclesSecantsUnPoint},
        {"sphere: line of two equal points", 202, {a, a2, s}, false, volfig::pointDroiteSphere, ph::droiteNonValide},
        {"line missing the sphere", 202, {dansLePlanLoin, 0, s}, false, volfig::pointDroiteSphere,
         ph::droiteSphereNonSecantes},
        {"sphere: line of two equal points, other", 203, {a, a2, s, b}, false, volfig::autrePointDroiteSphere,
         ph::droiteNonValide},
        {"other point inside the sphere", 203, {axeX, 0, s, a}, false, volfig::autrePointDroiteSphere,
         ph::premierPointHorsIntersection},
        {"flat triangle, circumcentre", 18, {a, b, b}, false, volfig::centreTriangle, ph::pointsAlignes},
        {"flat triangle, inscribed circle", 36, {a, b, a2}, false, volfig::centreTriangle, ph::pointsAlignes},
    };
    for (const Cas& k : cas) {
        // The circle constructions of a triangle need an object of ten values, the others a point
        // of three.
        const volfig::TgenreObjet genre =
            k.construction == 35 || k.construction == 36 ? TgenreObjet::cercle : TgenreObjet::point;
        const std::uint8_t x = calcule(genre, k.construction, genre == TgenreObjet::cercle ? 10 : 3, k.parents);
        second(x, k.second);
        // Recognisable values are written before the run, so that any partial write by a failing
        // computation shows up in the check after it.
        ecrit(x, 1, {7, 8, 9});
        EXPECT_EQ(lance(x, k.calcul), k.attendu) << k.nom;
        // The values are left as they were.
        EXPECT_VECTEUR_NEAR(lit(x), (Tvecteur{7, 8, 9}), 0);
    }
    // Weights that cancel have no barycentre: undefined, values kept.
    ecrit(poids, 1, {7, 8, 9});
    // Weights 2 and -2 sum to zero, so there is nothing to divide by.
    EXPECT_EQ(lance(poids, [&](volfig::TfigureVolfig& g, std::uint8_t n) { volfig::barycentreDeux(g, b, e, n, 2, -2); }),
              ph::sommeCoefficientsNulle);
    EXPECT_VECTEUR_NEAR(lit(poids), (Tvecteur{7, 8, 9}), 0);
    bool nulle = false;
    // b is 1 away from a, yet the result is 0 because the line's two points coincide. The flag is
    // what tells the caller this case from a point lying on the line.
    EXPECT_EQ(volfig::distancePointDroite(*f, b, a, a2, nulle), 0);
    EXPECT_TRUE(nulle);
}

}  // namespace
