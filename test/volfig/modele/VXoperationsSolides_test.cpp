// The questions every solid answers, through the dispatch on an object of
// a figure: a point inside, on or outside each kind; segments clipped to
// each kind; areas and volumes against closed forms; and seeded random
// hulls whose inside test and clipping agree with an independent test
// against the facets found by brute force.
#include "volfig/modele/VXoperationsSolides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "test/support/VerifieEnveloppe.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXenveloppe.h"
#include "volfig/modele/VXsolidesRonds.h"

namespace {

using commun::TgenreObjet;
using volfig::Tvecteur;
// Creates objects in a figure, attaches to them the records of their solids and puts the same
// questions to several kinds: is a point inside, what part of a segment lies inside, what are the
// area and the volume. An object leads to its record through emplacementAnnexe, a place in the
// figure's table of solids, so the table is created before the records and freed at the end. The
// random test checks polyhedra against facettes and marge, which work from the points alone, and
// the last test questions a record without a figure.
constexpr double pi = std::numbers::pi;

struct FigureAvecSolides : ::testing::Test {
    std::unique_ptr<volfig::TfigureVolfig> f = tests::figureVideVolfig();
    void SetUp() override { volfig::creeTableSolides(*f); }
    void TearDown() override { volfig::libereTableSolides(*f); }

    // An object of the kind with its record, the record then filled by remplit.
    template <class T, class Remplit>
    std::uint8_t objet(TgenreObjet genre, Remplit remplit, std::vector<double> valeurs = {},
                       std::vector<std::uint8_t> parents = {}) {
        const std::uint8_t o = tests::ajoute(*f, genre, 1, "", std::move(valeurs), std::move(parents));
        f->objets[o].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, genre));
        // The record is found again through the place just stored in the object. std::get throws
        // if the record created for the kind is not a T, so a kind and a type that do not match
        // stop the test.
        remplit(std::get<T>(*volfig::solideDePlace(*f, f->objets[o].emplacementAnnexe)));
        return o;
    }
    std::uint8_t hull(TgenreObjet genre, const std::vector<Tvecteur>& points) {
        return objet<volfig::TsolidePolyedre>(genre, [&](volfig::TsolidePolyedre& s) {
            tests::remplitSolide(s, points, genre == TgenreObjet::polygoneConvexe);
            std::uint8_t indefini = 0;
            commun::TnumeroPhrase erreur = 0;
            // remplitSolide is told whether the points form a flat polygon, and the record's own
            // flag then picks the hull calculation.
            if (s.polygone != 0) volfig::enveloppePolygone(s, indefini, erreur);
            else volfig::enveloppeConvexe(s, indefini, erreur);
            // ASSERT_EQ leaves just this lambda: on an error the centre is not set and the test
            // still goes on to its cases.
            ASSERT_EQ(erreur, 0);
            s.centre = volfig::centreSommets(s);
        });
    }
    // The kind is not deduced from the radii, so the caller passes matching ones: equal for a
    // cylinder, one of them 0 for a cone, positive and different for a truncated cone.
    std::uint8_t rond(TgenreObjet genre, Tvecteur c1, double r1, Tvecteur c2, double r2) {
        return objet<volfig::TsolideRond>(
            genre, [&](volfig::TsolideRond& s) { ASSERT_EQ(volfig::construitSolideRond(c1, r1, c2, r2, s), 0); });
    }
};

std::vector<Tvecteur> cubeUnite() {
    std::vector<Tvecteur> p;
    for (int x : {0, 1})
        for (int y : {0, 1})
            for (int z : {0, 1}) p.push_back({double(x), double(y), double(z)});
    return p;
}

TEST_F(FigureAvecSolides, PointDedansSurDehorsParGenre) {
    const auto cube = hull(TgenreObjet::polyedreConvexe, cubeUnite());
    const auto carre = hull(TgenreObjet::polygoneConvexe, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const auto sphere = tests::ajoute(*f, TgenreObjet::sphere, 1, "", {1, 2, 3, 2});
    // The record is attached before calculeSphere runs, since nothing else in this test fills it
    // from the object's values: centre (1, 2, 3), radius 2.
    f->objets[sphere].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, TgenreObjet::sphere));
    volfig::calculeSphere(*f, sphere);
    // Circle of centre (0, 0, 1), normal z, radius 1, through (1, 0, 1).
    const auto disque = tests::ajoute(*f, TgenreObjet::cercle, 1, "", {0, 0, 1, 0, 0, 1, 1, 1, 0, 1});
    f->objets[disque].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, TgenreObjet::cercle));
    volfig::calculeDisque(*f, disque);
    const auto cylindre = rond(TgenreObjet::cylindre, {0, 0, 0}, 1, {0, 0, 2}, 1);
    const auto cone = rond(TgenreObjet::cone, {0, 0, 0}, 1, {0, 0, 2}, 0);  // apex (0, 0, 2)
    const auto tronc = rond(TgenreObjet::troncCone, {0, 0, 0}, 2, {0, 0, 1}, 1);
    // The record stays as created: a patron, like the point without a record, is expected to
    // answer true even far away.
    const auto patron = objet<volfig::TsolidePatron>(TgenreObjet::patronPolyedre, [](auto&) {});
    const auto point = tests::ajoutePoint(*f, "P", 0, 0, 0);  // no record
    struct Cas {
        std::uint8_t objet;
        Tvecteur p;
        bool dedans;
    };
    // A point 5e-7 beyond a face of the cube still counts as inside and one 1e-5 beyond does not,
    // so the tolerance lies between. The cone's radius at height 1 is 0.5, which parts 0.4 from
    // 0.6; the truncated cone's at height 0.5 is 1.5, which parts 1.4 from 1.6.
    const Cas cas[] = {
        {cube, {0.5, 0.5, 0.5}, true},   {cube, {1, 0.5, 0.5}, true},          {cube, {1 + 5e-7, 0.5, 0.5}, true},
        {cube, {1 + 1e-5, 0.5, 0.5}, false}, {cube, {1, 1, 1}, true},         {cube, {-0.1, 0.5, 0.5}, false},
        {carre, {0.5, 0.5, 0}, true},    {carre, {0.5, 0.5, 1e-5}, false},    {carre, {1, 0.3, 0}, true},
        {carre, {1.01, 0.3, 0}, false},  {carre, {0.5, 0.5, -1e-5}, false},
        {sphere, {1, 2, 5}, true},       {sphere, {1, 2, 5 + 1e-5}, false},   {sphere, {1, 2, 3}, true},
        {disque, {0.5, 0.5, 1}, true},   {disque, {0.5, 0.5, 1 + 1e-5}, false}, {disque, {1, 1, 1}, false},
        {disque, {0, 1, 1}, true},
        {cylindre, {0.5, 0.5, 1}, true}, {cylindre, {1, 0, 2}, true},         {cylindre, {0, 0, 2 + 1e-5}, false},
        {cylindre, {0.8, 0.8, 1}, false}, {cylindre, {0, 0, -1e-5}, false},
        {cone, {0.4, 0, 1}, true},       {cone, {0.6, 0, 1}, false},          {cone, {0, 0, 2}, true},
        {cone, {0.99, 0, 0}, true},      {cone, {0, 0, 2 + 1e-5}, false},
        {tronc, {1.4, 0, 0.5}, true},    {tronc, {1.6, 0, 0.5}, false},       {tronc, {1, 0, 1}, true},
        {tronc, {1.1, 0, 1}, false},     {tronc, {0, 0, 1.5}, false},
        {patron, {100, 0, 0}, true},     {point, {100, 0, 0}, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(volfig::pointDansSolide(*f, c.objet, c.p.x, c.p.y, c.p.z), c.dedans)
            << int(c.objet) << " at " << c.p.x << ", " << c.p.y << ", " << c.p.z;
}

TEST_F(FigureAvecSolides, SegmentsDecoupesParGenre) {
    const auto cube = hull(TgenreObjet::polyedreConvexe, cubeUnite());
    const auto sphere = objet<volfig::TsolideSphere>(TgenreObjet::sphere, [](volfig::TsolideSphere& s) {
        s.centre = {0, 0, 0};
        s.rayon = 1;
    });
    const auto disque = tests::ajoute(*f, TgenreObjet::cercle, 1, "", {0, 0, 0, 0, 0, 1, 1, 1, 0, 0});
    f->objets[disque].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, TgenreObjet::cercle));
    volfig::calculeDisque(*f, disque);
    const auto cylindre = rond(TgenreObjet::cylindre, {0, 0, 0}, 1, {0, 0, 2}, 1);
    const auto cone = rond(TgenreObjet::cone, {0, 0, 0}, 1, {0, 0, 2}, 0);
    const auto patron = objet<volfig::TsolidePatron>(TgenreObjet::patronPolyedre, [](auto&) {});
    struct Cas {
        std::uint8_t objet;
        Tvecteur p, q;
        bool rien;
        Tvecteur p2, q2;  // the part kept
    };
    // The slanted segment through the cone follows z = 1 + x / 2, where the cone's radius 1 - z /
    // 2 equals 0.5 - x / 4. Setting this equal to x gives x = 0.4 and z = 1.2; setting it equal to
    // -x gives x = -2/3 and z = 2/3. The vertical one at x = 0.2 leaves where 1 - z / 2 = 0.2, at
    // z = 1.6.
    const Cas cas[] = {
        {cube, {-1, 0.5, 0.5}, {2, 0.5, 0.5}, false, {0, 0.5, 0.5}, {1, 0.5, 0.5}},
        {cube, {0.2, 0.5, 0.5}, {0.7, 0.5, 0.5}, false, {0.2, 0.5, 0.5}, {0.7, 0.5, 0.5}},
        {cube, {2, 2, 2}, {3, 3, 3}, true, {}, {}},
        // In the plane of a face: kept on the inner side, dropped outside it.
        {cube, {-1, 0.5, 1}, {2, 0.5, 1}, false, {0, 0.5, 1}, {1, 0.5, 1}},
        {cube, {-1, 0.5, 1.01}, {2, 0.5, 1.01}, true, {}, {}},
        {sphere, {-2, 0, 0}, {2, 0, 0}, false, {-1, 0, 0}, {1, 0, 0}},
        {sphere, {0, 0, 0}, {2, 0, 0}, false, {0, 0, 0}, {1, 0, 0}},
        {sphere, {-2, 1, 0}, {2, 1, 0}, true, {}, {}},  // tangent
        {sphere, {2, 0, 0}, {3, 0, 0}, true, {}, {}},
        {disque, {-2, 0, 0}, {2, 0, 0}, false, {-1, 0, 0}, {1, 0, 0}},
        {disque, {-2, 0, -1}, {2, 0, 1}, true, {}, {}},  // crosses the plane
        // Across the cylinder's axis: only the inner part; parallel to the bases above it: dropped.
        {cylindre, {-3, 0, 1}, {3, 0, 1}, false, {-1, 0, 1}, {1, 0, 1}},
        {cylindre, {-3, 0, 3}, {3, 0, 3}, true, {}, {}},
        {cylindre, {0.5, 0, -1}, {0.5, 0, 3}, false, {0.5, 0, 0}, {0.5, 0, 2}},  // along the axis
        {cylindre, {1.5, 0, -1}, {1.5, 0, 3}, true, {}, {}},
        {cone, {0, 0, -1}, {0, 0, 3}, false, {0, 0, 0}, {0, 0, 2}},
        {cone, {-3, 0, 1}, {3, 0, 1}, false, {-0.5, 0, 1}, {0.5, 0, 1}},
        {cone, {-1, 0, 0.5}, {1, 0, 1.5}, false, {-2.0 / 3, 0, 2.0 / 3}, {0.4, 0, 1.2}},
        {cone, {0.2, 0, -1}, {0.2, 0, 3}, false, {0.2, 0, 0}, {0.2, 0, 1.6}},
        {patron, {-5, 0, 0}, {5, 0, 0}, true, {-5, 0, 0}, {5, 0, 0}},  // left as set
    };
    for (const Cas& c : cas) {
        // The ends are clipped in place, so the call works on copies and the table keeps the
        // originals for the messages.
        Tvecteur p = c.p, q = c.q;
        bool rien = true;
        volfig::decoupeSegmentParSolide(*f, c.objet, p, q, rien);
        EXPECT_EQ(rien, c.rien) << int(c.objet) << " from " << c.p.x << ", " << c.p.z;
        if (rien) continue;
        for (auto [a, b] : {std::pair{p, c.p2}, std::pair{q, c.q2}}) {
            EXPECT_NEAR(a.x, b.x, 1e-9) << int(c.objet) << " from " << c.p.x << ", " << c.p.z;
            EXPECT_NEAR(a.y, b.y, 1e-9);
            EXPECT_NEAR(a.z, b.z, 1e-9);
        }
    }
}

TEST_F(FigureAvecSolides, AiresEtVolumesParGenre) {
    const auto cube = hull(TgenreObjet::polyedreConvexe, cubeUnite());
    const auto carre = hull(TgenreObjet::polygoneConvexe, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    const auto sphere = objet<volfig::TsolideSphere>(TgenreObjet::sphere, [](volfig::TsolideSphere& s) { s.rayon = 2; });
    const auto disque = objet<volfig::TsolideDisque>(TgenreObjet::cercle, [](volfig::TsolideDisque& s) { s.rayon = 3; });
    // A net of the cube, its first parent, whatever its own record holds.
    const auto patron = objet<volfig::TsolidePatron>(TgenreObjet::patronPolyedre, [](auto&) {}, {1}, {cube});
    const auto point = tests::ajoutePoint(*f, "P", 0, 0, 0);
    struct Cas {
        std::uint8_t objet;
        double aire, volume;
    };
    // The flat kinds have no volume, and the point, which has no record, answers 0 to both
    // questions.
    const Cas cas[] = {
        {cube, 6, 1}, {carre, 4, 0}, {sphere, 16 * pi, 32 * pi / 3}, {disque, 9 * pi, 0}, {patron, 6, 0}, {point, 0, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_NEAR(volfig::aireSolide(*f, c.objet), c.aire, 1e-12) << int(c.objet);
        EXPECT_NEAR(volfig::volumeSolide(*f, c.objet), c.volume, 1e-12) << int(c.objet);
    }
    const auto& s = std::get<volfig::TsolidePolyedre>(*volfig::solideDePlace(*f, f->objets[carre].emplacementAnnexe));
    EXPECT_NEAR(volfig::perimetrePolygone(s), 8, 1e-12);
}

// ------------------------------------------------------ seeded properties

// The facets of a cloud by brute force: each triple whose plane has every
// point on one side, oriented outward.
std::vector<volfig::Tplan> facettes(const std::vector<Tvecteur>& p) {
    // Each triple is tried once, with i < j < k, against the whole cloud. The cost grows as the
    // fourth power of n, so this suits small clouds: 12 points give 220 triples.
    std::vector<volfig::Tplan> plans;
    const int n = static_cast<int>(p.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                Tvecteur nrm = produitVectoriel(p[j] - p[i], p[k] - p[i]);
                // The normal is brought to length 1 so that the values here and in marge are true
                // distances. Three aligned points would make l zero, so the cloud must have none.
                const double l = std::sqrt(produitScalaire(nrm, nrm));
                nrm = {nrm.x / l, nrm.y / l, nrm.z / l};
                const double d = -produitScalaire(nrm, p[i]);
                // The plane's own three points come out as zero up to rounding, and the 1e-9
                // margin keeps them from being counted on either side.
                int dessus = 0, dessous = 0;
                for (const Tvecteur& q : p) {
                    const double v = produitScalaire(nrm, q) + d;
                    dessus += v > 1e-9;
                    dessous += v < -1e-9;
                }
                // With nothing above, the normal already points outward; with nothing below, it is
                // reversed together with d. A cloud lying in one plane would give both.
                if (dessus == 0) plans.push_back({nrm.x, nrm.y, nrm.z, d});
                if (dessous == 0) plans.push_back({-nrm.x, -nrm.y, -nrm.z, -d});
            }
    return plans;
}

double marge(const std::vector<volfig::Tplan>& plans, const Tvecteur& q) {
    // The largest signed distance decides, since a point is inside when it is behind all the
    // planes. For a unit cube, (1.2, 0.5, 0.5) gives 0.2 and the centre gives -0.5.
    double m = -1e300;
    for (const auto& pl : plans) m = std::max(m, pl.a * q.x + pl.b * q.y + pl.c * q.z + pl.d);
    return m;  // > 0 outside, < 0 inside
}

TEST(OperationsSolidesAleatoires, PointDansSolideEtDecoupeSelonLesDemiEspaces) {
    // The fixed seed repeats the same clouds from run to run, so the trial number in a message is
    // enough to find a failure again.
    std::mt19937 alea(35123);
    std::uniform_real_distribution<double> u(-1, 1);
    auto figure = tests::figureVideVolfig();
    volfig::creeTableSolides(*figure);
    int dedans = 0, dehors = 0, coupes = 0;
    for (int essai = 0; essai < 40; ++essai) {
        std::vector<Tvecteur> points(12);
        for (auto& p : points) p = {u(alea), u(alea), u(alea)};
        const auto o = tests::ajoute(*figure, TgenreObjet::polyedreConvexe, 213, "", {});
        figure->objets[o].emplacementAnnexe =
            static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*figure, TgenreObjet::polyedreConvexe));
        auto& s = *volfig::polyedreDePlace(*figure, figure->objets[o].emplacementAnnexe);
        tests::remplitSolide(s, points);
        std::uint8_t indefini = 0;
        commun::TnumeroPhrase erreur = 0;
        volfig::enveloppeConvexe(s, indefini, erreur);
        ASSERT_EQ(erreur, 0) << essai;
        s.centre = volfig::centreSommets(s);
        const auto plans = facettes(points);
        for (int k = 0; k < 200; ++k) {
            const Tvecteur q{u(alea), u(alea), u(alea)};
            const double m = marge(plans, q);
            if (std::abs(m) < 1e-5) continue;  // too close to call either way
            EXPECT_EQ(volfig::pointDansSolide(*figure, o, q.x, q.y, q.z), m < 0) << essai << " " << k;
            (m < 0 ? dedans : dehors)++;
        }
        for (int k = 0; k < 50; ++k) {
            // Coordinates run up to 2 while the hull stays within 1, so a segment may cross it,
            // start inside it or miss it.
            Tvecteur p{2 * u(alea), 2 * u(alea), 2 * u(alea)}, q{2 * u(alea), 2 * u(alea), 2 * u(alea)};
            // The original start and direction are kept because the call moves p and q.
            const Tvecteur p0 = p, d = q - p;
            bool rien = false;
            volfig::decoupeSegmentParSolide(*figure, o, p, q, rien);
            // Independently: sample the segment and find where it is inside.
            double tmin = 2, tmax = -1;
            // The 501 samples are 0.002 apart in t. tmin and tmax become the first and last found
            // inside; their starting values 2 and -1 mean none was found.
            for (int i = 0; i <= 500; ++i) {
                const double t = i / 500.0;
                if (marge(plans, {p0.x + t * d.x, p0.y + t * d.y, p0.z + t * d.z}) < -1e-9) {
                    tmin = std::min(tmin, t);
                    tmax = std::max(tmax, t);
                }
            }
            if (tmax < 0) {
                // Nothing sampled inside: a graze at most.
                if (!rien) {
                    // Samples can step over a short crossing, so a kept part is accepted here if
                    // its length is under 0.01.
                    EXPECT_LT(produitScalaire(q - p, q - p), 1e-4);
                }
                continue;
            }
            ASSERT_FALSE(rien) << essai << " " << k;
            ++coupes;
            EXPECT_LT(marge(plans, p), 1e-9);
            EXPECT_LT(marge(plans, q), 1e-9);
            // The clipped ends are turned back into positions along the segment, 0 at p0 and 1 at
            // its far end, to compare them with the samples.
            const double longueur = std::sqrt(produitScalaire(d, d));
            const double t1 = std::sqrt(produitScalaire(p - p0, p - p0)) / longueur;
            const double t2 = std::sqrt(produitScalaire(q - p0, q - p0)) / longueur;
            // The true entry lies after the last outside sample and no later than tmin, hence at
            // most one step of 0.002 before it; 2.01e-3 adds a little room. With tmin = 0.4, t1
            // must fall between about 0.398 and 0.4. The exit mirrors this after tmax.
            EXPECT_LE(t1, tmin + 1e-9);
            EXPECT_GT(t1, tmin - 2.01e-3);
            EXPECT_GE(t2, tmax - 1e-9);
            EXPECT_LT(t2, tmax + 2.01e-3);
        }
    }
    // Out of 8000 points and 2000 segments, these floors show that the comparisons really ran on
    // both sides and were not mostly skipped.
    EXPECT_GT(dedans, 500);
    EXPECT_GT(dehors, 500);
    EXPECT_GT(coupes, 300);
    volfig::libereTableSolides(*figure);
}

// The record alone, damaged: counts and vertex numbers beyond the record
// are cut, never followed.
TEST(OperationsSolidesRecordBrut, ComptesHorsCapacite) {
    auto s = std::make_unique<volfig::Tsolide>(std::in_place_type<volfig::TsolidePolyedre>);
    auto& p = std::get<volfig::TsolidePolyedre>(*s);
    p.nombreSommets = 255;
    p.nombreFaces = 255;
    // Face 1 has both its count and its vertex numbers out of range; face 2 has a plausible count
    // but a third vertex beyond the record.
    p.faces[1].nombreSommets = 255;
    p.faces[1].sommets.fill(250);
    p.faces[2].nombreSommets = 3;
    p.faces[2].sommets = {1, 2, 200};
    EXPECT_EQ(volfig::aireSolide(*s), 0);
    EXPECT_EQ(volfig::volumeSolide(*s), 0);
    EXPECT_EQ(volfig::perimetrePolygone(p), 0);
    // With no usable face left to exclude it, the origin is expected inside, first as a polyhedron
    // and then with the polygon flag set.
    EXPECT_TRUE(volfig::pointDansSolide(*s, {0, 0, 0}));
    p.polygone = 1;
    EXPECT_TRUE(volfig::pointDansSolide(*s, {0, 0, 0}));
}

}  // namespace
