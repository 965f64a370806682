// Lines, half-lines, segments, circles, arcs and polygons of a space figure
// computed through the one evaluation entry: a table of constructions on a
// small fixture checked against values worked out by hand, a table that
// reaches every error phrase on a degenerate input, an object that fails and
// comes back, the polygons handed to the solids, and seeded random figures
// checked by the defining property of each result.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "test/volfig/modele/FigureCalculEssai.h"
#include "test/volfig/modele/GeometrieEssai.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXpolyedres.h"
#include "volfig/modele/VXsolides.h"

namespace {

using commun::TgenreObjet;
using commun::TnumeroPhrase;
using tests::Hasard;
using tests::longueur;
using tests::produitScalaire;
using tests::produitVectoriel;
using tests::unitaire;
using volfig::TnumeroConstruction;
using volfig::Tvecteur;

constexpr double precision = 1e-12;
const double racine2 = std::sqrt(2.0);

// The fixture: A (1,2,3), B (4,6,3) so that AB = (3,4,0) of length 5; Q
// above A on the vertical through it; P (4,2,3) off the line AB; the
// horizontal plane z = 3 as a plane object; a vector w = (0,3,4).
struct CalculLignes : ::testing::Test, tests::FigureGeometrie {
    std::uint8_t A = 0, B = 0, Q = 0, P = 0, W = 0, horizontal = 0, oblique = 0;
    void SetUp() override {
        volfig::creeTableSolides(*f);
        A = point({1, 2, 3}, "A");
        B = point({4, 6, 3}, "B");
        Q = point({1, 2, 5}, "Q");
        P = point({4, 2, 3}, "P");
        W = tests::ajoute(*f, TgenreObjet::vecteur, 57, "w", {0, 3, 4});
        horizontal = plan({0, 0, 1}, {0, 0, 3});
        oblique = plan({1, 1, 0}, {1, 0, 0});  // x + y = 1
    }
    void TearDown() override { volfig::libereTableSolides(*f); }

    // An object of construction c with the catalogue's kind and room, and
    // its solid record when its kind owns one.
    std::uint8_t objet(TnumeroConstruction c, std::vector<std::uint8_t> parents) {
        TnumeroPhrase phrase = 0;
        std::uint8_t valeurs = 0, nombreParents = 0, codes = 0;
        TgenreObjet genre = TgenreObjet::aucun;
        EXPECT_TRUE(volfig::descripteurConstruction(c, phrase, valeurs, nombreParents, genre, codes)) << c;
        const std::uint8_t o = tests::ajoute(*f, genre, c, "", std::vector<double>(valeurs, 0.0), std::move(parents));
        if (volfig::genreSolideDeObjet(genre) != volfig::TgenreSolide::aucun)
            f->objets[o].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, genre));
        return o;
    }
    // Computes o through the evaluation entry: 0 when defined, else its phrase.
    TnumeroPhrase calcul(std::uint8_t o) {
        f->objets[o].phraseErreur = 0;
        volfig::calculeObjet(*f, o);
        return f->objets[o].indefini == 0 ? 0 : f->objets[o].phraseErreur;
    }
};

// Lines and half-lines: origin (values 1-3) and unit direction (4-6),
// worked out by hand from the fixture.
TEST_F(CalculLignes, DroitesContreValeursAttendues) {
    const std::uint8_t q2 = point({1, 2, 5}, "q2");
    const std::uint8_t d = droite({1, 2, 3}, {3, 4, 0});
    // Rotation by a quarter turn about z, then the translation (1, 2, 3).
    const std::uint8_t t = tests::ajoute(*f, TgenreObjet::transformation, 43, "T", {1, 0, -1, 0, 2, 1, 0, 0, 3, 0, 0, 1});
    struct Cas {
        TnumeroConstruction construction;
        std::vector<std::uint8_t> parents;
        Tvecteur origine, direction;
    };
    const Tvecteur u{0.6, 0.8, 0};
    const std::vector<Cas> cas = {
        {30, {A, B}, {1, 2, 3}, u},
        {33, {A, B}, {1, 2, 3}, u},
        {130, {A, B}, {1, 2, 3}, u},
        {125, {d, 0}, {1, 2, 3}, u},
        {125, {B, A}, {4, 6, 3}, -1 * u},
        // Vertex A between B and Q: the half sum of the two unit sides.
        {31, {B, A, q2}, {1, 2, 3}, (1 / racine2) * Tvecteur{0.6, 0.8, 1}},
        // The image of A is (1 - 2, 2 + 1, 3 + 3); u turns a quarter.
        {32, {A, B, t}, {-1, 3, 6}, {-0.8, 0.6, 0}},
        {32, {d, 0, t}, {-1, 3, 6}, {-0.8, 0.6, 0}},
        {141, {A, B, P}, {4, 2, 3}, u},
        // The foot of P on AB is A + 1.8 u = (2.08, 3.44, 3); from P: (-1.92, 1.44, 0) of length 2.4.
        {142, {A, B, P}, {4, 2, 3}, {-0.8, 0.6, 0}},
        {142, {d, 0, P}, {4, 2, 3}, {-0.8, 0.6, 0}},
        // (B - A) x (Q - A) = (3, 4, 0) x (0, 0, 2) = (8, -6, 0).
        {162, {A, B, Q, P}, {4, 2, 3}, {0.8, -0.6, 0}},
        {162, {horizontal, 0, 0, P}, {4, 2, 3}, {0, 0, 1}},
        // z = 3 and x + y = 1: direction (0,0,1) x (1,1,0) = (-1, 1, 0);
        // |x| = |y| so y = 0 is fixed, giving x = 1, z = 3.
        {184, {horizontal, 0, 0, oblique, 0, 0}, {1, 0, 3}, (1 / racine2) * Tvecteur{-1, 1, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "construction " << int(c.construction));
        const std::uint8_t o = objet(c.construction, c.parents);
        ASSERT_EQ(calcul(o), 0);
        EXPECT_VECTEUR_NEAR(lit(o, 1), c.origine, precision);
        EXPECT_VECTEUR_NEAR(lit(o, 4), c.direction, precision);
    }
    // A segment holds its two ends.
    const std::uint8_t s = objet(182, {A, B});
    ASSERT_EQ(calcul(s), 0);
    EXPECT_VECTEUR_NEAR(lit(s, 1), (Tvecteur{1, 2, 3}), 0);
    EXPECT_VECTEUR_NEAR(lit(s, 4), (Tvecteur{4, 6, 3}), 0);
}

// The largest component of the direction of two planes' line chooses the
// coordinate set to 0, for each of x, y and z.
TEST_F(CalculLignes, DroiteDeDeuxPlansSelonLaPlusGrandeComposante) {
    struct Cas {
        Tvecteur n1, p1, n2, p2, origine;
    };
    const Cas cas[] = {
        // y = 2 and z = 5: direction (1, 0, 0), x = 0.
        {{0, 1, 0}, {0, 2, 0}, {0, 0, 1}, {0, 0, 5}, {0, 2, 5}},
        // x = 1 and z = -3: direction (0, -1, 0), y = 0.
        {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -3}, {1, 0, -3}},
        // x = 7 and y = 4: direction (0, 0, 1), z = 0.
        {{1, 0, 0}, {7, 0, 0}, {0, 1, 0}, {0, 4, 0}, {7, 4, 0}},
    };
    for (const Cas& c : cas) {
        const std::uint8_t p1 = plan(c.n1, c.p1), p2 = plan(c.n2, c.p2);
        const std::uint8_t o = objet(184, {p1, 0, 0, p2, 0, 0});
        ASSERT_EQ(calcul(o), 0);
        EXPECT_VECTEUR_NEAR(lit(o, 1), c.origine, precision);
        EXPECT_VECTEUR_NEAR(lit(o, 4), unitaire(produitVectoriel(c.n1, c.n2)), precision);
    }
}

// Formulas run into the object's own values: a line directed by a vector
// expression, a line with a frame and its graduation and range.
TEST_F(CalculLignes, DroitesDeFormules) {
    const std::uint8_t d = objet(144, {P});
    tests::ajouteFormuleTexte(*f, d, "2*vec(w)", TgenreObjet::vecteur);
    ASSERT_EQ(calcul(d), 0);
    EXPECT_VECTEUR_NEAR(lit(d, 1), (Tvecteur{4, 2, 3}), 0);
    EXPECT_VECTEUR_NEAR(lit(d, 4), (Tvecteur{0, 0.6, 0.8}), precision);

    tests::ajoute(*f, TgenreObjet::reel, 53, "k", {0.5});
    const std::uint8_t g = objet(71, {A});
    tests::ajouteFormuleTexte(*f, g, "vec(w)", TgenreObjet::vecteur);
    tests::ajouteFormuleTexte(*f, g, "k");
    tests::ajouteFormuleTexte(*f, g, "-10*k");
    tests::ajouteFormuleTexte(*f, g, "10*k");
    ASSERT_EQ(calcul(g), 0);
    EXPECT_VECTEUR_NEAR(lit(g, 1), (Tvecteur{1, 2, 3}), 0);
    EXPECT_VECTEUR_NEAR(lit(g, 4), (Tvecteur{0, 0.6, 0.8}), precision);
    EXPECT_VECTEUR_NEAR(lit(g, 7), (Tvecteur{0, 3, 4}), 0);
    EXPECT_VECTEUR_NEAR(lit(g, 10), (Tvecteur{0.5, -5, 5}), 0);
}

// Circles and arcs: centre, unit normal, radius, a point of the circle,
// and for the arc its angle; the circle's disc record follows its values.
TEST_F(CalculLignes, CerclesContreValeursAttendues) {
    const std::uint8_t o = point({0, 0, 0}, "O"), x2 = point({2, 0, 0}, "X"), y2 = point({0, 2, 0}, "Y");
    const std::uint8_t s1 = sphere({0, 0, 0}, 5), s2 = sphere({0, 0, 6}, 5);
    const std::uint8_t plan3 = plan({0, 0, 1}, {0, 0, 3});
    const std::uint8_t fin = point({-3, 5, 3}, "E");  // a quarter turn from B about the vertical through A
    struct Cas {
        TnumeroConstruction construction;
        std::vector<std::uint8_t> parents;
        Tvecteur centre, normale;
        double rayon;
    };
    const double r = 2 - racine2;  // inradius of the right isosceles triangle of legs 2
    const std::vector<Cas> cas = {
        {147, {horizontal, 0, 0, A, B}, {1, 2, 3}, {0, 0, 1}, 5},
        {147, {A, B, P, A, B}, {1, 2, 3}, {0, 0, -1}, 5},  // (B - A) x (P - A) points down
        {151, {A, Q, B}, {1, 2, 3}, {0, 0, 1}, 5},
        {153, {A, Q, B, fin}, {1, 2, 3}, {0, 0, 1}, 5},
        {35, {o, x2, y2}, {1, 1, 0}, {0, 0, 1}, racine2},
        {36, {o, x2, y2}, {r, r, 0}, {0, 0, 1}, r},
        // The sphere of radius 5 cut 3 above its centre: radius 4.
        {173, {s1, plan3, 0, 0}, {0, 0, 3}, {0, 0, 1}, 4},
        // Two spheres of radius 5 whose centres are 6 apart: a = 3, h = 4.
        {210, {s1, s2}, {0, 0, 3}, {0, 0, 1}, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "construction " << int(c.construction));
        const std::uint8_t k = objet(c.construction, c.parents);
        ASSERT_EQ(calcul(k), 0);
        EXPECT_VECTEUR_NEAR(lit(k, 1), c.centre, precision);
        EXPECT_VECTEUR_NEAR(lit(k, 4), c.normale, precision);
        EXPECT_NEAR(v(k, 7), c.rayon, precision);
        // The point of the circle: at the radius from the centre, in its plane.
        const Tvecteur sur = lit(k, 8) - c.centre;
        EXPECT_NEAR(longueur(sur), c.rayon, precision);
        EXPECT_NEAR(produitScalaire(sur, c.normale), 0, precision);
        const auto* disque = volfig::solideDeObjet<volfig::TsolideDisque>(*f, k);
        if (f->objets[k].genre == TgenreObjet::cercle) {
            ASSERT_NE(disque, nullptr);
            EXPECT_VECTEUR_NEAR(disque->centre, c.centre, precision);
            EXPECT_NEAR(disque->rayon, c.rayon, precision);
        }
    }
    // The arc turns a quarter from B to E about the upward axis.
    const std::uint8_t arc = objet(153, {A, Q, B, fin});
    ASSERT_EQ(calcul(arc), 0);
    EXPECT_NEAR(v(arc, 11), std::numbers::pi / 2, precision);
    EXPECT_VECTEUR_NEAR(lit(arc, 8), (Tvecteur{4, 6, 3}), 0);
    // Walked the other way round, the same ends make three quarters.
    const std::uint8_t arcInverse = objet(153, {Q, A, B, fin});
    ASSERT_EQ(calcul(arcInverse), 0);
    EXPECT_NEAR(v(arcInverse, 11), 3 * std::numbers::pi / 2, precision);
}

// Circle of a centre and a radius: the radius formula into value 11, the
// radius times the object's unit of length into value 7.
TEST_F(CalculLignes, CercleDeRayonDonneDansUneUnite) {
    const std::uint8_t unite = tests::ajoute(*f, TgenreObjet::uniteLongueur, 56, "U", {3, 3, 0, 0});
    const std::uint8_t c = objet(146, {horizontal, 0, 0, A});
    tests::ajouteFormuleTexte(*f, c, "2");
    f->valeurs[f->objets[c].debutValeurs + 10] = 2;  // a constant formula's value is stored, not run
    ASSERT_EQ(calcul(c), 0);
    EXPECT_NEAR(v(c, 7), 2, 0);
    EXPECT_NEAR(v(c, 11), 2, 0);
    f->objets[c].uniteLongueur = unite;
    ASSERT_EQ(calcul(c), 0);
    EXPECT_NEAR(v(c, 7), 6, 0);
    EXPECT_VECTEUR_NEAR(lit(c, 4), (Tvecteur{0, 0, 1}), 0);
    const Tvecteur sur = lit(c, 8) - Tvecteur{1, 2, 3};
    EXPECT_NEAR(longueur(sur), 6, precision);
    EXPECT_NEAR(sur.z, 0, precision);
}

// Every error phrase of the family on a degenerate input; the values the
// object had are left as they were.
TEST_F(CalculLignes, ErreursSurDonneesDegenerees) {
    const std::uint8_t a2 = point({1, 2, 3}, "A2");          // on A
    const std::uint8_t c = point({7, 10, 3}, "C");           // on the line AB, beyond B
    const std::uint8_t envers = point({-2, -2, 3}, "R");     // on the line AB, before A
    const std::uint8_t haut = point({1, 2, 4}, "H");         // above A, off z = 3
    const std::uint8_t loin = point({-3, 5, 4}, "L");        // a quarter from B but one higher
    const std::uint8_t proche = point({-3.5, 5, 3}, "N");    // in B's plane, nearer the axis
    const std::uint8_t s1 = sphere({0, 0, 0}, 5), s1bis = sphere({0, 0, 0}, 3), s3 = sphere({0, 0, 10}, 5),
                       s4 = sphere({0, 0, 11}, 5);
    const std::uint8_t plan5 = plan({0, 0, 1}, {0, 0, 5}), plan6 = plan({0, 0, 1}, {0, 0, 6});
    tests::ajoute(*f, TgenreObjet::vecteur, 57, "zero", {0, 0, 0});
    const std::uint8_t aplatit =
        tests::ajoute(*f, TgenreObjet::transformation, 43, "T0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    tests::ajoute(*f, TgenreObjet::reel, 53, "rd", {2});
    tests::ajoute(*f, TgenreObjet::reel, 53, "rnul", {0});
    tests::ajoute(*f, TgenreObjet::reel, 53, "rneg", {-1});
    struct Cas {
        TnumeroConstruction construction;
        std::vector<std::uint8_t> parents;
        const char* formule;  // the object's first formula, or none
        TnumeroPhrase attendue;
    };
    const std::vector<Cas> cas = {
        {30, {A, a2}, nullptr, 438},
        {125, {A, a2}, nullptr, 438},
        {130, {A, a2}, nullptr, 438},
        {33, {A, a2}, nullptr, 417},
        {31, {a2, A, B}, nullptr, 427},
        {31, {B, A, envers}, nullptr, 485},
        {32, {A, a2, 1}, nullptr, 438},
        {32, {A, B, aplatit}, nullptr, 1},  // undefined without a phrase
        {141, {A, a2, P}, nullptr, 438},
        {142, {A, a2, P}, nullptr, 438},
        {142, {A, B, c}, nullptr, 436},
        {144, {P}, "vec(zero)", 439},
        {144, {P}, "vec(w)/rnul", 425},
        {71, {A}, "vec(zero)", 445},
        {162, {A, B, c, P}, nullptr, 478},
        {184, {A, B, c, horizontal, 0, 0}, nullptr, 478},
        {184, {horizontal, 0, 0, plan5, 0, 0}, nullptr, 484},
        {146, {A, B, c, A}, "rd", 478},
        {146, {horizontal, 0, 0, haut}, "rd", 486},
        {146, {horizontal, 0, 0, A}, "rnul", 476},
        {146, {horizontal, 0, 0, A}, "rneg", 476},
        {146, {horizontal, 0, 0, A}, "1/rnul", 425},
        {147, {A, B, c, A, P}, nullptr, 478},
        {147, {horizontal, 0, 0, haut, P}, nullptr, 486},
        {147, {horizontal, 0, 0, A, haut}, nullptr, 487},
        {147, {horizontal, 0, 0, A, a2}, nullptr, 488},
        {151, {A, a2, P}, nullptr, 438},
        {151, {A, B, c}, nullptr, 489},
        {153, {A, a2, B, P}, nullptr, 438},
        {153, {A, Q, haut, B}, nullptr, 489},
        {153, {A, Q, B, proche}, nullptr, 491},
        {153, {A, Q, B, loin}, nullptr, 492},
        {35, {A, B, c}, nullptr, 419},
        {36, {A, B, envers}, nullptr, 419},
        {173, {s1, A, B, c}, nullptr, 478},
        {173, {s1, plan5, 0, 0}, nullptr, 490},  // tangent
        {173, {s1, plan6, 0, 0}, nullptr, 490},
        {210, {s1, s1bis}, nullptr, 509},        // concentric
        {210, {s1, s3}, nullptr, 509},           // tangent
        {210, {s1, s4}, nullptr, 509},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << "construction " << int(k.construction) << " expecting " << k.attendue);
        const std::uint8_t o = objet(k.construction, k.parents);
        // The radius of 146 is a real; the other formulas are vectors.
        const TgenreObjet type = k.construction == 146 ? TgenreObjet::reel : TgenreObjet::vecteur;
        if (k.formule != nullptr) tests::ajouteFormuleTexte(*f, o, k.formule, type);
        const auto debut = f->objets[o].debutValeurs;
        for (int i = 0; i < 3; ++i) f->valeurs[debut + i] = 77;  // what it had
        f->objets[o].phraseErreur = 1;                            // stands for "no phrase written"
        volfig::calculeObjet(*f, o);
        EXPECT_EQ(f->objets[o].indefini, 1);
        EXPECT_EQ(f->objets[o].phraseErreur, k.attendue);
        EXPECT_VECTEUR_NEAR(lit(o, 1), (Tvecteur{77, 77, 77}), 0);
    }
}

// A point within rounding of the axis, or of the centre, makes no circle:
// a zero length there is one below 1e-10, not exactly 0.
TEST_F(CalculLignes, PointSurLAxeAuxArrondisPres) {
    const Tvecteur a{0.1, 0.2, 0.3}, b{0.7, 1.1, 0.9};
    const std::uint8_t pa = point(a, "a"), pb = point(b, "b");
    const Tvecteur surAxe = a + (1.0 / 3) * (b - a);
    const std::uint8_t m = point(surAxe, "m");
    const std::uint8_t k = objet(151, {pa, pb, m});
    EXPECT_EQ(calcul(k), 489);
    const Tvecteur presDuCentre = a + Tvecteur{1e-12, -1e-12, 0};
    const std::uint8_t n = point(presDuCentre, "n");
    const std::uint8_t plat = plan({0, 0, 1}, a);
    EXPECT_EQ(calcul(objet(147, {plat, 0, 0, pa, n})), 488);
}

// A point at infinity or not a number makes every construction on it not
// computable, never a line or a circle with non-finite values.
TEST_F(CalculLignes, EntreesNonFinies) {
    const double infini = std::numeric_limits<double>::infinity();
    for (double x : {infini, -infini, std::numeric_limits<double>::quiet_NaN()}) {
        const std::uint8_t m = point({x, 0, 3}, "M");
        const std::vector<std::pair<TnumeroConstruction, std::vector<std::uint8_t>>> cas = {
            {30, {A, m}}, {31, {B, A, m}}, {142, {A, B, m}}, {147, {horizontal, 0, 0, A, m}},
            {151, {A, Q, m}}, {162, {A, B, m, P}}, {184, {A, B, m, horizontal, 0, 0}}, {182, {A, m}},
        };
        for (const auto& [construction, parents] : cas) {
            const std::uint8_t o = objet(construction, parents);
            volfig::calculeObjet(*f, o);
            EXPECT_EQ(f->objets[o].indefini, 1) << int(construction) << " with " << x;
        }
    }
}

// An object that fails comes back when its input does, and what depends on
// an undefined object reports 421.
TEST_F(CalculLignes, RetourApresIndefini) {
    const std::uint8_t m = point({5, 5, 3}, "M");
    const std::uint8_t c = objet(147, {horizontal, 0, 0, A, m});
    const std::uint8_t perp = objet(162, {horizontal, 0, 0, m});
    ASSERT_EQ(calcul(c), 0);
    ecrit(m, 1, {5, 5, 4});
    EXPECT_EQ(calcul(c), 487);
    ecrit(m, 1, {4, 6, 3});
    ASSERT_EQ(calcul(c), 0);
    EXPECT_NEAR(v(c, 7), 5, precision);
    f->objets[m].indefini = 1;
    EXPECT_EQ(calcul(c), 421);
    EXPECT_EQ(calcul(perp), 421);
}

// The polygons of the family go to the solids: a polygon of its vertices,
// a hull, a section of a cube, an image, a regular polygon whose number of
// sides is its formula, and a refused vertex named in the messages.
TEST_F(CalculLignes, PolygonesConfiesAuxSolides) {
    std::vector<std::uint8_t> cube;
    for (int x : {0, 1})
        for (int y : {0, 1})
            for (int z : {0, 1}) cube.push_back(point({double(x), double(y), double(z)}, "S"));
    const std::uint8_t carre = objet(155, {cube[0], cube[2], cube[6], cube[4]});
    ASSERT_EQ(calcul(carre), 0);
    const auto& sommets = volfig::polyedreDePlace(*f, f->objets[carre].emplacementAnnexe)->nombreSommets;
    EXPECT_EQ(sommets, 4);
    EXPECT_EQ(calcul(objet(135, {cube[0], cube[2], cube[6], cube[4], A})), 504);  // not coplanar

    std::vector<std::uint8_t> huit = cube;
    const std::uint8_t solide = objet(213, std::move(huit));
    ASSERT_NE(volfig::polyedreDePlace(*f, f->objets[solide].emplacementAnnexe), nullptr);
    volfig::TargumentsSolide arguments;
    volfig::calculeSolide(*f, solide, arguments);
    ASSERT_EQ(f->objets[solide].indefini, 0);
    const std::uint8_t demi = plan({0, 0, 1}, {0, 0, 0.5});
    const std::uint8_t section = objet(138, {solide, demi, 0, 0});
    ASSERT_EQ(calcul(section), 0);
    EXPECT_NEAR(volfig::aireSolide(*f, section), 1, precision);

    const std::uint8_t t = tests::ajoute(*f, TgenreObjet::transformation, 43, "T2", {0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2});
    const std::uint8_t image = objet(209, {carre, t});
    ASSERT_EQ(calcul(image), 0);
    EXPECT_NEAR(volfig::aireSolide(*f, image), 4, precision);

    tests::ajoute(*f, TgenreObjet::reel, 53, "nc", {5});
    const std::uint8_t regulier = objet(156, {A, Q, B});
    tests::ajouteFormuleTexte(*f, regulier, "nc");
    ASSERT_EQ(calcul(regulier), 0);
    EXPECT_EQ(v(regulier, 1), 5);
    EXPECT_EQ(volfig::polyedreDePlace(*f, f->objets[regulier].emplacementAnnexe)->nombreSommets, 5);

    const std::uint8_t dedans = point({0.5, 0.5, 0}, "J");
    const std::uint8_t refuse = objet(155, {cube[0], cube[2], cube[6], cube[4], dedans});
    EXPECT_EQ(calcul(refuse), 498);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "J");
}

// Graphs are not computed by this family yet: they are reported not
// computable rather than left looking computed.
TEST_F(CalculLignes, GraphesPasEncoreCalcules) {
    for (TnumeroConstruction c : {218}) {
        const std::uint8_t o = tests::ajoute(*f, volfig::genreDeConstruction(c), c, "", std::vector<double>(7, 0.0), {});
        EXPECT_EQ(calcul(o), volfig::phraseCalculImpossible) << c;
    }
}

// Seeded random figures, each result checked by what defines it.
TEST_F(CalculLignes, ProprietesSurFiguresAuHasard) {
    Hasard h(20261215);
    const std::uint8_t p1 = point({}, "p1"), p2 = point({}, "p2"), p3 = point({}, "p3"), p4 = point({}, "p4");
    const std::uint8_t s1 = sphere({}, 1), s2 = sphere({}, 1);
    const std::uint8_t perp = objet(142, {p1, p2, p3});
    const std::uint8_t biss = objet(31, {p1, p2, p3});
    const std::uint8_t inter = objet(184, {p1, p2, p3, p2, p3, p4});
    const std::uint8_t deux = objet(210, {s1, s2});
    const std::uint8_t cercle = objet(147, {p1, p2, p3, p1, p2});
    int vus = 0;
    for (int essai = 0; essai < 300; ++essai) {
        const Tvecteur a = h.vecteur(5), b = h.vecteur(5), c = h.vecteur(5), d = h.vecteur(5);
        ecrit(p1, 1, a);
        ecrit(p2, 1, b);
        ecrit(p3, 1, c);
        ecrit(p4, 1, d);
        // The perpendicular from C reaches the line AB at a right angle.
        ASSERT_EQ(calcul(perp), 0);
        const Tvecteur u = unitaire(b - a), w = lit(perp, 4);
        EXPECT_NEAR(produitScalaire(u, w), 0, 1e-9);
        const Tvecteur pied = a + produitScalaire(c - a, u) * u;
        EXPECT_NEAR(longueur(produitVectoriel(pied - c, w)), 0, 1e-9) << "the foot is on the perpendicular";
        // The bisector makes equal angles with both sides.
        ASSERT_EQ(calcul(biss), 0);
        const Tvecteur e = lit(biss, 4);
        EXPECT_NEAR(produitScalaire(e, unitaire(a - b)), produitScalaire(e, unitaire(c - b)), 1e-9);
        EXPECT_GT(produitScalaire(e, unitaire(a - b)), 0);
        // The line of the planes ABC and BCD lies in both.
        ASSERT_EQ(calcul(inter), 0);
        const Tvecteur n1 = unitaire(produitVectoriel(b - a, c - a)), n2 = unitaire(produitVectoriel(c - b, d - b));
        const Tvecteur o = lit(inter, 1), dir = lit(inter, 4);
        EXPECT_NEAR(produitScalaire(n1, o - a), 0, 1e-8);
        EXPECT_NEAR(produitScalaire(n2, o - b), 0, 1e-8);
        EXPECT_NEAR(produitScalaire(n1, dir), 0, 1e-9);
        EXPECT_NEAR(produitScalaire(n2, dir), 0, 1e-9);
        // The circle of centre A through B in the plane ABC: radius AB, normal across AC.
        ASSERT_EQ(calcul(cercle), 0);
        EXPECT_NEAR(v(cercle, 7), longueur(b - a), 1e-9);
        EXPECT_NEAR(produitScalaire(lit(cercle, 4), c - a), 0, 1e-8);
        // Two spheres: every point of their circle is on both.
        const double r1 = h.entre(0.5, 4), r2 = h.entre(0.5, 4);
        f->valeurs[f->objets[s1].debutValeurs + 3] = r1;
        f->valeurs[f->objets[s2].debutValeurs + 3] = r2;
        ecrit(s1, 1, a);
        ecrit(s2, 1, b);
        const double dist = longueur(b - a);
        const bool secantes = dist < r1 + r2 && dist > std::fabs(r1 - r2);
        const TnumeroPhrase e2 = calcul(deux);
        if (!secantes) {
            EXPECT_EQ(e2, 509);
            continue;
        }
        ASSERT_EQ(e2, 0);
        ++vus;
        const Tvecteur centre = lit(deux, 1), normale = lit(deux, 4);
        const double rayon = v(deux, 7);
        const Tvecteur travers = h.travers(normale);
        const Tvecteur x = centre + rayon * travers;
        EXPECT_NEAR(longueur(x - a), r1, 1e-8);
        EXPECT_NEAR(longueur(x - b), r2, 1e-8);
        EXPECT_NEAR(longueur(lit(deux, 8) - a), r1, 1e-8);
    }
    EXPECT_GT(vus, 30);
}

}  // namespace
