// The mouse's arithmetic: the parameters of a dragged free point by its
// construction (a table of set-ups with the cursor's world position), the
// set-up read from a figure, and what a press grabs on a 400 x 400 drawing
// at zoom 20 (40 pixels per unit, world origin at pixel (200, 200)).
#include "flatfig/ecran/FXglissement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "flatfig/modele/FXecran.h"
#include "flatfig/modele/FXmobile.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/ecran/FXdessinTypes.h"
#include "test/support/FigureParLignes.h"

namespace flatfig {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double precision = 1e-12;

TpreparationGlissement surDroite(TnumeroConstruction c, bool axeX, double origine, double diviseur, double dernier) {
    TpreparationGlissement g;
    g.construction = c;
    g.surAxeX = axeX;
    g.origine = origine;
    g.diviseur = diviseur;
    g.dernierP = dernier;
    return g;
}
TpreparationGlissement repere(double ox, double oy, double ux, double uy, double vx, double vy, double p, double q) {
    TpreparationGlissement g;
    g.construction = 2;
    g.origineX = ox, g.origineY = oy, g.axe1X = ux, g.axe1Y = uy, g.axe2X = vx, g.axe2Y = vy;
    g.dernierP = p, g.dernierQ = q;
    return g;
}
// An arc of centre (0, 0) from `debut` sweeping `balayage` (radians).
TpreparationGlissement arc(double debut, double balayage, double dernier) {
    TpreparationGlissement g;
    g.construction = 7;
    g.debut = debut;
    g.balayage = balayage;
    g.limiteEcart = balayage / 2 + pi;
    g.dernierP = dernier;
    return g;
}
TpreparationGlissement cercle(double cx, double cy, double dernier) {
    TpreparationGlissement g;
    g.construction = 6;
    g.centreX = cx, g.centreY = cy;
    g.dernierP = dernier;
    return g;
}
TpreparationGlissement cadre(double x0, double y0, double w, double h, double p, double q) {
    TpreparationGlissement g;
    g.construction = 133;
    g.x0 = x0, g.y0 = y0, g.largeur = w, g.hauteur = h;
    g.dernierP = p, g.dernierQ = q;
    return g;
}

TEST(Glissement, ParametresSelonConstruction) {
    TpreparationGlissement libre;
    libre.construction = 132;
    struct Cas {
        const char* nom;
        TpreparationGlissement g;
        double X, Y, p, q;
    };
    const double a30 = pi / 6;
    const Cas cas[] = {
        {"free point", libre, 1.5, -2, 1.5, -2},
        // A segment from x = 1 along dx = 4: the cursor's x alone counts.
        {"segment inside", surDroite(3, true, 1, 4, 0.5), 2, 9, 0.25, 0},
        {"segment past its end", surDroite(3, true, 1, 4, 0.5), 8, 0, 1, 0},
        {"segment before its start", surDroite(3, true, 1, 4, 0.5), -3, 0, 0, 0},
        {"segment read on y", surDroite(3, false, 2, -2, 0.5), 50, 1, 0.5, 0},
        {"ray behind its origin", surDroite(4, true, 1, 2, 3), -10, 0, 0, 0},
        {"ray ahead", surDroite(4, true, 1, 2, 3), 10, 0, 4.5, 0},
        {"line, no clamp", surDroite(5, true, 1, 2, 3), -9, 0, -5, 0},
        {"integer abscissa rounds", surDroite(1, true, 0, 1, 0), 2.6, 0, 3, 0},
        {"integer abscissa, half to even", surDroite(1, true, 0, 1, 0), 2.5, 0, 2, 0},
        {"line without length keeps its place", surDroite(5, true, 1, 0, 0.75), 3, 3, 0.75, 0},
        {"non-finite cursor keeps its place", surDroite(5, true, 1, 2, 0.75), inf, 0, 0.75, 0},
        // Integer nodes in a system of axes (2, 0) and (1, 1) from (1, 1).
        {"node nearest", repere(1, 1, 2, 0, 1, 1, 0, 0), 1 + 2 * 2 + 1 * -1 + 0.3, 1 - 1 - 0.4, 2, -1},
        {"node, oblique", repere(1, 1, 2, 0, 1, 1, 0, 0), 1 + 2 * 0.6 + 1.4, 1 + 1.4, 1, 1},
        {"parallel axes keep the last node", repere(0, 0, 1, 1, 2, 2, 3, -4), 5, 7, 3, -4},
        {"Vovi-like axes", repere(0, 0, 1, 0, 0, 1, 0, 0), -2.4, 3.5, -2, 4},
        {"frame inside", cadre(-1, -1, 4, 2, 0, 0), 0, 0, 0.25, 0.5},
        {"frame clamps", cadre(-1, -1, 4, 2, 0, 0), 9, -9, 1, 0},
        {"flat frame keeps its place", cadre(-1, -1, 4, 0, 0.5, 0.5), 0, 0, 0.5, 0.5},
        {"circle above", cercle(1, 1, 0), 1 + std::cos(a30), 1 + std::sin(a30), a30, 0},
        {"circle below: negated", cercle(1, 1, 0), 1 + std::cos(a30), 1 - std::sin(a30), -a30, 0},
        {"circle: cursor on the centre", cercle(1, 1, 0.7), 1, 1 + 1e-11, 0.7, 0},
        // An arc from 30° sweeping 90°: beyond its end the nearer end, with
        // the gap split at half the missing turn (sweep / 2 + pi past the start).
        {"arc inside", arc(a30, pi / 2, 0), std::cos(a30 + pi / 4), std::sin(a30 + pi / 4), 0.5, 0},
        {"arc just past its end", arc(a30, pi / 2, 0), std::cos(a30 + pi / 2 + 0.1), std::sin(a30 + pi / 2 + 0.1), 1, 0},
        {"arc before its start", arc(a30, pi / 2, 0), std::cos(a30 - 0.1), std::sin(a30 - 0.1), 0, 0},
        {"arc at the split, end side", arc(a30, pi / 2, 0), std::cos(a30 + pi * 1.25 - 1e-6), std::sin(a30 + pi * 1.25 - 1e-6), 1, 0},
        {"arc at the split, start side", arc(a30, pi / 2, 0), std::cos(a30 + pi * 1.25 + 1e-6), std::sin(a30 + pi * 1.25 + 1e-6), 0, 0},
        {"arc: cursor on the centre", arc(a30, pi / 2, 0.3), 0, 0, 0.3, 0},
    };
    for (const Cas& c : cas) {
        double p = -99, q = -99;
        parametresSelonCurseur(c.g, c.X, c.Y, p, q);
        EXPECT_NEAR(p, c.p, precision) << c.nom;
        EXPECT_NEAR(q, c.q, precision) << c.nom;
    }
}

// The set-up read from a figure: the axis a segment leans towards, and the
// last parameters by construction.
TEST(Glissement, PreparationDepuisLaFigure) {
    tests::FigureParLignes t;
    ASSERT_TRUE(t.cree(132, "A B C"));
    t.place("A", {1, 2});
    t.place("B", {3, 7});
    t.place("C", {5, 3});
    ASSERT_TRUE(t.cree(3, "[AB];M"));
    ASSERT_TRUE(t.cree(3, "[AC];N"));
    t.place("M", {0, 0, 0.25});
    const TpreparationGlissement m = preparationGlissement(*t.f, t.numero("M"));
    EXPECT_FALSE(m.surAxeX) << "|dy| > |dx|: read on y";
    EXPECT_EQ(m.origine, 2);
    EXPECT_EQ(m.diviseur, 5);
    EXPECT_EQ(m.dernierP, 0.25);
    const TpreparationGlissement n = preparationGlissement(*t.f, t.numero("N"));
    EXPECT_TRUE(n.surAxeX);
    EXPECT_EQ(n.origine, 1);
    EXPECT_EQ(n.diviseur, 4);
    double p, q;
    parametresSelonCurseur(m, 100, 4.5, p, q);
    EXPECT_DOUBLE_EQ(p, 0.5);
    const TpreparationGlissement a = preparationGlissement(*t.f, t.numero("A"));
    EXPECT_EQ(a.dernierP, 1);
    EXPECT_EQ(a.dernierQ, 2);
}

// A 400 x 400 drawing at zoom 20: world (x, y) is pixel (200 + 40 x, 200 - 40 y).
class Saisie : public testing::Test {
protected:
    void SetUp() override {
        t.f->zoom = 20;
        calculeTransformationEcran(*t.f);
    }
    void placePixel(const std::string& nom, double px, double py) {
        t.place(nom, {(px - 200) / 40, (200 - py) / 40});
    }
    tests::FigureParLignes t;
};

TEST_F(Saisie, PointLibreSousCurseur) {
    ASSERT_TRUE(t.cree(132, "A B"));
    // Two points 2 pixels apart, both within 5 pixels: the later one wins
    // even when it is the farther.
    placePixel("A", 100, 100);
    placePixel("B", 102, 100);
    EXPECT_EQ(pointLibreSousCurseur(*t.f, 99, 100), t.numero("B"));
    // Farther apart: the nearer wins.
    placePixel("B", 105, 100);
    EXPECT_EQ(pointLibreSousCurseur(*t.f, 101, 100), t.numero("A"));
    EXPECT_EQ(pointLibreSousCurseur(*t.f, 104, 100), t.numero("B"));
    EXPECT_EQ(pointLibreSousCurseur(*t.f, 100, 105), 0) << "5 pixels is not less than 5";
    // Hidden, forbidden to drive, not free: never grabbed.
    t.objet("A").style.motStyle |= styleCache;
    EXPECT_EQ(pointLibreSousCurseur(*t.f, 100, 100), 0);
    t.objet("A").style.motStyle &= static_cast<std::uint16_t>(~styleCache);
    fixeBitsEtat(t.objet("A"), etatPilotageInterdit, true);
    EXPECT_EQ(pointLibreSousCurseur(*t.f, 100, 100), 0);
    fixeBitsEtat(t.objet("A"), etatPilotageInterdit, false);
    ASSERT_TRUE(t.cree(15, "[AB];I"));
    EXPECT_EQ(pointLibreSousCurseur(*t.f, 102, 100), t.numero("A")) << "the midpoint is not free";
}

TEST_F(Saisie, PointSurUnSegmentTropCourt) {
    ASSERT_TRUE(t.cree(132, "A B"));
    placePixel("A", 100, 100);
    placePixel("B", 108, 100);
    ASSERT_TRUE(t.cree(3, "[AB];M"));
    t.place("M", {0, 0, 0.5});
    EXPECT_EQ(pointLibreSousCurseur(*t.f, 105, 102), t.numero("B")) << "M (8 pixels of segment) is skipped";
    placePixel("B", 110, 100);
    t.place("M", {0, 0, 0.5});
    EXPECT_EQ(pointLibreSousCurseur(*t.f, 105, 102), t.numero("M"));
}

TEST_F(Saisie, CoteDuCadreEtBandeau) {
    t.f->cadreCopie = {0.25, 0.25, 0.75, 0.75};  // 100..300 both ways
    EXPECT_EQ(coteCadreSousCurseur(*t.f, 200, 100), 0) << "without the page frame";
    t.f->fenetre.etat.imageLimiteeDoubleCadre = true;
    struct Cas {
        std::int32_t x, y;
        std::uint8_t cote;
    };
    const Cas cas[] = {
        {200, 98, 1}, {200, 104, 1}, {200, 97, 0}, {200, 105, 0},  // top: -2 .. +4
        {200, 296, 3}, {200, 302, 3}, {200, 295, 0},               // bottom: -4 .. +2
        {98, 200, 2}, {104, 200, 2},                               // left
        {296, 200, 4}, {302, 200, 4}, {303, 200, 0},               // right
        {99, 100, 1}, {98, 100, 2},  // the corner: top first, while strictly inside left - 2
        {200, 200, 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(coteCadreSousCurseur(*t.f, c.x, c.y), c.cote) << c.x << "," << c.y;

    EXPECT_FALSE(surLigneBandeau(*t.f, 0)) << "no band";
    t.f->hauteurZoneAffichages = 40;
    EXPECT_TRUE(surLigneBandeau(*t.f, 38));
    EXPECT_TRUE(surLigneBandeau(*t.f, 42));
    EXPECT_FALSE(surLigneBandeau(*t.f, 43));
    EXPECT_FALSE(dansMargesGlissement(*t.f, 200, 41));
    EXPECT_TRUE(dansMargesGlissement(*t.f, 200, 42));
    EXPECT_TRUE(dansMargesGlissement(*t.f, 398, 398));
    EXPECT_FALSE(dansMargesGlissement(*t.f, 399, 200));
    EXPECT_FALSE(dansMargesGlissement(*t.f, 1, 200));
}

TEST_F(Saisie, BoiteAffichageDuDessus) {
    EXPECT_EQ(affichageSousCurseur(*t.f, 10, 10), 0) << "no drawing block";
    nouveauBlocDessin(t.f->fenetre.blocDessin);
    // Two hand-made displays whose boxes overlap: the later one is on top.
    const auto affichage = [&](std::int32_t x, std::int32_t y) {
        const int a = ++t.f->nombreObjets;
        t.f->objets[a].genre = TgenreObjet::affichage;
        Pdessin d = nouveauDessin(TtypeDessin::affichage);
        d->c1 = x, d->c2 = y, d->c3 = 50, d->c4 = 20;
        t.f->fenetre.blocDessin->dessins[static_cast<std::size_t>(a)] = std::move(d);
        return a;
    };
    const int d1 = affichage(10, 5), d2 = affichage(40, 10);
    EXPECT_EQ(affichageSousCurseur(*t.f, 45, 15), d2);
    EXPECT_EQ(affichageSousCurseur(*t.f, 20, 15), d1);
    EXPECT_EQ(affichageSousCurseur(*t.f, 10, 15), 0) << "the border is outside";
    std::int32_t x = 0, y = 0;
    EXPECT_TRUE(coinBoiteAffichage(*t.f, d2, x, y));
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 10);
    libereBlocDessin(t.f->fenetre.blocDessin);
}

// A drag step of A with the stick-to rule: without a target A goes where it
// is dragged with its dependants; a target in sight takes A onto it; a
// target out of sight keeps A where it was when A was on it, and lets A go
// otherwise.
TEST_F(Saisie, PasGlissementEtPointColle) {
    ASSERT_TRUE(t.cree(132, "A S B"));
    ASSERT_TRUE(t.cree(15, "[AB];I"));
    t.place("B", {2, 0});
    t.recalcule();
    const int a = t.numero("A"), s = t.numero("S");
    choisitMobile(*t.f, a);
    ASSERT_EQ(t.f->objetPiloteClavier, a);
    struct Cas {
        const char* quoi;
        std::uint8_t attache;
        double sx, sy;  // where S is
        bool surS;      // A starts on S
        TsuiteGlissement suite;
        double ax, ay;  // where A ends
    };
    const Cas cas[] = {
        {"no target", 0, 1, 1, false, TsuiteGlissement::dependants, 3, -1},
        {"target in sight", 1, 1, 1, false, TsuiteGlissement::colle, 1, 1},
        {"on a target out of sight", 1, 40, 0, true, TsuiteGlissement::retenu, 40, 0},
        {"off a target out of sight", 1, 40, 0, false, TsuiteGlissement::variables, 3, -1},
    };
    for (const Cas& c : cas) {
        t.objet("A").objetAttache = c.attache != 0 ? static_cast<std::uint8_t>(s) : 0;
        t.place("S", {c.sx, c.sy});
        t.place("A", c.surS ? std::initializer_list<double>{c.sx, c.sy} : std::initializer_list<double>{0, 0});
        t.recalcule();
        const TpasGlissement pas = pasGlissement(*t.f, 3, -1);
        EXPECT_EQ(pas.suite, c.suite) << c.quoi;
        EXPECT_EQ(t.v("A", 1), c.ax) << c.quoi;
        EXPECT_EQ(t.v("A", 2), c.ay) << c.quoi;
        EXPECT_DOUBLE_EQ(t.v("I", 1), (c.ax + 2) / 2) << c.quoi << ": the midpoint follows A";
        if (c.suite == TsuiteGlissement::dependants || c.suite == TsuiteGlissement::colle) {
            EXPECT_TRUE(pas.ensemble.test(static_cast<std::size_t>(a))) << c.quoi;
            EXPECT_TRUE(pas.ensemble.test(static_cast<std::size_t>(t.numero("I")))) << c.quoi;
        }
        if (c.suite == TsuiteGlissement::colle) {
            EXPECT_TRUE(pas.curseurSurPoint) << "S lies inside the window";
        }
    }
}

}  // namespace
}  // namespace flatfig
