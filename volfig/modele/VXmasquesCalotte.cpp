#include "volfig/modele/VXmasquesCalotte.h"

#include <algorithm>
#include <cmath>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXsecondDegre.h"

namespace volfig {

namespace {

// Below this squared length across the view a segment is seen end-on.
constexpr double traversMin = 1e-6;
// Relative slack of the constraints a candidate of the hidden interval is
// checked against (its own constraint is not checked: it lies on it).
constexpr double jeu = 1e-9;

// The cap in integer units, one unit smaller: the ball |x - centre| <= rayon
// and, with a base, the half-space n.x + d <= 0.
struct CalotteEntiere {
    Tvecteur centre;
    double rayon2 = 0;
    bool base = false;
    Tvecteur n;
    double d = 0;
    Tvecteur vue;
};

bool entiere(const TsolideCalotte& s, CalotteEntiere& c) {
    const double e = s.echelle;
    const double r = s.rayon * e - 1;
    if (!(e > 0) || !(r > 0)) return false;
    c.centre = e * s.centre;
    c.rayon2 = r * r;
    c.base = s.sansBase == 0;
    c.n = normaleDePlan(s.planBase);
    c.d = s.planBase.d * e + 1;
    c.vue = s.normaleEcran;
    return true;
}

// The roots of a lambda^2 + 2 b lambda + c = 0 for a > 0; false without two.
bool racines(double a, double b, double c, double& l1, double& l2) {
    return a > 0 && deuxRacines(a, b, c, 0, l1, l2);
}

// The plane (t, s) of the points origine + t direction + s vue: the cap
// there is an ellipse g <= 0 cut by the line h <= 0, and only s >= 0 counts
// (the part of the ray going towards the viewer).
struct Coupe {
    const CalotteEntiere& c;
    Tvecteur f, d;
    double alpha = 0, beta = 0, gamma = 0;  // h = alpha t + beta s + gamma
    double echelleG = 1, echelleH = 1;
    double tmin = 0, tmax = 0;
    bool trouve = false;

    Coupe(const CalotteEntiere& calotte, const Tvecteur& origine, const Tvecteur& direction)
        : c(calotte), f(origine - calotte.centre), d(direction) {
        alpha = produitScalaire(c.n, d);
        beta = produitScalaire(c.n, c.vue);
        gamma = produitScalaire(c.n, origine) + c.d;
        echelleG = c.rayon2 + produitScalaire(f, f) + produitScalaire(d, d);
        echelleH = std::abs(alpha) + std::abs(gamma) + std::sqrt(c.rayon2) + 1;
    }
    Tvecteur point(double t, double s) const { return f + t * d + s * c.vue; }
    double g(double t, double s) const {
        const Tvecteur w = point(t, s);
        return produitScalaire(w, w) - c.rayon2;
    }
    double h(double t, double s) const { return alpha * t + beta * s + gamma; }

    enum Bord { ellipse = 1, plan = 2, rayon = 4 };
    // A candidate for an end of the interval: it lies on the borders named,
    // and must satisfy the other constraints.
    void candidat(double t, double s, int bords) {
        if (!std::isfinite(t) || !std::isfinite(s)) return;
        if (!(bords & ellipse) && g(t, s) > jeu * echelleG) return;
        if (!(bords & rayon) && s < -jeu * (std::sqrt(c.rayon2) + 1)) return;
        if (c.base && !(bords & plan) && h(t, s) > jeu * echelleH) return;
        tmin = trouve ? std::min(tmin, t) : t;
        tmax = trouve ? std::max(tmax, t) : t;
        trouve = true;
    }
    // The ellipse met by the line (t0, s0) + lambda (dt, ds).
    void ellipseEtLigne(double t0, double s0, double dt, double ds, int bord) {
        const Tvecteur w0 = point(t0, s0), w1 = dt * d + ds * c.vue;
        double l1 = 0, l2 = 0;
        if (!racines(produitScalaire(w1, w1), produitScalaire(w0, w1), produitScalaire(w0, w0) - c.rayon2, l1, l2))
            return;
        for (double l : {l1, l2}) candidat(t0 + l * dt, s0 + l * ds, ellipse | bord);
    }
};

}  // namespace

void prepareCalotteVue(TsolideCalotte& s, const TfigureVolfig& f) {
    s.normaleEcran = normaleEcran(f);
    s.echelle = f.echelleEntiere;
}

bool pointCacheParCalotte(const TsolideCalotte& s, const TpointEntier& point) {
    CalotteEntiere c;
    if (!entiere(s, c)) return false;
    // The ray point + s vue, s >= 0, through the ball ...
    const Tvecteur f = Tvecteur{double(point.x), double(point.y), double(point.z)} - c.centre;
    double bas = 0, haut = 0;
    if (!racines(1, produitScalaire(f, c.vue), produitScalaire(f, f) - c.rayon2, bas, haut)) return false;
    bas = std::max(bas, 0.0);
    // ... and the half-space of the base.
    if (c.base) {
        const double a = produitScalaire(c.n, c.vue), b = produitScalaire(c.n, f + c.centre) + c.d;
        if (a > 0) haut = std::min(haut, -b / a);
        else if (a < 0) bas = std::max(bas, -b / a);
        else if (b > 0) return false;
    }
    return bas < haut;
}

bool pointVisibleSurCalotte(const TsolideCalotte& s, const TpointEntier& point) {
    const Tvecteur p{double(point.x), double(point.y), double(point.z)};
    if (s.sansBase == 0 && !(produitScalaire(normaleDePlan(s.planBase), p) + s.planBase.d * s.echelle <= 0.5))
        return false;
    return !pointCacheParCalotte(s, point);
}

bool cacheSegmentParCalotte(const TsolideCalotte& s, const Tvecteur& origine, const Tvecteur& direction, double& tmin,
                            double& tmax) {
    CalotteEntiere c;
    if (!entiere(s, c)) return false;
    const double dd = produitScalaire(direction, direction), dv = produitScalaire(direction, c.vue);
    const double travers = dd - dv * dv;
    if (!(travers >= traversMin)) return false;
    Coupe k(c, origine, direction);
    // The projection of a convex region on t reaches its ends at the
    // ellipse's own extremes in t or where two borders meet.
    const double fd = produitScalaire(k.f, direction), fv = produitScalaire(k.f, c.vue);
    double t1 = 0, t2 = 0;
    if (racines(travers, fd - dv * fv, produitScalaire(k.f, k.f) - c.rayon2 - fv * fv, t1, t2))
        for (double t : {t1, t2}) k.candidat(t, -(dv * t + fv), Coupe::ellipse);
    k.ellipseEtLigne(0, 0, 1, 0, Coupe::rayon);
    if (c.base) {
        const double a = k.alpha, b = k.beta, g = k.gamma;
        if (std::abs(a) > 0 || std::abs(b) > 0) {
            // The base's line h = 0 through one of its points, along (b, -a).
            if (std::abs(a) >= std::abs(b)) k.ellipseEtLigne(-g / a, 0, b, -a, Coupe::plan);
            else k.ellipseEtLigne(0, -g / b, b, -a, Coupe::plan);
            if (std::abs(a) > 0) k.candidat(-g / a, 0, Coupe::plan | Coupe::rayon);
        } else if (g > 0) {
            return false;  // the whole plane (t, s) beyond the base
        }
    }
    if (!k.trouve) return false;
    tmin = std::max(k.tmin, 0.0);
    tmax = std::min(k.tmax, 1.0);
    return tmin < tmax;
}

}  // namespace volfig
