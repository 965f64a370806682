// The drawing precomputation: records of points, segments, lines, rays,
// graduated lines, circles, arcs, curves and meshes, with the view cube,
// the step counts and the guard; a property test of the clipping and the
// sampling against an independent computation.
#include "volfig/ecran/VXpreDessins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>
#include <random>

#include "commun/FXBasCal.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXechantillons.h"
#include "volfig/modele/VXmaillages.h"

namespace {

using namespace volfig;
using commun::TgenreObjet;

// Checks which drawing record, if any, an object gets when its values are put directly into an
// empty figure. The tests share one path: add an object, overwrite its values, call one of the
// preDessine functions, then read the record back through dessin. Nothing is refreshed between
// those steps, so a test that changes a value must predraw again before reading. Expected
// positions are integers, 10240 to the space unit, and the view is the cube ±50, that is ±512000.
class PreDessins : public ::testing::Test {
protected:
    std::unique_ptr<TfigureVolfig> f = tests::figureVideVolfig();
    TfigureVolfig& fig = *f;

    // Null stands both for a figure whose record table does not exist yet and for an object
    // without a record, so the tests can ask before anything has been drawn.
    const TdessinObjet3D* dessin(std::uint8_t n) const {
        return fig.tableDessins != nullptr ? fig.tableDessins->dessin(n) : nullptr;
    }
    // Overwrites the object's values from its first one, in the array shared by the whole figure.
    // There is no length check: a list longer than the one the object was created with would run
    // into its neighbour's values. A shorter list leaves the remaining values as they were.
    void valeurs(std::uint8_t n, std::initializer_list<double> v) {
        int k = 0;
        for (double x : v) fig.valeurs[static_cast<std::size_t>(fig.objets[n].debutValeurs + k++)] = x;
    }
    // The ten values are centre, normal, radius and a point of the circle, from which the sampling
    // starts. That point is placed at centre + r along x, so it lies in the circle's plane only
    // for a normal at right angles to x. A test that changes the radius must move the point as
    // well.
    std::uint8_t cercle(double r, Tvecteur c = {}, Tvecteur normale = {0, 0, 1}) {
        return tests::ajoute(fig, TgenreObjet::cercle, 35, "c",
                             {c.x, c.y, c.z, normale.x, normale.y, normale.z, r, c.x + r, c.y, c.z});
    }
};

TEST_F(PreDessins, UnPointSurLaBorneDeLaVueEstDessineAuDelaNon) {
    struct Cas {
        double x;
        bool dessine;
    };
    // The bounds themselves belong to the view. The cases reuse one point, so going from -50 to 51
    // also shows that an earlier record is removed. NaN fails every comparison and would slip
    // through a check that only looks for values greater than 50.
    const Cas cas[] = {{50, true}, {-50, true}, {51, false}, {50.0001, false}, {-51, false}, {std::nan(""), false}};
    const auto p = tests::ajoutePoint(fig, "P", 0, 0, 0);
    for (const Cas& c : cas) {
        valeurs(p, {0, c.x, 0});
        preDessineObjet(fig, p);
        ASSERT_EQ(dessin(p) != nullptr, c.dessine) << c.x;
        if (c.dessine) EXPECT_EQ(dessin(p)->part<TdessinPoint3D>().p.y, std::lround(c.x * 10240)) << c.x;
    }
    // The record carries the object's colour.
    fig.objets[p].style.rouge = 7;
    valeurs(p, {1, 2, 3});
    preDessineObjet(fig, p);
    ASSERT_NE(dessin(p), nullptr);
    EXPECT_EQ(dessin(p)->couleur, 7u);
    EXPECT_EQ(dessin(p)->part<TdessinPoint3D>().p.z, 3 * 10240);
}

TEST_F(PreDessins, UneCouleurPiloteeHorsDesBornesNeDessineRien) {
    // The red component is read from the value of another object, here a real. 255.2 is refused
    // and takes the whole record with it, while 255.1 is accepted and stored as 255 in the low
    // byte of the colour.
    const auto r = tests::ajoute(fig, TgenreObjet::reel, 44, "r", {255.2});
    const auto p = tests::ajoutePoint(fig, "P", 0, 0, 0);
    fig.objets[p].style.objetRouge = r;
    preDessineObjet(fig, p);
    EXPECT_EQ(dessin(p), nullptr);
    fig.valeurs[fig.objets[r].debutValeurs] = 255.1;
    preDessineObjet(fig, p);
    ASSERT_NE(dessin(p), nullptr);
    EXPECT_EQ(dessin(p)->couleur & 0xFF, 255u);
}

// The step count is 50 r rounded with halves to even, then raised to at least 10. Both k = 0 and k
// = N are sampled, so N steps give N + 1 points. Two separate limits apply: 10000 steps, and 1000
// points kept inside the view.
TEST_F(PreDessins, LeCercleAuMoinsDixPasEtPasAuDelaDeDixMille) {
    struct Cas {
        double rayon;
        int points;  // -1: no record
    };
    const Cas cas[] = {
        {1, 51},          // 50 steps
        {0.01, 11},       // round(0.5) = 0 steps, raised to 10
        {0.05, 11},       // 2.5 -> 2 steps, raised to 10
        {0.15, 11},       // 7.5 -> 8 steps, raised to 10
        {19.99, -1},      // 999.5 -> 1000 steps: 1001 samples, one too many
        {19.97, 999},     // 998.5 -> 998 steps
        {40, -1},         // 2000 steps, all inside the cube: over 1000 points
        {200.02, -1},     // 10001 steps
        {200, 0},         // 10000 steps, every sample outside the cube: an empty list
    };
    const auto c = cercle(1);
    for (const Cas& k : cas) {
        // The radius and the circle's point change together, which keeps the point at distance r
        // from the centre.
        valeurs(c, {0, 0, 0, 0, 0, 1, k.rayon, k.rayon, 0, 0});
        preDessineObjet(fig, c);
        // A refused circle (-1) and a circle wholly out of view (0) differ: the second still has a
        // record, with an empty list.
        if (k.points < 0) {
            EXPECT_EQ(dessin(c), nullptr) << k.rayon;
            continue;
        }
        ASSERT_NE(dessin(c), nullptr) << k.rayon;
        const auto& poly = dessin(c)->part<TdessinPolyligne3D>();
        EXPECT_EQ(poly.points.size(), k.points) << k.rayon;
        if (k.points > 0) EXPECT_EQ(poly.points[0].nouveauMorceau, 1);
        EXPECT_EQ(poly.hachures.get(), nullptr);
    }
}

TEST_F(PreDessins, LeCercleCoupeParLaVueLeveLaPlume) {
    // Centre on the bound: the half beyond it is skipped, the pen lifted there.
    const auto c = cercle(10, {0, 50, 0});
    preDessineObjet(fig, c);
    ASSERT_NE(dessin(c), nullptr);
    const auto& points = dessin(c)->part<TdessinPolyligne3D>().points;
    int morceaux = 0;
    for (const auto& p : points) {
        // The flag is 1 on the first sample of each piece and 0 on the others, so its sum is the
        // number of pieces.
        morceaux += p.nouveauMorceau;
        EXPECT_LE(p.p.y, 512000);
    }
    EXPECT_EQ(morceaux, 2);  // k = 0..N/2, then the last sample back on the bound
}

TEST_F(PreDessins, UnCercleRempliSansHachureNEstPasDessine) {
    const auto c = cercle(2);
    fig.objets[c].style.motStyle = 4u << 4;  // filled, hatched along d2
    preDessineObjet(fig, c);
    ASSERT_NE(dessin(c), nullptr);
    const auto* hachures = dessin(c)->part<TdessinPolyligne3D>().hachures.get();
    ASSERT_NE(hachures, nullptr);
    EXPECT_EQ(hachures->segments.size(), 11);  // diameter 4 / 0.35
    // Smaller than the spacing: no line, no record, outline included.
    valeurs(c, {0, 0, 0, 0, 0, 1, 0.1, 0.1, 0, 0});
    preDessineObjet(fig, c);
    EXPECT_EQ(dessin(c), nullptr);
}

TEST_F(PreDessins, LesSegmentsHorsDuCubeOuLeTouchantNOntPasDeDessin) {
    const auto a = tests::ajoutePoint(fig, "A", 0, 0, 0);
    const auto b = tests::ajoutePoint(fig, "B", 0, 0, 0);
    // The segment's own six values stay at zero through all the cases. Only the points A and B
    // move, so the ends have to be read from them.
    const auto s = tests::ajoute(fig, TgenreObjet::segment, 34, "s", {0, 0, 0, 0, 0, 0}, {a, b});
    struct Cas {
        Tvecteur a, b;
        bool dessine;
        TpointEntier pa, pb;  // sorted by x, then y, then z
    };
    const Cas cas[] = {
        {{60, 0, 0}, {70, 1, 1}, false, {}, {}},                                // outside on x
        {{-60, 0, 0}, {-50, 1, 1}, false, {}, {}},                              // touches only at the lower bound
        {{0, 0, 0}, {10, 0, 0}, true, {0, 0, 0}, {102400, 0, 0}},               // inside
        {{-100, 0, 0}, {100, 0, 0}, true, {-512000, 0, 0}, {512000, 0, 0}},     // across, cut on both ends
        {{0, -100, 0}, {0, 0, 0}, true, {0, -512000, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}, true, {0, 0, 0}, {0, 0, 0}},                     // a point of a segment
    };
    for (const Cas& c : cas) {
        valeurs(a, {c.a.x, c.a.y, c.a.z});
        valeurs(b, {c.b.x, c.b.y, c.b.z});
        preDessineObjet(fig, s);
        ASSERT_EQ(dessin(s) != nullptr, c.dessine) << c.a.x << " " << c.b.x;
        if (!c.dessine) continue;
        // A copy, so that exchanging the ends below leaves the record untouched. The clipping may
        // return them in either order.
        auto l = dessin(s)->part<TdessinLigne3D>();
        auto cle = [](const TpointEntier& p) { return std::tuple(p.x, p.y, p.z); };
        if (cle(l.second) < cle(l.premier)) std::swap(l.premier, l.second);
        EXPECT_EQ(cle(l.premier), cle(c.pa));
        EXPECT_EQ(cle(l.second), cle(c.pb));
    }
}

TEST_F(PreDessins, LaDroiteEstCoupeeSurSonAxeDominant) {
    // The axis with the largest component wins, numbered 1 to 3 for x, y, z. On a tie y goes
    // before x and z, and x before z.
    EXPECT_EQ(axeDominant(1, 0, 0), 1);
    EXPECT_EQ(axeDominant(1, 1, 0), 2);  // equal x and y: y
    EXPECT_EQ(axeDominant(1, 1, 1), 2);
    EXPECT_EQ(axeDominant(0, 0, 1), 3);
    EXPECT_EQ(axeDominant(1, 0, 1), 1);
    const auto d = tests::ajoute(fig, TgenreObjet::droite, 30, "d", {0, 0, 0, 1, 1, 0});
    preDessineObjet(fig, d);
    ASSERT_NE(dessin(d), nullptr);
    const auto& l = dessin(d)->part<TdessinLigne3D>();
    // Along (1, 1, 0) the axis is y, so the line is cut at y = ±50 and x follows with the same
    // value. The absolute value is taken because either end may come first.
    EXPECT_EQ(std::abs(l.premier.y), 512000);
    EXPECT_EQ(l.premier.x, l.premier.y);
    EXPECT_EQ(l.second.x, -l.premier.x);
    // A ray from the origin along -z ends on the lower bound.
    const auto r = tests::ajoute(fig, TgenreObjet::demiDroite, 33, "r", {0, 0, 0, 0, 0, -2});
    preDessineObjet(fig, r);
    ASSERT_NE(dessin(r), nullptr);
    EXPECT_EQ(dessin(r)->part<TdessinLigne3D>().second.z, -512000);
}

TEST_F(PreDessins, UneFauteFlottanteDuConstructeurNeLaissePasDeDessinNiDeDrapeau) {
    // The direction is null, so the line has no dominant component to divide by.
    const auto d = tests::ajoute(fig, TgenreObjet::droite, 30, "d", {0, 0, 0, 0, 0, 0});
    // Floating-point flags stay raised until cleared; one left by earlier code would make the last
    // check fail without any fault here.
    std::feclearexcept(FE_ALL_EXCEPT);
    preDessineObjet(fig, d);
    EXPECT_EQ(dessin(d), nullptr);
    // The flags must be down again after the refusal, or a later computation that tests them would
    // be blamed for this one.
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID), 0);
}

TEST_F(PreDessins, LAxeGradueAuDelaDe49PasGardeSonSegmentSansGraduation) {
    // The last three values are the step and the two ends of the range. From -5 to 5 by 1 makes 10
    // steps and 11 graduations, both ends included.
    const auto a = tests::ajoute(fig, TgenreObjet::droite, 71, "a", {0, 0, 0, 1, 0, 0, 1, 0, 0, 1, -5, 5});
    preDessineObjet(fig, a);
    ASSERT_NE(dessin(a), nullptr);
    ASSERT_EQ(dessin(a)->classe, TclasseDessin3D::axeGradue);
    EXPECT_EQ(dessin(a)->part<TdessinAxeGradue3D>().graduations.size(), 11);  // -5..5
    // 10 / 0.2 = 50 steps, one past the limit: the graduations go, the segment from -5 stays.
    valeurs(a, {0, 0, 0, 1, 0, 0, 1, 0, 0, 0.2, -5, 5});  // 50 steps
    preDessineObjet(fig, a);
    ASSERT_NE(dessin(a), nullptr);
    EXPECT_EQ(dessin(a)->part<TdessinAxeGradue3D>().graduations.size(), 0);
    EXPECT_EQ(dessin(a)->part<TdessinAxeGradue3D>().premier.x, -5 * 10240);
    valeurs(a, {0, 0, 0, 1, 0, 0, 1, 0, 0, 0.25, 5.1, -4.9});  // reversed range, 40 steps
    preDessineObjet(fig, a);
    ASSERT_NE(dessin(a), nullptr);
    // Graduations fall on multiples of the step, not on the ends of the range: between -4.9 and
    // 5.1 the multiples of 0.25 run from -4.75 to 5, which is 9.75 / 0.25 + 1 = 40.
    EXPECT_EQ(dessin(a)->part<TdessinAxeGradue3D>().graduations.size(), 40);  // -4.75..5
}

TEST_F(PreDessins, LesAxesDuRepereDisparaissentAvecLui) {
    // The empty figure's frame is hidden.
    ASSERT_NE(fig.objets[1].style.motStyle & (1u << 14), 0);
    preDessineTout(fig);
    for (std::uint8_t n : {7, 8, 9, 10}) EXPECT_EQ(dessin(n), nullptr) << int(n);
    // Only the frame's own style changes; objects 7 to 10 are not touched, so their records depend
    // on its bit 14. Hiding it again afterwards checks that existing records are dropped.
    fig.objets[1].style.motStyle &= ~(1u << 14);
    preDessineTout(fig);
    for (std::uint8_t n : {7, 8, 9, 10}) EXPECT_NE(dessin(n), nullptr) << int(n);
    EXPECT_EQ(dessin(8)->classe, TclasseDessin3D::axeGradue);
    fig.objets[1].style.motStyle |= 1u << 14;
    preDessineTout(fig);
    for (std::uint8_t n : {7, 8, 9, 10}) EXPECT_EQ(dessin(n), nullptr) << int(n);
}

TEST_F(PreDessins, LaCourbeGardeSesCoupuresEtRefuseUnSeulPoint) {
    const auto c = tests::ajoute(fig, TgenreObjet::courbe, 23, "c", {4, 4, 0, 1, 0, 0, 0});
    fig.objets[c].nombreCellules = 10;
    std::uint16_t debut = 0;
    ASSERT_EQ(reserveCellules(fig, 10, debut), 0);
    // The cells must be attached to the object before samples are stored, since rangeEchantillon
    // receives only the object and the sample's index.
    fig.objets[c].debutCellules = debut;
    rangeEchantillon(fig, c, 0, 1, {0, 0, 0});
    rangeEchantillon(fig, c, 1, 0, {1, 0, 0});
    rangeEchantillon(fig, c, 2, 1, {2, 0, 0});  // the sampler broke the curve here
    rangeEchantillon(fig, c, 3, 0, {3, 0, 0});
    preDessineObjet(fig, c);
    ASSERT_NE(dessin(c), nullptr);
    const auto& points = dessin(c)->part<TdessinPolyligne3D>().points;
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points[0].nouveauMorceau, 1);
    EXPECT_EQ(points[1].nouveauMorceau, 0);
    EXPECT_EQ(points[2].nouveauMorceau, 1);
    EXPECT_EQ(points[3].p.x, 3 * 10240);
    // The second value is the number of samples to draw. The stored cells are unchanged, yet with
    // a count of 1 there is no line to trace and the record goes.
    valeurs(c, {4, 1});
    preDessineObjet(fig, c);
    EXPECT_EQ(dessin(c), nullptr);
}

TEST_F(PreDessins, LeMaillageMarqueSesNoeudsAbsents) {
    creeTableMaillages(fig);
    const std::uint8_t place = creeMaillagePourObjet(fig, construction::grapheMaillage);
    ASSERT_NE(place, 0);
    TnoeudsMaillage* m = maillageDePlace(fig, place);
    m->nu = 2;
    m->nv = 3;
    for (int k = 0; k < 6; ++k) m->x[static_cast<std::size_t>(k)] = static_cast<float>(k);
    // An undefined node keeps its place in the list, marked absent, so node 5 is still found at
    // index 5 of the 2 × 3 grid.
    m->indefinis[4] = 1;
    const auto n = tests::ajoute(fig, TgenreObjet::maillage, 218, "m", {2, 3, 0, 1, 0, 1});
    fig.objets[n].emplacementAnnexe = place;
    preDessineObjet(fig, n);
    ASSERT_NE(dessin(n), nullptr);
    const auto& d = dessin(n)->part<TdessinMaillage3D>();
    ASSERT_EQ(d.noeuds.size(), 6);
    EXPECT_EQ(d.noeuds[4].absent, 1);
    EXPECT_EQ(d.noeuds[5].p.x, 5 * 10240);
    EXPECT_EQ(d.nu, 2);
    EXPECT_EQ(d.tousNoeudsGardes, 1);
}

TEST_F(PreDessins, LesModifiesSontCeuxDuBit9) {
    const auto p = tests::ajoutePoint(fig, "P", 1, 1, 1);
    const auto q = tests::ajoutePoint(fig, "Q", 2, 2, 2);
    // Bit 9 of the state selects Q alone. preDessineEnsemble goes by membership of the set, so P
    // is then drawn without that bit.
    fig.objets[q].etat |= 1u << 9;
    preDessineModifies(fig);
    EXPECT_EQ(dessin(p), nullptr);
    EXPECT_NE(dessin(q), nullptr);
    TensembleObjets ensemble;
    ensemble.set(p);
    preDessineEnsemble(fig, ensemble);
    EXPECT_NE(dessin(p), nullptr);
}

// Seeded random segments and circles against the clipping and sampling
// computed here independently, in integer space units.
TEST_F(PreDessins, ProprieteDecoupageEtEchantillonnage) {
    // The fixed seed repeats the same draws, so the trial number printed on failure is enough to
    // find the case again.
    std::mt19937 alea(52);
    std::uniform_real_distribution<double> coord(-90, 90);
    const auto a = tests::ajoutePoint(fig, "A", 0, 0, 0);
    const auto b = tests::ajoutePoint(fig, "B", 0, 0, 0);
    const auto s = tests::ajoute(fig, TgenreObjet::segment, 34, "s", {0, 0, 0, 0, 0, 0}, {a, b});
    for (int essai = 0; essai < 2000; ++essai) {
        const Tvecteur pa{coord(alea), coord(alea), coord(alea)}, pb{coord(alea), coord(alea), coord(alea)};
        valeurs(a, {pa.x, pa.y, pa.z});
        valeurs(b, {pb.x, pb.y, pb.z});
        preDessineObjet(fig, s);
        // Liang-Barsky on t in [0, 1] against the cube ±50.
        double t0 = 0, t1 = 1;
        const double da[3] = {pa.x, pa.y, pa.z}, db[3] = {pb.x, pb.y, pb.z};
        for (int k = 0; k < 3; ++k) {
            const double d = db[k] - da[k];
            // Parameters at which the segment meets the two planes of this axis. From x = -90 to
            // 90 they are 40/180 = 0.22 and 140/180 = 0.78; the part in view is what the three
            // axes' intervals have in common.
            const double ta = (-50 - da[k]) / d, tb = (50 - da[k]) / d;
            t0 = std::max(t0, std::min(ta, tb));
            t1 = std::min(t1, std::max(ta, tb));
        }
        // An empty or vanishing interval means that the segment misses the cube or barely grazes
        // it, and no record is expected.
        const bool attendu = t1 - t0 > 1e-9;
        ASSERT_EQ(dessin(s) != nullptr, attendu) << essai;
        if (!attendu) continue;
        auto entier = [](double t, double u, double v) { return std::lround((u + t * (v - u)) * 10240); };
        auto l = dessin(s)->part<TdessinLigne3D>();
        // The ends may come back exchanged.
        const long x0 = entier(t0, pa.x, pb.x);
        if (std::abs(l.premier.x - x0) > 2) std::swap(l.premier, l.second);
        EXPECT_NEAR(l.premier.x, x0, 2) << essai;
        EXPECT_NEAR(l.premier.y, entier(t0, pa.y, pb.y), 2) << essai;
        EXPECT_NEAR(l.premier.z, entier(t0, pa.z, pb.z), 2) << essai;
        EXPECT_NEAR(l.second.x, entier(t1, pa.x, pb.x), 2) << essai;
        EXPECT_NEAR(l.second.y, entier(t1, pa.y, pb.y), 2) << essai;
        EXPECT_NEAR(l.second.z, entier(t1, pa.z, pb.z), 2) << essai;
    }
    std::uniform_real_distribution<double> rayon(0.001, 30), unite(-1, 1);
    const auto c = cercle(1);
    for (int essai = 0; essai < 300; ++essai) {
        // Centres within ±60 and radii up to 30 give circles inside, outside and across the cube's
        // faces.
        const Tvecteur centre{coord(alea) / 1.5, coord(alea) / 1.5, coord(alea) / 1.5};
        const double r = rayon(alea);
        // A unit normal and a point of the circle at right angles to it.
        Tvecteur n{unite(alea), unite(alea), unite(alea) + 2};
        normalise(n);
        Tvecteur u = produitVectoriel(n, Tvecteur{1, 0, 0});
        normalise(u);
        const Tvecteur p = centre + r * u;
        valeurs(c, {centre.x, centre.y, centre.z, n.x, n.y, n.z, r, p.x, p.y, p.z});
        preDessineObjet(fig, c);
        const long pas = std::max(10L, static_cast<long>(std::nearbyint(50 * r)));  // halves to even
        // v already has length r, which is why the sine term below is not multiplied by r again.
        const Tvecteur v = produitVectoriel(n, r * u);
        int gardes = 0;
        long premierX = 0;
        for (long k = 0; k <= pas; ++k) {
            const double t = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(pas);
            const Tvecteur q = centre + (r * std::cos(t)) * u + std::sin(t) * v;
            if (std::abs(q.x) > 50 || std::abs(q.y) > 50 || std::abs(q.z) > 50) continue;
            // Only the first kept sample is remembered, to check where the list starts.
            if (gardes++ == 0) premierX = std::lround(q.x * 10240);
        }
        // Possible from a radius of about 20: at 30 there are 1501 samples, refused only if more
        // than 1000 of them are in view.
        if (gardes > 1000) {
            EXPECT_EQ(dessin(c), nullptr) << essai;
            continue;
        }
        ASSERT_NE(dessin(c), nullptr) << essai << " r " << r;
        const auto& points = dessin(c)->part<TdessinPolyligne3D>().points;
        ASSERT_EQ(points.size(), gardes) << essai << " r " << r;
        if (gardes > 0) EXPECT_NEAR(points[0].p.x, premierX, 2) << essai;
    }
}

}  // namespace
