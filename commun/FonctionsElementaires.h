#pragma once
// Elementary functions of the engine's hot paths (the calculation machine,
// the evaluation of points and transformations), in double precision with
// SSE2 arithmetic alone: no x87 code (mingw-w64's runtime computes these on
// the x87, 50 to 200 ns a call under Wine) and the same bits on every build.
// Each result lies within one unit in the last place of the exact value. Not
// a number, infinities, signed zeros and the invalid-operation, division-by-
// zero and overflow flags are those of the C runtime's function of the same
// meaning, since evaluations read their faults from those flags.
namespace commun {

// Sine and cosine reduce their argument by pi/2 in three pieces, exact for
// |x| below this bound; at and beyond it they are the runtime's (a figure's
// angles never come near it).
inline constexpr double borneReductionTrigonometrique = 1048576.0;  // 2^20

double exponentielle(double x);
// Natural logarithm.
double logarithme(double x);
double sinus(double x);
double cosinus(double x);
// Both at once, for the price of one argument reduction.
void sinusCosinus(double x, double& sinus, double& cosinus);
double arcTangente(double x);
// The angle of the point (x, y) in [-pi, pi], with the runtime's atan2 signs
// for zeros and infinities.
double arcTangente2(double y, double x);
// Hyperbolic functions and the inverse hyperbolic sine.
double sinusHyperbolique(double x);
double cosinusHyperbolique(double x);
double tangenteHyperbolique(double x);
double argumentSinusHyperbolique(double x);

}  // namespace commun
