// Nets of polyhedra: closed at k = 0, flat at k = 1; every face keeps its
// edge lengths and its area at any k; the cube unfolds into six unit
// squares that do not overlap; the net's own limits and refusals; and
// seeded random hulls checked for the counts 2E - 2F + 2 and 2E - F + 1.
#include "volfig/modele/VXpatrons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "test/support/VerifieEnveloppe.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXenveloppe.h"
#include "volfig/modele/VXoperationsSolides.h"

namespace {

using commun::TgenreObjet;
using volfig::TsolidePatron;
using volfig::TsolidePolyedre;
using volfig::Tvecteur;

std::unique_ptr<TsolidePolyedre> hull(const std::vector<Tvecteur>& points) {
    auto s = std::make_unique<TsolidePolyedre>();
    tests::remplitSolide(*s, points);
    std::uint8_t indefini = 0;
    commun::TnumeroPhrase erreur = 0;
    volfig::enveloppeConvexe(*s, indefini, erreur);
    EXPECT_EQ(erreur, 0);
    s->centre = volfig::centreSommets(*s);
    return s;
}

std::vector<Tvecteur> cube() {
    std::vector<Tvecteur> p;
    for (int x : {0, 1})
        for (int y : {0, 1})
            for (int z : {0, 1}) p.push_back({double(x), double(y), double(z)});
    return p;
}

double distance(const Tvecteur& a, const Tvecteur& b) { return std::sqrt(produitScalaire(a - b, a - b)); }

// Each net face against its polyhedron face: same edge lengths in order,
// same diagonals from the first vertex (so the same shape and area), its
// vertices on its plane, and the hinge shared with its parent.
void verifieFaces(const TsolidePolyedre& p, const TsolidePatron& n, double tol) {
    ASSERT_EQ(n.nombreFaces, p.nombreFaces);
    for (int j = 1; j <= p.nombreFaces; ++j) {
        const auto& fp = p.faces[j];
        const auto& fn = n.faces[j];
        ASSERT_EQ(fn.nombreSommets, fp.nombreSommets) << j;
        ASSERT_EQ(fn.sommets[fn.nombreSommets + 1], fn.sommets[1]) << j;
        for (int i = 0; i < fp.nombreSommets; ++i) {
            const Tvecteur& a = n.sommets[fn.sommets[i + 1]];
            EXPECT_NEAR(distance(a, n.sommets[fn.sommets[i + 2]]),
                        distance(p.sommets[fp.sommets[i]], p.sommets[fp.sommets[i + 1]]), tol)
                << "face " << j << " edge " << i;
            EXPECT_NEAR(distance(n.sommets[fn.sommets[1]], a), distance(p.sommets[fp.sommets[0]], p.sommets[fp.sommets[i]]),
                        tol)
                << "face " << j << " diagonal " << i;
            EXPECT_NEAR(produitScalaire({fn.plan.a, fn.plan.b, fn.plan.c}, a) + fn.plan.d, 0, tol) << "face " << j;
        }
        if (j == 1) continue;
        const auto& parente = n.faces[fn.faceParente];
        EXPECT_EQ(fn.sommets[1], parente.sommets[fn.positionCharniere + 1]) << j;
        EXPECT_EQ(fn.sommets[2], parente.sommets[fn.positionCharniere]) << j;
    }
    double aire = 0;
    for (int j = 1; j <= p.nombreFaces; ++j) aire += volfig::aireFace(p, j);
    EXPECT_NEAR(volfig::aireSolide(volfig::Tsolide(n)), aire, tol * aire);
}

TEST(Patrons, FermeEgalAuPolyedre) {
    const auto p = hull(cube());
    TsolidePatron n;
    ASSERT_EQ(volfig::construitPatron(*p, 0, n), 0);
    EXPECT_EQ(n.ferme, 1);
    EXPECT_EQ(n.nombreSommets, 8);
    EXPECT_EQ(n.nombreAretes, 12);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(distance(n.sommets[k], p->sommets[k]), 0);
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(n.faces[j].plan.a, p->faces[j].plan.a);
        EXPECT_EQ(n.faces[j].plan.d, p->faces[j].plan.d);
    }
    verifieFaces(*p, n, 1e-15);
}

// Two convex polygons of one plane overlap (beyond a sliver) unless one of
// their edges separates them: the separating axis test, in the plane's 2D
// coordinates.
bool chevauchent(const std::vector<std::array<double, 2>>& a, const std::vector<std::array<double, 2>>& b) {
    for (const auto* poly : {&a, &b})
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const auto& p = (*poly)[i];
            const auto& q = (*poly)[(i + 1) % poly->size()];
            const double nx = q[1] - p[1], ny = p[0] - q[0];
            double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
            for (const auto& s : a) {
                amin = std::min(amin, nx * s[0] + ny * s[1]);
                amax = std::max(amax, nx * s[0] + ny * s[1]);
            }
            for (const auto& s : b) {
                bmin = std::min(bmin, nx * s[0] + ny * s[1]);
                bmax = std::max(bmax, nx * s[0] + ny * s[1]);
            }
            if (amax <= bmin + 1e-9 || bmax <= amin + 1e-9) return false;
        }
    return true;
}

TEST(Patrons, CubeOuvertSixCarresSansChevauchement) {
    const auto p = hull(cube());
    for (double k : {0.25, 0.5, 0.999, 1.0}) {
        TsolidePatron n;
        ASSERT_EQ(volfig::construitPatron(*p, k, n), 0) << k;
        EXPECT_EQ(n.nombreSommets, 14) << k;
        EXPECT_EQ(n.nombreAretes, 19) << k;
        verifieFaces(*p, n, 1e-12);
        // Every edge has its two faces; the 5 hinges are the only shared ones.
        int partagees = 0;
        for (int a = 1; a <= n.nombreAretes; ++a) partagees += n.aretes[a].premiereFace != n.aretes[a].secondeFace;
        EXPECT_EQ(partagees, 5) << k;
    }
    TsolidePatron n;
    ASSERT_EQ(volfig::construitPatron(*p, 1, n), 0);
    EXPECT_EQ(n.toutOuvert, 1);
    const auto& plan1 = n.faces[1].plan;
    for (int v = 1; v <= n.nombreSommets; ++v)
        EXPECT_NEAR(produitScalaire({plan1.a, plan1.b, plan1.c}, n.sommets[v]) + plan1.d, 0, 1e-12) << v;
    // Flat and all facing the same way: face normals equal face 1's.
    std::vector<std::vector<std::array<double, 2>>> carres;
    const Tvecteur n1{plan1.a, plan1.b, plan1.c};
    const Tvecteur e1 = volfig::vecteurOrthogonal(n1), e2 = produitVectoriel(n1, e1);
    for (int j = 1; j <= 6; ++j) {
        EXPECT_NEAR(produitScalaire({n.faces[j].plan.a, n.faces[j].plan.b, n.faces[j].plan.c}, n1), 1, 1e-12) << j;
        EXPECT_NEAR(volfig::aireFace(*p, j), 1, 1e-12);
        std::vector<std::array<double, 2>> carre;
        for (int i = 1; i <= 4; ++i) {
            const Tvecteur& s = n.sommets[n.faces[j].sommets[i]];
            carre.push_back({produitScalaire(s, e1), produitScalaire(s, e2)});
        }
        carres.push_back(carre);
    }
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) EXPECT_FALSE(chevauchent(carres[i], carres[j])) << i + 1 << " and " << j + 1;
    EXPECT_TRUE(chevauchent(carres[0], carres[0]));  // the test sees an overlap
}

TEST(Patrons, AleatoiresComptesEtFaces) {
    std::mt19937 alea(8119);
    std::uniform_real_distribution<double> u(-1, 1), k(0, 1);
    for (int essai = 0; essai < 25; ++essai) {
        std::vector<Tvecteur> points(6 + essai % 10);
        for (auto& q : points) q = {u(alea), u(alea), u(alea)};
        const auto p = hull(points);
        for (double coefficient : {k(alea), 1.0}) {
            TsolidePatron n;
            ASSERT_EQ(volfig::construitPatron(*p, coefficient, n), 0) << essai;
            EXPECT_EQ(n.nombreSommets, 2 * p->nombreAretes - 2 * p->nombreFaces + 2) << essai;
            EXPECT_EQ(n.nombreAretes, 2 * p->nombreAretes - p->nombreFaces + 1) << essai;
            verifieFaces(*p, n, 1e-9);
        }
    }
}

TEST(Patrons, LimitesEtRefus) {
    // A prism over a 40-gon: a valid polyhedron of 120 edges and 42 faces,
    // whose net would need 199 edges.
    std::vector<Tvecteur> prisme;
    for (int h : {0, 1})
        for (int i = 0; i < 40; ++i) {
            const double a = 2 * std::numbers::pi * i / 40;
            prisme.push_back({std::cos(a), std::sin(a), double(h)});
        }
    const auto p = hull(prisme);
    ASSERT_EQ(p->nombreFaces, 42);
    TsolidePatron n;
    EXPECT_EQ(volfig::construitPatron(*p, 0.5, n), 472);
    EXPECT_EQ(n.nombreAretes, 160);
    EXPECT_EQ(volfig::construitPatron(*p, 0, n), 0);  // closed: the polyhedron itself
    const auto c = hull(cube());
    for (double k : {-0.01, 1.0001, std::numeric_limits<double>::quiet_NaN(), 1e300})
        EXPECT_EQ(volfig::construitPatron(*c, k, n), 452) << k;
    // A record whose face tree is broken is refused, not followed.
    TsolidePolyedre casse = *c;
    casse.faces[3].faceParente = 5;
    EXPECT_EQ(volfig::construitPatron(casse, 0.5, n), 421);
    casse = *c;
    casse.faces[2].positionDansParente = 9;
    EXPECT_EQ(volfig::construitPatron(casse, 0.5, n), 421);
    casse = *c;
    casse.faces[4].sommets[1] = 200;
    EXPECT_EQ(volfig::construitPatron(casse, 0.5, n), 421);
}

// Through a figure: the net object of construction 175 on a polyhedron
// object, measured by the dispatch.
TEST(Patrons, ObjetDeFigure) {
    auto f = tests::figureVideVolfig();
    volfig::creeTableSolides(*f);
    const auto poly = tests::ajoute(*f, TgenreObjet::polyedreConvexe, 213, "", {});
    f->objets[poly].emplacementAnnexe =
        static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, TgenreObjet::polyedreConvexe));
    *volfig::polyedreDePlace(*f, f->objets[poly].emplacementAnnexe) = *hull(cube());
    const auto net = tests::ajoute(*f, TgenreObjet::patronPolyedre, volfig::constructionPatron, "", {0.5}, {poly});
    f->objets[net].emplacementAnnexe =
        static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, TgenreObjet::patronPolyedre));
    volfig::calculePatron(*f, net);
    EXPECT_EQ(f->objets[net].indefini, 0);
    EXPECT_NEAR(volfig::aireSolide(*f, net), 6, 1e-12);
    EXPECT_EQ(volfig::volumeSolide(*f, net), 0);
    f->valeurs[f->objets[net].debutValeurs] = 2;
    volfig::calculePatron(*f, net);
    EXPECT_EQ(f->objets[net].indefini, 1);
    EXPECT_EQ(f->objets[net].phraseErreur, 452);
    f->objets[net].indefini = 0;
    f->objets[poly].indefini = 1;
    f->valeurs[f->objets[net].debutValeurs] = 1;
    volfig::calculePatron(*f, net);
    EXPECT_EQ(f->objets[net].phraseErreur, 421);
    volfig::libereTableSolides(*f);
}

}  // namespace

namespace {

double valeur(const volfig::Tplan& p, const Tvecteur& q) { return p.a * q.x + p.b * q.y + p.c * q.z + p.d; }

struct VuePatron : ::testing::Test {
    std::unique_ptr<volfig::TfigureVolfig> f = tests::figureVideVolfig();
    std::unique_ptr<TsolidePolyedre> cube = hull(::cube());
    double s = 0;
    Tvecteur vue;
    void SetUp() override {
        vue = {1 / std::sqrt(14.0), 2 / std::sqrt(14.0), 3 / std::sqrt(14.0)};
        f->directionProfondeur = {vue.x, vue.y, vue.z};
        s = f->echelleEntiere;
    }
    Tvecteur entier(const Tvecteur& p, double recul) const {
        return {p.x * s - recul * vue.x, p.y * s - recul * vue.y, p.z * s - recul * vue.z};
    }
};

// Closed, the net hides as the cube: 3 faces seen, 6 silhouette edges, the
// cube on the inner side of every plane; a point just behind a visible face
// is inside all of them, one just in front is not.
TEST_F(VuePatron, FermeCommeLePolyedre) {
    TsolidePatron n;
    ASSERT_EQ(volfig::construitPatron(*cube, 0, n), 0);
    volfig::prepareFacesPatron(n, *f);
    EXPECT_EQ(n.nombrePlansMasquants, 9);
    int visibles = 0;
    for (int j = 1; j <= 6; ++j) visibles += n.faces[j].visible;
    EXPECT_EQ(visibles, 3);
    for (int v = 1; v <= 8; ++v)
        for (int k = 1; k <= 9; ++k) EXPECT_LE(valeur(n.plansMasquants[k], entier(n.sommets[v], 0)), 1e-6);
    auto cache = [&](const Tvecteur& p) {
        for (int k = 1; k <= n.nombrePlansMasquants; ++k)
            if (valeur(n.plansMasquants[k], p) > -1) return false;
        return true;
    };
    const Tvecteur milieuDessus{0.5, 0.5, 1};
    EXPECT_TRUE(cache(entier(milieuDessus, 10)));
    EXPECT_FALSE(cache(entier(milieuDessus, -10)));
    EXPECT_FALSE(cache(entier({3, 0.5, 0.5}, 10)));
}

// Open, each face not seen edge-on has its group: its own plane, then one
// per edge; a point just behind a face's middle is inside its group.
TEST_F(VuePatron, OuvertUnGroupeParFace) {
    TsolidePatron n;
    ASSERT_EQ(volfig::construitPatron(*cube, 0.5, n), 0);
    volfig::prepareFacesPatron(n, *f);
    EXPECT_EQ(n.nombrePlansMasquants, 30);
    for (int j = 1; j <= 6; ++j) {
        const auto& face = n.faces[j];
        ASSERT_EQ(face.premierPlanMasquant, 1 + 5 * (j - 1));
        Tvecteur milieu;
        for (int i = 1; i <= 4; ++i) {
            const Tvecteur& q = n.sommets[face.sommets[i]];
            milieu = {milieu.x + q.x / 4, milieu.y + q.y / 4, milieu.z + q.z / 4};
        }
        auto dansGroupe = [&](const Tvecteur& p) {
            for (int k = face.premierPlanMasquant; k < face.premierPlanMasquant + 5; ++k)
                if (valeur(n.plansMasquants[k], p) > -1) return false;
            return true;
        };
        EXPECT_TRUE(dansGroupe(entier(milieu, 10))) << j;
        EXPECT_FALSE(dansGroupe(entier(milieu, -10))) << j;
        // The group reaches two units beyond the face's edges (neighbouring
        // faces leave no gap), not further.
        const Tvecteur& sommet = n.sommets[face.sommets[1]];
        const Tvecteur dehors{2 * sommet.x - milieu.x, 2 * sommet.y - milieu.y, 2 * sommet.z - milieu.z};
        EXPECT_TRUE(dansGroupe(entier(sommet, 10))) << j;
        EXPECT_FALSE(dansGroupe(entier(dehors, 10))) << j;
    }
    // Fully open and seen edge-on: nothing hides.
    ASSERT_EQ(volfig::construitPatron(*cube, 1, n), 0);
    const auto& p1 = n.faces[1].plan;
    const Tvecteur travers = volfig::vecteurOrthogonal({p1.a, p1.b, p1.c});
    f->directionProfondeur = {travers.x, travers.y, travers.z};
    volfig::prepareFacesPatron(n, *f);
    EXPECT_EQ(n.faces[1].deChant, 1);
    EXPECT_EQ(n.nombrePlansMasquants, 0);
}

// A record whose faces would need more than the 320 planes: whole groups
// only, never a write past the list.
TEST_F(VuePatron, PlansBornesA320) {
    auto n = std::make_unique<TsolidePatron>();
    n->nombreSommets = 160;
    for (int v = 1; v <= 160; ++v) n->sommets[v] = {std::cos(v * 0.1), std::sin(v * 0.1), 0};
    n->nombreFaces = 80;
    n->coefficientOuverture = 0.5;
    for (int j = 1; j <= 80; ++j) {
        auto& face = n->faces[j];
        face.nombreSommets = 40;
        for (int i = 1; i <= 41; ++i) face.sommets[i] = static_cast<std::uint8_t>(1 + (i - 1 + j) % 40);
        face.plan = {0, 0, 1, 0};
    }
    f->directionProfondeur = {0, 0, 1};
    volfig::prepareFacesPatron(*n, *f);
    EXPECT_EQ(n->nombrePlansMasquants, 7 * 41);
    EXPECT_EQ(n->faces[7].premierPlanMasquant, 6 * 41 + 1);
    EXPECT_EQ(n->faces[8].premierPlanMasquant, 0);
    // Closed, the 80 visible faces fit, but a silhouette edge naming no
    // vertex leaves the net without planes.
    n->ferme = 1;
    n->nombreAretes = 1;
    n->aretes[1] = {200, 1, 1, 0, 0};
    volfig::prepareFacesPatron(*n, *f);
    EXPECT_EQ(n->nombrePlansMasquants, 0);
}

}  // namespace
