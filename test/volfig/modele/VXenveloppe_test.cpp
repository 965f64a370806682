// The convex hull: the table of shapes with their drops and, with imposed
// vertices, their errors and culprits; the limits of edges, faces and face
// size; polygons with their reverse face and side planes; and seeded random
// clouds at three scales checked against independent computations.
#include "volfig/modele/VXenveloppe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "test/support/VerifieEnveloppe.h"

namespace {

using tests::remplitSolide;
using tests::verifieEnveloppe;
using volfig::TsolidePolyedre;
using volfig::Tvecteur;
namespace err = volfig::erreurEnveloppe;

constexpr double pi = std::numbers::pi;

struct Resultat {
    std::unique_ptr<TsolidePolyedre> s = std::make_unique<TsolidePolyedre>();
    std::uint8_t indefini = 0;
    commun::TnumeroPhrase erreur = 0;
};

Resultat enveloppe(const std::vector<Tvecteur>& points, bool polygone = false, bool imposes = false) {
    Resultat r;
    remplitSolide(*r.s, points, polygone, imposes);
    if (polygone) volfig::enveloppePolygone(*r.s, r.indefini, r.erreur);
    else volfig::enveloppeConvexe(*r.s, r.indefini, r.erreur);
    EXPECT_EQ(r.indefini, r.erreur != 0 ? 1 : 0);
    return r;
}

std::vector<Tvecteur> cube() {
    return {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
}

// A right prism over a regular n-gon: the top vertex over the first base
// vertex, the base, then the other top vertices in reverse order (the order
// the regular prism gives its points).
std::vector<Tvecteur> prisme(int n, double h = 3) {
    std::vector<Tvecteur> base;
    for (int i = 0; i < n; ++i) base.push_back({5 * std::cos(2 * pi * i / n), -5 * std::sin(2 * pi * i / n), 0});
    std::vector<Tvecteur> p{{base[0].x, base[0].y, h}};
    p.insert(p.end(), base.begin(), base.end());
    for (int i = n - 1; i >= 1; --i) p.push_back({base[i].x, base[i].y, h});
    return p;
}

std::vector<Tvecteur> nuage(std::mt19937& gen, int n, double echelle) {
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<Tvecteur> p;
    for (int i = 0; i < n; ++i) p.push_back({echelle * u(gen), echelle * u(gen), echelle * u(gen)});
    return p;
}

TEST(Enveloppe, TetraedreFace1DansLOrdreDesPoints) {
    const std::vector<Tvecteur> p{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Resultat r = enveloppe(p);
    ASSERT_EQ(r.erreur, 0);
    EXPECT_EQ(verifieEnveloppe(*r.s, p), "");
    EXPECT_EQ(r.s->nombreFaces, 4);
    EXPECT_EQ(r.s->nombreAretes, 6);
    // Face 1 is the plane of the first three points, facing away from the
    // fourth, walked from its first edge with the face on its left.
    const auto& f1 = r.s->faces[1];
    EXPECT_EQ(f1.nombreSommets, 3);
    EXPECT_DOUBLE_EQ(f1.plan.c, -1);
    EXPECT_EQ(f1.sommets[0], 2);
    EXPECT_EQ(f1.sommets[1], 1);
    EXPECT_EQ(f1.sommets[2], 3);
    // The others hang on face 1 across its three edges, in its order.
    for (int f = 2; f <= 4; ++f) {
        EXPECT_EQ(r.s->faces[f].faceParente, 1) << f;
        EXPECT_EQ(r.s->faces[f].positionDansParente, f - 1) << f;
    }
}

// A cube with one more point, last: dropped, or named when imposed.
TEST(Enveloppe, CubeAvecUnPointDeTrop) {
    struct Cas {
        const char* nom;
        Tvecteur point;
        commun::TnumeroPhrase erreurImposee;
    };
    const Cas cas[] = {
        {"centre", {1, 1, 1}, err::dansPolyedre},
        {"milieu d'arete", {1, 0, 0}, err::surArete},
        {"centre de face", {1, 1, 2}, err::dansFace},
    };
    for (const Cas& c : cas) {
        std::vector<Tvecteur> p = cube();
        p.push_back(c.point);
        Resultat libre = enveloppe(p);
        ASSERT_EQ(libre.erreur, 0) << c.nom;
        EXPECT_EQ(verifieEnveloppe(*libre.s, p), "") << c.nom;
        EXPECT_EQ(libre.s->nombreSommets, 8) << c.nom;
        EXPECT_EQ(libre.s->nombreFaces, 6) << c.nom;
        EXPECT_EQ(libre.s->nombreAretes, 12) << c.nom;

        Resultat impose = enveloppe(p, false, true);
        EXPECT_EQ(impose.erreur, c.erreurImposee) << c.nom;
        EXPECT_EQ(impose.s->fautifs[0], 9) << c.nom;
        if (c.erreurImposee == err::surArete) {
            // The edge's two ends: (0,0,0) and (2,0,0).
            EXPECT_EQ(std::min(impose.s->fautifs[1], impose.s->fautifs[2]), 1);
            EXPECT_EQ(std::max(impose.s->fautifs[1], impose.s->fautifs[2]), 2);
        } else if (c.erreurImposee == err::dansFace) {
            // The face named is the top one, z = 2.
            const auto& face = impose.s->faces[impose.s->fautifs[1]];
            EXPECT_NEAR(face.plan.c, 1, 1e-12);
            EXPECT_NEAR(face.plan.d, -2, 1e-12);
        }
    }
    // Without imposed vertices the cube is the same whatever the extra
    // point's place in the list: the dropped point is renumbered away.
    std::vector<Tvecteur> p = cube();
    p.insert(p.begin() + 3, Tvecteur{1, 1, 1});
    Resultat r = enveloppe(p);
    ASSERT_EQ(r.erreur, 0);
    EXPECT_EQ(verifieEnveloppe(*r.s, p), "");
    EXPECT_EQ(r.s->nombreSommets, 8);
    EXPECT_DOUBLE_EQ(tests::volumeParFaces(*r.s), 8);
}

TEST(Enveloppe, PointsConfondus) {
    std::vector<Tvecteur> p{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    Resultat impose = enveloppe(p, false, true);
    EXPECT_EQ(impose.erreur, err::confondus);
    EXPECT_EQ(impose.s->fautifs[0], 2);
    EXPECT_EQ(impose.s->fautifs[1], 5);
    Resultat libre = enveloppe(p);
    ASSERT_EQ(libre.erreur, 0);
    EXPECT_EQ(libre.s->nombreSommets, 4);
    EXPECT_EQ(verifieEnveloppe(*libre.s, p), "");

    // A duplicate in an imposed polygon is merged without a word.
    std::vector<Tvecteur> q{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 1, 0}};
    Resultat polygone = enveloppe(q, true, true);
    EXPECT_EQ(polygone.erreur, 0);
    EXPECT_EQ(polygone.s->nombreSommets, 4);
    EXPECT_EQ(polygone.s->faces[1].nombreSommets, 4);
}

TEST(Enveloppe, FiguresDegenerees) {
    std::vector<Tvecteur> plat;
    for (int i = 0; i < 8; ++i) plat.push_back({std::cos(2 * pi * i / 8), std::sin(2 * pi * i / 8), 1});
    EXPECT_EQ(enveloppe(plat).erreur, err::coplanaires);
    std::vector<Tvecteur> horsPlan = plat;
    horsPlan[5].z = 1.01;
    EXPECT_EQ(enveloppe(horsPlan, true).erreur, err::nonCoplanaires);
    EXPECT_EQ(enveloppe(plat, true).erreur, 0);
    const std::vector<Tvecteur> ligne{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {-1, -1, -1}};
    EXPECT_EQ(enveloppe(ligne).erreur, err::alignes);
    EXPECT_EQ(enveloppe(ligne, true).erreur, err::alignes);
    const std::vector<Tvecteur> memePoint(5, Tvecteur{1, 2, 3});
    EXPECT_EQ(enveloppe(memePoint).erreur, err::alignes);
    EXPECT_EQ(enveloppe({}).erreur, err::alignes);
}

TEST(Enveloppe, Prisme40BasesDifferees) {
    const std::vector<Tvecteur> p = prisme(40);
    Resultat r = enveloppe(p);
    ASSERT_EQ(r.erreur, 0);
    EXPECT_EQ(verifieEnveloppe(*r.s, p), "");
    EXPECT_EQ(r.s->nombreSommets, 80);
    EXPECT_EQ(r.s->nombreFaces, 42);
    EXPECT_EQ(r.s->nombreAretes, 120);
    int bases = 0;
    for (int f = 1; f <= r.s->nombreFaces; ++f) {
        const auto& face = r.s->faces[f];
        if (face.nombreSommets == 40) {
            ++bases;
            EXPECT_EQ(face.differee, 1) << f;
            // A base hangs on a side face.
            EXPECT_EQ(r.s->faces[face.faceParente].nombreSommets, 4) << f;
        } else {
            EXPECT_EQ(face.differee, 0) << f;
            // Side faces chain through one another, never through a base.
            if (f > 1) {
                EXPECT_EQ(r.s->faces[face.faceParente].nombreSommets, 4) << f;
            }
        }
    }
    EXPECT_EQ(bases, 2);
    const double aireBase = 0.5 * 40 * 25 * std::sin(2 * pi / 40);
    EXPECT_NEAR(tests::volumeParFaces(*r.s), 3 * aireBase, 1e-9);
}

TEST(Enveloppe, Limites) {
    // A 41-gon prism has faces of 41 vertices.
    EXPECT_EQ(enveloppe(prisme(41)).erreur, err::faceTropGrande);
    // 43 points on a sphere: 82 triangles.
    std::mt19937 gen(35);
    std::normal_distribution<double> g;
    std::vector<Tvecteur> sphere;
    for (int i = 0; i < 43; ++i) {
        Tvecteur v{g(gen), g(gen), g(gen)};
        volfig::normalise(v);
        sphere.push_back(v);
    }
    EXPECT_EQ(enveloppe(sphere).erreur, err::tropDeFaces);
    sphere.pop_back();
    Resultat r42 = enveloppe(sphere);
    ASSERT_EQ(r42.erreur, 0);
    EXPECT_EQ(r42.s->nombreFaces, 80);
    EXPECT_EQ(verifieEnveloppe(*r42.s, sphere), "");
    // A barrel of three rings of 39 points: 80 faces but 195 edges.
    std::vector<Tvecteur> tonneau;
    for (const auto& [z, rayon] : {std::pair{-1.0, 2.0}, {0.0, 3.0}, {1.0, 2.0}})
        for (int i = 0; i < 39; ++i)
            tonneau.push_back({rayon * std::cos(2 * pi * i / 39), rayon * std::sin(2 * pi * i / 39), z});
    EXPECT_EQ(enveloppe(tonneau).erreur, err::tropDAretes);
    // More points than a record holds: refused before any is read.
    Resultat trop;
    trop.s->nombreSommets = 161;
    volfig::enveloppeConvexe(*trop.s, trop.indefini, trop.erreur);
    EXPECT_EQ(trop.erreur, 493);
    EXPECT_EQ(trop.indefini, 1);
}

TEST(Enveloppe, Polygone) {
    // A regular hexagon given with its centre and an edge midpoint between
    // its vertices, in a tilted plane.
    std::vector<Tvecteur> p;
    const Tvecteur u{1, 0, 1}, w{0, 1, 0};
    auto point = [&](double a, double b) { return Tvecteur{a * u.x + b * w.x + 1, a * u.y + b * w.y, a * u.z + b * w.z}; };
    for (int i = 0; i < 6; ++i) {
        p.push_back(point(std::cos(pi * i / 3), std::sin(pi * i / 3)));
        if (i == 2) p.push_back(point((std::cos(pi * 2 / 3) + std::cos(pi)) / 2, (std::sin(pi * 2 / 3)) / 2));
    }
    p.push_back(point(0, 0));
    Resultat r = enveloppe(p, true);
    ASSERT_EQ(r.erreur, 0);
    const auto& s = *r.s;
    EXPECT_EQ(s.nombreSommets, 6);
    EXPECT_EQ(s.nombreFaces, 2);
    EXPECT_EQ(s.nombreAretes, 6);
    const auto &f1 = s.faces[1], &f2 = s.faces[2];
    ASSERT_EQ(f1.nombreSommets, 6);
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(f2.sommets[k], f1.sommets[6 - k]);
    EXPECT_DOUBLE_EQ(f2.plan.a, -f1.plan.a);
    EXPECT_DOUBLE_EQ(f2.plan.d, -f1.plan.d);
    const Tvecteur centre = point(0, 0);
    for (int e = 1; e <= 6; ++e) {
        EXPECT_EQ(s.aretes[e].secondeFace, 2);
        EXPECT_EQ(s.aretes[e].visible, 1);
        // Side plane k + 2: through the edge, the polygon on its negative side.
        const auto& plan = s.faces[e + 2].plan;
        auto val = [&](const Tvecteur& q) { return plan.a * q.x + plan.b * q.y + plan.c * q.z + plan.d; };
        EXPECT_NEAR(val(s.sommets[f1.sommets[e - 1]]), 0, 1e-12);
        EXPECT_NEAR(val(s.sommets[f1.sommets[e]]), 0, 1e-12);
        EXPECT_LT(val(centre), -0.5);
        EXPECT_NEAR(plan.a * f1.plan.a + plan.b * f1.plan.b + plan.c * f1.plan.c, 0, 1e-12);
    }
    // Imposed: the edge midpoint is dropped, the centre is named.
    Resultat impose = enveloppe(p, true, true);
    EXPECT_EQ(impose.erreur, err::dansPolygone);
    EXPECT_EQ(impose.s->fautifs[0], 8);
    EXPECT_EQ(impose.s->fautifs[1], 1);
}

// Random clouds at three scales: every accepted hull passes the checks and
// has the volume of the brute-force facets.
TEST(Enveloppe, NuagesAleatoires) {
    std::mt19937 gen(20261215);
    for (const double echelle : {1.0, 1e-3, 1e4}) {
        int acceptes = 0;
        for (int essai = 0; essai < 60; ++essai) {
            const int n = 4 + essai % 30;
            const std::vector<Tvecteur> p = nuage(gen, n, echelle);
            Resultat r = enveloppe(p);
            if (r.erreur != 0) {
                // Only the limits may refuse a cloud in general position;
                // at the smallest scale the absolute tolerances also see
                // small triangles as flat (a cross product below 1e-6: 503)
                // and near-coplanar faces as one (474).
                EXPECT_TRUE(r.erreur == err::tropDeFaces || r.erreur == err::tropDAretes ||
                            (echelle < 1 && (r.erreur == err::coplanaires || r.erreur == err::alignes)))
                    << r.erreur << " scale " << echelle << " try " << essai;
                continue;
            }
            ++acceptes;
            const double tol = 2e-6 + 1e-12 * echelle;
            ASSERT_EQ(verifieEnveloppe(*r.s, p, tol), "") << "scale " << echelle << " try " << essai;
            // Points within 1e-6 of a face are taken as on it: the volume may
            // differ by that much times the area (at most the cube's 24 s²).
            const double attendu = tests::volumeForceBrute(p);
            EXPECT_NEAR(tests::volumeParFaces(*r.s), attendu, 1e-9 * attendu + 1e-6 * 24 * echelle * echelle)
                << echelle << " " << essai;
        }
        EXPECT_GT(acceptes, 50) << echelle;
    }
}

// Points on a grid (many coplanar and collinear): the hull is the box.
TEST(Enveloppe, Grille) {
    std::vector<Tvecteur> p;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 4; ++z) p.push_back({double(x), double(y), double(z)});
    Resultat r = enveloppe(p);
    ASSERT_EQ(r.erreur, 0);
    EXPECT_EQ(verifieEnveloppe(*r.s, p), "");
    EXPECT_EQ(r.s->nombreSommets, 8);
    EXPECT_EQ(r.s->nombreFaces, 6);
    EXPECT_DOUBLE_EQ(tests::volumeParFaces(*r.s), 12);
}

}  // namespace
