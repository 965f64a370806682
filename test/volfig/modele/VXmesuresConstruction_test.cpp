// Measures, arcs of an axis and displayed plane equations: values against
// closed forms, the unit of length, every error phrase, the tolerance of an
// arc's end, and equations brought to small integers and written as text.
#include "volfig/modele/VXmesuresConstruction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "test/volfig/modele/GeometrieEssai.h"

namespace {

using commun::TgenreObjet;
using tests::Hasard;
using tests::produitScalaire;
using volfig::Tvecteur;
namespace ph = volfig::phraseFormule;

// Builds small figures whose lengths, angles and planes are known by hand, recalculates one object
// at a time and compares its values, its error phrase or its text with the expected ones. Mesures
// holds the figure helpers and a unit of length; Arcs and Equations derive from it and add their
// points and the object under test. A calculation goes through lance, which hands back the error
// phrase, 0 meaning success, and the results are read from the object's numbered values. Several
// tests move points in place and recalculate, so their statements depend on the state left by
// earlier ones.
constexpr double pi = std::numbers::pi;

struct Mesures : ::testing::Test, tests::FigureGeometrie {
    std::uint8_t unite = 0;
    // The unit is 2 long: a length is divided by 2 and an area by 4, so a radius of 3 and an area
    // of 6 both read 1.5.
    void SetUp() override { unite = tests::ajoute(*f, TgenreObjet::uniteLongueur, 56, "u", {2, 2, 0, 0}); }
    // Value 1 starts at -99, a result no case expects, so a calculation that fails can be shown to
    // have left it alone.
    std::uint8_t mesure(volfig::TnumeroConstruction c, std::vector<std::uint8_t> parents, int valeurs = 1) {
        const std::uint8_t m = calcule(TgenreObjet::reel, c, valeurs, std::move(parents));
        volfig::ecritValeur(*f, m, 1, -99);
        return m;
    }
    commun::TnumeroPhrase mesure(std::uint8_t m) {
        // True is expected even when an error phrase is set: the return value tells whether the
        // construction is a measure at all.
        return lance(m, [](volfig::TfigureVolfig& g, std::uint8_t n) { EXPECT_TRUE(volfig::calculeMesure(g, n)); });
    }
};

TEST_F(Mesures, ValeursEtUnite) {
    // Triangle with sides ab = 3, ac = 4 and bc = 5 and its right angle at a, hence an area of 6.
    const std::uint8_t a = point({1, 1, 0}), b = point({4, 1, 0}), c = point({1, 5, 0});
    const std::uint8_t d = droite({0, 0, 0}, {1, 0, 0});
    const std::uint8_t ce = cercle({}, {0, 0, 1}, 3);
    const std::uint8_t p = plan({0, 0, 1}, {0, 0, -2});
    // From this frame's origin c is at (0, 4, -1), which axes of length 2 turn into the
    // coordinates (0, 2, -0.5).
    const std::uint8_t r = repere({1, 1, 1}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2});
    struct Cas {
        volfig::TnumeroConstruction construction;
        std::vector<std::uint8_t> parents;
        bool avecUnite;
        bool degres;
        double attendu;
    };
    // Construction 48 takes a line object followed by 0, or two points that define the line; c is
    // 5 away from the first and 4 from the second. The middle parent of 50 is the vertex of the
    // angle.
    const Cas cas[] = {
        {46, {ce}, false, false, 3},
        {46, {ce}, true, false, 1.5},
        {47, {a, b, c}, false, false, 6},
        {47, {a, b, c}, true, false, 1.5},
        {48, {c, d, 0}, false, false, 5},
        {48, {c, d, 0}, true, false, 2.5},
        {48, {c, a, b}, false, false, 4},
        {50, {b, a, c}, false, false, pi / 2},
        {50, {b, a, c}, false, true, 90},
        {50, {a, b, c}, false, true, std::atan2(4, 3) * 180 / pi},
        {164, {c, p, 0, 0}, false, false, 2},
        {164, {c, p, 0, 0}, true, false, 1},
        {167, {r, c}, false, false, 0},
        {168, {r, c}, false, false, 2},
        {185, {r, c}, false, false, -0.5},
        {167, {1, c}, false, false, 1},
    };
    for (const Cas& k : cas) {
        const std::uint8_t m = mesure(k.construction, k.parents);
        if (k.avecUnite) f->objets[m].uniteLongueur = unite;
        volfig::fixeBitsEtat(f->objets[m], 1, k.degres);
        ASSERT_EQ(mesure(m), 0) << int(k.construction);
        EXPECT_NEAR(v(m, 1), k.attendu, 1e-12) << int(k.construction);
    }
    // The coordinates of a vector (values 2-4) in a frame, and the display of a point's.
    for (const auto& [construction, attendu] : {std::pair{51, 1.5}, std::pair{52, -2.0}, std::pair{186, 0.25}}) {
        // A vector has no origin, so the frame's (1, 1, 1) is not subtracted: (3, -4, 0.5) over
        // axes of length 2 gives 1.5, -2 and 0.25.
        const std::uint8_t m = mesure(static_cast<volfig::TnumeroConstruction>(construction), {r}, 4);
        ecrit(m, 2, {3, -4, 0.5});
        ASSERT_EQ(mesure(m), 0);
        EXPECT_EQ(v(m, 1), attendu);
    }
    const std::uint8_t affichage = calcule(TgenreObjet::affichage, 60, 6, {r, c});
    ASSERT_EQ(mesure(affichage), 0);
    EXPECT_VECTEUR_NEAR(lit(affichage, 4), (Tvecteur{0, 2, -0.5}), 0);
    // Other constructions are not measures.
    EXPECT_FALSE(volfig::calculeMesure(*f, calcule(TgenreObjet::reel, 53, 1, {})));
}

// Abscissas count the graduations of a line with a frame (values 7-9).
TEST_F(Mesures, AbscisseSurUneDroiteGraduee) {
    // The line passes through (1, 1, 1) and one graduation is (0, 3, 4). From there p is at (0, 6,
    // 8), two graduations along, whereas hors at (0, 6, 7) is off the line.
    const std::uint8_t axe = tests::ajoute(*f, TgenreObjet::droite, 71, "g",
                                    {1, 1, 1, 0, 0.6, 0.8, 0, 3, 4, 1, -7, 7});
    const std::uint8_t p = point({1, 7, 9}), hors = point({1, 7, 8});
    const std::uint8_t m = mesure(49, {p, axe, 0});
    ASSERT_EQ(mesure(m), 0);
    EXPECT_NEAR(v(m, 1), 2, 1e-15);
    // With two points instead of a line object, the graduation is the vector from a to b: -3 over
    // a length of 2 gives -1.5.
    const std::uint8_t a = point({0, 0, 0}), b = point({2, 0, 0});
    const std::uint8_t q = point({-3, 0, 0});
    const std::uint8_t n = mesure(49, {q, a, b});
    ASSERT_EQ(mesure(n), 0);
    EXPECT_EQ(v(n, 1), -1.5);
    EXPECT_EQ(mesure(mesure(49, {hors, axe, 0})), ph::pointHorsDroite);
}

// The bad inputs: a and a2 coincide, plat has its first two axes in the same direction, and aligne
// lies on the line through a and b.
TEST_F(Mesures, TableDesErreurs) {
    const std::uint8_t a = point({}), a2 = point({}), b = point({1, 0, 0}), c = point({0, 1, 0});
    const std::uint8_t plat = repere({}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1});
    const std::uint8_t aligne = point({2, 0, 0});
    struct Cas {
        const char* nom;
        volfig::TnumeroConstruction construction;
        std::vector<std::uint8_t> parents;
        commun::TnumeroPhrase attendu;
    };
    const Cas cas[] = {
        {"distance to a line of equal points", 48, {c, a, a2}, ph::droiteNonValide},
        {"abscissa on a line of equal points", 49, {a, a, a2}, ph::droiteNonValide},
        {"abscissa off the line", 49, {c, a, b}, ph::pointHorsDroite},
        {"angle at a vertex equal to a side's end", 50, {a, a2, b}, ph::pointsConfondus},
        {"angle to the vertex itself", 50, {b, a, a2}, ph::pointsConfondus},
        {"distance to a plane of aligned points", 164, {c, a, b, aligne}, ph::planNonValide},
        {"vector coordinates in a flat frame", 51, {plat}, ph::repereNonValide},
        {"point coordinates in a flat frame", 168, {plat, b}, ph::repereNonValide},
    };
    for (const Cas& k : cas) {
        const std::uint8_t m = mesure(k.construction, k.parents, 4);
        EXPECT_EQ(mesure(m), k.attendu) << k.nom;
        EXPECT_EQ(v(m, 1), -99) << k.nom;
    }
    const std::uint8_t affichage = calcule(TgenreObjet::affichage, 60, 6, {plat, b});
    EXPECT_EQ(mesure(affichage), ph::repereNonValide);
}

// ------------------------------------------------------------------- arcs

struct Arcs : Mesures {
    // The axis is z, and both ends sit at height 5 and distance 2 from it, so the arc's centre is
    // (0, 0, 5) and its radius 2.
    std::uint8_t a = point({}), b = point({0, 0, 1});
    std::uint8_t origine = point({2, 0, 5}), extremite = point({0, 2, 5});
    std::uint8_t arc = calcule(TgenreObjet::arc, 153, 11, {a, b, origine, extremite});
    commun::TnumeroPhrase calculeArc() { return lance(arc, volfig::calculeArcAxe); }
};

TEST_F(Arcs, QuartEtTroisQuarts) {
    ASSERT_EQ(calculeArc(), 0);
    EXPECT_VECTEUR_NEAR(lit(arc), (Tvecteur{0, 0, 5}), 1e-15);
    EXPECT_VECTEUR_NEAR(lit(arc, 4), (Tvecteur{0, 0, 1}), 0);
    EXPECT_EQ(v(arc, 7), 2);
    EXPECT_VECTEUR_NEAR(lit(arc, 8), (Tvecteur{2, 0, 5}), 0);
    EXPECT_NEAR(v(arc, 11), pi / 2, 1e-12);
    // The angle is counted one way round the axis, so this end gives three quarters of a turn and
    // not minus one quarter.
    ecrit(extremite, 1, {0, -2, 5});
    ASSERT_EQ(calculeArc(), 0);
    EXPECT_NEAR(v(arc, 11), 3 * pi / 2, 1e-12);
}

TEST_F(Arcs, ExtremiteAUneDistanceVoisine) {
    struct Cas {
        Tvecteur fin;
        commun::TnumeroPhrase attendu;
    };
    // An end off by 2e-7 is accepted and one off by 2e-5 refused, so the tolerance on the distance
    // lies between the two.
    const Cas cas[] = {
        {{0, 2 * 1.0000001, 5}, 0},
        {{0, 2 * 0.9999999, 5}, 0},
        {{0, 2 * 1.00001, 5}, ph::extremitesNonEquidistantes},
        {{0, 2 * 0.99999, 5}, ph::extremitesNonEquidistantes},
        {{0, 2, 5.00001}, ph::extremitesHorsPlan},
    };
    for (const Cas& k : cas) {
        ecrit(extremite, 1, k.fin);
        EXPECT_EQ(calculeArc(), k.attendu) << k.fin.y << " " << k.fin.z;
    }
    ecrit(extremite, 1, {0, 2, 5});
    ecrit(origine, 1, {0, 0, 5});
    EXPECT_EQ(calculeArc(), ph::pointSurAxe);
    // The start is still on the axis, yet the axis reduced to a point is what gets reported: that
    // error takes precedence.
    ecrit(b, 1, {});
    EXPECT_EQ(calculeArc(), ph::droiteNonValide);
}

// ------------------------------------------------------- plane equations

struct Equations : Mesures {
    std::uint8_t p1 = point({4, 0, 0}), p2 = point({0, 2, 0}), p3 = point({0, 0, 4.0 / 3});
    // The first parent is the frame, the others the points. Value 3 holds the number of decimals,
    // values 4 to 6 the coefficients and value 7 the right-hand side.
    std::uint8_t equation = calcule(TgenreObjet::affichage, 170, 7, {1, p1, p2, p3});
    std::string affiche(std::uint8_t repere, int decimales) {
        fixeParent(equation, 1, repere);
        volfig::ecritValeur(*f, equation, 3, decimales);
        EXPECT_EQ(lance(equation, volfig::calculeEquationPlanAffichee), 0);
        return std::string(volfig::texteEquationPlan(*f, equation).vue());
    }
};

TEST_F(Equations, CoefficientsEntiers) {
    // 2X + 4Y + 6Z = 8 through three of its points.
    EXPECT_EQ(affiche(1, 0), " X +2Y +3Z = 4");
    EXPECT_NEAR(v(equation, 4), 1, 0);
    EXPECT_NEAR(v(equation, 5), 2, 0);
    EXPECT_NEAR(v(equation, 6), 3, 0);
    EXPECT_NEAR(v(equation, 7), 4, 1e-12);
    // The same plane in a frame of doubled axes from (1, 0, 0): 2(2X + 1) + 4(2Y) + 6(2Z) = 8.
    const std::uint8_t r = repere({1, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2});
    EXPECT_EQ(affiche(r, 1), " X +2Y +3Z = 1.5");
    // Through the points (4, 0, 0), (0, 0, 0), (0, 0, 1): the plane y = 0, its sign made positive.
    ecrit(p2, 1, {});
    ecrit(p3, 1, {0, 0, 1});
    EXPECT_EQ(affiche(1, 2), " Y = 0");
    // -3X + 4Z = 2 (two coefficients) is written with its first coefficient positive.
    ecrit(p1, 1, {-2.0 / 3, 0, 0});
    // p1 and p2 differ in Y alone, so the plane is parallel to the Y axis and the Y term vanishes.
    ecrit(p2, 1, {-2.0 / 3, 1, 0});
    ecrit(p3, 1, {2.0 / 3, 0, 1});
    EXPECT_EQ(affiche(1, 0), " 3X -4Z = -2");
}

TEST_F(Equations, Simplification) {
    struct Cas {
        std::array<double, 3> avant, apres;
    };
    const double r14 = std::sqrt(14.0), r2 = std::sqrt(2.0);
    // The ratios count, not the lengths: 0.6 and -0.8 become 3 and -4, while the zero stays zero.
    // Signs are kept, as in -2, 3, 1, so a negative first coefficient is not reversed at this
    // stage.
    const Cas cas[] = {
        {{1 / r14, 2 / r14, 3 / r14}, {1, 2, 3}},
        {{3 / r14, 2 / r14, 1 / r14}, {3, 2, 1}},
        {{-2 / r14, 3 / r14, 1 / r14}, {-2, 3, 1}},
        {{0.6, -0.8, 0}, {3, -4, 0}},
        {{0, 1 / r2, 1 / r2}, {0, 1, 1}},
        {{0, 0, 1}, {0, 0, 1}},
        // Ratios that no multiplier up to 20 makes whole stay as they are.
        {{1, r2, 3}, {1, r2, 3}},
        {{1, 21.5, 2}, {1, 21.5, 2}},
    };
    for (const Cas& k : cas) {
        std::array<double, 3> c = k.avant;
        volfig::simplifieCoefficients(c[0], c[1], c[2]);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(c[i], k.apres[i], 1e-12) << k.avant[0] << " " << i;
    }
}

TEST_F(Equations, Texte) {
    struct Cas {
        double decimales, a, b, c, d;
        const char* texte;
    };
    // The values are written by hand, so the text is tested without a calculation. A coefficient
    // of 1 loses its digit, a term that rounds to zero disappears, as 0.01 and 0.04 do with one
    // decimal, and -1.125 with two decimals becomes -1.13.
    const Cas cas[] = {
        {0, 1, -2, 0, 3, " X -2Y = 3"},
        {0, 1, 2, 3, 4, " X +2Y +3Z = 4"},
        {0, 0, -1, 1, 0, " -Y +Z = 0"},
        {2, 0.5, 0.25, -1, -1.125, " 0.5X +0.25Y -Z = -1.13"},
        {1, 0.01, 1, 0.04, 2, " Y = 2"},
        {0, 0, 0, 0, 0, " = 0"},
    };
    for (const Cas& k : cas) {
        volfig::ecritValeur(*f, equation, 3, k.decimales);
        ecrit(equation, 4, {k.a, k.b, k.c});
        volfig::ecritValeur(*f, equation, 7, k.d);
        EXPECT_EQ(volfig::texteEquationPlan(*f, equation), k.texte);
    }
}

TEST_F(Equations, PlanNonValide) {
    // (8, -2, 0) lies on the line through (4, 0, 0) and (0, 2, 0), so the three points define no
    // plane.
    ecrit(p3, 1, {8, -2, 0});
    volfig::ecritValeur(*f, equation, 4, -99);
    EXPECT_EQ(lance(equation, volfig::calculeEquationPlanAffichee), ph::planNonValide);
    EXPECT_EQ(v(equation, 4), -99);
    const std::uint8_t plat = repere({}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1});
    // p3 leaves that line, which makes the flat frame the one remaining fault.
    ecrit(p3, 1, {0, 0, 1});
    fixeParent(equation, 1, plat);
    EXPECT_EQ(lance(equation, volfig::calculeEquationPlanAffichee), ph::repereNonValide);
}

}  // namespace
