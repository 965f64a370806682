// Transformations computed through the evaluation entry: each checked by
// the images it gives of a few points against the images computed here from
// their definitions; every refusal on a degenerate input; and seeded random
// reflections, rotations and compositions checked by their defining
// properties.
#include "volfig/modele/VXcalculTransformations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "test/volfig/modele/FigureAutresEssai.h"
#include "volfig/modele/VXstyleObjet.h"

namespace {

using namespace tests;
using volfig::Tvecteur;
constexpr double pi = std::numbers::pi;

// Rotation of p about the axis through a along the unit u, by angle t (radians).
Tvecteur tourne(const Tvecteur& p, const Tvecteur& a, const Tvecteur& u, double t) {
    const Tvecteur r = p - a;
    const Tvecteur h = produitScalaire(r, u) * u;
    const Tvecteur w = r - h;
    return a + h + std::cos(t) * w + std::sin(t) * produitVectoriel(u, w);
}

struct Transformations : FigureAutres {
    const Tvecteur echantillons[4] = {{0, 0, 0}, {1, 2, 3}, {-2, 0.5, 4}, {3, -1, -1}};
    // Every sample's image by o against the expected map.
    void verifie(std::uint8_t o, const std::function<Tvecteur(const Tvecteur&)>& attendu, const char* cas) {
        SCOPED_TRACE(cas);
        ASSERT_EQ(calcule(o), 0);
        for (const Tvecteur& p : echantillons) EXPECT_VECTEUR_NEAR(applique(o, p), attendu(p), 1e-12);
    }
};

TEST_F(Transformations, ImagesDesPoints) {
    const Tvecteur a{1, 0, 2}, b{1, 3, 6}, c{2, -1, 1};
    const auto pa = point(a, "A"), pb = point(b, "B"), pc = point(c, "C");
    reel("r", -1.5);
    const auto angle = reel("s", 30);
    vecteur("w", {1, -2, 0.5});
    const Tvecteur u = unitaire(b - a);
    const auto foot = [&](const Tvecteur& p) { return a + produitScalaire(p - a, u) * u; };

    verifie(objet(38, {}, {"vec(w)"}), [](const Tvecteur& p) { return p + Tvecteur{1, -2, 0.5}; }, "translation");
    verifie(objet(39, {pa, pb}), [&](const Tvecteur& p) { return 2 * foot(p) - p; }, "reflection in a line");
    verifie(objet(40, {pc}), [&](const Tvecteur& p) { return 2 * c - p; }, "central symmetry");
    verifie(objet(41, {pc}, {"r"}), [&](const Tvecteur& p) { return c + -1.5 * (p - c); }, "homothety of ratio k");
    // C, X = C + (1, 1, 0), Y = C + (2, 2, 0): ratio 2.
    const auto x = point(c + Tvecteur{1, 1, 0}, "X"), y = point(c + Tvecteur{2, 2, 0}, "Y");
    verifie(objet(42, {pc, x, y}), [&](const Tvecteur& p) { return c + 2 * (p - c); }, "homothety C, X to Y");
    verifie(objet(104, {pa, pb}), [&](const Tvecteur& p) { return p + (b - a); }, "translation A to B");

    // The angle in degrees when the object says so, else in radians.
    const auto degres = objet(159, {pa, pb}, {"s"});
    volfig::fixeBitsEtat(fig.objets[degres], 1, true);
    verifie(degres, [&](const Tvecteur& p) { return tourne(p, a, u, pi / 6); }, "rotation, degrees");
    fixe(angle, 1, 0.5);
    verifie(objet(159, {pa, pb}, {"s"}), [&](const Tvecteur& p) { return tourne(p, a, u, 0.5); }, "rotation, radians");

    // P1 on the x side of the z axis, P2 on the y side: a quarter turn.
    const auto axe = objet(30, {}, {}, {0, 0, 0, 0, 0, 1});
    const auto p1 = point({2, 0, 5}, "P"), p2 = point({0, 3, -1}, "Q");
    verifie(objet(160, {axe, 0, p1, p2}), [&](const Tvecteur& p) { return tourne(p, {}, {0, 0, 1}, pi / 2); },
            "rotation from P1 to P2");
    verifie(objet(160, {axe, 0, p2, p1}), [&](const Tvecteur& p) { return tourne(p, {}, {0, 0, 1}, -pi / 2); },
            "rotation from P2 to P1");

    // The plane x + y = 2 through three points.
    const auto q1 = point({2, 0, 0}), q2 = point({0, 2, 0}), q3 = point({1, 1, 5});
    const Tvecteur n = unitaire({1, 1, 0});
    const auto reflexion = [&](const Tvecteur& p) { return p - 2 * (produitScalaire(n, p) - std::sqrt(2.0)) * n; };
    verifie(objet(187, {q1, q2, q3}), reflexion, "reflection in a plane");

    // The composition applies #1 first: a translation then a central symmetry
    // differs from the reverse order.
    const auto t = objet(104, {pa, pb});
    const auto s = objet(40, {pc});
    calcule(t);
    calcule(s);
    verifie(objet(43, {t, s}), [&](const Tvecteur& p) { return 2 * c - (p + (b - a)); }, "translation then symmetry");
    verifie(objet(43, {s, 1}), [&](const Tvecteur& p) { return 2 * c - p; }, "Rxyz is the identity");
}

TEST_F(Transformations, Refus) {
    const auto a = point({1, 1, 1}, "A"), b = point({1, 1, 1}, "B"), c = point({3, 0, 0}, "C");
    const auto z = reel("h", 0);
    reel("m", 5e-7);
    const auto d = point({0, 0, 0}), e = point({1e3, 0, 0}), g = point({1e-8, 0, 0});
    const auto h = point({1e-9, 0, 0}), i = point({100, 0, 0}), j = point({0, 1, 0});
    const auto axe = objet(30, {}, {}, {0, 0, 0, 0, 0, 1});
    const auto surAxe = point({0, 0, 4});
    struct Cas {
        std::uint8_t objet;
        int phrase;
        const char* nom;
    };
    const Cas cas[] = {
        {objet(39, {a, b}), 438, "reflection in a line of two equal points"},
        {objet(41, {c}, {"h"}), 423, "homothety of ratio 0"},
        {objet(41, {c}, {"m"}), 423, "homothety of ratio below 1e-6"},
        {objet(41, {c}, {"1/h"}), 425, "a ratio that cannot be computed"},
        {objet(42, {d, d, e}), 457, "X on the centre"},
        {objet(42, {d, e, d}), 457, "Y on the centre"},
        {objet(42, {d, e, j}), 420, "X and Y not aligned with the centre"},
        {objet(42, {d, h, i}), 458, "ratio above 1e10"},
        {objet(42, {d, e, g}), 423, "ratio below 1e-10"},
        {objet(159, {a, b}, {"1"}), 438, "rotation about a null axis"},
        {objet(160, {axe, 0, surAxe, c}), 454, "rotation whose first point is on the axis"},
        {objet(160, {axe, 0, c, surAxe}), 454, "rotation whose second point is on the axis"},
        {objet(187, {d, e, g}), 478, "reflection in a plane of aligned points"},
    };
    for (const Cas& k : cas) EXPECT_EQ(calcule(k.objet), k.phrase) << k.nom;

    // A failure leaves the values; the homothety comes back with its ratio,
    // and an undefined antecedent gives 421.
    const auto homothetie = objet(41, {c}, {"h"});
    fixe(z, 1, 2);
    ASSERT_EQ(calcule(homothetie), 0);
    fixe(z, 1, 0);
    EXPECT_EQ(calcule(homothetie), 423);
    EXPECT_DOUBLE_EQ(v(homothetie, 1), -3) << "T1 as it was; T2 holds the ratio given";
    fixe(z, 1, 3);
    EXPECT_EQ(calcule(homothetie), 0);
    EXPECT_VECTEUR_NEAR(applique(homothetie, {4, 0, 0}), (Tvecteur{6, 0, 0}), 1e-12);
    fig.objets[c].indefini = 1;
    EXPECT_EQ(calcule(homothetie), 421);
}

TEST(RapportHomothetie, ComposanteLaPlusGrande) {
    double k = 0;
    // The ratio is read on the largest component of u, z included on a tie.
    EXPECT_EQ(volfig::rapportHomothetie({1, 2, 2}, {-0.5, -1, -1}, k), 0);
    EXPECT_DOUBLE_EQ(k, -0.5);
    EXPECT_EQ(volfig::rapportHomothetie({0, 0, 1e-11}, {0, 0, 1}, k), 457);
    EXPECT_EQ(volfig::rapportHomothetie({std::nan(""), 0, 0}, {1, 0, 0}, k), 457);
}

// Seeded random lines, axes and transformations: the reflection's midpoint
// is the foot on the line and the move is across it; the rotation from P1
// to P2 keeps distances to the axis and takes P1's half-plane onto P2's;
// a composition is its two transformations applied in turn.
TEST_F(Transformations, ProprietesAuHasard) {
    Hasard hasard(20261215);
    const auto a = point({}, "A"), b = point({}, "B"), p1 = point({}, "P"), p2 = point({}, "Q");
    const auto k = reel("r", 1);
    const auto reflexion = objet(39, {a, b});
    const auto rotation = objet(160, {a, b, p1, p2});
    const auto homothetie = objet(41, {p1}, {"r"});
    const auto composee = objet(43, {rotation, homothetie});
    for (int essai = 0; essai < 200; ++essai) {
        const Tvecteur va = hasard.vecteur(5), vb = va + hasard.vecteur(3);
        const Tvecteur v1 = hasard.vecteur(5), v2 = hasard.vecteur(5);
        ecrit(a, 1, va);
        ecrit(b, 1, vb);
        ecrit(p1, 1, v1);
        ecrit(p2, 1, v2);
        fixe(k, 1, hasard.entre(0.1, 3) * (essai % 2 == 0 ? 1 : -1));
        const Tvecteur u = unitaire(vb - va);

        ASSERT_EQ(calcule(reflexion), 0);
        const Tvecteur image = applique(reflexion, v1);
        const Tvecteur milieu = 0.5 * (image + v1);
        EXPECT_NEAR(longueur(produitVectoriel(milieu - va, u)), 0, 1e-9) << "the midpoint lies on the line";
        EXPECT_NEAR(produitScalaire(image - v1, u), 0, 1e-9) << "the move is across the line";

        ASSERT_EQ(calcule(rotation), 0);
        const Tvecteur r1 = applique(rotation, v1);
        const Tvecteur w1 = produitVectoriel(u, r1 - va), w2 = produitVectoriel(u, v2 - va);
        EXPECT_NEAR(longueur(w1), longueur(produitVectoriel(u, v1 - va)), 1e-9) << "distance to the axis kept";
        EXPECT_VECTEUR_NEAR(unitaire(w1), unitaire(w2), 1e-7);

        ASSERT_EQ(calcule(homothetie), 0);
        ASSERT_EQ(calcule(composee), 0);
        const Tvecteur q = hasard.vecteur(4);
        EXPECT_VECTEUR_NEAR(applique(composee, q), applique(homothetie, applique(rotation, q)), 1e-9);
    }
}

}  // namespace
