// Regular polygons, prisms and pyramids: the side-count rule, the order of
// the checks, the vertices against closed forms, and the hulls of the
// largest ones (a 40-gon and a prism on it) with their areas and volumes.
#include "volfig/modele/VXsolidesReguliers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "test/support/VerifieEnveloppe.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXenveloppe.h"

namespace {

using volfig::TbaseReguliere;
using volfig::Tvecteur;
namespace err = volfig::erreurRegulier;
constexpr double pi = std::numbers::pi;

TEST(SolidesReguliers, NombreDeCotes) {
    struct Cas {
        double s;
        int n;
    };
    const Cas cas[] = {
        {3, 3},         {40, 40},        {3.6, 4},         {39.7, 40},   {3.5, 4},       {3.0000009, 3},
        {2.5, 0},       {40.2, 0},       {3.3, 0},         {4.5, 0},     {3.000002, 0},  {40.0000005, 0},
        {2.9999999, 0}, {-5, 0},         {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(volfig::nombreCotesRegulier(c.s), c.n) << c.s;
}

TEST(SolidesReguliers, OrdreDesControles) {
    TbaseReguliere base;
    const Tvecteur o{1, 1, 1};
    // Each check wins over the ones after it.
    EXPECT_EQ(volfig::baseReguliere(o, {0, 0, 1e-11}, o, 2, base), err::axeNonValide);
    EXPECT_EQ(volfig::baseReguliere(o, {0, 0, 1}, o, 2, base), err::nombreCotes);
    EXPECT_EQ(volfig::baseReguliere(o, {0, 0, 1}, {1, 1, 7}, 5, base), err::sommetSurAxe);
    EXPECT_EQ(volfig::baseReguliere(o, {0, 0, 1}, {1, 1.000002, 7}, 5, base), 0);
}

TEST(SolidesReguliers, HexagoneDansSonPlan) {
    TbaseReguliere base;
    // Axis through (1, 2, 0) along z; first vertex at radius 3, height 3.
    ASSERT_EQ(volfig::baseReguliere({1, 2, 0}, {0, 0, 2}, {4, 2, 3}, 6, base), 0);
    auto s = std::make_unique<volfig::TsolidePolyedre>();
    s->polygone = 1;
    volfig::placePolygoneRegulier(base, *s);
    ASSERT_EQ(s->nombreSommets, 6);
    for (int i = 0; i < 6; ++i) {
        // Clockwise seen from the tip of the axis: the angle decreases.
        const Tvecteur& p = s->sommets[i + 1];
        EXPECT_NEAR(p.x, 1 + 3 * std::cos(-pi * i / 3), 1e-12) << i;
        EXPECT_NEAR(p.y, 2 + 3 * std::sin(-pi * i / 3), 1e-12) << i;
        EXPECT_NEAR(p.z, 3, 1e-12) << i;
    }
    std::uint8_t indefini = 0;
    commun::TnumeroPhrase erreur = 0;
    volfig::enveloppePolygone(*s, indefini, erreur);
    ASSERT_EQ(erreur, 0);
    EXPECT_EQ(s->faces[1].nombreSommets, 6);
    // Walked clockwise from above: the outward normal of face 1 points down.
    EXPECT_NEAR(s->faces[1].plan.c, -1, 1e-12);
}

// The largest regular figures: a 40-gon polygon (its face list full) and a
// prism and a pyramid on it, checked against closed forms.
TEST(SolidesReguliers, QuaranteCotes) {
    TbaseReguliere base;
    const double r = 2, h = -1.5;  // a negative height builds below the base
    ASSERT_EQ(volfig::baseReguliere({0, 0, 0}, {1, 1, 0}, {0, 0, r}, 40, base), 0);
    const double aireBase = 0.5 * 40 * r * r * std::sin(2 * pi / 40);

    auto polygone = std::make_unique<volfig::TsolidePolyedre>();
    polygone->polygone = 1;
    volfig::placePolygoneRegulier(base, *polygone);
    std::uint8_t indefini = 0;
    commun::TnumeroPhrase erreur = 0;
    volfig::enveloppePolygone(*polygone, indefini, erreur);
    ASSERT_EQ(erreur, 0);
    EXPECT_EQ(polygone->faces[1].nombreSommets, 40);
    EXPECT_EQ(polygone->faces[1].sommets[40], polygone->faces[1].sommets[0]);
    EXPECT_EQ(polygone->nombreAretes, 40);
    for (int k = 3; k <= 42; ++k)
        EXPECT_NEAR(std::hypot(polygone->faces[k].plan.a, polygone->faces[k].plan.b, polygone->faces[k].plan.c), 1,
                    1e-12);

    struct Cas {
        const char* nom;
        bool prisme;
        int sommets, faces, aretes;
        double volume;
    };
    for (const Cas& c : {Cas{"prism", true, 80, 42, 120, aireBase * 1.5}, Cas{"pyramid", false, 41, 41, 80, aireBase * 0.5}}) {
        auto s = std::make_unique<volfig::TsolidePolyedre>();
        if (c.prisme) volfig::placePrismeRegulier(base, h, *s);
        else volfig::placePyramideReguliere(base, h, *s);
        std::vector<Tvecteur> points(s->sommets.begin() + 1, s->sommets.begin() + 1 + s->nombreSommets);
        // Every point is on the base plane or at h along the axis (below it).
        for (const auto& p : points) {
            const double hauteur = (p.x + p.y) / std::sqrt(2.0);
            EXPECT_TRUE(std::abs(hauteur) < 1e-12 || std::abs(hauteur - h) < 1e-12) << c.nom;
        }
        indefini = 0;
        erreur = 0;
        volfig::enveloppeConvexe(*s, indefini, erreur);
        ASSERT_EQ(erreur, 0) << c.nom;
        EXPECT_EQ(tests::verifieEnveloppe(*s, points), "") << c.nom;
        EXPECT_EQ(s->nombreSommets, c.sommets) << c.nom;
        EXPECT_EQ(s->nombreFaces, c.faces) << c.nom;
        EXPECT_EQ(s->nombreAretes, c.aretes) << c.nom;
        EXPECT_NEAR(tests::volumeParFaces(*s), c.volume, 1e-12) << c.nom;
    }
}

// Through a figure: the parents give the axis and the first vertex, the
// values the side count and the height; failures mark the object.
TEST(SolidesReguliers, DepuisLaFigure) {
    auto f = tests::figureVideVolfig();
    volfig::creeTableSolides(*f);
    const auto a = tests::ajoutePoint(*f, "A", 0, 0, 0);
    const auto b = tests::ajoutePoint(*f, "B", 0, 0, 1);
    const auto v = tests::ajoutePoint(*f, "V", 1, 0, 0);
    const auto surAxe = tests::ajoutePoint(*f, "W", 0, 0, 5);
    struct Cas {
        volfig::TnumeroConstruction construction;
        commun::TgenreObjet genre;
        std::vector<double> valeurs;
        std::uint8_t sommet;
        commun::TnumeroPhrase erreur;
        int sommets;
    };
    const Cas cas[] = {
        {156, commun::TgenreObjet::polygoneConvexe, {5}, v, 0, 5},
        {156, commun::TgenreObjet::polygoneConvexe, {5}, surAxe, err::sommetSurAxe, 0},
        {156, commun::TgenreObjet::polygoneConvexe, {41}, v, err::nombreCotes, 0},
        {211, commun::TgenreObjet::polyedreConvexe, {1, 4, 2}, v, 0, 8},
        {212, commun::TgenreObjet::polyedreConvexe, {1, 3.6, 2}, v, 0, 5},
        {212, commun::TgenreObjet::polyedreConvexe, {1, 3.3, 2}, v, err::nombreCotes, 0},
    };
    for (const Cas& c : cas) {
        const auto o = tests::ajoute(*f, c.genre, c.construction, "", c.valeurs, {a, b, c.sommet});
        f->objets[o].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, c.genre));
        if (c.construction == 156) volfig::polygoneRegulier(*f, o);
        else volfig::prismeOuPyramideRegulier(*f, o);
        EXPECT_EQ(f->objets[o].phraseErreur, c.erreur) << int(c.construction);
        EXPECT_EQ(f->objets[o].indefini, c.erreur != 0 ? 1 : 0);
        if (c.erreur == 0) {
            const auto* s = volfig::polyedreDePlace(*f, f->objets[o].emplacementAnnexe);
            EXPECT_EQ(s->nombreSommets, c.sommets) << int(c.construction);
            if (c.construction == 212) {
                EXPECT_NEAR(s->sommets[1].z, 2, 1e-12);  // the apex over the centre
            }
        }
    }
    // An axis given by a vector alone (no second parent).
    const auto k = tests::ajoute(*f, commun::TgenreObjet::vecteur, 1, "k", {0, 0, 3});
    const auto o = tests::ajoute(*f, commun::TgenreObjet::polygoneConvexe, 156, "", {4}, {k, 0, v});
    f->objets[o].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, commun::TgenreObjet::polygoneConvexe));
    volfig::polygoneRegulier(*f, o);
    EXPECT_EQ(f->objets[o].indefini, 0);
    // No record: refused, nothing written.
    const auto sansRecord = tests::ajoute(*f, commun::TgenreObjet::polygoneConvexe, 156, "", {4}, {a, b, v});
    volfig::polygoneRegulier(*f, sansRecord);
    EXPECT_EQ(f->objets[sansRecord].phraseErreur, volfig::erreurStructureSaturee);
    volfig::libereTableSolides(*f);
}

}  // namespace
