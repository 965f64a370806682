// The drawing records of the solids: hatch counts of faces and discs, the
// cone's missing top, the outline steps and latitude circles of spheres,
// and the refusals of solids beyond what a record holds.
#include "volfig/ecran/VXpreDessinsSolides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "test/volfig/modele/FigureSolidesEssai.h"
#include "volfig/ecran/VXpreDessins.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXpatrons.h"
#include "volfig/modele/VXsolidesRonds.h"

namespace {

using namespace volfig;
using commun::TgenreObjet;

// The line style field of a style word (bits 4-6): 5 is command 42, hatch
// lines stacked along the face's first edge.
constexpr std::uint16_t champTrait(unsigned champ) { return static_cast<std::uint16_t>(champ << 4); }

class PreDessinsSolides : public ::testing::Test {
protected:
    std::unique_ptr<TfigureVolfig> f = tests::figureVideVolfig();
    TfigureVolfig& fig = *f;
    void SetUp() override { creeTableSolides(fig); }
    void TearDown() override { libereTableSolides(fig); }

    const TdessinObjet3D* dessin(std::uint8_t n) const {
        return fig.tableDessins != nullptr ? fig.tableDessins->dessin(n) : nullptr;
    }
    std::uint8_t objetSolide(TgenreObjet genre, TnumeroConstruction c, std::vector<double> valeurs = {}) {
        return tests::objetSolide(fig, genre, c, 0, std::move(valeurs));
    }
    std::uint8_t polyedre(const std::vector<Tvecteur>& points, bool polygone, unsigned champ) {
        return tests::polyedreObjet(fig, points, polygone, champTrait(champ));
    }
    std::uint8_t rond(const Tvecteur& c1, double r1, const Tvecteur& c2, double r2, unsigned champ) {
        const auto n = objetSolide(r2 == 0 ? TgenreObjet::cone : TgenreObjet::cylindre, r2 == 0 ? 197 : 188);
        EXPECT_EQ(construitSolideRond(c1, r1, c2, r2, *solideDeObjet<TsolideRond>(fig, n)), 0);
        fig.objets[n].style.motStyle = champTrait(champ);
        return n;
    }
};

using tests::cube;

std::vector<Tvecteur> carre(double cote) {
    const double h = cote / 2;
    return {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
}

// Lines at h, 2h, ... strictly inside the face: a square 100 spacings wide
// gets 49 (the spacing widened to its width / 50), one 10.5 spacings wide
// 10, one narrower than a spacing none; every line spans the square.
TEST_F(PreDessinsSolides, LignesDeHachuresDUneFace) {
    struct Cas {
        double espacements;
        int lignes;
    };
    const Cas cas[] = {{100, 49}, {50, 49}, {10.5, 10}, {3, 2}, {0.9, 0}};
    for (const Cas& c : cas) {
        const double cote = c.espacements * fig.pasFin;
        const auto n = polyedre(carre(cote), true, 5);
        preDessineObjet(fig, n);
        ASSERT_NE(dessin(n), nullptr) << c.espacements;
        const auto& p = dessin(n)->part<TdessinPolyedre3D>();
        EXPECT_EQ(p.polygoneSeul, 1);
        EXPECT_EQ(p.aretes.size(), 4);
        ASSERT_EQ(p.faces.size(), 1);
        const auto& segments = p.faces[0].segments;
        EXPECT_EQ(segments.size(), c.lignes) << c.espacements;
        for (const auto& s : segments) {
            const double dx = s.premier.x - s.second.x, dy = s.premier.y - s.second.y;
            EXPECT_NEAR(std::hypot(dx, dy), cote * fig.echelleEntiere, 2) << c.espacements;
        }
    }
}

// A cube filled: 12 edges, 6 hatched faces whose lines lie in their faces;
// unfilled, the edges alone.
TEST_F(PreDessinsSolides, CubeAretesEtFaces) {
    const std::vector<Tvecteur> points = cube(5);
    const auto n = polyedre(points, false, 3);
    preDessineObjet(fig, n);
    ASSERT_NE(dessin(n), nullptr);
    const auto& p = dessin(n)->part<TdessinPolyedre3D>();
    EXPECT_EQ(p.aretes.size(), 12);
    ASSERT_EQ(p.faces.size(), 6);
    const double e = fig.echelleEntiere * 5;
    for (const auto& face : p.faces) {
        EXPECT_GT(face.segments.size(), 10);
        for (const auto& s : face.segments) {
            // Both ends on one face plane of the cube: a coordinate at 0 or 5 shared.
            const bool surFace = (s.premier.x == s.second.x && (s.premier.x == 0 || std::abs(s.premier.x - e) < 2)) ||
                                 (s.premier.y == s.second.y && (s.premier.y == 0 || std::abs(s.premier.y - e) < 2)) ||
                                 (s.premier.z == s.second.z && (s.premier.z == 0 || std::abs(s.premier.z - e) < 2));
            EXPECT_TRUE(surFace);
        }
    }
    fig.objets[n].style.motStyle = champTrait(1);
    preDessineObjet(fig, n);
    ASSERT_NE(dessin(n), nullptr);
    EXPECT_EQ(dessin(n)->part<TdessinPolyedre3D>().faces.size(), 0);
}

// A cone has no top outline and no top disc; a cylinder has both; the
// generatrices number round(2π r / spacing) within 10..50.
TEST_F(PreDessinsSolides, LeConeSansContourDuHaut) {
    const auto cone = rond({0, 0, 0}, 2, {0, 0, 3}, 0, 4);
    const auto cylindre = rond({0, 0, 0}, 2, {0, 0, 3}, 2, 4);
    const auto fin = rond({0, 0, 0}, 0.2, {0, 0, 3}, 0.2, 4);
    for (auto n : {cone, cylindre, fin}) preDessineObjet(fig, n);
    ASSERT_NE(dessin(cone), nullptr);
    ASSERT_NE(dessin(cylindre), nullptr);
    ASSERT_NE(dessin(fin), nullptr);
    const auto& c = dessin(cone)->part<TdessinCylindre3D>();
    EXPECT_EQ(c.base.size(), 101);  // round(500 × 2 × 0.1) = 100 steps
    EXPECT_TRUE(c.sommet.empty());
    ASSERT_TRUE(c.hachures);
    EXPECT_TRUE(c.hachures->disqueSommet.segments.empty());
    EXPECT_EQ(c.hachures->disqueBase.segments.size(), 11);  // 4 / 0.35 = 11.4
    EXPECT_EQ(c.hachures->generatrices.segments.size(), 36);  // 2π·2 / 0.35 = 35.9
    const auto& y = dessin(cylindre)->part<TdessinCylindre3D>();
    EXPECT_EQ(y.sommet.size(), 101);
    EXPECT_EQ(y.hachures->disqueSommet.segments.size(), 11);
    EXPECT_EQ(dessin(fin)->part<TdessinCylindre3D>().hachures->generatrices.segments.size(), 10);
    // Generatrices join the two base circles.
    for (const auto& s : y.hachures->generatrices.segments) {
        EXPECT_NEAR(std::hypot(s.premier.x, s.premier.y), 2 * fig.echelleEntiere, 2);
        EXPECT_EQ(s.second.z, std::lround(3 * fig.echelleEntiere));
    }
}

// The sphere's outline: max(10, min(999, round(500 r u))) steps, refused
// beyond 5000; the latitude circles: 2L + 1 with L = round(35 r u) in 1..17.
TEST_F(PreDessinsSolides, SphereContourEtLatitudes) {
    struct Cas {
        double rayon;
        int pas;  // 0: no record
        int latitudes;
    };
    const Cas cas[] = {{1, 50, 4}, {0.1, 10, 1}, {4.9, 245, 17}, {30, 999, 17}, {100.1, 0, 0}};
    for (const Cas& c : cas) {
        const auto n = objetSolide(TgenreObjet::sphere, 172, {0, 0, 0, c.rayon});
        calculeSphere(fig, n);
        fig.objets[n].style.motStyle = champTrait(4);
        preDessineObjet(fig, n);
        if (c.pas == 0) {
            EXPECT_EQ(dessin(n), nullptr) << c.rayon;
            continue;
        }
        ASSERT_NE(dessin(n), nullptr) << c.rayon;
        EXPECT_EQ(fig.solidesModifies, 1) << "an opaque solid's new record";
        fig.solidesModifies = 0;
        const auto& s = dessin(n)->part<TdessinSphere3D>();
        EXPECT_EQ(s.contour.nombrePas, c.pas) << c.rayon;
        EXPECT_EQ(s.contour.cosinus.size(), c.pas + 1);
        EXPECT_DOUBLE_EQ(s.contour.cosinus[0], c.rayon);
        ASSERT_TRUE(s.latitudes);
        EXPECT_EQ(s.latitudes->nombreLatitudes, c.latitudes) << c.rayon;
        // Latitude j lies at height r sin(j (π/2) / (L + 1)) on the z axis (field 4).
        const int l = c.latitudes;
        for (int j = -l; j <= l; ++j) {
            const auto& liste = s.latitudes->liste(j);
            if (liste.empty()) continue;  // wholly outside the view
            const double z = c.rayon * std::sin(j * (std::numbers::pi / 2) / (l + 1)) * fig.echelleEntiere;
            EXPECT_NEAR(liste[0].p.z, z, 1) << c.rayon << " " << j;
            EXPECT_LE(liste.size(), nombreMaxPointsLatitude);
        }
    }
}

// Beyond what a record holds, no record and no overrun: an edge count past
// the record's capacity (a damaged record), an edge naming no vertex, a
// base circle with more than 1000 samples in view.
TEST_F(PreDessinsSolides, AuDelaDesCapacitesPasDeDessin) {
    const std::vector<Tvecteur> points = cube(5);
    const auto n = polyedre(points, false, 5);
    TsolidePolyedre& s = *polyedreDePlace(fig, fig.objets[n].emplacementAnnexe);
    preDessineObjet(fig, n);
    EXPECT_NE(dessin(n), nullptr);
    s.nombreAretes = 200;
    preDessineObjet(fig, n);
    EXPECT_EQ(dessin(n), nullptr);
    s.nombreAretes = 12;
    s.aretes[3].grand = 9;
    preDessineObjet(fig, n);
    EXPECT_EQ(dessin(n), nullptr);
    s.aretes[3].grand = 8;
    s.faces[2].nombreSommets = 41;
    preDessineObjet(fig, n);
    EXPECT_EQ(dessin(n), nullptr);
    // 500 × 30 × 0.1 = 1500 steps, all in view: more than a list holds.
    const auto grand = rond({0, 0, 0}, 30, {0, 0, 3}, 30, 0);
    fig.objets[grand].style.motStyle = champTrait(1);
    preDessineObjet(fig, grand);
    EXPECT_EQ(dessin(grand), nullptr);
    const auto petit = rond({0, 0, 0}, 3, {0, 0, 3}, 3, 1);
    preDessineObjet(fig, petit);
    EXPECT_NE(dessin(petit), nullptr);
}

// A net's faces are hatched from its own 1-based vertex lists.
TEST_F(PreDessinsSolides, PatronOuvertHachure) {
    const std::vector<Tvecteur> points = cube(5);
    const auto p = polyedre(points, false, 0);
    const auto net = tests::ajoute(fig, TgenreObjet::patronPolyedre, constructionPatron, "", {1}, {p});
    fig.objets[net].emplacementAnnexe = static_cast<std::uint8_t>(creeSolidePourObjet(fig, TgenreObjet::patronPolyedre));
    calculePatron(fig, net);
    ASSERT_EQ(fig.objets[net].indefini, 0);
    fig.objets[net].style.motStyle = champTrait(5);
    preDessineObjet(fig, net);
    ASSERT_NE(dessin(net), nullptr);
    const auto& d = dessin(net)->part<TdessinPolyedre3D>();
    EXPECT_EQ(d.aretes.size(), 19);
    ASSERT_EQ(d.faces.size(), 6);
    // Flat: every hatch line lies in face 1's plane, 5 / 0.35 = 14.3 → 14 lines a face.
    const TsolidePatron& s = *solideDeObjet<TsolidePatron>(fig, net);
    const Tplan plan = s.faces[1].plan;
    for (const auto& face : d.faces) {
        EXPECT_EQ(face.segments.size(), 14);
        for (const auto& seg : face.segments) {
            const Tvecteur q{seg.premier.x / fig.echelleEntiere, seg.premier.y / fig.echelleEntiere,
                             seg.premier.z / fig.echelleEntiere};
            EXPECT_NEAR(valeurPlan(plan, q), 0, 1e-3);
        }
    }
}

// A cap as its values will give it: its base circle (none when it has no
// base), the outline of its sphere and, filled, the sphere's latitudes; a
// base needing fewer than 2 steps is refused.
TEST_F(PreDessinsSolides, CalotteDeSesValeurs) {
    TcalotteDessin c;
    c.centre = {0, 0, 0};
    c.rayonSphere = 2;
    c.centreBase = {0, 0, 1};
    c.rayonBase = std::sqrt(3.0);
    c.a = {c.rayonBase, 0, 0};
    c.b = {0, c.rayonBase, 0};
    TstyleObjet style;
    style.motStyle = 5u << 4;
    TdessinCalotte3D d;
    ASSERT_TRUE(remplitDessinCalotte(fig, 0, style, c, d));
    EXPECT_EQ(d.base.size(), 88);  // round(500 × √3 × 0.1) = 87 steps
    EXPECT_EQ(d.contour.nombrePas, 100);
    ASSERT_TRUE(d.latitudes);
    EXPECT_EQ(d.latitudes->nombreLatitudes, 7);  // round(35 × 2 × 0.1)
    TdessinCalotte3D sansBase;
    c.sansBase = true;
    ASSERT_TRUE(remplitDessinCalotte(fig, 0, TstyleObjet{}, c, sansBase));
    EXPECT_TRUE(sansBase.base.empty());
    EXPECT_FALSE(sansBase.latitudes);
    c.sansBase = false;
    c.rayonBase = 0.02;  // 1 step
    TdessinCalotte3D petite;
    EXPECT_FALSE(remplitDessinCalotte(fig, 0, style, c, petite));
}

}  // namespace
