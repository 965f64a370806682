/*
 * Vector and plane arithmetic for space figures: lengths, determinants, linear systems, rotations
 * of frames, tests against planes, and a few number conversions. The determinant and the vector
 * product carry most of it: systems are solved by Cramer's rule, and frames are turned one vector
 * at a time by a single rotation formula. Comparisons use shared absolute tolerances, so many
 * results depend on the vectors or plane normals being of unit length. Some functions test for
 * degenerate input and return false, while others divide directly and leave that check to the
 * caller. The last functions read and write vectors as three consecutive registers of a
 * calculation program.
 */
#include "volfig/modele/VXcalculVectoriel.h"

#include <cmath>

#include "commun/FXBasCal.h"
#include "commun/baseProc.h"

namespace volfig {

// Equal to a . (b x c), so it is positive when a, b, c form a right-handed triple; callers use the
// sign as well as the size.
double determinant3(const Tvecteur& a, const Tvecteur& b, const Tvecteur& c) {
    return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
}

double norme(const Tvecteur& v) { return std::sqrt(produitScalaire(v, v)); }

// No test for a null vector, whose division would give NaN; normaliseSiPossible is the guarded
// form.
void normalise(Tvecteur& v) {
    const double n = norme(v);
    v = {v.x / n, v.y / n, v.z / n};
}

bool normaliseSiPossible(Tvecteur& v) {
    // The negation catches NaN as well as short vectors. v is unchanged when false is returned.
    if (!(norme(v) >= toleranceNulle)) return false;
    normalise(v);
    return true;
}

// The tolerance bears on the components of the product, not on the angle, so the answer depends on
// the lengths too, and a null vector is collinear with every finite one.
bool colineaires(const Tvecteur& u, const Tvecteur& v) {
    const Tvecteur w = produitVectoriel(u, v);
    return std::fabs(w.x) < toleranceColinearite && std::fabs(w.y) < toleranceColinearite &&
           std::fabs(w.z) < toleranceColinearite;
}

// The length of u's part across d. Taken as |u|² − (u·d)² the difference of
// two nearly equal squares loses all but a few digits: a point 50 units
// along the line came out 1e-6 off it, over the segment tests' tolerance.
double distanceADroite(const Tvecteur& u, const Tvecteur& d) {
    // p is the length along the line only when d is a unit vector. With u = (3, 4, 0) and d = (1,
    // 0, 0), p = 3, the part across is (0, 4, 0) and the distance is 4.
    const double p = produitScalaire(u, d);
    const Tvecteur travers{u.x - p * d.x, u.y - p * d.y, u.z - p * d.z};
    return std::sqrt(produitScalaire(travers, travers));
}

// Solves x t1 + y t2 + z t3 = b, the t's being columns. When the determinant is too small or NaN,
// it returns false and leaves x, y and z as they were.
bool resoutSysteme3(const Tvecteur& t1, const Tvecteur& t2, const Tvecteur& t3, const Tvecteur& b, double& x,
                    double& y, double& z) {
    const double det = determinant3(t1, t2, t3);
    if (!(std::fabs(det) > toleranceNulle)) return false;
    x = determinant3(b, t2, t3) / det;
    y = determinant3(t1, b, t3) / det;
    z = determinant3(t1, t2, b) / det;
    return true;
}

void resoutTroisEquations(const Tequation& e1, const Tequation& e2, const Tequation& e3, double& x, double& y,
                          double& z) {
    // The columns of the system are the vectors of the a's, the b's and the c's.
    const Tvecteur a{e1.a, e2.a, e3.a}, b{e1.b, e2.b, e3.b}, c{e1.c, e2.c, e3.c}, d{e1.d, e2.d, e3.d};
    // Each equation is read as a x + b y + c z = d, with d on the right, unlike a plane's a x + b
    // y + c z + d = 0. The determinant is not tested: the three equations must be independent.
    const double det = determinant3(a, b, c);
    x = determinant3(d, b, c) / det;
    y = determinant3(a, d, c) / det;
    z = determinant3(a, b, d) / det;
}

// Rodrigues' formula, for a unit axis k. Turning (1, 0, 0) a quarter turn about the z axis gives
// kv = (0, 1, 0) and kp = 0, so v becomes (0, 1, 0).
void tourneVecteur(Tvecteur& v, const Tvecteur& k, double cosinus, double sinus) {
    const Tvecteur kv = produitVectoriel(k, v);
    const double kp = produitScalaire(k, v) * (1 - cosinus);
    v = {v.x * cosinus + kv.x * sinus + k.x * kp, v.y * cosinus + kv.y * sinus + k.y * kp,
         v.z * cosinus + kv.z * sinus + k.z * kp};
}

void tourneRepere(Tvecteur& v1, Tvecteur& v2, Tvecteur& v3, const Tvecteur& k, double angle) {
    // Computed once, as the three vectors turn by the same angle.
    const double c = std::cos(angle), s = std::sin(angle);
    tourneVecteur(v1, k, c, s);
    tourneVecteur(v2, k, c, s);
    tourneVecteur(v3, k, c, s);
}

namespace {
constexpr Tvecteur axeX{1, 0, 0}, axeY{0, 1, 0}, axeZ{0, 0, 1};
}

// The three turns are about the fixed axes, in the order z, y, x. anglesDeRepere undoes them in
// reverse, so the two must change together.
void matriceDeRotation(double alpha, double beta, double gamma, Tvecteur& v1, Tvecteur& v2, Tvecteur& v3) {
    v1 = axeX;
    v2 = axeY;
    v3 = axeZ;
    tourneRepere(v1, v2, v3, axeZ, alpha);
    tourneRepere(v1, v2, v3, axeY, beta);
    tourneRepere(v1, v2, v3, axeX, gamma);
}

void anglesDeRepere(const Tvecteur& v1, const Tvecteur& v2, const Tvecteur& v3, double& alpha, double& beta,
                    double& gamma) {
    Tvecteur a = v1, b = v2, c = v3;
    // The third vector lies along x, so the turns about z and x can't be told apart: gamma is set
    // to 0 and alpha takes the whole turn.
    if (c.y == 0 && c.z == 0) {
        gamma = 0;
    } else {
        const double r = std::hypot(c.y, c.z);
        gamma = commun::arcCosinus(c.z / r);
        // After the turns, c.y = -sin(gamma) cos(beta), hence the reversed sign. This choice makes
        // c.z equal to r, not negative, once gamma is undone, which keeps beta between -pi/2 and
        // pi/2.
        if (c.y > 0) gamma = -gamma;
        tourneRepere(a, b, c, axeX, -gamma);
    }
    beta = commun::arcCosinus(c.z);
    if (c.x < 0) beta = -beta;
    tourneRepere(a, b, c, axeY, -beta);
    // With gamma and beta undone, a is (cos(alpha), sin(alpha), 0).
    alpha = commun::arcCosinus(a.x);
    if (a.y < 0) alpha = -alpha;
}

// Angles can't be added for a turn about an arbitrary axis, so they pass through the frame. The
// triple read back may differ from the one expected while describing the same frame.
void tourneAngles(double& alpha, double& beta, double& gamma, const Tvecteur& k, double angle) {
    Tvecteur v1, v2, v3;
    matriceDeRotation(alpha, beta, gamma, v1, v2, v3);
    tourneRepere(v1, v2, v3, k, angle);
    anglesDeRepere(v1, v2, v3, alpha, beta, gamma);
}

Tvecteur vecteurOrthogonal(const Tvecteur& v) {
    const double ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
    Tvecteur e;
    // The axis where v is smallest is the one farthest from v's direction, which keeps the product
    // well away from null. v itself must not be null: (0, 0, 1) takes the y axis and gives u = (1,
    // 0, 0).
    if (ax >= ay) e = ay >= az ? axeZ : axeY;
    else e = ax >= az ? axeZ : axeX;
    Tvecteur u = produitVectoriel(e, v);
    normalise(u);
    return u;
}

void completeBase(const Tvecteur& v, Tvecteur& u, Tvecteur& w) {
    u = vecteurOrthogonal(v);
    // w has the length of v, so the base is orthonormal only for a unit v.
    w = produitVectoriel(v, u);
}

// The point where the plane cuts the axis of its largest coefficient, to divide by the largest of
// the three: 2 z - 6 = 0 gives (0, 0, 3). The normal must not be null.
Tvecteur pointDuPlan(const Tplan& p) {
    const double a = std::fabs(p.a), b = std::fabs(p.b), c = std::fabs(p.c);
    if (a > b && a > c) return {-p.d / p.a, 0, 0};
    if (a > b) return {0, 0, -p.d / p.c};
    if (b > c) return {0, -p.d / p.b, 0};
    return {0, 0, -p.d / p.c};
}

void repereDuPlan(const Tplan& p, Tvecteur& point, Tvecteur& u, Tvecteur& w) {
    point = pointDuPlan(p);
    completeBase({p.a, p.b, p.c}, u, w);
}

bool normeEgale(const Tvecteur& v, double longueur) {
    // A relative comparison, unlike the absolute ones nearby; longueur must not be 0.
    return std::fabs(norme(v) / longueur - 1) < toleranceEgalite;
}

bool pointSurPlan(const Tplan& p, const Tvecteur& point) {
    // This value is the distance to the plane only when its normal is a unit vector.
    return std::fabs(p.a * point.x + p.b * point.y + p.c * point.z + p.d) < toleranceEgalite;
}

bool sousLesPlans(const Tplan* plans, int nombre, const Tvecteur& p, double seuil) {
    // With no plane at all the answer is true, whereas intervalleSousLesPlans returns false in
    // that case.
    for (int k = 0; k < nombre; ++k)
        if (valeurPlan(plans[k], p) > seuil) return false;
    return true;
}

// Clips the segment o + t d, t from 0 to 1, to the side where every plane's value is negative or
// null. tmin and tmax are meaningful only when true is returned, as they may have been narrowed
// before a failure.
bool intervalleSousLesPlans(const Tplan* plans, int nombre, double pentePlate, double seuilPlat, const Tvecteur& o,
                            const Tvecteur& d, double& tmin, double& tmax) {
    if (nombre <= 0) return false;
    tmin = 0;
    tmax = 1;
    for (int k = 0; k < nombre; ++k) {
        // The value along the segment: b + a t.
        const double a = produitScalaire(normaleDePlan(plans[k]), d);
        const double b = valeurPlan(plans[k], o);
        // Nearly parallel to the plane: no usable crossing, so the origin's value alone decides
        // for the whole segment.
        if (std::abs(a) < pentePlate) {
            if (!(b < seuilPlat)) return false;
            continue;
        }
        const double t = -b / a;
        // A rising value leaves the allowed side at t, which bounds the end; a falling one enters
        // there and bounds the start. With a = 2 and b = -1, t = 0.5 becomes tmax.
        if (a > 0) {
            if (t < tmin) return false;
            if (t <= tmax) tmax = t;
        } else if (t >= tmin) {
            if (t > tmax) return false;
            tmin = t;
        }
    }
    // Strict: a segment that only touches the region at one point is refused.
    return tmin < tmax;
}

bool plansConfondus(const Tplan& p, const Tplan& q) {
    auto proche = [](double u, double v) { return std::fabs(u - v) < toleranceEgalite; };
    if (proche(p.a, q.a) && proche(p.b, q.b) && proche(p.c, q.c) && proche(p.d, q.d)) return true;
    // The same plane with its normal reversed. Other factors are not recognised: x - 1 = 0 and 2 x
    // - 2 = 0 count as different, so both planes need the same scale.
    return proche(p.a, -q.a) && proche(p.b, -q.b) && proche(p.c, -q.c) && proche(p.d, -q.d);
}

commun::Chaine255 reelEnTexteDecimales(int n, double x) {
    // The plane engine's writer with the space engine's threshold of the
    // exponent form: 10^9.
    constexpr int exposantFormeLongueEspace = 9;
    commun::Chaine255 texte;
    commun::reelEnTexteDecimales(n, texte, x, exposantFormeLongueEspace);
    return texte;
}

std::int32_t arrondiBorne(double x) {
    constexpr double borne = 2e9;
    // Tested first, since NaN would pass both bounds below and its conversion to an integer is
    // undefined.
    if (std::isnan(x)) return 0;
    if (x > borne) return 2000000000;
    if (x < -borne) return -2000000000;
    // |x| <= 2e9: its truncation fits 64 bits and the fraction left is exact,
    // so the nearest integer needs no library call (every projected point
    // of every drawing is rounded here). A fraction at a half, or at the
    // double just below one half, takes the library's rounding, which
    // decides those (the platform's round takes 0.49999999999999994 up).
    const auto tronque = static_cast<std::int64_t>(x);
    const double reste = x - static_cast<double>(tronque);
    constexpr double presqueDemi = 0.49999999999999994;
    if (std::fabs(reste) >= presqueDemi && std::fabs(reste) <= 0.5)
        return static_cast<std::int32_t>(commun::arrondiDemiPair(x));
    // Truncation goes toward zero, so the correction follows the sign of the remainder: 2.7 gives
    // 2 then 3, and -2.7 gives -2 then -3.
    if (reste > 0.5) return static_cast<std::int32_t>(tronque + 1);
    if (reste < -0.5) return static_cast<std::int32_t>(tronque - 1);
    return static_cast<std::int32_t>(tronque);
}

namespace {

// The register of an operand byte of the current instruction, when the
// instruction and the register run (with `etendue` registers after it) stay
// inside the machine; -1 otherwise.
int registreOperande(const commun::TprogrammeCalcul& programme, int decalage, int etendue) {
    const int position = programme.position + decalage;
    if (position < 1 || position >= static_cast<int>(commun::ZoneCode::size())) return -1;
    const int registre = programme.code[static_cast<std::size_t>(position)];
    // With etendue 2, the register and the two after it must exist, so the highest one accepted is
    // dernierRegistre - 2.
    return registre + etendue <= commun::dernierRegistre ? registre : -1;
}

}  // namespace

// The current position holds the destination's register and the next two bytes those of operands B
// and C. A vector fills three registers in a row, z being the third; an operand out of range reads
// as 0.
double coordonneeZOperandeB(const commun::TprogrammeCalcul& programme) {
    const int r = registreOperande(programme, 1, 2);
    return r < 0 ? 0 : programme.registres[static_cast<std::size_t>(r + 2)];
}

double coordonneeZOperandeC(const commun::TprogrammeCalcul& programme) {
    const int r = registreOperande(programme, 2, 2);
    return r < 0 ? 0 : programme.registres[static_cast<std::size_t>(r + 2)];
}

void rangeVecteurDestination(commun::TprogrammeCalcul& programme, double x, double y, double z) {
    const int r = registreOperande(programme, 0, 2);
    // A destination that does not fit is ignored whole, so a vector is never partly written.
    if (r < 0) return;
    auto& registres = programme.registres;
    registres[static_cast<std::size_t>(r)] = x;
    registres[static_cast<std::size_t>(r + 1)] = y;
    registres[static_cast<std::size_t>(r + 2)] = z;
}

}  // namespace volfig
