// Hidden parts of solids: seeded random figures seen from random views,
// checked against computations of the test's own (half-space and slab
// tests, the cone's own inequality): points behind a convex polyhedron, a
// sphere or a cone are hidden and points in front are not; a segment
// behind a cube is split where the test finds the cube's shadow ends.
// Then the removal of hidden intervals, the listing of opaque solids and
// the edges of a cube drawn by the painter's routine.
#include "volfig/modele/VXpartiesCachees.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "test/volfig/modele/FigureSolidesEssai.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXpatrons.h"
#include "volfig/modele/VXsolidesRonds.h"

namespace {

using namespace volfig;
using commun::TgenreObjet;

constexpr std::uint16_t traitSimple = 1u << 4;  // line style field 1

struct PartiesCachees : ::testing::Test {
    std::unique_ptr<TfigureVolfig> f = tests::figureVideVolfig();
    TfigureVolfig& fig = *f;
    std::mt19937 hasard{20261216};
    void SetUp() override {
        creeTableSolides(fig);
        fig.fenetre.largeurFenetre = 800;
        fig.fenetre.hauteurFenetre = 600;
        calculeParametresPerspective(fig);
    }
    void TearDown() override { libereTableSolides(fig); }
    // An empty table and no user object, for the next random case.
    void recommence() {
        libereTableSolides(fig);
        creeTableSolides(fig);
        fig.nombreObjets = premierObjetUtilisateur - 1;
    }

    double uniforme(double a, double b) { return std::uniform_real_distribution<double>(a, b)(hasard); }
    Tvecteur pointHasard(double a, double b) { return {uniforme(a, b), uniforme(a, b), uniforme(a, b)}; }
    // A random view, every other one in an oblique projection.
    void vueHasard() {
        fig.rotations = {uniforme(-3, 3), uniforme(-3, 3), uniforme(-3, 3)};
        fig.projectionOblique = static_cast<std::uint8_t>(hasard() % 2);
        fig.parametresObliques = {uniforme(-1, 1), uniforme(-1, 1)};
        calculeParametresPerspective(fig);
    }
    // The direction the picture is drawn along, towards the viewer, from the
    // projection's rows: what both send to the same pixel. Seen along it, a
    // point behind a solid is covered by the solid's picture.
    Tvecteur vue() const {
        const auto& a = fig.premiereLigneProjection;
        const auto& b = fig.secondeLigneProjection;
        Tvecteur n = produitVectoriel({a[0], a[1], a[2]}, {-b[0], -b[1], -b[2]});
        normalise(n);
        return n;
    }
    TpointEntier entier(const Tvecteur& p) const {
        const double e = fig.echelleEntiere;
        return {std::int32_t(std::lround(p.x * e)), std::int32_t(std::lround(p.y * e)), std::int32_t(std::lround(p.z * e))};
    }
    std::uint8_t objetSolide(TgenreObjet genre, TnumeroConstruction c, std::vector<double> valeurs = {}) {
        return tests::objetSolide(fig, genre, c, traitSimple, std::move(valeurs));
    }
    std::uint8_t polyedre(const std::vector<Tvecteur>& points) {
        return tests::polyedreObjet(fig, points, false, traitSimple);
    }
    // A work record on a segment 24 units long through a random point behind
    // centre, across the view, cut to the window.
    TsegmentMasque segmentDerriere(const Tvecteur& centre, double ecart) {
        const Tvecteur v = vue();
        const Tvecteur m = centre + pointHasard(-ecart, ecart) - uniforme(6, 15) * v;
        Tvecteur d = produitVectoriel(v, pointHasard(-1, 1));
        normalise(d);
        TsegmentMasque w;
        initSegmentMasque(w, fig, entier(m - 12.0 * d), entier(m + 12.0 * d));
        return w;
    }
};

// The round solids' random cases, a suite of their own: thousands of points
// and segments, each against the test's own search of the hidden part, make
// the longest work of the program, so their suite is given a longer time
// limit than the others (the suites' list in cmake/SuitesGTestListe.cmake).
struct SolidesRondsHasard : PartiesCachees {};

using tests::cube;

// The test's own half-space test: the largest value of the face planes
// (negative inside), read from the hull's faces.
double horsPolyedre(const TsolidePolyedre& s, const Tvecteur& p) {
    double m = -1e300;
    for (int j = 1; j <= s.nombreFaces; ++j) m = std::max(m, valeurPlan(s.faces[j].plan, p));
    return m;
}

// Random hulls and views: a point X deep inside, P = X − λv behind it
// (hidden) and Q = X + μv beyond the surface (in front: visible).
TEST_F(PartiesCachees, ProprietePolyedreConvexe) {
    int caches = 0, visibles = 0;
    for (int essai = 0; essai < 60; ++essai) {
        recommence();
        std::vector<Tvecteur> points;
        const int nombre = 4 + essai % 12;
        for (int k = 0; k < nombre; ++k) points.push_back(pointHasard(-10, 10));
        const auto n = polyedre(points);
        vueHasard();
        prepareSolidesMasquants(fig);
        ASSERT_EQ(nombreSolidesOpaques(fig), 1);
        const TsolidePolyedre& s = *solideDeObjet<TsolidePolyedre>(fig, n);
        const Tvecteur v = vue();
        for (int k = 0; k < 20; ++k) {
            // A convex combination of the vertices, kept when well inside.
            Tvecteur x{};
            double poids = 0;
            for (int i = 1; i <= s.nombreSommets; ++i) {
                const double w = uniforme(0, 1);
                x = x + w * s.sommets[i];
                poids += w;
            }
            x = (1 / poids) * x;
            if (horsPolyedre(s, x) > -0.05) continue;
            const Tvecteur p = x - uniforme(0.01, 30) * v;
            EXPECT_TRUE(pointCacheParSolides(fig, entier(p))) << essai << " " << k;
            ++caches;
            double mu = 0.05;
            while (horsPolyedre(s, x + mu * v) < 0.01) mu *= 1.5;
            const Tvecteur q = x + (mu + uniforme(0, 20)) * v;
            EXPECT_FALSE(pointCacheParSolides(fig, entier(q))) << essai << " " << k;
            ++visibles;
        }
    }
    EXPECT_GT(caches, 300);
    EXPECT_GT(visibles, 300);
}

// The same for spheres: inside within 0.9 r, in front beyond r + 0.01.
TEST_F(PartiesCachees, ProprieteSphere) {
    for (int essai = 0; essai < 40; ++essai) {
        recommence();
        const Tvecteur c = pointHasard(-10, 10);
        const double r = uniforme(0.5, 8);
        const auto n = objetSolide(TgenreObjet::sphere, 172, {c.x, c.y, c.z, r});
        calculeSphere(fig, n);
        vueHasard();
        prepareSolidesMasquants(fig);
        ASSERT_EQ(nombreSolidesOpaques(fig), 1);
        const Tvecteur v = vue();
        for (int k = 0; k < 20; ++k) {
            Tvecteur x = pointHasard(-1, 1);
            if (produitScalaire(x, x) > 1) continue;
            x = c + (0.9 * r) * x;
            EXPECT_TRUE(pointCacheParSolides(fig, entier(x - uniforme(0.01, 30) * v))) << essai;
            // Beyond the ball along the view from x: the root of |x + μv − c| = r, plus a margin.
            const Tvecteur w = x - c;
            const double b = produitScalaire(w, v);
            const double mu = -b + std::sqrt(b * b - produitScalaire(w, w) + r * r) + 0.01;
            EXPECT_FALSE(pointCacheParSolides(fig, entier(x + (mu + uniforme(0, 20)) * v))) << essai;
        }
    }
}

// Cones (and frustums) from their own inequality: axial coordinate a in
// [0, h] from the base, distance to the axis below r1 (1 − a / H).
TEST_F(PartiesCachees, ProprieteCone) {
    for (int essai = 0; essai < 40; ++essai) {
        recommence();
        const Tvecteur c1 = pointHasard(-8, 8), c2 = pointHasard(-8, 8);
        const double r1 = uniforme(0.5, 5), r2 = essai % 2 == 0 ? 0 : uniforme(0, r1 * 0.9);
        const auto n = objetSolide(r2 == 0 ? TgenreObjet::cone : TgenreObjet::troncCone, r2 == 0 ? 197 : 201);
        ASSERT_EQ(construitSolideRond(c1, r1, c2, r2, *solideDeObjet<TsolideRond>(fig, n)), 0);
        vueHasard();
        prepareSolidesMasquants(fig);
        ASSERT_EQ(nombreSolidesOpaques(fig), 1);
        const Tvecteur v = vue();
        Tvecteur axe = c2 - c1;
        const double h = std::sqrt(produitScalaire(axe, axe));
        axe = (1 / h) * axe;
        const double grandH = r2 == 0 ? h : h * r1 / (r1 - r2);
        auto marge = [&](const Tvecteur& p) {  // > 0 outside, by how much at least
            const double a = produitScalaire(p - c1, axe);
            const Tvecteur radial = (p - c1) - a * axe;
            const double rayon = r1 * (1 - a / grandH);
            return std::max({-a, a - h, (std::sqrt(produitScalaire(radial, radial)) - rayon) * 0.5});
        };
        const Tvecteur b1 = vecteurOrthogonal(axe), b2 = produitVectoriel(axe, b1);
        for (int k = 0; k < 20; ++k) {
            const double a = uniforme(0.05, 0.9) * h;
            const double rayon = r1 * (1 - a / grandH) * uniforme(0, 0.8);
            const double theta = uniforme(0, 2 * std::numbers::pi);
            const Tvecteur x = c1 + a * axe + (rayon * std::cos(theta)) * b1 + (rayon * std::sin(theta)) * b2;
            ASSERT_LT(marge(x), 0);
            EXPECT_TRUE(pointCacheParSolides(fig, entier(x - uniforme(0.01, 30) * v))) << essai << " " << k;
            double mu = 0.05;
            while (marge(x + mu * v) < 0.01) mu *= 1.5;
            EXPECT_FALSE(pointCacheParSolides(fig, entier(x + (mu + uniforme(0, 20)) * v))) << essai << " " << k;
        }
    }
}

// A cylinder, cone or frustum on the test's own terms, from its two discs
// (either may be the larger), and what it hides, read from the rules of
// the hiding rather than from the engine: a point is hidden when it lies
// at least one unit (1 / e, e the figure's integer scale) inside the
// solid's shadow, every margin being one unit:
// - behind the base that faces the viewer, one unit behind its plane. A
//   view whose cosine with the axis is below 1e-6 is side-on: the cosine
//   counts as 0, and both bases are ends of the outline;
// - along the axis as the screen shows it (across the view), within the
//   two ends of the outline less one unit each (a base circle of radius r
//   spans r |cos| on either side of its centre there; not end-on, cosine
//   above 0.999999, where the next rule keeps the margin);
// - the ray towards the viewer passes at least one unit inside the
//   infinite cylinder or cone carrying the lateral surface (the distance to
//   it along its normal);
// - the line of view meets the solid with both radii one unit less (its
//   outline lies within the solid's and contains what is one unit in).
// Each distance is convex along a line, so its least value there is found
// by a golden-section search.
struct RondEssai {
    Tvecteur c1, c2;
    double r1 = 0, r2 = 0;

    Tvecteur axe() const {
        const Tvecteur a = c2 - c1;
        return (1 / std::sqrt(produitScalaire(a, a))) * a;
    }
    double hauteur() const { return std::sqrt(produitScalaire(c2 - c1, c2 - c1)); }
    double pente() const { return (r1 - r2) / hauteur(); }  // radius lost per unit of height
    // Along the normal to the carrying surface (negative inside).
    double horsPorteur(const Tvecteur& p) const {
        const double a = produitScalaire(p - c1, axe());
        const Tvecteur radial = (p - c1) - a * axe();
        return (std::sqrt(produitScalaire(radial, radial)) - (r1 - pente() * a)) / std::sqrt(1 + pente() * pente());
    }
    // Outside the solid with radii less by moins (0 or below inside).
    double horsReduit(const Tvecteur& p, double moins) const {
        const double h = hauteur();
        const double a = produitScalaire(p - c1, axe());
        const Tvecteur radial = (p - c1) - a * axe();
        const double ra = std::max(0.0, r1 - moins), rb = r1 == r2 ? ra : std::max(0.0, r2 - moins);
        return std::max({-a, a - h, std::sqrt(produitScalaire(radial, radial)) - (ra + (rb - ra) * a / h)});
    }
    // The least of f along p + λv for λ in [debut, fin].
    template <class F>
    static double minimum(F f, const Tvecteur& p, const Tvecteur& v, double debut, double fin) {
        const double phi = (std::sqrt(5.0) - 1) / 2;
        double a = debut, b = fin;
        double x1 = b - phi * (b - a), x2 = a + phi * (b - a);
        double f1 = f(p + x1 * v), f2 = f(p + x2 * v);
        for (int i = 0; i < 90; ++i) {
            if (f1 <= f2) {
                b = x2;
                x2 = x1;
                f2 = f1;
                x1 = b - phi * (b - a);
                f1 = f(p + x1 * v);
            } else {
                a = x1;
                x1 = x2;
                f1 = f2;
                x2 = a + phi * (b - a);
                f2 = f(p + x2 * v);
            }
        }
        return std::min({f1, f2, f(p + debut * v), f(p + fin * v)});
    }
    // In integer units, how far the point is from being hidden (negative:
    // hidden): the largest of the three conditions' shortfalls.
    double margeCache(const Tvecteur& p, const Tvecteur& v, double e) const {
        const double a = produitScalaire(p - c1, axe());
        double g = produitScalaire(axe(), v);
        if (std::abs(g) < 1e-6) g = 0;
        double marge = -1e300;
        if (g <= 0) marge = std::max(marge, 1 - a * e);                   // the base at c1 faces the viewer
        if (g >= 0) marge = std::max(marge, a * e - (hauteur() * e - 1));  // the one at c2
        if (std::abs(g) <= 0.999999) {
            Tvecteur leLong = axe() - g * v;
            normalise(leLong);
            const double l1 = produitScalaire(leLong, c1), l2 = produitScalaire(leLong, c2);
            const double bas = std::min(l1 - r1 * std::abs(g), l2 - r2 * std::abs(g));
            const double haut = std::max(l1 + r1 * std::abs(g), l2 + r2 * std::abs(g));
            const double l = produitScalaire(leLong, p);
            marge = std::max({marge, 1 - (l - bas) * e, 1 - (haut - l) * e});
        }
        const Tvecteur milieu = 0.5 * (c1 + c2);
        const double boule = hauteur() / 2 + std::max(r1, r2) + 1, centre = produitScalaire(milieu - p, v);
        marge = std::max(marge, 1 + e * minimum([&](const Tvecteur& q) { return horsPorteur(q); }, p, v, 0,
                                                std::max(0.0, centre) + boule + 200));
        marge = std::max(marge, e * minimum([&](const Tvecteur& q) { return horsReduit(q, 1 / e); }, p, v,
                                            centre - boule, centre + boule));
        return marge;
    }
};

// The points and segments the test trusts its own answer for: a quarter of
// an integer unit clear of the shrunk solid's shadow (the golden section is
// good to far less; the rounding of the drawing's coordinates is the
// caller's, the test uses the same rounded ends).
constexpr double margeEssai = 0.25;

// The segment o + t d (integer units) against the test's own computation:
// at each of pas + 1 points, the interval the solid hides holds the point
// exactly when the point is hidden by the test's reading (points within
// margeEssai of the edge skipped). The first ten mismatches are described.
struct BilanSegments {
    int caches = 0, vus = 0, nombreEcarts = 0;
    std::string ecarts;
    // Counts the points; true when one of them is hidden.
    bool compare(const TsolideRond& s, const RondEssai& rond, const Tvecteur& o, const Tvecteur& d, const Tvecteur& v,
                 double e, const std::string& quoi, int pas = 400) {
        double tmin = 0, tmax = 0;
        const bool cache = cacheSegmentParSolideRond(s, o, d, tmin, tmax);
        bool unCache = false;
        for (int k = 0; k <= pas; ++k) {
            const double t = double(k) / pas;
            const double marge = rond.margeCache((1 / e) * (o + t * d), v, e);
            if (std::abs(marge) < margeEssai) continue;
            const bool attendu = marge < 0, obtenu = cache && t >= tmin && t <= tmax;
            (attendu ? caches : vus) += 1;
            unCache = unCache || attendu;
            if (attendu != obtenu && nombreEcarts++ < 10)
                ecarts += " [" + quoi + " t " + std::to_string(t) + (attendu ? " hidden]" : " visible]");
        }
        return unCache;
    }
};

// The axis of a solid for a view of the kind asked: 0 anywhere, 1 exactly
// at right angles to the view (side-on: the cosine is a rounding residue of
// either sign), 2 nearly so (a base seen nearly edge-on, cosine 1e-6 to
// 1e-2 of either sign).
Tvecteur axeSelonVue(int sorte, const Tvecteur& v, const Tvecteur& auHasard, double signe, double puissance) {
    Tvecteur axe = auHasard;
    if (sorte == 0) return axe;
    Tvecteur travers = produitVectoriel(v, auHasard);
    normalise(travers);
    if (sorte == 1) return travers;
    const double angle = signe * std::pow(10.0, puissance);
    return std::cos(angle) * travers + std::sin(angle) * v;
}

// The quick rejection by the ball round a solid answers as the whole test:
// random hulls, polygons, cones, frustums and cylinders from random views,
// points all round them and most near the edge of their shadow. A
// polyhedron is asked again with its ball made infinite; a round solid's
// answer is the test's own.
TEST_F(PartiesCachees, ProprieteRejetParLaBoule) {
    int caches = 0, visibles = 0;
    for (int essai = 0; essai < 90; ++essai) {
        recommence();
        const int genre = essai % 3;
        std::uint8_t n = 0;
        Tvecteur centre{};
        double rayon = 0;
        // Points of the surface farthest out: where the shadow reaches its ball.
        std::vector<Tvecteur> bords;
        RondEssai essaiRond;
        if (genre < 2) {
            std::vector<Tvecteur> points;
            const Tvecteur normale = pointHasard(-1, 1);
            for (int k = 0; k < 4 + essai % 9; ++k) {
                Tvecteur q = pointHasard(-6, 6);
                // A polygon's points in one plane through the origin.
                if (genre == 1) q = q - (produitScalaire(q, normale) / produitScalaire(normale, normale)) * normale;
                points.push_back(q);
            }
            n = tests::polyedreObjet(fig, points, genre == 1, traitSimple);
            for (const Tvecteur& q : points) rayon = std::max(rayon, std::sqrt(produitScalaire(q, q)));
            bords = points;
        } else {
            const Tvecteur c1 = pointHasard(-5, 5), c2 = pointHasard(-5, 5);
            const double r1 = uniforme(0.5, 4);
            const int forme = essai / 3 % 3;
            const double r2 = forme == 0 ? 0 : forme == 1 ? uniforme(0, r1 * 0.9) : r1;
            n = objetSolide(forme == 0 ? TgenreObjet::cone : forme == 1 ? TgenreObjet::troncCone : TgenreObjet::cylindre,
                            forme == 0 ? 197 : forme == 1 ? 201 : 188);
            ASSERT_EQ(construitSolideRond(c1, r1, c2, r2, *solideDeObjet<TsolideRond>(fig, n)), 0);
            essaiRond = {c1, c2, r1, r2};
            centre = 0.5 * (c1 + c2);
            rayon = std::sqrt(produitScalaire(c2 - c1, c2 - c1)) / 2 + r1;
            Tvecteur axe = c2 - c1;
            normalise(axe);
            for (int k = 0; k < 16; ++k) {
                Tvecteur b = produitVectoriel(axe, pointHasard(-1, 1));
                normalise(b);
                bords.push_back(c1 + r1 * b);
                bords.push_back(c2 + r2 * b);
            }
        }
        vueHasard();
        prepareSolidesMasquants(fig);
        if (nombreSolidesOpaques(fig) != 1) continue;
        const Tvecteur v = vue();
        TsolidePolyedre sansBoule;
        if (genre < 2) {
            sansBoule = *solideDeObjet<TsolidePolyedre>(fig, n);
            sansBoule.rayonBoule = 1e300;
        }
        const bool rond = genre == 2;
        for (int k = 0; k < 300; ++k) {
            // Across the view at a distance from the centre around the ball's
            // radius, then anywhere along the view.
            Tvecteur travers = produitVectoriel(v, pointHasard(-1, 1));
            normalise(travers);
            const double distance = k % 4 == 0 ? uniforme(0, 2 * rayon + 1) : rayon * uniforme(0.6, 1.1);
            const Tvecteur leLong = uniforme(-3 * rayon - 3, 3 * rayon + 3) * v;
            const Tvecteur q = k % 2 == 1 ? bords[hasard() % bords.size()] + pointHasard(-0.02, 0.02) + leLong
                                          : centre + distance * travers + leLong;
            const TpointEntier p = entier(q);
            const bool cache = pointCacheParSolides(fig, p);
            bool attendu = false;
            if (rond) {
                const double e = fig.echelleEntiere;
                const double marge = essaiRond.margeCache((1 / e) * Tvecteur{double(p.x), double(p.y), double(p.z)}, v, e);
                if (std::abs(marge) < margeEssai) continue;
                attendu = marge < 0;
            } else {
                attendu = pointCacheParPolyedre(sansBoule, p);
            }
            EXPECT_EQ(cache, attendu) << essai << " " << k;
            (cache ? caches : visibles)++;
        }
    }
    EXPECT_GT(caches, 1000);
    EXPECT_GT(visibles, 2000);
}

// The test's slab test: the ray p + λv, λ > 0, meets the box [0, c]³.
bool rayonTouchePave(const Tvecteur& p, const Tvecteur& v, double c) {
    double bas = 1e-9, haut = 1e300;
    const double pc[3] = {p.x, p.y, p.z}, vc[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(vc[i]) < 1e-15) {
            if (pc[i] < 0 || pc[i] > c) return false;
            continue;
        }
        double t1 = (0 - pc[i]) / vc[i], t2 = (c - pc[i]) / vc[i];
        if (t1 > t2) std::swap(t1, t2);
        bas = std::max(bas, t1);
        haut = std::min(haut, t2);
    }
    return bas <= haut;
}

// A segment crossing behind a cube: its hidden piece is where the test's
// slab test says, within the 0.001 widening and a few units of margin.
TEST_F(PartiesCachees, ProprieteSegmentDerriereUnCube) {
    const double cote = 5;
    polyedre(cube(cote));
    for (int essai = 0; essai < 60; ++essai) {
        vueHasard();
        prepareSolidesMasquants(fig);
        const Tvecteur v = vue();
        TsegmentMasque w = segmentDerriere({2.5, 2.5, 2.5}, 1.5);
        ASSERT_EQ(w.horsVue, 0);
        coupeParSolides(fig, w);
        // Expected, on the work record's own parameter.
        const double e = fig.echelleEntiere;
        auto cache = [&](double t) { return rayonTouchePave((1 / e) * (w.origine + t * w.direction), v, cote); };
        const int pas = 4000;
        int premier = -1, dernier = -1;
        for (int k = 0; k <= pas; ++k)
            if (cache(double(k) / pas)) {
                if (premier < 0) premier = k;
                dernier = k;
            }
        ASSERT_GE(premier, 0) << essai;
        const double tmin = double(premier) / pas, tmax = double(dernier) / pas;
        if (premier == 0 || dernier == pas) continue;  // the window cut it inside the shadow
        ASSERT_EQ(w.nombreMorceaux, 3) << essai;
        EXPECT_EQ(w.premierCache, 0);
        const double tolerance = 0.001 + 2.0 / pas + 10 / std::sqrt(produitScalaire(w.direction, w.direction));
        EXPECT_NEAR(w.bornes[1], tmin - 0.001, tolerance) << essai;
        EXPECT_NEAR(w.bornes[2], tmax + 0.001, tolerance) << essai;
    }
}

// The same on a cone: the round solid's interval against sampled rays.
TEST_F(PartiesCachees, SegmentDerriereUnCone) {
    const auto n = objetSolide(TgenreObjet::cone, 197);
    TsolideRond& s = *solideDeObjet<TsolideRond>(fig, n);
    ASSERT_EQ(construitSolideRond({0, 0, 0}, 3, {0, 0, 6}, 0, s), 0);
    for (int essai = 0; essai < 30; ++essai) {
        vueHasard();
        prepareSolidesMasquants(fig);
        const Tvecteur v = vue();
        const TsegmentMasque w = segmentDerriere({0, 0, 2}, 1);
        double tmin = 0, tmax = 0;
        const bool cache = cacheSegmentParSolideRond(s, w.origine, w.direction, tmin, tmax);
        // Rays marched through the cone's inequality.
        const double e = fig.echelleEntiere;
        auto dedans = [&](const Tvecteur& p) {
            const double r = std::hypot(p.x, p.y);
            return p.z >= 0 && p.z <= 6 && r <= 3 * (1 - p.z / 6);
        };
        auto rayon = [&](double t) {
            const Tvecteur p = (1 / e) * (w.origine + t * w.direction);
            for (double l = 0.001; l < 40; l += 0.002)
                if (dedans(p + l * v)) return true;
            return false;
        };
        for (double t : {0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.95}) {
            const bool attendu = rayon(t);
            const bool dans = cache && t > tmin && t < tmax;
            // Near an end of the interval the marching step decides: skip.
            if (cache && (std::abs(t - tmin) < 0.01 || std::abs(t - tmax) < 0.01)) continue;
            EXPECT_EQ(dans, attendu) << essai << " t " << t;
        }
    }
}

// Random cylinders, cones, frustums and nearly flat cones and frustums
// (heights down to 1e-5 of the radius) seen from random views, one in
// three of them side-on and one in three with the bases nearly edge-on, and
// segments whose ends are rounded to integer units as the drawing's are:
// across the view just behind the narrow end, in any direction through the
// solid, chords of circles round the axis (parallel to the bases, where the
// rounding leaves them slanting by a fraction of a unit), lines at right
// angles to the axis through it. At 400 points of each, the interval the
// solid hides holds the point exactly when the test's own computation
// finds the point's ray at least one unit inside the solid (points within
// margeEssai of that are skipped).
TEST_F(SolidesRondsHasard, SegmentsDerriereLesSolides) {
    BilanSegments bilan;
    std::array<int, 4> lignesCachees{}, lignes{};
    for (int essai = 0; essai < 225; ++essai) {
        recommence();
        const int genre = essai % 5;  // cylinder, cone, frustum, flat cone, flat frustum
        vueHasard();
        const Tvecteur v = vue();
        RondEssai rond{pointHasard(-8, 8), pointHasard(-8, 8), uniforme(0.3, 5), 0};
        Tvecteur axe = axeSelonVue(essai / 5 % 3, v, rond.c2 - rond.c1, hasard() % 2 ? 1 : -1, uniforme(-6, -2));
        if (genre >= 3) {
            normalise(axe);
            rond.c2 = rond.c1 + (rond.r1 * std::pow(10.0, uniforme(-5, -2))) * axe;
        } else {
            rond.c2 = rond.c1 + (rond.hauteur() / std::sqrt(produitScalaire(axe, axe))) * axe;
        }
        rond.r2 = genre == 0 ? rond.r1 : genre == 1 || genre == 3 ? 0 : uniforme(0.05, 0.9) * rond.r1;
        const bool cone = rond.r2 == 0;
        const auto n = objetSolide(genre == 0 ? TgenreObjet::cylindre : cone ? TgenreObjet::cone : TgenreObjet::troncCone,
                                   genre == 0 ? 188 : cone ? 197 : 201);
        TsolideRond& s = *solideDeObjet<TsolideRond>(fig, n);
        ASSERT_EQ(construitSolideRond(rond.c1, rond.r1, rond.c2, rond.r2, s), 0);
        prepareSolidesMasquants(fig);
        ASSERT_EQ(nombreSolidesOpaques(fig), 1);
        const double e = fig.echelleEntiere;
        const double h = rond.hauteur();
        axe = rond.axe();
        const Tvecteur b1 = vecteurOrthogonal(axe), b2 = produitVectoriel(axe, b1);
        auto autour = [&](double rayon, double theta) { return (rayon * std::cos(theta)) * b1 + (rayon * std::sin(theta)) * b2; };
        for (int ligne = 0; ligne < 16; ++ligne) {
            const int sorte = ligne % 4;
            Tvecteur p, q;
            if (sorte == 0) {
                // Just behind the narrow end, across the view.
                const double pres = 0.3 * std::max(rond.r2, 0.3 * rond.r1);
                const Tvecteur m = rond.c2 + pointHasard(-pres, pres) - uniforme(0.02, 3) * v;
                Tvecteur d = produitVectoriel(v, pointHasard(-1, 1));
                normalise(d);
                const double l = uniforme(2, 12);
                p = m - l * d;
                q = m + l * d;
            } else if (sorte == 1) {
                const double l = uniforme(0, 1);
                const Tvecteur m = (1 - l) * rond.c1 + l * rond.c2 + pointHasard(-rond.r1, rond.r1) - uniforme(-4, 8) * v;
                Tvecteur d = pointHasard(-1, 1);
                normalise(d);
                const double longueur = uniforme(2, 12);
                p = m - longueur * d;
                q = m + longueur * d;
            } else if (sorte == 2) {
                // A chord of a circle round the axis, at a height within or near the solid's.
                const Tvecteur c = rond.c1 + (h * uniforme(-0.3, 1.3)) * axe;
                const double rayon = rond.r1 * uniforme(0.1, 1.6);
                p = c + autour(rayon, uniforme(0, 2 * std::numbers::pi));
                q = c + autour(rayon, uniforme(0, 2 * std::numbers::pi));
            } else {
                // At right angles to the axis, through it.
                const Tvecteur c = rond.c1 + (h * uniforme(-0.3, 1.3)) * axe;
                const Tvecteur d = autour(1, uniforme(0, 2 * std::numbers::pi));
                p = c - uniforme(0.5, 3) * rond.r1 * d;
                q = c + uniforme(0.5, 3) * rond.r1 * d;
            }
            // The drawing's segment: integer ends, the test's points on it.
            const TpointEntier pe = entier(p), qe = entier(q);
            const Tvecteur o{double(pe.x), double(pe.y), double(pe.z)};
            const Tvecteur d = Tvecteur{double(qe.x), double(qe.y), double(qe.z)} - o;
            const bool unCache =
                bilan.compare(s, rond, o, d, v, e, "solid " + std::to_string(essai) + " line " + std::to_string(ligne));
            ++lignes[static_cast<std::size_t>(sorte)];
            lignesCachees[static_cast<std::size_t>(sorte)] += unCache;
        }
    }
    EXPECT_EQ(bilan.nombreEcarts, 0) << bilan.ecarts;
    EXPECT_GT(bilan.caches, 10000);
    EXPECT_GT(bilan.vus, 10000);
    for (int sorte = 0; sorte < 4; ++sorte)
        EXPECT_GT(lignesCachees[static_cast<std::size_t>(sorte)], lignes[static_cast<std::size_t>(sorte)] / 8)
            << "lines of kind " << sorte << " hidden in part";
}

// The cases seen in use, in the default view unless said: a segment
// parallel to a cylinder's bases passing behind it, and a segment behind a
// cone three ten-thousandths of its radius high, are hidden over the
// interval where their points are (the points sampled every 1/2000 along
// the segment); the generator of a cylinder facing the viewer is not
// hidden at all, nor, in the standard view with ozx in front (F9), the
// diameter of either base of a cylinder along x, its centre included.
TEST_F(PartiesCachees, SolidesRondsCasVus) {
    struct Cas {
        Tvecteur c1;
        double r1;
        Tvecteur c2;
        double r2;
        Tvecteur p, q;
        double tmin, tmax;  // as the points give it, to 0.001 (0, 0: nothing hidden)
        std::optional<std::array<double, 3>> rotations{};
    };
    const double degre = std::numbers::pi / 180;
    const std::array<double, 3> vueF9{-std::numbers::pi / 2, 0, 0};
    const Cas cas[] = {
        {{0, 0, 0}, 2, {0, 3, 4}, 2, {2, 1.571281, -3.678461}, {-3.654182, -2.501557, -0.623832}, 0.585, 1},
        {{0, 0, 0}, 3, {0, 0, 0.0003}, 0, {-4.3, -0.2, -4.3}, {-2.5, -4.1, -1.5}, 0.377, 0.991},
        {{0, 0, 0}, 1, {0, 0, 3}, 1, {std::cos(89 * degre), std::sin(89 * degre), 0},
         {std::cos(89 * degre), std::sin(89 * degre), 3}, 0, 0},
        {{0, 0, 0}, 2, {3, 0, 0}, 2, {0, 0, -2}, {0, 0, 2}, 0, 0, vueF9},
        {{0, 0, 0}, 2, {-3, 0, 0}, 2, {0, 0, -2}, {0, 0, 2}, 0, 0, vueF9},
    };
    const std::array<double, 3> parDefaut = fig.rotations;
    for (const Cas& c : cas) {
        recommence();
        fig.rotations = c.rotations.value_or(parDefaut);
        calculeParametresPerspective(fig);
        const auto n = objetSolide(c.r2 == 0 ? TgenreObjet::cone : TgenreObjet::cylindre, c.r2 == 0 ? 197 : 188);
        TsolideRond& s = *solideDeObjet<TsolideRond>(fig, n);
        ASSERT_EQ(construitSolideRond(c.c1, c.r1, c.c2, c.r2, s), 0);
        prepareSolidesMasquants(fig);
        const TpointEntier pe = entier(c.p), qe = entier(c.q);
        const Tvecteur o{double(pe.x), double(pe.y), double(pe.z)};
        const Tvecteur d = Tvecteur{double(qe.x), double(qe.y), double(qe.z)} - o;
        int premier = -1, dernier = -1;
        const int pas = 2000;
        for (int k = 0; k <= pas; ++k) {
            const Tvecteur m = o + (double(k) / pas) * d;
            if (!pointCacheParSolideRond(s, {std::int32_t(std::lround(m.x)), std::int32_t(std::lround(m.y)),
                                             std::int32_t(std::lround(m.z))}))
                continue;
            if (premier < 0) premier = k;
            dernier = k;
        }
        double tmin = 0, tmax = 0;
        const bool cache = cacheSegmentParSolideRond(s, o, d, tmin, tmax);
        if (c.tmax == 0) {
            EXPECT_LT(premier, 0) << c.r1;
            EXPECT_FALSE(cache) << c.r1 << " " << tmin << " " << tmax;
            continue;
        }
        ASSERT_GE(premier, 0) << c.r1;
        EXPECT_NEAR(double(premier) / pas, c.tmin, 0.001) << c.r1;
        EXPECT_NEAR(double(dernier) / pas, c.tmax, 0.001) << c.r1;
        ASSERT_TRUE(cache) << c.r1;
        EXPECT_NEAR(tmin, c.tmin, 0.001) << c.r1;
        EXPECT_NEAR(tmax, c.tmax, 0.001) << c.r1;
    }
}

// The standard views (F7, F8, F9) and cylinders, cones and frustums whose
// axis runs along a coordinate axis across the view, either way: the bases
// are seen edge-on, the ends of the outline. Their centres and the ends of
// their diameters across the view are not hidden, nor are those diameters;
// a point behind the middle of the axis is.
TEST_F(PartiesCachees, SolidesRondsDeProfilDansLesVuesStandard) {
    const double pi = std::numbers::pi;
    const std::array<std::array<double, 3>, 3> vues{{{0, 0, 0}, {0, pi / 2, pi / 2}, {-pi / 2, 0, 0}}};
    const std::array<Tvecteur, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    int solides = 0;
    for (std::size_t i = 0; i < vues.size(); ++i)
        for (const Tvecteur& axe : axes)
            for (const double sens : {1.0, -1.0})
                for (const double r2 : {2.0, 0.0, 1.0}) {
                    recommence();
                    fig.rotations = vues[i];
                    calculeParametresPerspective(fig);
                    const Tvecteur v = vue();
                    if (std::abs(produitScalaire(axe, v)) > 1e-6) continue;
                    const std::string quoi = "view " + std::to_string(i) + " axis " + std::to_string(axe.x) +
                                             std::to_string(axe.y) + " " + std::to_string(sens) + " r2 " +
                                             std::to_string(r2);
                    const Tvecteur c1{0.5, -0.25, 0.75}, c2 = c1 + (3 * sens) * axe;
                    const auto n = objetSolide(r2 == 2 ? TgenreObjet::cylindre
                                               : r2 == 0 ? TgenreObjet::cone
                                                         : TgenreObjet::troncCone,
                                               r2 == 2 ? 188 : r2 == 0 ? 197 : 201);
                    TsolideRond& s = *solideDeObjet<TsolideRond>(fig, n);
                    ASSERT_EQ(construitSolideRond(c1, 2, c2, r2, s), 0);
                    prepareSolidesMasquants(fig);
                    ++solides;
                    Tvecteur travers = produitVectoriel(axe, v);
                    normalise(travers);
                    for (const auto& [c, r] : {std::pair{c1, 2.0}, std::pair{c2, r2}}) {
                        EXPECT_FALSE(pointCacheParSolideRond(s, entier(c))) << quoi << " centre";
                        for (const double cote : {-r, r})
                            EXPECT_FALSE(pointCacheParSolideRond(s, entier(c + cote * travers))) << quoi << " end";
                        const TpointEntier pe = entier(c - r * travers), qe = entier(c + r * travers);
                        const Tvecteur o{double(pe.x), double(pe.y), double(pe.z)};
                        double tmin = 0, tmax = 0;
                        EXPECT_FALSE(cacheSegmentParSolideRond(
                            s, o, Tvecteur{double(qe.x), double(qe.y), double(qe.z)} - o, tmin, tmax))
                            << quoi << " diameter " << tmin << ".." << tmax;
                    }
                    EXPECT_TRUE(pointCacheParSolideRond(s, entier(0.5 * (c1 + c2) - 5.0 * v))) << quoi;
                }
    EXPECT_EQ(solides, 36);
}

// What lies on the surface, rounded to integer units as the drawing rounds
// it: generators and chords of the bases on the side facing the viewer
// (their normal at least 0.05 towards it) are not hidden by their own
// solid, nor are points there; points within two units of the surface
// anywhere, and points of the back, are hidden exactly when the test's own
// computation says (margeEssai apart). A third of the solids are seen
// side-on, a third with their bases nearly edge-on: there diameters of
// both bases are checked point by point against the test's computation,
// and side-on the bases' centres and diameters, ends of the outline, are
// not hidden at all.
TEST_F(SolidesRondsHasard, SurLaSurfaceDesSolides) {
    int lignesVues = 0, pointsVus = 0, pointsCaches = 0;
    std::string ecarts;
    int nombreEcarts = 0;
    auto ecart = [&](const std::string& quoi) {
        if (nombreEcarts++ < 10) ecarts += " [" + quoi + "]";
    };
    BilanSegments diametres;
    for (int essai = 0; essai < 90; ++essai) {
        recommence();
        const int genre = essai % 3, sorteVue = essai / 3 % 3;
        vueHasard();
        const Tvecteur v = vue();
        RondEssai rond{pointHasard(-8, 8), pointHasard(-8, 8), uniforme(0.3, 5), 0};
        const Tvecteur axeVoulu =
            axeSelonVue(sorteVue, v, rond.c2 - rond.c1, hasard() % 2 ? 1 : -1, uniforme(-6, -2));
        rond.c2 = rond.c1 + (rond.hauteur() / std::sqrt(produitScalaire(axeVoulu, axeVoulu))) * axeVoulu;
        rond.r2 = genre == 0 ? rond.r1 : genre == 1 ? 0 : uniforme(0.05, 0.9) * rond.r1;
        const auto n = objetSolide(genre == 0 ? TgenreObjet::cylindre : genre == 1 ? TgenreObjet::cone
                                                                                   : TgenreObjet::troncCone,
                                   genre == 0 ? 188 : genre == 1 ? 197 : 201);
        TsolideRond& s = *solideDeObjet<TsolideRond>(fig, n);
        ASSERT_EQ(construitSolideRond(rond.c1, rond.r1, rond.c2, rond.r2, s), 0);
        prepareSolidesMasquants(fig);
        const double e = fig.echelleEntiere;
        const double h = rond.hauteur();
        const Tvecteur axe = rond.axe();
        const Tvecteur b1 = vecteurOrthogonal(axe), b2 = produitVectoriel(axe, b1);
        const double pente = (rond.r1 - rond.r2) / h;
        auto radial = [&](double theta) { return std::cos(theta) * b1 + std::sin(theta) * b2; };
        // The lateral surface's outward normal along the generator at θ.
        auto normale = [&](double theta) {
            Tvecteur m = radial(theta) + pente * axe;
            normalise(m);
            return m;
        };
        auto segment = [&](const Tvecteur& p, const Tvecteur& q, const std::string& quoi) {
            const TpointEntier pe = entier(p), qe = entier(q);
            const Tvecteur o{double(pe.x), double(pe.y), double(pe.z)};
            double tmin = 0, tmax = 0;
            if (cacheSegmentParSolideRond(s, o, Tvecteur{double(qe.x), double(qe.y), double(qe.z)} - o, tmin, tmax))
                ecart(quoi + " " + std::to_string(essai) + " hidden " + std::to_string(tmin) + ".." + std::to_string(tmax));
            ++lignesVues;
        };
        for (int k = 0; k < 40; ++k) {
            const double theta = uniforme(0, 2 * std::numbers::pi);
            if (produitScalaire(normale(theta), v) > 0.05)
                segment(rond.c1 + rond.r1 * radial(theta), rond.c2 + rond.r2 * radial(theta), "generator");
            // A chord of a base that faces the viewer.
            const bool premiere = k % 2 == 0;
            const Tvecteur c = premiere ? rond.c1 : rond.c2;
            const double r = premiere ? rond.r1 : rond.r2;
            if (r > 0 && produitScalaire(premiere ? -1.0 * axe : axe, v) > 0.05)
                segment(c + r * radial(theta), c + r * radial(uniforme(0, 2 * std::numbers::pi)), "chord");
        }
        for (int k = 0; k < 200; ++k) {
            // A point of the surface: on the lateral surface or on a base.
            const double theta = uniforme(0, 2 * std::numbers::pi), l = uniforme(0, 1);
            Tvecteur x, m;
            const int ou = k % 4;
            if (ou < 2) {
                x = rond.c1 + (l * h) * axe + (rond.r1 - pente * l * h) * radial(theta);
                m = normale(theta);
            } else {
                const bool premiere = ou == 2;
                x = (premiere ? rond.c1 : rond.c2) + (std::sqrt(l) * (premiere ? rond.r1 : rond.r2)) * radial(theta);
                m = premiere ? -1.0 * axe : axe;
            }
            if (k % 8 >= 4) x = x + (uniforme(-2, 2) / e) * m;  // within two units of it
            const TpointEntier pe = entier(x);
            const Tvecteur pointEntier = (1 / e) * Tvecteur{double(pe.x), double(pe.y), double(pe.z)};
            const bool cache = pointCacheParSolideRond(s, pe);
            const std::string quoi = "point " + std::to_string(essai) + " " + std::to_string(k);
            if (k % 8 < 4 && produitScalaire(m, v) > 0.05) {
                if (cache) ecart(quoi + " facing, hidden");
                ++pointsVus;
                continue;
            }
            const double marge = rond.margeCache(pointEntier, v, e);
            if (std::abs(marge) < margeEssai) continue;
            if (cache != (marge < 0)) ecart(quoi + (cache ? " hidden" : " visible"));
            (cache ? pointsCaches : pointsVus) += 1;
        }
        if (sorteVue == 0) continue;
        for (const bool premiere : {true, false}) {
            const Tvecteur c = premiere ? rond.c1 : rond.c2;
            const double r = premiere ? rond.r1 : rond.r2;
            for (int k = 0; k < 4; ++k) {
                const Tvecteur m = r * radial(uniforme(0, 2 * std::numbers::pi));
                const TpointEntier pe = entier(c - m), qe = entier(c + m);
                const Tvecteur o{double(pe.x), double(pe.y), double(pe.z)};
                const Tvecteur d = Tvecteur{double(qe.x), double(qe.y), double(qe.z)} - o;
                const std::string quoi = "diameter " + std::to_string(essai) + (premiere ? " first" : " second");
                diametres.compare(s, rond, o, d, v, e, quoi, 100);
                if (sorteVue != 1) continue;
                double tmin = 0, tmax = 0;
                if (pointCacheParSolideRond(s, entier(c))) ecart(quoi + " centre hidden side-on");
                if (cacheSegmentParSolideRond(s, o, d, tmin, tmax)) ecart(quoi + " hidden side-on");
            }
        }
    }
    EXPECT_EQ(nombreEcarts, 0) << ecarts;
    EXPECT_EQ(diametres.nombreEcarts, 0) << diametres.ecarts;
    EXPECT_GT(diametres.caches, 1000);
    EXPECT_GT(diametres.vus, 1000);
    EXPECT_GT(lignesVues, 1000);
    EXPECT_GT(pointsVus, 2000);
    EXPECT_GT(pointsCaches, 1000);
}

// Removing intervals from the pieces: a table of successive removals and
// the bounds and first-piece state they leave.
TEST(RetireIntervalle, TableDesCas) {
    struct Cas {
        std::vector<std::pair<double, double>> retraits;
        std::vector<double> bornes;
        int premierCache;
    };
    const Cas cas[] = {
        {{{0.3, 0.6}}, {0, 0.299, 0.601, 1}, 0},
        {{{0, 0.6}}, {0, 0.601, 1}, 1},
        {{{0.4, 1}}, {0, 0.399, 1}, 0},
        {{{0, 1}}, {0, 1}, 1},
        {{{0.1, 0.2}, {0.5, 0.7}}, {0, 0.099, 0.201, 0.499, 0.701, 1}, 0},  // two solids, two pieces
        {{{0.1, 0.2}, {0.15, 0.5}}, {0, 0.099, 0.501, 1}, 0},              // overlapping: merged
        {{{0.1, 0.2}, {0.5, 0.7}, {0.15, 0.6}}, {0, 0.099, 0.701, 1}, 0},
        {{{0.3, 0.6}, {0, 1}}, {0, 1}, 1},
        {{{1.2, 1.5}}, {0, 1}, 0},  // beyond the segment
    };
    for (const Cas& c : cas) {
        TsegmentMasque w;
        w.bornes[0] = 0;
        w.bornes[1] = 1;
        for (auto [a, b] : c.retraits) {
            w.tmin = a;
            w.tmax = b;
            retireIntervalleCache(w);
        }
        ASSERT_EQ(w.nombreMorceaux + 1, static_cast<int>(c.bornes.size())) << c.bornes.size();
        for (int k = 0; k <= w.nombreMorceaux; ++k) EXPECT_NEAR(w.bornes[k], c.bornes[k], 1e-12) << k;
        EXPECT_EQ(w.premierCache, c.premierCache);
    }
    // Fifty pieces and more: the record never holds more than 101 bounds.
    TsegmentMasque w;
    w.bornes[0] = 0;
    w.bornes[1] = 1;
    for (int k = 0; k < 80; ++k) {
        w.tmin = 0.01 + k * 0.012;
        w.tmax = w.tmin + 0.004;
        retireIntervalleCache(w);
        ASSERT_LT(w.nombreMorceaux, nombreMaxBornesMasque);
    }
    TsegmentEcran ecran;
    auto f = tests::figureVideVolfig();
    projetteSegmentMasque(w, *f, ecran);
    EXPECT_EQ(ecran.nombreMorceaux, nombreMaxMorceauxEcran);
}

// Which solids hide: none in wire frame or with a plane isolated, nor one
// hidden, without a line style, undefined, limited by a defined solid, or
// shown after the history's step; a circle only through its filled disc.
TEST_F(PartiesCachees, ListeDesOpaques) {
    const auto a = polyedre(cube(2));
    const auto b = objetSolide(TgenreObjet::sphere, 172, {5, 5, 5, 1});
    calculeSphere(fig, b);
    prepareSolidesMasquants(fig);
    EXPECT_EQ(nombreSolidesOpaques(fig), 2);
    EXPECT_EQ(objetOpaque(fig, 1), a);
    EXPECT_EQ(positionOpaque(fig, b), 2);
    prepareSolidesMasquants(fig, a);
    EXPECT_EQ(nombreSolidesOpaques(fig), 1);
    fig.filDeFer = 1;
    prepareSolidesMasquants(fig);
    EXPECT_EQ(nombreSolidesOpaques(fig), 0);
    EXPECT_FALSE(pointCacheParSolides(fig, entier({1, 1, 1})));
    fig.filDeFer = 0;
    fig.planIsole = 1;
    prepareSolidesMasquants(fig);
    EXPECT_EQ(nombreSolidesOpaques(fig), 0);
    fig.planIsole = 0;
    struct Cas {
        void (*change)(TobjetVolfig&);
        int attendus;
    };
    const Cas cas[] = {
        {[](TobjetVolfig& o) { o.style.motStyle = 0; }, 1},
        {[](TobjetVolfig& o) { o.style.motStyle |= 1u << 14; }, 1},
        {[](TobjetVolfig& o) { o.indefini = 1; }, 1},
        {[](TobjetVolfig& o) { o.convexeLimitant = 14; }, 1},
        {[](TobjetVolfig&) {}, 2},
    };
    for (const Cas& c : cas) {
        TobjetVolfig avant = fig.objets[b];
        c.change(fig.objets[b]);
        prepareSolidesMasquants(fig);
        EXPECT_EQ(nombreSolidesOpaques(fig), c.attendus);
        fig.objets[b] = avant;
    }
    const auto disque = objetSolide(TgenreObjet::cercle, 35, {0, 0, 9, 0, 0, 1, 1, 1, 0, 9});
    calculeDisque(fig, disque);
    prepareSolidesMasquants(fig);
    EXPECT_EQ(nombreSolidesOpaques(fig), 2);
    fig.objets[disque].style.motStyle = 3u << 4;
    prepareSolidesMasquants(fig);
    EXPECT_EQ(nombreSolidesOpaques(fig), 3);
}

// A cube's edges as the painter asks for them: the visible ones are not
// hidden by the cube itself, the back ones are wholly hidden; a segment
// far outside the window is cut to it first.
TEST_F(PartiesCachees, AretesDUnCube) {
    const auto n = polyedre(cube(5));
    fig.rotations = {0.3, 0.5, 0.2};
    calculeParametresPerspective(fig);
    prepareSolidesMasquants(fig);
    const TsolidePolyedre& s = *solideDeObjet<TsolidePolyedre>(fig, n);
    TdessinPolyedre3D d;
    for (int a = 1; a <= s.nombreAretes; ++a)
        d.aretes.ajoute({0, 0, entier(s.sommets[s.aretes[a].grand]), entier(s.sommets[s.aretes[a].petit])});
    TaretesMasquees r;
    prepareAretesPolyedreMasquees(fig, n, d, r);
    ASSERT_EQ(r.aretes.size(), 12);
    int visibles = 0, cachees = 0;
    for (int a = 1; a <= 12; ++a) {
        const TsegmentEcran& e = r.aretes[a - 1];
        ASSERT_EQ(e.nombreMorceaux, 1) << a;
        if (s.aretes[a].visible != 0) {
            EXPECT_EQ(e.premierCache, 0) << a;
            ++visibles;
        } else {
            EXPECT_EQ(e.premierCache, 1) << a;
            ++cachees;
        }
    }
    EXPECT_EQ(visibles, 9);
    EXPECT_EQ(cachees, 3);
    // A segment along the screen's x, far beyond the window's sides.
    Tvecteur u{fig.premiereLigneProjection[0], fig.premiereLigneProjection[1], fig.premiereLigneProjection[2]};
    normalise(u);
    TsegmentMasque w;
    initSegmentMasque(w, fig, entier(-45.0 * u), entier(45.0 * u));
    ASSERT_EQ(w.horsVue, 0);
    const double x0 = projeteX(fig, TpointEntier{std::int32_t(w.origine.x), std::int32_t(w.origine.y),
                                                std::int32_t(w.origine.z)});
    EXPECT_NEAR(x0, 0, 2);
    const Tvecteur fin = w.origine + w.direction;
    EXPECT_NEAR(projeteX(fig, TpointEntier{std::int32_t(fin.x), std::int32_t(fin.y), std::int32_t(fin.z)}),
                fig.fenetre.largeurFenetre, 2);
}

}  // namespace

namespace {

// Outlines of round solids in fixed views: a cylinder standing on z = 0
// seen from above and in front shows its outline generators at x = ±2 and
// hides the back half of its lower circle only; a cone seen steeply from
// its apex shows its whole base and no generator; seen from below, its
// base face is hatched and its lateral surface is not.
TEST_F(PartiesCachees, ContourDesSolidesRonds) {
    struct Cas {
        double r2;
        Tvecteur vue;
        int generatrices;
        bool arriereCache;  // the back half of the larger base's circle is hidden
        bool disqueBase, laterale;
    };
    const double s = 0.6, c = 0.8;
    const Cas cas[] = {
        {2, {0, -s, c}, 2, true, false, true},
        {0, {0, -0.1, 0.995}, 0, false, false, true},
        {0, {0, -0.1, -0.995}, 0, false, true, false},
        {0, {0, -1, 0}, 2, false, false, true},  // side-on: the base counts as facing
        {1, {0, -s, c}, 2, true, false, true},
    };
    for (const Cas& k : cas) {
        recommence();
        const auto n = objetSolide(k.r2 == 0 ? TgenreObjet::cone : TgenreObjet::cylindre, k.r2 == 0 ? 197 : 188);
        fig.objets[n].style.motStyle = 4u << 4;
        TsolideRond& solide = *solideDeObjet<TsolideRond>(fig, n);
        ASSERT_EQ(construitSolideRond({0, 0, 0}, 2, {0, 0, 4}, k.r2, solide), 0);
        Tvecteur v = k.vue;
        normalise(v);
        fig.directionProfondeur = {v.x, v.y, v.z};
        prepareSolidesMasquants(fig);
        ASSERT_EQ(nombreSolidesOpaques(fig), 1);
        // The record as the drawing builds it: circles of 40 points, generatrices and a base hatch.
        TdessinCylindre3D d;
        auto& hachures = d.hachures.cree();
        for (int j = 0; j <= 40; ++j) {
            const double t = 2 * std::numbers::pi * j / 40;
            d.base.ajoute({std::uint8_t(j == 0), entier({2 * std::cos(t), 2 * std::sin(t), 0})});
            if (k.r2 > 0) d.sommet.ajoute({std::uint8_t(j == 0), entier({k.r2 * std::cos(t), k.r2 * std::sin(t), 4})});
            if (j > 0) hachures.generatrices.segments.ajoute({entier({2 * std::cos(t), 2 * std::sin(t), 0}),
                                                              entier({k.r2 * std::cos(t), k.r2 * std::sin(t), 4})});
        }
        hachures.disqueBase.segments.ajoute({entier({-1, -1.5, 0}), entier({-1, 1.5, 0})});
        // The outline generators as the painter leaves them: cut to the view cube.
        std::array<Tvecteur, 2> premiers{}, seconds{};
        ASSERT_EQ(generatricesContour(solide, v, premiers, seconds), k.generatrices == 2);
        for (std::size_t g = 0; g < 2 && k.generatrices == 2; ++g) {
            d.premiersBouts[g] = entier(premiers[g]);
            d.secondsBouts[g] = entier(seconds[g]);
            d.generatriceOtee[g] = 0;
        }
        TsolideRondMasque r;
        prepareSolideRondMasque(fig, n, d, r);
        ASSERT_EQ(r.generatrices.size(), k.generatrices) << k.r2 << " " << k.vue.z;
        if (k.generatrices == 2) {
            // The plane through each generator along the view leaves the
            // whole solid (its two base circles) on one side.
            for (int g = 0; g < 2; ++g) {
                const Tvecteur normale = produitVectoriel(seconds[g] - premiers[g], v);
                double bas = 0, haut = 0;
                for (int j = 0; j < 360; ++j) {
                    const double t = 2 * std::numbers::pi * j / 360;
                    for (const Tvecteur& q : {Tvecteur{2 * std::cos(t), 2 * std::sin(t), 0},
                                              Tvecteur{k.r2 * std::cos(t), k.r2 * std::sin(t), 4}}) {
                        const double val = produitScalaire(normale, q - premiers[g]);
                        bas = std::min(bas, val);
                        haut = std::max(haut, val);
                    }
                }
                EXPECT_LT(std::min(-bas, haut), 1e-3) << k.r2 << " generatrix " << g;
                EXPECT_NEAR(seconds[g].z, 4, 1e-9);
                if (k.r2 == 2) EXPECT_NEAR(std::abs(premiers[g].x), 2, 1e-9);
            }
        }
        ASSERT_EQ(r.base.size(), 41u);
        for (int j = 0; j <= 40; ++j) {
            const double y = 2 * std::sin(2 * std::numbers::pi * j / 40);
            const bool attendu = k.arriereCache && y > 0.01;
            EXPECT_EQ(positionCachee(r.base[j]), attendu) << k.r2 << " " << k.vue.z << " point " << j;
        }
        for (const auto& p : r.sommet) EXPECT_FALSE(positionCachee(p));
        EXPECT_EQ(!r.disqueBase.segments.empty(), k.disqueBase) << k.r2 << " " << k.vue.z;
        EXPECT_EQ(!r.laterale.segments.empty(), k.laterale) << k.r2 << " " << k.vue.z;
        // Only the front generatrices (y < 0 here) are drawn of the lateral surface.
        if (k.laterale && k.generatrices == 2) EXPECT_LE(r.laterale.segments.size(), 20);
    }
}

// A closed net hides as its cube; an open one, face by face: a point just
// behind a face is hidden, one beside every face is not; a segment behind
// two faces of the half-open net gets its pieces from each face.
TEST_F(PartiesCachees, PatronsFermeEtOuvert) {
    const auto p = polyedre(cube(5));
    fig.objets[p].style.motStyle = 0;  // the polyhedron itself hides nothing
    const auto net = tests::ajoute(fig, TgenreObjet::patronPolyedre, constructionPatron, "", {0}, {p});
    fig.objets[net].emplacementAnnexe = static_cast<std::uint8_t>(creeSolidePourObjet(fig, TgenreObjet::patronPolyedre));
    fig.objets[net].style.motStyle = traitSimple;
    fig.rotations = {0.3, 0.5, 0.2};
    calculeParametresPerspective(fig);
    const Tvecteur v = vue();
    for (double k : {0.0, 0.4}) {
        fig.valeurs[fig.objets[net].debutValeurs] = k;
        calculePatron(fig, net);
        ASSERT_EQ(fig.objets[net].indefini, 0);
        prepareSolidesMasquants(fig);
        ASSERT_EQ(nombreSolidesOpaques(fig), 1);
        const TsolidePatron& s = *solideDeObjet<TsolidePatron>(fig, net);
        for (int j = 1; j <= s.nombreFaces; ++j) {
            const TfacePatron& face = s.faces[j];
            // The face's centre, and a point 0.5 behind it along the view.
            Tvecteur centre{};
            for (int i = 1; i <= face.nombreSommets; ++i) centre = centre + s.sommets[face.sommets[i]];
            centre = (1.0 / face.nombreSommets) * centre;
            EXPECT_TRUE(pointCacheParSolides(fig, entier(centre - 3.0 * v))) << k << " face " << j;
            // In front of every face: far along the view.
            EXPECT_FALSE(pointCacheParSolides(fig, entier(centre + 30.0 * v))) << k << " face " << j;
        }
        // Segments behind the net: their hidden pieces are where their
        // points are hidden.
        for (int essai = 0; essai < 10; ++essai) {
            TsegmentMasque w = segmentDerriere({2.5, 2.5, 2.5}, 1);
            coupeParSolides(fig, w);
            int cachees = 0;
            for (int m = 0; m < w.nombreMorceaux; ++m) {
                cachees += w.morceauCache(m) ? 1 : 0;
                const double a = w.bornes[m], b = w.bornes[m + 1];
                if (b - a < 0.01) continue;
                for (double t : {a + 0.002, 0.5 * (a + b), b - 0.002}) {
                    const Tvecteur q = w.origine + t * w.direction;
                    const TpointEntier qe{std::int32_t(std::lround(q.x)), std::int32_t(std::lround(q.y)),
                                          std::int32_t(std::lround(q.z))};
                    EXPECT_EQ(pointCacheParSolides(fig, qe), w.morceauCache(m)) << k << " " << essai << " t " << t;
                }
            }
            EXPECT_GE(cachees, 1) << k << " " << essai;
        }
    }
}

}  // namespace

namespace {

// A square polygon hides what is behind its face and nothing beside it,
// nor anything once seen edge-on; its edges are never back edges.
TEST_F(PartiesCachees, PolygoneDeFaceEtDeChant) {
    const auto n = tests::polyedreObjet(fig, {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}}, true, traitSimple);
    struct Cas {
        Tvecteur vue, point;
        bool cache;
    };
    const Cas cas[] = {
        {{0, 0, 1}, {0, 0, -1}, true},      {{0, 0, 1}, {1.9, 1.9, -3}, true}, {{0, 0, 1}, {2.1, 0, -1}, false},
        {{0, 0, 1}, {0, 0, 1}, false},      {{0, 0, -1}, {0, 0, 1}, true},     {{0, 0, -1}, {0, 0, -1}, false},
        {{0.6, 0, 0.8}, {0, 0, -1}, true},  {{0.6, 0, 0.8}, {1.9, 0, -3}, false}, {{0.6, 0, 0.8}, {-1.9, 0, -3}, true},
        {{1, 0, 0}, {-1, 0, 0}, false},  // edge-on
    };
    for (const Cas& c : cas) {
        fig.directionProfondeur = {c.vue.x, c.vue.y, c.vue.z};
        prepareSolidesMasquants(fig);
        EXPECT_EQ(pointCacheParSolides(fig, entier(c.point)), c.cache)
            << c.vue.x << "," << c.vue.z << " point " << c.point.x << "," << c.point.y << "," << c.point.z;
        const TsolidePolyedre& s = *solideDeObjet<TsolidePolyedre>(fig, n);
        for (int a = 1; a <= s.nombreAretes; ++a) EXPECT_EQ(s.aretes[a].visible, 1);
    }
}

}  // namespace

namespace {

// The painter's lines of a net: closed, its back edges are wholly hidden;
// flat, nothing of it is hidden by itself, back faces included; half open,
// its back lines are cut by its own faces.
TEST_F(PartiesCachees, AretesDUnPatron) {
    const auto p = polyedre(cube(5));
    fig.objets[p].style.motStyle = 0;
    const auto net = tests::ajoute(fig, TgenreObjet::patronPolyedre, constructionPatron, "", {0}, {p});
    fig.objets[net].emplacementAnnexe = static_cast<std::uint8_t>(creeSolidePourObjet(fig, TgenreObjet::patronPolyedre));
    fig.objets[net].style.motStyle = 3u << 4;
    fig.rotations = {0.3, 0.5, 0.2};
    calculeParametresPerspective(fig);
    struct Cas {
        double k;
        int toutesCachees;  // edges wholly hidden
        int faces;          // face blocks with segments
    };
    for (const Cas& c : {Cas{0, 3, 3}, Cas{1, 0, 6}}) {
        fig.valeurs[fig.objets[net].debutValeurs] = c.k;
        calculePatron(fig, net);
        prepareSolidesMasquants(fig);
        const TsolidePatron& s = *solideDeObjet<TsolidePatron>(fig, net);
        TdessinPolyedre3D d;
        for (int a = 1; a <= s.nombreAretes; ++a)
            d.aretes.ajoute({0, 0, entier(s.sommets[s.aretes[a].grand]), entier(s.sommets[s.aretes[a].petit])});
        for (int j = 1; j <= s.nombreFaces; ++j) {
            d.faces.ajoute({});
            d.faces.back().segments.ajoute({entier(s.sommets[s.faces[j].sommets[1]]), entier(s.sommets[s.faces[j].sommets[3]])});
        }
        TaretesMasquees r;
        prepareAretesPatronMasquees(fig, net, d, r);
        ASSERT_EQ(r.aretes.size(), s.nombreAretes);
        int toutes = 0;
        for (const TsegmentEcran& e : r.aretes) toutes += e.premierCache != 0 && e.nombreMorceaux == 1 ? 1 : 0;
        EXPECT_EQ(toutes, c.toutesCachees) << c.k;
        int faces = 0;
        for (const auto& bloc : r.faces) faces += bloc.segments.empty() ? 0 : 1;
        EXPECT_EQ(faces, c.faces) << c.k;
    }
}

}  // namespace

namespace {

// A segment behind two cubes gets two hidden pieces, each widened by 0.001
// of its length; in wire frame, none.
TEST_F(PartiesCachees, DerriereDeuxSolides) {
    polyedre(cube(2));
    std::vector<Tvecteur> second;
    for (const Tvecteur& q : cube(2)) second.push_back(q + Tvecteur{4, 0, 0});
    polyedre(second);
    fig.directionProfondeur = {0, 0, 1};
    prepareSolidesMasquants(fig);
    ASSERT_EQ(nombreSolidesOpaques(fig), 2);
    TsegmentEcran ecran;
    TsegmentMasque w;
    initSegmentMasque(w, fig, entier({-3, 1, -5}), entier({9, 1, -5}));
    ASSERT_EQ(w.direction.x, 12 * fig.echelleEntiere) << "not cut by the window";
    coupeParSolides(fig, w);
    ASSERT_EQ(w.nombreMorceaux, 5);
    EXPECT_EQ(w.premierCache, 0);
    const double attendus[] = {0, 3.0 / 12 - 0.001, 5.0 / 12 + 0.001, 7.0 / 12 - 0.001, 9.0 / 12 + 0.001, 1};
    for (int k = 0; k <= 5; ++k) EXPECT_NEAR(w.bornes[k], attendus[k], 1e-4) << k;
    prepareSegmentMasque(fig, entier({-3, 1, -5}), entier({9, 1, -5}), ecran);
    EXPECT_EQ(ecran.nombreMorceaux, 5);
    fig.filDeFer = 1;
    prepareSolidesMasquants(fig);
    prepareSegmentMasque(fig, entier({-3, 1, -5}), entier({9, 1, -5}), ecran);
    EXPECT_EQ(ecran.nombreMorceaux, 1);
    EXPECT_EQ(ecran.premierCache, 0);
}

}  // namespace
