#include "volfig/modele/VXsolidesRonds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

constexpr double pi = std::numbers::pi;

// The parameter range [t1, t2] where a t^2 + 2 b t + c <= 0 for a > 0, from
// the reduced discriminant b^2 - a c; false when it is below the threshold.
bool racines(double a, double b, double c, double seuil, double& t1, double& t2) {
    const double discriminant = b * b - a * c;
    if (!(discriminant >= seuil)) return false;
    const double r = std::sqrt(discriminant);
    t1 = (-b - r) / a;
    t2 = (-b + r) / a;
    return true;
}

// Narrows [debut, fin] to [t1, t2]; false when nothing is left.
bool restreint(double& debut, double& fin, double t1, double t2) {
    debut = std::max(debut, t1);
    fin = std::min(fin, t2);
    return debut <= fin;
}

// The range of the segment inside the lateral surface, within [debut, fin].
bool restreintLateral(const TsolideRond& s, const Tvecteur& p, const Tvecteur& d, double& debut, double& fin) {
    if (s.cylindre != 0) {
        // Distance to the axis, from the coordinates along b1 and b2.
        const Tvecteur f = p - s.centre1;
        const double fx = produitScalaire(s.b1, f), fy = produitScalaire(s.b2, f);
        const double dx = produitScalaire(s.b1, d), dy = produitScalaire(s.b2, d);
        const double a = dx * dx + dy * dy;
        const double c = fx * fx + fy * fy - s.r1Carre;
        if (a < 1e-10) {
            const double limite = s.r1 + 1e-6;
            return fx * fx + fy * fy <= limite * limite;
        }
        double t1 = 0, t2 = 0;
        if (!racines(a, fx * dx + fy * dy, c, 0, t1, t2)) return false;
        return restreint(debut, fin, t1, t2);
    }
    // Inside the cone of apex S: (u.w)^2 >= cos^2 |w|^2 with w = P - S. Within
    // the bases u.w >= e >= 0, so only the cone's own nappe counts.
    const Tvecteur w = p - s.sommet;
    const double uw = produitScalaire(s.u, w), ud = produitScalaire(s.u, d);
    const double a = s.cosAlphaCarre * produitScalaire(d, d) - ud * ud;
    const double b = s.cosAlphaCarre * produitScalaire(w, d) - uw * ud;
    const double c = s.cosAlphaCarre * produitScalaire(w, w) - uw * uw;
    if (std::abs(a) < 1e-8) {
        // A segment along a generator: the linear term decides.
        if (std::abs(b) < 1e-8) return c <= 1e-5;
        const double t0 = -c / (2 * b);
        return b > 0 ? restreint(debut, fin, debut, t0) : restreint(debut, fin, t0, fin);
    }
    if (a > 0) {
        double t1 = 0, t2 = 0;
        if (!racines(a, b, c, 1e-8, t1, t2)) return false;
        return restreint(debut, fin, t1, t2);
    }
    // a < 0: inside outside the roots, one of the two pieces on this nappe.
    double t1 = 0, t2 = 0;
    if (!racines(-a, -b, -c, 0, t1, t2)) return true;  // wholly inside the double cone
    double d1 = debut, f1 = fin, d2 = debut, f2 = fin;
    const bool avant = restreint(d1, f1, debut, t1);
    const bool apres = restreint(d2, f2, t2, fin);
    if (avant && (!apres || f1 - d1 >= f2 - d2)) {
        debut = d1;
        fin = f1;
        return true;
    }
    if (!apres) return false;
    debut = d2;
    fin = f2;
    return true;
}

}  // namespace

TnumeroPhrase construitSolideRond(const Tvecteur& c1, double r1, const Tvecteur& c2, double r2, TsolideRond& s) {
    s = {};
    s.centre1 = c1;
    s.centre2 = c2;
    if (r2 > r1) {
        std::swap(r1, r2);
        std::swap(s.centre1, s.centre2);
    }
    // Written so that not-a-number radii are refused too.
    if (!(r1 >= 1e-10) || !std::isfinite(r1)) return erreurSolideRond::rayonNonPositif;
    if (std::abs(r2) < 1e-10) r2 = 0;
    if (!(r2 >= 0)) return erreurSolideRond::rayonNonPositif;
    s.axe = s.centre1 - s.centre2;
    s.hauteur = norme(s.axe);
    if (!(s.hauteur >= 1e-10) || !std::isfinite(s.hauteur)) return erreurSolideRond::hauteurNonPositive;
    const double h = s.hauteur;
    // A cone stays a cone however thin: only two nonzero radii make a cylinder.
    s.cone = r2 == 0 ? 1 : 0;
    s.cylindre = (s.cone == 0 && r1 - r2 < 1e-6) ? 1 : 0;
    if (s.cylindre != 0) r2 = r1;
    if (s.cylindre != 0 || s.cone != 0) {
        s.sommet = s.centre2;
        s.hauteurSommet = h;
        s.ecart = 0;
    } else {
        s.ecart = r2 * h / (r1 - r2);
        s.hauteurSommet = h + s.ecart;
        s.sommet = s.centre1 + s.hauteurSommet / h * (s.centre2 - s.centre1);
    }
    s.r1 = r1;
    s.r1Carre = r1 * r1;
    s.r2 = r2;
    s.r2Carre = r2 * r2;
    s.u = 1 / h * s.axe;
    s.constanteBase = -produitScalaire(s.u, s.centre1);
    s.b1 = vecteurOrthogonal(s.u);
    s.b2 = produitVectoriel(s.u, s.b1);
    s.constanteB1 = -produitScalaire(s.b1, s.centre1);
    s.constanteB2 = -produitScalaire(s.b2, s.centre2);
    s.aidesDessin = {s.centre1 + r1 * s.b1,
                     s.centre1 + r1 * s.b2,
                     s.centre2 + r2 * s.b1,
                     s.centre2 + r2 * s.b2,
                     r1 * s.b1,
                     r1 * s.b2,
                     r2 * s.b1,
                     r2 * s.b2};
    if (s.cylindre == 0) {
        const double H = s.hauteurSommet;
        s.cosAlpha = H / std::sqrt(H * H + s.r1Carre);
        s.cosAlphaCarre = s.cosAlpha * s.cosAlpha;
    }
    return 0;
}

void calculeSolideRond(TfigureVolfig& f, std::uint8_t objet) {
    TobjetVolfig& o = f.objets[objet];
    TsolideRond* s = solideDeObjet<TsolideRond>(f, objet);
    if (s == nullptr) {
        o.indefini = 1;
        o.phraseErreur = 519;  // the object was made without its record
        return;
    }
    const double unite = valeurUnite(f, objet);
    const std::uint8_t p1 = parent1(f, objet), p2 = parent2(f, objet);
    Tvecteur c1, c2;
    double r1 = valeur1(f, objet) * unite, r2 = r1;
    switch (o.construction) {
    // The axis: two points, or a segment (second parent 0) and its two ends.
    case constructionSolideRond::cylindre: coordonneesDeuxObjets(f, p1, p2, c1, c2); break;
    case constructionSolideRond::cone:
        coordonneesDeuxObjets(f, p2, p1, c1, c2);  // the base, then the apex
        r2 = 0;
        break;
    default:
        coordonneesDeuxObjets(f, p1, p2, c1, c2);
        r2 = valeur2(f, objet) * unite;
        break;
    }
    if (const TnumeroPhrase e = construitSolideRond(c1, r1, c2, r2, *s)) {
        o.indefini = 1;
        o.phraseErreur = e;
    }
}

double aireSolideRond(const TsolideRond& s) {
    if (s.cylindre != 0) return 2 * pi * s.r1 * (s.r1 + s.hauteur);
    if (s.cone != 0) return pi * s.r1 * (s.r1 + std::sqrt(s.r1Carre + s.hauteurSommet * s.hauteurSommet));
    const double dr = s.r1 - s.r2;
    const double l = std::sqrt(dr * dr + s.hauteur * s.hauteur);
    return pi * (s.r1Carre + s.r2Carre + (s.r1 + s.r2) * l);
}

double volumeSolideRond(const TsolideRond& s) {
    if (s.cylindre != 0) return pi * s.r1Carre * s.hauteur;
    if (s.cone != 0) return pi * s.r1Carre * s.hauteurSommet / 3;
    return pi * (s.hauteurSommet * s.r1Carre - s.ecart * s.r2Carre) / 3;
}

bool pointDansSolideRond(const TsolideRond& s, const Tvecteur& p) {
    const Tvecteur f = p - s.centre1;
    const double a = produitScalaire(s.u, f);
    if (!(a >= -s.hauteur - 1e-6 && a <= 1e-6)) return false;
    const double d2 = produitScalaire(f, f) - a * a;
    if (s.cylindre != 0) return d2 < (s.r1 + 1e-6) * (s.r1 + 1e-6);
    const double k = a / s.hauteurSommet + 1.000001;
    return d2 < k * k * s.r1Carre;
}

void decoupeSegmentParSolideRond(const TsolideRond& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste) {
    rienNeReste = true;
    const Tvecteur d = q - p;
    const double a0 = produitScalaire(s.u, p - s.centre1);
    const double pente = produitScalaire(s.u, d);
    double debut = 0, fin = 1;
    if (std::abs(pente) < 1e-6) {
        // Parallel to the bases: the circle of the solid in that plane.
        if (a0 > 1e-6 || a0 < -s.hauteur - 1e-6) return;
        const double rayon = s.cylindre != 0 ? s.r1 : (a0 / s.hauteurSommet + 1) * s.r1;
        const Tvecteur f = p - s.centre1;
        const Tvecteur fPerp = f - a0 * s.u;
        const Tvecteur dPerp = d - pente * s.u;
        const double dd = produitScalaire(dPerp, dPerp);
        double t1 = 0, t2 = 0;
        if (dd < 1e-20) {
            // A point: kept when it lies on the disc.
            if (!(produitScalaire(fPerp, fPerp) <= rayon * rayon)) return;
        } else if (!racines(dd, produitScalaire(fPerp, dPerp), produitScalaire(fPerp, fPerp) - rayon * rayon, 1e-4,
                            t1, t2)
                   || !restreint(debut, fin, t1, t2)) {
            return;
        }
    } else {
        // Between the base planes: -h <= a0 + pente t <= 0.
        const double ta = -a0 / pente, tb = (-s.hauteur - a0) / pente;
        if (!restreint(debut, fin, std::min(ta, tb), std::max(ta, tb))) return;
        if (!restreintLateral(s, p, d, debut, fin)) return;
    }
    if (!(debut <= fin)) return;
    rienNeReste = false;
    q = p + fin * d;
    p = p + debut * d;
}

}  // namespace volfig
