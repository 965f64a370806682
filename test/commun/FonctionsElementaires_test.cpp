#include "commun/FonctionsElementaires.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "commun/GardeFlottant.h"

namespace commun {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double plusGrand = std::numeric_limits<double>::max();
constexpr double plusPetitNormal = std::numeric_limits<double>::min();
constexpr double plusPetitSubnormal = std::numeric_limits<double>::denorm_min();

double sinusSeul(double x) {
    double s, c;
    sinusCosinus(x, s, c);
    return s;
}
double cosinusSeul(double x) {
    double s, c;
    sinusCosinus(x, s, c);
    return c;
}

// The long double sine and cosine of x reduced here by pi/2 in three long
// doubles (40, 40 and 64 bits, so that n P1 and n P2 are exact): the runtime's
// own reduction, through the x87's 66-bit pi, loses the digits of a result
// small against x (glibc's sinl and mingw-w64's sin are tens of thousands of
// units off near 916113.55 = 291604 pi + 0.0002).
long double reduitReference(double x, int& quadrant) {
    constexpr long double P1 = 0x1.921fb54442000000p0L, P2 = 0x1.a308d31318000000p-41L,
                          P3 = 0x1.8a2e03707344a40ap-81L;
    const long double n = std::round(x / P1);
    quadrant = static_cast<int>(static_cast<long long>(n) & 3);
    return ((x - n * P1) - n * P2) - n * P3;
}
long double sinusReference(long double x) {
    int q;
    const long double r = reduitReference(static_cast<double>(x), q);
    return q == 0 ? std::sin(r) : q == 1 ? std::cos(r) : q == 2 ? -std::sin(r) : -std::cos(r);
}
long double cosinusReference(long double x) {
    int q;
    const long double r = reduitReference(static_cast<double>(x), q);
    return q == 0 ? std::cos(r) : q == 1 ? -std::sin(r) : q == 2 ? -std::cos(r) : std::sin(r);
}

// Each function beside the runtime's function of the same meaning and the
// reference of the accuracy sweep.
struct Fonction {
    const char* nom;
    double (*notre)(double);
    double (*runtime)(double);
    long double (*reference)(long double);
    double borne = inf;  // beyond, the function is the runtime's
};
const Fonction fonctions[] = {
    {"exp", exponentielle, [](double x) { return std::exp(x); }, [](long double x) { return std::exp(x); }},
    {"log", logarithme, [](double x) { return std::log(x); }, [](long double x) { return std::log(x); }},
    {"sin", sinus, [](double x) { return std::sin(x); }, sinusReference, borneReductionTrigonometrique},
    {"cos", cosinus, [](double x) { return std::cos(x); }, cosinusReference, borneReductionTrigonometrique},
    {"sincos (sin)", sinusSeul, [](double x) { return std::sin(x); }, sinusReference, borneReductionTrigonometrique},
    {"sincos (cos)", cosinusSeul, [](double x) { return std::cos(x); }, cosinusReference,
     borneReductionTrigonometrique},
    {"atan", arcTangente, [](double x) { return std::atan(x); }, [](long double x) { return std::atan(x); }},
    {"asinh", argumentSinusHyperbolique, [](double x) { return std::asinh(x); },
     [](long double x) { return std::asinh(x); }},
    {"sinh", sinusHyperbolique, [](double x) { return std::sinh(x); }, [](long double x) { return std::sinh(x); }},
    {"cosh", cosinusHyperbolique, [](double x) { return std::cosh(x); }, [](long double x) { return std::cosh(x); }},
    {"tanh", tangenteHyperbolique, [](double x) { return std::tanh(x); }, [](long double x) { return std::tanh(x); }},
};

// A result and the faults it raised, computed on an argument the compiler
// cannot fold (a constant argument of std::log would be folded without flag).
struct Resultat {
    double valeur;
    unsigned int fautes;
};
Resultat calcule(double (*f)(double), double x) {
    volatile double argument = x;
    const GardeFautes garde;
    const double v = f(argument);
    return {v, fautesLevees()};
}

bool memesBits(double a, double b) {
    return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Whether the long double references are wider than double: not where long
// double is double, nor under qemu-i386, whose x87 sine, cosine and
// arctangent compute in double. Where they are not, a result within one unit
// of the exact value is within one and a half of the reference.
bool referenceEtendue() {
    volatile long double demi = 0.5L;
    return std::numeric_limits<long double>::digits > 60 &&
           std::fabs(std::sin(demi) - 0.47942553860420300027328793521557138808L) < 1e-18L &&
           std::fabs(std::cos(demi) - 0.87758256189037271611628158260382965199L) < 1e-18L &&
           std::fabs(std::atan(demi) - 0.46364760900080611621425623146121440203L) < 1e-18L;
}
double toleranceReference() { return referenceEtendue() ? 1.0 : 1.5; }

// Error in units of the last place of the exact value.
double erreurUlp(double valeur, long double exact) {
    const double arrondi = static_cast<double>(exact);
    if (arrondi == 0) return valeur == 0 ? 0 : inf;
    const int exposant = std::max(std::ilogb(arrondi), -1022);
    return static_cast<double>(std::fabs(static_cast<long double>(valeur) - exact) /
                               std::ldexp(1.0L, exposant - 52));
}

// Distance between two doubles of the same sign, in doubles.
std::uint64_t ecartEnDoubles(double a, double b) {
    const auto rang = [](double v) {
        const std::int64_t b = std::bit_cast<std::int64_t>(v);
        return b < 0 ? std::numeric_limits<std::int64_t>::min() - b : b;
    };
    const std::int64_t d = rang(a) - rang(b);
    return static_cast<std::uint64_t>(d < 0 ? -d : d);
}

// Special values. Not-a-number, infinities and zeros are the runtime's, other
// results within one unit of the reference. The watched faults are those of
// IEEE 754 and glibc: invalid operation for a not-a-number made from a number,
// division by zero for ln 0, overflow for any other infinity made from a
// finite argument; they include all those the runtime raises (mingw-w64's raises
// fewer: none for ln -1, sin inf or an overflowing exp, whose results the
// evaluations reject as not finite anyway).
TEST(FonctionsElementaires, ValeursParticulieres) {
    const double arguments[] = {
        0.0, -0.0, 1.0, -1.0, nan, -nan, inf, -inf, plusGrand, -plusGrand, plusPetitNormal, -plusPetitNormal,
        plusPetitSubnormal, -plusPetitSubnormal, 1e-300, 0x1p-60, -0x1p-60,
        // exp: both sides of the overflow and underflow thresholds.
        709.78, 709.7827128933840, 709.7827128933841, 710.0, -708.0, -745.0, -745.2, -746.0, -1000.0,
        // Trigonometric functions past the reduction bound (just below it:
        // ValeursConnues, the runtime's sine being less accurate there).
        1048576.0, -1048576.0, 1e22,
    };
    for (const Fonction& f : fonctions) {
        for (double x : arguments) {
            const Resultat notre = calcule(f.notre, x), runtime = calcule(f.runtime, x);
            if (!std::isfinite(runtime.valeur) || runtime.valeur == 0 || !(std::fabs(x) < f.borne))
                EXPECT_TRUE(memesBits(notre.valeur, runtime.valeur))
                    << f.nom << "(" << x << ") = " << notre.valeur << ", runtime " << runtime.valeur;
            else
                EXPECT_LT(erreurUlp(notre.valeur, f.reference(x)), toleranceReference()) << f.nom << "(" << x << ")";
            unsigned int attendues = 0;
            if (!std::isnan(x) && std::isnan(notre.valeur)) attendues = FE_INVALID;
            if (std::isfinite(x) && std::isinf(notre.valeur))
                attendues = f.notre == logarithme ? FE_DIVBYZERO : FE_OVERFLOW;
            EXPECT_EQ(notre.fautes, attendues) << f.nom << "(" << x << ")";
            EXPECT_EQ(runtime.fautes & ~notre.fautes, 0u) << f.nom << "(" << x << ")";
        }
    }
    // Signs of zeros and exact values.
    EXPECT_TRUE(std::signbit(sinus(-0.0)));
    EXPECT_TRUE(std::signbit(sinusSeul(-0.0)));
    EXPECT_FALSE(std::signbit(logarithme(1.0)));
    EXPECT_EQ(exponentielle(0.0), 1.0);
    EXPECT_EQ(exponentielle(-0.0), 1.0);
    EXPECT_EQ(cosinus(0.0), 1.0);
    EXPECT_EQ(logarithme(1.0), 0.0);
    EXPECT_EQ(exponentielle(-inf), 0.0);
    EXPECT_EQ(logarithme(0.0), -inf);
}

// Known values (the double nearest the exact value, from a 50-digit mpmath
// computation) where the reductions are hardest: within one double of it.
TEST(FonctionsElementaires, ValeursConnues) {
    struct Cas {
        double (*f)(double);
        double x, attendu;
    };
    const Cas cas[] = {
        {exponentielle, 1.0, 2.718281828459045},
        {exponentielle, -1.0, 0.36787944117144233},
        {exponentielle, 0x1.62e42fefa39efp-1, 2.0},  // ln 2 rounded: e^x = 2 - 2.3e-17
        {exponentielle, 100.0, 2.6881171418161356e+43},
        {exponentielle, -740.0, 4.2e-322},  // subnormal: 85 times the smallest
        {logarithme, 2.0, 0.6931471805599453},
        {logarithme, 10.0, 2.302585092994046},
        {logarithme, 0x1.0000000000001p0, 2.2204460492503128e-16},
        {logarithme, plusGrand, 709.782712893384},
        {logarithme, plusPetitSubnormal, -744.4400719213812},
        {sinus, 3.141592653589793, 1.2246467991473532e-16},  // sin of pi rounded
        {cosinus, 1.5707963267948966, 6.123233995736766e-17},
        {sinus, 0.5, 0.479425538604203},
        {cosinus, 0.5, 0.8775825618903728},
        {sinus, 1e6, -0.34999350217129294},
        {cosinus, -1e6, 0.9367521275331447},
        {sinus, 1048575.0, -0.6156211730587509},
        {sinus, 355.0, -3.014435335948845e-05},  // 355/113 is close to pi
        // The doubles nearest n pi/2, n = 3, 101, 710, 667000, 666999.
        {cosinus, 4.71238898038469, -1.8369701987210297e-16},
        {cosinus, 158.65042900628455, 4.408109496293883e-15},
        {sinus, 1115.2653920243765, 7.544938447893555e-14},
        {sinus, 1047721.1499721961, 4.128255864758815e-11},
        {cosinus, 1047719.5791758692, -1.4361758114284737e-11},
        {sinus, 916113.5503065784, -0.00022143402525851805},
        {arcTangente, 1.0, 0.7853981633974483},
        {arcTangente, -inf, -1.5707963267948966},
        {arcTangente, 0.5, 0.4636476090008061},  // a reduction point
        {arcTangente, 2.4375, 1.1814796049617557},  // a limit between two reductions
    };
    for (const Cas& c : cas) EXPECT_LE(ecartEnDoubles(c.f(c.x), c.attendu), 1u) << c.x << ": " << c.f(c.x);
}

// Numbers drawn from a fixed seed, built from the raw generator output (the
// standard distributions differ between runtimes).
class Tirage {
public:
    explicit Tirage(std::uint64_t graine) : generateur_(graine) {}
    // Uniform in [a, b).
    double operator()(double a, double b) { return a + (b - a) * static_cast<double>(generateur_() >> 11) * 0x1p-53; }
    double signe() { return (generateur_() & 1) != 0 ? -1.0 : 1.0; }

private:
    std::mt19937_64 generateur_;
};

// Arguments spread over each function's domain: uniform pieces and
// magnitudes spread over the exponents.
// m·2^e with m drawn in [m0, m1) and e in [e0, e1), the exponent drawn first:
// the arguments of one call would be drawn in an order each compiler picks,
// and the same seed must give the same arguments on every build.
double mantisseExposant(Tirage& unif, double m0, double m1, double e0, double e1) {
    const int e = static_cast<int>(unif(e0, e1));
    const double m = unif(m0, m1);
    return std::ldexp(m, e);
}

std::vector<double> arguments(double (*notre)(double), std::uint64_t graine, int nombre) {
    Tirage unif(graine);
    std::vector<double> x;
    x.reserve(static_cast<std::size_t>(nombre));
    for (int i = 0; i < nombre; ++i) {
        const int genre = i % 4;
        if (notre == exponentielle) {
            x.push_back(genre == 0 ? unif(-745, 709.78) : genre == 1 ? unif(-2, 2) : unif(-40, 40));
        } else if (notre == logarithme) {
            x.push_back(genre == 0   ? mantisseExposant(unif, 1, 2, -1070, 1023)
                        : genre == 1 ? unif(0.7, 1.5)
                                     : unif(0, 100));
        } else if (notre == argumentSinusHyperbolique) {
            x.push_back(genre == 0   ? mantisseExposant(unif, -1, 1, -40, 40)
                        : genre == 1 ? unif(-2, 2)
                        : genre == 2 ? unif(-100, 100)
                                     : mantisseExposant(unif, -1, 1, 28, 1000));
        } else if (notre == sinusHyperbolique || notre == cosinusHyperbolique || notre == tangenteHyperbolique) {
            x.push_back(genre == 0   ? mantisseExposant(unif, -1, 1, -30, 5)
                        : genre == 1 ? unif(-3, 3)
                        : genre == 2 ? unif(-25, 25)
                                     : unif(-710, 710));
        } else if (notre == arcTangente) {
            x.push_back(genre == 0 ? mantisseExposant(unif, -1, 1, -40, 60)
                                   : genre == 1 ? unif(-3, 3) : unif(-100, 100));
        } else if (genre == 0) {
            x.push_back(mantisseExposant(unif, -1, 1, -30, 20));
        } else {
            x.push_back(genre == 1 ? unif(-7, 7) : genre == 2 ? unif(-1e6, 1e6) : unif(-100, 100));
        }
    }
    return x;
}

// 100,000 arguments per function: under one unit in the last place of the
// long double reference, and for exp, log and atan at most one double away
// from the runtime's result. The worst figures are printed.
TEST(FonctionsElementaires, PrecisionSurLeDomaine) {
    const double tolerance = toleranceReference();
    for (const Fonction& f : fonctions) {
        double pire = 0, pireArgument = 0;
        std::uint64_t pireEcart = 0;
        double pireEcartArgument = 0;
        for (double x : arguments(f.notre, 20261214, 100000)) {
            const double v = f.notre(x);
            const double e = erreurUlp(v, f.reference(x));
            if (e > pire) pire = e, pireArgument = x;
            const std::uint64_t ecart = ecartEnDoubles(v, f.runtime(x));
            if (ecart > pireEcart) pireEcart = ecart, pireEcartArgument = x;
        }
        std::printf("%-13s worst error %.3f ulp (x = %.17g), worst distance to the runtime %llu (x = %.17g)\n",
                    f.nom, pire, pireArgument, static_cast<unsigned long long>(pireEcart), pireEcartArgument);
        EXPECT_LT(pire, tolerance) << f.nom << " at " << pireArgument;
        // The runtime's sine and cosine are not that accurate far from 0 (see
        // reduitReference), nor glibc's hyperbolic functions (asinh two units
        // off near 1.137): their distance is only printed.
        if (f.notre == exponentielle || f.notre == logarithme || f.notre == arcTangente) {
            EXPECT_LE(pireEcart, 1u) << f.nom << " at " << pireEcartArgument;
        }
    }
}

// Points (x, y) over the plane, from a fixed seed: magnitudes spread over the
// exponents, points of a figure's size, points near the diagonals (where the
// quotient meets the reductions' limits), and very unequal coordinates.
std::vector<std::pair<double, double>> points(std::uint64_t graine, int nombre) {
    Tirage unif(graine);
    const auto signe = [&] { return unif.signe(); };
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < nombre; ++i) {
        const double x = signe() * mantisseExposant(unif, 1, 2, -40, 40);
        switch (i % 4) {
            case 0: p.push_back({signe() * mantisseExposant(unif, 1, 2, -40, 40), x}); break;
            case 1: p.push_back({unif(-10, 10), unif(-10, 10)}); break;
            case 2: p.push_back({signe() * x * unif(0.4, 2.5), x}); break;
            default: p.push_back({signe() * mantisseExposant(unif, 1, 2, -1000, 1000), x}); break;
        }
    }
    return p;
}

// atan2: the runtime's values and faults at zeros, infinities and not-a-number
// in every quadrant; 100,000 points under one unit of the long double
// reference and at most one double from the runtime's result.
TEST(FonctionsElementaires, ArcTangente2) {
    const double valeurs[] = {0.0, -0.0, 1.0, -1.0, 2.5, -1e-310, 1e300, -1e300, inf, -inf, nan};
    for (double y : valeurs) {
        for (double x : valeurs) {
            volatile double vy = y, vx = x;
            unsigned int fautes, fautesRuntime;
            double notre, runtime;
            {
                const GardeFautes garde;
                notre = arcTangente2(vy, vx);
                fautes = fautesLevees();
            }
            {
                const GardeFautes garde;
                runtime = std::atan2(vy, vx);
                fautesRuntime = fautesLevees();
            }
            EXPECT_LE(ecartEnDoubles(notre, runtime), 1u) << "atan2(" << y << ", " << x << ") = " << notre;
            EXPECT_EQ(std::isnan(notre), std::isnan(runtime));
            EXPECT_EQ(fautes, 0u);
            EXPECT_EQ(fautesRuntime, 0u);
        }
    }
    const double tolerance = toleranceReference();
    double pire = 0;
    std::uint64_t pireEcart = 0;
    std::pair<double, double> pirePoint, pireEcartPoint;
    for (const auto& [y, x] : points(20261214, 100000)) {
        const double v = arcTangente2(y, x);
        const double e = erreurUlp(v, std::atan2(static_cast<long double>(y), static_cast<long double>(x)));
        if (e > pire) pire = e, pirePoint = {y, x};
        const std::uint64_t ecart = ecartEnDoubles(v, std::atan2(y, x));
        if (ecart > pireEcart) pireEcart = ecart, pireEcartPoint = {y, x};
    }
    std::printf("atan2         worst error %.3f ulp (%.17g, %.17g), worst distance to the runtime %llu\n", pire,
                pirePoint.first, pirePoint.second, static_cast<unsigned long long>(pireEcart));
    EXPECT_LT(pire, tolerance) << pirePoint.first << ", " << pirePoint.second;
    EXPECT_LE(pireEcart, 1u) << pireEcartPoint.first << ", " << pireEcartPoint.second;
}

// The same bits on the i686, x86_64 and native builds: a checksum of every
// function over fixed arguments (inside the sine's reduction bound, beyond
// which the runtime answers). The constant was computed once by this test and
// pins the results: a change of the functions' arithmetic changes it.
TEST(FonctionsElementaires, MemesBitsSurChaqueConstruction) {
    std::uint64_t somme = 0xcbf29ce484222325;  // FNV-1a over the results' bits
    for (const Fonction& f : fonctions) {
        for (double x : arguments(f.notre, 7, 20000)) {
            const std::uint64_t b = std::bit_cast<std::uint64_t>(f.notre(x));
            for (int octet = 0; octet < 8; ++octet) somme = (somme ^ ((b >> (8 * octet)) & 0xff)) * 0x100000001b3;
        }
    }
    for (const auto& [y, x] : points(7, 20000)) {
        const std::uint64_t b = std::bit_cast<std::uint64_t>(arcTangente2(y, x));
        for (int octet = 0; octet < 8; ++octet) somme = (somme ^ ((b >> (8 * octet)) & 0xff)) * 0x100000001b3;
    }
    EXPECT_EQ(somme, 0x2a1ea3afd4043b09u) << std::hex << somme;
}

}  // namespace
}  // namespace commun
