// Planes, frames and units computed through the evaluation entry: each
// plane checked by the points that must lie on it and the directions its
// normal must cross, the frames and vectors by their values; every refusal
// on a degenerate input; and seeded random planes through a point and a
// line, and through two crossing lines.
#include "volfig/modele/VXcalculPlans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "test/volfig/modele/FigureAutresEssai.h"

namespace {

using namespace tests;
using volfig::Tvecteur;

struct Plans : FigureAutres {
    // The plane o is defined, of unit normal, holds every point and is
    // parallel to every direction.
    void verifie(std::uint8_t o, std::vector<Tvecteur> points, std::vector<Tvecteur> directions, const char* cas) {
        SCOPED_TRACE(cas);
        ASSERT_EQ(calcule(o), 0);
        EXPECT_NEAR(longueur(normale(o)), 1, 1e-12);
        for (const Tvecteur& p : points) EXPECT_NEAR(surPlan(o, p), 0, 1e-12);
        for (const Tvecteur& d : directions) EXPECT_NEAR(produitScalaire(normale(o), d), 0, 1e-12);
    }
};

TEST_F(Plans, PlansParLeursProprietes) {
    const Tvecteur a{1, 2, 0}, b{3, 2, 4}, c{0, -1, 1}, p{2, 5, -3};
    const auto pa = point(a, "A"), pb = point(b, "B"), pc = point(c, "C"), pp = point(p, "P");
    const Tvecteur u{1, 1, 0}, w{0, 2, -1};
    const auto d1 = droite(a, u), d2 = droite(p, w);

    // The mediator plane holds the midpoint and is crossed by AB.
    const auto mediateur = objet(143, {pa, pb});
    verifie(mediateur, {0.5 * (a + b), 0.5 * (a + b) + Tvecteur{0, 1, 0}}, {}, "mediator plane");
    EXPECT_NEAR(longueur(produitVectoriel(normale(mediateur), b - a)), 0, 1e-12);
    const auto segment = objet(34, {pa, pb}, {}, {a.x, a.y, a.z, b.x, b.y, b.z});
    verifie(objet(143, {segment, 0}), {0.5 * (a + b)}, {Tvecteur{0, 1, 0}}, "mediator plane of a segment");

    verifie(objet(191, {pa, pb, pc}), {a, b, c}, {}, "plane of three points");
    verifie(objet(157, {pp, pa, pb, pc}), {p}, {b - a, c - a}, "parallel through P");
    const auto horizontal = plan({0, 0, 1}, {0, 0, 7});
    verifie(objet(157, {pp, horizontal, 0, 0}), {p, p + Tvecteur{1, 1, 0}}, {}, "parallel to a plane object");
    const auto perpendiculaire = objet(158, {pp, d1, 0});
    verifie(perpendiculaire, {p}, {}, "perpendicular to a line through P");
    EXPECT_NEAR(longueur(produitVectoriel(normale(perpendiculaire), u)), 0, 1e-12);
    verifie(objet(190, {pc, d1, 0, d2, 0}), {c}, {u, w}, "through C parallel to two lines");
    verifie(objet(204, {pc, d1, 0}), {c, a, a + u}, {}, "point and line");
    verifie(objet(204, {pc, pa, pb}), {c, a, b}, {}, "point and line through two points");
    // Crossing lines through a with directions u and w; then parallel lines.
    const auto d3 = droite(a, w);
    verifie(objet(205, {d1, 0, d3, 0}), {a, a + u, a + w}, {}, "two crossing lines");
    const auto d4 = droite(c, u);
    verifie(objet(205, {d1, 0, d4, 0}), {a, c, c + u}, {}, "two parallel lines");

    vecteur("f", {2, 0, 0});
    vecteur("g", {1, 1, 1});
    const auto planRepere = objet(166, {pc}, {"vec(f)", "vec(g)"});
    verifie(planRepere, {c, c + Tvecteur{2, 0, 0}, c + Tvecteur{1, 1, 1}}, {}, "plane with a frame");
    EXPECT_VECTEUR_NEAR(lit(planRepere, 5), (Tvecteur{2, 0, 0}), 0);
    EXPECT_VECTEUR_NEAR(lit(planRepere, 8), (Tvecteur{1, 1, 1}), 0);
    EXPECT_VECTEUR_NEAR(lit(planRepere, 11), c, 0);

    const auto face = objet(154, {pa, pb, pc}, {"1"});
    ASSERT_EQ(calcule(face), 0);
    EXPECT_VECTEUR_NEAR(lit(face, 1), unitaire(produitVectoriel(b - a, c - a)), 1e-12);
}

// 2X + 4Y + 6Z = 8, its left side minus its right side given at (1,0,0),
// (0,1,0), (0,0,1) and (0,0,0); in a frame of origin (1,1,1) whose first
// axis is doubled, the points of frame coordinates (4,0,0), (0,2,0),
// (0,0,4/3) lie on it.
TEST_F(Plans, PlanParEquation) {
    reel("p", -6);
    reel("q", -4);
    reel("r", -2);
    const auto s = reel("s", -8);
    const auto plan = objet(214, {1}, {"0", "p", "q", "r", "s"});
    verifie(plan, {{4, 0, 0}, {0, 2, 0}, {0, 0, 4.0 / 3}}, {}, "in Rxyz");
    EXPECT_VECTEUR_NEAR(normale(plan), unitaire({2, 4, 6}), 1e-15);
    const auto cadre = repere({1, 1, 1}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1});
    verifie(objet(214, {cadre}, {"0", "p", "q", "r", "s"}), {{9, 1, 1}, {1, 3, 1}, {1, 1, 1 + 4.0 / 3}}, {},
            "in a frame");
    const auto plat = repere({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0});
    EXPECT_EQ(calcule(objet(214, {plat}, {"0", "p", "q", "r", "s"})), 477) << "a flat frame";
    fixe(s, 1, -2);  // the left side is constant: no coefficient left
    EXPECT_EQ(calcule(objet(214, {1}, {"0", "r", "r", "r", "s"})), 467);
}

TEST_F(Plans, ReperesUnitesVecteurs) {
    vecteur("f", {2, 0, 0});
    vecteur("g", {0, 3, 0});
    vecteur("h", {1, 1, 1});
    vecteur("l", {1, 1, 0});
    const auto o = point({1, 2, 3}, "O");
    const auto cadre = objet(55, {o}, {"vec(f)", "vec(g)", "vec(h)"});
    ASSERT_EQ(calcule(cadre), 0);
    const std::vector<double> attendu{1, 2, 3, 2, 0, 0, 0, 3, 0, 1, 1, 1};
    for (int k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(v(cadre, k), attendu[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_EQ(calcule(objet(55, {o}, {"vec(f)", "vec(l)", "vec(g)"})), 477) << "coplanar axes";

    // x i + y j + z k of that frame, for (1, -1, 2).
    reel("a", 1);
    reel("b", -1);
    reel("c", 2);
    const auto w = objet(58, {cadre}, {"a", "b", "c"});
    ASSERT_EQ(calcule(w), 0);
    EXPECT_VECTEUR_NEAR(lit(w, 1), (Tvecteur{4, -1, 2}), 1e-15);

    const auto unite = objet(56, {}, {"vec(h)"});
    ASSERT_EQ(calcule(unite), 0);
    EXPECT_DOUBLE_EQ(v(unite, 1), std::sqrt(3.0));
    vecteur("n", {0, 0, 0});
    const auto nulle = objet(56, {}, {"vec(n)"}, {5});
    EXPECT_EQ(calcule(nulle), 451);
    EXPECT_EQ(v(nulle, 1), 0) << "the length is written all the same";
}

TEST_F(Plans, Refus) {
    const auto a = point({1, 1, 1}, "A"), b = point({1, 1, 1}, "B");
    const auto c = point({0, 0, 0}, "C"), d = point({2, 0, 0}, "D"), e = point({5, 0, 0}, "E");
    const auto x = droite({0, 0, 0}, {1, 0, 0}), y = droite({0, 5, 0}, {2, 0, 0});
    const auto z = droite({0, 0, 3}, {0, 1, 0});
    vecteur("f", {1, 2, 3});
    vecteur("g", {-2, -4, -6});
    struct Cas {
        std::uint8_t objet;
        int phrase;
        const char* nom;
    };
    const Cas cas[] = {
        {objet(143, {a, b}), 418, "mediator of equal points"},
        {objet(157, {a, c, d, e}), 478, "parallel to a plane of aligned points"},
        {objet(191, {c, d, e}), 478, "plane of aligned points"},
        {objet(154, {c, d, e}), 478, "face view of aligned points"},
        {objet(158, {c, a, b}), 438, "perpendicular to a null line"},
        {objet(190, {a, x, 0, y, 0}), 479, "parallel to two parallel lines"},
        {objet(190, {a, x, 0, a, b}), 438, "parallel to a null line"},
        {objet(204, {d, x, 0}), 436, "point on the line"},
        {objet(205, {x, 0, z, 0}), 481, "skew lines"},
        {objet(205, {x, 0, c, e}), 502, "the same line twice"},
        {objet(205, {x, 0, a, b}), 438, "a null line"},
        {objet(166, {c}, {"vec(f)", "vec(g)"}), 448, "frame of collinear vectors"},
    };
    for (const Cas& k : cas) EXPECT_EQ(calcule(k.objet), k.phrase) << k.nom;

    // A failed plane keeps its values and comes back when its points move apart.
    const auto plan = objet(191, {c, d, e}, {}, {0, 0, 1, -7});
    EXPECT_EQ(calcule(plan), 478);
    EXPECT_DOUBLE_EQ(v(plan, 4), -7);
    ecrit(e, 1, {0, 0, 5});
    EXPECT_EQ(calcule(plan), 0);
    EXPECT_VECTEUR_NEAR(normale(plan), (Tvecteur{0, -1, 0}), 1e-15);
}

// Random point and line, random pairs of crossing lines: the plane holds
// the point and the whole line, or both lines. A random equation in a
// random frame: the points whose frame coordinates satisfy it lie on the
// plane in space.
TEST_F(Plans, PlansAuHasard) {
    Hasard pourEquations(7);
    const auto cadre = repere({}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const auto pa = reel("p", 0), pb = reel("q", 0), pc = reel("r", 0), pd = reel("s", 0);
    const auto equation = objet(214, {cadre}, {"0", "p", "q", "r", "s"});
    for (int essai = 0; essai < 100; ++essai) {
        const Tvecteur o = pourEquations.vecteur(3), i = pourEquations.vecteur(2), j = pourEquations.vecteur(2);
        const Tvecteur k = pourEquations.vecteur(2);
        if (std::fabs(produitScalaire(i, produitVectoriel(j, k))) < 0.1) continue;
        ecrit(cadre, 1, o);
        ecrit(cadre, 4, i);
        ecrit(cadre, 7, j);
        ecrit(cadre, 10, k);
        // aX + bY + cZ + d, c kept away from 0 to solve for Z.
        const double a = pourEquations.entre(-2, 2), b = pourEquations.entre(-2, 2);
        const double c = pourEquations.entre(0.5, 2), d = pourEquations.entre(-2, 2);
        fixe(pa, 1, a + d);
        fixe(pb, 1, b + d);
        fixe(pc, 1, c + d);
        fixe(pd, 1, d);
        ASSERT_EQ(calcule(equation), 0);
        EXPECT_NEAR(longueur(normale(equation)), 1, 1e-12);
        for (int n = 0; n < 4; ++n) {
            const double x = pourEquations.entre(-3, 3), y = pourEquations.entre(-3, 3);
            const double z = -(a * x + b * y + d) / c;
            EXPECT_NEAR(surPlan(equation, o + x * i + y * j + z * k), 0, 1e-9);
        }
    }

    Hasard hasard(151215);
    const auto p = point({}, "P"), a = point({}, "A"), b = point({}, "B"), c = point({}, "C");
    const auto pointDroite = objet(204, {p, a, b});
    const auto deuxDroites = objet(205, {a, b, a, c});
    for (int essai = 0; essai < 200; ++essai) {
        const Tvecteur vp = hasard.vecteur(5), va = hasard.vecteur(5);
        const Tvecteur vb = va + hasard.vecteur(3), vc = va + hasard.vecteur(3);
        ecrit(p, 1, vp);
        ecrit(a, 1, va);
        ecrit(b, 1, vb);
        ecrit(c, 1, vc);
        ASSERT_EQ(calcule(pointDroite), 0);
        for (const Tvecteur& q : {vp, va, vb, va + 7 * (vb - va)}) EXPECT_NEAR(surPlan(pointDroite, q), 0, 1e-9);
        ASSERT_EQ(calcule(deuxDroites), 0);
        for (const Tvecteur& q : {va, vb, vc, va - 4 * (vc - va)}) EXPECT_NEAR(surPlan(deuxDroites, q), 0, 1e-9);
    }
}

}  // namespace
