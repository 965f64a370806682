// Polyhedra and polygons of a figure computed from their parents: hulls of
// points and solids, imposed vertices naming the culprit, sections,
// truncations and intersections of a unit cube against closed forms, and a
// seeded sweep of random planes checked against an independent formula for
// the part of a cube under a plane.
#include "volfig/modele/VXpolyedres.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "test/support/VerifieEnveloppe.h"
#include "test/volfig/modele/FigureVolfigEssai.h"

namespace {

using commun::TgenreObjet;
using volfig::TfigureVolfig;
using volfig::Tvecteur;
namespace c = volfig::constructionSolide;
namespace err = volfig::erreurPolyedre;

struct FigureSolides : ::testing::Test {
    std::unique_ptr<TfigureVolfig> f = tests::figureVideVolfig();
    std::vector<std::uint8_t> cube;  // its 8 corners, A..H
    void SetUp() override {
        volfig::creeTableSolides(*f);
        const char* noms[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
        int k = 0;
        for (int x : {0, 1})
            for (int y : {0, 1})
                for (int z : {0, 1}) cube.push_back(tests::ajoutePoint(*f, noms[k++], x, y, z));
    }
    void TearDown() override { volfig::libereTableSolides(*f); }

    std::uint8_t point(double x, double y, double z) { return tests::ajoutePoint(*f, "", x, y, z); }
    // A solid object with its record, computed.
    std::uint8_t solide(TgenreObjet genre, volfig::TnumeroConstruction construction, std::vector<std::uint8_t> parents,
                        std::vector<double> valeurs = {}) {
        const std::uint8_t o = tests::ajoute(*f, genre, construction, "", std::move(valeurs), std::move(parents));
        f->objets[o].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, genre));
        volfig::calculeSolide(*f, o, arguments);
        return o;
    }
    std::uint8_t polyedre(std::vector<std::uint8_t> points) {
        return solide(TgenreObjet::polyedreConvexe, c::polyedreEnveloppe, std::move(points));
    }
    const volfig::TsolidePolyedre& record(std::uint8_t o) {
        return *volfig::polyedreDePlace(*f, f->objets[o].emplacementAnnexe);
    }
    commun::TnumeroPhrase erreur(std::uint8_t o) { return f->objets[o].phraseErreur; }
    volfig::TargumentsSolide arguments;
};

double airePolygone(const volfig::TsolidePolyedre& s) {
    const auto& face = s.faces[1];
    Tvecteur somme;
    for (int k = 1; k + 1 < face.nombreSommets; ++k) {
        const Tvecteur& p0 = s.sommets[face.sommets[0]];
        const Tvecteur t = produitVectoriel(s.sommets[face.sommets[k]] - p0, s.sommets[face.sommets[k + 1]] - p0);
        somme = somme + t;
    }
    return 0.5 * std::sqrt(produitScalaire(somme, somme));
}

TEST_F(FigureSolides, EnveloppeDePointsEtDeSolides) {
    const auto cubeO = polyedre(cube);
    ASSERT_EQ(erreur(cubeO), 0);
    EXPECT_EQ(record(cubeO).nombreFaces, 6);
    EXPECT_NEAR(record(cubeO).centre.x, 0.5, 1e-15);
    // A hull of a solid and a point: the solid's vertices, then the point.
    const auto pointe = point(0.5, 0.5, 2);
    const auto maison = polyedre({cubeO, pointe});
    ASSERT_EQ(erreur(maison), 0);
    EXPECT_EQ(record(maison).nombreSommets, 9);
    EXPECT_NEAR(tests::volumeParFaces(record(maison)), 1 + 1.0 / 3, 1e-12);
    // Other kinds of parents are skipped; fewer than three points: 503.
    const auto k = tests::ajoute(*f, TgenreObjet::reel, 1, "k", {2});
    EXPECT_EQ(erreur(polyedre({cube[0], k, cube[1]})), err::alignes);
    // A polygon from points of a face.
    const auto carre = solide(TgenreObjet::polygoneConvexe, c::polygoneEnveloppe, {cube[0], cube[2], cube[6], cube[4], cube[1]});
    EXPECT_EQ(erreur(carre), 504);
}

TEST_F(FigureSolides, SommetsImposesNommentLeFautif) {
    std::vector<std::uint8_t> p{cube[0], cube[4], cube[2], cube[1]};  // A, E, C, B
    p.push_back(tests::ajoutePoint(*f, "M", 0.1, 0.1, 0.1));
    const auto o = solide(TgenreObjet::polyedreConvexe, c::polyedreDeSommets, p);
    EXPECT_EQ(erreur(o), 496);
    EXPECT_EQ(f->objets[o].indefini, 1);
    EXPECT_EQ(arguments.premier.vue(), "M");
    EXPECT_EQ(arguments.second.vue(), "AECB");

    const auto milieu = tests::ajoutePoint(*f, "I", 0.5, 0, 0);
    std::vector<std::uint8_t> q = cube;
    q.push_back(milieu);
    solide(TgenreObjet::polyedreConvexe, c::polyedreDeSommets, q);
    EXPECT_EQ(arguments.premier.vue(), "I");
    // The edge from (0,0,0) to (1,0,0), its ends in the order of the walk.
    EXPECT_TRUE(arguments.second.vue() == "AE" || arguments.second.vue() == "EA") << arguments.second.texte();

    const auto centreFace = tests::ajoutePoint(*f, "J", 0.5, 0.5, 0);
    const auto carre = solide(TgenreObjet::polygoneConvexe, c::polygoneDeSommets, {cube[0], cube[2], cube[6], cube[4], centreFace});
    EXPECT_EQ(erreur(carre), 498);
    EXPECT_EQ(arguments.premier.vue(), "J");
    EXPECT_EQ(arguments.second.size(), 4u);

    const auto double_ = tests::ajoutePoint(*f, "K", 1, 1, 1);
    q = cube;
    q.push_back(double_);
    solide(TgenreObjet::polyedreConvexe, c::polyedreDeSommets, q);
    EXPECT_EQ(arguments.premier.vue(), "H");
    EXPECT_EQ(arguments.second.vue(), "K");
}

TEST_F(FigureSolides, Sections) {
    const auto cubeO = polyedre(cube);
    // x + y + z = 1.5: a regular hexagon of area 3 sqrt(3) / 4.
    const auto hexagone = solide(TgenreObjet::polygoneConvexe, c::section,
                                 {cubeO, point(1.5, 0, 0), point(0, 1.5, 0), point(0, 0, 1.5)});
    ASSERT_EQ(erreur(hexagone), 0);
    const auto& h = record(hexagone);
    ASSERT_EQ(h.faces[1].nombreSommets, 6);
    EXPECT_NEAR(airePolygone(h), 3 * std::sqrt(3.0) / 4, 1e-12);
    for (int k = 0; k < 6; ++k) {
        const Tvecteur cote = h.sommets[h.faces[1].sommets[k + 1]] - h.sommets[h.faces[1].sommets[k]];
        EXPECT_NEAR(std::sqrt(produitScalaire(cote, cote)), std::sqrt(0.5), 1e-12);
    }
    // A plane holding a face: that face.
    const auto face = solide(TgenreObjet::polygoneConvexe, c::section, {cubeO, cube[1], cube[3], cube[5]});
    ASSERT_EQ(erreur(face), 0);
    EXPECT_NEAR(airePolygone(record(face)), 1, 1e-12);
    // Through a corner only, or missing the cube: 494; a flat plane: 478.
    EXPECT_EQ(erreur(solide(TgenreObjet::polygoneConvexe, c::section, {cubeO, point(0, 0, 0), point(-1, 1, 0), point(-1, 0, 1)})),
              err::planNonSecant);
    EXPECT_EQ(erreur(solide(TgenreObjet::polygoneConvexe, c::section, {cubeO, point(5, 0, 0), point(5, 1, 0), point(5, 0, 1)})),
              err::planNonSecant);
    EXPECT_EQ(erreur(solide(TgenreObjet::polygoneConvexe, c::section, {cubeO, cube[0], cube[1], cube[1]})),
              err::planNonValide);
}

TEST_F(FigureSolides, Troncatures) {
    const auto cubeO = polyedre(cube);
    const auto plan = [&](double t) {
        return std::array<std::uint8_t, 3>{point(t, 0, 0), point(0, t, 0), point(0, 0, t)};
    };
    struct Cas {
        double t;
        Tvecteur cote;
        commun::TnumeroPhrase erreur;
        double volume;
    };
    const Cas cas[] = {
        {1.0, {0, 0, 0}, 0, 1.0 / 6},      // the corner tetrahedron
        {1.0, {1, 1, 1}, 0, 5.0 / 6},      // the rest
        {1.5, {0, 0, 0}, 0, 0.5},          // through the centre
        {3.0, {0, 0, 0}, 0, 1},            // all of it
        {4.0, {5, 5, 5}, err::demiEspaceNonSecant, 0},  // beyond the cube
        {3.0, {2, 2, 2}, err::demiEspaceNonSecant, 0},  // touching at a corner only
        {1.0, {1, 0, 0}, err::demiEspaceNonDefini, 0},  // the side point on the plane
    };
    for (const Cas& k : cas) {
        const auto p = plan(k.t);
        const auto o = solide(TgenreObjet::polyedreConvexe, c::troncature,
                              {p[0], p[1], p[2], point(k.cote.x, k.cote.y, k.cote.z), cubeO});
        EXPECT_EQ(erreur(o), k.erreur) << k.t;
        if (k.erreur == 0) {
            EXPECT_NEAR(tests::volumeParFaces(record(o)), k.volume, 1e-12) << k.t;
        }
    }
}

TEST_F(FigureSolides, Intersections) {
    const auto cubeO = polyedre(cube);
    std::vector<std::uint8_t> decale, voisin;
    for (int x : {0, 1})
        for (int y : {0, 1})
            for (int z : {0, 1}) {
                decale.push_back(point(x + 0.5, y + 0.5, z + 0.5));
                voisin.push_back(point(x + 1, y, z));
            }
    const auto cube2 = polyedre(decale);
    const auto o = solide(TgenreObjet::polyedreConvexe, c::intersection, {cubeO, cube2});
    ASSERT_EQ(erreur(o), 0);
    EXPECT_EQ(record(o).nombreFaces, 6);
    EXPECT_NEAR(tests::volumeParFaces(record(o)), 0.125, 1e-12);
    // A pyramid on the top face cut by the shifted cube: cut by the one with fewer faces.
    const auto pyramide = polyedre({cube[1], cube[3], cube[5], cube[7], point(0.5, 0.5, 2)});
    const auto bout = solide(TgenreObjet::polyedreConvexe, c::intersection, {pyramide, cube2});
    ASSERT_EQ(erreur(bout), 0);
    // The quarter x, y >= 0.5 of the pyramid (apex height 1 over the face
    // z = 1) below z = 1.5: the integral of (2 - z)^2 / 4 from 1 to 1.5.
    EXPECT_NEAR(tests::volumeParFaces(record(bout)), 7.0 / 96, 1e-12);
    // Touching along a face: 497.
    EXPECT_EQ(erreur(solide(TgenreObjet::polyedreConvexe, c::intersection, {cubeO, polyedre(voisin)})),
              err::polyedresNonSecants);
}

TEST_F(FigureSolides, TropDePoints) {
    // Two 40-gon prisms (80 points each) and a point: 161.
    const auto axe1 = point(10, 10, 0), axe2 = point(10, 10, 1), sommet = point(12, 10, 0);
    const auto prisme = solide(TgenreObjet::polyedreConvexe, c::prismeRegulier, {axe1, axe2, sommet}, {1, 40, 3});
    ASSERT_EQ(erreur(prisme), 0);
    EXPECT_EQ(record(prisme).nombreSommets, 80);
    EXPECT_EQ(record(prisme).nombreAretes, 120);
    const auto autre = solide(TgenreObjet::polyedreConvexe, c::prismeRegulier, {axe1, axe2, sommet}, {1, 40, -3});
    EXPECT_EQ(erreur(polyedre({prisme, autre})), 0);
    EXPECT_EQ(erreur(polyedre({prisme, autre, cube[0]})), err::tropDeSommets);
    // The section of the 40-gon prism across its axis: a 40-gon, the largest face.
    const auto section = solide(TgenreObjet::polygoneConvexe, c::section, {prisme, point(0, 0, 1), point(1, 0, 1), point(0, 1, 1)});
    ASSERT_EQ(erreur(section), 0);
    EXPECT_EQ(record(section).faces[1].nombreSommets, 40);
}

TEST_F(FigureSolides, Images) {
    const auto cubeO = polyedre(cube);
    // x' = 1 + 2y, y' = -x, z' = 3 + z / 2: volume times |det| = 1.
    const auto t = tests::ajoute(*f, TgenreObjet::transformation, 1, "t", {1, 0, 2, 0, 0, -1, 0, 0, 3, 0, 0, 0.5});
    const auto image = solide(TgenreObjet::polyedreConvexe, c::imagePolyedre, {cubeO, t});
    ASSERT_EQ(erreur(image), 0);
    const auto& s = record(image);
    EXPECT_EQ(s.nombreFaces, 6);
    EXPECT_NEAR(tests::volumeParFaces(s), 1, 1e-12);
    EXPECT_EQ(s.sommets[8].x, 3);  // H = (1, 1, 1)
    EXPECT_EQ(s.sommets[8].y, -1);
    EXPECT_EQ(s.sommets[8].z, 3.5);
    // The base frame is the identity; a flattening map makes a flat solid.
    EXPECT_NEAR(tests::volumeParFaces(record(solide(TgenreObjet::polyedreConvexe, c::imagePolyedre, {cubeO, 1}))), 1,
                1e-12);
    const auto plat = tests::ajoute(*f, TgenreObjet::transformation, 1, "p", {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(erreur(solide(TgenreObjet::polyedreConvexe, c::imagePolyedre, {cubeO, plat})), 474);
    // A polygon's image stays a polygon.
    const auto carre = solide(TgenreObjet::polygoneConvexe, c::polygoneEnveloppe, {cube[0], cube[2], cube[6], cube[4]});
    const auto imageCarre = solide(TgenreObjet::polygoneConvexe, c::imagePolygone, {carre, t});
    ASSERT_EQ(erreur(imageCarre), 0);
    EXPECT_EQ(record(imageCarre).faces[1].nombreSommets, 4);
    EXPECT_NEAR(airePolygone(record(imageCarre)), 2, 1e-12);
}

// The volume of {x in [0,1]^3 : n.x <= t} by inclusion and exclusion over the
// cube's corners (n with no zero component), and the area of its cut.
void partieSousPlan(Tvecteur n, double t, double& volume, double& aire) {
    // Flip the axes of negative components: x -> 1 - x.
    for (double* a : {&n.x, &n.y, &n.z})
        if (*a < 0) {
            t -= *a;
            *a = -*a;
        }
    volume = aire = 0;
    for (int coin = 0; coin < 8; ++coin) {
        const double nv = (coin & 1 ? n.x : 0) + (coin & 2 ? n.y : 0) + (coin & 4 ? n.z : 0);
        const double signe = __builtin_popcount(coin) % 2 ? -1 : 1;
        const double reste = std::max(0.0, t - nv);
        volume += signe * reste * reste * reste;
        aire += signe * reste * reste;
    }
    volume /= 6 * n.x * n.y * n.z;
    aire /= 2 * n.x * n.y * n.z;  // d(volume)/dt with |n| = 1
}

TEST_F(FigureSolides, PlansAleatoires) {
    const auto cubeO = polyedre(cube);
    std::mt19937 gen(1174);
    std::normal_distribution<double> g;
    std::uniform_real_distribution<double> u(0.05, 0.95);
    int coupes = 0;
    // 30 planes of 6 objects each: the figure and its solid table have room.
    for (int essai = 0; essai < 30; ++essai) {
        Tvecteur n{g(gen), g(gen), g(gen)};
        volfig::normalise(n);
        if (std::min({std::abs(n.x), std::abs(n.y), std::abs(n.z)}) < 0.05) continue;
        // A plane through a point of the cube, given by three of its points.
        const Tvecteur q{u(gen), u(gen), u(gen)};
        Tvecteur a, b;
        volfig::completeBase(n, a, b);
        const auto p1 = point(q.x, q.y, q.z);
        const auto p2 = point(q.x + a.x, q.y + a.y, q.z + a.z);
        const auto p3 = point(q.x + b.x, q.y + b.y, q.z + b.z);
        double volume = 0, aire = 0;
        partieSousPlan(n, produitScalaire(n, q), volume, aire);
        // The kept side is the one of q - n.
        const auto cote = point(q.x - n.x, q.y - n.y, q.z - n.z);
        const auto tronque = solide(TgenreObjet::polyedreConvexe, c::troncature, {p1, p2, p3, cote, cubeO});
        const auto section = solide(TgenreObjet::polygoneConvexe, c::section, {cubeO, p1, p2, p3});
        ASSERT_EQ(erreur(tronque), 0) << essai;
        ASSERT_EQ(erreur(section), 0) << essai;
        EXPECT_NEAR(tests::volumeParFaces(record(tronque)), volume, 1e-9) << essai;
        EXPECT_NEAR(airePolygone(record(section)), aire, 1e-9) << essai;
        ++coupes;
    }
    EXPECT_GT(coupes, 20);
}

}  // namespace
