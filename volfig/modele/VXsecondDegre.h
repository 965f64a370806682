#pragma once
// Equations of the second degree as the solids' tests meet them, in the
// reduced form a x² + 2 b x + c: the discriminant b² − a c is computed to
// the rounding of its own value (fused multiply-adds), so a line grazing a
// surface is told from one missing it, and each root comes from the form
// that keeps it precise (a vanishing a leaves the linear root exact instead
// of cancelling it out). That holds while the largest coefficient lies
// between 2^-500 and 2^500 (about 3e-151 and 3e150), where the products
// and their rounding errors neither overflow nor underflow; outside, the
// three coefficients are first scaled by a power of two, which changes no
// root and no comparison with a threshold scaled likewise, so a
// coefficient too small beside the largest may be lost.
#include <array>

namespace volfig {

// b² − a c, exact to its own rounding (infinite when that overflows).
double discriminantReduit(double a, double b, double c);

// The finite real roots, increasing (count 0, 1 or 2), when the
// discriminant reaches seuil. With a = 0 the linear root −c / 2b alone; a
// and b both 0 give none; a double root is counted twice.
int racinesSecondDegre(double a, double b, double c, double seuil, std::array<double, 2>& x);
// The two finite roots x1 ≤ x2 (a double root twice) when the discriminant
// reaches seuil; false, nothing written, otherwise (a = 0 included).
bool deuxRacines(double a, double b, double c, double seuil, double& x1, double& x2);

// Where a x² + 2 b x + c ≤ 0: up to two closed ranges, increasing, their
// outer ends possibly infinite (a < 0, or a = 0: the line's side).
struct TzoneNegative {
    int nombre = 0;
    std::array<double, 2> debut{}, fin{};
};
TzoneNegative zoneNegative(double a, double b, double c);

}  // namespace volfig
