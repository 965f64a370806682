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

// What cannot be computed yet: the cap of a sphere and a half-space (no
// phrase). Functions of two and three variables are prepared from their
// records.
TEST_F(SolidesCalcules, NonCalculables) {
    const auto c = point({0, 0, 0}), p = point({1, 0, 0}), q = point({0, 1, 0});
    const auto s = ajoute(fig, TgenreObjet::sphere, 172, "s", {0, 0, 0, 1, 1});
    EXPECT_EQ(calcule(objet(207, {c, p, q, c, s})), sansPhrase);
    EXPECT_EQ(calcule(objet(216, {}, {"xy;x+y"})), 0);
    EXPECT_EQ(calcule(objet(217, {}, {"xyz;x+y+z"})), 0);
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
