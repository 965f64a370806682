#include "flatfig/modele/FXconstr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "flatfig/modele/FXobjet.h"
#include "test/support/FigureALaMain.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
using Figure = FigureALaMain;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double precision = 1e-12;

TEST(FXconstrIncidence, PointsConfondusAlignesEtSurUneDroite) {
    struct Cas {
        const char* nom;
        double ax, ay, bx, by, cx, cy;
        bool confondus, alignes, surDroiteBC;
    };
    // a against b for pointsConfondus; a, b, c for troisPointsAlignes; a on the line (b c).
    const Cas cas[] = {
        {"quelconques", 0, 0, 3, 4, 6, 0, false, false, false},
        {"alignes", 1, 1, 2, 2, 5, 5, false, true, true},
        {"confondus", 1, 1, 1, 1, 4, 7, true, true, true},
        // Within 1e-6 of each other, yet |ab x ac| = 9e-7 * 6 is above 1e-6.
        {"presque confondus", 1, 1, 1 + 9e-7, 1, 4, 7, true, false, true},
        {"juste separes", 1, 1, 1 + 2e-6, 1, 4, 7, false, false, false},
        // The distance from (0, 1e-7) to y = 0 is 1e-7: on the line; (0, 2e-6) is not.
        {"sur la droite a 1e-7", 0, 1e-7, -3, 0, 5, 0, false, true, true},
        {"hors de la droite a 2e-6", 0, 2e-6, -3, 0, 5, 0, false, false, false},
        // b = c: no direction, so nothing is on that line.
        {"droite degeneree", 2, 2, 0, 0, 0, 0, false, true, false},
        {"non fini", nan, 0, 0, 0, 1, 1, false, false, false},
        {"infini", inf, 0, 0, 0, 1, 0, false, false, false},
    };
    for (const Cas& c : cas) {
        Figure t;
        const int a = t.point(c.ax, c.ay), b = t.point(c.bx, c.by), p = t.point(c.cx, c.cy);
        EXPECT_EQ(pointsConfondus(*t.f, a, b), c.confondus) << c.nom;
        EXPECT_EQ(pointsConfondus(*t.f, b, a), c.confondus) << c.nom;
        EXPECT_EQ(troisPointsAlignes(*t.f, a, b, p), c.alignes) << c.nom;
        EXPECT_EQ(pointSurDroite(*t.f, a, b, p), c.surDroiteBC) << c.nom;
    }
    // A line object (second member 0) and an undefined argument.
    Figure t;
    const int a = t.point(2, 3);
    const int d = t.ajoute(G::droite, {0, 3, 1, 0});
    EXPECT_TRUE(pointSurDroite(*t.f, a, d, 0));
    t.f->objets[d].indefini = true;
    EXPECT_FALSE(pointSurDroite(*t.f, a, d, 0));
}

TEST(FXconstrIncidence, PointSurCercleALaToleranceDe1e4) {
    struct Cas {
        const char* nom;
        double px, py, cx, cy, r;
        bool sur;
    };
    const Cas cas[] = {
        {"sur", 3, 4, 0, 0, 5, true},
        {"a 9e-5 dehors", 3 * (1 + 1.8e-5), 4 * (1 + 1.8e-5), 0, 0, 5, true},  // distance 5.00009
        {"a 2e-4 dehors", 3 * (1 + 4e-5), 4 * (1 + 4e-5), 0, 0, 5, false},    // distance 5.0002
        {"dedans", 1, 1, 0, 0, 5, false},
        // The tolerance is absolute: on a tiny circle a point at its centre counts.
        {"rayon nul, au centre", 2, 2, 2, 2, 0, true},
        {"rayon nul, ailleurs", 2, 3, 2, 2, 0, false},
        {"non fini", nan, 0, 0, 0, 5, false},
        {"rayon infini", 3, 4, 0, 0, inf, false},
    };
    for (const Cas& c : cas) {
        Figure t;
        const int p = t.point(c.px, c.py), k = t.cercle(c.cx, c.cy, c.r);
        EXPECT_EQ(pointSurCercleObjet(*t.f, p, k), c.sur) << c.nom;
        t.f->objets[k].indefini = true;
        EXPECT_FALSE(pointSurCercleObjet(*t.f, p, k)) << c.nom;
    }
}

TEST(FXconstrIncidence, SegmentsProchesDansLesDeuxSens) {
    Figure t;
    // Offsets of 0.0625, exact in binary, so the strict comparison is tested as written.
    const int a = t.point(0, 0), b = t.point(4, 0), c = t.point(4.0625, 0), d = t.point(0, 0.0625);
    EXPECT_TRUE(segmentsProches(*t.f, a, b, a, b, 0.1));
    EXPECT_TRUE(segmentsProches(*t.f, a, b, b, a, 0.1));
    EXPECT_TRUE(segmentsProches(*t.f, a, b, c, d, 0.1));
    EXPECT_TRUE(segmentsProches(*t.f, c, d, a, b, 0.1));
    EXPECT_FALSE(segmentsProches(*t.f, a, b, c, d, 0.0625));  // each distance must be strictly below
    const int s = t.ajoute(G::segment, {4, 0, 0, 0});       // a segment object, b = 0
    EXPECT_TRUE(segmentsProches(*t.f, a, b, s, 0, 1e-9));
}

TEST(FXconstrPoints, MilieuBarycentresCentreEtDistance) {
    Figure t;
    const int a = t.point(0, 0), b = t.point(4, 2), c = t.point(0, 6);
    double x = 0, y = 0;
    milieuSegment(*t.f, a, b, x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
    const int m = t.cible(G::point, 2);
    barycentreDeux(*t.f, a, b, 1, 3, m);
    EXPECT_NEAR(t.v(m, 1), 3, precision);
    EXPECT_NEAR(t.v(m, 2), 1.5, precision);
    barycentreTrois(*t.f, a, b, c, 1, 1, 1, m);
    EXPECT_NEAR(t.v(m, 1), 4.0 / 3, precision);
    EXPECT_NEAR(t.v(m, 2), 8.0 / 3, precision);
    // The circle through (0,0), (4,2), (0,6), by hand: x² + y² = x² + (y-6)²
    // gives y = 3, and = (x-4)² + (y-2)² gives 8x = 20 - 4y, x = 1.
    bool echec = true;
    centreCercleCirconscrit(*t.f, a, b, c, x, y, echec);
    ASSERT_FALSE(echec);
    EXPECT_NEAR(x, 1, precision);
    EXPECT_NEAR(y, 3, precision);
    // Collinear and coincident points have no circumcentre.
    const int d = t.point(8, 4);
    centreCercleCirconscrit(*t.f, a, b, d, x, y, echec);
    EXPECT_TRUE(echec);
    centreCercleCirconscrit(*t.f, a, b, b, x, y, echec);
    EXPECT_TRUE(echec);
    // Distance from c to (a b): |(4,2) x (0,6)| / |(4,2)| = 24 / sqrt(20).
    EXPECT_NEAR(distancePointDroiteObjets(*t.f, c, a, b, echec), 24 / std::sqrt(20.0), precision);
    EXPECT_FALSE(echec);
    EXPECT_EQ(distancePointDroiteObjets(*t.f, c, a, a, echec), 0);
    EXPECT_TRUE(echec);
    // a + p u + q u⊥ with u = (4, 2), u⊥ = (-2, 4): p = 0.5, q = 1 gives (0, 5).
    pointDansRepereSegment(*t.f, a, b, 0.5, 1, m);
    EXPECT_NEAR(t.v(m, 1), 0, precision);
    EXPECT_NEAR(t.v(m, 2), 5, precision);
    // A non-finite input leaves the target undefined, its values untouched.
    const int e = t.point(inf, 0);
    t.place(m, {-1, -1});
    barycentreDeux(*t.f, a, e, 1, 1, m);
    EXPECT_TRUE(t.indefini(m));
    EXPECT_EQ(t.raison(m), raisons::calculImpossible);
    EXPECT_EQ(t.v(m, 1), -1);
}

TEST(FXconstrCercles, IntersectionDeDeuxCercles) {
    // Expected points from the textbook construction (a along the line of
    // centres, h across it), computed apart from the code:
    //   d = hypot(xb-xa, yb-ya); a = (ra²-rb²+d²)/(2d); h = sqrt(ra²-a²)
    //   left of a->b = P + h(-uy, ux), right = P - h(-uy, ux)
    // (python3 -c "...": (1,2,3) and (4,-1,2.5) -> left (3.957980175254886,
    // 1.4996468419215525), right (1.5003531580784477, -0.957980175254886)).
    struct Cas {
        const char* nom;
        double xa, ya, ra, xb, yb, rb;
        bool seconde;
        bool defini;
        TnumeroPhrase raison;
        double x, y;
    };
    const Cas cas[] = {
        {"secants, premier", 1, 2, 3, 4, -1, 2.5, false, true, 0, 1.5003531580784477, -0.957980175254886},
        {"secants, second", 1, 2, 3, 4, -1, 2.5, true, true, 0, 3.957980175254886, 1.4996468419215525},
        {"symetriques", 0, 0, 5, 6, 0, 5, false, true, 0, 3, -4},
        {"symetriques, second", 0, 0, 5, 6, 0, 5, true, true, 0, 3, 4},
        {"tangents exterieurement", 0, 0, 1, 2, 0, 1, false, true, 0, 1, 0},
        {"tangents interieurement", 0, 0, 2, 1, 0, 1, true, true, 0, 2, 0},
        // r² - m² = 1 - (1 + 2.5e-7)² ≈ -5e-7: still a contact, at the foot.
        {"tangents a l'arrondi pres", 0, 0, 1, 2 + 5e-7, 0, 1, false, true, 0, 1 + 2.5e-7, 0},
        {"trop eloignes", 0, 0, 1, 3, 0, 1, false, false, raisons::cerclesNonSecants, 0, 0},
        {"l'un dans l'autre", 0, 0, 5, 1, 0, 1, false, false, raisons::cerclesNonSecants, 0, 0},
        {"concentriques", 1, 1, 2, 1, 1, 3, false, false, raisons::cerclesConcentriques, 0, 0},
        {"rayon nul sur l'autre cercle", 0, 0, 0, 3, 0, 3, false, true, 0, 0, 0},
        {"rayon nul hors de l'autre", 0, 0, 0, 5, 0, 3, false, false, raisons::cerclesNonSecants, 0, 0},
        {"centre non fini", nan, 0, 1, 1, 0, 1, false, false, raisons::calculImpossible, 0, 0},
        {"rayon infini", 0, 0, inf, 1, 0, 1, false, false, raisons::calculImpossible, 0, 0},
    };
    for (const Cas& c : cas) {
        Figure t;
        const int a = t.cercle(c.xa, c.ya, c.ra), b = t.cercle(c.xb, c.yb, c.rb);
        const int p = t.cible(G::point, 2, {a, b}, 13);
        fixeBitsEtat(t.f->objets[p], etatModeAlternatif, c.seconde);
        intersectionCercles(*t.f, a, b, p);
        ASSERT_EQ(!t.indefini(p), c.defini) << c.nom;
        if (!c.defini) {
            EXPECT_EQ(t.raison(p), c.raison) << c.nom;
            EXPECT_EQ(t.v(p, 1), -777) << c.nom;
            // Recovery: the same target with circles that meet.
            t.efface(p);
            t.place(a, {0, 0, 5});
            t.place(b, {6, 0, 5});
            intersectionCercles(*t.f, a, b, p);
            EXPECT_FALSE(t.indefini(p)) << c.nom;
            EXPECT_NEAR(t.v(p, 2), c.seconde ? 4 : -4, precision) << c.nom;
            continue;
        }
        EXPECT_NEAR(t.v(p, 1), c.x, 1e-9) << c.nom;
        EXPECT_NEAR(t.v(p, 2), c.y, 1e-9) << c.nom;
    }
}

TEST(FXconstrCercles, IntersectionAutreQuUnPointDonne) {
    Figure t;
    const int a = t.cercle(0, 0, 5), b = t.cercle(6, 0, 5);
    const int m = t.point(3, 4);
    const int p = t.cible(G::point, 2, {a, b, m}, 14);
    intersectionCercles(*t.f, a, b, p);
    ASSERT_FALSE(t.indefini(p));
    EXPECT_NEAR(t.v(p, 1), 3, precision);
    EXPECT_NEAR(t.v(p, 2), -4, precision);
    t.place(m, {3, -4});
    intersectionCercles(*t.f, a, b, p);
    EXPECT_NEAR(t.v(p, 2), 4, precision);
    // The given point must be on both circles (within 1e-4).
    t.place(m, {3, 4.001});
    intersectionCercles(*t.f, a, b, p);
    EXPECT_TRUE(t.indefini(p));
    EXPECT_EQ(t.raison(p), raisons::premierPointHorsIntersection);
}

TEST(FXconstrTransformations, SymetrieRotationEtImage) {
    Figure t;
    const int c = t.point(1, 1);
    const int s = t.cible(G::transformation, 6, {c});
    // The reflection across x = 1 (normal (1, 0), offset -1) is x' = 2 - x, y' = y.
    symetrieAxiale(*t.f, 1, 0, -1, s);
    const double symetrie[] = {-1, 0, 2, 0, 1, 0};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(t.v(s, k + 1), symetrie[k], precision) << k;
    // A quarter turn about (1, 1): (x, y) -> (2 - y, x), in degrees and in radians.
    const double quart[] = {0, -1, 2, 1, 0, 0};
    fixeBitsEtat(t.f->objets[s], etatDegres, true);
    rotationDAngle(*t.f, s, 90);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(t.v(s, k + 1), quart[k], precision) << k;
    fixeBitsEtat(t.f->objets[s], etatDegres, false);
    rotationDAngle(*t.f, s, std::numbers::pi / 2);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(t.v(s, k + 1), quart[k], precision) << k;
    const int image = t.cible(G::point, 2);
    imageParTransformation(*t.f, s, 3, 1, image);
    EXPECT_NEAR(t.v(image, 1), 1, precision);
    EXPECT_NEAR(t.v(image, 2), 3, precision);
    rotationDAngle(*t.f, s, inf);
    EXPECT_TRUE(t.indefini(s));
}

TEST(FXconstrReperes, CoordonneesDansUnRepere) {
    Figure t;
    double x = 0, y = 0;
    coordonneesDansRepere(*t.f, objetRepere, 7.5, -2, x, y);
    EXPECT_EQ(x, 7.5);
    EXPECT_EQ(y, -2);
    // Axes along the world's: a division each.
    const int droit = t.ajoute(G::repere, {1, 1, 2, 0, 0, 3, 0, 0, 0, 0});
    coordonneesDansRepere(*t.f, droit, 4, 6, x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 2);
    const int p = t.point(5, 7);
    coordonneesPointDansRepere(*t.f, p, droit, x, y);
    EXPECT_NEAR(x, 2, precision);
    EXPECT_NEAR(y, 2, precision);
    // Skew axes (1, 1) and (-1, 1): (0, 2) = 1 (1, 1) + 1 (-1, 1).
    const int oblique = t.ajoute(G::repere, {0, 0, 1, 1, -1, 1, 0, 0, 0, 0});
    coordonneesDansRepere(*t.f, oblique, 0, 2, x, y);
    EXPECT_NEAR(x, 1, precision);
    EXPECT_NEAR(y, 1, precision);
    // Parallel axes: any finite answer.
    const int plat = t.ajoute(G::repere, {0, 0, 1, 1, 2, 2, 0, 0, 0, 0});
    coordonneesDansRepere(*t.f, plat, 3, 1, x, y);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

TEST(FXconstrReperes, FenetreVisibleDansUnRepere) {
    Figure t;
    // 400 x 200 pixels, zoom 1: base unit 1, origin at the centre, so the
    // window is x in [-200, 200], y in [-100, 100].
    t.f->largeurDessin = 400;
    t.f->hauteurDessin = 200;
    t.f->zoom = 1;
    calculeTransformationEcran(*t.f);
    const int r = t.ajoute(G::repere, {100, 0, 0, 2, -2, 0, 0, 0, 0, 0});  // turned a quarter, unit 2
    fenetreDansRepere(*t.f, r);
    // World (x, y) - (100, 0) = x' (0, 2) + y' (-2, 0): x' = y / 2, y' = (100 - x) / 2.
    EXPECT_NEAR(t.v(r, 7), -50, precision);
    EXPECT_NEAR(t.v(r, 8), 50, precision);
    EXPECT_NEAR(t.v(r, 9), -50, precision);
    EXPECT_NEAR(t.v(r, 10), 150, precision);
}

TEST(FXconstrReperes, EquationDUneDroite) {
    struct Cas {
        const char* nom;
        double x1, y1, x2, y2;
        TnumeroConstruction construction;
        bool defini;
        double a, b, c;
    };
    const double r5 = std::sqrt(5.0);
    const Cas cas[] = {
        // Normal (y2 - y1, x1 - x2) normalised; c = a x1 + b y1.
        {"oblique", 1, 1, 2, 3, 0, true, 2 / r5, -1 / r5, 1 / r5},
        {"oblique, coefficients entiers", 1, 1, 2, 3, 170, true, -2, 1, -1},
        {"verticale", 2, 0, 2, 5, 170, true, 1, 0, 2},
        {"presque horizontale", 0, 3, 10, 3.001, 170, true, 0, 1, 3},
        {"points confondus", 1, 1, 1, 1, 170, false, 0, 0, 0},
        {"non finie", 1, 1, nan, 3, 0, false, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        Figure t;
        const int p = t.point(c.x1, c.y1), q = t.point(c.x2, c.y2);
        const int e = t.cible(G::affichage, 6, {objetRepere, p, q}, c.construction);
        equationDroite(*t.f, e);
        ASSERT_EQ(!t.indefini(e), c.defini) << c.nom;
        if (!c.defini) continue;
        EXPECT_NEAR(t.v(e, 4), c.a, precision) << c.nom;
        EXPECT_NEAR(t.v(e, 5), c.b, precision) << c.nom;
        EXPECT_NEAR(t.v(e, 6), c.c, precision) << c.nom;
    }
    // A line object with its direction, in a system of origin (1, 1) and axes
    // (2, 0), (0, 2): the line y = 1 of the world is y' = 0 there.
    Figure t;
    const int r = t.ajoute(G::repere, {1, 1, 2, 0, 0, 2, 0, 0, 0, 0});
    const int d = t.ajoute(G::droite, {5, 1, 1, 0});
    const int e = t.cible(G::affichage, 6, {r, d, 0}, 170);
    equationDroite(*t.f, e);
    ASSERT_FALSE(t.indefini(e));
    EXPECT_NEAR(t.v(e, 4), 0, precision);
    EXPECT_NEAR(t.v(e, 5), 1, precision);
    EXPECT_NEAR(t.v(e, 6), 0, precision);
}

TEST(FXconstrArcs, ArcSurUnCercleOuAutourDUnCentre) {
    Figure t;
    const int k = t.cercle(0, 0, 2);
    const int o = t.point(2, 0), e = t.point(0, -2);
    const int arc = t.cible(G::arc, 9, {o, e, k}, 152);
    arcSurCercle(*t.f, arc);
    ASSERT_FALSE(t.indefini(arc));
    const double attendu[] = {0, 0, 2, 0, 270, 2, 0, 0, -2};
    for (int j = 0; j < 9; ++j) EXPECT_NEAR(t.v(arc, j + 1), attendu[j], 1e-9) << j;
    t.place(e, {0, 2.1});
    arcSurCercle(*t.f, arc);
    EXPECT_TRUE(t.indefini(arc));
    EXPECT_EQ(t.raison(arc), raisons::pointHorsCercle);
    t.efface(arc);
    t.place(k, {0, 0, 0});
    arcSurCercle(*t.f, arc);
    EXPECT_EQ(t.raison(arc), raisons::arcRayonNul);

    // Around a centre: r = |KO| = 2, O at 90 degrees, E at 180.
    Figure u;
    const int centre = u.point(1, 1), o2 = u.point(1, 3), e2 = u.point(-1, 1);
    const int arc2 = u.cible(G::arc, 9, {o2, e2, centre}, 153);
    arcSurCercle(*u.f, arc2);
    ASSERT_FALSE(u.indefini(arc2));
    const double attendu2[] = {1, 1, 2, 90, 180, 1, 3, -1, 1};
    for (int j = 0; j < 9; ++j) EXPECT_NEAR(u.v(arc2, j + 1), attendu2[j], 1e-9) << j;
    // O on the centre: angles 0, nothing else written.
    u.place(o2, {1, 1});
    u.place(arc2, {-777, -777, -777, 5, 5, -777, -777, -777, -777});
    arcSurCercle(*u.f, arc2);
    EXPECT_FALSE(u.indefini(arc2));
    EXPECT_EQ(u.v(arc2, 1), -777);
    EXPECT_EQ(u.v(arc2, 4), 0);
    EXPECT_EQ(u.v(arc2, 5), 0);
}

TEST(FXconstrArcs, PolygoneRegulierEnPixels) {
    Figure t;
    t.f->tamponTravail = std::make_unique<TpointCourbe[]>(capaciteCellules + 1);
    t.f->largeurDessin = 200;
    t.f->hauteurDessin = 200;
    t.f->zoom = 10;  // 10 pixels a unit, origin at pixel (100, 100)
    calculeTransformationEcran(*t.f);
    const int c = t.point(0, 0), v = t.point(3, 0);
    const int poly = t.cible(G::polygone, 0);
    t.f->objets[poly].premiereCellule = 1;
    t.f->objets[poly].nombreCellules = 4;
    polygoneRegulier(*t.f, c, v, 4, poly);
    const int attendu[4][2] = {{130, 100}, {100, 70}, {70, 100}, {100, 130}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.f->tamponTravail[i + 1].x, attendu[i][0]) << i;
        EXPECT_EQ(t.f->tamponTravail[i + 1].y, attendu[i][1]) << i;
    }
    // More vertices than cells: nothing written past them.
    t.f->tamponTravail[5].x = 42;
    polygoneRegulier(*t.f, c, v, 5, poly);
    EXPECT_EQ(t.f->tamponTravail[5].x, 42);
}

TEST(FXconstrExpressions, ExpressionsDUnObjet) {
    Figure t;
    const int k = t.ajoute(G::reel, {2.5});
    const int w = t.ajoute(G::vecteur, {3, -4});
    const int n = t.cible(G::reel, 3);
    // k + 13th register (the constant 0.5): head kind 8, f = 1, g = 0, object k; then 31 (add) 1 <- 41, 13.
    t.ajouteCode(n, {8, 1, 0, static_cast<std::uint8_t>(k), 31, 1, 41, 13}, {0.5});
    // The vector w itself: no instruction, two values.
    t.ajouteCode(n, {14, 1, 0, static_cast<std::uint8_t>(w)});
    // k / 0: a guarded division.
    t.ajouteCode(n, {8, 1, 0, static_cast<std::uint8_t>(k), 34, 1, 41, 13}, {0.0});
    EXPECT_EQ(calculeExpressionObjet(*t.f, n, 1, 1), 3);
    EXPECT_EQ(t.v(n, 1), 3);
    EXPECT_EQ(calculeExpressionObjet(*t.f, n, 2, 2), 3);
    EXPECT_EQ(t.v(n, 2), 3);
    EXPECT_EQ(t.v(n, 3), -4);
    EXPECT_FALSE(t.indefini(n));
    EXPECT_EQ(calculeExpressionObjet(*t.f, n, 3, 1), 0);
    EXPECT_TRUE(t.indefini(n));
    EXPECT_EQ(t.raison(n), raisons::calculImpossible);
    EXPECT_EQ(t.v(n, 1), 3);  // left as it was
    // A parent that is not finite fails the run too.
    t.efface(n);
    t.place(k, {inf});
    calculeExpressionObjet(*t.f, n, 1, 1);
    EXPECT_TRUE(t.indefini(n));
    // A constant expression answers the stored value without running.
    Figure u;
    const int m = u.ajoute(G::reel, {9});
    u.ajouteCode(m, {8, 0, 0, 1}, {}, true);
    EXPECT_EQ(calculeExpressionObjet(*u.f, m, 1, 1), 9);
    // Arguments: the register 4 copy form and a program on arguments 1 and 2.
    const int d1 = u.ajouteCode(m, {8, 0, 0, 2});
    const int d2 = u.ajouteCode(m, {8, 0, 2, 8, 8, 33, 1, 4, 5});
    const double arguments[] = {6, 7};
    double r1 = 0, r2 = 0;
    std::uint8_t erreur = 0;
    evalueCodeObjet(*u.f, m, d1, arguments, r1, r2, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(r1, 7);
    evalueCodeObjet(*u.f, m, d2, arguments, r1, r2, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(r1, 42);
    evalueCodeObjet(*u.f, m, d1, std::span<const double>(arguments, 1), r1, r2, erreur);
    EXPECT_EQ(erreur, 1);  // argument 2 not given
}

TEST(FXconstrMesures, MesuresNumeriques) {
    const double pi = std::numbers::pi;
    struct Cas {
        const char* nom;
        TnumeroConstruction construction;
        std::vector<double> a, b, c;  // the three parents' values (points, circle)
        bool degres;
        double unite;                 // 0: no length unit
        bool defini;
        double attendu;
        TnumeroPhrase raison;
    };
    const Cas cas[] = {
        {"rayon", 46, {1, 1, 4}, {}, {}, false, 0, true, 4, 0},
        {"rayon, unite 2", 46, {1, 1, 4}, {}, {}, false, 2, true, 2, 0},
        {"aire", 47, {0, 0}, {4, 0}, {0, 3}, false, 0, true, 6, 0},
        {"aire, unite 2", 47, {0, 0}, {4, 0}, {0, 3}, false, 2, true, 1.5, 0},
        {"aire, alignes", 47, {0, 0}, {1, 1}, {2, 2}, false, 0, true, 0, 0},
        {"distance a une droite", 48, {0, 5}, {1, 0}, {2, 0}, false, 0, true, 5, 0},
        {"distance, droite degeneree", 48, {0, 5}, {1, 0}, {1, 0}, false, 0, false, 0, raisons::droitePointsConfondus},
        {"abscisse", 49, {3, 0}, {1, 0}, {2, 0}, false, 0, true, 2, 0},
        {"abscisse, droite inclinee", 49, {4, 4}, {1, 1}, {2, 2}, false, 0, true, 3, 0},
        {"abscisse, hors droite", 49, {3, 1}, {1, 0}, {2, 0}, false, 0, false, 0, raisons::pointHorsDroite},
        {"abscisse, points confondus", 49, {3, 0}, {1, 0}, {1, 0}, false, 0, false, 0, raisons::droitePointsConfondus},
        {"angle droit en degres", 50, {1, 0}, {0, 0}, {0, 1}, true, 0, true, 90, 0},
        {"angle en radians", 50, {1, 0}, {0, 0}, {-1, 1}, false, 0, true, 3 * pi / 4, 0},
        {"angle plat", 50, {1, 0}, {0, 0}, {-2, 0}, true, 0, true, 180, 0},
        {"angle, sommet confondu", 50, {0, 0}, {0, 0}, {0, 1}, true, 0, false, 0, raisons::pointsConfondus},
        {"longueur", 163, {0, 0}, {3, 4}, {}, false, 0, true, 5, 0},
        {"longueur nulle", 163, {1, 1}, {1, 1}, {}, false, 0, true, 0, 0},
        {"angle non fini", 50, {nan, 0}, {0, 0}, {0, 1}, true, 0, false, 0, raisons::pointsConfondus},
        {"longueur infinie", 163, {0, 0}, {inf, 4}, {}, false, 0, false, 0, raisons::calculImpossible},
    };
    for (const Cas& c : cas) {
        Figure t;
        const G genre1 = c.construction == 46 ? G::cercle : G::point;
        std::vector<int> parents = {t.ajoute(genre1, c.a)};
        if (!c.b.empty()) parents.push_back(t.point(c.b[0], c.b[1]));
        if (!c.c.empty()) parents.push_back(t.point(c.c[0], c.c[1]));
        const int u = c.unite != 0 ? t.ajoute(G::uniteLongueur, {c.unite}) : 0;
        const int n = t.cible(G::reel, 1, parents, c.construction);
        t.f->objets[n].uniteLongueur = static_cast<std::uint8_t>(u);
        fixeBitsEtat(t.f->objets[n], etatDegres, c.degres);
        mesureNumerique(*t.f, n);
        ASSERT_EQ(!t.indefini(n), c.defini) << c.nom;
        if (c.defini)
            EXPECT_NEAR(t.v(n, 1), c.attendu, 1e-9) << c.nom;
        else
            EXPECT_EQ(t.raison(n), c.raison) << c.nom;
    }
}

TEST(FXconstrMesures, PentesCoordonneesEtVecteurs) {
    Figure t;
    const int a = t.point(1, 1), b = t.point(3, 5), c = t.point(1, 7);
    const int r = t.ajoute(G::repere, {1, 1, 2, 0, 0, 2, 0, 0, 0, 0});
    auto mesure = [&](TnumeroConstruction k, std::vector<int> parents, int valeurs = 1) {
        const int n = t.cible(G::reel, valeurs, parents, k);
        fixeBitsEtat(t.f->objets[n], etatDegres, true);
        mesureNumerique(*t.f, n);
        return n;
    };
    EXPECT_NEAR(t.v(mesure(164, {objetRepere, a, b}), 1), 2, precision);
    EXPECT_NEAR(t.v(mesure(164, {r, a, b}), 1), 2, precision);  // same scale on both axes
    const int verticale = mesure(164, {objetRepere, a, c});
    EXPECT_EQ(t.raison(verticale), raisons::droiteParalleleOrdonnees);
    EXPECT_EQ(t.raison(mesure(164, {objetRepere, a, a})), raisons::droitePointsConfondus);
    EXPECT_NEAR(t.v(mesure(167, {r, b}), 1), 1, precision);
    EXPECT_NEAR(t.v(mesure(168, {r, b}), 1), 2, precision);
    const int affichage = mesure(60, {r, c}, 5);
    EXPECT_NEAR(t.v(affichage, 4), 0, precision);
    EXPECT_NEAR(t.v(affichage, 5), 3, precision);

    // Vectors from expressions (no instruction: the vector object itself).
    const int u = t.ajoute(G::vecteur, {1, 0}), v = t.ajoute(G::vecteur, {0, -1});
    const int nul = t.ajoute(G::vecteur, {0, 0});
    auto deuxVecteurs = [&](TnumeroConstruction k, int p, int q) {
        const int n = t.cible(G::reel, 5, {}, k);
        fixeBitsEtat(t.f->objets[n], etatDegres, true);
        t.ajouteCode(n, {14, 1, 0, static_cast<std::uint8_t>(p)});
        t.ajouteCode(n, {14, 1, 0, static_cast<std::uint8_t>(q)});
        mesureNumerique(*t.f, n);
        return n;
    };
    EXPECT_NEAR(t.v(deuxVecteurs(166, u, v), 1), -90, precision);  // oriented from u to v
    EXPECT_NEAR(t.v(deuxVecteurs(166, v, u), 1), 90, precision);
    EXPECT_EQ(t.raison(deuxVecteurs(166, u, nul)), raisons::vecteursNuls);
    EXPECT_NEAR(t.v(deuxVecteurs(165, u, v), 1), 0, precision);
    const int w = t.ajoute(G::vecteur, {3, 4});
    EXPECT_NEAR(t.v(deuxVecteurs(165, w, w), 1), 25, precision);
    // Components of a vector in r (axes of length 2).
    const int abscisse = t.cible(G::reel, 3, {r}, 51);
    t.ajouteCode(abscisse, {14, 1, 0, static_cast<std::uint8_t>(w)});
    mesureNumerique(*t.f, abscisse);
    EXPECT_NEAR(t.v(abscisse, 1), 1.5, precision);
}

}  // namespace
}  // namespace flatfig
