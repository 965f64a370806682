// Spheres, polyhedra, nets and round solids computed through the evaluation
// entry: their formulas into their values, the refusals of those values,
// and the solid records checked by their volumes against closed forms.
#include "volfig/modele/VXcalculAutres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "test/support/VerifieEnveloppe.h"
#include "test/volfig/modele/FigureAutresEssai.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXoperationsSolides.h"

namespace {

using namespace tests;
using volfig::Tvecteur;
constexpr double pi = std::numbers::pi;

struct SolidesCalcules : FigureAutres {
    std::vector<std::uint8_t> cube;  // corners of the unit cube
    void SetUp() override {
        FigureAutres::SetUp();
        for (int x : {0, 1})
            for (int y : {0, 1})
                for (int z : {0, 1}) cube.push_back(point({double(x), double(y), double(z)}));
    }
    double volumePolyedre(std::uint8_t o) {
        return volumeParFaces(*volfig::polyedreDePlace(fig, fig.objets[o].emplacementAnnexe));
    }
};

TEST_F(SolidesCalcules, Sphere) {
    const auto r = reel("r", 2);
    const auto c = point({1, 2, 3}, "C");
    const auto demi = ajoute(fig, TgenreObjet::uniteLongueur, 56, "U", {0.5, 0.5, 0, 0});
    const auto s = objet(172, {c}, {"r"});
    fig.objets[s].uniteLongueur = demi;
    ASSERT_EQ(calcule(s), 0);
    EXPECT_EQ((std::vector<double>{v(s, 1), v(s, 2), v(s, 3), v(s, 4), v(s, 5)}),
              (std::vector<double>{1, 2, 3, 1, 2}));
    const auto& record = std::get<volfig::TsolideSphere>(*volfig::solideDePlace(fig, fig.objets[s].emplacementAnnexe));
    EXPECT_VECTEUR_NEAR(record.centre, (Tvecteur{1, 2, 3}), 0);
    EXPECT_EQ(record.rayon, 1);
    for (double rayon : {0.0, -1.0, 5e-11}) {
        fixe(r, 1, rayon);
        EXPECT_EQ(calcule(s), 476) << rayon;
        EXPECT_EQ(v(s, 4), 1) << "the sphere keeps its radius";
    }
}

// Every polyhedron row reaches the hull: the cube's points, its image by a
// homothety of ratio 2, its part under a plane through its centre, its
// intersection with a cube shifted by a half.
TEST_F(SolidesCalcules, Polyedres) {
    const auto cubeO = objet(213, cube);
    ASSERT_EQ(calcule(cubeO), 0);
    EXPECT_NEAR(volumePolyedre(cubeO), 1, 1e-12);
    const auto sommets = objet(181, cube);
    ASSERT_EQ(calcule(sommets), 0);
    EXPECT_NEAR(volumePolyedre(sommets), 1, 1e-12);

    reel("r", 2);
    const auto homothetie = objet(41, {cube[0]}, {"r"});
    ASSERT_EQ(calcule(homothetie), 0);
    const auto image = objet(150, {cubeO, homothetie});
    ASSERT_EQ(calcule(image), 0);
    EXPECT_NEAR(volumePolyedre(image), 8, 1e-12);

    // The plane x + y + z = 1.5 and the origin's side of it.
    const auto p1 = point({1.5, 0, 0}), p2 = point({0, 1.5, 0}), p3 = point({0, 0, 1.5});
    const auto tronque = objet(174, {p1, p2, p3, cube[0], cubeO});
    ASSERT_EQ(calcule(tronque), 0);
    EXPECT_NEAR(volumePolyedre(tronque), 0.5, 1e-12);

    std::vector<std::uint8_t> decale;
    for (int x : {0, 1})
        for (int y : {0, 1})
            for (int z : {0, 1}) decale.push_back(point({x + 0.5, y + 0.5, z + 0.5}));
    const auto cube2 = objet(213, decale);
    ASSERT_EQ(calcule(cube2), 0);
    const auto commun = objet(176, {cubeO, cube2});
    ASSERT_EQ(calcule(commun), 0);
    EXPECT_NEAR(volumePolyedre(commun), 0.125, 1e-12);
}

// A vertex imposed inside the others is refused, and the message's texts
// name it and the face it stands against.
TEST_F(SolidesCalcules, SommetImposeRefuseNommeLeFautif) {
    const auto m = point({0.1, 0.1, 0.1}, "M");
    const auto a = point({0, 0, 0}, "A"), e = point({1, 0, 0}, "E"), c = point({0, 1, 0}, "C");
    const auto b = point({0, 0, 1}, "B");
    volfig::argumentMessage1 = "";
    volfig::argumentMessage2 = "";
    const auto o = objet(181, {a, e, c, b, m});
    EXPECT_EQ(calcule(o), 496);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "M");
    EXPECT_EQ(volfig::argumentMessage2.vue(), "AECB");
}

// Regular prism and pyramid on the square of circumradius 1 about the z
// axis (area 2): height 3 in a unit of 2, the height in space as value 3.
TEST_F(SolidesCalcules, PrismesPyramidesEtPatrons) {
    const auto h = reel("h", 3);
    const auto deux = ajoute(fig, TgenreObjet::uniteLongueur, 56, "U", {2, 2, 0, 0});
    const auto a = point({0, 0, 0}), b = point({0, 0, 1}), sommet = point({1, 0, 0});
    // The side count is a constant formula: the value stored stands.
    const auto prisme = objet(211, {a, b, sommet}, {"h", "4"}, {0, 4});
    const auto pyramide = objet(212, {a, b, sommet}, {"h", "4"}, {0, 4});
    fig.objets[prisme].uniteLongueur = deux;
    fig.objets[pyramide].uniteLongueur = deux;
    ASSERT_EQ(calcule(prisme), 0);
    EXPECT_EQ(v(prisme, 3), 6);
    EXPECT_NEAR(volumePolyedre(prisme), 12, 1e-12);
    ASSERT_EQ(calcule(pyramide), 0);
    EXPECT_NEAR(volumePolyedre(pyramide), 4, 1e-12);

    // Nets open by a coefficient in [0, 1].
    const auto k = reel("w", 0.5);
    const auto patron = objet(175, {prisme}, {"w"});
    EXPECT_EQ(calcule(patron), 0);
    for (double ouverture : {-0.1, 1.5}) {
        fixe(k, 1, ouverture);
        EXPECT_EQ(calcule(patron), 452) << ouverture;
    }
    fixe(k, 1, 1);
    EXPECT_EQ(calcule(patron), 0);

    for (double hauteur : {0.0, 5e-7, -1.0}) {
        fixe(h, 1, hauteur);
        EXPECT_EQ(calcule(prisme), 499) << hauteur;
        EXPECT_EQ(calcule(pyramide), 499) << hauteur;
    }
}

// Cylinder, cone and frustum of axis length 3: their radii from formulas.
TEST_F(SolidesCalcules, SolidesRonds) {
    reel("r", 2);
    reel("q", 1);
    const auto a = point({0, 0, 0}), b = point({0, 0, 3});
    const auto cylindre = objet(188, {a, b}, {"r"});
    const auto cone = objet(197, {b, a}, {"r"});
    const auto tronc = objet(201, {a, b}, {"r", "q"});
    struct Cas {
        std::uint8_t objet;
        double volume;
    };
    for (const Cas& k : {Cas{cylindre, pi * 4 * 3}, Cas{cone, pi * 4 * 3 / 3}, Cas{tronc, pi * 3 * (4 + 2 + 1) / 3}}) {
        ASSERT_EQ(calcule(k.objet), 0) << +k.objet;
        EXPECT_EQ(v(k.objet, 1), 2);
        EXPECT_NEAR(volfig::volumeSolide(fig, k.objet), k.volume, 1e-12) << +k.objet;
    }
    EXPECT_EQ(v(tronc, 2), 1);
    const auto nul = objet(188, {a, b}, {"0"});
    EXPECT_EQ(calcule(nul), 476);
    EXPECT_EQ(calcule(objet(201, {a, b}, {"r", "r/(q-1)"})), 425);
}

// Functions of two and three variables are prepared from their records.
TEST_F(SolidesCalcules, FonctionsDeDeuxEtTroisVariables) {
    EXPECT_EQ(calcule(objet(216, {}, {"xy;x+y"})), 0);
    EXPECT_EQ(calcule(objet(217, {}, {"xyz;x+y+z"})), 0);
}

// One cap of the sphere (centre (1, 2, 3), radius 2) and the half-space of
// the plane z = k through three points, on the side of a point: each row
// moves the plane and the point of the same object, so that every row also
// recovers from the one before. Expected values from the closed forms of a
// cap of height h: volume pi h^2 (3R - h) / 3, dome 2 pi R h, base disc of
// radius sqrt(R^2 - (h - R)^2).
TEST_F(SolidesCalcules, CalotteSelonLePlanEtLePoint) {
    const Tvecteur centre{1, 2, 3};
    const double r = 2;
    const auto a = point({0, 0, 0}), b = point({1, 0, 0}), c = point({0, 1, 0}), cote = point({0, 0, 0});
    const auto s = sphere(centre, r);
    const auto calotte = objet(207, {a, b, c, cote, s});
    struct Cas {
        const char* quoi;
        double plan, point;  // the plane z = plan, the point (0, 0, point)
        int phrase;
        double hauteur = 0;  // 2R: the whole ball, without a base circle
    };
    const Cas cas[] = {
        {"below the plane z = 4", 4, 0, 0, 3},
        {"above it", 4, 10, 0, 1},
        {"plane through the centre", 3, 0, 0, 2},
        {"ball wholly on the point's side", 6, 0, 0, 4},
        {"tangent plane, ball on the point's side", 5, 0, 0, 4},
        {"tangent plane, only the point of contact", 5, 10, 490},
        {"ball wholly on the other side", 6, 10, 490},
        {"back after undefined", 2, 10, 0, 3},
        {"point on the plane", 4, 4, 506},
        {"plane through the centre, point above", 3, 5, 0, 2},
    };
    for (const Cas& k : cas) {
        for (auto p : {a, b, c}) fixe(p, 3, k.plan);
        fixe(cote, 3, k.point);
        ASSERT_EQ(calcule(calotte), k.phrase) << k.quoi;
        if (k.phrase != 0) continue;
        const auto& record =
            std::get<volfig::TsolideCalotte>(*volfig::solideDePlace(fig, fig.objets[calotte].emplacementAnnexe));
        const double h = k.hauteur;
        const bool entier = h >= 2 * r;
        const double rho2 = entier ? 0 : r * r - (h - r) * (h - r);
        const double sens = k.point < k.plan ? 1 : -1;  // the plane's normal, out of the cap
        EXPECT_EQ(record.sansBase, entier ? 1 : 0) << k.quoi;
        EXPECT_VECTEUR_NEAR(record.centre, centre, 0);
        EXPECT_EQ(record.rayon, r);
        EXPECT_NEAR(record.rayonBase, std::sqrt(rho2), 1e-12) << k.quoi;
        EXPECT_VECTEUR_NEAR(volfig::normaleDePlan(record.planBase), (Tvecteur{0, 0, sens}), 1e-12);
        if (!entier) {
            EXPECT_VECTEUR_NEAR(record.centreBase, (Tvecteur{1, 2, k.plan}), 1e-12);
            EXPECT_NEAR(longueur(record.a), record.rayonBase, 1e-12);
            EXPECT_NEAR(longueur(record.b), record.rayonBase, 1e-12);
            EXPECT_NEAR(produitScalaire(record.a, record.b), 0, 1e-12);
            EXPECT_NEAR(record.a.z, 0, 1e-12);
            EXPECT_NEAR(record.b.z, 0, 1e-12);
        }
        EXPECT_NEAR(volfig::volumeSolide(fig, calotte), pi * h * h * (3 * r - h) / 3, 1e-12) << k.quoi;
        EXPECT_NEAR(volfig::aireSolide(fig, calotte), 2 * pi * r * h + pi * rho2, 1e-12) << k.quoi;
    }
    // An undefined sphere leaves the cap undefined.
    for (auto p : {a, b, c}) fixe(p, 3, 4);
    fixe(cote, 3, 0);
    fig.objets[s].indefini = 1;
    EXPECT_EQ(calcule(calotte), 421);
    fig.objets[s].indefini = 0;
    // Three aligned points make no plane.
    fixe(c, 1, 2);
    fixe(c, 2, 0);
    EXPECT_EQ(calcule(calotte), 478);
}

// The lower cap of the sphere (centre (1, 2, 3), radius 2) under z = 4:
// points inside, on and outside, and segments cut to it.
TEST_F(SolidesCalcules, CalottePointsEtSegments) {
    const auto calotte =
        objet(207, {point({0, 0, 4}), point({1, 0, 4}), point({0, 1, 4}), point({0, 0, 0}), sphere({1, 2, 3}, 2)});
    ASSERT_EQ(calcule(calotte), 0);
    const struct {
        Tvecteur p;
        bool dedans;
    } points[] = {
        {{1, 2, 3}, true},         {{1, 2, 1}, true},         {{1, 2, 4}, true},  // centre, lowest point, base
        {{1, 2, 4 + 1e-5}, false}, {{1, 2, 1 - 1e-5}, false}, {{1, 2, 4.5}, false},
        {{2.7, 2, 4}, true},       {{2.8, 2, 4}, false},  // the base circle's radius is sqrt(3)
    };
    for (const auto& k : points)
        EXPECT_EQ(volfig::pointDansSolide(fig, calotte, k.p.x, k.p.y, k.p.z), k.dedans) << k.p.x << " " << k.p.z;
    const double demiCorde = std::sqrt(4 - 0.25), rayonBase = std::sqrt(3.0);
    const struct {
        Tvecteur p, q;
        bool rien;
        Tvecteur attenduP, attenduQ;
    } segments[] = {
        {{1, 2, -5}, {1, 2, 10}, false, {1, 2, 1}, {1, 2, 4}},  // through the dome and the base
        {{1, 2, 10}, {1, 2, -5}, false, {1, 2, 4}, {1, 2, 1}},  // the other way
        {{-5, 2, 2.5}, {5, 2, 2.5}, false, {1 - demiCorde, 2, 2.5}, {1 + demiCorde, 2, 2.5}},
        {{-5, 2, 4.5}, {5, 2, 4.5}, true, {}, {}},              // in the ball, beyond the plane
        {{-5, 2, 4 + 1e-3}, {5, 2, 4 + 1e-3}, true, {}, {}},    // along the plane, outside
        {{-5, 2, 4}, {5, 2, 4}, false, {1 - rayonBase, 2, 4}, {1 + rayonBase, 2, 4}},  // in the base
        {{1, 2, 2}, {1, 2, 3}, false, {1, 2, 2}, {1, 2, 3}},    // wholly inside
        {{5, 5, 5}, {6, 6, 6}, true, {}, {}},
    };
    for (const auto& k : segments) {
        Tvecteur p = k.p, q = k.q;
        bool rien = !k.rien;
        volfig::decoupeSegmentParSolide(fig, calotte, p, q, rien);
        EXPECT_EQ(rien, k.rien) << k.p.z;
        if (k.rien) continue;
        EXPECT_VECTEUR_NEAR(p, k.attenduP, 1e-9);
        EXPECT_VECTEUR_NEAR(q, k.attenduQ, 1e-9);
    }
}

// Random spheres, planes and points: the caps on the two sides of a plane
// make the ball (volumes, areas less the base disc counted twice), a random
// point lies in a cap exactly when it lies in the ball on the cap's side,
// and what a segment keeps of a cap lies in it.
TEST_F(SolidesCalcules, CalottesAleatoiresContreLaBoule) {
    Hasard hasard(8123);
    const auto a = point({0, 0, 0}), b = point({1, 0, 0}), c = point({0, 1, 0});
    const auto cote = point({0, 0, 0}), oppose = point({0, 0, 0});
    const auto s = sphere({0, 0, 0}, 1);
    const auto calotte = objet(207, {a, b, c, cote, s}), autre = objet(207, {a, b, c, oppose, s});
    int coupees = 0;
    for (int essai = 0; essai < 300; ++essai) {
        const Tvecteur centre = hasard.vecteur(5);
        const double r = hasard.entre(0.5, 3);
        ecrit(s, 1, centre);
        fixe(s, 4, r);
        // A plane within 1.2 R of the centre, through three random points of it.
        const Tvecteur n = hasard.unitaire();
        const Tvecteur origine = centre + hasard.entre(-1.2 * r, 1.2 * r) * n;
        const Tvecteur u = hasard.travers(n), w = produitVectoriel(n, u);
        ecrit(a, 1, origine + hasard.entre(-2, 2) * u);
        ecrit(b, 1, origine + hasard.entre(-2, 2) * u + hasard.entre(0.5, 2) * w);
        ecrit(c, 1, origine + hasard.entre(0.5, 2) * u + hasard.entre(-2, 2) * w);
        const double e = (hasard.entre(0, 1) < 0.5 ? -1 : 1) * hasard.entre(0.1, 4);
        const Tvecteur pointCote = origine + e * n + hasard.entre(-3, 3) * u + hasard.entre(-3, 3) * w;
        ecrit(cote, 1, pointCote);
        ecrit(oppose, 1, pointCote - 2 * e * n);
        const int p1 = calcule(calotte), p2 = calcule(autre);
        const double boule = 4 * pi * r * r * r / 3;
        const double distance = std::abs(produitScalaire(centre - origine, n));
        if (std::abs(r - distance) < 1e-5) continue;  // tangent within the tolerance: either answer
        if (distance > r) {
            // One side holds the whole ball, the other nothing.
            ASSERT_TRUE((p1 == 0 && p2 == 490) || (p1 == 490 && p2 == 0)) << essai;
            EXPECT_NEAR(volfig::volumeSolide(fig, p1 == 0 ? calotte : autre), boule, 1e-9 * boule) << essai;
            continue;
        }
        ASSERT_EQ(p1, 0) << essai;
        ASSERT_EQ(p2, 0) << essai;
        ++coupees;
        EXPECT_NEAR(volfig::volumeSolide(fig, calotte) + volfig::volumeSolide(fig, autre), boule, 1e-9 * boule)
            << essai;
        const double disque = pi * (r * r - distance * distance);
        EXPECT_NEAR(volfig::aireSolide(fig, calotte) + volfig::aireSolide(fig, autre), 4 * pi * r * r + 2 * disque,
                    1e-9 * r * r)
            << essai;
        const double signe = e > 0 ? 1 : -1;  // the point's side of the plane
        for (int k = 0; k < 20; ++k) {
            const Tvecteur q = centre + hasard.vecteur(1.3 * r);
            const double dansBoule = r - longueur(q - centre), duCote = signe * produitScalaire(q - origine, n);
            if (std::abs(dansBoule) < 1e-5 || std::abs(duCote) < 1e-5) continue;
            EXPECT_EQ(volfig::pointDansSolide(fig, calotte, q.x, q.y, q.z), dansBoule > 0 && duCote > 0) << essai;
            EXPECT_EQ(volfig::pointDansSolide(fig, autre, q.x, q.y, q.z), dansBoule > 0 && duCote < 0) << essai;
        }
        Tvecteur p = centre + hasard.vecteur(2 * r), q = centre + hasard.vecteur(2 * r);
        const Tvecteur milieu = 0.5 * (p + q);
        const bool milieuDedans = volfig::pointDansSolide(fig, calotte, milieu.x, milieu.y, milieu.z);
        bool rien = false;
        volfig::decoupeSegmentParSolide(fig, calotte, p, q, rien);
        if (milieuDedans) EXPECT_FALSE(rien) << essai;
        if (rien) continue;
        for (const Tvecteur& bout : {p, q, 0.5 * (p + q)}) {
            EXPECT_LT(longueur(bout - centre), r + 1e-6) << essai;
            EXPECT_GT(signe * produitScalaire(bout - origine, n), -1e-6) << essai;
        }
    }
    EXPECT_GT(coupees, 100);
}

// Every row on degenerate input, its parents all one point and its
// formulas all one number: 0, then not-a-number, then huge, then negative.
// Each object ends undefined or with finite values; the sanitizers see
// every read and write.
TEST_F(SolidesCalcules, BalayageSansPlantage) {
    for (double x : {0.0, std::nan(""), 1e300, -1.0}) {
        volfig::placeObjetsDeBase(fig);
        reel("h", x);
        const auto p = point({0, 0, 0});
        for (const volfig::TcalculConstruction& l : volfig::calculsAutresObjets()) {
            commun::TnumeroPhrase phrase = 0;
            std::uint8_t valeurs = 0, parents = 0, codes = 0;
            TgenreObjet genre = TgenreObjet::aucun;
            volfig::descripteurConstruction(l.construction, phrase, valeurs, parents, genre, codes);
            const auto o = objet(l.construction, std::vector<std::uint8_t>(parents, p),
                                 std::vector<std::string>(codes, "h"));
            calcule(o);
            if (fig.objets[o].indefini != 0) continue;
            for (int k = 1; k <= fig.objets[o].nombreValeurs; ++k)
                EXPECT_TRUE(std::isfinite(v(o, k))) << +l.construction << " value " << k << " for " << x;
        }
    }
}

TEST(TableAutres, HorsDesAutresFamilles) {
    // The dispatch reaches every row: none makes a point or is claimed by the
    // lines-and-curves family.
    for (const volfig::TcalculConstruction& l : volfig::calculsAutresObjets())
        EXPECT_FALSE(volfig::constructionLigneOuCourbe(l.construction) ||
                     volfig::genreDeConstruction(l.construction) == commun::TgenreObjet::point)
            << +l.construction;
}

}  // namespace
