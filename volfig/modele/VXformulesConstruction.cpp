/*
 * Computes the points, triangle centres, rotation matrices and frame coordinates of a figure's
 * objects from the values of their parents. A calculation rebuilds its line, circle or sphere from
 * the parents, tests whether the result exists, then either writes it into the object's own value
 * slots or marks the object undefined with an error phrase and returns. All objects share one
 * value array, addressed by object and 1-based rank, so parents must be up to date before the
 * objects that depend on them. The intersections share one tolerance and one chord scheme: a
 * midpoint, a unit direction and a half-length.
 */
#include "volfig/modele/VXformulesConstruction.h"

#include <cmath>
#include <numbers>
#include <variant>

#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

constexpr double tolerance = toleranceEgalite;  // membership, tangency: 1e-6
constexpr TnumeroConstruction cercleCirconscrit = 35;
constexpr TnumeroConstruction cercleInscrit = 36;
constexpr TnumeroConstruction orthocentre = 19;
constexpr TnumeroConstruction planDonne = 250;

// Two objects can share the same parents and stand for the two intersections; this tells which of
// the two is being computed.
bool enSecond(const TfigureVolfig& f, std::uint8_t n) { return secondePointIntersection(f.objets[n]); }

// The known point of constructions 12 and 203 lies on the line.
bool surDroite(const Tdroite& d, const Tvecteur& k) { return colineaires(k - d.origine, d.direction); }

// Both tests are needed: the distance alone would accept any point of the sphere with the same
// centre and radius.
bool surCercle(const Tcercle& c, const Tvecteur& k) {
    return std::fabs(produitScalaire(c.normale, k) + c.constante) <= tolerance &&
           std::fabs(norme(k - c.centre) - c.rayon) <= tolerance;
}

// K mirrored in the plane through the centre orthogonal to the unit m: the
// other end of the chord of K along m.
Tvecteur autreExtremite(const Tvecteur& k, const Tvecteur& centre, const Tvecteur& m) {
    // With centre (0,0,0), m = (1,0,0) and K = (3,4,0), the product is 3 and the result (-3,4,0).
    // When K is a tangency point the product is 0 and K itself comes back.
    return k - 2 * produitScalaire(k - centre, m) * m;
}

// w of a chord below zero by at most the tolerance touches: it is taken as 0.
bool racineCorde(double& w) {
    // On success w is replaced by its square root, the half-length of the chord: 16 becomes 4 and
    // -5e-7 becomes 0. On failure w is left as it was.
    if (w < -tolerance) return false;
    if (w < 0) w = 0;
    w = std::sqrt(w);
    return true;
}

// A point of both planes n1 . X + d1 = 0 and n2 . X + d2 = 0: the coordinate
// of the largest component of their line's direction m is set to 0 and the
// other two solved by Cramer's rule.
Tvecteur pointDeuxPlans(const Tcercle& p1, const Tcercle& p2, const Tvecteur& m) {
    const Tvecteur& n1 = p1.normale;
    const Tvecteur& n2 = p2.normale;
    const double b1 = -p1.constante, b2 = -p2.constante;
    const double ax = std::fabs(m.x), ay = std::fabs(m.y), az = std::fabs(m.z);
    // The determinant is, up to sign, the component of n1 x n2 along the axis left out. Leaving
    // out the axis where m is largest therefore gives the divisor furthest from zero.
    auto resous = [&](double a11, double a12, double a21, double a22, double& s, double& t) {
        const double det = a11 * a22 - a12 * a21;
        s = (b1 * a22 - a12 * b2) / det;
        t = (a11 * b2 - b1 * a21) / det;
    };
    // The coordinate that is not solved keeps its initial value, so this relies on a new Tvecteur
    // being zero.
    Tvecteur x;
    // Ties fall through to a later branch: m along (1,1,0) fails the first test and drops y, which
    // is as large as x.
    if (ax > ay && ax > az) {
        resous(n1.y, n1.z, n2.y, n2.z, x.y, x.z);
    } else if (ay > az) {
        resous(n1.x, n1.z, n2.x, n2.z, x.x, x.z);
    } else {
        resous(n1.x, n1.y, n2.x, n2.y, x.x, x.y);
    }
    return x;
}

}  // namespace

// ------------------------------------------- writing a computed object

void marqueIndefini(TfigureVolfig& f, std::uint8_t n, TnumeroPhrase phrase) {
    // Sets the flag and the phrase but leaves the values alone, so the old coordinates stay
    // readable. The calculations here do not reset the flag; it must be 0 before they run.
    f.objets[n].indefini = 1;
    f.objets[n].phraseErreur = phrase;
}

// Rank k counts from 1 inside the object: with debutValeurs 10, k = 3 goes to index 12. A rank
// beyond the object's own count, or an index outside the array, is dropped silently, so a write
// cannot spill into the next object.
void ecritValeur(TfigureVolfig& f, std::uint8_t n, int k, double x) {
    const TobjetVolfig& o = f.objets[n];
    if (k < 1 || k > o.nombreValeurs) return;
    const int index = o.debutValeurs + k - 1;
    if (index < 1 || index > capaciteValeurs) return;
    f.valeurs[static_cast<std::size_t>(index)] = x;
}

// The three ranks are checked one by one, so a vector that straddles the end of the object's
// values is written in part.
void ecritVecteur(TfigureVolfig& f, std::uint8_t n, int k, const Tvecteur& v) {
    ecritValeur(f, n, k, v.x);
    ecritValeur(f, n, k + 1, v.y);
    ecritValeur(f, n, k + 2, v.z);
}

Tvecteur vecteurValeurs(const TfigureVolfig& f, std::uint8_t a, int k) {
    return {valeur(f, a, k), valeur(f, a, k + 1), valeur(f, a, k + 2)};
}

// ---------------------------------------------- supports read from objects

bool droiteDuCalcul(TfigureVolfig& f, std::uint8_t n, Tdroite& d) {
    // Parents 1 and 2 must define the line in every construction that comes through here. On false
    // the object is already marked, and the caller just returns.
    if (droiteDeParents(f, parent1(f, n), parent2(f, n), d)) return true;
    marqueIndefini(f, n, phraseFormule::droiteNonValide);
    return false;
}

// The origin is filled in even when the result is false. The chord formulas below need a direction
// of length 1.
bool droiteDeParents(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, Tdroite& d) {
    std::uint8_t nulle = 0;
    d.origine = vecteurValeurs(f, a, 1);
    vecteurUnitaire(f, a, b, d.direction, nulle);
    return nulle == 0;
}

Tcercle cercleDeObjet(const TfigureVolfig& f, std::uint8_t objet) {
    Tcercle c;
    const std::uint8_t place = f.objets[objet].emplacementAnnexe;
    // Place 0 means that no solid is attached; the circle is then read from the object's values.
    const Tsolide* solide = place != 0 ? solideDePlace(f, place) : nullptr;
    if (solide != nullptr && std::holds_alternative<TsolideDisque>(*solide)) {
        const TsolideDisque& d = std::get<TsolideDisque>(*solide);
        c.centre = d.centre;
        c.normale = {d.plan.a, d.plan.b, d.plan.c};
        c.constante = d.plan.d;
        c.rayon = d.rayon;
        c.u = d.rayonVecteur;
        c.v = d.normaleFoisRayon;
        return c;
    }
    // Ranks 1 to 3 hold the centre, 4 to 6 the normal, 7 the radius and 8 to 10 a point of the
    // circle, the same layout that centreTriangle writes.
    c.centre = vecteurValeurs(f, objet, 1);
    c.normale = vecteurValeurs(f, objet, 4);
    c.rayon = valeur7(f, objet);
    // Chosen so that normale . X + constante is 0 at the centre: normal (0,0,1) and centre (1,2,5)
    // give -5.
    c.constante = -produitScalaire(c.normale, c.centre);
    // Ranks 8 to 10 are a point, not a vector, hence the subtraction of the centre.
    c.u = vecteurValeurs(f, objet, 8) - c.centre;
    c.v = produitVectoriel(c.normale, c.u);
    return c;
}

void sphereDeObjet(const TfigureVolfig& f, std::uint8_t objet, Tvecteur& centre, double& rayon) {
    const std::uint8_t place = f.objets[objet].emplacementAnnexe;
    const Tsolide* solide = place != 0 ? solideDePlace(f, place) : nullptr;
    if (solide != nullptr && std::holds_alternative<TsolideSphere>(*solide)) {
        centre = std::get<TsolideSphere>(*solide).centre;
        rayon = std::get<TsolideSphere>(*solide).rayon;
        return;
    }
    // Without a sphere solid, ranks 1 to 3 are the centre and rank 4 is the radius.
    centre = vecteurValeurs(f, objet, 1);
    rayon = valeur4(f, objet);
}

// ------------------------------------------------- affine combinations

Tvecteur milieuSegment(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b) {
    Tvecteur p, q;
    coordonneesDeuxObjets(f, a, b, p, q);
    return 0.5 * (p + q);
}

void barycentreDeux(TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t destination, double pa,
                    double pb) {
    // Object 0 stands for no third point; its values are not read and its weight is 0.
    barycentreTrois(f, a, b, 0, destination, pa, pb, 0);
}

void barycentreTrois(TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t destination,
                     double pa, double pb, double pc) {
    // Weights that cancel have no barycentre: dividing would write infinities.
    const double somme = pa + pb + pc;
    // Written as a negation so that a sum that is not a number is refused too. Weights 2, -1 and
    // -1 stop here.
    if (!(std::fabs(somme) >= toleranceNulle)) {
        marqueIndefini(f, destination, phraseFormule::sommeCoefficientsNulle);
        return;
    }
    Tvecteur s = pa * vecteurValeurs(f, a, 1) + pb * vecteurValeurs(f, b, 1);
    if (c != 0) s = s + pc * vecteurValeurs(f, c, 1);
    // Dividing by the sum makes the weights relative: 1 and 3 give a quarter of A plus three
    // quarters of B.
    ecritVecteur(f, destination, 1, 1 / somme * s);
}

bool pointsConfondus(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b) {
    return norme(vecteurValeurs(f, a, 1) - vecteurValeurs(f, b, 1)) < tolerance;
}

bool segmentsProches(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                     double toleranceEcart) {
    auto proches = [&](std::uint8_t p, std::uint8_t q) {
        return norme(vecteurValeurs(f, p, 1) - vecteurValeurs(f, q, 1)) < toleranceEcart;
    };
    // Both pairings of the ends are tried, so a segment matches its copy traced in the opposite
    // direction.
    return (proches(a, c) && proches(b, d)) || (proches(a, d) && proches(b, c));
}

// ----------------------------------------------------------- intersections

void pointDroiteCercle(TfigureVolfig& f, std::uint8_t n) {
    Tdroite d;
    if (!droiteDuCalcul(f, n, d)) return;
    const Tcercle c = cercleDeObjet(f, parent3(f, n));
    // Zero when the line is parallel to the circle's plane; otherwise it is the divisor that finds
    // the crossing point.
    const double traverse = produitScalaire(d.direction, c.normale);
    Tvecteur point;
    if (std::fabs(traverse) <= tolerance) {
        // Parallel to the circle's plane: the line must lie in it and cut the circle.
        if (std::fabs(produitScalaire(c.normale, d.origine) + c.constante) > tolerance) {
            marqueIndefini(f, n, phraseFormule::droiteCercleNonSecants);
            return;
        }
        const Tvecteur ac = d.origine - c.centre;
        // Points of the line are A + tD, and putting them in the circle's equation gives t = -v ±
        // sqrt(w). For radius 5, centre (0,0,0), A = (0,3,0) and D = (1,0,0), v is 0 and w is 16,
        // so t is -4 or 4.
        const double v = produitScalaire(d.direction, ac);
        double w = v * v + c.rayon * c.rayon - produitScalaire(ac, ac);
        if (!racineCorde(w)) {
            marqueIndefini(f, n, phraseFormule::droiteCercleNonSecants);
            return;
        }
        // The second point is the one further along the direction.
        point = d.origine + (enSecond(f, n) ? w - v : -v - w) * d.direction;
    } else {
        // Crossing the plane: its one point there must be on the circle.
        point = d.origine - (produitScalaire(c.normale, d.origine) + c.constante) / traverse * d.direction;
        if (std::fabs(norme(point - c.centre) - c.rayon) > tolerance) {
            marqueIndefini(f, n, phraseFormule::droiteCercleNonSecants);
            return;
        }
        // The single common point belongs to the second object; the first one becomes undefined,
        // so the two do not give the same point.
        if (!enSecond(f, n)) {
            marqueIndefini(f, n, phraseFormule::droiteCercleSecantsUnPoint);
            return;
        }
    }
    ecritVecteur(f, n, 1, point);
}

void autrePointDroiteCercle(TfigureVolfig& f, std::uint8_t n) {
    Tdroite d;
    if (!droiteDuCalcul(f, n, d)) return;
    const Tcercle c = cercleDeObjet(f, parent3(f, n));
    const Tvecteur k = vecteurValeurs(f, parent4(f, n), 1);
    // K is read from another object, which may not lie on the intersection; mirroring it then
    // would give a point outside the circle.
    if (!surDroite(d, k) || !surCercle(c, k)) {
        marqueIndefini(f, n, phraseFormule::premierPointHorsIntersection);
        return;
    }
    // A line that crosses the plane meets the circle at K alone. If it is parallel, K being on
    // both places the whole line in the plane, so no further test is needed.
    if (std::fabs(produitScalaire(d.direction, c.normale)) > tolerance) {
        marqueIndefini(f, n, phraseFormule::droiteCercleSecantsUnPoint);
        return;
    }
    ecritVecteur(f, n, 1, autreExtremite(k, c.centre, d.direction));
}

void pointDeuxCercles(TfigureVolfig& f, std::uint8_t n) {
    const Tcercle c1 = cercleDeObjet(f, parent1(f, n));
    const Tcercle c2 = cercleDeObjet(f, parent2(f, n));
    const Tvecteur entreCentres = c2.centre - c1.centre;
    const bool second = enSecond(f, n);
    Tvecteur m = produitVectoriel(c1.normale, c2.normale);
    // False when the normals are parallel, which leaves no common line; m is then recomputed in
    // the last branch.
    const bool plansSecants = normaliseSiPossible(m);
    Tvecteur point;
    // Two common points would form a chord whose midpoint is the foot of both centres on the line.
    // If the centres project to different places along m, at most one common point can exist.
    if (plansSecants && std::fabs(produitScalaire(m, entreCentres)) >= tolerance) {
        // The planes meet on a line, which cuts the sphere of circle 1; a
        // candidate on circle 2 is the only common point.
        const Tvecteur x0 = pointDeuxPlans(c1, c2, m);
        const Tvecteur ecart = x0 - c1.centre;
        const double v = produitScalaire(m, ecart);
        // The line lies in the plane of circle 1, so cutting the sphere of that centre and radius
        // is the same as cutting the circle.
        double w = v * v + c1.rayon * c1.rayon - produitScalaire(ecart, ecart);
        if (!racineCorde(w)) {
            marqueIndefini(f, n, phraseFormule::cerclesNonSecants);
            return;
        }
        bool trouve = false;
        for (const double t : {w - v, -v - w}) {
            const Tvecteur candidat = x0 + t * m;
            // The candidate is already on circle 1 and in the plane of circle 2, so the distance
            // to the second centre settles the matter.
            if (std::fabs(norme(candidat - c2.centre) - c2.rayon) <= tolerance) {
                point = candidat;
                trouve = true;
                break;
            }
        }
        if (!trouve) {
            marqueIndefini(f, n, phraseFormule::cerclesNonSecants);
            return;
        }
        // As for a line crossing a circle's plane, the lone point goes to the second object.
        if (!second) {
            marqueIndefini(f, n, phraseFormule::cerclesSecantsUnPoint);
            return;
        }
    } else if (plansSecants) {
        // Crossing planes with both centres equally placed along their line:
        // the chords of both circles on that line must agree.
        const Tvecteur e = produitVectoriel(c1.normale, m);
        // e lies in plane 1, at right angles to the common line, so s is the signed distance from
        // centre 1 to that line. The divisor is not zero because the planes cross.
        const double s = -(produitScalaire(c2.normale, c1.centre) + c2.constante) / produitScalaire(c2.normale, e);
        const Tvecteur x = c1.centre + s * e;
        // Square of the half-chord cut by circle 1. It is kept squared to be compared with that of
        // circle 2 before the root is taken.
        double h2 = c1.rayon * c1.rayon - s * s;
        if (h2 < -tolerance) {
            marqueIndefini(f, n, phraseFormule::cerclesNonSecants);
            return;
        }
        if (h2 < 0) h2 = 0;
        const Tvecteur xc2 = x - c2.centre;
        // Here x is the foot of both centres, so the two half-chords must be equal: radius 5 at
        // distance 3 and radius 4 at distance 0 both give 16.
        if (std::fabs(c2.rayon * c2.rayon - produitScalaire(xc2, xc2) - h2) > tolerance) {
            marqueIndefini(f, n, phraseFormule::cerclesNonSecants);
            return;
        }
        point = x + (second ? std::sqrt(h2) : -std::sqrt(h2)) * m;
    } else {
        // Parallel planes: the circles must be coplanar with distinct centres.
        m = produitVectoriel(c1.normale, entreCentres);
        // Concentric circles fail the first test, since m is then null; centres offset along the
        // normal, in parallel but distinct planes, fail the second.
        if (!normaliseSiPossible(m) || std::fabs(produitScalaire(entreCentres, c1.normale)) > tolerance) {
            marqueIndefini(f, n, phraseFormule::cerclesNonSecants);
            return;
        }
        const double distance = norme(entreCentres);
        // Signed distance from centre 1 to the common chord, measured towards centre 2. Two radii
        // of 5 at a distance of 6 give a = 3 and h = 4. Radii 5 and 1 at a distance of 1 give a =
        // 12.5, so h is negative: one circle is inside the other.
        const double a = (c1.rayon * c1.rayon - c2.rayon * c2.rayon + distance * distance) / (2 * distance);
        double h = c1.rayon * c1.rayon - a * a;
        if (!racineCorde(h)) {
            marqueIndefini(f, n, phraseFormule::cerclesNonSecants);
            return;
        }
        // entreCentres is not a unit vector, hence the division by the distance; m is one.
        point = c1.centre + a / distance * entreCentres + (second ? h : -h) * m;
    }
    ecritVecteur(f, n, 1, point);
}

void autrePointDeuxCercles(TfigureVolfig& f, std::uint8_t n) {
    const Tcercle c1 = cercleDeObjet(f, parent1(f, n));
    const Tcercle c2 = cercleDeObjet(f, parent2(f, n));
    const Tvecteur k = vecteurValeurs(f, parent3(f, n), 1);
    if (!surCercle(c1, k) || !surCercle(c2, k)) {
        marqueIndefini(f, n, phraseFormule::premierPointHorsIntersection);
        return;
    }
    const Tvecteur entreCentres = c2.centre - c1.centre;
    Tvecteur m = produitVectoriel(c1.normale, c2.normale);
    if (normaliseSiPossible(m)) {
        // Centres that project to different places on the common line leave K as the sole common
        // point.
        if (std::fabs(produitScalaire(m, entreCentres)) > tolerance) {
            marqueIndefini(f, n, phraseFormule::cerclesSecantsUnPoint);
            return;
        }
    } else {
        // In parallel planes, K on both circles makes them coplanar, and their common chord is
        // perpendicular to the line of centres.
        m = produitVectoriel(c1.normale, entreCentres);
        // A null m means that the centres coincide: with K on both, the circles are the same and
        // no other point can be singled out.
        if (!normaliseSiPossible(m)) {
            marqueIndefini(f, n, phraseFormule::cerclesNonSecants);
            return;
        }
    }
    // Mirroring about centre 1 is enough, because both centres have the same foot along m.
    ecritVecteur(f, n, 1, autreExtremite(k, c1.centre, m));
}

void pointDroiteSphere(TfigureVolfig& f, std::uint8_t n) {
    Tdroite d;
    if (!droiteDuCalcul(f, n, d)) return;
    Tvecteur centre;
    double rayon = 0;
    sphereDeObjet(f, parent3(f, n), centre, rayon);
    // This vector runs from the line to the centre, the reverse of the one in pointDroiteCercle,
    // so v is directly the position of the chord's midpoint. With A = (0,0,0), D = (1,0,0), centre
    // (10,3,0) and radius 5, v is 10, w is 4, and the points are at 6 and 14.
    const Tvecteur ac = centre - d.origine;
    const double v = produitScalaire(d.direction, ac);
    double w = v * v + rayon * rayon - produitScalaire(ac, ac);
    if (!racineCorde(w)) {
        marqueIndefini(f, n, phraseFormule::droiteSphereNonSecantes);
        return;
    }
    ecritVecteur(f, n, 1, d.origine + (enSecond(f, n) ? v + w : v - w) * d.direction);
}

void autrePointDroiteSphere(TfigureVolfig& f, std::uint8_t n) {
    Tdroite d;
    if (!droiteDuCalcul(f, n, d)) return;
    Tvecteur centre;
    double rayon = 0;
    sphereDeObjet(f, parent3(f, n), centre, rayon);
    const Tvecteur k = vecteurValeurs(f, parent4(f, n), 1);
    if (!surDroite(d, k) || std::fabs(norme(k - centre) - rayon) > tolerance) {
        marqueIndefini(f, n, phraseFormule::premierPointHorsIntersection);
        return;
    }
    // Any line through a sphere has its chord centred on the foot of the centre, so no test on
    // planes is needed, unlike for a circle.
    ecritVecteur(f, n, 1, autreExtremite(k, centre, d.direction));
}

// ----------------------------------------------------------------- triangles

void centreTriangle(TfigureVolfig& f, std::uint8_t n) {
    const std::uint8_t pa = parent1(f, n), pb = parent2(f, n), pc = parent3(f, n);
    Tplan plan;
    std::uint8_t alignes = 0;
    // Must come first: it refuses aligned points, which is what allows the sides to be normalised
    // below.
    equationDuPlan(f, pa, pb, pc, plan, alignes);
    if (alignes != 0) {
        marqueIndefini(f, n, phraseFormule::pointsAlignes);
        return;
    }
    const Tvecteur a = vecteurValeurs(f, pa, 1), b = vecteurValeurs(f, pb, 1), c = vecteurValeurs(f, pc, 1);
    const TnumeroConstruction k = f.objets[n].construction;
    Tvecteur p = b - a, q = c - a;
    normalise(p);  // the plane exists, so neither side is null
    normalise(q);
    Tvecteur centre;
    if (k == cercleInscrit) {
        // Each vertex is weighted by the length of the opposite side. For A = (0,0,0), B = (3,0,0)
        // and C = (0,4,0) the weights are 5, 4 and 3, and the centre is (1,1,0).
        const double la = norme(c - b), lb = norme(a - c), lc = norme(b - a);
        centre = 1 / (la + lb + lc) * (la * a + lb * b + lc * c);
    } else {
        // The centre is on the triangle's plane and on two lines across the
        // sides: the perpendicular bisectors, or the altitudes from C and B.
        double e1 = 0, e2 = 0;
        // The altitude from C is the set of X with p . X = p . C, and the one from B has q . X = q
        // . B. A perpendicular bisector uses the midpoint of the side instead.
        if (k == orthocentre) {
            e1 = produitScalaire(p, c);
            e2 = produitScalaire(q, b);
        } else {
            e1 = produitScalaire(p, 0.5 * (a + b));
            e2 = produitScalaire(q, 0.5 * (a + c));
        }
        // The vectors are passed as columns; the three rows are the plane's equation and the two
        // lines' equations.
        if (!resoutSysteme3({plan.a, p.x, q.x}, {plan.b, p.y, q.y}, {plan.c, p.z, q.z}, {-plan.d, e1, e2}, centre.x,
                            centre.y, centre.z)) {
            marqueIndefini(f, n, phraseFormule::pointsAlignes);
            return;
        }
    }
    // Constructions other than the two circles are plain points and receive three values.
    if (k != cercleCirconscrit && k != cercleInscrit) {
        ecritVecteur(f, n, 1, centre);
        return;
    }
    // A point of the circle gives the radius: A itself, or for the inscribed circle the foot of
    // the centre on AB. In the 3-4-5 example that foot is (1,0,0) and the radius 1.
    const Tvecteur point = k == cercleCirconscrit ? a : (a + produitScalaire(centre - a, p) * p);
    ecritVecteur(f, n, 1, centre);
    ecritVecteur(f, n, 4, {plan.a, plan.b, plan.c});
    ecritValeur(f, n, 7, norme(point - centre));
    ecritVecteur(f, n, 8, point);
}

double distancePointDroite(const TfigureVolfig& f, std::uint8_t point, std::uint8_t a, std::uint8_t b, bool& nulle) {
    Tdroite d;
    if (!droiteDeParents(f, a, b, d)) {
        // Set here but not cleared on success, so the caller must start it at false. The 0
        // returned with it is not a distance.
        nulle = true;
        return 0;
    }
    return distanceADroite(vecteurValeurs(f, point, 1) - d.origine, d.direction);
}

// ---------------------------------------------- transformations and frames

std::array<double, 12> matriceRotationAxe(const Tvecteur& p, const Tvecteur& u, double angle) {
    // The axis vector u must have length 1, otherwise the matrix also deforms.
    const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    const double r[3][3] = {
        {c + t * u.x * u.x, t * u.x * u.y - s * u.z, t * u.x * u.z + s * u.y},
        {t * u.y * u.x + s * u.z, c + t * u.y * u.y, t * u.y * u.z - s * u.x},
        {t * u.z * u.x - s * u.y, t * u.z * u.y + s * u.x, c + t * u.z * u.z},
    };
    const double pt[3] = {p.x, p.y, p.z};
    std::array<double, 12> m{};
    for (int ligne = 0; ligne < 3; ++ligne) {
        double image = 0;
        for (int colonne = 0; colonne < 3; ++colonne) {
            // Each row takes four places, the translation first and then its three coefficients,
            // so coefficients start at 1, 5 and 9.
            m[static_cast<std::size_t>(4 * ligne + 1 + colonne)] = r[ligne][colonne];
            image += r[ligne][colonne] * pt[colonne];
        }
        // The translation p - Rp keeps the axis fixed. A quarter turn about z through (1,0,0)
        // sends that point to (0,1,0), so the translation is (1,-1,0), which brings it back.
        m[static_cast<std::size_t>(4 * ligne)] = pt[ligne] - image;
    }
    return m;
}

void rotationAxeAngle(TfigureVolfig& f, std::uint8_t n, double angle, const Tvecteur& axe) {
    // Bit 0 of the object's state marks an angle in degrees: 180 becomes pi.
    if (etatBit0(f.objets[n])) angle *= std::numbers::pi / 180;
    const std::array<double, 12> m = matriceRotationAxe(vecteurValeurs(f, parent1(f, n), 1), axe, angle);
    // The array counts from 0 and the object's ranks from 1.
    for (std::size_t k = 0; k < m.size(); ++k) ecritValeur(f, n, static_cast<int>(k) + 1, m[k]);
}

Tvecteur imageParTransformation(const TfigureVolfig& f, std::uint8_t t, double x, double y, double z) {
    // Object 1 acts as the identity, so its values are not read. For the others the translation is
    // at ranks 1, 5 and 9.
    if (t == 1) return {x, y, z};
    return {valeur(f, t, 1) + valeur(f, t, 2) * x + valeur(f, t, 3) * y + valeur(f, t, 4) * z,
            valeur(f, t, 5) + valeur(f, t, 6) * x + valeur(f, t, 7) * y + valeur(f, t, 8) * z,
            valeur(f, t, 9) + valeur(f, t, 10) * x + valeur(f, t, 11) * y + valeur(f, t, 12) * z};
}

Tvecteur imageVecteurParTransformation(const TfigureVolfig& f, std::uint8_t t, double x, double y, double z) {
    if (t == 1) return {x, y, z};
    // A vector has no position, so the translations at ranks 1, 5 and 9 are left out.
    return {valeur(f, t, 2) * x + valeur(f, t, 3) * y + valeur(f, t, 4) * z,
            valeur(f, t, 6) * x + valeur(f, t, 7) * y + valeur(f, t, 8) * z,
            valeur(f, t, 10) * x + valeur(f, t, 11) * y + valeur(f, t, 12) * z};
}

Tvecteur imageVecteurParRepere(const TfigureVolfig& f, std::uint8_t r, double x, double y, double z) {
    if (r == 1) return {x, y, z};
    // A frame is stored by vectors, not by rows as a transformation is: origin at rank 1, axes at
    // 4, 7 and 10. The two layouts must not be mixed.
    return x * vecteurValeurs(f, r, 4) + y * vecteurValeurs(f, r, 7) + z * vecteurValeurs(f, r, 10);
}

Tvecteur imagePointParObjet(const TfigureVolfig& f, std::uint8_t r, double x, double y, double z) {
    if (r == 1) return {x, y, z};
    return vecteurValeurs(f, r, 1) + imageVecteurParRepere(f, r, x, y, z);
}

bool antecedentParTransformation(const TfigureVolfig& f, std::uint8_t r, const Tvecteur& w, double& x, double& y,
                                 double& z) {
    if (r == 1) {
        x = w.x;
        y = w.y;
        z = w.z;
        return true;
    }
    // Solves x i + y j + z k = w with the frame layout. w must already be relative to the frame's
    // origin, which is not subtracted here.
    const Tvecteur i = vecteurValeurs(f, r, 4), j = vecteurValeurs(f, r, 7), k = vecteurValeurs(f, r, 10);
    if (i.y == 0 && i.z == 0 && j.x == 0 && j.z == 0 && k.x == 0 && k.y == 0) {
        // Axes along the coordinate axes: no system to solve, but the same
        // refusal as the solver's for a flat frame.
        if (!(std::fabs(i.x * j.y * k.z) > toleranceNulle)) return false;
        x = w.x / i.x;
        y = w.y / j.y;
        z = w.z / k.z;
        return true;
    }
    return resoutSysteme3(i, j, k, w, x, y, z);
}

bool coordonneesDansRepere(const TfigureVolfig& f, std::uint8_t point, std::uint8_t r, double& x, double& y,
                           double& z) {
    const Tvecteur p = vecteurValeurs(f, point, 1);
    // The origin is removed before solving, except for object 1, whose coordinates are the point's
    // own.
    return antecedentParTransformation(f, r, r == 1 ? p : (p - vecteurValeurs(f, r, 1)), x, y, z);
}

bool repereDuPlanArgument(const TfigureVolfig& f, std::uint8_t p0, std::uint8_t p1, std::uint8_t p2, Tvecteur& origine,
                          Tvecteur& premiere, Tvecteur& seconde, TrepereObjetPlan lecture) {
    // Three points define the plane: the axes are the sides from p0, not normalised, so
    // coordinates count in side lengths.
    if (p1 != 0) {
        origine = vecteurValeurs(f, p0, 1);
        premiere = vecteurValeurs(f, p1, 1) - origine;
        seconde = vecteurValeurs(f, p2, 1) - origine;
        return true;
    }
    if (lecture == TrepereObjetPlan::tenu || f.objets[p0].construction == construction::planDeBase ||
        (f.objets[p0].construction == planDonne && f.directionsAlternees.test(p0))) {
        // The plane object keeps its own frame: first axis at rank 5, second at 8, origin at 11.
        origine = vecteurValeurs(f, p0, 11);
        premiere = vecteurValeurs(f, p0, 5);
        seconde = vecteurValeurs(f, p0, 8);
        return true;
    }
    Tplan plan;
    std::uint8_t nonValide = 0;
    equationDuPlan(f, p0, 0, 0, plan, nonValide);
    // A null normal, or one that is not a number, gives no frame; on false the output vectors must
    // not be used.
    if (nonValide != 0 || !(norme({plan.a, plan.b, plan.c}) >= toleranceNulle)) return false;
    repereDuPlan(plan, origine, premiere, seconde);
    return true;
}

void pointDuPlanParCoordonnees(TfigureVolfig& f, std::uint8_t p0, std::uint8_t p1, std::uint8_t p2, std::uint8_t n) {
    Tvecteur origine, premiere, seconde;
    if (!repereDuPlanArgument(f, p0, p1, p2, origine, premiere, seconde)) {
        marqueIndefini(f, n, phraseFormule::planNonValide);
        return;
    }
    // Ranks 4 and 5 of the point hold its coordinates in the plane, and the write at ranks 1 to 3
    // leaves them intact for the next calculation. Origin (0,0,1), axes along x and y and
    // coordinates 2 and 3 give (2,3,1).
    ecritVecteur(f, n, 1, origine + valeur4(f, n) * premiere + valeur5(f, n) * seconde);
}

}  // namespace volfig
