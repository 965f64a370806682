// Cylinders, cones and frustums: their construction from a figure's
// objects with every refusal, areas and volumes against the textbook
// formulas, and seeded random solids whose inside test and segment
// clipping agree with an independent test (distance to the axis against the
// radius interpolated between the bases).
#include "volfig/modele/VXsolidesRonds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "test/support/VerifieEnveloppe.h"
#include "test/volfig/modele/FigureVolfigEssai.h"

namespace {

using commun::TgenreObjet;
using volfig::TsolideRond;
using volfig::Tvecteur;
namespace c = volfig::constructionSolideRond;
constexpr double pi = std::numbers::pi;

// Each test gets its own figure. The solids table must exist before calcule claims a record in it,
// and TearDown frees it while f still owns the figure.
struct FigureRonds : ::testing::Test {
    std::unique_ptr<volfig::TfigureVolfig> f = tests::figureVideVolfig();
    void SetUp() override { volfig::creeTableSolides(*f); }
    void TearDown() override { volfig::libereTableSolides(*f); }
    // Adds the object, gives it a solid record, stores the record's place, then computes. The
    // number comes back even when the construction is refused, so the caller checks phraseErreur
    // before relying on record().
    std::uint8_t calcule(TgenreObjet genre, volfig::TnumeroConstruction construction, std::vector<double> valeurs,
                         std::vector<std::uint8_t> parents) {
        const auto o = tests::ajoute(*f, genre, construction, "", std::move(valeurs), std::move(parents));
        f->objets[o].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, genre));
        volfig::calculeSolideRond(*f, o);
        return o;
    }
    // The place must hold a round solid: std::get throws on another alternative of the variant.
    const TsolideRond& record(std::uint8_t o) {
        return std::get<TsolideRond>(*volfig::solideDePlace(*f, f->objets[o].emplacementAnnexe));
    }
};

TEST_F(FigureRonds, ConstructionsEtRefus) {
    const auto a = tests::ajoutePoint(*f, "A", 0, 0, 0);
    const auto b = tests::ajoutePoint(*f, "B", 0, 0, 3);
    // The cylinder rows take this segment as their single parent; its six values are the two ends,
    // which give the height 3 of the expected volume.
    const auto segment = tests::ajoute(*f, TgenreObjet::segment, 34, "", {0, 0, 0, 0, 0, 3}, {a, b});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Cas {
        TgenreObjet genre;
        volfig::TnumeroConstruction construction;
        std::vector<double> valeurs;
        std::vector<std::uint8_t> parents;
        commun::TnumeroPhrase erreur;
        double volume;
    };
    // A refused row's volume is not read. NaN has its own row because it compares false with every
    // number, so a check of the form r <= limit would let it through. A radius of 1e-11 is refused
    // for a cone but accepted as a frustum's second radius, where it counts as zero.
    const Cas cas[] = {
        {TgenreObjet::cylindre, c::cylindre, {2}, {segment}, 0, pi * 4 * 3},
        {TgenreObjet::cylindre, c::cylindre, {0}, {segment}, 476, 0},
        {TgenreObjet::cylindre, c::cylindre, {-1}, {segment}, 476, 0},
        {TgenreObjet::cylindre, c::cylindre, {nan}, {segment}, 476, 0},
        {TgenreObjet::cone, c::cone, {2}, {b, a}, 0, pi * 4 * 3 / 3},
        {TgenreObjet::cone, c::cone, {1e-11}, {b, a}, 476, 0},
        {TgenreObjet::cone, c::cone, {2}, {a, a}, 499, 0},
        {TgenreObjet::troncCone, c::troncCone, {2, 1}, {a, b}, 0, pi * 3 * (4 + 2 + 1) / 3},
        // The larger radius second: the bases are swapped.
        {TgenreObjet::troncCone, c::troncCone, {1, 2}, {a, b}, 0, pi * 3 * (4 + 2 + 1) / 3},
        {TgenreObjet::troncCone, c::troncCone, {2, -1}, {a, b}, 476, 0},
        {TgenreObjet::troncCone, c::troncCone, {2, 1e-11}, {a, b}, 0, pi * 4 * 3 / 3},  // a cone
        {TgenreObjet::troncCone, c::troncCone, {2, 2 - 5e-7}, {a, b}, 0, pi * 4 * 3},    // a cylinder
        {TgenreObjet::troncCone, c::troncCone, {2, 1}, {b, b}, 499, 0},
    };
    for (const Cas& k : cas) {
        const auto o = calcule(k.genre, k.construction, k.valeurs, k.parents);
        EXPECT_EQ(f->objets[o].phraseErreur, k.erreur) << k.valeurs[0];
        EXPECT_EQ(f->objets[o].indefini, k.erreur != 0 ? 1 : 0);
        if (k.erreur == 0) {
            // The tolerance is tight enough to show the snapping: with radii 2 and 2 - 5e-7 kept
            // as given, the volume would be about pi * (12 - 3e-6), some 9e-6 short of the
            // expected 12 pi.
            EXPECT_NEAR(volfig::volumeSolideRond(record(o)), k.volume, 1e-12) << k.valeurs[0];
        }
    }
    // The swapped frustum: C1 carries the larger radius, its apex beyond C2,
    // and the volume is the Part's pi (H r1^2 - e r2^2) / 3.
    const auto tronc = calcule(TgenreObjet::troncCone, c::troncCone, {1, 2}, {a, b});
    const TsolideRond& s = record(tronc);
    EXPECT_EQ(s.centre1.z, 3);
    EXPECT_EQ(s.r1, 2);
    // The radius falls from 2 at z = 3 to 1 at z = 0, so it reaches 0 at z = -3: 3 beyond C2 and 6
    // from C1.
    EXPECT_NEAR(s.ecart, 3, 1e-12);
    EXPECT_NEAR(s.sommet.z, -3, 1e-12);
    // The whole cone less the tip beyond C2: (6 * 4 - 3 * 1) / 3 = 7, the same 7 pi as in the
    // table.
    EXPECT_NEAR(pi * (s.hauteurSommet * 4 - s.ecart * 1) / 3, volfig::volumeSolideRond(s), 1e-12);
    EXPECT_EQ(s.cone, 0);
    EXPECT_EQ(s.cylindre, 0);
    const auto cylindre = calcule(TgenreObjet::troncCone, c::troncCone, {2, 2 - 5e-7}, {a, b});
    EXPECT_EQ(record(cylindre).cylindre, 1);
    EXPECT_EQ(record(cylindre).r2, 2);
    // A thin cone stays a cone.
    const auto fin = calcule(TgenreObjet::cone, c::cone, {5e-7}, {b, a});
    // This radius is as close to 0 as the two radii of the cylinder above are to each other, so
    // being a cone must win over having nearly equal radii.
    EXPECT_EQ(record(fin).cone, 1);
    EXPECT_EQ(record(fin).cylindre, 0);
    EXPECT_NEAR(volfig::volumeSolideRond(record(fin)), pi * 25e-14, 1e-25);
}

TEST(SolidesRonds, AiresEtVolumesSelonLesFormules) {
    struct Cas {
        double r1, r2, h;
    };
    const Cas cas[] = {{1, 1, 1}, {2, 0, 3}, {3, 1, 2}, {0.5, 0.25, 10}, {1e-3, 5e-4, 2e-3}, {1e4, 1e4, 2e4}};
    for (const Cas& k : cas) {
        TsolideRond s;
        // A slanted axis, so that nothing depends on the coordinates.
        const Tvecteur c1{1, -2, 0.5};
        // (0.6, 0, 0.8) has length 1, so the axis has length h.
        const Tvecteur axe{0.6 * k.h, 0, 0.8 * k.h};
        ASSERT_EQ(volfig::construitSolideRond(c1, k.r1, {c1.x + axe.x, c1.y + axe.y, c1.z + axe.z}, k.r2, s), 0);
        const double volume = pi * k.h * (k.r1 * k.r1 + k.r1 * k.r2 + k.r2 * k.r2) / 3;
        const double generatrice = std::hypot(k.r1 - k.r2, k.h);
        // Both discs plus the side: radii 1 and 1 with height 1 give pi * (1 + 1 + 2 * 1) = 4 pi.
        const double aire = pi * (k.r1 * k.r1 + k.r2 * k.r2 + (k.r1 + k.r2) * generatrice);
        // Relative tolerances, since the volumes run from about 4e-9 to 6e12.
        EXPECT_NEAR(volfig::volumeSolideRond(s), volume, 1e-12 * volume) << k.r1 << " " << k.r2;
        EXPECT_NEAR(volfig::aireSolideRond(s), aire, 1e-12 * aire) << k.r1 << " " << k.r2;
    }
}

// Independent inside test: the point's axial place between the bases and
// its distance to the axis against the radius interpolated there.
double margeRond(const Tvecteur& c1, double r1, const Tvecteur& c2, double r2, const Tvecteur& p) {
    const Tvecteur axe = c2 - c1;
    // The centres must differ, as t is divided by this.
    const double h2 = produitScalaire(axe, axe);
    const double t = produitScalaire(p - c1, axe) / h2;  // 0 at c1, 1 at c2
    const Tvecteur pied{c1.x + t * axe.x, c1.y + t * axe.y, c1.z + t * axe.z};
    const double d = std::sqrt(produitScalaire(p - pied, p - pied));
    const double h = std::sqrt(h2);
    // Negative only between both base planes and within the radius. With c1 at the origin, c2 =
    // (0, 0, 2), radii 1 and 0, the point (0.25, 0, 1) has t = 0.5 and gives max(-1, -1, 0.25 -
    // 0.5) = -0.25: inside.
    return std::max({-t * h, (t - 1) * h, d - (r1 + t * (r2 - r1))});
}

TEST(SolidesRonds, AleatoiresSelonLeRayonInterpole) {
    std::mt19937 alea(8122);
    std::uniform_real_distribution<double> u(-1, 1), r(0.2, 1.5);
    int dedans = 0, coupes = 0;
    for (int essai = 0; essai < 60; ++essai) {
        const Tvecteur c1{u(alea), u(alea), u(alea)}, c2{u(alea), u(alea), u(alea)};
        // Cycles through a cone, a cylinder and a frustum whose larger radius may be at either
        // end.
        double r1 = r(alea), r2 = essai % 3 == 0 ? 0 : (essai % 3 == 1 ? r1 : r(alea));
        TsolideRond s;
        ASSERT_EQ(volfig::construitSolideRond(c1, r1, c2, r2, s), 0);
        for (int k = 0; k < 200; ++k) {
            const Tvecteur q{2 * u(alea), 2 * u(alea), 2 * u(alea)};
            const double m = margeRond(c1, r1, c2, r2, q);
            // Too close to the surface, rounding or a tolerance could decide the verdict.
            if (std::abs(m) < 1e-4) continue;
            EXPECT_EQ(volfig::pointDansSolideRond(s, q), m < 0) << essai << " " << k;
            dedans += m < 0;
        }
        for (int k = 0; k < 40; ++k) {
            Tvecteur p{2 * u(alea), 2 * u(alea), 2 * u(alea)}, q{2 * u(alea), 2 * u(alea), 2 * u(alea)};
            if (k % 4 == 0) {
                // Along the axis, and across it parallel to the bases.
                const Tvecteur axe = c2 - c1;
                // Starts one axis length before c1 and ends one beyond c2, so the solid fills
                // about the middle third and a cut is sure.
                p = {c1.x - axe.x + 0.1 * u(alea), c1.y - axe.y, c1.z - axe.z};
                q = {c2.x + axe.x, c2.y + axe.y, c2.z + axe.z};
            }
            // The clipping moves p and q in place, so the original segment is kept for sampling
            // and for measuring the cut.
            const Tvecteur p0 = p, d = q - p;
            bool rien = false;
            volfig::decoupeSegmentParSolideRond(s, p, q, rien);
            // Starting values outside [0, 1]: tmax stays negative when no sample is inside.
            double tmin = 2, tmax = -1;
            for (int i = 0; i <= 500; ++i) {
                const double t = i / 500.0;
                if (margeRond(c1, r1, c2, r2, {p0.x + t * d.x, p0.y + t * d.y, p0.z + t * d.z}) < -1e-9) {
                    tmin = std::min(tmin, t);
                    tmax = std::max(tmax, t);
                }
            }
            if (tmax < 0) {
                if (!rien) {
                    // A chord can slip between two samples. The longest segments, about 10.4, have
                    // steps of about 0.021, whose square 4.3e-4 is under the limit.
                    EXPECT_LT(produitScalaire(q - p, q - p), 1e-3) << essai << " " << k;
                }
                continue;
            }
            ASSERT_FALSE(rien) << essai << " " << k;
            ++coupes;
            const double longueur = std::sqrt(produitScalaire(d, d));
            const double t1 = std::sqrt(produitScalaire(p - p0, p - p0)) / longueur;
            const double t2 = std::sqrt(produitScalaire(q - p0, q - p0)) / longueur;
            // The true entry lies at most one step of 1/500 = 2e-3 before the first inside sample;
            // 2.01e-3 adds a little slack. The exit mirrors this after the last one.
            EXPECT_LE(t1, tmin + 1e-6) << essai << " " << k;
            EXPECT_GT(t1, tmin - 2.01e-3) << essai << " " << k;
            EXPECT_GE(t2, tmax - 1e-6) << essai << " " << k;
            EXPECT_LT(t2, tmax + 2.01e-3) << essai << " " << k;
        }
    }
    // Guards against a hollow pass in which nearly all points were outside or nearly all segments
    // missed.
    EXPECT_GT(dedans, 300);
    EXPECT_GT(coupes, 300);
}

}  // namespace
