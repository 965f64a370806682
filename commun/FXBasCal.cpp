#include "commun/FXBasCal.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace commun {

namespace {

constexpr double pi = std::numbers::pi;

// Floor division on integers, for multiples of a step below zero too.
std::int64_t multipleInferieur(std::int64_t valeur, std::int64_t pas) {
    std::int64_t q = valeur / pas;
    if (valeur % pas != 0 && valeur < 0) --q;
    return q * pas;
}

std::int64_t multipleSuperieur(std::int64_t valeur, std::int64_t pas) {
    std::int64_t q = valeur / pas;
    if (valeur % pas != 0 && valeur > 0) ++q;
    return q * pas;
}

}  // namespace

double arcCosinus(double x) {
    if (x < 0) return pi - arcCosinus(-x);
    // Values a rounding error above 1 are still the angle 0, not a fault.
    if (1 - x < 1e-10) return 0;
    // Through the arctangent, in two forms switched at 0.7, rather than acos:
    // the measures, labels and property tests built on this routine take its
    // values to the last digit, which another formula would change. The second
    // form keeps about 11 digits just below 1.
    if (x < 0.7) return pi / 2 - std::atan(x / std::sqrt(1 - x * x));
    return std::atan(std::sqrt(1 / x / x - 1));
}

double angleEnDegres(double cosinus, double sinus) {
    const double a = arcCosinus(cosinus) * 180 / pi;
    return sinus >= 0 ? a : 360 - a;
}

namespace {

// std::nearbyint for a finite x, in the current rounding mode, without the
// runtime's x87 code (about 60 ns a call with mingw-w64, against 2 here):
// next to 2^52 the doubles are the integers, so adding and taking back 2^52
// rounds x as the mode says; beyond it x is already an integer.
double entierLePlusProche(double x) {
    constexpr double deuxPuissance52 = 4503599627370496.0;
    if (!(std::fabs(x) < deuxPuissance52)) return x;
    return x >= 0 ? (x + deuxPuissance52) - deuxPuissance52 : (x - deuxPuissance52) + deuxPuissance52;
}

}  // namespace

std::int32_t arrondiPixel(double x) {
    constexpr double borne = 1048320.0;
    if (x > borne) return 1048320;
    if (x < -borne) return -1048320;
    if (std::isnan(x)) return 1048320;
    return static_cast<std::int32_t>(entierLePlusProche(x));
}

double arrondiDemiPair(double x) {
    const double r = std::round(x);  // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2 * std::round(x / 2);
    return r;
}

double arrondiDemiLoinDeZero(double x) { return std::round(x); }

std::int64_t arrondiEntierLong(double x) {
    constexpr double borne = 9e18;
    if (!(x <= borne)) return 9000000000000000000LL;  // above, or not a number
    if (x < -borne) return -9000000000000000000LL;
    return static_cast<std::int64_t>(entierLePlusProche(x));
}

void fractionRapport(bool& ok, std::int32_t& p, std::int32_t& q, double u, double v) {
    ok = false;
    const bool uDomine = std::fabs(u) > std::fabs(v);
    const double grand = uDomine ? u : v;
    const double petit = uDomine ? v : u;
    // A zero (or not-a-number) divisor has no finite quotient: fail without
    // dividing, so no floating-point flag is raised for a plain refusal.
    if (!(petit != 0)) return;
    const double r = grand / petit;
    if (!(std::fabs(r) <= 20)) return;
    for (int k = 1; k <= 20; ++k) {
        const double kr = k * r;
        const double m = std::round(kr);
        if (std::fabs(kr - m) < toleranceFraction) {
            const auto entier = static_cast<std::int32_t>(m);  // |m| <= 400
            if (uDomine) {
                p = entier;
                q = k;
            } else {
                p = k;
                q = entier;
            }
            ok = true;
            return;
        }
    }
}

void reduitDirection(double& a, double& b, bool& aNul, bool& bNul, bool& ok, std::int32_t& ka,
                     std::int32_t& kb) {
    aNul = std::fabs(a) < seuilComposanteNulle;
    if (aNul) a = 0;
    bNul = std::fabs(b) < seuilComposanteNulle;
    if (bNul) b = 0;
    if (a < 0 && b < 0) {
        a = -a;
        b = -b;
    }
    if (a == 0) {
        ka = 0;
        kb = 1;
        ok = true;
        return;
    }
    if (b == 0) {
        ka = 1;
        kb = 0;
        ok = true;
        return;
    }
    fractionRapport(ok, ka, kb, a, b);
}

void resoutSysteme2(double& x, double& y, bool& resoluble, double a11, double a21, double a12,
                    double a22, double b1, double b2) {
    const double determinant = a11 * a22 - a12 * a21;
    resoluble = std::fabs(determinant) > toleranceDeterminant;
    if (!resoluble) return;
    x = (b1 * a22 - a12 * b2) / determinant;
    y = (a11 * b2 - a21 * b1) / determinant;
}

void normaliseVecteur(double& x, double& y) {
    const double longueur = std::hypot(x, y);
    x /= longueur;
    y /= longueur;
}

bool normaliseVecteurSur(double& x, double& y) {
    const double longueur = std::hypot(x, y);
    if (!(longueur >= toleranceVecteurNul) || !std::isfinite(longueur)) return false;
    x /= longueur;
    y /= longueur;
    return true;
}

bool sontColineaires(double ux, double uy, double vx, double vy) {
    return std::fabs(ux * vy - uy * vx) < toleranceColineaires;
}

void coefficientsDroite(double& A, double& B, double& C, double x0, double y0, double dx, double dy) {
    A = dy;
    B = -dx;
    C = -(A * x0 + B * y0);
}

void intersectionDroitesEquations(double& x, double& y, bool& paralleles, double A1, double B1,
                                  double C1, double A2, double B2, double C2) {
    const double determinant = A1 * B2 - A2 * B1;
    // Not-a-number reads as parallel: no point is written from it.
    paralleles = !(std::fabs(determinant) >= toleranceColineaires);
    if (paralleles) return;
    x = (B1 * C2 - B2 * C1) / determinant;
    y = (A2 * C1 - A1 * C2) / determinant;
}

void intersectionDroites(double& x, double& y, bool& paralleles, double x1, double y1, double dx1,
                         double dy1, double x2, double y2, double dx2, double dy2) {
    double A1, B1, C1, A2, B2, C2;
    coefficientsDroite(A1, B1, C1, x1, y1, dx1, dy1);
    coefficientsDroite(A2, B2, C2, x2, y2, dx2, dy2);
    intersectionDroitesEquations(x, y, paralleles, A1, B1, C1, A2, B2, C2);
}

double distancePointDroite(double px, double py, double x0, double y0, double dx, double dy) {
    return std::fabs(dy * (px - x0) - dx * (py - y0));
}

void symetriqueEquation(double& x, double& y, double A, double B, double C, double px, double py) {
    const double f = A * px + B * py + C;
    x = px - 2 * A * f;
    y = py - 2 * B * f;
}

void projeteEquation(double& x, double& y, double A, double B, double C, double px, double py) {
    const double f = A * px + B * py + C;
    x = px - A * f;
    y = py - B * f;
}

void symetriquePointDroite(double& x, double& y, double x0, double y0, double dx, double dy,
                           double px, double py) {
    double A, B, C;
    coefficientsDroite(A, B, C, x0, y0, dx, dy);
    symetriqueEquation(x, y, A, B, C, px, py);
}

void projetePointDroite(double& x, double& y, double x0, double y0, double dx, double dy, double px,
                        double py) {
    double A, B, C;
    coefficientsDroite(A, B, C, x0, y0, dx, dy);
    projeteEquation(x, y, A, B, C, px, py);
}

void intersectionEquationCercle(int signe, double& x, double& y, bool& manque, double A, double B,
                                double C, double cx, double cy, double r) {
    const double m = A * cx + B * cy + C;
    double d = r * r - m * m;
    // Not-a-number misses too, rather than writing an undefined point.
    manque = !(d >= -toleranceTangence);
    if (manque) return;
    // A line that misses by a rounding error touches: its point is the foot.
    if (d < 0) d = 0;
    const double t = signe * std::sqrt(d);
    x = cx - A * m - B * t;
    y = cy - B * m + A * t;
}

void intersectionDroiteCercle(int signe, double& x, double& y, double x0, double y0, double dx,
                              double dy, double cx, double cy, double r, bool& manque) {
    double A, B, C;
    coefficientsDroite(A, B, C, x0, y0, dx, dy);
    intersectionEquationCercle(signe, x, y, manque, A, B, C, cx, cy, r);
}

bool pointSurCercle(double dx, double dy, double r) {
    // No point is on a circle of radius zero; refuse before dividing by it.
    if (r == 0) return false;
    return std::fabs(std::hypot(dx, dy) / r - 1) < toleranceSurCercle;
}

double distanceEntiere(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // Written as two comparisons: the magnitude of the lowest integer does not fit.
    if (x1 > 10000 || x1 < -10000 || x2 > 10000 || x2 < -10000) return 10000;
    // The ordinates are not bounded: subtract them as reals.
    return std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
}

void pasDeGraduation(std::uint8_t& nombre, Tgraduations& valeurs, double lo, double hi) {
    nombre = 0;
    // Callers name the bounds in either order; the range is the same. Left
    // reversed, the negative span would be scaled up without end.
    if (lo > hi) std::swap(lo, hi);
    if (!(lo > -1e8 && hi < 1e9)) return;
    const double largeur = hi - lo;
    // An empty range would never reach the scaled span below.
    if (!(largeur > 0)) return;

    double etendue = 0.95 * largeur;
    double limiteBasse = lo + 0.05 * largeur;
    double limiteHaute = hi - 0.05 * largeur;
    int exposant = 0;
    while (etendue >= 50) {
        etendue /= 10;
        limiteBasse /= 10;
        limiteHaute /= 10;
        ++exposant;
    }
    while (etendue < 5) {
        etendue *= 10;
        limiteBasse *= 10;
        limiteHaute *= 10;
        --exposant;
    }
    const double a = std::ceil(limiteBasse);
    const double b = std::floor(limiteHaute);
    // Far from zero for its width, the scaled limits leave the integer range.
    if (!(a > -1e8 && b < 1e9)) return;
    const auto premierEntier = static_cast<std::int64_t>(a);
    const auto dernierEntier = static_cast<std::int64_t>(b);

    const std::int64_t base = multipleInferieur(premierEntier, 20);
    const std::int64_t premier = premierEntier - base;
    const std::int64_t dernier = dernierEntier - base;
    constexpr std::int64_t pas[] = {10, 5, 4, 2, 1};
    for (const std::int64_t k : pas) {
        const std::int64_t t1 = multipleSuperieur(premier, k);
        const std::int64_t t2 = multipleInferieur(dernier, k);
        const std::int64_t compte = t1 < t2 ? (t2 - t1) / k + 1 : 0;
        if (compte < 5) continue;
        for (std::int64_t j = 1; j <= compte; ++j) {
            if (j > nombreMaxGraduations) break;  // cannot happen: the span holds at most 10
            double valeur = static_cast<double>(base + t1 + k * (j - 1));
            // Repeated steps of ten, not std::pow: each step is one correctly
            // rounded operation, whatever the runtime's pow does, and the labels
            // and their tests read the ticks to the last bit.
            for (int e = 0; e < exposant; ++e) valeur *= 10;
            for (int e = 0; e > exposant; --e) valeur /= 10;
            valeurs[static_cast<std::size_t>(j)] = valeur;
            nombre = static_cast<std::uint8_t>(j);
        }
        return;
    }
}

}  // namespace commun
