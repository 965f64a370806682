// Numbers written as text and read back.
#include "commun/baseProc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace commun {
namespace {

// Besides the INF rows, this serves as the direction for std::nextafter: from 9e18 it gives the
// next double up, 9e18 + 1024, the smallest value past that limit.
constexpr double infini = std::numeric_limits<double>::infinity();

struct CasReel {
    double x;
    const char* attendu;
};

// The rows hold the free format: up to 11 decimals with trailing zeros dropped, so 0.1 + 0.2,
// stored as 0.30000000000000004, reads "0.3". The sign follows a nonzero value even when its
// digits round away (-4e-12 gives "-0"), while negative zero gives plain "0".
TEST(NombresTexte, ReelEnTexte) {
    const CasReel cas[] = {
        {2, "2"},
        {0.5, "0.5"},
        {1.0 / 3, "0.33333333333"},
        {1e20, "100000000000000000000"},
        {-1e20, "-100000000000000000000"},
        {0, "0"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {123456789012.0, "123456789012"},
        {6e-12, "0.00000000001"},
        // Below 5e-12, 11 decimals show nothing but the sign.
        {5e-12, "0"},
        {4e-12, "0"},
        {-4e-12, "-0"},
        {1e-300, "0"},
        // 2^-12 = 0.000244140625 is an exact tie at 11 decimals: away from zero.
        {0.000244140625, "0.00024414063"},
        {-0.000244140625, "-0.00024414063"},
        // Past 1e255 the digits would not fit 255 characters: exponent kept.
        {1e300, "1E+300"},
        {-1.5e300, "-1.5E+300"},
        {std::nan(""), "NAN"},
        {infini, "INF"},
        {-infini, "-INF"},
    };
    for (const CasReel& c : cas) {
        Chaine255 t;
        reelEnTexte(t, c.x);
        EXPECT_EQ(t.texte(), c.attendu) << "x = " << c.x;
    }
}

// Reading back must give the very same double, with no tolerance. The literal 9007199254740993 is
// 2^53 + 1, which no double holds, so x is already 9007199254740992 before it is written. The last
// two values take the exponent form, and the final one is the largest finite magnitude, where a
// mantissa rounded up would overflow on reading.
TEST(NombresTexte, ReelEnTexteSeRelitExactementPourLesEntiers) {
    for (double x : {0.0, 1.0, -17.0, 9007199254740993.0, 1e20, 1e254, 1e300, -1.7976931348623157e308}) {
        Chaine255 t;
        reelEnTexte(t, x);
        // Starts false so that a call that leaves the flag untouched fails the test.
        bool correct = false;
        EXPECT_EQ(texteEnReelControle(t, correct), x) << t.texte();
        EXPECT_TRUE(correct) << t.texte();
    }
}

// One row for both tests that take a number of decimals; n may lie outside 0..11 on purpose.
struct CasDecimales {
    int n;
    double x;
    const char* attendu;
};

// Plain results drop trailing zeros, but an exponent form keeps two mantissa decimals whatever n
// is. For 9996000 the exponent 6 is fixed first, then 9.996 rounds to 10.00, hence "10.00E+06" and
// not "1.00E+07". The tie rows use values such as 1.125 and 0.25 that binary holds exactly, so
// they test the tie rule itself and not a representation error.
TEST(NombresTexte, ReelEnTexteDecimales) {
    const CasDecimales cas[] = {
        // The examples of the rules.
        {2, 3.14159, "3.14"},
        {0, 1234567.8, "1234568"},
        {2, 1234567.8, "1.23E+06"},
        {6, 0.000123, "1.23E-04"},
        {5, 0.000123, "0.00012"},
        {2, -0.001, "-0"},
        // The exponent is chosen before the mantissa is rounded.
        {2, 9996000, "10.00E+06"},
        {0, 0, "0"},
        {3, -0.0, "0"},
        {2, -1234567.8, "-1.23E+06"},
        // Halves away from zero on the magnitude.
        {0, 0.5, "1"},
        {0, 2.5, "3"},
        {0, -2.5, "-3"},
        {1, 0.25, "0.3"},
        {1, -0.25, "-0.3"},
        {2, 1.125, "1.13"},
        // n is brought into 0..11.
        {-3, 2.7, "3"},
        {15, 1.0 / 3, "0.33333333333"},
        // n = 0 keeps plain digits up to 9e18; n >= 1 goes up from 1e6.
        {0, 1e6, "1000000"},
        {1, 999999, "999999"},
        {1, 1e6, "1.00E+06"},
        {0, 9e18, "9000000000000000000"},
        {0, std::nextafter(9e18, infini), "9.00E+18"},
        {0, 1e19, "1.00E+19"},
        {2, 1e20, "1.00E+20"},
        {0, 1e300, "1.00E+300"},
        // The mantissa of an exponent form rounds halves away too.
        {2, 1125000, "1.13E+06"},
        // Down: n >= 6 and fewer than 3 digits would show.
        {6, 0.001, "0.001"},
        {6, 0.0009, "9.00E-04"},
        {6, 5e-12, "5.00E-12"},
        {11, 5e-12, "5.00E-12"},
        {2, 5e-12, "0"},
        {11, 1e-300, "1.00E-300"},
        {2, 1e-300, "0"},
        {2, -1e-300, "-0"},
        {2, -infini, "-INF"},
    };
    for (const CasDecimales& c : cas) {
        Chaine255 t;
        reelEnTexteDecimales(c.n, t, c.x);
        EXPECT_EQ(t.texte(), c.attendu) << "n = " << c.n << ", x = " << c.x;
    }
}

// Unlike the E form, the mantissa here is not cut to n decimals: 123456789012 with n = 2 keeps all
// its digits. Tiny values take the power form at n = 11 but become "0" at n = 10, and a negative
// value rounded away loses its sign: -0.001 with n = 2 gives "0", where reelEnTexteDecimales gives
// "-0".
TEST(NombresTexte, ReelEnTexteDixPuissance) {
    const CasDecimales cas[] = {
        {2, 1.5e12, "1.5 x 10^(12)"},
        {11, 2e-12, "2 x 10^(-12)"},
        {3, 2e-12, "0"},
        {2, -0.001, "0"},
        {2, -1.5e12, "-1.5 x 10^(12)"},
        {4, 3.14159265, "3.1416"},
        {4, -2.5, "-2.5"},
        {0, 2.5, "3"},
        {0, 1e11, "1 x 10^(11)"},
        {2, 1e20, "1 x 10^(20)"},
        {2, 1e300, "1 x 10^(300)"},
        {2, 123456789012.0, "1.23456789012 x 10^(11)"},
        {11, 0, "0"},
        {11, 5e-12, "5 x 10^(-12)"},
        {11, -1e-300, "-1 x 10^(-300)"},
        {10, 5e-12, "0"},
        {-1, 99.6, "100"},
        {2, std::nan(""), "NAN"},
    };
    for (const CasDecimales& c : cas) {
        Chaine255 t;
        reelEnTexteDixPuissance(c.n, t, c.x);
        EXPECT_EQ(t.texte(), c.attendu) << "n = " << c.n << ", x = " << c.x;
    }
}

TEST(NombresTexte, ComplexeEnTexte) {
    struct Cas {
        double re, im;
        const char* attendu;
    };
    const Cas cas[] = {
        {2, -0.001, "2-0i"},  // the texts are compared, so "-0" is written out
        {1, 0, "1"},
        {0, 0, "0"},
        {1, 1, "1+i"},
        {1, -1, "1-i"},
        {0, 1, "i"},
        {0, -1, "-i"},
        {0, 2.5, "2.5i"},
        {1.5, 2, "1.5+2i"},
        {1.5, -2, "1.5-2i"},
        {-0.001, 3, "-0+3i"},
        {1e7, 1, "1.00E+07+i"},
        {0, 1e7, "1.00E+07i"},
    };
    for (const Cas& c : cas) {
        Chaine80 t;
        complexeEnTexte(2, t, c.re, c.im);
        EXPECT_EQ(t.texte(), c.attendu) << c.re << " " << c.im;
    }
}

// The rows mark the limits on both sides: 20 and 19/20 are found, 21 and 1/21 are not. The sign is
// carried by the numerator, and a whole number has denominator 1.
TEST(NombresTexte, FractionSimple) {
    struct Cas {
        double x;
        bool trouve;
        std::int32_t numerateur, denominateur;
    };
    const Cas cas[] = {
        {0.75, true, 3, 4},
        {1.0 / 7, true, 1, 7},
        {-0.5, true, -1, 2},
        {2, true, 2, 1},
        {20, true, 20, 1},
        {19.0 / 20, true, 19, 20},
        {0.1234, false, -99, -99},
        {1.0 / 21, false, -99, -99},
        {21, false, -99, -99},
        {std::nan(""), false, -99, -99},
    };
    for (const Cas& c : cas) {
        // Starts as the opposite of the expected answer, so the call has to write the flag in both
        // cases.
        bool trouve = !c.trouve;
        std::int32_t numerateur = -99, denominateur = -99;  // kept when nothing is found
        fractionSimple(trouve, numerateur, denominateur, c.x);
        EXPECT_EQ(trouve, c.trouve) << c.x;
        EXPECT_EQ(numerateur, c.numerateur) << c.x;
        EXPECT_EQ(denominateur, c.denominateur) << c.x;
    }
}

// Leading spaces are accepted but anything left after the number, even a space, refuses the whole
// text. Overflow is refused while underflow gives 0, and the "inf", "nan" and hexadecimal
// spellings that strtod takes are refused too.
TEST(NombresTexte, TexteEnReelControle) {
    struct Cas {
        const char* texte;
        bool correct;
        double valeur;
    };
    const Cas cas[] = {
        {"3.5", true, 3.5},
        {"-2", true, -2},
        {"+4e2", true, 400},
        {"1E-3", true, 0.001},
        {"2.5e+1", true, 25},
        {"  7", true, 7},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"-.25", true, -0.25},
        {"1e-400", true, 0},  // underflow still reads as a number
        {"", false, 0},
        {" ", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"1,5", false, 0},
        {"1.5 ", false, 0},
        {"1e", false, 0},
        {"e5", false, 0},
        {".", false, 0},
        {"--1", false, 0},
        {"1e400", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x10", false, 0},
    };
    for (const Cas& c : cas) {
        // Set to the wrong answer first, as in FractionSimple, so an unwritten flag shows up.
        bool correct = !c.correct;
        const double v = texteEnReelControle(Chaine255(c.texte), correct);
        EXPECT_EQ(correct, c.correct) << '"' << c.texte << '"';
        EXPECT_EQ(v, c.valeur) << '"' << c.texte << '"';
        // The variant without a flag must give the same value, so a refused text yields 0 and
        // cannot be told from a written zero; only the checked call separates the two.
        EXPECT_EQ(texteEnReel(Chaine255(c.texte)), c.valeur) << '"' << c.texte << '"';
    }
}

}  // namespace
}  // namespace commun
