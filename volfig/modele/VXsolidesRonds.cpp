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
constexpr double infini = std::numeric_limits<double>::infinity();

// Tolerances of the solid's own tests, in space units.
// A radius or a height below this is none.
constexpr double longueurNulle = 1e-10;
// Two radii closer than this make a cylinder.
constexpr double ecartCylindre = 1e-6;
// How far outside the solid a point still counts as inside (a cone's
// radius grows by this share of itself).
constexpr double toleranceDedans = 1e-6;
// A segment whose axial slope is below this is parallel to the bases.
constexpr double penteParallele = 1e-6;
// A segment whose squared length across the bases is below this is a point.
constexpr double longueurCarreeNulle = 1e-20;
// The discriminant a segment must reach to cut a base's circle.
constexpr double seuilCercle = 1e-4;
// A segment whose squared length across the axis is below this runs along
// the axis.
constexpr double paralleleAxe = 1e-10;
// The cone's quadric along a segment: the discriminant it must reach, and
// below which its quadratic and linear terms vanish; a segment along a
// generator is inside when the constant term stays below the second.
constexpr double seuilCone = 1e-8, toleranceGeneratrice = 1e-5;

// How the view meets the axis: side-on below this cosine, end-on above the
// second.
constexpr double cosinusDeProfil = 1e-6, cosinusDeFace = 0.999999;
// A sine below this leaves no direction across the view and the axis.
constexpr double sinusNul = 1e-12;

// The margin of the hiding, in integer units: what lies within one unit
// of the solid's outline or of a surface facing the viewer is not hidden;
// and the ball round the solid, past its rounding.
constexpr double uneUnite = 1;
constexpr double margeBoule = 2;

static_assert(1 + toleranceDedans == 1.000001);

// An interval narrowed in place, empty once debut > fin.
struct Intervalle {
    double debut = 0, fin = 1;
    // Narrows to [t1, t2]; false when nothing is left.
    bool coupe(double t1, double t2) {
        debut = std::max(debut, t1);
        fin = std::min(fin, t2);
        return debut <= fin;
    }
    // Narrows to where valeur + pente t ≤ 0 (pente 0: all or nothing).
    bool sousZero(double valeur, double pente) {
        if (pente == 0) return valeur <= 0;
        const double t = -valeur / pente;
        return pente > 0 ? coupe(-infini, t) : coupe(t, infini);
    }
};

// The range of the segment inside the lateral surface, within the interval.
bool restreintLateral(const TsolideRond& s, const Tvecteur& p, const Tvecteur& d, Intervalle& dedans) {
    if (s.cylindre != 0) {
        // Distance to the axis, from the coordinates along b1 and b2.
        const Tvecteur f = p - s.centre1;
        const double fx = produitScalaire(s.b1, f), fy = produitScalaire(s.b2, f);
        const double dx = produitScalaire(s.b1, d), dy = produitScalaire(s.b2, d);
        const double a = dx * dx + dy * dy;
        const double c = fx * fx + fy * fy - s.r1Carre;
        if (a < paralleleAxe) {
            const double limite = s.r1 + toleranceDedans;
            return fx * fx + fy * fy <= limite * limite;
        }
        double t1 = 0, t2 = 0;
        if (!deuxRacines(a, fx * dx + fy * dy, c, 0, t1, t2)) return false;
        return dedans.coupe(t1, t2);
    }
    // Inside the cone of apex S: (u.w)^2 >= cos^2 |w|^2 with w = P - S. Within
    // the bases u.w >= e >= 0, so only the cone's own nappe counts.
    const Tvecteur w = p - s.sommet;
    const double uw = produitScalaire(s.u, w), ud = produitScalaire(s.u, d);
    const double a = s.cosAlphaCarre * produitScalaire(d, d) - ud * ud;
    const double b = s.cosAlphaCarre * produitScalaire(w, d) - uw * ud;
    const double c = s.cosAlphaCarre * produitScalaire(w, w) - uw * uw;
    if (std::abs(a) < seuilCone) {
        // A segment along a generator: the linear term decides.
        if (std::abs(b) < seuilCone) return c <= toleranceGeneratrice;
        return dedans.sousZero(c, 2 * b);
    }
    if (a > 0) {
        double t1 = 0, t2 = 0;
        if (!deuxRacines(a, b, c, seuilCone, t1, t2)) return false;
        return dedans.coupe(t1, t2);
    }
    // a < 0: inside outside the roots, one of the two pieces on this nappe.
    double t1 = 0, t2 = 0;
    if (!deuxRacines(-a, -b, -c, 0, t1, t2)) return true;  // wholly inside the double cone
    Intervalle avant = dedans, apres = dedans;
    const bool avantReste = avant.coupe(-infini, t1), apresReste = apres.coupe(t2, infini);
    if (avantReste && (!apresReste || avant.fin - avant.debut >= apres.fin - apres.debut)) {
        dedans = avant;
        return true;
    }
    if (!apresReste) return false;
    dedans = apres;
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
    const double e = s.echelle;
    if (!(e > 0) || !(s.hauteur > 0) || !(s.r1 > 0)) return false;
    const Tvecteur centre = e * s.centre1;
    k.vue = s.normaleEcran;
    k.hauteur = s.hauteur * e;
    // The carrying cylinder or cone, one unit in along its normal.
    k.porteur = s.cylindre != 0 ? corpsEntre(centre, s.u, k.hauteur, s.r1 * e, s.r1 * e)
                                : corpsEntre(centre, s.u, s.hauteurSommet * e, s.r1 * e, 0);
    CorpsRond& p = k.porteur;
    p.m0 -= uneUnite;
    p.haut = infini;
    p.bas = p.sinA > 0 ? -p.m0 / p.sinA : -infini;
    // The solid with its radii one unit less.
    const double r1 = s.r1 * e - uneUnite, r2 = s.cylindre != 0 ? r1 : std::max(0.0, s.r2 * e - uneUnite);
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
        k.leLongBas = std::min(a1 - d1, a2 - d2) + uneUnite;
        k.leLongHaut = std::max(a1 + d1, a2 + d2) - uneUnite;
    }
    k.milieu = e * (0.5 * (s.centre1 + s.centre2));
    k.rayonBoule = std::hypot(0.5 * k.hauteur, s.r1 * e) + margeBoule;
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
        Intervalle morceau{bas, haut};
        if (!morceau.coupe(z.debut[static_cast<std::size_t>(i)], z.fin[static_cast<std::size_t>(i)]) ||
            (trouve && morceau.fin - morceau.debut <= l2 - l1))
            continue;
        l1 = morceau.debut;
        l2 = morceau.fin;
        trouve = true;
    }
    return trouve;
}

// The body meets the line of view through p (demiDroite false), or the ray
// from p towards the viewer (demiDroite true).
bool vuDerriere(const CorpsRond& k, const Tvecteur& p, const Tvecteur& v, bool demiDroite) {
    double l1 = 0, l2 = 0;
    return cordeRond(k, p, v, l1, l2) && (!demiDroite || l2 >= 0);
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
    if (sinus > sinusNul && sinus > k.sinA) {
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

// Narrows the interval to the part of o + t d (t in 0..1, d of length
// longueur) whose line of view (or ray, demiDroite) meets the body; false when
// nothing is left. Worked from the point m of the line nearest the
// solid's middle, in units of length along it, so that every value stays
// of the solid's size. Being inside may change only at the values of
// bordsOmbre; between two of them a piece is inside or not as a whole,
// which its middle tells, and the pieces inside follow one another (the
// shadow is convex).
bool restreintParCorps(const CorpsRond& k, const RondEntier& r, bool demiDroite, const Tvecteur& o,
                       const Tvecteur& d, double longueur, Intervalle& cache) {
    const double tmin = cache.debut, tmax = cache.fin;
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
        if (!(b > a) || !vuDerriere(k, o + (0.5 * (a + b)) * d, r.vue, demiDroite)) continue;
        if (!trouve) debut = a;
        fin = b;
        trouve = true;
    }
    cache = {debut, fin};
    return trouve;
}

bool pointDansOmbre(const RondEntier& k, const Tvecteur& p) {
    const Tvecteur travers = produitVectoriel(p - k.milieu, k.vue);
    if (produitScalaire(travers, travers) > k.rayonBoule * k.rayonBoule) return false;
    const double a = produitScalaire(k.silhouette.u, p - k.silhouette.centre);
    if ((k.grandeDevant && a > -uneUnite) || (k.petiteDevant && a < uneUnite - k.hauteur)) return false;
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
    if (!(r1 >= longueurNulle) || !std::isfinite(r1)) return erreurSolideRond::rayonNonPositif;
    if (std::abs(r2) < longueurNulle) r2 = 0;
    if (!(r2 >= 0)) return erreurSolideRond::rayonNonPositif;
    s.axe = s.centre1 - s.centre2;
    s.hauteur = norme(s.axe);
    if (!(s.hauteur >= longueurNulle) || !std::isfinite(s.hauteur)) return erreurSolideRond::hauteurNonPositive;
    const double h = s.hauteur;
    // A cone stays a cone however thin: only two nonzero radii make a cylinder.
    s.cone = r2 == 0 ? 1 : 0;
    s.cylindre = (s.cone == 0 && r1 - r2 < ecartCylindre) ? 1 : 0;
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
    if (!(a >= -s.hauteur - toleranceDedans && a <= toleranceDedans)) return false;
    const double d2 = produitScalaire(f, f) - a * a;
    if (s.cylindre != 0) return d2 < (s.r1 + toleranceDedans) * (s.r1 + toleranceDedans);
    const double k = a / s.hauteurSommet + (1 + toleranceDedans);
    return d2 < k * k * s.r1Carre;
}

void decoupeSegmentParSolideRond(const TsolideRond& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste) {
    rienNeReste = true;
    const Tvecteur d = q - p;
    const double a0 = produitScalaire(s.u, p - s.centre1);
    const double pente = produitScalaire(s.u, d);
    Intervalle dedans{0, 1};
    if (std::abs(pente) < penteParallele) {
        // Parallel to the bases: the circle of the solid in that plane.
        if (a0 > toleranceDedans || a0 < -s.hauteur - toleranceDedans) return;
        const double rayon = s.cylindre != 0 ? s.r1 : (a0 / s.hauteurSommet + 1) * s.r1;
        const Tvecteur f = p - s.centre1;
        const Tvecteur fPerp = f - a0 * s.u;
        const Tvecteur dPerp = d - pente * s.u;
        const double dd = produitScalaire(dPerp, dPerp);
        double t1 = 0, t2 = 0;
        if (dd < longueurCarreeNulle) {
            // A point: kept when it lies on the disc.
            if (!(produitScalaire(fPerp, fPerp) <= rayon * rayon)) return;
        } else if (!deuxRacines(dd, produitScalaire(fPerp, dPerp), produitScalaire(fPerp, fPerp) - rayon * rayon,
                                seuilCercle, t1, t2) ||
                   !dedans.coupe(t1, t2)) {
            return;
        }
    } else {
        // Between the base planes: -h <= a0 + pente t <= 0.
        const double ta = -a0 / pente, tb = (-s.hauteur - a0) / pente;
        if (!dedans.coupe(std::min(ta, tb), std::max(ta, tb))) return;
        if (!restreintLateral(s, p, d, dedans)) return;
    }
    if (!(dedans.debut <= dedans.fin)) return;
    rienNeReste = false;
    q = p + dedans.fin * d;
    p = p + dedans.debut * d;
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
    Intervalle cache{0, 1};
    const bool reste = [&] {
        // Behind the bases that face the viewer: a linear constraint each.
        const Tvecteur& u = k.silhouette.u;
        const double a0 = produitScalaire(u, o - k.silhouette.centre), pente = produitScalaire(u, d);
        if (k.grandeDevant && !cache.sousZero(a0 + uneUnite, pente)) return false;
        if (k.petiteDevant && !cache.sousZero(uneUnite - k.hauteur - a0, -pente)) return false;
        // Within the outline's ends along the screen axis.
        if (k.avecLeLong) {
            const double l0 = produitScalaire(k.leLong, o), lPente = produitScalaire(k.leLong, d);
            if (!cache.sousZero(k.leLongBas - l0, -lPente) || !cache.sousZero(l0 - k.leLongHaut, lPente)) return false;
        }
        return restreintParCorps(k.silhouette, k, false, o, d, longueur, cache) &&
               restreintParCorps(k.porteur, k, true, o, d, longueur, cache) && cache.debut < cache.fin;
    }();
    tmin = cache.debut;
    tmax = cache.fin;
    return reste;
}

TvueSolideRond vueSolideRond(const TsolideRond& s, const Tvecteur& v) {
    TvueSolideRond r;
    r.cosinus = produitScalaire(v, s.u);
    const double g = std::abs(r.cosinus);
    r.deProfil = g < cosinusDeProfil;
    if (r.deProfil) r.cosinus = 0;
    r.deFace = g > cosinusDeFace;
    const double sinus = std::sqrt(std::max(0.0, 1 - g * g));
    r.sommetDedans = s.cylindre == 0 && !r.deProfil && sinus * s.hauteurSommet / g < s.r1 + toleranceDedans;
    r.normaleAvant = v - r.cosinus * s.u;
    if (r.deFace || !normaliseSiPossible(r.normaleAvant)) r.normaleAvant = {};
    return r;
}

namespace {

bool aGeneratrices(const TsolideRond& s, const Tvecteur& v, const TvueSolideRond& vueRond) {
    return !vueRond.deFace && !vueRond.sommetDedans &&
           std::hypot(produitScalaire(s.b1, v), produitScalaire(s.b2, v)) >= sinusNul;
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
