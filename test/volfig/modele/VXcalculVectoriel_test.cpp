// Vector calculus in space: the tolerances at their edges, the degenerate
// systems, the rotations checked against an independent rotation matrix,
// and the space engine's number text and clamped rounding.
#include "volfig/modele/VXcalculVectoriel.h"

#include "commun/FXBasCal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

using volfig::Tplan;
using volfig::Tvecteur;

constexpr double pi = std::numbers::pi;

// With a precision of 0, EXPECT_NEAR asks for equal values, which the identity rotation below
// relies on. The three checks don't stop the test, so a failure shows each wrong component, with
// quoi as its label.
void attendProche(const Tvecteur& a, const Tvecteur& b, double precision, const char* quoi = "") {
    EXPECT_NEAR(a.x, b.x, precision) << quoi;
    EXPECT_NEAR(a.y, b.y, precision) << quoi;
    EXPECT_NEAR(a.z, b.z, precision) << quoi;
}

TEST(CalculVectoriel, ProduitsEtNormes) {
    const Tvecteur u{1, 2, 3}, v{-2, 0.5, 4};
    // w is (6.5, -10, 4.5). Its products with u (6.5 - 20 + 13.5) and with v (-13 - 5 + 18) cancel
    // exactly in binary, so 0 can be asked for without a tolerance.
    const Tvecteur w = volfig::produitVectoriel(u, v);
    EXPECT_DOUBLE_EQ(volfig::produitScalaire(w, u), 0);
    EXPECT_DOUBLE_EQ(volfig::produitScalaire(w, v), 0);
    // det(u, v, w) = |u x v|².
    EXPECT_NEAR(volfig::determinant3(u, v, w), volfig::produitScalaire(w, w), 1e-12);
    EXPECT_DOUBLE_EQ(volfig::norme({3, 4, 12}), 13);

    // A length of 1e-11 is refused and the vector keeps its value, while 1e-10 below is accepted:
    // the limit lies between the two, or on 1e-10 itself.
    Tvecteur petit{1e-11, 0, 0};
    EXPECT_FALSE(volfig::normaliseSiPossible(petit));
    EXPECT_EQ(petit.x, 1e-11);
    Tvecteur juste{1e-10, 0, 0};
    EXPECT_TRUE(volfig::normaliseSiPossible(juste));
    EXPECT_DOUBLE_EQ(juste.x, 1);
    // Comparisons with NaN are false, so a guard that only refuses lengths below the limit would
    // let this vector through.
    Tvecteur nan{std::nan(""), 0, 0};
    EXPECT_FALSE(volfig::normaliseSiPossible(nan));
}

TEST(CalculVectoriel, ColineairesAuSeuil) {
    struct Cas {
        Tvecteur v;
        bool colineaires;
    };
    // Against (1, 2, 3), the first vector has the cross product (2e-9, -1e-9, 0) and still counts
    // as collinear; the second has (2e-5, -1e-5, 0) and does not. Opposite directions count as
    // collinear, and so does the zero vector.
    const Cas cas[] = {
        {{2, 4, 6.000000001}, true},
        {{2, 4, 6.00001}, false},
        {{-1, -2, -3}, true},
        {{0, 0, 0}, true},
    };
    for (const Cas& c : cas) {
        // Both argument orders are tried, because a tolerance scaled by just one of the two
        // vectors could change the answer when they are swapped.
        EXPECT_EQ(volfig::colineaires({1, 2, 3}, c.v), c.colineaires) << c.v.z;
        EXPECT_EQ(volfig::colineaires(c.v, {1, 2, 3}), c.colineaires) << c.v.z;
    }
    // The part of (3, 4, 0) along the x axis is (3, 0, 0), which leaves (0, 4, 0), of length 4.
    EXPECT_DOUBLE_EQ(volfig::distanceADroite({3, 4, 0}, {1, 0, 0}), 4);
}

TEST(CalculVectoriel, SystemesTroisParTrois) {
    const Tvecteur t1{1, 0, 2}, t2{0, 3, 1}, t3{2, 1, 0};
    const double x0 = 1.5, y0 = -2, z0 = 0.25;
    // The right-hand side is built from the known solution: 1.5·T1 - 2·T2 + 0.25·T3 = (2, -5.75,
    // 1). The determinant is -13, far from singular, so the solver has to give x0, y0 and z0 back.
    const Tvecteur b{x0 * t1.x + y0 * t2.x + z0 * t3.x, x0 * t1.y + y0 * t2.y + z0 * t3.y,
                     x0 * t1.z + y0 * t2.z + z0 * t3.z};
    double x = 9, y = 9, z = 9;
    ASSERT_TRUE(volfig::resoutSysteme3(t1, t2, t3, b, x, y, z));
    EXPECT_NEAR(x, x0, 1e-12);
    EXPECT_NEAR(y, y0, 1e-12);
    EXPECT_NEAR(z, z0, 1e-12);

    // T3 = T1 + T2: singular, outputs untouched.
    x = y = z = 9;
    EXPECT_FALSE(volfig::resoutSysteme3(t1, t2, {1, 3, 3}, b, x, y, z));
    EXPECT_EQ(x + y + z, 27);

    // The same system as three equations a·x + b·y + c·z = d (the rows of
    // the transposed matrix).
    volfig::resoutTroisEquations({t1.x, t2.x, t3.x, b.x}, {t1.y, t2.y, t3.y, b.y}, {t1.z, t2.z, t3.z, b.z}, x, y, z);
    EXPECT_NEAR(x, x0, 1e-12);
    EXPECT_NEAR(y, y0, 1e-12);
    EXPECT_NEAR(z, z0, 1e-12);
}

// A rotation matrix written independently: Rx(gamma)·Ry(beta)·Rz(alpha), applied to
// the base vectors as turned by the right-hand rule about each axis.
Tvecteur tourneParMatrice(double a, double b, double g, const Tvecteur& v) {
    auto rz = [](double t, Tvecteur p) {
        return Tvecteur{p.x * std::cos(t) - p.y * std::sin(t), p.x * std::sin(t) + p.y * std::cos(t), p.z};
    };
    // About y, a positive angle takes z towards x, so the minus sign sits in the last component,
    // unlike in the other two rotations: (0, 0, 1) goes to (sin t, 0, cos t).
    auto ry = [](double t, Tvecteur p) {
        return Tvecteur{p.x * std::cos(t) + p.z * std::sin(t), p.y, -p.x * std::sin(t) + p.z * std::cos(t)};
    };
    auto rx = [](double t, Tvecteur p) {
        return Tvecteur{p.x, p.y * std::cos(t) - p.z * std::sin(t), p.y * std::sin(t) + p.z * std::cos(t)};
    };
    // The innermost call acts first: a about z, then b about y, then g about x. Rotations do not
    // commute, so another nesting would describe another frame.
    return rx(g, ry(b, rz(a, v)));
}

TEST(CalculVectoriel, MatriceDeRotationIdentiteEtMatriceIndependante) {
    Tvecteur v1, v2, v3;
    volfig::matriceDeRotation(0, 0, 0, v1, v2, v3);
    attendProche(v1, {1, 0, 0}, 0);
    attendProche(v2, {0, 1, 0}, 0);
    attendProche(v3, {0, 0, 1}, 0);
    // Three different angles, of both signs, make a swapped pair or a wrong sign visible. The
    // vectors v1, v2 and v3 must be the images of the x, y and z axes.
    volfig::matriceDeRotation(0.3, -1.1, 2.4, v1, v2, v3);
    attendProche(v1, tourneParMatrice(0.3, -1.1, 2.4, {1, 0, 0}), 1e-12);
    attendProche(v2, tourneParMatrice(0.3, -1.1, 2.4, {0, 1, 0}), 1e-12);
    attendProche(v3, tourneParMatrice(0.3, -1.1, 2.4, {0, 0, 1}), 1e-12);
}

// Seeded random angles: the frame of (alpha, beta, gamma) gives them back for beta within
// (-pi/2, pi/2) away from its ends; for any beta, the angles found give the same
// frame again.
TEST(CalculVectoriel, AnglesDeRepereAllerRetour) {
    std::mt19937 hasard(20261215);
    // The margin keeps angles off ±pi, where a tiny error could bring back nearly -pi for nearly
    // pi and fail the comparison although the frame is right.
    std::uniform_real_distribution<double> angle(-pi + 1e-3, pi - 1e-3);
    std::uniform_real_distribution<double> inclinaison(-pi / 2 + 1e-3, pi / 2 - 1e-3);
    for (int essai = 0; essai < 2000; ++essai) {
        const double a = angle(hasard), g = angle(hasard);
        // Even trials keep b inside (-pi/2, pi/2), where the angles are unique; odd trials take b
        // from the whole turn.
        const double b = essai % 2 == 0 ? inclinaison(hasard) : angle(hasard);
        Tvecteur v1, v2, v3;
        volfig::matriceDeRotation(a, b, g, v1, v2, v3);
        double a2 = 0, b2 = 0, g2 = 0;
        volfig::anglesDeRepere(v1, v2, v3, a2, b2, g2);
        // Past ±pi/2 the angles (a + pi, pi - b, g + pi) describe the same frame as (a, b, g), so
        // getting the original numbers back cannot be demanded there; the frame comparison below
        // still applies.
        if (std::fabs(b) < pi / 2) {
            EXPECT_NEAR(a2, a, 1e-7) << a << " " << b << " " << g;
            EXPECT_NEAR(b2, b, 1e-7) << a << " " << b << " " << g;
            EXPECT_NEAR(g2, g, 1e-7) << a << " " << b << " " << g;
        }
        Tvecteur w1, w2, w3;
        volfig::matriceDeRotation(a2, b2, g2, w1, w2, w3);
        attendProche(w1, v1, 1e-7, "v1");
        attendProche(w2, v2, 1e-7, "v2");
        attendProche(w3, v3, 1e-7, "v3");
    }
}

TEST(CalculVectoriel, TourneAnglesTourneLeRepere) {
    double a = 0.2, b = 0.4, g = -0.5;
    const Tvecteur k{0, 0.6, 0.8};
    Tvecteur v1, v2, v3;
    // The frame has to be built before tourneAngles overwrites a, b and g. One path turns the
    // vectors and the other turns the angles, about the same unit axis k (0.36 + 0.64 = 1), and
    // both must end on the same frame.
    volfig::matriceDeRotation(a, b, g, v1, v2, v3);
    volfig::tourneRepere(v1, v2, v3, k, 0.7);
    volfig::tourneAngles(a, b, g, k, 0.7);
    Tvecteur w1, w2, w3;
    volfig::matriceDeRotation(a, b, g, w1, w2, w3);
    attendProche(w1, v1, 1e-9);
    attendProche(w3, v3, 1e-9);
}

TEST(CalculVectoriel, BasesEtPlans) {
    // The list holds the three axes and a vector close to x, since a base completed from one fixed
    // helper direction breaks down when v is parallel to it. Most are not of unit length, yet u
    // must be.
    const Tvecteur vecteurs[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3}, {-3, 0.1, 0.2}, {0.5, -0.5, 0.5}};
    for (const Tvecteur& v : vecteurs) {
        Tvecteur u, w;
        volfig::completeBase(v, u, w);
        EXPECT_NEAR(volfig::norme(u), 1, 1e-12);
        EXPECT_NEAR(volfig::produitScalaire(u, v), 0, 1e-12);
        EXPECT_NEAR(volfig::produitScalaire(w, v), 0, 1e-12);
        EXPECT_NEAR(volfig::produitScalaire(w, u), 0, 1e-12);
    }
    const Tplan plans[] = {{2, 1, 1, -4}, {0.1, 1, 0.2, 3}, {0, 0, 1, -2}, {1, 1, 1, 1}, {0.3, 0.1, 0.5, 0}};
    for (const Tplan& p : plans) {
        Tvecteur point, u, w;
        volfig::repereDuPlan(p, point, u, w);
        EXPECT_TRUE(volfig::pointSurPlan(p, point)) << p.a << " " << p.b << " " << p.c;
        // Moving from the point by 2u - w stays on the plane only if that combined direction is
        // parallel to it, so this checks the directions as well as the point.
        const Tvecteur autre{point.x + 2 * u.x - w.x, point.y + 2 * u.y - w.y, point.z + 2 * u.z - w.z};
        EXPECT_TRUE(volfig::pointSurPlan(p, autre));
    }
    // Both equations say z = 2, the second with its signs reversed. Reversing only the normal, as
    // two lines below, gives z = -2, another plane. A shift of 5e-7 in the last coefficient is
    // tolerated, one of 2e-6 is not.
    EXPECT_TRUE(volfig::plansConfondus({0, 0, 1, -2}, {0, 0, -1, 2}));
    EXPECT_TRUE(volfig::plansConfondus({0, 0, 1, -2}, {0, 0, 1, -2 + 5e-7}));
    EXPECT_FALSE(volfig::plansConfondus({0, 0, 1, -2}, {0, 0, -1, -2}));
    EXPECT_FALSE(volfig::plansConfondus({0, 0, 1, -2}, {0, 0, 1, -2 + 2e-6}));
    // The length is 5: a target 2.5e-6 away is accepted, and one 1e-5 away is refused.
    EXPECT_TRUE(volfig::normeEgale({3, 4, 0}, 5 * (1 + 5e-7)));
    EXPECT_FALSE(volfig::normeEgale({3, 4, 0}, 5 * (1 + 2e-6)));
}

TEST(CalculVectoriel, ReelEnTexteDecimales) {
    struct Cas {
        int n;
        double x;
        const char* texte;
    };
    // The decimals asked for help choose the form: 1234567.891 goes to E notation with 2 but stays
    // plain with 0, and 0.000001234 gives E notation with 8, plain digits with 10 and "0" with 5.
    // Trailing zeros are dropped, so -0.5 with 3 decimals stays "-0.5".
    const Cas cas[] = {
        {2, 1234567.891, "1.23E+06"},
        {0, 1234567.891, "1234568"},
        {0, 1e9, "1.00E+09"},
        {5, 1e9, "1.00E+09"},
        {0, 999999999, "999999999"},
        {8, 0.000001234, "1.23E-06"},
        {10, 0.000001234, "0.000001234"},
        {5, 0.000001234, "0"},
        {3, -0.5, "-0.5"},
        {2, 2.345, "2.35"},   // halves away from zero (2.345 is just above in binary)
        {0, 2.5, "3"},
        {0, -2.5, "-3"},
        {3, 0, "0"},
        {20, 1.25, "1.25"},   // decimals cut to 11
        {-4, 7.6, "8"},       // and to 0
        {2, -1234567.891, "-1.23E+06"},
    };
    for (const Cas& c : cas) EXPECT_EQ(volfig::reelEnTexteDecimales(c.n, c.x).texte(), c.texte) << c.n << " " << c.x;
}

TEST(CalculVectoriel, ArrondiBorne) {
    struct Cas {
        double x;
        std::int32_t attendu;
    };
    // Halves go to the even neighbour here (2.5 gives 2, 3.5 gives 4), unlike in the number text,
    // where 2.5 gives "3". Results are held within ±2000000000, which fits 32 bits; infinity lands
    // on the bound and NaN gives 0.
    const Cas cas[] = {
        {3e9, 2000000000},  {-3e9, -2000000000}, {2e9, 2000000000}, {2.5, 2},   {3.5, 4},
        {-2.5, -2},         {-0.5, 0},           {1.4999, 1},      {std::nan(""), 0},
        {INFINITY, 2000000000},
    };
    for (const Cas& c : cas) EXPECT_EQ(volfig::arrondiBorne(c.x), c.attendu) << c.x;
}

// Against the library's rounding of halves to even, over values of every
// magnitude up to the bound and the halves and near-halves among them.
TEST(CalculVectoriel, ArrondiBorneCommeArrondiDemiPair) {
    std::mt19937_64 tirage(66);
    // Mismatches are counted and checked once, since up to a million values pass through the loop.
    int differences = 0;
    for (int i = 0; i < 200000; ++i) {
        // The exponent runs from -2 to 31, so the ranges go from ±0.25 to ±2^31 and small values
        // are drawn as often as large ones.
        const double magnitude = std::ldexp(1.0, static_cast<int>(tirage() % 34) - 2);
        const double v = std::uniform_real_distribution<double>(-magnitude, magnitude)(tirage);
        // A draw of 2.7 gives 2.7, 2.5, the doubles just below and just above 2.5, and 2. Values
        // past 2e9 are skipped, because there the clamped result and the plain rounding part ways.
        for (double x : {v, std::floor(v) + 0.5, std::nextafter(std::floor(v) + 0.5, 0.0),
                         std::nextafter(std::floor(v) + 0.5, 1e10), std::floor(v)})
            if (std::fabs(x) <= 2e9 &&
                volfig::arrondiBorne(x) != static_cast<std::int32_t>(commun::arrondiDemiPair(x)))
                ++differences;
    }
    EXPECT_EQ(differences, 0);
}

// The third component of a vector operand, read in the register after the
// pair the plane machine knows; a register run past the machine reads 0 and
// is never written.
TEST(CalculVectoriel, TroisiemeComposanteDansLaMachine) {
    commun::TprogrammeCalcul p;
    // A head of 3 bytes, then opcode 31 (real +), destination 100, operands 50 and 60.
    const std::uint8_t programme[] = {8, 0, 0, 31, 100, 50, 60};
    ASSERT_TRUE(commun::chargeProgramme(p, programme, sizeof programme));
    p.position = 5;
    // A vector fills three registers in a row, so operand 50 has its z in 52 and operand 60 has it
    // in 62.
    p.registres[52] = 7.5;
    p.registres[62] = -1.25;
    EXPECT_EQ(volfig::coordonneeZOperandeB(p), 7.5);
    EXPECT_EQ(volfig::coordonneeZOperandeC(p), -1.25);
    volfig::rangeVecteurDestination(p, 1, 2, 3);
    EXPECT_EQ(p.registres[100], 1);
    EXPECT_EQ(p.registres[101], 2);
    EXPECT_EQ(p.registres[102], 3);

    // Register 179 would put the third component in 181, past the machine.
    const std::uint8_t auBord[] = {8, 0, 0, 31, 179, 179, 179};
    ASSERT_TRUE(commun::chargeProgramme(p, auBord, sizeof auBord));
    p.position = 5;
    // The whole bank is compared, so a write that stored the first component in 179 before giving
    // up would fail too.
    const auto avant = p.registres;
    volfig::rangeVecteurDestination(p, 1, 2, 3);
    EXPECT_EQ(p.registres, avant);
    EXPECT_EQ(volfig::coordonneeZOperandeB(p), 0);
}

}  // namespace
