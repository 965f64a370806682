#pragma once
// Vector calculus in space: the arithmetic of vectors (the one vocabulary
// the engine writes it in: a + b, a - b, k * a, produitScalaire and
// produitVectoriel), norms, determinants and 3 x 3 systems,
// collinearity and plane tests with their fixed tolerances, rotations of
// vectors and frames, the three view angles of a rotated frame, two numeric
// conversions of the space engine, and the third vector component that the
// calculation machine keeps in the register after a pair. Pure functions in
// double precision, outputs through reference parameters, no allocation.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/Machine.h"

namespace volfig {

struct Tvecteur {
    double x = 0, y = 0, z = 0;
};

constexpr Tvecteur operator+(const Tvecteur& a, const Tvecteur& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Tvecteur operator-(const Tvecteur& a, const Tvecteur& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Tvecteur operator*(double k, const Tvecteur& a) { return {k * a.x, k * a.y, k * a.z}; }
constexpr double produitScalaire(const Tvecteur& u, const Tvecteur& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
constexpr Tvecteur produitVectoriel(const Tvecteur& u, const Tvecteur& v) {
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

// Tolerances.
inline constexpr double toleranceNulle = 1e-10;       // zero norms and determinants
inline constexpr double toleranceColinearite = 1e-8;  // each component of u x v
inline constexpr double toleranceEgalite = 1e-6;      // lengths, plane coefficients, membership

double determinant3(const Tvecteur& a, const Tvecteur& b, const Tvecteur& c);
double norme(const Tvecteur& v);
// No check: a zero vector gives not-a-number components.
void normalise(Tvecteur& v);
// False, v unchanged, when its norm is below 1e-10.
bool normaliseSiPossible(Tvecteur& v);
bool colineaires(const Tvecteur& u, const Tvecteur& v);
// Distance from the end of u to the line through the origin along the unit d.
double distanceADroite(const Tvecteur& u, const Tvecteur& d);
// x·T1 + y·T2 + z·T3 = B by Cramer's rule; false, outputs unchanged, when
// |det(T1, T2, T3)| <= 1e-10.
bool resoutSysteme3(const Tvecteur& t1, const Tvecteur& t2, const Tvecteur& t3, const Tvecteur& b, double& x,
                    double& y, double& z);
// a·x + b·y + c·z = d for three equations (a, b, c, d), without a check.
struct Tequation {
    double a = 0, b = 0, c = 0, d = 0;
};
void resoutTroisEquations(const Tequation& e1, const Tequation& e2, const Tequation& e3, double& x, double& y,
                          double& z);

// v turned about the unit axis k: v cos theta + (k x v) sin theta + k (k·v)(1 - cos theta).
void tourneVecteur(Tvecteur& v, const Tvecteur& k, double cosinus, double sinus);
void tourneRepere(Tvecteur& v1, Tvecteur& v2, Tvecteur& v3, const Tvecteur& k, double angle);
// The base frame turned about z by alpha, then about y by beta, then about x by gamma.
void matriceDeRotation(double alpha, double beta, double gamma, Tvecteur& v1, Tvecteur& v2, Tvecteur& v3);
// The angles whose matriceDeRotation is the frame (beta taken in [-pi/2, pi/2]).
void anglesDeRepere(const Tvecteur& v1, const Tvecteur& v2, const Tvecteur& v3, double& alpha, double& beta,
                    double& gamma);
// The angles of the frame of (alpha, beta, gamma) turned about the unit axis k by theta.
void tourneAngles(double& alpha, double& beta, double& gamma, const Tvecteur& k, double angle);
// A unit vector orthogonal to v (not zero): e x v normalised, e the axis
// of v's smallest component.
Tvecteur vecteurOrthogonal(const Tvecteur& v);
void completeBase(const Tvecteur& v, Tvecteur& u, Tvecteur& w);

// Planes a·x + b·y + c·z + d = 0; (a, b, c) must not be zero.
struct Tplan {
    double a = 0, b = 0, c = 0, d = 0;
};
// a·x + b·y + c·z + d at the point v: zero on the plane, its sign the side.
constexpr double valeurPlan(const Tplan& p, const Tvecteur& v) { return p.a * v.x + p.b * v.y + p.c * v.z + p.d; }
constexpr Tvecteur normaleDePlan(const Tplan& p) { return {p.a, p.b, p.c}; }
Tvecteur pointDuPlan(const Tplan& p);
void repereDuPlan(const Tplan& p, Tvecteur& point, Tvecteur& u, Tvecteur& w);
bool normeEgale(const Tvecteur& v, double longueur);
bool pointSurPlan(const Tplan& p, const Tvecteur& point);
// Equal or all opposite coefficients, within 1e-6 each.
bool plansConfondus(const Tplan& p, const Tplan& q);
// Every plane of the list gives p a value at most seuil.
bool sousLesPlans(const Tplan* plans, int nombre, const Tvecteur& p, double seuil);
// The interval [tmin, tmax] of o + t d, t in 0..1, where every plane of the
// list gives a value at most 0; false when nothing is left or the list is
// empty. A plane the segment runs along (|n·d| below pentePlate) keeps it
// whole when the value at o is below seuilPlat, else nothing.
bool intervalleSousLesPlans(const Tplan* plans, int nombre, double pentePlate, double seuilPlat, const Tvecteur& o,
                            const Tvecteur& d, double& tmin, double& tmax);

// x with n decimals (n cut to 0..11, halves away from zero), or 1.23E+06 /
// 1.23E-06: the exponent form from 1E+09 on, from 1E+06 on when decimals
// are asked, and for small values when 6 or more decimals would not reach
// three significant places.
commun::Chaine255 reelEnTexteDecimales(int n, double x);
// x to the nearest integer (halves to even), clamped to ±2,000,000,000;
// not-a-number gives 0.
std::int32_t arrondiBorne(double x);

// The third component of the vector held by the current instruction's
// second (B) or third (C) operand; 0 when that register is not in the
// machine. The destination's three registers take (x, y, z); nothing is
// written when they are not all in the machine.
double coordonneeZOperandeB(const commun::TprogrammeCalcul& programme);
double coordonneeZOperandeC(const commun::TprogrammeCalcul& programme);
void rangeVecteurDestination(commun::TprogrammeCalcul& programme, double x, double y, double z);

}  // namespace volfig
