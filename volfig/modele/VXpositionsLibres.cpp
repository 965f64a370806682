/*
 * Finds the parameters that put a free object at a wanted position, the inverse of constructing it
 * from its parameters. positionSurObjet looks up the object's construction in a table and calls
 * the matching function, which checks that the position can be reached on the object's support and
 * solves for one to three parameters. Each function returns 0 or an error phrase and works on a
 * local copy, so a refusal leaves the caller's values unchanged. borneZeroUn is the shared test
 * for parameters limited to the range 0 to 1.
 */
#include "volfig/modele/VXpositionsLibres.h"

#include <cmath>
#include <numbers>

#include "commun/FXBasCal.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using commun::arcCosinus;
using commun::arrondiDemiPair;

// Used both for distances to a support and for parameters just outside 0 to 1.
constexpr double tolerance = toleranceEgalite;
constexpr double plusGrandeValeurEntiere = 1e10;  // beyond, a free integer is not placed
// Degrees in one radian: multiplying by it gives degrees, dividing by it gives radians.
constexpr double degres = 180 / std::numbers::pi;

// Starts with the caller's values, so a function that sets only t1 hands t2 and t3 back as they
// were.
struct Tparametres {
    double t1 = 0, t2 = 0, t3 = 0;
};

using Tplacement = TnumeroPhrase (*)(TfigureVolfig& f, std::uint8_t n, const Tvecteur& p, Tparametres& t);

// The parameter along v of w, on its first component that v has.
double rapportSurDirection(const Tvecteur& w, const Tvecteur& v) {
    // For v = (0, 2, 4) and w = (0, 1, 2), x is skipped and y gives 0.5. A single component is
    // enough only because the caller has already checked that v is long enough and w collinear
    // with it.
    if (std::fabs(v.x) > toleranceNulle) return w.x / v.x;
    if (std::fabs(v.y) > toleranceNulle) return w.y / v.y;
    return w.z / v.z;
}

// Constructions 1, 3, 4 and 5: a point on a line, segment or half-line.
TnumeroPhrase surLigne(TfigureVolfig& f, std::uint8_t n, const Tvecteur& p, Tparametres& t) {
    const std::uint8_t a = parent1(f, n), b = parent2(f, n);
    Tvecteur v;
    vecteurEntreObjets(f, a, b, v);
    const Tvecteur w = p - vecteurValeurs(f, a, 1);
    // Must come before the ratio, which reads one component and would accept a point off the line.
    if (!(norme(v) >= toleranceColinearite) || !colineaires(v, w)) return erreurAffectationImpossible;
    double u = rapportSurDirection(w, v);
    switch (f.objets[n].construction) {
        // The parameter is brought to the nearest integer rather than refused: 2.4 becomes 2.
        case 1: u = arrondiDemiPair(u); break;
        case 3:
            if (borneZeroUn(u)) return erreurAffectationImpossible;
            break;
        case 4:
            // Bounded on one side only; a value within the tolerance below 0 is brought to 0.
            if (u < -tolerance) return erreurAffectationImpossible;
            if (u < 0) u = 0;
            break;
        default: break;
    }
    t.t1 = u;
    return 0;
}

// Construction 2: integer coordinates in frame P1.
TnumeroPhrase coordonneesEntieres(TfigureVolfig& f, std::uint8_t n, const Tvecteur& p, Tparametres& t) {
    const std::uint8_t r = parent1(f, n);
    double a = 0, b = 0, c = 0;
    // Frame 1 is the base frame, so the position is used as it stands; for another frame its
    // origin is subtracted first, then the coordinates in that frame are solved for.
    if (!antecedentParTransformation(f, r, r == 1 ? p : (p - vecteurValeurs(f, r, 1)), a, b, c)) {
        return erreurAffectationImpossible;
    }
    // Coordinates are rounded whatever their distance from an integer: (1.2, 1.9, 3) gives (1, 2,
    // 3).
    t = {arrondiDemiPair(a), arrondiDemiPair(b), arrondiDemiPair(c)};
    return 0;
}

TnumeroPhrase surCercle(TfigureVolfig& f, std::uint8_t n, const Tvecteur& p, Tparametres& t) {
    const Tcercle c = cercleDeObjet(f, parent1(f, n));
    const Tvecteur cp = p - c.centre;
    const double distance = norme(cp);
    // The position must lie in the circle's plane and at its radius from the centre. The last test
    // keeps the division by the distance below away from zero.
    if (std::fabs(produitScalaire(c.normale, p) + c.constante) > tolerance ||
        std::fabs(distance - c.rayon) > tolerance || !(distance >= toleranceNulle)) {
        return erreurAffectationImpossible;
    }
    // The vector u is as long as the radius, hence the second division. The arc cosine alone gives
    // 0 to pi, and the side of v then decides the sign.
    double angle = arcCosinus(produitScalaire(c.u, cp) / distance / c.rayon);
    if (produitScalaire(c.v, cp) < 0) angle = -angle;
    t.t1 = angle;
    return 0;
}

// The arc's points are centre + cos a U + sin a (normal x U): the angle is
// negative on the side of U x normal, and the arc's parameter is a over the
// arc's angle.
TnumeroPhrase surArc(TfigureVolfig& f, std::uint8_t n, const Tvecteur& p, Tparametres& t) {
    const std::uint8_t arc = parent1(f, n);
    // The arc's values hold its centre from 1, its normal from 4, its radius in 7, its starting
    // point from 8 and its angle in 11.
    const Tvecteur centre = vecteurValeurs(f, arc, 1), normale = vecteurValeurs(f, arc, 4);
    const double rayon = valeur7(f, arc), ouverture = valeur11(f, arc);
    const Tvecteur cp = p - centre;
    const double distance = norme(cp);
    if (std::fabs(produitScalaire(normale, cp)) > tolerance || std::fabs(distance - rayon) > tolerance ||
        !(distance >= toleranceNulle) || !(std::fabs(ouverture) >= toleranceNulle)) {
        return erreurAffectationImpossible;
    }
    const Tvecteur u = vecteurValeurs(f, arc, 8) - centre;
    double angle = arcCosinus(produitScalaire(u, cp) / distance / rayon);
    if (produitScalaire(produitVectoriel(normale, u), cp) < 0) angle = -angle;
    // Brings the angle to a full-turn measure counted from the starting point. An angle of -pi/2
    // becomes 3 pi/2, which on an arc of angle pi gives 1.5 and is refused.
    if (angle < 0) angle += 2 * std::numbers::pi;
    double u1 = angle / ouverture;
    if (borneZeroUn(u1)) return erreurAffectationImpossible;
    t.t1 = u1;
    return 0;
}

// Constructions 44 and 45 with equal bounds: only the bound itself.
TnumeroPhrase borneUnique(double x, double haute, Tparametres& t) {
    if (std::fabs(x - haute) > toleranceNulle) return erreurAffectationImpossible;
    t.t1 = 0;
    return 0;
}

TnumeroPhrase entierIntervalle(TfigureVolfig& f, std::uint8_t n, const Tvecteur& p, Tparametres& t) {
    const double basse = valeur2(f, n), haute = valeur3(f, n), ecart = haute - basse;
    // Equal bounds are handled first, as the share below divides by their gap.
    if (std::fabs(ecart) < toleranceNulle) return borneUnique(p.x, haute, t);
    if (std::fabs(p.x) > plusGrandeValeurEntiere) return erreurAffectationImpossible;
    double k = arrondiDemiPair(p.x);
    // The parameter is the integer's share of the interval: between 2 and 10, x = 4.3 rounds to 4
    // and gives 0.25.
    double u = (k - basse) / ecart;
    // borneZeroUn returns true for a value outside the range, so this branch is the integer that
    // fits.
    if (!borneZeroUn(u)) {
        t.t1 = u;
        return 0;
    }
    // Driven in a loop, an integer past the interval comes round into it.
    double premier = 0;
    const double nombre = nombreEntiersIntervalle(f, n, premier);
    // Coming round needs bit 4 of the object's state and at least one integer in the interval; a
    // zero count would make fmod give no number.
    if (!etatBit4(f.objets[n]) || nombre == 0) return erreurAffectationImpossible;
    double reste = std::fmod(k - premier, nombre);
    // fmod keeps the sign of its first argument. Between 1 and 5, k = 7 leaves 1 and becomes 2,
    // while k = -1 leaves -2, raised to 3, and becomes 4.
    if (reste < 0) reste += nombre;
    k = premier + reste;
    t.t1 = (k - basse) / ecart;
    return 0;
}

TnumeroPhrase reelIntervalle(TfigureVolfig& f, std::uint8_t n, const Tvecteur& p, Tparametres& t) {
    const double basse = valeur2(f, n), haute = valeur3(f, n), ecart = haute - basse;
    if (std::fabs(ecart) < toleranceNulle) return borneUnique(p.x, haute, t);
    double u = (p.x - basse) / ecart;
    if (etatBit4(f.objets[n])) {
        // Keeps the signed fraction, so that a looping value comes round. Between 0 and 10, x = 23
        // gives 0.3 and x = -2 gives -0.2, then 0.8. The upper bound itself comes back as 0.
        u -= std::trunc(u);
        if (u < -toleranceNulle) {
            u += 1;
        } else if (u < 0) {
            u = 0;
        }
    }
    // Without bit 4 this is what refuses a value outside the interval.
    if (borneZeroUn(u)) return erreurAffectationImpossible;
    t.t1 = u;
    return 0;
}

TnumeroPhrase reelLibre(TfigureVolfig&, std::uint8_t, const Tvecteur& p, Tparametres& t) {
    t.t1 = p.x;
    return 0;
}

TnumeroPhrase entierLibre(TfigureVolfig&, std::uint8_t, const Tvecteur& p, Tparametres& t) {
    const double k = arrondiBorne(p.x);
    // Rounding to the nearest integer moves x by at most 0.5, so a larger gap means arrondiBorne
    // could not return that integer.
    if (std::fabs(k - p.x) > 0.5) return erreurAffectationImpossible;
    t.t1 = k;
    return 0;
}

TnumeroPhrase pointEspace(TfigureVolfig&, std::uint8_t, const Tvecteur& p, Tparametres& t) {
    t = {p.x, p.y, p.z};
    return 0;
}

// Construction 148: the inverse of pointDuPlanParCoordonnees, in the same frame of the plane.
TnumeroPhrase surPlan(TfigureVolfig& f, std::uint8_t n, const Tvecteur& p, Tparametres& t) {
    const std::uint8_t a = parent1(f, n), b = parent2(f, n), c = parent3(f, n);
    Tplan plan;
    std::uint8_t nonValide = 0;
    equationDuPlan(f, a, b, c, plan, nonValide);
    // Membership in the plane is settled here; the solution below uses two coordinates and would
    // not notice a point off it.
    if (nonValide != 0 || std::fabs(plan.a * p.x + plan.b * p.y + plan.c * p.z + plan.d) > tolerance) {
        return erreurAffectationImpossible;
    }
    Tvecteur origine, u, v;
    if (!repereDuPlanArgument(f, a, b, c, origine, u, v)) return erreurAffectationImpossible;
    const Tvecteur w = p - origine;
    // Each row holds the equations w = t1 u + t2 v for two of the three coordinates: xy, xz, then
    // yz.
    const double couples[3][6] = {
        {u.x, v.x, w.x, u.y, v.y, w.y},
        {u.x, v.x, w.x, u.z, v.z, w.z},
        {u.y, v.y, w.y, u.z, v.z, w.z},
    };
    for (const auto& e : couples) {
        const double det = e[0] * e[4] - e[1] * e[3];
        // The pair is unusable when the plane is seen edge-on in those coordinates. With u = (1,
        // 0, 0) and v = (0, 0, 1), xy has determinant 0 and xz has 1; w = (2, 0, 3) then gives t1
        // = 2 and t2 = 3.
        if (std::fabs(det) <= tolerance) continue;
        t.t1 = (e[2] * e[4] - e[1] * e[5]) / det;
        t.t2 = (e[0] * e[5] - e[2] * e[3]) / det;
        return 0;
    }
    return erreurAffectationImpossible;
}

// Construction 206: longitude t1 and latitude t2 in degrees.
TnumeroPhrase surSphere(TfigureVolfig& f, std::uint8_t n, const Tvecteur& p, Tparametres& t) {
    Tvecteur centre;
    double rayon = 0;
    sphereDeObjet(f, parent1(f, n), centre, rayon);
    const Tvecteur cp = p - centre;
    const double distance = norme(cp);
    if (std::fabs(distance - rayon) > tolerance || !(distance >= toleranceNulle)) return erreurAffectationImpossible;
    // The arc cosine measures the angle from the z axis, so 90 minus it is the latitude, from -90
    // to 90.
    const double latitude = 90 - arcCosinus(cp.z / distance) * degres;
    double longitude = 0;
    // Near a pole the cosine of the latitude tends to 0 and the longitude has no meaning: it stays
    // 0 and the division is avoided.
    if (std::fabs(latitude) <= 89.999999) {
        longitude = arcCosinus(cp.x / distance / std::cos(latitude / degres)) * degres;
        // The arc cosine cannot tell the two sides apart, y does: (0, -1, 0) from the centre gives
        // 90, then -90.
        if (cp.y < 0) longitude = -longitude;
    }
    t.t1 = longitude;
    t.t2 = latitude;
    return 0;
}

// Construction 189: a place inside the polygon, given by its (u, v) in the
// polygon's frame (rebuilt on the way, hence the figure is not const).
TnumeroPhrase dansPolygone(TfigureVolfig& f, std::uint8_t n, const Tvecteur& p, Tparametres& t) {
    // Tested first because coordonneesDansPolygone pulls an outside point back inside, where a
    // wanted position has to be refused.
    if (!pointDansSolide(f, parent1(f, n), p.x, p.y, p.z)) return erreurAffectationImpossible;
    // A copy, since the call below may move the point it is given.
    Tvecteur q = p;
    if (!coordonneesDansPolygone(f, n, q, t.t1, t.t2)) return erreurAffectationImpossible;
    return 0;
}

struct TligneLibre {
    TnumeroConstruction construction;
    Tplacement place;
};

constexpr TligneLibre libres[] = {
    {1, surLigne},         {2, coordonneesEntieres}, {3, surLigne},    {4, surLigne},
    {5, surLigne},         {6, surCercle},           {7, surArc},      {44, entierIntervalle},
    {45, reelIntervalle},  {74, reelLibre},          {75, entierLibre}, {132, pointEspace},
    {148, surPlan},        {189, dansPolygone},      {206, surSphere},
};

// Strictly increasing also rules out two rows for one construction, of which the lookup would
// reach only the first. It is checked when compiling, so a row added out of place stops the build.
constexpr bool libresEnOrdre() {
    for (std::size_t i = 1; i < std::size(libres); ++i) {
        if (libres[i - 1].construction >= libres[i].construction) return false;
    }
    return true;
}
static_assert(libresEnOrdre(), "one row per construction, in increasing order");

}  // namespace

// Returns true when t is out of range, and otherwise clamps it to exactly 0 to 1. The negated test
// makes a value that is not a number count as out of range.
bool borneZeroUn(double& t) {
    if (!(t >= -tolerance && t <= 1 + tolerance)) return true;
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    return false;
}

double nombreEntiersIntervalle(const TfigureVolfig& f, std::uint8_t a, double& premier) {
    double basse = valeur2(f, a), haute = valeur3(f, a);
    if (basse > haute) std::swap(basse, haute);
    premier = arrondiDemiPair(basse);
    // Rounding may land outside the interval, so both ends are corrected inwards. From 2.3 to 5.8,
    // 2 becomes 3 and 6 becomes 5, which makes 3 integers; from 2.2 to 2.8 the count is 0. The
    // small margin keeps a bound that is an integer up to rounding error.
    if (basse - toleranceNulle > premier) premier += 1;
    double dernier = arrondiDemiPair(haute);
    if (haute + toleranceNulle < dernier) dernier -= 1;
    const double nombre = dernier - premier + 1;
    return nombre > 0 ? nombre : 0;
}

void positionSurObjet(TfigureVolfig& f, std::uint8_t n, double x, double y, double z, TnumeroPhrase& erreur,
                      double& t1, double& t2, double& t3) {
    // An earlier blocking error is kept and nothing is computed.
    if (erreurBloquante(erreur)) return;
    // Set before the checks, so that each refusal below has the object's name at hand for its
    // message.
    argumentMessage1 = nomObjet(f, n).vue();
    if (n == 0 || n > f.nombreObjets || f.objets[n].indefini != 0) {
        erreur = erreurAffectationImpossible;
        return;
    }
    const TnumeroConstruction c = f.objets[n].construction;
    for (const TligneLibre& ligne : libres) {
        if (ligne.construction != c) continue;
        // A position that is no number reaches nothing (its comparisons would all pass).
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
            erreur = erreurAffectationImpossible;
            return;
        }
        // The function works on this copy; t1, t2 and t3 are written back only once it has
        // succeeded.
        Tparametres t{t1, t2, t3};
        const TnumeroPhrase resultat = ligne.place(f, n, {x, y, z}, t);
        if (resultat != 0) {
            erreur = resultat;
            return;
        }
        t1 = t.t1;
        t2 = t.t2;
        t3 = t.t3;
        return;
    }
    // No row matches: objects of this construction have no free parameters to set.
    erreur = erreurObjetNonLibre;
}

}  // namespace volfig
