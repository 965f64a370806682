/*
 * Finds what a sphere or a filled disc covers, for single points and for segments. The prepare
 * function must run first, and again when the view or scale changes, since it stores the solid in
 * drawing units with the products the tests read. Segments are projected along the view and cut
 * with the outline by corde as a quadratic in t, then the interval is limited to the part behind
 * the solid and to [0, 1].
 */
#include "volfig/modele/VXmasquesSphereDisque.h"

#include <algorithm>
#include <cmath>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXsecondDegre.h"

namespace volfig {

namespace {

Tvecteur enVecteur(const TpointEntier& p) { return {double(p.x), double(p.y), double(p.z)}; }

// The roots of |f + t d|^2 = r2, when its reduced discriminant reaches seuil.
bool corde(const Tvecteur& f, const Tvecteur& d, double r2, double seuil, double& t1, double& t2) {
    return deuxRacines(produitScalaire(d, d), produitScalaire(f, d), produitScalaire(f, f) - r2, seuil, t1, t2);
}

// The result is perpendicular to v only when v has length 1, as nothing is divided by its square.
Tvecteur sansComposante(const Tvecteur& w, const Tvecteur& v) { return w - produitScalaire(w, v) * v; }

}  // namespace

// ------------------------------------------------------------ spheres

void prepareSphereVue(TsolideSphere& s, const TfigureVolfig& f) {
    const double e = f.echelleEntiere;
    s.normaleEcran = normaleEcran(f);
    s.centreEchelle = e * s.centre;
    s.rayonEchelleCarre = s.rayon * e * s.rayon * e;
    s.rayonMoinsUn = s.rayon * e - 1;
    s.rayonMoinsUnCarre = s.rayonMoinsUn * s.rayonMoinsUn;
    s.travers1 = vecteurOrthogonal(s.normaleEcran);
    s.travers2 = produitVectoriel(s.normaleEcran, s.travers1);
    s.constanteTravers1 = -produitScalaire(s.travers1, s.centreEchelle);
    s.constanteTravers2 = -produitScalaire(s.travers2, s.centreEchelle);
}

bool pointCacheParSphere(const TsolideSphere& s, const TpointEntier& point) {
    const Tvecteur p = enVecteur(point);
    const double x = std::abs(produitScalaire(s.travers1, p) + s.constanteTravers1);
    const double y = std::abs(produitScalaire(s.travers2, p) + s.constanteTravers2);
    const double z = produitScalaire(s.normaleEcran, p - s.centreEchelle);  // towards the viewer
    const double r = s.rayonMoinsUn;
    // A scaled radius under 1 makes r negative, so such a sphere hides no point.
    if (!(x <= r && y <= r && z <= r)) return false;
    const double rho2 = x * x + y * y;
    // With a scaled radius of 100, a point on the view axis at z = 50 is hidden since 9801 > 2500,
    // while the front surface point at z = 100 already failed z <= r.
    return rho2 <= s.rayonMoinsUnCarre && (z < -1 || s.rayonMoinsUnCarre > rho2 + z * z);
}

bool cacheSegmentParSphere(const TsolideSphere& s, const Tvecteur& origine, const Tvecteur& direction, double& tmin,
                           double& tmax) {
    const Tvecteur& v = s.normaleEcran;
    const Tvecteur f = origine - s.centreEchelle;
    double w1 = 0, w2 = 0;
    // Example: radius 100, centre at the origin, view along z, segment from (-200, 0, 60) with
    // direction (400, 0, 0). The outline gives 0.25 and 0.75; both ends are in front of the centre
    // plane, so the ball's chord replaces them with 0.3 and 0.7.
    if (!corde(sansComposante(f, v), sansComposante(direction, v), s.rayonEchelleCarre, 1, w1, w2)) return false;
    if (w1 >= 1 || w2 <= 0) return false;
    // In front of the centre plane the sphere hides only through the ball.
    auto devant = [&](double t) { return produitScalaire(v, f + t * direction) > 1; };
    if (devant(w1) || devant(w2)) {
        double t1 = 0, t2 = 0;
        if (!corde(f, direction, s.rayonEchelleCarre, 1, t1, t2)) return false;
        if (devant(w1)) w1 = t1;
        if (devant(w2)) w2 = t2;
    }
    tmin = std::max(w1, 0.0);
    tmax = std::min(w2, 1.0);
    return tmin < tmax;
}

// -------------------------------------------------------------- discs

void prepareDisqueVue(TsolideDisque& s, const TfigureVolfig& f) {
    const double e = f.echelleEntiere;
    const Tvecteur v = normaleEcran(f);
    double k = produitScalaire(v, normaleDePlan(s.plan));
    s.deFace = std::abs(k) > 1e-4 ? 1 : 0;
    s.planVersObservateur = k > 0 ? s.plan : Tplan{-s.plan.a, -s.plan.b, -s.plan.c, -s.plan.d};
    k = std::abs(k);
    s.produitVue = k;
    s.vueSurProduit = s.deFace != 0 ? (1 / k * v) : Tvecteur{};
    s.planVersObservateur.d *= e;
    s.rayonEchelleCarre = s.rayon * e * s.rayon * e;
    s.centreEchelle = e * s.centre;
}

bool pointCacheParDisque(const TsolideDisque& s, const TpointEntier& point) {
    if (s.deFace == 0) return false;
    const Tvecteur p = enVecteur(point);
    const double val = valeurPlan(s.planVersObservateur, p);
    if (!(val <= -1)) return false;
    // A step along v / k changes the plane's value by the step's size, so this lands on the plane.
    // With normal (0, 0, 1), view (0.6, 0, 0.8) and val = -10, the point moves by (7.5, 0, 10).
    const Tvecteur surPlan = p - val * s.vueSurProduit;
    const Tvecteur d = surPlan - s.centreEchelle;
    return produitScalaire(d, d) < s.rayonEchelleCarre;
}

bool cacheSegmentParDisque(const TsolideDisque& s, const Tvecteur& origine, const Tvecteur& direction, double& tmin,
                           double& tmax) {
    if (s.deFace == 0) return false;
    const double a = produitScalaire(normaleDePlan(s.planVersObservateur), direction);
    const double b = valeurPlan(s.planVersObservateur, origine);
    tmin = 0;
    tmax = 1;
    // a is the change of the plane's value over the whole segment. With b = -30 and a = 40, [0,
    // 0.75] lies behind; with b = 10 and a = -40, [0.25, 1] does.
    if (std::abs(a) >= 1) {
        // Only the part behind the disc's plane.
        const double t = -b / a;
        if (a > 0) {
            if (t < 0) return false;
            if (t < 1) tmax = t;
        } else if (t > 0) {
            if (t > 1) return false;
            tmin = t;
        }
    } else if (b >= -1) {
        return false;
    }
    // Projected along the view onto the plane, relative to the centre.
    const Tvecteur f = origine - s.centreEchelle - b * s.vueSurProduit;
    const Tvecteur g = direction - a * s.vueSurProduit;
    double t1 = 0, t2 = 0;
    if (!corde(f, g, s.rayonEchelleCarre, 1, t1, t2)) return false;
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    return tmin < tmax;
}

}  // namespace volfig
