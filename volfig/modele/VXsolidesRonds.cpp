#include "volfig/modele/VXsolidesRonds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXsecondDegre.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

constexpr double pi = std::numbers::pi;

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
        if (!deuxRacines(a, fx * dx + fy * dy, c, 0, t1, t2)) return false;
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
        if (!deuxRacines(a, b, c, 1e-8, t1, t2)) return false;
        return restreint(debut, fin, t1, t2);
    }
    // a < 0: inside outside the roots, one of the two pieces on this nappe.
    double t1 = 0, t2 = 0;
    if (!deuxRacines(-a, -b, -c, 0, t1, t2)) return true;  // wholly inside the double cone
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

// ------------------------------------------------------------ hidden parts

// A point is hidden when it lies at least one unit inside the solid's
// shadow (the solid swept away from the viewer), as a polyhedron's planes
// and a cap's shrunk ball make it: what lies on the visible surface, its
// coordinates rounded to integers, is not hidden, and a solid thinner than
// two units still hides what lies behind it. That shadow, one unit in, is
// taken as the intersection of four convex sets, each one unit inside the
// corresponding part of the shadow's boundary:
// - behind the base that faces the viewer, one unit in (side-on, the view
//   at right angles to the axis within 1e-6, both bases count as facing);
// - within the outline's two ends along the axis as the screen shows it,
//   one unit in: a base seen edge-on, or nearly, is such an end, and
//   what lies on it shows;
// - in the shadow of the infinite cylinder or cone that carries the
//   lateral surface, shrunk by one unit along its normal (a cone moves
//   along its axis, a cylinder narrows): its front and its sides;
// - on a line of view that meets the solid with its radii one unit less,
//   whose outline lies within the solid's outline and contains what is one
//   unit inside it (the ends of the outline, round the base ellipses).

// A body of revolution in integer units: with the axial value A(x) =
// u·x − u·C1 e (0 on the larger base, −h e on the smaller one, u pointing
// from the smaller base to the larger), x lies in it when bas ≤ A ≤ haut and
// cosA |w| ≤ m0 + sinA A, w being x's part across the axis from the axis
// (cosA = 1, sinA = 0 for a cylinder). bas and haut may be infinite; m0 +
// sinA A ≥ 0 within them (a cone's other nappe is left out).
struct CorpsRond {
    Tvecteur centre, u;
    double bas = 0, haut = 0;
    double cosA = 1, sinA = 0, m0 = 0;
    double rayon(double a) const { return (m0 + sinA * a) / cosA; }
};

struct RondEntier {
    Tvecteur vue;
    double hauteur = 0;  // h e
    CorpsRond porteur, silhouette;
    bool grandeDevant = false, petiteDevant = false;
    // The axis's direction on the screen (unit, across the view) and the
    // range of the outline along it, one unit in at both ends: a base seen
    // edge-on is the end of the outline, and what lies on it is not hidden.
    // Not used end-on, where the body with radii one unit less already
    // keeps one unit from the whole outline.
    bool avecLeLong = false;
    Tvecteur leLong;
    double leLongBas = 0, leLongHaut = 0;
    // Every point of the solid lies within rayonBoule of milieu.
    Tvecteur milieu;
    double rayonBoule = 0;
};

// The body whose radius goes linearly from ra at A = 0 to rb at A = −h.
CorpsRond corpsEntre(const Tvecteur& centre, const Tvecteur& u, double h, double ra, double rb) {
    CorpsRond c;
    c.centre = centre;
    c.u = u;
    c.bas = -h;
    c.haut = 0;
    const double pente = (ra - rb) / h;  // radius per unit of A
    c.cosA = 1 / std::sqrt(1 + pente * pente);
    c.sinA = pente * c.cosA;
    c.m0 = c.cosA * ra;
    return c;
}

// False when the view is not prepared or nothing is left of the solid.
bool rondEntier(const TsolideRond& s, RondEntier& k) {
    constexpr double infini = std::numeric_limits<double>::infinity();
    const double e = s.echelle;
    if (!(e > 0) || !(s.hauteur > 0) || !(s.r1 > 0)) return false;
    const Tvecteur centre = e * s.centre1;
    k.vue = s.normaleEcran;
    k.hauteur = s.hauteur * e;
    // The carrying cylinder or cone, one unit in along its normal.
    k.porteur = s.cylindre != 0 ? corpsEntre(centre, s.u, k.hauteur, s.r1 * e, s.r1 * e)
                                : corpsEntre(centre, s.u, s.hauteurSommet * e, s.r1 * e, 0);
    CorpsRond& p = k.porteur;
    p.m0 -= 1;
    p.haut = infini;
    p.bas = p.sinA > 0 ? -p.m0 / p.sinA : -infini;
    // The solid with its radii one unit less.
    const double r1 = s.r1 * e - 1, r2 = s.cylindre != 0 ? r1 : std::max(0.0, s.r2 * e - 1);
    if (!(r1 > 0)) return false;
    k.silhouette = corpsEntre(centre, s.u, k.hauteur, r1, r2);
    const TvueSolideRond vue = vueSolideRond(s, k.vue);
    // Side-on, the cosine is 0 whatever its rounding: both bases are ends
    // of the outline and neither faces the viewer more than the other.
    const double g = vue.cosinus;
    k.grandeDevant = g >= 0;
    k.petiteDevant = g <= 0;
    if (!vue.deFace) {
        k.leLong = s.u - g * k.vue;
        k.avecLeLong = normaliseSiPossible(k.leLong);
    }
    if (k.avecLeLong) {
        // A base circle of radius r spans r |g| on either side of its
        // centre along the screen axis.
        const double a1 = produitScalaire(k.leLong, centre), a2 = produitScalaire(k.leLong, e * s.centre2);
        const double d1 = s.r1 * e * std::abs(g), d2 = s.r2 * e * std::abs(g);
        k.leLongBas = std::min(a1 - d1, a2 - d2) + 1;
        k.leLongHaut = std::max(a1 + d1, a2 + d2) - 1;
    }
    k.milieu = e * (0.5 * (s.centre1 + s.centre2));
    k.rayonBoule = std::hypot(0.5 * k.hauteur, s.r1 * e) + 2;
    return true;
}

// The lateral surface along the line p + λ g: the quadratic a λ² + 2 b λ + c
// that is ≤ 0 inside it (its constant term factored, which keeps it exact
// near the surface).
struct QuadratiqueLaterale {
    double a = 0, b = 0, c = 0;
    QuadratiqueLaterale(const CorpsRond& k, const Tvecteur& p, const Tvecteur& g) {
        const Tvecteur x = p - k.centre;
        const double ax = produitScalaire(k.u, x), ag = produitScalaire(k.u, g);
        const Tvecteur wx = x - ax * k.u, wg = g - ag * k.u;
        const double mx = k.m0 + k.sinA * ax, mg = k.sinA * ag;
        const double c2 = k.cosA * k.cosA;
        const double rx = k.cosA * norme(wx);
        a = c2 * produitScalaire(wg, wg) - mg * mg;
        b = c2 * produitScalaire(wx, wg) - mx * mg;
        c = (rx - mx) * (rx + mx);
    }
};

// The range [l1, l2] of λ where p + λ g lies in the body; false when the
// line misses it.
bool cordeRond(const CorpsRond& k, const Tvecteur& p, const Tvecteur& g, double& l1, double& l2) {
    constexpr double infini = std::numeric_limits<double>::infinity();
    const double ax = produitScalaire(k.u, p - k.centre), ag = produitScalaire(k.u, g);
    double bas = -infini, haut = infini;
    if (ag != 0) {
        bas = (k.bas - ax) / ag;
        haut = (k.haut - ax) / ag;
        if (bas > haut) std::swap(bas, haut);
    } else if (!(ax >= k.bas && ax <= k.haut)) {
        return false;
    }
    const QuadratiqueLaterale q(k, p, g);
    const TzoneNegative z = zoneNegative(q.a, q.b, q.c);
    // Within the axial range the body is convex: one range at most, but
    // rounding may leave a sliver of the other; the longer one is kept.
    bool trouve = false;
    for (int i = 0; i < z.nombre; ++i) {
        const double debut = std::max(bas, z.debut[static_cast<std::size_t>(i)]);
        const double fin = std::min(haut, z.fin[static_cast<std::size_t>(i)]);
        if (!(debut <= fin) || (trouve && fin - debut <= l2 - l1)) continue;
        l1 = debut;
        l2 = fin;
        trouve = true;
    }
    return trouve;
}

// The body meets the line of view through p (rayon false), or the ray from
// p towards the viewer (rayon true).
bool vuDerriere(const CorpsRond& k, const Tvecteur& p, const Tvecteur& v, bool rayon) {
    double l1 = 0, l2 = 0;
    return cordeRond(k, p, v, l1, l2) && (!rayon || l2 >= 0);
}

// Where the line m + τ g (g a unit vector) may cross the boundary of the
// body's shadow along the view (v): the body's own bases and lateral
// surface, the planes along the view that touch the lateral surface, and
// the oblique cylinders along the view through the base circles. Every
// crossing is among these values; some are not crossings, which costs the
// caller one more test.
int bordsOmbre(const CorpsRond& k, const Tvecteur& v, const Tvecteur& m, const Tvecteur& g,
               std::array<double, 12>& tau) {
    int n = 0;
    auto ajoute = [&](double x) {
        if (std::isfinite(x) && n < static_cast<int>(tau.size())) tau[static_cast<std::size_t>(n++)] = x;
    };
    std::array<double, 2> x{};
    const Tvecteur& u = k.u;
    const Tvecteur p = m - k.centre;
    const double ap = produitScalaire(u, p), ag = produitScalaire(u, g), av = produitScalaire(u, v);
    // The bases.
    if (ag != 0)
        for (const double borne : {k.bas, k.haut}) ajoute((borne - ap) / ag);
    // The lateral surface.
    const QuadratiqueLaterale q(k, m, g);
    for (int i = 0, r = racinesSecondDegre(q.a, q.b, q.c, 0, x); i < r; ++i) ajoute(x[static_cast<std::size_t>(i)]);
    // The planes along the view touching the lateral surface: for a
    // cylinder at ±m0 across the axis; for a cone through its apex, their
    // normal n ⟂ v making sinA with the axis (none when the view lies within
    // the cone's half-angle of the axis).
    Tvecteur w1 = produitVectoriel(u, v);
    const double sinus = norme(w1);
    if (sinus > 1e-12 && sinus > k.sinA) {
        w1 = (1 / sinus) * w1;
        const Tvecteur w2 = produitVectoriel(v, w1);  // w2·u = sinus
        const double b = k.sinA / sinus, a = std::sqrt(std::max(0.0, 1 - b * b));
        const Tvecteur sommet = k.sinA > 0 ? (-k.m0 / k.sinA) * u : Tvecteur{};
        for (const double signe : {-1.0, 1.0}) {
            const Tvecteur normale = signe * a * w1 + b * w2;
            const double ng = produitScalaire(normale, g);
            if (ng == 0) continue;
            const double constante = k.sinA > 0 ? 0 : k.m0;
            ajoute((constante - produitScalaire(normale, p - sommet)) / ng);
        }
    }
    // The base circles' shadows: the point projected along v onto the plane
    // A = borne lies at the base's radius from the axis. Multiplied by av,
    // the projection needs no division: |av w(τ) − (A(τ) − borne) wv|² =
    // av² ρ².
    const Tvecteur wp = p - ap * u, wg = g - ag * u, wv = v - av * u;
    for (const double borne : {k.bas, k.haut}) {
        if (!std::isfinite(borne)) continue;
        const double rayon = k.rayon(borne);
        if (!(rayon > 0)) continue;
        const Tvecteur z0 = av * wp - (ap - borne) * wv, zg = av * wg - ag * wv;
        const double z = norme(z0), r = std::abs(av) * rayon;
        for (int i = 0, nr = racinesSecondDegre(produitScalaire(zg, zg), produitScalaire(z0, zg), (z - r) * (z + r), 0, x);
             i < nr; ++i)
            ajoute(x[static_cast<std::size_t>(i)]);
    }
    return n;
}

// Narrows [tmin, tmax] to the part of o + t d (t in 0..1, d of length
// longueur) whose line of view (or ray, rayon) meets the body; false when
// nothing is left. Worked from the point m of the line nearest the
// solid's middle, in units of length along it, so that every value stays
// of the solid's size. Being inside may change only at the values of
// bordsOmbre; between two of them a piece is inside or not as a whole,
// which its middle tells, and the pieces inside follow one another (the
// shadow is convex).
bool restreintParCorps(const CorpsRond& k, const RondEntier& r, bool rayon, const Tvecteur& o, const Tvecteur& d,
                       double longueur, double& tmin, double& tmax) {
    const Tvecteur g = (1 / longueur) * d;
    const double tm = produitScalaire(r.milieu - o, g) / longueur;
    std::array<double, 12> tau{};
    const int n = bordsOmbre(k, r.vue, o + tm * d, g, tau);
    std::array<double, 14> bornes{};
    int nb = 0;
    bornes[static_cast<std::size_t>(nb++)] = tmin;
    bornes[static_cast<std::size_t>(nb++)] = tmax;
    for (int i = 0; i < n; ++i) {
        const double t = tm + tau[static_cast<std::size_t>(i)] / longueur;
        if (t > tmin && t < tmax) bornes[static_cast<std::size_t>(nb++)] = t;
    }
    std::sort(bornes.begin(), bornes.begin() + nb);
    bool trouve = false;
    double debut = 0, fin = 0;
    for (int i = 0; i + 1 < nb; ++i) {
        const double a = bornes[static_cast<std::size_t>(i)], b = bornes[static_cast<std::size_t>(i + 1)];
        if (!(b > a) || !vuDerriere(k, o + (0.5 * (a + b)) * d, r.vue, rayon)) continue;
        if (!trouve) debut = a;
        fin = b;
        trouve = true;
    }
    tmin = debut;
    tmax = fin;
    return trouve;
}

bool pointDansOmbre(const RondEntier& k, const Tvecteur& p) {
    const Tvecteur travers = produitVectoriel(p - k.milieu, k.vue);
    if (produitScalaire(travers, travers) > k.rayonBoule * k.rayonBoule) return false;
    const double a = produitScalaire(k.silhouette.u, p - k.silhouette.centre);
    if ((k.grandeDevant && a > -1) || (k.petiteDevant && a < 1 - k.hauteur)) return false;
    if (k.avecLeLong) {
        const double l = produitScalaire(k.leLong, p);
        if (!(l >= k.leLongBas && l <= k.leLongHaut)) return false;
    }
    return vuDerriere(k.silhouette, p, k.vue, false) && vuDerriere(k.porteur, p, k.vue, true);
}

// The segment's projection along the view passes farther than rayonBoule
// from the solid's: nothing of it can be hidden.
bool segmentLoin(const RondEntier& k, const Tvecteur& o, const Tvecteur& d) {
    const Tvecteur& v = k.vue;
    const Tvecteur f = o - k.milieu;
    const Tvecteur fp = f - produitScalaire(f, v) * v, dp = d - produitScalaire(d, v) * v;
    const double dd = produitScalaire(dp, dp);
    const double t = dd > 0 ? std::clamp(-produitScalaire(fp, dp) / dd, 0.0, 1.0) : 0.0;
    const Tvecteur proche = fp + t * dp;
    return produitScalaire(proche, proche) > k.rayonBoule * k.rayonBoule;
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
        } else if (!deuxRacines(dd, produitScalaire(fPerp, dPerp), produitScalaire(fPerp, fPerp) - rayon * rayon, 1e-4,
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

// ------------------------------------------------------------ hidden parts

void prepareSolideRond(TsolideRond& s, const TfigureVolfig& f) {
    s.normaleEcran = normaleEcran(f);
    s.echelle = f.echelleEntiere;
}

bool pointCacheParSolideRond(const TsolideRond& s, const TpointEntier& p) {
    RondEntier k;
    return rondEntier(s, k) && pointDansOmbre(k, {double(p.x), double(p.y), double(p.z)});
}

bool cacheSegmentParSolideRond(const TsolideRond& s, const Tvecteur& o, const Tvecteur& d, double& tmin,
                               double& tmax) {
    RondEntier k;
    if (!rondEntier(s, k) || segmentLoin(k, o, d)) return false;
    const double longueur = norme(d);
    tmin = 0;
    tmax = 1;
    if (!(longueur > 0)) return pointDansOmbre(k, o);
    // Behind the bases that face the viewer: a linear constraint each.
    const Tvecteur& u = k.silhouette.u;
    const double a0 = produitScalaire(u, o - k.silhouette.centre), pente = produitScalaire(u, d);
    auto sous = [&](double valeur, double variation) {  // valeur + variation t ≤ 0
        if (variation == 0) return valeur <= 0;
        const double t = -valeur / variation;
        if (variation > 0) tmax = std::min(tmax, t);
        else tmin = std::max(tmin, t);
        return tmin < tmax;
    };
    if (k.grandeDevant && !sous(a0 + 1, pente)) return false;
    if (k.petiteDevant && !sous(1 - k.hauteur - a0, -pente)) return false;
    // Within the outline's ends along the screen axis.
    if (k.avecLeLong) {
        const double l0 = produitScalaire(k.leLong, o), lPente = produitScalaire(k.leLong, d);
        if (!sous(k.leLongBas - l0, -lPente) || !sous(l0 - k.leLongHaut, lPente)) return false;
    }
    return restreintParCorps(k.silhouette, k, false, o, d, longueur, tmin, tmax) &&
           restreintParCorps(k.porteur, k, true, o, d, longueur, tmin, tmax) && tmin < tmax;
}

TvueSolideRond vueSolideRond(const TsolideRond& s, const Tvecteur& v) {
    TvueSolideRond r;
    r.cosinus = produitScalaire(v, s.u);
    const double g = std::abs(r.cosinus);
    r.deProfil = g < 1e-6;
    if (r.deProfil) r.cosinus = 0;
    r.deFace = g > 0.999999;
    const double sinus = std::sqrt(std::max(0.0, 1 - g * g));
    r.sommetDedans = s.cylindre == 0 && !r.deProfil && sinus * s.hauteurSommet / g < s.r1 + 1e-6;
    r.normaleAvant = v - r.cosinus * s.u;
    if (r.deFace || !normaliseSiPossible(r.normaleAvant)) r.normaleAvant = {};
    return r;
}

namespace {

bool aGeneratrices(const TsolideRond& s, const Tvecteur& v, const TvueSolideRond& vueRond) {
    return !vueRond.deFace && !vueRond.sommetDedans &&
           std::hypot(produitScalaire(s.b1, v), produitScalaire(s.b2, v)) >= 1e-12;
}

}  // namespace

bool contourAGeneratrices(const TsolideRond& s, const Tvecteur& v) {
    return aGeneratrices(s, v, vueSolideRond(s, v));
}

bool generatricesContour(const TsolideRond& s, const Tvecteur& v, std::array<Tvecteur, 2>& premiers,
                         std::array<Tvecteur, 2>& seconds) {
    const TvueSolideRond vueRond = vueSolideRond(s, v);
    if (!aGeneratrices(s, v, vueRond)) return false;
    // The lateral surface's outward normal along the generator at θ is
    // H e(θ) − r1 u (e the radial unit vector; a cylinder: e alone): it is
    // across the view where e(θ)·v = r1 (u·v) / H.
    const double c1 = produitScalaire(s.b1, v), c2 = produitScalaire(s.b2, v);
    const double amplitude = std::hypot(c1, c2);
    const double cible = s.cylindre != 0 ? 0 : s.r1 * vueRond.cosinus / s.hauteurSommet;
    const double ecart = std::acos(std::clamp(cible / amplitude, -1.0, 1.0));
    const double phi = std::atan2(c2, c1);
    for (int k = 0; k < 2; ++k) {
        const double theta = phi + (k == 0 ? ecart : -ecart);
        const Tvecteur e = std::cos(theta) * s.b1 + std::sin(theta) * s.b2;
        premiers[static_cast<std::size_t>(k)] = s.centre1 + s.r1 * e;
        seconds[static_cast<std::size_t>(k)] = s.centre2 + s.r2 * e;
    }
    return true;
}

}  // namespace volfig
