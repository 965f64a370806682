#include "commun/FonctionsElementaires.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// Results are the same bits on every build only if no multiply-add is fused:
// the project compiles with -ffp-contract=off (CMakeLists.txt), and i686 with
// SSE2 doubles, never the x87.

namespace commun {
namespace {

constexpr double infini = std::numeric_limits<double>::infinity();

// A value the compiler cannot see through, so that an operation meant to
// raise a flag (1/0, a product that overflows) is made when the program runs
// instead of being folded into its result at compile time.
inline double opaque(double v) {
#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
    __asm__("" : "+x"(v));
#else
    volatile double w = v;
    v = w;
#endif
    return v;
}

// The integer nearest to x (ties to even in the default rounding mode), for
// |x| < 2^51: next to 1.5 * 2^52 the doubles are the integers.
inline double entierProche(double x) {
    constexpr double decalage = 0x1.8p52;
    return (x + decalage) - decalage;
}

// 2^k for -1022 <= k <= 1023, written straight into the exponent field.
inline double puissanceDeDeux(int k) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

// s + e == a + b exactly, s the rounded sum (Knuth's two-sum, no condition on
// the magnitudes).
inline void sommeExacte(double a, double b, double& s, double& e) {
    s = a + b;
    const double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

// ---- Exponential ----

// ln 2 in two parts: the first holds 42 significant bits, so its product by
// any exponent of a double (11 bits) is exact.
constexpr double ln2Haut = 0x1.62e42fefa38p-1;
constexpr double ln2Bas = 0x1.ef35793c7673p-45;
constexpr double log2e = 0x1.71547652b82fep0;  // 1 / ln 2

// (e^r - 1 - r) / r^2 on |r| <= 1.01 ln2 / 2: a near-minimax polynomial of
// degree 10 (Chebyshev fit computed with mpmath at 60 digits), relative error
// below 4e-19 on the result, coefficients from degree 0 up.
constexpr double E0 = 0.5, E1 = 0.1666666666666667, E2 = 0.04166666666666667, E3 = 0.008333333333325544,
                 E4 = 0.0013888888888883327, E5 = 0.00019841269876864356, E6 = 2.4801587327007187e-05,
                 E7 = 2.755725283351691e-06, E8 = 2.75572718102198e-07, E9 = 2.5106274733573296e-08,
                 E10 = 2.0915442297780116e-09;

// ln of the largest double, rounded down: above it e^x overflows.
constexpr double seuilDepassement = 0x1.62e42fefa39efp9;  // 709.78...
// Below it e^x rounds to 0 (ln 2^-1075 = -745.13...).
constexpr double seuilZero = -746.0;

// ---- Logarithm ----

// With 1 + f = (1 + s) / (1 - s), ln(1 + f) = 2 atanh s = 2 s + s R where
// R = z Q(z), z = s^2, 0 <= z <= 0.0297 (|f| <= sqrt 2 - 1); Q a near-minimax
// polynomial of degree 6 (mpmath, 60 digits), its error below 1e-17 of the
// result.
constexpr double L0 = 0.666666666666667, L1 = 0.3999999999989322, L2 = 0.28571428628810996,
                 L3 = 0.22222210674238516, L4 = 0.18182922513515942, L5 = 0.15330617306743305,
                 L6 = 0.1463003136412286;
constexpr std::uint64_t bitsMantisse = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t bitsUn = 0x3ff0000000000000;           // 1.0
constexpr std::uint64_t mantisseRacineDeDeux = 0x6a09e667f3bcd;  // of sqrt 2 = 1.6a09e667f3bcd * 2^0

// ---- Sine and cosine ----

// pi/2 in three parts, the first two of 33 significant bits: their products
// by a quadrant count below 2^20 are exact, and the three hold 119 bits of
// pi/2, enough for the nearest approach of a double below 2^20 to a multiple
// of pi/2.
constexpr double piSur2Haut = 0x1.921fb544p0;
constexpr double piSur2Milieu = 0x1.0b4611a6p-34;
constexpr double piSur2Bas = 0x1.3198a2e037073p-69;
constexpr double deuxSurPi = 0x1.45f306dc9c883p-1;
constexpr double piSur4 = 0x1.921fb54442d18p-1;

// (sin r - r) / r^3 and (cos r - 1 + r^2/2) / r^4 as polynomials in z = r^2,
// on |r| <= 1.005 pi/4 (mpmath near-minimax fits, 60 digits): degree 6,
// error below 6e-18 of the sine; degree 5, below 1e-18 of the cosine.
constexpr double S0 = -0.16666666666666666, S1 = 0.008333333333333331, S2 = -0.00019841269841264821,
                 S3 = 2.7557319219150783e-06, S4 = -2.5052106167335705e-08, S5 = 1.6058521349954986e-10,
                 S6 = -7.586094789672621e-13;
constexpr double C0 = 0.041666666666666664, C1 = -0.0013888888888887322, C2 = 2.4801587298651292e-05,
                 C3 = -2.755731721268659e-07, C4 = 2.0876134024090145e-09, C5 = -1.1381754653662937e-11;

// Below this, sin x rounds to x and cos x to 1.
constexpr double seuilPetitAngle = 0x1p-27;

// An argument reduced to haut + bas, |haut| <= about pi/4, bas below half a
// unit of haut, and the quadrant: x = quadrant pi/2 + haut + bas (mod 2 pi).
struct Reduit {
    double haut, bas;
    int quadrant;
};

// Cody and Waite's reduction; x finite, |x| < borneReductionTrigonometrique.
inline Reduit reduit(double x) {
    if (std::fabs(x) <= piSur4) return {x, 0.0, 0};
    const double n = entierProche(x * deuxSurPi);
    const double t = x - n * piSur2Haut;  // exact: both products are, and x is close to the first
    double r, erreur;
    sommeExacte(t, -(n * piSur2Milieu), r, erreur);
    const double bas = erreur - n * piSur2Bas;
    Reduit reduit;
    sommeExacte(r, bas, reduit.haut, reduit.bas);
    reduit.quadrant = static_cast<int>(n) & 3;  // two's complement: n mod 4 for a negative n too
    return reduit;
}

// sin(h + l) for |h| <= about pi/4 and l below half a unit of h: sin h, plus
// l cos h to first order.
inline double noyauSinus(double h, double l) {
    const double z = h * h;
    const double w = z * z;
    const double p = (S0 + z * S1) + w * ((S2 + z * S3) + w * ((S4 + z * S5) + w * S6));
    return h + (l * (1.0 - 0.5 * z) + h * z * p);
}

// cos(h + l), same range: 1 - z/2 is rounded once, its rounding error added
// back exactly, then the small terms (minus l sin h to first order).
inline double noyauCosinus(double h, double l) {
    const double z = h * h;
    const double w = z * z;
    const double p = (C0 + z * C1) + w * ((C2 + z * C3) + w * (C4 + z * C5));
    const double demiZ = 0.5 * z;
    const double v = 1.0 - demiZ;
    return v + (((1.0 - v) - demiZ) + (w * p - h * l));
}

// ---- Arctangent ----

// (atan t - t) / t^3 as a polynomial in z = t^2, 0 <= z <= 1.01 (7/16)^2:
// degree 11 (mpmath near-minimax fit, 60 digits), error below 4e-18 of the
// result.
constexpr double A0 = -0.3333333333333333, A1 = 0.1999999999999935, A2 = -0.14285714285552895,
                 A3 = 0.11111111095436262, A4 = -0.0909090830197941, A5 = 0.07692284172624975,
                 A6 = -0.06666219788095819, A7 = 0.05876719526154055, A8 = -0.05215189433168631,
                 A9 = 0.044861974207722935, A10 = -0.032989113991491265, A11 = 0.01463579479556637;

// Angles in two parts, the double nearest and what it leaves out.
constexpr double atanDemi = 0.4636476090008061, atanDemiReste = 2.2698777452961687e-17;
constexpr double quartDePi = 0.7853981633974483, quartDePiReste = 3.061616997868383e-17;
constexpr double atanDeux = 1.1071487177940904, atanDeuxReste = 9.40447137356638e-17;
constexpr double demiPi = 1.5707963267948966, demiPiReste = 6.123233995736766e-17;
constexpr double pi = 3.141592653589793, piReste = 1.2246467991473532e-16;
constexpr double troisQuartsDePi = 2.356194490192345;

// a b = p + e exactly (Dekker's product through Veltkamp's splitting), for
// |a|, |b| below 2^995 and products far from the subnormals.
inline void produitExact(double a, double b, double& p, double& e) {
    constexpr double scinde = 134217729.0;  // 2^27 + 1
    const double ca = scinde * a, ah = ca - (ca - a), al = a - ah;
    const double cb = scinde * b, bh = cb - (cb - b), bl = b - bh;
    p = a * b;
    e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// An angle as the high part of atan at a reduction point and the rest.
struct Angle {
    double base, reste;
};

// t + tl = (q + ql - c) / (1 + c (q + ql)) to first order in ql, for c = 1/2,
// 1 or 2 and q within a factor 2 of c: q - c and c q are exact, and the
// rounding error of the denominator is kept.
inline void reduitAutour(double q, double ql, double c, double& t, double& tl) {
    const double n = q - c;
    double d, erreurD;
    sommeExacte(1.0, c * q, d, erreurD);
    t = n / d;
    tl = (ql - t * (erreurD + c * ql)) / d;
}

// atan(q + ql) = base + reste for q >= 0, ql below half a unit of q: q is
// brought near 0 through atan q = atan c + atan((q - c) / (1 + c q)), c = 0,
// 1/2, 1, 2 or infinity after the interval q lies in, so that the rounded
// terms are small against the result.
inline Angle noyauArcTangente(double q, double ql) {
    double t, tl, base, baseReste;
    if (q < 0.4375) {
        t = q, tl = ql, base = 0, baseReste = 0;
    } else if (q < 0.6875) {
        reduitAutour(q, ql, 0.5, t, tl);
        base = atanDemi, baseReste = atanDemiReste;
    } else if (q < 1.1875) {
        reduitAutour(q, ql, 1.0, t, tl);
        base = quartDePi, baseReste = quartDePiReste;
    } else if (q < 2.4375) {
        reduitAutour(q, ql, 2.0, t, tl);
        base = atanDeux, baseReste = atanDeuxReste;
    } else {
        // atan q = pi/2 - atan(1/q); -1/(q + ql) = -1/q + ql / q^2.
        t = -1.0 / q;
        tl = ql * t * t;
        base = demiPi, baseReste = demiPiReste;
    }
    const double z = t * t;
    const double w = z * z;
    const double p = ((A0 + z * A1) + w * (A2 + z * A3)) +
                     (w * w) * (((A4 + z * A5) + w * (A6 + z * A7)) + (w * w) * ((A8 + z * A9) + w * (A10 + z * A11)));
    // The derivative of atan at t is 1 / (1 + z), about 1 - z.
    return {base, t + (tl * (1.0 - z) + (baseReste + t * z * p))};
}

// ---- Logarithm, its core ----

// ln(x + xl) + k ln 2 for a positive normal finite x, |xl| below a unit of x
// (xl carries what an earlier rounding of x left out).
inline double noyauLogarithme(double x, double xl, int k) {
    // x = 2^k m, sqrt(2)/2 <= m < sqrt 2; f = m - 1 is exact.
    const std::uint64_t b = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t mantisse = b & bitsMantisse;
    k += static_cast<int>(b >> 52) - 1023;
    double m = std::bit_cast<double>(mantisse | bitsUn);
    if (mantisse > mantisseRacineDeDeux) {
        m *= 0.5;
        k += 1;
    }
    const double f = m - 1.0;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double r = z * ((L0 + z * L1) + w * ((L2 + z * L3) + w * ((L4 + z * L5) + w * L6)));
    // 2 s = f - f^2/2 + s f^2/2, so ln(1 + f) = f - (f^2/2 - s (f^2/2 + R)):
    // f is exact and everything rounded is a small correction to it, as is
    // ln(1 + xl/x) = xl/x to first order.
    const double demiCarre = 0.5 * f * f;
    const double dk = k;
    return dk * ln2Haut + (f - (demiCarre - (s * (demiCarre + r) + (dk * ln2Bas + xl / x))));
}

// ---- Exponential, its core ----

// e^x = 2^k (1 + u + ue): x = k ln 2 + r, |r| <= ln2 / 2, and e^r - 1 = u + ue,
// ue what the rounding of u left out.
struct Reduction {
    int k;
    double u, ue;
};

inline Reduction reduitExponentielle(double x) {
    const double n = entierProche(x * log2e);
    const double haut = x - n * ln2Haut;  // exact
    const double bas = n * ln2Bas;
    // r + c carries what r's rounding left out.
    const double r = haut - bas;
    const double c = (haut - r) - bas;
    const double z = r * r;
    const double p = (E0 + r * E1) +
                     z * ((E2 + r * E3) + z * ((E4 + r * E5) + z * ((E6 + r * E7) + z * ((E8 + r * E9) + z * E10))));
    // e^(r + c) - 1 = r + r^2 p + c (1 + r + ...): c alone is below 2^-53 r.
    Reduction e;
    sommeExacte(r, c + z * p, e.u, e.ue);
    e.k = static_cast<int>(n);
    return e;
}

// y 2^k for y in [1/2, 2] and -1076 <= k <= 1024, overflowing or going
// subnormal as the product must.
inline double multipliePuissanceDeDeux(double y, int k) {
    if (k >= -1022 && k <= 1023) return y * puissanceDeDeux(k);
    if (k > 1023) return (y * 2.0) * 0x1p1023;
    // A subnormal result: one rounding only, in the second product.
    return (y * puissanceDeDeux(k + 1000)) * 0x1p-1000;
}

// Two doubles whose sum is a value: h the rounded value, l what it left out.
struct Somme {
    double h, l;
};

// e^x for |x| <= 708.
inline Somme exponentielleEtendue(double x) {
    const Reduction e = reduitExponentielle(x);
    Somme s;
    sommeExacte(1.0, e.u, s.h, s.l);
    s.l += e.ue;
    const double echelle = puissanceDeDeux(e.k);
    return {s.h * echelle, s.l * echelle};
}

// e^x - 1 for |x| <= 45, with the accuracy relative to itself near 0.
inline Somme exponentielleMoinsUn(double x) {
    const Reduction e = reduitExponentielle(x);
    if (e.k == 0) return {e.u, e.ue};
    const double echelle = puissanceDeDeux(e.k);
    Somme s;
    sommeExacte(echelle - 1.0, echelle * e.u, s.h, s.l);  // 2^k - 1 is exact up to k = 53, then 2^k is enough
    s.l += echelle * e.ue;
    return s;
}

// 1 / (h + l).
inline Somme inverse(Somme x) {
    const double i = 1.0 / x.h;
    double p, pe;
    produitExact(i, x.h, p, pe);
    // 1/(h + l) - i = (1 - i h - i l) / (h + l), to first order.
    return {i, (((1.0 - p) - pe) - i * x.l) * i};
}

// Above it, e^a / 2 overflows.
constexpr double seuilDemiExponentielle = 0x1.633ce8fb9f87dp9;  // 710.47...

// e^a / 2 for a >= 22, where e^-a is below 2^-63 of it: the hyperbolic sine
// and cosine.
inline double demiExponentielle(double a) {
    if (a > seuilDemiExponentielle) return opaque(0x1p1023) * 2.0;  // infinity, overflow raised
    const Reduction e = reduitExponentielle(a);
    return multipliePuissanceDeDeux(1.0 + e.u, e.k - 1);
}

}  // namespace

double exponentielle(double x) {
    // The rare cases first, tested with quiet comparisons: an ordered
    // comparison (<, <=) of a not-a-number raises the invalid-operation flag,
    // which the runtime does not for a quiet not-a-number.
    const double a = std::fabs(x);
    if (!std::islessequal(a, 708.0)) {  // near or past the limits, or not a number
        if (std::isnan(x)) return x + x;
        if (a == infini) return x > 0 ? x : 0.0;
        if (x > seuilDepassement) return opaque(0x1p1023) * 2.0;  // infinity, overflow raised
        if (x < seuilZero) return opaque(0x1p-1022) * 0x1p-1022;  // 0, underflow raised
        // Otherwise the scaling below overflows or goes subnormal as it must.
    } else if (a < 0x1p-54) {
        return 1.0 + x;
    }
    const Reduction e = reduitExponentielle(x);
    return multipliePuissanceDeDeux(1.0 + e.u, e.k);
}

double logarithme(double x) {
    int k = 0;
    if (!(std::isgreaterequal(x, 0x1p-1022) && std::isless(x, infini))) {  // rare cases, not-a-number included
        if (std::isnan(x)) return x + x;
        if (x < 0) return (x - x) / opaque(0.0);  // not a number, invalid operation raised
        if (x == 0) return -1.0 / opaque(0.0);    // minus infinity, division by zero raised
        if (x == infini) return x;
        x *= 0x1p54;  // subnormal: made normal
        k = -54;
    }
    return noyauLogarithme(x, 0.0, k);
}

double sinus(double x) {
    const double a = std::fabs(x);
    if (!std::isless(a, borneReductionTrigonometrique)) {
        if (!std::isfinite(x)) return x - x;  // not a number; from an infinity, invalid operation raised
        return std::sin(x);
    }
    if (a < seuilPetitAngle) return x;  // keeps -0
    const Reduit r = reduit(x);
    switch (r.quadrant) {
        case 0: return noyauSinus(r.haut, r.bas);
        case 1: return noyauCosinus(r.haut, r.bas);
        case 2: return -noyauSinus(r.haut, r.bas);
        default: return -noyauCosinus(r.haut, r.bas);
    }
}

double cosinus(double x) {
    const double a = std::fabs(x);
    if (!std::isless(a, borneReductionTrigonometrique)) {
        if (!std::isfinite(x)) return x - x;
        return std::cos(x);
    }
    if (a < seuilPetitAngle) return 1.0;
    const Reduit r = reduit(x);
    switch (r.quadrant) {
        case 0: return noyauCosinus(r.haut, r.bas);
        case 1: return -noyauSinus(r.haut, r.bas);
        case 2: return -noyauCosinus(r.haut, r.bas);
        default: return noyauSinus(r.haut, r.bas);
    }
}

void sinusCosinus(double x, double& s, double& c) {
    const double a = std::fabs(x);
    if (!std::isless(a, borneReductionTrigonometrique)) {
        if (!std::isfinite(x)) {
            s = c = x - x;
            return;
        }
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    if (a < seuilPetitAngle) {
        s = x;
        c = 1.0;
        return;
    }
    const Reduit r = reduit(x);
    const double sr = noyauSinus(r.haut, r.bas), cr = noyauCosinus(r.haut, r.bas);
    switch (r.quadrant) {
        case 0: s = sr, c = cr; break;
        case 1: s = cr, c = -sr; break;
        case 2: s = -sr, c = -cr; break;
        default: s = -cr, c = sr; break;
    }
}

double arcTangente(double x) {
    if (std::isnan(x)) return x + x;
    const double a = std::fabs(x);
    if (a < seuilPetitAngle) return x;  // keeps -0
    const Angle r = noyauArcTangente(a, 0.0);
    return std::copysign(r.base + r.reste, x);
}

double arcTangente2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double a = std::fabs(y), b = std::fabs(x);
    const bool gauche = std::signbit(x);  // x < 0 or x = -0
    // Zeros and infinities, by the quadrant of the point (x, y).
    if (a == 0) return std::copysign(gauche ? pi : 0.0, y);
    if (b == 0) return std::copysign(demiPi, y);
    if (a == infini) return std::copysign(b != infini ? demiPi : gauche ? troisQuartsDePi : quartDePi, y);
    if (b == infini) return std::copysign(gauche ? pi : 0.0, y);
    // The quotient q of the smaller by the larger magnitude, 0 < q <= 1, and
    // what its rounding left out (ql): rounding q alone would cost half a
    // unit of the result. Scaling by powers of 2 keeps the exact product away
    // from overflow and from the subnormals.
    const bool echange = a > b;
    double n = echange ? b : a, d = echange ? a : b;
    if (d > 0x1p990) {
        n *= 0x1p-54, d *= 0x1p-54;
    } else if (d < 0x1p-900) {
        n *= 0x1p600, d *= 0x1p600;
    }
    const double q = n / d;
    double ql = 0;
    if (q >= seuilPetitAngle) {
        double p, e;
        produitExact(q, d, p, e);
        ql = ((n - p) - e) / d;
    }
    const Angle r = noyauArcTangente(q, ql);
    if (!echange && !gauche) return std::copysign(r.base + r.reste, y);
    // pi/2 - atan q (|y| > |x|, x > 0), pi/2 + atan q (|y| > |x|, x < 0) or
    // pi - atan q (|y| <= |x|, x < 0): the constant and the base summed exactly.
    const double c = echange ? demiPi : pi, cReste = echange ? demiPiReste : piReste;
    const double signe = echange && gauche ? 1.0 : -1.0;
    double s, e;
    sommeExacte(c, signe * r.base, s, e);
    return std::copysign(s + (e + (cReste + signe * r.reste)), y);
}

double argumentSinusHyperbolique(double x) {
    if (!std::isfinite(x)) return x + x;
    const double a = std::fabs(x);
    if (a < seuilPetitAngle) return x;  // asinh x = x - x^3/6: keeps -0
    // Beyond 2^28, sqrt(a^2 + 1) is a to the last bit: ln(2a).
    if (a > 0x1p28) return std::copysign(noyauLogarithme(a, 0.0, 1), x);
    // ln(a + sqrt(a^2 + 1)), the argument carried as a sum of two doubles:
    // a^2 exact, then 1 + a^2 and its square root with what their roundings
    // left out, then the sum. Near 0 the argument is 1 + a + ..., whose
    // rounding alone would take most digits of a result close to a.
    double carre, carreReste;
    produitExact(a, a, carre, carreReste);
    double w, wReste;
    sommeExacte(1.0, carre, w, wReste);
    wReste += carreReste;
    const double racine = std::sqrt(w);
    double r2, r2Reste;
    produitExact(racine, racine, r2, r2Reste);
    // sqrt(w + e) = racine + (w + e - racine^2) / (2 racine) to first order.
    const double racineReste = (((w - r2) - r2Reste) + wReste) / (2.0 * racine);
    double somme, sommeReste;
    sommeExacte(a, racine, somme, sommeReste);
    return std::copysign(noyauLogarithme(somme, sommeReste + racineReste, 0), x);
}

double sinusHyperbolique(double x) {
    const double a = std::fabs(x);
    if (!std::isless(a, 22.0)) {
        if (std::isnan(x) || a == infini) return x + x;
        return std::copysign(demiExponentielle(a), x);
    }
    if (a < 0x1p-26) return x;  // sinh x = x + x^3/6: keeps -0
    Somme d;
    if (a < 0.3465) {
        // (e^a - 1) - (e^-a - 1): both near +-a, no digit lost to the difference.
        const Somme p = exponentielleMoinsUn(a), m = exponentielleMoinsUn(-a);
        sommeExacte(p.h, -m.h, d.h, d.l);
        d.l += p.l - m.l;
    } else {
        const Somme e = exponentielleEtendue(a), i = inverse(e);
        sommeExacte(e.h, -i.h, d.h, d.l);
        d.l += e.l - i.l;
    }
    return std::copysign(0.5 * (d.h + d.l), x);
}

double cosinusHyperbolique(double x) {
    const double a = std::fabs(x);
    if (!std::isless(a, 22.0)) {
        if (std::isnan(x) || a == infini) return a + a;
        return demiExponentielle(a);
    }
    if (a < 0x1p-26) return 1.0;  // cosh x = 1 + x^2/2
    const Somme e = exponentielleEtendue(a), i = inverse(e);
    Somme d;
    sommeExacte(e.h, i.h, d.h, d.l);
    return 0.5 * (d.h + (d.l + (e.l + i.l)));
}

double tangenteHyperbolique(double x) {
    const double a = std::fabs(x);
    if (!std::isless(a, 22.0)) {
        if (std::isnan(x)) return x + x;
        return std::copysign(1.0, x);  // 1 - 2 e^-2a rounds to 1
    }
    if (a < 0x1p-26) return x;  // tanh x = x - x^3/3: keeps -0
    // tanh a = E / (E + 2), E = e^2a - 1, the quotient's rounding error
    // kept through an exact product.
    const Somme e = exponentielleMoinsUn(2.0 * a);
    Somme d;
    sommeExacte(e.h, 2.0, d.h, d.l);
    d.l += e.l;
    const double q = e.h / d.h;
    double p, pe;
    produitExact(q, d.h, p, pe);
    const double reste = (((e.h - p) - pe) + e.l - q * d.l) / d.h;
    return std::copysign(q + reste, x);
}

}  // namespace commun
