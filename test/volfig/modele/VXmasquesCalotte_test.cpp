// What a spherical cap hides in a view: a few points and segments worked
// out by hand, then seeded random caps, views, points and segments against
// an independent test that walks the ray from a point towards the viewer
// through the cap (shrunk by one integer unit, as the hiding is).
#include "volfig/modele/VXmasquesCalotte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "test/volfig/modele/GeometrieEssai.h"

namespace {

using volfig::TpointEntier;
using volfig::Tvecteur;

// The cap of the unit ball at the origin under z = 0.5 (normal +z out of
// it), at 100 integer units to the unit.
volfig::TsolideCalotte calotteBasse(const Tvecteur& vue) {
    volfig::TsolideCalotte c;
    c.rayon = 1;
    c.planBase = {0, 0, 1, -0.5};
    c.rayonBase = std::sqrt(0.75);
    c.centreBase = {0, 0, 0.5};
    auto f = tests::figureVideVolfig();
    f->echelleEntiere = 100;
    f->directionProfondeur = {vue.x, vue.y, vue.z};
    volfig::prepareCalotteVue(c, *f);
    return c;
}

// Seen from above (+z), the cap hides what is under its base disc and its
// dome; seen from the side (+x), what is behind its outline below the
// plane, nothing above it. The cap is shrunk by one unit: radius 99, plane
// z = 49.
TEST(MasquesCalotte, ParLesValeursCalculees) {
    const auto dessus = calotteBasse({0, 0, 1}), cote = calotteBasse({1, 0, 0});
    struct Cas {
        const volfig::TsolideCalotte& c;
        TpointEntier p;
        bool cache;
    };
    const Cas points[] = {
        {dessus, {0, 0, -200}, true},   {dessus, {0, 0, 40}, true},  // under the base disc, inside the cap
        {dessus, {0, 0, 60}, false},    {dessus, {90, 0, -200}, true},  // under the dome beyond the base circle
        {dessus, {100, 0, -200}, false},
        {dessus, {80, 0, -200}, true},  {cote, {-200, 0, 0}, true},  {cote, {-200, 0, 70}, false},
        {cote, {-200, 0, 40}, true},    {cote, {200, 0, 0}, false},   {cote, {-200, 98, 0}, true},
    };
    for (const Cas& k : points)
        EXPECT_EQ(volfig::pointCacheParCalotte(k.c, k.p), k.cache) << k.p.x << " " << k.p.y << " " << k.p.z;
    double tmin = 0, tmax = 0;
    // Behind, from the side: the chord of the outline below the plane, y from -99 to 99 at z = 0.
    ASSERT_TRUE(volfig::cacheSegmentParCalotte(cote, {-200, -300, 0}, {0, 600, 0}, tmin, tmax));
    EXPECT_NEAR(tmin, (300 - 99.0) / 600, 1e-9);
    EXPECT_NEAR(tmax, (300 + 99.0) / 600, 1e-9);
    // Behind, from the side, a vertical line: from the bottom of the outline to the plane.
    ASSERT_TRUE(volfig::cacheSegmentParCalotte(cote, {-200, 0, -300}, {0, 0, 600}, tmin, tmax));
    EXPECT_NEAR(tmin, (300 - 99.0) / 600, 1e-9);
    EXPECT_NEAR(tmax, (300 + 49.0) / 600, 1e-9);
    // Above the plane, from the side: nothing.
    EXPECT_FALSE(volfig::cacheSegmentParCalotte(cote, {-200, -300, 60}, {0, 600, 0}, tmin, tmax));
    // Along the view: seen end-on, nothing.
    EXPECT_FALSE(volfig::cacheSegmentParCalotte(cote, {-300, 0, 0}, {600, 0, 0}, tmin, tmax));
}

// The independent test: the ray from p towards the viewer, walked in steps
// of half a unit across the ball's extent along it, meets the cap shrunk by
// one unit.
bool cacheParMarche(const volfig::TsolideCalotte& c, const Tvecteur& p) {
    const double e = c.echelle, r = c.rayon * e - 1;
    const Tvecteur centre = e * c.centre, n = volfig::normaleDePlan(c.planBase);
    const double d = c.planBase.d * e + 1;
    const double milieu = produitScalaire(centre - p, c.normaleEcran);
    for (double s = std::max(0.0, milieu - r - 1); s <= milieu + r + 1; s += 0.5) {
        const Tvecteur q = p + s * c.normaleEcran;
        if (tests::longueur(q - centre) <= r && (c.sansBase != 0 || produitScalaire(n, q) + d <= 0)) return true;
    }
    return false;
}

TEST(MasquesCalotte, AleatoiresContreLaMarcheDuRayon) {
    tests::Hasard hasard(8121);
    auto f = tests::figureVideVolfig();
    int caches = 0, vus = 0, segments = 0;
    for (int essai = 0; essai < 60; ++essai) {
        volfig::TsolideCalotte c;
        c.centre = hasard.vecteur(1);
        c.rayon = hasard.entre(0.5, 2);
        const Tvecteur n = hasard.unitaire();
        const double ecart = hasard.entre(-0.9, 0.9) * c.rayon;
        c.planBase = {n.x, n.y, n.z, -produitScalaire(n, c.centre) - ecart};
        c.sansBase = essai % 7 == 0 ? 1 : 0;
        const Tvecteur vue = hasard.unitaire();
        f->echelleEntiere = 100;
        f->directionProfondeur = {vue.x, vue.y, vue.z};
        volfig::prepareCalotteVue(c, *f);
        const Tvecteur centre = 100 * c.centre;
        // Points: the answer where a step of two units across the view leaves it unchanged.
        const Tvecteur u = hasard.travers(vue), w = produitVectoriel(vue, u);
        for (int k = 0; k < 40; ++k) {
            const Tvecteur p = centre + hasard.vecteur(300);
            const bool attendu = cacheParMarche(c, p);
            bool bord = false;
            for (const Tvecteur& pas : {2 * u, -2 * u, 2 * w, -2 * w, 2 * vue, -2 * vue})
                bord = bord || cacheParMarche(c, p + pas) != attendu;
            if (bord) continue;
            const auto rond = [](double x) { return static_cast<std::int32_t>(std::lround(x)); };
            const TpointEntier entier{rond(p.x), rond(p.y), rond(p.z)};
            const Tvecteur pEntier{double(entier.x), double(entier.y), double(entier.z)};
            EXPECT_EQ(volfig::pointCacheParCalotte(c, entier), cacheParMarche(c, pEntier)) << essai << " " << k;
            (attendu ? caches : vus) += 1;
        }
        // Segments: the interval found holds the hidden samples and none of the others.
        for (int k = 0; k < 10; ++k) {
            const Tvecteur o = centre + hasard.vecteur(300), d = hasard.vecteur(500);
            double tmin = 0, tmax = 0;
            const bool cache = volfig::cacheSegmentParCalotte(c, o, d, tmin, tmax);
            ++segments;
            for (int i = 0; i <= 50; ++i) {
                const double t = i / 50.0;
                const Tvecteur q = o + t * d;
                const bool attendu = cacheParMarche(c, q);
                const double marge = 3 / tests::longueur(d);  // three units along the segment
                bool bord = false;
                for (double e : {-marge, marge}) bord = bord || cacheParMarche(c, q + e * d) != attendu;
                if (bord) continue;
                const bool dedans = cache && t >= tmin && t <= tmax;
                EXPECT_EQ(dedans, attendu) << essai << " " << k << " t " << t << " [" << tmin << ", " << tmax << "]";
            }
        }
    }
    EXPECT_GT(caches, 100);
    EXPECT_GT(vus, 100);
    EXPECT_EQ(segments, 600);
}

}  // namespace
