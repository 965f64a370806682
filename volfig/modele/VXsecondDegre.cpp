#include "volfig/modele/VXsecondDegre.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace volfig {

namespace {

constexpr double infini = std::numeric_limits<double>::infinity();

// The binary exponent the largest coefficient may reach on either side
// before the products b², a c and their fused rounding errors overflow or
// underflow.
constexpr int exposantSur = 500;

// The three coefficients of one equation, brought by a power of two into
// the range where the discriminant is exact to its rounding: multiplying
// them all by 2^decalage is exact and leaves the roots as they were, and
// the discriminant is then multiplied by 2^(2 decalage).
struct Coefficients {
    double a, b, c;
    int decalage = 0;
    Coefficients(double a0, double b0, double c0) : a(a0), b(b0), c(c0) {
        const double plusGrand = std::max({std::abs(a), std::abs(b), std::abs(c)});
        if (!(plusGrand > 0) || !std::isfinite(plusGrand)) return;
        int exposant = 0;
        std::frexp(plusGrand, &exposant);
        if (exposant > exposantSur || exposant < -exposantSur) {
            decalage = -exposant;
            a = std::ldexp(a, decalage);
            b = std::ldexp(b, decalage);
            c = std::ldexp(c, decalage);
        }
    }
    // A threshold on the discriminant, scaled as the discriminant is.
    double seuil(double s) const { return std::ldexp(s, 2 * decalage); }
};

// b² − a c as (bb + ebb) − (ac + eac), each product with its rounding error.
double discriminantExact(double a, double b, double c) {
    const double bb = b * b, ac = a * c;
    const double ebb = std::fma(b, b, -bb), eac = std::fma(a, c, -ac);
    return (bb - ac) + (ebb - eac);
}

// The two roots of a nonzero-discriminant equation with a ≠ 0 or b ≠ 0, as
// q / a and c / q with q = −(b + sign(b) √Δ): neither subtracts nearly equal
// numbers. q / a is infinite when a vanishes.
void racinesStables(double a, double b, double c, double discriminant, double& x1, double& x2) {
    const double q = -(b + std::copysign(std::sqrt(discriminant), b));
    if (q == 0) {  // b = 0 and a c = 0: the double root 0 (c = 0 since a ≠ 0)
        x1 = x2 = 0;
        return;
    }
    x1 = a != 0 ? q / a : std::copysign(infini, q) * std::copysign(1.0, a);
    x2 = c / q;
    if (x1 > x2) std::swap(x1, x2);
}

}  // namespace

double discriminantReduit(double a, double b, double c) {
    const Coefficients k(a, b, c);
    return std::ldexp(discriminantExact(k.a, k.b, k.c), -2 * k.decalage);
}

int racinesSecondDegre(double a0, double b0, double c0, double seuil, std::array<double, 2>& x) {
    const Coefficients k(a0, b0, c0);
    const double a = k.a, b = k.b, c = k.c;
    if (a == 0 && b == 0) return 0;
    const double discriminant = discriminantExact(a, b, c);
    if (!(discriminant >= k.seuil(seuil)) || !(discriminant >= 0)) return 0;
    double x1 = 0, x2 = 0;
    racinesStables(a, b, c, discriminant, x1, x2);
    int n = 0;
    for (const double r : {x1, x2})
        if (std::isfinite(r)) x[static_cast<std::size_t>(n++)] = r;
    return n;
}

bool deuxRacines(double a, double b, double c, double seuil, double& x1, double& x2) {
    std::array<double, 2> x{};
    if (a == 0 || racinesSecondDegre(a, b, c, seuil, x) != 2) return false;
    x1 = x[0];
    x2 = x[1];
    return true;
}

TzoneNegative zoneNegative(double a0, double b0, double c0) {
    TzoneNegative z;
    auto ajoute = [&z](double debut, double fin) {
        z.debut[static_cast<std::size_t>(z.nombre)] = debut;
        z.fin[static_cast<std::size_t>(z.nombre)] = fin;
        ++z.nombre;
    };
    if (!std::isfinite(a0) || !std::isfinite(b0) || !std::isfinite(c0)) return z;
    const Coefficients k(a0, b0, c0);
    const double a = k.a, b = k.b, c = k.c;
    if (a == 0 && b == 0) {
        if (c <= 0) ajoute(-infini, infini);
        return z;
    }
    const double discriminant = discriminantExact(a, b, c);
    if (discriminant < 0) {
        // No root: the sign of a everywhere (a ≠ 0 here, since b² ≥ 0).
        if (a < 0) ajoute(-infini, infini);
        return z;
    }
    double x1 = 0, x2 = 0;
    racinesStables(a, b, c, discriminant, x1, x2);
    if (a > 0) {
        ajoute(x1, x2);
    } else if (a < 0) {
        ajoute(-infini, x1);
        ajoute(x2, infini);
    } else {
        // The line 2 b x + c: its root is the finite one of the two.
        const double x0 = std::isfinite(x1) ? x1 : x2;
        if (b > 0) ajoute(-infini, x0);
        else ajoute(x0, infini);
    }
    return z;
}

}  // namespace volfig
