// Free points in convex polygons: the frame's coordinates, the pull back
// onto the nearest edge along the line to the centre, a point that follows
// its polygon, polygons up to 40 vertices, the table of frames, and seeded
// checks: random points of random polygons come back from their
// coordinates, and random placement picks the fan triangles in proportion
// to their areas.
#include "volfig/modele/VXpointsPolygone.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "commun/baseProc.h"
#include "test/support/VerifieEnveloppe.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXenveloppe.h"
#include "volfig/modele/VXmesuresConstruction.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXpositionsLibres.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using commun::TgenreObjet;
using volfig::Tvecteur;
constexpr double pi = std::numbers::pi;

struct PointsPolygone : ::testing::Test {
    std::unique_ptr<volfig::TfigureVolfig> f = tests::figureVideVolfig();
    void SetUp() override {
        volfig::creeTableSolides(*f);
        volfig::creeTablePolygones(*f);
    }
    void TearDown() override {
        volfig::libereTablePolygones(*f);
        volfig::libereTableSolides(*f);
    }
    std::uint8_t polygone(const std::vector<Tvecteur>& points) {
        const auto o = tests::ajoute(*f, TgenreObjet::polygoneConvexe, 135, "", {});
        f->objets[o].emplacementAnnexe =
            static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, TgenreObjet::polygoneConvexe));
        place(o, points);
        return o;
    }
    // The polygon's record made again from these points.
    void place(std::uint8_t o, const std::vector<Tvecteur>& points) {
        auto& s = *volfig::polyedreDePlace(*f, f->objets[o].emplacementAnnexe);
        tests::remplitSolide(s, points, true);
        std::uint8_t indefini = 0;
        commun::TnumeroPhrase erreur = 0;
        volfig::enveloppePolygone(s, indefini, erreur);
        ASSERT_EQ(erreur, 0);
        s.centre = volfig::centreSommets(s);
    }
    std::uint8_t point(std::uint8_t polygone, double u, double v) {
        const auto o = tests::ajoute(*f, TgenreObjet::point, volfig::pointLibreDansPolygone, "", {0, 0, 0, u, v},
                                     {polygone});
        f->objets[o].emplacementAnnexe = volfig::creePolygonePourObjet(*f, volfig::pointLibreDansPolygone);
        EXPECT_NE(f->objets[o].emplacementAnnexe, 0);
        volfig::placePointPolygone(*f, o);
        return o;
    }
    Tvecteur position(std::uint8_t o) { return {volfig::valeur1(*f, o), volfig::valeur2(*f, o), volfig::valeur3(*f, o)}; }
    const volfig::TcadrePolygone& cadre(std::uint8_t o) { return *volfig::cadreDePlace(*f, f->objets[o].emplacementAnnexe); }
    const volfig::TsolidePolyedre& record(std::uint8_t o) {
        return *volfig::polyedreDePlace(*f, f->objets[o].emplacementAnnexe);
    }
};

void attendProche(const Tvecteur& a, const Tvecteur& b, double tol, const char* quoi) {
    EXPECT_NEAR(a.x, b.x, tol) << quoi;
    EXPECT_NEAR(a.y, b.y, tol) << quoi;
    EXPECT_NEAR(a.z, b.z, tol) << quoi;
}

// The vertices of a regular n-gon of radius r in the plane through c spanned by e1, e2.
std::vector<Tvecteur> regulier(int n, double r, Tvecteur c, Tvecteur e1, Tvecteur e2) {
    std::vector<Tvecteur> p;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * pi * k / n;
        p.push_back({c.x + r * (std::cos(a) * e1.x + std::sin(a) * e2.x), c.y + r * (std::cos(a) * e1.y + std::sin(a) * e2.y),
                     c.z + r * (std::cos(a) * e1.z + std::sin(a) * e2.z)});
    }
    return p;
}

TEST_F(PointsPolygone, CoordonneesDesSommetsEtRetourSurLeBord) {
    const auto carre = polygone({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const auto& s = record(carre);
    const auto sommet = [&](int i) { return s.sommets[s.faces[1].sommets[i - 1]]; };
    // (1, 0) is the second vertex, (0, 1) the last, (0, 0) the first.
    attendProche(position(point(carre, 1, 0)), sommet(2), 1e-15, "second vertex");
    attendProche(position(point(carre, 0, 1)), sommet(4), 1e-15, "last vertex");
    attendProche(position(point(carre, 0, 0)), sommet(1), 1e-15, "first vertex");
    const auto m = point(carre, 0.25, 0.5);
    EXPECT_EQ(volfig::valeur4(*f, m), 0.25);
    EXPECT_EQ(volfig::valeur5(*f, m), 0.5);
    // Dragged outside: onto the nearest edge along the line to the centre
    // (0.5, 0.5), with the (u, v) of the new place.
    struct Cas {
        Tvecteur tire, attendu;
    };
    const Cas cas[] = {
        {{3, 0.5, 0}, {1, 0.5, 0}}, {{0.5, -2, 0}, {0.5, 0, 0}}, {{2, 3, 0}, {0.8, 1, 0}},
        {{-1, -1, 0}, {0, 0, 0}},   {{0.3, 0.6, 0}, {0.3, 0.6, 0}},  // inside: unchanged
    };
    for (const Cas& c : cas) {
        Tvecteur p = c.tire;
        double u = -1, v = -1;
        ASSERT_TRUE(volfig::coordonneesDansPolygone(*f, m, p, u, v));
        attendProche(p, c.attendu, 1e-12, "pulled back");
        const auto& k = cadre(m);
        attendProche(p - k.origine,
                     {u * k.premiereArete.x + v * k.derniereArete.x, u * k.premiereArete.y + v * k.derniereArete.y,
                      u * k.premiereArete.z + v * k.derniereArete.z},
                     1e-12, "its coordinates");
    }
    // Stored coordinates outside the polygon are pulled back by the evaluation.
    const auto dehors = point(carre, 3, 3);
    EXPECT_TRUE(volfig::pointDansPolyedre(s, position(dehors)));
}

// A drag asks for the parameters of a place: inside the polygon they are its
// (u, v) in the frame; off the polygon's plane or outside it, 589.
TEST_F(PointsPolygone, PositionDemandeeParSesCoordonnees) {
    const auto carre = polygone({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    const auto m = point(carre, 0.25, 0.5);
    const auto& k = cadre(m);
    struct Cas {
        Tvecteur voulu;
        commun::TnumeroPhrase erreur;
    };
    const Cas cas[] = {
        {{0.6, 1.2, 0}, 0}, {{2, 2, 0}, 0}, {{1, 1, 0.5}, volfig::erreurAffectationImpossible},
        {{3, 1, 0}, volfig::erreurAffectationImpossible},
    };
    for (const Cas& c : cas) {
        commun::TnumeroPhrase erreur = 0;
        double t1 = -1, t2 = -1, t3 = -1;
        volfig::positionSurObjet(*f, m, c.voulu.x, c.voulu.y, c.voulu.z, erreur, t1, t2, t3);
        EXPECT_EQ(erreur, c.erreur) << c.voulu.x << " " << c.voulu.y << " " << c.voulu.z;
        if (c.erreur != 0) continue;
        attendProche(c.voulu,
                     {k.origine.x + t1 * k.premiereArete.x + t2 * k.derniereArete.x,
                      k.origine.y + t1 * k.premiereArete.y + t2 * k.derniereArete.y,
                      k.origine.z + t1 * k.premiereArete.z + t2 * k.derniereArete.z},
                     1e-12, "the place from its parameters");
    }
}

// The measures of a polygon: its perimeter, its area, and no volume.
TEST_F(PointsPolygone, MesuresDuPolygone) {
    const auto carre = polygone({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    struct Cas {
        volfig::TnumeroConstruction construction;
        double attendu;
    };
    for (const Cas& c : {Cas{208, 8}, Cas{165, 4}, Cas{163, 0}}) {
        const auto n = tests::ajoute(*f, TgenreObjet::reel, c.construction, "", {-1}, {carre});
        ASSERT_TRUE(volfig::calculeMesure(*f, n)) << c.construction;
        EXPECT_NEAR(volfig::valeur1(*f, n), c.attendu, 1e-12) << c.construction;
    }
}

TEST_F(PointsPolygone, LePointSuitSonPolygone) {
    const auto tri = polygone({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    const auto p = point(tri, 0.25, 0.25);
    const Tvecteur avant = position(p);
    // The polygon moved by (1, 2, 3) and turned upright.
    place(tri, {{1, 2, 3}, {3, 2, 3}, {1, 2, 5}});
    volfig::placePointPolygone(*f, p);
    EXPECT_EQ(f->objets[p].indefini, 0);
    EXPECT_NEAR(volfig::valeur4(*f, p), 0.25, 1e-12);
    EXPECT_NEAR(volfig::valeur5(*f, p), 0.25, 1e-12);
    const auto& k = cadre(p);
    attendProche(position(p),
                 {k.origine.x + 0.25 * (k.premiereArete.x + k.derniereArete.x),
                  k.origine.y + 0.25 * (k.premiereArete.y + k.derniereArete.y),
                  k.origine.z + 0.25 * (k.premiereArete.z + k.derniereArete.z)},
                 1e-12, "moved");
    EXPECT_NE(position(p).z, avant.z);
    // Without a polygon record the point is not computable.
    const auto q = tests::ajoute(*f, TgenreObjet::point, volfig::pointLibreDansPolygone, "", {0, 0, 0, 0.1, 0.1},
                                 {tests::ajoutePoint(*f, "A", 0, 0, 0)});
    f->objets[q].emplacementAnnexe = volfig::creePolygonePourObjet(*f, volfig::pointLibreDansPolygone);
    volfig::placePointPolygone(*f, q);
    EXPECT_EQ(f->objets[q].indefini, 1);
    EXPECT_EQ(f->objets[q].phraseErreur, 421);
}

TEST_F(PointsPolygone, TableDesCadres) {
    std::vector<std::uint8_t> places;
    for (int k = 0; k < volfig::nombreMaxPolygones; ++k)
        places.push_back(volfig::creePolygonePourObjet(*f, volfig::pointLibreDansPolygone));
    EXPECT_EQ(places.front(), 1);
    EXPECT_EQ(places.back(), 100);
    EXPECT_EQ(volfig::creePolygonePourObjet(*f, volfig::pointLibreDansPolygone), 0);  // full: 519 for the caller
    EXPECT_EQ(volfig::creePolygonePourObjet(*f, 188), 0);                               // no other kind
    volfig::liberePlacePolygone(*f, 37);
    volfig::liberePlacePolygone(*f, 0);
    volfig::liberePlacePolygone(*f, 200);
    volfig::cadreDePlace(*f, 38)->u = 0.75;
    // A copy keeps the slot numbers and the gaps.
    auto g = tests::figureVideVolfig();
    volfig::copieTablePolygones(*f, *g);
    EXPECT_EQ(volfig::cadreDePlace(*g, 37), nullptr);
    EXPECT_EQ(volfig::cadreDePlace(*g, 38)->u, 0.75);
    EXPECT_NE(volfig::cadreDePlace(*g, 38), volfig::cadreDePlace(*f, 38));
    EXPECT_EQ(volfig::creePolygonePourObjet(*f, volfig::pointLibreDansPolygone), 37);
    volfig::libereTablePolygones(*g);
    EXPECT_EQ(g->tablePolygones, nullptr);
}

// Random convex polygons (up to 40 vertices, in random planes): a random
// point inside comes back from its coordinates, and coordinates inside
// give a point inside.
TEST_F(PointsPolygone, AleatoiresLesCoordonneesRendentLePoint) {
    std::mt19937 alea(8107);
    std::uniform_real_distribution<double> u(-1, 1), r(0.1, 3);
    int essais = 0;
    for (int n : {3, 4, 5, 7, 12, 37, 38, 39, 40}) {
        for (int repetition = 0; repetition < 4; ++repetition) {
            Tvecteur e1{u(alea), u(alea), u(alea)}, e2{u(alea), u(alea), u(alea)};
            e2 = produitVectoriel(e1, e2);
            e1 = {e1.x / std::sqrt(produitScalaire(e1, e1)), e1.y / std::sqrt(produitScalaire(e1, e1)),
                  e1.z / std::sqrt(produitScalaire(e1, e1))};
            const double l2 = std::sqrt(produitScalaire(e2, e2));
            e2 = {e2.x / l2, e2.y / l2, e2.z / l2};
            const double rayon = r(alea);
            // A regular polygon stretched along e1: still convex.
            std::vector<Tvecteur> sommets = regulier(n, rayon, {u(alea), u(alea), u(alea)}, e1, e2);
            const double etire = 1 + r(alea);
            const Tvecteur centre = [&] {
                Tvecteur m;
                for (const auto& p : sommets) m = {m.x + p.x / n, m.y + p.y / n, m.z + p.z / n};
                return m;
            }();
            for (auto& p : sommets) {
                const double a = produitScalaire(p - centre, e1) * (etire - 1);
                p = {p.x + a * e1.x, p.y + a * e1.y, p.z + a * e1.z};
            }
            const auto poly = polygone(sommets);
            ASSERT_EQ(record(poly).faces[1].nombreSommets, n);
            const auto pt = point(poly, 0, 0);
            const auto& s = record(poly);
            for (int k = 0; k < 50; ++k) {
                // A point inside: a random convex mix of three vertices.
                double w[3] = {r(alea), r(alea), r(alea)};
                const double somme = w[0] + w[1] + w[2];
                Tvecteur p;
                for (double& x : w) {
                    const Tvecteur& q = sommets[std::uniform_int_distribution<int>(0, n - 1)(alea)];
                    p = {p.x + x / somme * q.x, p.y + x / somme * q.y, p.z + x / somme * q.z};
                }
                const Tvecteur donne = p;
                double cu = 0, cv = 0;
                ASSERT_TRUE(volfig::coordonneesDansPolygone(*f, pt, p, cu, cv));
                attendProche(p, donne, 1e-9, "inside: not moved");
                f->valeurs[f->objets[pt].debutValeurs + 3] = cu;
                f->valeurs[f->objets[pt].debutValeurs + 4] = cv;
                volfig::placePointPolygone(*f, pt);
                attendProche(position(pt), donne, 1e-9, "back from its coordinates");
                EXPECT_TRUE(volfig::pointDansPolyedre(s, position(pt)));
                ++essais;
            }
        }
    }
    EXPECT_EQ(essais, 9 * 4 * 50);
}

// In a regular hexagon the fan from the first vertex has triangles of areas
// 1 : 2 : 2 : 1; random placement must pick them so, and put every point inside.
TEST_F(PointsPolygone, PlacementAleatoireProportionnelAuxAires) {
    const auto hexagone = polygone(regulier(6, 1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    const auto p = point(hexagone, 0.1, 0.1);
    f->placementAleatoire = 1;
    f->placementsAleatoires.set(p);
    commun::fixeGraineHasard(107);
    std::array<int, 8> compte{};
    constexpr int tirages = 12000;
    double sommeX = 0, sommeY = 0;
    for (int k = 0; k < tirages; ++k) {
        volfig::placePointPolygone(*f, p);
        ++compte[cadre(p).triangleChoisi];
        EXPECT_TRUE(volfig::pointDansPolyedre(record(hexagone), position(p))) << k;
        sommeX += position(p).x;
        sommeY += position(p).y;
    }
    const double attendu[] = {1.0 / 6, 1.0 / 3, 1.0 / 3, 1.0 / 6};
    for (int i = 2; i <= 5; ++i) {
        // Three standard deviations of a binomial count.
        const double q = attendu[i - 2];
        EXPECT_NEAR(compte[i] / double(tirages), q, 3 * std::sqrt(q * (1 - q) / tirages)) << i;
    }
    EXPECT_EQ(compte[0] + compte[1] + compte[6] + compte[7], 0);
    // Uniform in the hexagon: the mean is its centre.
    EXPECT_NEAR(sommeX / tirages, 0, 0.02);
    EXPECT_NEAR(sommeY / tirages, 0, 0.02);
    // During a locus sweep the random flag is ignored: the stored (u, v) rule.
    f->balayageLieu = 1;
    const double u = volfig::valeur4(*f, p), v = volfig::valeur5(*f, p);
    volfig::placePointPolygone(*f, p);
    EXPECT_NEAR(volfig::valeur4(*f, p), u, 1e-12);
    EXPECT_NEAR(volfig::valeur5(*f, p), v, 1e-12);
}

}  // namespace
