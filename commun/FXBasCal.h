#pragma once
// Numeric guards and plane primitives shared by evaluation, drawing and tests.
// Each routine is a pure function; its tolerance is part of its behaviour, and
// two routines that look alike may differ in it on purpose.
//
// A line is either a point (x0, y0) with a direction (dx, dy), or the
// coefficients (A, B, C) of A x + B y + C = 0. Out arguments stand among the
// in arguments, not grouped at the end: evaluation, drawing and the property
// tests pass them by position, so a routine's order is part of its interface.
#include <array>
#include <cstdint>

namespace commun {

// Tolerances of the primitives.
inline constexpr double toleranceVecteurNul = 1e-10;   // shorter vectors are null
inline constexpr double toleranceDeterminant = 1e-10;  // resoutSysteme2
inline constexpr double toleranceColineaires = 1e-6;   // collinear vectors, parallel lines
inline constexpr double toleranceTangence = 1e-6;      // r² - d² down to -this still touches
inline constexpr double toleranceSurCercle = 1e-6;     // relative, pointSurCercle
inline constexpr double toleranceFraction = 1e-5;      // fractionRapport
inline constexpr double seuilComposanteNulle = 0.0005;  // reduitDirection

// Numbers.

// Angle in 0..pi; no error outside [-1, 1]: 0 above 1 - 1e-10, pi below -1.
double arcCosinus(double x);
// Degrees in [0, 360) from a cosine and a sine (or any value of its sign);
// a negative sine with a cosine that reads as 1 gives 360, the full turn.
double angleEnDegres(double cosinus, double sinus);
// Screen coordinate as a pixel, clamped to +-1048320 so no drawing coordinate
// runs past what the graphics calls take; ties round to even.
std::int32_t arrondiPixel(double x);
// The nearest integer as a double, a half going to the even neighbour (2.5
// gives 2, 3.5 gives 4), whatever the current rounding mode: the rule of
// scaled coordinates, pixels and integer coefficients.
double arrondiDemiPair(double x);
// The nearest integer as a double, a half going away from zero (2.5 gives 3,
// -2.5 gives -3): the rule of decimals written as text.
double arrondiDemiLoinDeZero(double x);
// Nearest 64-bit integer, ties to even as for pixels, clamped to +-9e18
// (not-a-number gives 9e18).
std::int64_t arrondiEntierLong(double x);
// p/q equal to u/v with |p|, |q| small (the quotient of the larger by the
// smaller magnitude at most 20, its denominator at most 20); ok false else.
void fractionRapport(bool& ok, std::int32_t& p, std::int32_t& q, double u, double v);
// Small integer coefficients ka : kb proportional to a : b. Components below
// 0.0005 are set to 0 and flagged; two negative components are both negated.
void reduitDirection(double& a, double& b, bool& aNul, bool& bNul, bool& ok, std::int32_t& ka,
                     std::int32_t& kb);
// a11 x + a12 y = b1, a21 x + a22 y = b2 (note the column order of the
// arguments); x and y are written only when resoluble.
void resoutSysteme2(double& x, double& y, bool& resoluble, double a11, double a21, double a12,
                    double a22, double b1, double b2);

// Plane vectors and lines.

// No guard: a zero vector becomes not-a-number and raises the invalid-operation
// flag, which is how the evaluation around the caller sees the fault.
void normaliseVecteur(double& x, double& y);
// False, vector unchanged, when its length is below 1e-10 (or not finite).
bool normaliseVecteurSur(double& x, double& y);
// |ux vy - uy vx| < 1e-6 on the vectors as given, not normalised.
bool sontColineaires(double ux, double uy, double vx, double vy);
// (A, B) = (dy, -dx): a unit normal when the direction is a unit vector.
void coefficientsDroite(double& A, double& B, double& C, double x0, double y0, double dx, double dy);
// Parallel below 1e-6 of the determinant (x and y then untouched).
void intersectionDroitesEquations(double& x, double& y, bool& paralleles, double A1, double B1,
                                  double C1, double A2, double B2, double C2);
void intersectionDroites(double& x, double& y, bool& paralleles, double x1, double y1, double dx1,
                         double dy1, double x2, double y2, double dx2, double dy2);
// The distance to the line when (dx, dy) is a unit vector.
double distancePointDroite(double px, double py, double x0, double y0, double dx, double dy);
// Mirror image and orthogonal projection of (px, py) when (A, B) is a unit normal.
void symetriqueEquation(double& x, double& y, double A, double B, double C, double px, double py);
void projeteEquation(double& x, double& y, double A, double B, double C, double px, double py);
// The same for a line given by a point and a unit direction.
void symetriquePointDroite(double& x, double& y, double x0, double y0, double dx, double dy,
                           double px, double py);
void projetePointDroite(double& x, double& y, double x0, double y0, double dx, double dy, double px,
                        double py);
// One meeting point of a line ((A, B) a unit normal) and a circle; signe +1 or
// -1 chooses which. r² - m² from -1e-6 up to 0 counts as touching; below, manque
// is set and nothing is written.
void intersectionEquationCercle(int signe, double& x, double& y, bool& manque, double A, double B,
                                double C, double cx, double cy, double r);
void intersectionDroiteCercle(int signe, double& x, double& y, double x0, double y0, double dx,
                              double dy, double cx, double cy, double r, bool& manque);
// The point at offset (dx, dy) from the centre is on the circle of radius r,
// relative tolerance 1e-6.
bool pointSurCercle(double dx, double dy, double r);
// Distance between two pixels for hit tests; 10000 when either abscissa is
// beyond 10000 in magnitude (the ordinates are not tested).
double distanceEntiere(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Axis graduation.

inline constexpr int nombreMaxGraduations = 10;
using Tgraduations = std::array<double, nombreMaxGraduations + 1>;  // 1-based
// Tick values for the range lo..hi, spaced by 10, 5, 4, 2 or 1 times a power of
// ten, inside the range narrowed by 5 % at each end; nombre = 0 for no
// graduation (range beyond -1e8 .. 1e9, empty, or no step giving 5 ticks).
void pasDeGraduation(std::uint8_t& nombre, Tgraduations& valeurs, double lo, double hi);

}  // namespace commun
