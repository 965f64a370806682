// What a sphere and a disc hide in a view: points behind, in front and
// beside them, and the hidden interval of segments passing behind, through
// the ball or the disc's plane, against values worked out by hand; a disc
// seen edge-on hides nothing.
#include "volfig/modele/VXmasquesSphereDisque.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test/volfig/modele/FigureVolfigEssai.h"

namespace {

using volfig::TpointEntier;
using volfig::Tvecteur;

struct Masques : ::testing::Test {
    std::unique_ptr<volfig::TfigureVolfig> f = tests::figureVideVolfig();
    volfig::TsolideSphere sphere;  // unit ball at the origin
    volfig::TsolideDisque disque;  // unit disc of the plane z = 0
    void SetUp() override {
        f->echelleEntiere = 100;
        f->directionProfondeur = {0, 0, 1};
        sphere.rayon = 1;
        disque.rayon = 1;
        disque.plan = {0, 0, 1, 0};
        volfig::prepareSphereVue(sphere, *f);
        volfig::prepareDisqueVue(disque, *f);
    }
};

struct CasSegment {
    Tvecteur origine, direction;
    bool cache;
    double tmin, tmax;
};

TEST_F(Masques, Sphere) {
    struct Cas {
        TpointEntier p;
        bool cache;
    };
    const Cas points[] = {
        {{0, 0, -200}, true},  {{0, 0, 200}, false},  {{150, 0, -200}, false}, {{0, 98, -200}, true},
        {{0, 0, 50}, true},    {{70, 71, 0}, false},  {{0, 0, 99}, false},     {{60, 0, 70}, true},
        {{70, 70, 0}, true},   {{0, 0, 98}, true},  // inside the ball
    };
    for (const Cas& c : points)
        EXPECT_EQ(volfig::pointCacheParSphere(sphere, c.p), c.cache) << c.p.x << " " << c.p.y << " " << c.p.z;
    const double x = std::sqrt(100.0 * 100 - 50 * 50);
    const CasSegment segments[] = {
        {{-300, 0, -200}, {600, 0, 0}, true, 1.0 / 3, 2.0 / 3},  // behind: the whole shadow
        {{-300, 0, 50}, {600, 0, 0}, true, (300 - x) / 600, (300 + x) / 600},  // in front: through the ball
        {{-300, 0, 150}, {600, 0, 0}, false, 0, 0},  // in front, outside the ball
        {{-300, 0, -200}, {200, 0, 0}, false, 0, 0},  // ends before the shadow
        {{0, 0, -200}, {600, 0, 0}, true, 0, 1.0 / 6},
        {{-300, 150, -200}, {600, 0, 0}, false, 0, 0},
    };
    for (const CasSegment& c : segments) {
        double tmin = -1, tmax = -1;
        ASSERT_EQ(volfig::cacheSegmentParSphere(sphere, c.origine, c.direction, tmin, tmax), c.cache) << c.origine.x;
        if (!c.cache) continue;
        EXPECT_NEAR(tmin, c.tmin, 1e-12) << c.origine.x << " " << c.origine.z;
        EXPECT_NEAR(tmax, c.tmax, 1e-12) << c.origine.x << " " << c.origine.z;
    }
}

TEST_F(Masques, Disque) {
    struct Cas {
        TpointEntier p;
        bool cache;
    };
    const Cas points[] = {
        {{0, 0, -50}, true}, {{0, 0, 50}, false}, {{150, 0, -50}, false}, {{99, 0, -1}, true}, {{0, 0, 0}, false},
    };
    for (const Cas& c : points)
        EXPECT_EQ(volfig::pointCacheParDisque(disque, c.p), c.cache) << c.p.x << " " << c.p.z;
    const CasSegment segments[] = {
        {{-300, 0, -50}, {600, 0, 0}, true, 1.0 / 3, 2.0 / 3},
        {{-300, 0, -50}, {600, 0, 100}, true, 1.0 / 3, 0.5},  // crosses the plane at its middle
        {{-300, 0, 50}, {600, 0, -100}, true, 0.5, 2.0 / 3},
        {{-300, 0, 50}, {600, 0, 0}, false, 0, 0},  // in front
        {{-300, 0, -50}, {600, 0, 200}, false, 0, 0},  // behind only before x = -150
    };
    for (const CasSegment& c : segments) {
        double tmin = -1, tmax = -1;
        ASSERT_EQ(volfig::cacheSegmentParDisque(disque, c.origine, c.direction, tmin, tmax), c.cache)
            << c.direction.z;
        if (!c.cache) continue;
        EXPECT_NEAR(tmin, c.tmin, 1e-12) << c.direction.z;
        EXPECT_NEAR(tmax, c.tmax, 1e-12) << c.direction.z;
    }
    // Tilted towards the viewer (normal away from it): the same disc hides the same.
    disque.plan = {0, 0, -1, 0};
    volfig::prepareDisqueVue(disque, *f);
    EXPECT_TRUE(volfig::pointCacheParDisque(disque, {0, 0, -50}));
    // Seen exactly edge-on: nothing.
    f->directionProfondeur = {1, 0, 0};
    volfig::prepareDisqueVue(disque, *f);
    EXPECT_EQ(disque.deFace, 0);
    EXPECT_FALSE(volfig::pointCacheParDisque(disque, {-50, 0, 0}));
    double tmin = 0, tmax = 0;
    EXPECT_FALSE(volfig::cacheSegmentParDisque(disque, {-50, -300, 0}, {0, 600, 0}, tmin, tmax));
}

}  // namespace
