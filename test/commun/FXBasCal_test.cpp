#include "commun/FXBasCal.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace commun {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(FXBasCal, ArcCosinus) {
    struct Cas {
        double x, attendu, precision;
    };
    const Cas cas[] = {
        {0.5, pi / 3, 1e-15},
        {-0.5, 2 * pi / 3, 1e-15},
        {0, pi / 2, 0},
        {1, 0, 0},
        {1.0000001, 0, 0},      // above 1: the angle 0, no error
        {-1.0000001, pi, 0},    // below -1: pi
        {1 - 0.9e-10, 0, 0},    // within 1e-10 of 1 reads as 1
        {1 - 1e-9, std::acos(1 - 1e-9), 1e-11},  // the form used near 1 keeps fewer digits
        {0.7, std::acos(0.7), 1e-15},  // the two forms meet here
        {0.6999999, std::acos(0.6999999), 1e-15},
        {inf, 0, 0},
        {-inf, pi, 0},
    };
    for (const Cas& c : cas) EXPECT_NEAR(arcCosinus(c.x), c.attendu, c.precision) << c.x;
    for (double x = -0.999; x < 1; x += 0.001) EXPECT_NEAR(arcCosinus(x), std::acos(x), 1e-13) << x;
    EXPECT_TRUE(std::isnan(arcCosinus(nan)));
}

TEST(FXBasCal, AngleEnDegres) {
    struct Cas {
        double c, s, attendu;
    };
    const double r3 = std::sqrt(3.0) / 2;
    const Cas cas[] = {
        {1, 0, 0},       {0, 1, 90},      {-1, 0, 180},    {0, -1, 270},  {r3, 0.5, 30},
        {r3, -0.5, 330}, {-r3, -7, 210},  // only the sign of the sine counts
        {1, -1e-300, 360},  // just below the start direction: the full turn
    };
    for (const Cas& c : cas) EXPECT_NEAR(angleEnDegres(c.c, c.s), c.attendu, 1e-12) << c.c << " " << c.s;
}

TEST(FXBasCal, ArrondisBornes) {
    struct Cas {
        double x;
        std::int32_t attendu;
    };
    const Cas cas[] = {
        {2e6, 1048320},         {-2e6, -1048320},     {1048320.4, 1048320}, {1048320.6, 1048320},
        {-1048320.6, -1048320}, {-2.5, -2},           {2.5, 2},             {3.5, 4},
        {0.49, 0},              {inf, 1048320},       {-inf, -1048320},     {nan, 1048320},
    };
    for (const Cas& c : cas) EXPECT_EQ(arrondiPixel(c.x), c.attendu) << c.x;

    EXPECT_EQ(arrondiEntierLong(1e19), 9000000000000000000LL);
    EXPECT_EQ(arrondiEntierLong(-1e19), -9000000000000000000LL);
    EXPECT_EQ(arrondiEntierLong(nan), 9000000000000000000LL);
    EXPECT_EQ(arrondiEntierLong(-123456789012.4), -123456789012LL);
    // Ties go to even, as pixels do, so a half-pixel origin lands the same way.
    EXPECT_EQ(arrondiEntierLong(2.5), 2);
    EXPECT_EQ(arrondiEntierLong(3.5), 4);
    EXPECT_EQ(arrondiEntierLong(-2.5), -2);
    EXPECT_EQ(arrondiEntierLong(2.5), arrondiPixel(2.5));
}

// Both roundings round as the runtime's nearbyint does, exactly (tolerance 0),
// in every rounding mode: ties, values next to 2^52 and beyond, and many
// values drawn over every magnitude up to the bounds.
TEST(FXBasCal, ArrondisCommeLeRuntime) {
    std::mt19937_64 tirage(20240611);
    std::vector<double> valeurs = {0.5,  1.5,  -0.5, -1.5, 0.49999999999999994, 4503599627370495.5,
                                   -4503599627370495.5, 4503599627370497.0, 9007199254740993.0, 8.9e18, -8.9e18};
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::ldexp(1.0, static_cast<int>(tirage() % 64) - 2);
        const double v = std::uniform_real_distribution<double>(-magnitude, magnitude)(tirage);
        valeurs.push_back(v);
        valeurs.push_back(std::floor(v) + 0.5);
    }
    const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    const int ancien = std::fegetround();
    int differences = 0;
    for (int mode : modes) {
        std::fesetround(mode);
        for (double v : valeurs) {
            if (std::fabs(v) <= 9e18 && arrondiEntierLong(v) != static_cast<std::int64_t>(std::nearbyint(v))) ++differences;
            if (std::fabs(v) <= 1048320 && arrondiPixel(v) != static_cast<std::int32_t>(std::nearbyint(v))) ++differences;
        }
    }
    std::fesetround(ancien);
    EXPECT_EQ(differences, 0);
}

TEST(FXBasCal, FractionRapport) {
    struct Cas {
        double u, v;
        bool ok;
        std::int32_t p, q;
    };
    const Cas cas[] = {
        {0.75, 1, true, 3, 4},
        {1, 3, true, 1, 3},
        {3, 1, true, 3, 1},
        {-0.75, 1, true, 3, -4},
        {2.5, -1.5, true, -5, 3},
        {20, 1, true, 20, 1},
        {1, 20, true, 1, 20},
        {1.000009, 1, true, 1, 1},  // within 1e-5 of an integer
        {1, 0.0001, false, 0, 0},   // quotient above 20
        {20.001, 1, false, 0, 0},
        {1.000011, 1, false, 0, 0},  // just outside 1e-5 for every k up to 20
        {pi, 1, false, 0, 0},
        {1, 1.0 / 21, false, 0, 0},
        {0, 0, false, 0, 0},
        {0, 1, false, 0, 0},
        {1, 0, false, 0, 0},
        {nan, 1, false, 0, 0},
    };
    for (const Cas& c : cas) {
        bool ok = !c.ok;
        std::int32_t p = 0, q = 0;
        fractionRapport(ok, p, q, c.u, c.v);
        EXPECT_EQ(ok, c.ok) << c.u << " / " << c.v;
        if (c.ok) {
            EXPECT_EQ(p, c.p) << c.u << " / " << c.v;
            EXPECT_EQ(q, c.q) << c.u << " / " << c.v;
        }
    }
}

TEST(FXBasCal, ReduitDirection) {
    struct Cas {
        double a, b;
        double aApres, bApres;
        bool aNul, bNul, ok;
        std::int32_t ka, kb;
    };
    const Cas cas[] = {
        {-0.0001, 2, 0, 2, true, false, true, 0, 1},
        {3, 0.0004, 3, 0, false, true, true, 1, 0},
        {0.0004, -0.0004, 0, 0, true, true, true, 0, 1},
        {0.0005, 1, 0.0005, 1, false, false, false, 0, 0},  // 0.0005 is kept, and 2000 is too far
        {-1.5, -0.5, 1.5, 0.5, false, false, true, 3, 1},   // both negative: both negated
        {1, -2, 1, -2, false, false, true, 1, -2},
        {2, 3, 2, 3, false, false, true, 2, 3},
        {1, pi, 1, pi, false, false, false, 0, 0},
    };
    for (const Cas& c : cas) {
        double a = c.a, b = c.b;
        bool aNul = !c.aNul, bNul = !c.bNul, ok = !c.ok;
        std::int32_t ka = 0, kb = 0;
        reduitDirection(a, b, aNul, bNul, ok, ka, kb);
        EXPECT_EQ(a, c.aApres) << c.a << ", " << c.b;
        EXPECT_EQ(b, c.bApres) << c.a << ", " << c.b;
        EXPECT_EQ(aNul, c.aNul) << c.a << ", " << c.b;
        EXPECT_EQ(bNul, c.bNul) << c.a << ", " << c.b;
        EXPECT_EQ(ok, c.ok) << c.a << ", " << c.b;
        if (c.ok) {
            EXPECT_EQ(ka, c.ka) << c.a << ", " << c.b;
            EXPECT_EQ(kb, c.kb) << c.a << ", " << c.b;
        }
    }
}

TEST(FXBasCal, ResoutSysteme2) {
    struct Cas {
        double a11, a21, a12, a22, b1, b2;
        bool resoluble;
        double x, y;
    };
    const Cas cas[] = {
        // x + 2y = 5, 3x + 4y = 11 (the arguments go by columns)
        {1, 3, 2, 4, 5, 11, true, 1, 2},
        {2e-5, 0, 0, 1e-5, 2e-5, 3e-5, true, 1, 3},    // determinant 2e-10: just solvable
        {1e-5, 0, 0, 1e-6, 1, 1, false, 0, 0},         // determinant 1e-11
        {1, 2, 2, 4, 1, 1, false, 0, 0},               // dependent rows
        {nan, 0, 0, 1, 1, 1, false, 0, 0},
    };
    for (const Cas& c : cas) {
        double x = -7, y = -7;
        bool resoluble = !c.resoluble;
        resoutSysteme2(x, y, resoluble, c.a11, c.a21, c.a12, c.a22, c.b1, c.b2);
        EXPECT_EQ(resoluble, c.resoluble) << c.a11 << " " << c.a22;
        EXPECT_NEAR(x, c.resoluble ? c.x : -7, 1e-9);  // unsolvable: untouched
        EXPECT_NEAR(y, c.resoluble ? c.y : -7, 1e-9);
    }
}

TEST(FXBasCal, NormaliseVecteur) {
    struct Cas {
        double x, y;
        bool ok;
    };
    const Cas cas[] = {
        {3, 4, true},
        {1e-10, 0, true},  // length exactly 1e-10 is not below it
        {0.99e-10, 0, false}, {0, 1.01e-10, true},   {0, 0, false},
        {1e200, 1e200, true},  // no overflow on the way to the length
        {inf, 1, false},   {nan, 1, false},
    };
    for (const Cas& c : cas) {
        double x = c.x, y = c.y;
        EXPECT_EQ(normaliseVecteurSur(x, y), c.ok) << c.x << ", " << c.y;
        if (c.ok) {
            EXPECT_NEAR(std::hypot(x, y), 1, 1e-15);
            EXPECT_NEAR(x * c.y - y * c.x, 0, 1e-15 * std::hypot(c.x, c.y));
        } else {
            EXPECT_TRUE((std::isnan(c.x) && std::isnan(x)) || x == c.x);
            EXPECT_EQ(y, c.y);
        }
    }
    double x = 3, y = -4;
    normaliseVecteur(x, y);
    EXPECT_NEAR(x, 0.6, 1e-15);
    EXPECT_NEAR(y, -0.8, 1e-15);
    // The unguarded form lets the evaluation see a null vector as not-a-number.
    x = y = 0;
    normaliseVecteur(x, y);
    EXPECT_TRUE(std::isnan(x) && std::isnan(y));
}

TEST(FXBasCal, SontColineaires) {
    struct Cas {
        double ux, uy, vx, vy;
        bool attendu;
    };
    const Cas cas[] = {
        {2, 0, 1, 0.99e-6 / 2, true},  // cross product 0.99e-6
        {2, 0, 1, 1.01e-6 / 2, false},
        {1, 1, -3, -3, true},
        {1000, 0, 0, 1.01e-9, false},  // on the vectors as given, not normalised
        {1e-4, 0, 0, 1e-3, true},
        {0, 0, 5, 7, true},
        {nan, 0, 1, 0, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(sontColineaires(c.ux, c.uy, c.vx, c.vy), c.attendu) << c.ux << " " << c.uy << " " << c.vx << " " << c.vy;
        EXPECT_EQ(sontColineaires(c.vx, c.vy, c.ux, c.uy), c.attendu);  // symmetric
    }
}

TEST(FXBasCal, IntersectionDroitesEquations) {
    struct Cas {
        double A1, B1, C1, A2, B2, C2;
        bool paralleles;
        double x, y;
    };
    const Cas cas[] = {
        {1, 1, -2, 1, -1, 0, false, 1, 1},
        {1, 0, -3, 0, 1, 4, false, 3, -4},
        {1, 0, 0, 1, 0.99e-6, 1, true, 0, 0},      // determinant 0.99e-6: parallel
        {1, 0, 0, 1, 1.01e-6, 1e-6, false, 0, -0.99009900990099},
        {1, 2, 3, 2, 4, 6, true, 0, 0},            // the same line
        {nan, 1, 0, 1, 0, 0, true, 0, 0},
    };
    for (const Cas& c : cas) {
        double x = -7, y = -7;
        bool paralleles = !c.paralleles;
        intersectionDroitesEquations(x, y, paralleles, c.A1, c.B1, c.C1, c.A2, c.B2, c.C2);
        EXPECT_EQ(paralleles, c.paralleles) << c.A1 << " " << c.B2;
        EXPECT_NEAR(x, c.paralleles ? -7 : c.x, 1e-9);
        EXPECT_NEAR(y, c.paralleles ? -7 : c.y, 1e-9);
    }
}

TEST(FXBasCal, IntersectionDroitesParPointsEtDirections) {
    struct Cas {
        double x1, y1, dx1, dy1, x2, y2, dx2, dy2;
        bool paralleles;
        double x, y;
    };
    const double s = std::sqrt(0.5);
    const Cas cas[] = {
        {0, 0, 1, 0, 2, -5, 0, 1, false, 2, 0},
        {0, 0, s, s, 4, 0, -s, s, false, 2, 2},
        {0, 0, 1, 0, 0, 1, 1, 0.99e-6, true, 0, 0},  // directions crossing by 0.99e-6
        {0, 0, 1, 0, 0, 1, -1, 0, true, 0, 0},
        {0, 0, 1, 0, 0, 0, 1, 0, true, 0, 0},          // coincident
    };
    for (const Cas& c : cas) {
        double x = -7, y = -7;
        bool paralleles = !c.paralleles;
        intersectionDroites(x, y, paralleles, c.x1, c.y1, c.dx1, c.dy1, c.x2, c.y2, c.dx2, c.dy2);
        EXPECT_EQ(paralleles, c.paralleles);
        EXPECT_NEAR(x, c.paralleles ? -7 : c.x, 1e-12);
        EXPECT_NEAR(y, c.paralleles ? -7 : c.y, 1e-12);
        if (!c.paralleles) {  // the same point with the lines exchanged
            intersectionDroites(x, y, paralleles, c.x2, c.y2, c.dx2, c.dy2, c.x1, c.y1, c.dx1, c.dy1);
            EXPECT_NEAR(x, c.x, 1e-12);
            EXPECT_NEAR(y, c.y, 1e-12);
        }
    }
}

TEST(FXBasCal, DistanceProjectionSymetrie) {
    struct Cas {
        double x0, y0, dx, dy, px, py;
        double distance, projX, projY;
    };
    const double s = std::sqrt(0.5);
    const Cas cas[] = {
        {0, 0, 1, 0, 3, 2, 2, 3, 0},
        {1, 1, 0, 1, -2, 5, 3, 1, 5},
        {0, 0, s, s, 2, 0, std::sqrt(2.0), 1, 1},
        {0, 0, s, s, -1, -1, 0, -1, -1},  // on the line: its own image
    };
    for (const Cas& c : cas) {
        EXPECT_NEAR(distancePointDroite(c.px, c.py, c.x0, c.y0, c.dx, c.dy), c.distance, 1e-12);
        double x, y;
        projetePointDroite(x, y, c.x0, c.y0, c.dx, c.dy, c.px, c.py);
        EXPECT_NEAR(x, c.projX, 1e-12);
        EXPECT_NEAR(y, c.projY, 1e-12);
        // The mirror image is the point beyond the projection.
        symetriquePointDroite(x, y, c.x0, c.y0, c.dx, c.dy, c.px, c.py);
        EXPECT_NEAR(x, 2 * c.projX - c.px, 1e-12);
        EXPECT_NEAR(y, 2 * c.projY - c.py, 1e-12);
        // The equation forms give the same points.
        double A, B, C;
        coefficientsDroite(A, B, C, c.x0, c.y0, c.dx, c.dy);
        EXPECT_NEAR(A * c.x0 + B * c.y0 + C, 0, 1e-12);
        projeteEquation(x, y, A, B, C, c.px, c.py);
        EXPECT_NEAR(x, c.projX, 1e-12);
        EXPECT_NEAR(y, c.projY, 1e-12);
        symetriqueEquation(x, y, A, B, C, c.px, c.py);
        EXPECT_NEAR(x, 2 * c.projX - c.px, 1e-12);
        EXPECT_NEAR(y, 2 * c.projY - c.py, 1e-12);
    }
}

// Line y = h (unit normal (0, 1)) against the unit circle at the origin.
TEST(FXBasCal, IntersectionDroiteCercleEtBandeDeTangence) {
    struct Cas {
        double h;
        bool manque;
        double demiCorde;  // the two points are (+-demiCorde, h)
    };
    const Cas cas[] = {
        {0.6, false, 0.8},
        {1, false, 0},
        {1 + 1e-9, false, 0},                       // r² - d² about -2e-9: touches
        {std::sqrt(1 + 0.99e-6), false, 0},         // r² - d² = -0.99e-6
        {std::sqrt(1 + 1.01e-6), true, 0},          // r² - d² = -1.01e-6: misses
        {2, true, 0},
        {nan, true, 0},
    };
    for (const Cas& c : cas) {
        for (int signe : {+1, -1}) {
            double x = -7, y = -7;
            bool manque = !c.manque;
            intersectionEquationCercle(signe, x, y, manque, 0, 1, -c.h, 0, 0, 1);
            EXPECT_EQ(manque, c.manque) << c.h;
            if (c.manque) {
                EXPECT_EQ(x, -7);
                EXPECT_EQ(y, -7);
                continue;
            }
            EXPECT_NEAR(y, c.h, 1e-12);
            EXPECT_NEAR(x, -signe * c.demiCorde, 1e-12) << c.h;
            // The same line given by a point and a unit direction.
            double x2 = -7, y2 = -7;
            bool manque2 = true;
            intersectionDroiteCercle(signe, x2, y2, 5, c.h, -1, 0, 0, 0, 1, manque2);
            EXPECT_FALSE(manque2);
            EXPECT_NEAR(y2, c.h, 1e-12);
            EXPECT_NEAR(std::fabs(x2), c.demiCorde, 1e-12);
        }
    }
    // The band is absolute: at radius 1000 the same 1e-9 gap misses.
    double x, y;
    bool manque = false;
    intersectionEquationCercle(1, x, y, manque, 0, 1, -(1000 + 1e-9), 0, 0, 1000);
    EXPECT_TRUE(manque);
    // Zero radius: only a line through the centre touches it.
    intersectionEquationCercle(1, x, y, manque, 1, 0, -3, 3, 4, 0);
    EXPECT_FALSE(manque);
    EXPECT_NEAR(x, 3, 1e-15);
    EXPECT_NEAR(y, 4, 1e-15);
}

TEST(FXBasCal, PointSurCercle) {
    struct Cas {
        double dx, dy, r;
        bool attendu;
    };
    const Cas cas[] = {
        {3, 4, 5, true},
        {1 + 0.99e-6, 0, 1, true},
        {1 - 0.99e-6, 0, 1, true},
        {1 + 1.01e-6, 0, 1, false},
        {1 - 1.01e-6, 0, 1, false},
        {0, 1000.00099, 1000, true},  // relative: 9.9e-7
        {0, 1000.00101, 1000, false},
        {0, 0, 0, false},  // zero radius
        {1, 0, 0, false},
        {1, 0, -1, false},
        {nan, 0, 1, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(pointSurCercle(c.dx, c.dy, c.r), c.attendu) << c.dx << " " << c.dy << " " << c.r;
}

TEST(FXBasCal, DistanceEntiere) {
    struct Cas {
        std::int32_t x1, y1, x2, y2;
        double attendu;
    };
    constexpr std::int32_t bas = std::numeric_limits<std::int32_t>::min();
    const Cas cas[] = {
        {0, 0, 3, 4, 5},
        {0, 20000, 0, 0, 20000},  // ordinates are not bounded
        {20000, 0, 0, 0, 10000},
        {0, 0, 10001, 0, 10000},
        {-10000, 0, 10000, 0, 20000},
        {0, -2000000000, 0, 2000000000, 4e9},  // no integer overflow
        {bas, 0, 0, 0, 10000},
    };
    for (const Cas& c : cas) {
        EXPECT_DOUBLE_EQ(distanceEntiere(c.x1, c.y1, c.x2, c.y2), c.attendu);
        EXPECT_DOUBLE_EQ(distanceEntiere(c.x2, c.y2, c.x1, c.y1), c.attendu);
    }
}

TEST(FXBasCal, PasDeGraduationExemples) {
    struct Cas {
        double lo, hi;
        int nombre;
        double premier, pas;
    };
    const Cas cas[] = {
        {0, 10, 9, 1, 1},
        {0, 100, 9, 10, 10},
        {0.001, 0.002, 9, 0.0011, 0.0001},  // exponent -4
        {0, 500, 9, 50, 50},                // step 5: step 10 gives only 4
        {-7, 3, 5, -6, 2},                  // below zero: base -20
        {10, 0, 9, 1, 1},                   // bounds given in the other order
        {-2e8, 0, 0, 0, 0},
        {0, 1e9, 0, 0, 0},
        {5e8, 5e8 + 1e-6, 0, 0, 0},  // far from zero for its width
        {5, 5, 0, 0, 0},             // empty range: no endless scaling
        {nan, 1, 0, 0, 0},
        {0, inf, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        std::uint8_t nombre = 99;
        Tgraduations valeurs{};
        pasDeGraduation(nombre, valeurs, c.lo, c.hi);
        ASSERT_EQ(nombre, c.nombre) << c.lo << " .. " << c.hi;
        for (int j = 1; j <= nombre; ++j)
            EXPECT_NEAR(valeurs[j], c.premier + (j - 1) * c.pas, 1e-12 * std::fabs(c.pas) * 100)
                << c.lo << " .. " << c.hi << " tick " << j;
    }
}

// Over many ranges: the ticks lie in the narrowed range, are at least 5 and at
// most 10, and are evenly spaced by 1, 2, 4, 5 or 10 times a power of ten. A
// range whose narrowed part holds only 4 whole steps has none.
TEST(FXBasCal, PasDeGraduationBalayage) {
    int total = 0, sansGraduation = 0;
    for (double lo = -5000; lo < 5000; lo += 137.77) {
        for (double largeur : {0.0123, 0.9, 7.3, 12.5, 49.99, 50.0, 51.0, 333.3, 4999.0, 123456.0}) {
            const double hi = lo + largeur;
            std::uint8_t nombre = 0;
            Tgraduations valeurs{};
            pasDeGraduation(nombre, valeurs, lo, hi);
            ++total;
            if (nombre == 0) {
                ++sansGraduation;
                continue;
            }
            ASSERT_GE(nombre, 5) << lo << " .. " << hi;
            ASSERT_LE(nombre, nombreMaxGraduations);
            const double marge = 1e-9 * (std::fabs(lo) + std::fabs(hi));
            EXPECT_GE(valeurs[1], lo + 0.05 * largeur - marge);
            EXPECT_LE(valeurs[nombre], hi - 0.05 * largeur + marge);
            const double pas = valeurs[2] - valeurs[1];
            for (int j = 2; j <= nombre; ++j) EXPECT_NEAR(valeurs[j] - valeurs[j - 1], pas, 1e-9 * pas);
            const double puissance = std::pow(10, std::floor(std::log10(pas) + 1e-9));
            const double mantisse = pas / puissance;
            EXPECT_TRUE(std::fabs(mantisse - 1) < 1e-9 || std::fabs(mantisse - 2) < 1e-9 ||
                        std::fabs(mantisse - 4) < 1e-9 || std::fabs(mantisse - 5) < 1e-9)
                << lo << " .. " << hi << " step " << pas;
            const double pasExact = std::round(mantisse) * puissance;
            const double rang = valeurs[1] / pasExact;
            EXPECT_NEAR(rang, std::round(rang), 1e-6) << lo << " .. " << hi;
        }
    }
    EXPECT_LT(sansGraduation, total / 10);
}

}  // namespace
}  // namespace commun
