// Projection helpers: the view's bounds, integer coordinates, the window's
// edges, the isolated plane and the screen-position record.
#include "volfig/modele/VXprojection.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXcalculVectoriel.h"

namespace {

TEST(ProjectionVolfig, LimitesDeLaVue) {
    volfig::TfigureVolfig f;
    f.borneInferieure = -50;
    f.borneSuperieure = 50;
    struct Cas {
        double v;
        bool hors;
    };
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
    EXPECT_EQ(f.borneSuperieure, 50);
    EXPECT_EQ(f.borneInferieure, -50);
    EXPECT_EQ(f.echelleEntiere, 10240);
    EXPECT_DOUBLE_EQ(f.pasFin, 0.35);
    EXPECT_EQ(f.centreEcranX, 245.5);
    EXPECT_EQ(f.centreEcranY, 131.5);
    EXPECT_DOUBLE_EQ(f.pixelsParUnite, 26.3);
    EXPECT_EQ(f.borneSuperieure, defaut.borneSuperieure);
    EXPECT_EQ(f.echelleEntiere, defaut.echelleEntiere);
    EXPECT_NEAR(f.rotations[0], -0.349065850398866, 1e-15);
    EXPECT_NEAR(f.rotations[1], 0.436332312998582, 1e-15);

    f.taille = 4;
    f.rapportUnite = 0.25;
    ASSERT_TRUE(volfig::calculeEchellesVue(f));
    EXPECT_EQ(f.borneSuperieure, 8);
    EXPECT_EQ(f.echelleEntiere, 64000);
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
    EXPECT_EQ(volfig::echelle(f, 2.5), 2);
    EXPECT_EQ(volfig::echelle(f, 3.5), 4);
    EXPECT_EQ(volfig::echelle(f, 1e12), 2000000000);  // clamped, never wrapped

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
    f.fenetre.largeurFenetre = 491;
    f.fenetre.hauteurFenetre = 263;
    EXPECT_FALSE(volfig::horsFenetre(f, 0, 0));
    EXPECT_FALSE(volfig::horsFenetre(f, 491, 263));
    EXPECT_TRUE(volfig::horsFenetre(f, 492, 0));
    EXPECT_TRUE(volfig::horsFenetre(f, 0, 264));
    EXPECT_TRUE(volfig::horsFenetre(f, -1, 5));
    EXPECT_TRUE(volfig::horsFenetre(f, 5, -1));
}

TEST(ProjectionVolfig, PlanIsole) {
    volfig::TfigureVolfig f;
    f.equationPlanIsole = {0, 0, 1, -2};
    f.echelleEntiere = 1000;
    f.constantePlanIsoleEchelle = -2000;
    EXPECT_TRUE(volfig::pointDansPlanIsole(f, 5, 7, 2009));
    EXPECT_FALSE(volfig::pointDansPlanIsole(f, 5, 7, 2010));
    f.planIsoleIndefini = 1;
    EXPECT_FALSE(volfig::pointDansPlanIsole(f, 5, 7, 2000));
}

TEST(ProjectionVolfig, PositionsEcran) {
    volfig::TpositionEcran p;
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
    EXPECT_EQ(p.drapeaux, 0);
    volfig::fixePosition(p, false, 32760.01, -32760.01);
    EXPECT_EQ(volfig::pixelX(p), 32760);
    EXPECT_EQ(volfig::pixelY(p), -32760);

    // Every stored value rounds to its nearest pixel, halves to even, as the
    // general rounding of the quotient does: the ends of the range, the
    // halves and their neighbours each side of zero, and random values.
    std::mt19937 tirage(66);
    std::vector<std::int32_t> valeurs = {INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX - 1, -1048320, 1048320};
    for (std::int32_t v = -200; v <= 200; ++v) valeurs.push_back(v);
    for (int i = 0; i < 100000; ++i) {
        const auto v = static_cast<std::int32_t>(tirage());
        const std::int32_t multiple = v / 64 * 32;
        valeurs.insert(valeurs.end(), {v, multiple + 16, multiple - 16, multiple + 15, multiple + 17});
    }
    int differences = 0;
    for (const std::int32_t v : valeurs) {
        p.x = v;
        p.y = -(v / 2);
        differences += volfig::pixelX(p) != volfig::arrondiBorne(v / 32.0);
        differences += volfig::pixelY(p) != volfig::arrondiBorne(-(v / 2) / 32.0);
    }
    EXPECT_EQ(differences, 0);

    volfig::fixePositionCachee(p, true);
    EXPECT_TRUE(volfig::positionCachee(p));
    volfig::fixePositionCachee(p, false);
    EXPECT_FALSE(volfig::positionCachee(p));

    volfig::fixePositionDefinie(p, false, 1, 2);
    EXPECT_EQ(p.drapeaux, 128);
    EXPECT_EQ(p.y, 64);
    p.drapeaux = 3;
    volfig::fixePositionDefinie(p, true, 7, 8);  // undefined: x and y kept
    EXPECT_EQ(p.drapeaux, 0);
    EXPECT_EQ(p.x, 32);
    EXPECT_EQ(p.y, 64);
}

}  // namespace

namespace {

// Window pixel of a world point through the camera, unrounded.
struct PixelReel {
    double x, y;
};
PixelReel pixelParLesLignes(const volfig::TfigureVolfig& f, double x, double y, double z) {
    const volfig::TpointEntier p{volfig::echelle(f, x), volfig::echelle(f, y), volfig::echelle(f, z)};
    const auto& a = f.premiereLigneProjection;
    const auto& b = f.secondeLigneProjection;
    return {a[0] * p.x + a[1] * p.y + a[2] * p.z + f.centreEcranX, b[0] * p.x + b[1] * p.y + b[2] * p.z + f.centreEcranY};
}

TEST(PerspectiveVolfig, VueSansRotation) {
    volfig::TfigureVolfig f;
    f.rotations = {0, 0, 0};
    volfig::calculeParametresPerspective(f);
    EXPECT_EQ(f.borneSuperieure, 50);
    EXPECT_EQ(f.echelleEntiere, 10240);
    const double u = f.pixelsParUnite;  // 26.3
    struct Cas {
        double x, y, z;
        double px, py;  // pixels from the origin's
    };
    // (0,1,0) one unit right, (0,0,1) one unit up, (1,0,0) towards the viewer.
    const Cas orthogonale[] = {{0, 1, 0, u, 0}, {0, 0, 1, 0, -u}, {1, 0, 0, 0, 0}, {2, -1, 3, -u, -3 * u}};
    for (const Cas& c : orthogonale) {
        const PixelReel p = pixelParLesLignes(f, c.x, c.y, c.z);
        EXPECT_NEAR(p.x - f.centreEcranX, c.px, 1e-9) << c.x << c.y << c.z;
        EXPECT_NEAR(p.y - f.centreEcranY, c.py, 1e-9) << c.x << c.y << c.z;
    }
    EXPECT_EQ(f.directionVue, (std::array<double, 3>{1, 0, 0}));
    EXPECT_EQ(f.directionProfondeur, (std::array<double, 3>{1, 0, 0}));
    EXPECT_EQ(volfig::projeteX(f, {0, 10240, 0}), 272);  // 245.5 + 26.3 = 271.8

    // Oblique: a unit of depth moves a point 0.3 unit left and 0.3 unit down.
    f.projectionOblique = 1;
    volfig::calculeParametresPerspective(f);
    const PixelReel p = pixelParLesLignes(f, 1, 0, 0);
    EXPECT_NEAR(p.x - f.centreEcranX, -0.3 * u, 1e-9);
    EXPECT_NEAR(p.y - f.centreEcranY, 0.3 * u, 1e-9);
    EXPECT_EQ(f.directionVue, (std::array<double, 3>{1, 0, 0}));  // the view itself is not skewed
    // The depth direction is normal to both skewed screen axes.
    const auto& n = f.directionProfondeur;
    EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1, 1e-12);
    for (const auto& ligne : {f.premiereLigneProjection, f.secondeLigneProjection})
        EXPECT_NEAR(n[0] * ligne[0] + n[1] * ligne[1] + n[2] * ligne[2], 0, 1e-15);
    EXPECT_GT(n[0], 0);  // towards the viewer's side
}

// A square window takes its width; a doubled ratio halves the view range and
// doubles the integer scale; an isolated plane's constant follows the scale.
TEST(PerspectiveVolfig, FenetreZoomEtPlanIsole) {
    volfig::TfigureVolfig f;
    f.fenetre.largeurFenetre = f.fenetre.hauteurFenetre = 300;
    f.planIsole = 1;
    f.equationPlanIsole = {0, 0, 1, -2};
    volfig::calculeParametresPerspective(f);
    EXPECT_DOUBLE_EQ(f.pixelsParUnite, 30);
    EXPECT_EQ(f.constantePlanIsoleEchelle, -20480);
    f.rapportUnite = 0.2;
    volfig::calculeParametresPerspective(f);
    EXPECT_EQ(f.borneSuperieure, 25);
    EXPECT_EQ(f.echelleEntiere, 20480);
    EXPECT_EQ(f.constantePlanIsoleEchelle, -40960);
    EXPECT_FALSE(volfig::horsLimitesVue(f, 25));
    EXPECT_TRUE(volfig::horsLimitesVue(f, 25.0001));
    // An unusable ratio changes nothing.
    const auto lignes = f.premiereLigneProjection;
    f.rapportUnite = 0;
    f.rotations = {1, 1, 1};
    volfig::calculeParametresPerspective(f);
    EXPECT_EQ(f.premiereLigneProjection, lignes);
    EXPECT_EQ(f.echelleEntiere, 20480);
}

// Rotations about the fixed axes, written out as matrices: z by alpha, then
// y by beta, then x by gamma, each right-handed.
using Matrice = std::array<std::array<double, 3>, 3>;
Matrice produit(const Matrice& a, const Matrice& b) {
    Matrice m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) m[i][j] += a[i][k] * b[k][j];
    return m;
}
Matrice rotationVue(double alpha, double beta, double gamma) {
    const double ca = std::cos(alpha), sa = std::sin(alpha), cb = std::cos(beta), sb = std::sin(beta),
                 cg = std::cos(gamma), sg = std::sin(gamma);
    const Matrice z{{{ca, -sa, 0}, {sa, ca, 0}, {0, 0, 1}}};
    const Matrice y{{{cb, 0, sb}, {0, 1, 0}, {-sb, 0, cb}}};
    const Matrice x{{{1, 0, 0}, {0, cg, -sg}, {0, sg, cg}}};
    return produit(x, produit(y, z));
}

// Seeded random views: the point projected through the camera's rows lands
// where turning it by the three angles and keeping its screen components
// (skewed by the oblique parameters) puts it; the view direction is the world
// vector the rotation sends to the viewer.
TEST(PerspectiveVolfig, ProjectionEgaleRotationPuisProjection) {
    std::mt19937 hasard(20261215);
    std::uniform_real_distribution<double> angle(-std::numbers::pi, std::numbers::pi);
    std::uniform_real_distribution<double> unite(-1, 1);
    std::uniform_int_distribution<int> cote(50, 1200);
    for (int essai = 0; essai < 200; ++essai) {
        volfig::TfigureVolfig f;
        f.rotations = {angle(hasard), angle(hasard), angle(hasard)};
        f.fenetre.largeurFenetre = cote(hasard);
        f.fenetre.hauteurFenetre = cote(hasard);
        f.rapportUnite = 0.05 + 0.3 * (unite(hasard) + 1);
        f.positionX = 0.5 + 0.4 * unite(hasard);
        f.projectionOblique = essai % 2;
        f.parametresObliques = {unite(hasard), unite(hasard)};
        volfig::calculeParametresPerspective(f);
        const Matrice r = rotationVue(f.rotations[0], f.rotations[1], f.rotations[2]);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.directionVue[i], r[0][i], 1e-12) << essai;
        // What the drawing hides follows the direction the picture is drawn
        // along: the view itself, to the last bit, unless the projection is oblique.
        if (f.projectionOblique == 0) EXPECT_EQ(f.directionProfondeur, f.directionVue) << essai;
        for (int point = 0; point < 10; ++point) {
            const double h = f.borneSuperieure;
            const std::array<double, 3> p{h * unite(hasard), h * unite(hasard), h * unite(hasard)};
            std::array<double, 3> q{};
            for (int i = 0; i < 3; ++i) q[i] = r[i][0] * p[0] + r[i][1] * p[1] + r[i][2] * p[2];
            const double profondeur = f.projectionOblique != 0 ? q[0] : 0;
            const double x = f.centreEcranX + f.pixelsParUnite * (q[1] + f.parametresObliques[0] * profondeur);
            const double y = f.centreEcranY - f.pixelsParUnite * (q[2] + f.parametresObliques[1] * profondeur);
            // The integer coordinates are within half a unit of the point:
            // a few thousandths of a pixel at most here.
            const PixelReel lu = pixelParLesLignes(f, p[0], p[1], p[2]);
            EXPECT_NEAR(lu.x, x, 0.01) << essai;
            EXPECT_NEAR(lu.y, y, 0.01) << essai;
            const volfig::TpointEntier e{volfig::echelle(f, p[0]), volfig::echelle(f, p[1]), volfig::echelle(f, p[2])};
            EXPECT_LE(std::fabs(volfig::projeteX(f, e) - x), 0.52) << essai;
            EXPECT_LE(std::fabs(volfig::projeteY(f, e) - y), 0.52) << essai;
        }
    }
}

}  // namespace
