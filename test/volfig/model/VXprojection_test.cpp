// Projection helpers: the view's bounds, integer coordinates, the window's
// edges, the isolated plane and the screen-position record.
#include "volfig/model/VXprojection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test/volfig/model/FigureVolfigEssai.h"

namespace {

TEST(ProjectionVolfig, LimitesDeLaVue) {
    volfig::TfigureVolfig f;
    f.borneInferieure = -50;
    f.borneSuperieure = 50;
    struct Cas {
        double v;
        bool hors;
    };
    // Both bounds belong to the view, so exactly 50 is inside and 50.000001 is not. NaN compares
    // false with everything, so a plain "below or above" test would let it through; it has to
    // count as outside.
    const Cas cas[] = {{-50, false}, {50, false}, {0, false}, {50.000001, true}, {-50.000001, true},
                       {std::nan(""), true}, {INFINITY, true}};
    for (const Cas& c : cas) EXPECT_EQ(volfig::horsLimitesVue(f, c.v), c.hors) << c.v;
}

// The defaults of a new record give the bounds of the empty figure's view;
// a size or ratio that would divide by zero changes nothing.
TEST(ProjectionVolfig, EchellesDeLaVue) {
    volfig::TfigureVolfig f;
    const volfig::TfigureVolfig defaut;
    ASSERT_TRUE(volfig::calculeEchellesVue(f));
    // Bound and integer scale vary inversely: 50 × 10240 and, in the second setting below, 8 ×
    // 64000 both make 512000.
    EXPECT_EQ(f.borneSuperieure, 50);
    EXPECT_EQ(f.borneInferieure, -50);
    EXPECT_EQ(f.echelleEntiere, 10240);
    EXPECT_DOUBLE_EQ(f.pasFin, 0.35);
    EXPECT_EQ(f.centreEcranX, 245.5);
    EXPECT_EQ(f.centreEcranY, 131.5);
    EXPECT_DOUBLE_EQ(f.pixelsParUnite, 26.3);
    EXPECT_EQ(f.borneSuperieure, defaut.borneSuperieure);
    EXPECT_EQ(f.echelleEntiere, defaut.echelleEntiere);
    // The default rotations are in radians: -20 and 25 degrees.
    EXPECT_NEAR(f.rotations[0], -0.349065850398866, 1e-15);
    EXPECT_NEAR(f.rotations[1], 0.436332312998582, 1e-15);

    f.taille = 4;
    f.rapportUnite = 0.25;
    ASSERT_TRUE(volfig::calculeEchellesVue(f));
    EXPECT_EQ(f.borneSuperieure, 8);
    EXPECT_EQ(f.echelleEntiere, 64000);
    // 1e-320 is positive and would pass a simple sign check, but dividing an ordinary size by it
    // overflows to infinity, so it must be refused like zero. The bound staying at 8 shows that a
    // refusal leaves the earlier result in place.
    for (double rapport : {0.0, -0.1, std::nan(""), 1e-320}) {
        f.rapportUnite = rapport;
        EXPECT_FALSE(volfig::calculeEchellesVue(f)) << rapport;
        EXPECT_EQ(f.borneSuperieure, 8) << rapport;
    }
}

TEST(ProjectionVolfig, EchelleEtProjection) {
    volfig::TfigureVolfig f;
    f.echelleEntiere = 10240;
    EXPECT_EQ(volfig::echelle(f, 1.5), 15360);
    f.echelleEntiere = 1;
    // Halves round to the even neighbour: 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(volfig::echelle(f, 2.5), 2);
    EXPECT_EQ(volfig::echelle(f, 3.5), 4);
    EXPECT_EQ(volfig::echelle(f, 1e12), 2000000000);  // clamped, never wrapped

    // Each coordinate is the centre plus the row times the point. For x, 200 + 0.5 × 100 - 0.25 ×
    // 40 = 240; for y, 100.5 + 0.125 × 40 - 3 = 102.5.
    f.premiereLigneProjection = {0.5, -0.25, 0};
    f.secondeLigneProjection = {0, 0.125, -1};
    f.centreEcranX = 200;
    f.centreEcranY = 100.5;
    const volfig::TpointEntier p{100, 40, 3};
    EXPECT_EQ(volfig::projeteX(f, p), 240);
    EXPECT_EQ(volfig::projeteY(f, p), 102);  // 102.5: halves to even
}

TEST(ProjectionVolfig, BordsDeLaFenetre) {
    volfig::TfigureVolfig f;
    f.largeurFenetre = 491;
    f.hauteurFenetre = 263;
    EXPECT_FALSE(volfig::horsFenetre(f, 0, 0));
    // The far edges are inclusive: a width of 491 accepts x from 0 to 491.
    EXPECT_FALSE(volfig::horsFenetre(f, 491, 263));
    EXPECT_TRUE(volfig::horsFenetre(f, 492, 0));
    EXPECT_TRUE(volfig::horsFenetre(f, 0, 264));
    EXPECT_TRUE(volfig::horsFenetre(f, -1, 5));
    EXPECT_TRUE(volfig::horsFenetre(f, 5, -1));
}

TEST(ProjectionVolfig, PlanIsole) {
    volfig::TfigureVolfig f;
    // The plane z = 2, with its constant repeated at scale 1000 as -2000. A point at 2009 is 9
    // scaled units away and accepted; at 10 it is refused.
    f.equationPlanIsole = {0, 0, 1, -2};
    f.echelleEntiere = 1000;
    f.constantePlanIsoleEchelle = -2000;
    EXPECT_TRUE(volfig::pointDansPlanIsole(f, 5, 7, 2009));
    EXPECT_FALSE(volfig::pointDansPlanIsole(f, 5, 7, 2010));
    f.planIsoleIndefini = 1;
    // This point lies exactly on the plane, so the refusal comes from the undefined flag alone.
    EXPECT_FALSE(volfig::pointDansPlanIsole(f, 5, 7, 2000));
}

TEST(ProjectionVolfig, PositionsEcran) {
    volfig::TpositionEcran p;
    // Positions are stored in 32nds of a pixel: 10.5 × 32 = 336 and -3.25 × 32 = -104.
    volfig::fixePosition(p, true, 10.5, -3.25);
    EXPECT_EQ(p.x, 336);
    EXPECT_EQ(p.y, -104);
    EXPECT_TRUE(volfig::positionPlumeLevee(p));
    EXPECT_FALSE(volfig::positionDefinie(p));
    EXPECT_EQ(volfig::positionX(p), 10.5);
    EXPECT_EQ(volfig::pixelX(p), 10);   // 10.5: halves to even
    EXPECT_EQ(volfig::pixelY(p), -3);

    // Far outside the window: ±1048320 (±32760 pixels).
    volfig::fixePosition(p, false, 1e9, -1e9);
    EXPECT_EQ(p.x, 1048320);
    EXPECT_EQ(p.y, -1048320);
    // The pen flag set by the first call is gone, so fixePosition replaces earlier flags instead
    // of adding to them.
    EXPECT_EQ(p.drapeaux, 0);
    volfig::fixePosition(p, false, 32760.01, -32760.01);
    EXPECT_EQ(volfig::pixelX(p), 32760);
    EXPECT_EQ(volfig::pixelY(p), -32760);

    volfig::fixePositionCachee(p, true);
    EXPECT_TRUE(volfig::positionCachee(p));
    volfig::fixePositionCachee(p, false);
    EXPECT_FALSE(volfig::positionCachee(p));

    // The boolean means undefined, so false stores the point: 2 × 32 = 64 in y.
    volfig::fixePositionDefinie(p, false, 1, 2);
    EXPECT_EQ(p.drapeaux, 128);
    EXPECT_EQ(p.y, 64);
    // Stray flags are planted to show that marking the position undefined clears them all, while x
    // stays at 1 × 32 rather than becoming 7 × 32.
    p.drapeaux = 3;
    volfig::fixePositionDefinie(p, true, 7, 8);  // undefined: x and y kept
    EXPECT_EQ(p.drapeaux, 0);
    EXPECT_EQ(p.x, 32);
    EXPECT_EQ(p.y, 64);
}

}  // namespace
