// The computation rows of the points of a space figure: free points on their
// supports, intersections, centres, images by the transformations, points
// given by coordinates and projections. Each row reads its arguments from
// the object's parents in the order the definition compiler stores them (a
// line takes two parent bytes, the line followed by 0 or two points; a
// plane three), runs the object's formulas into its own values, and writes
// the coordinates as values 1-3; a failure sets the undefined flag and the
// phrase and leaves the values as they were.
#include <cmath>
#include <numbers>

#include "volfig/modele/VXcalculAutres.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {
namespace {

using u8 = std::uint8_t;

// The phrases of these rows that the shared formulas do not name.
namespace phrase {
constexpr TnumeroPhrase demiDroiteNonValide = 417;    // "Demi-droite non valide:points confondus."
constexpr TnumeroPhrase pointsNonAlignes = 420;       // "Les points ne sont pas alignés."
constexpr TnumeroPhrase rapportNul = 423;             // the homothety's ratio cannot be null
constexpr TnumeroPhrase distanceNegative = 424;       // "Une distance ne peut pas être négative."
constexpr TnumeroPhrase rapportIncalculable = 457;    // the ratio cannot be computed (points confounded)
constexpr TnumeroPhrase rapportHorsLimites = 458;     // the ratio is out of bounds
constexpr TnumeroPhrase droitesParalleles = 479;      // "Les deux droites sont parallèles."
constexpr TnumeroPhrase droitesNonCoplanaires = 481;  // "Les droites ne sont pas coplanaires."
constexpr TnumeroPhrase planDroiteNonSecants = 482;   // the plane and the line do not meet
constexpr TnumeroPhrase droiteParallelePlan = 483;    // "La droite est parallèle au plan."
}  // namespace phrase

// Below this the ratio of a homothety is null, above its inverse out of bounds.
constexpr double rapportMinimal = 1e-10;
constexpr double rapportMaximal = 1e10;

Tvecteur coordonnees(const TfigureVolfig& f, u8 a) { return vecteurValeurs(f, a, 1); }
Tvecteur parentPoint(const TfigureVolfig& f, u8 n, int k) { return coordonnees(f, parent(f, n, k)); }

// The foot of P on the line.
Tvecteur pied(const Tdroite& d, const Tvecteur& p) {
    return d.origine + produitScalaire(p - d.origine, d.direction) * d.direction;
}

void ecritPoint(TfigureVolfig& f, u8 n, const Tvecteur& p) { ecritVecteur(f, n, 1, p); }

// The ratio k of the homothety of centre C that maps X onto Y, read on the
// component where X - C is largest.
bool rapportHomothetie(TfigureVolfig& f, u8 n, const Tvecteur& c, const Tvecteur& x, const Tvecteur& y, double& k) {
    const Tvecteur u = x - c, v = y - c;
    if (!(norme(u) >= toleranceNulle) || !(norme(v) >= toleranceNulle)) {
        rendIndefini(f, n, phrase::rapportIncalculable);
        return false;
    }
    if (!colineaires(u, v)) {
        rendIndefini(f, n, phrase::pointsNonAlignes);
        return false;
    }
    double uc = u.y, vc = v.y;
    if (std::fabs(u.x) > std::fabs(u.y)) {
        uc = u.x;
        vc = v.x;
    }
    if (!(std::fabs(u.z) < std::fabs(uc))) {
        uc = u.z;
        vc = v.z;
    }
    k = vc / uc;
    if (std::fabs(k) > rapportMaximal) {
        rendIndefini(f, n, phrase::rapportHorsLimites);
        return false;
    }
    if (std::fabs(k) < rapportMinimal) {
        rendIndefini(f, n, phrase::rapportNul);
        return false;
    }
    return true;
}

Tvecteur imageHomothetie(const Tvecteur& c, double k, const Tvecteur& p) { return c + k * (p - c); }

// ----------------------------------------------------- free points

// Origin + t w on the line of parents 1, 2, with w its own direction as
// stored (the graduation vector of a line with a frame, B - A for two points).
void pointParAbscisse(TfigureVolfig& f, u8 n, double t) {
    Tvecteur w;
    vecteurEntreObjets(f, parent1(f, n), parent2(f, n), w);
    if (!(norme(w) >= toleranceNulle)) {
        rendIndefini(f, n, phraseFormule::droiteNonValide);
        return;
    }
    ecritPoint(f, n, parentPoint(f, n, 1) + t * w);
}

// 1, 4, 5: on a line or half-line, t = value 4.
void pointLibreSurDroite(TfigureVolfig& f, u8 n) { pointParAbscisse(f, n, valeur4(f, n)); }

// 2: integer coordinates (values 4-6) in the frame of parent 1.
void pointLibreDansRepere(TfigureVolfig& f, u8 n) {
    ecritPoint(f, n, imagePointParObjet(f, parent1(f, n), valeur4(f, n), valeur5(f, n), valeur6(f, n)));
}

// 3: A + t (B - A) on the segment.
void pointLibreSurSegment(TfigureVolfig& f, u8 n) {
    Tvecteur a, b;
    coordonneesDeuxObjets(f, parent1(f, n), parent2(f, n), a, b);
    ecritPoint(f, n, a + valeur4(f, n) * (b - a));
}

// 6: angle value 4 (radians) in the circle's frame.
void pointLibreSurCercle(TfigureVolfig& f, u8 n) {
    const Tcercle c = cercleDeObjet(f, parent1(f, n));
    const double a = valeur4(f, n);
    ecritPoint(f, n, c.centre + (std::cos(a) * c.u + std::sin(a) * c.v));
}

// 7: the fraction value 4 of the arc's angle, from its origin about its axis.
void pointLibreSurArc(TfigureVolfig& f, u8 n) {
    const u8 arc = parent1(f, n);
    const Tvecteur centre = coordonnees(f, arc);
    const Tvecteur u = vecteurValeurs(f, arc, 8) - centre;
    const Tvecteur w = produitVectoriel(vecteurValeurs(f, arc, 4), u);
    const double a = valeur4(f, n) * valeur11(f, arc);
    ecritPoint(f, n, centre + (std::cos(a) * u + std::sin(a) * w));
}

// 189: the point keeps its coordinates in a frame of its polygon.
void pointLibreDansPolygone(TfigureVolfig& f, u8 n) { placePointPolygone(f, n); }

// 206: longitude value 4 and latitude value 5, in degrees, on the sphere.
void pointLibreSurSphere(TfigureVolfig& f, u8 n) {
    Tvecteur centre;
    double rayon = 0;
    sphereDeObjet(f, parent1(f, n), centre, rayon);
    constexpr double degre = std::numbers::pi / 180;
    const double o = valeur4(f, n) * degre, l = valeur5(f, n) * degre;
    ecritPoint(f, n, centre + rayon * Tvecteur{std::cos(l) * std::cos(o), std::cos(l) * std::sin(o), std::sin(l)});
}

// 132: a free point in space holds its own coordinates.
void pointLibreDansEspace(TfigureVolfig&, u8) {}

// ---------------------------------------------- points on supports

// 8: abscissa x (formula 1 -> value 4) on a graduated line.
void pointAbscisseSurDroite(TfigureVolfig& f, u8 n) {
    double x = 0;
    if (formuleEnValeur(f, n, 1, 4, x)) pointParAbscisse(f, n, x);
}

// 9: at the distance d (formula 1 -> value 4, in the object's unit) from
// the origin of the half-line.
void pointADistanceSurDemiDroite(TfigureVolfig& f, u8 n) {
    double d = 0;
    if (!formuleEnValeur(f, n, 1, 4, d)) return;
    if (d < 0) {
        rendIndefini(f, n, phrase::distanceNegative);
        return;
    }
    Tdroite demi;
    if (!droiteArgument(f, n, 1, demi, phrase::demiDroiteNonValide)) return;
    ecritPoint(f, n, demi.origine + d * valeurUnite(f, n) * demi.direction);
}

// 133: coordinates (formulas 1-3 -> values 4-6) in the frame of parent 1.
void pointParCoordonneesRepere(TfigureVolfig& f, u8 n) {
    double x = 0, y = 0, z = 0;
    if (!formuleEnValeur(f, n, 1, 4, x) || !formuleEnValeur(f, n, 2, 5, y) || !formuleEnValeur(f, n, 3, 6, z)) return;
    ecritPoint(f, n, imagePointParObjet(f, parent1(f, n), x, y, z));
}

// 134: plane coordinates (formulas 1, 2 -> values 4, 5) in the plane of parents 1-3.
void pointParCoordonneesPlan(TfigureVolfig& f, u8 n) {
    double u = 0, v = 0;
    if (!formuleEnValeur(f, n, 1, 4, u) || !formuleEnValeur(f, n, 2, 5, v)) return;
    pointDuPlanParCoordonnees(f, parent1(f, n), parent2(f, n), parent3(f, n), n);
}

// 148: the free point's own plane coordinates (values 4, 5).
void pointLibreDansPlan(TfigureVolfig& f, u8 n) {
    pointDuPlanParCoordonnees(f, parent1(f, n), parent2(f, n), parent3(f, n), n);
}

// ----------------------------------------------------- intersections

// 10: the lines of parents 1, 2 and 3, 4 must be coplanar and not parallel.
void intersectionDeuxDroites(TfigureVolfig& f, u8 n) {
    Tdroite d1, d2;
    if (!droiteArgument(f, n, 1, d1) || !droiteArgument(f, n, 3, d2)) return;
    const Tvecteur m = produitVectoriel(d1.direction, d2.direction);
    if (norme(m) < toleranceColinearite) {
        rendIndefini(f, n, phrase::droitesParalleles);
        return;
    }
    const Tvecteur w = d2.origine - d1.origine;
    if (std::fabs(produitScalaire(w, m)) > toleranceColinearite) {
        rendIndefini(f, n, phrase::droitesNonCoplanaires);
        return;
    }
    // origin1 + t u = origin2 + s v gives (w x v) = t (u x v); t is read on
    // the first component of m that is not null.
    const Tvecteur wv = produitVectoriel(w, d2.direction);
    double t = 0;
    if (std::fabs(m.x) > toleranceNulle)
        t = wv.x / m.x;
    else if (std::fabs(m.y) > toleranceNulle)
        t = wv.y / m.y;
    else
        t = wv.z / m.z;
    ecritPoint(f, n, d1.origine + t * d1.direction);
}

// The point p moved along the unit u onto the plane; a direction parallel
// to the plane makes n undefined with the phrase given.
void ecritSurPlanSelon(TfigureVolfig& f, u8 n, const Tplan& plan, const Tvecteur& u, const Tvecteur& p,
                       TnumeroPhrase parallele) {
    const double k = produitScalaire(u, normaleDePlan(plan));
    if (std::fabs(k) < toleranceColinearite) {
        rendIndefini(f, n, parallele);
        return;
    }
    ecritPoint(f, n, p - valeurPlan(plan, p) / k * u);
}

// 161: the line of parents 1, 2 and the plane of parents 3-5.
void intersectionDroitePlan(TfigureVolfig& f, u8 n) {
    Tdroite d;
    Tplan p;
    if (droiteArgument(f, n, 1, d) && planArgument(f, n, 3, p))
        ecritSurPlanSelon(f, n, p, d.direction, d.origine, phrase::planDroiteNonSecants);
}

// ----------------------------------------------------------- centres

// 15: midpoint of a segment or of two points.
void milieu(TfigureVolfig& f, u8 n) { ecritPoint(f, n, milieuSegment(f, parent1(f, n), parent2(f, n))); }

// 16, 17: barycentres of the triangle's vertices, with equal weights or
// the lengths of the opposite sides.
bool triangleNonAplati(TfigureVolfig& f, u8 n, Tvecteur& a, Tvecteur& b, Tvecteur& c) {
    if (alignesTroisObjets(f, parent1(f, n), parent2(f, n), parent3(f, n))) {
        rendIndefini(f, n, phraseFormule::pointsAlignes);
        return false;
    }
    a = parentPoint(f, n, 1);
    b = parentPoint(f, n, 2);
    c = parentPoint(f, n, 3);
    return true;
}

void centreGravite(TfigureVolfig& f, u8 n) {
    Tvecteur a, b, c;
    if (triangleNonAplati(f, n, a, b, c)) ecritPoint(f, n, 1.0 / 3 * (a + b + c));
}

void centreCercleInscrit(TfigureVolfig& f, u8 n) {
    Tvecteur a, b, c;
    if (!triangleNonAplati(f, n, a, b, c)) return;
    const double la = norme(c - b), lb = norme(a - c), lc = norme(b - a);
    const Tvecteur s = la * a + lb * b + lc * c;
    ecritPoint(f, n, 1 / (la + lb + lc) * s);
}

// 20: the centre of a circle.
void centreCercle(TfigureVolfig& f, u8 n) { ecritPoint(f, n, cercleDeObjet(f, parent1(f, n)).centre); }

// 21: each parent point weighted by its formula (formula i -> value i + 3).
void barycentreListe(TfigureVolfig& f, u8 n) {
    const int nombre = f.objets[n].nombreParents;
    Tvecteur s;
    double poids = 0;
    for (int i = 1; i <= nombre; ++i) {
        double w = 0;
        if (!formuleEnValeur(f, n, i, i + 3, w)) return;
        s = s + w * parentPoint(f, n, i);
        poids += w;
    }
    if (!(std::fabs(poids) >= toleranceNulle)) {
        rendIndefini(f, n, phraseFormule::sommeCoefficientsNulle);
        return;
    }
    ecritPoint(f, n, 1 / poids * s);
}

// ------------------------------------------------------------ images
// The point transformed is parent 1; the transformation's elements follow.

// 24: translation by the vector of formula 1 (values 4-6).
void imageTranslationVecteur(TfigureVolfig& f, u8 n) {
    double x = 0;
    if (!formuleEnValeur(f, n, 1, 4, x)) return;
    ecritPoint(f, n, parentPoint(f, n, 1) + vecteurValeurs(f, n, 4));
}

// 25: reflection in the line of parents 2, 3.
void imageSymetrieAxiale(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (!droiteArgument(f, n, 2, d)) return;
    const Tvecteur p = parentPoint(f, n, 1);
    ecritPoint(f, n, 2 * pied(d, p) - p);
}

// 26: central symmetry of centre parent 2.
void imageSymetrieCentrale(TfigureVolfig& f, u8 n) {
    ecritPoint(f, n, 2 * parentPoint(f, n, 2) - parentPoint(f, n, 1));
}

// 27: homothety of centre parent 2 and ratio formula 1 (value 4).
void imageHomothetieRapport(TfigureVolfig& f, u8 n) {
    double k = 0;
    if (!formuleEnValeur(f, n, 1, 4, k)) return;
    if (!(std::fabs(k) >= rapportMinimal)) {
        rendIndefini(f, n, phrase::rapportNul);
        return;
    }
    ecritPoint(f, n, imageHomothetie(parentPoint(f, n, 2), k, parentPoint(f, n, 1)));
}

// 28: homothety of centre parent 2 that maps parent 3 onto parent 4.
void imageHomothetieDeuxPoints(TfigureVolfig& f, u8 n) {
    const Tvecteur c = parentPoint(f, n, 2);
    double k = 0;
    if (rapportHomothetie(f, n, c, parentPoint(f, n, 3), parentPoint(f, n, 4), k))
        ecritPoint(f, n, imageHomothetie(c, k, parentPoint(f, n, 1)));
}

// 29: image by the transformation parent 2.
void imageTransformation(TfigureVolfig& f, u8 n) {
    const Tvecteur p = parentPoint(f, n, 1);
    ecritPoint(f, n, imageParTransformation(f, parent2(f, n), p.x, p.y, p.z));
}

// 105: translation that maps parent 2 onto parent 3: P - X + Y.
void imageTranslationDeuxPoints(TfigureVolfig& f, u8 n) {
    barycentreTrois(f, parent1(f, n), parent2(f, n), parent3(f, n), n, 1, -1, 1);
}

// 136: orthogonal projection on the line of parents 2, 3.
void projectionDroite(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (droiteArgument(f, n, 2, d)) ecritPoint(f, n, pied(d, parentPoint(f, n, 1)));
}

// 137: rotation about the line of parents 2, 3 by the angle of formula 1
// (value 4; degrees when status bit 0 is set).
void imageRotation(TfigureVolfig& f, u8 n) {
    double a = 0;
    if (!formuleEnValeur(f, n, 1, 4, a)) return;
    if (etatBit0(f.objets[n])) a *= std::numbers::pi / 180;
    Tdroite d;
    if (!droiteArgument(f, n, 2, d)) return;
    const Tvecteur p = parentPoint(f, n, 1);
    const Tvecteur h = pied(d, p);
    const Tvecteur r = p - h;
    ecritPoint(f, n, h + (std::cos(a) * r + std::sin(a) * produitVectoriel(d.direction, r)));
}

// 139, 140: reflection in and orthogonal projection on the plane of parents 2-4.
void imageParPlan(TfigureVolfig& f, u8 n, double facteur) {
    Tplan plan;
    if (!planArgument(f, n, 2, plan)) return;
    const Tvecteur p = parentPoint(f, n, 1);
    ecritPoint(f, n, p - facteur * valeurPlan(plan, p) * normaleDePlan(plan));
}
void imageSymetriePlan(TfigureVolfig& f, u8 n) { imageParPlan(f, n, 2); }
void projectionPlan(TfigureVolfig& f, u8 n) { imageParPlan(f, n, 1); }

// 192: projection on the plane of parents 2-4 along the line of parents 5, 6.
void projectionPlanParallele(TfigureVolfig& f, u8 n) {
    Tplan plan;
    Tdroite d;
    if (planArgument(f, n, 2, plan) && droiteArgument(f, n, 5, d))
        ecritSurPlanSelon(f, n, plan, d.direction, parentPoint(f, n, 1), phrase::droiteParallelePlan);
}

// ------------------------------------------------------------- table
// The shared formulas are called through lambdas: the address of a
// function of another unit is no constant the table's check can read.

constexpr TcalculConstruction lignes[] = {
    {1, pointLibreSurDroite},
    {2, pointLibreDansRepere},
    {3, pointLibreSurSegment},
    {4, pointLibreSurDroite},
    {5, pointLibreSurDroite},
    {6, pointLibreSurCercle},
    {7, pointLibreSurArc},
    {8, pointAbscisseSurDroite},
    {9, pointADistanceSurDemiDroite},
    {10, intersectionDeuxDroites},
    {11, [](TfigureVolfig& f, u8 n) { pointDroiteCercle(f, n); }},
    {12, [](TfigureVolfig& f, u8 n) { autrePointDroiteCercle(f, n); }},
    {13, [](TfigureVolfig& f, u8 n) { pointDeuxCercles(f, n); }},
    {14, [](TfigureVolfig& f, u8 n) { autrePointDeuxCercles(f, n); }},
    {15, milieu},
    {16, centreGravite},
    {17, centreCercleInscrit},
    {18, [](TfigureVolfig& f, u8 n) { centreTriangle(f, n); }},
    {19, [](TfigureVolfig& f, u8 n) { centreTriangle(f, n); }},
    {20, centreCercle},
    {21, barycentreListe},
    {24, imageTranslationVecteur},
    {25, imageSymetrieAxiale},
    {26, imageSymetrieCentrale},
    {27, imageHomothetieRapport},
    {28, imageHomothetieDeuxPoints},
    {29, imageTransformation},
    {105, imageTranslationDeuxPoints},
    {132, pointLibreDansEspace},
    {133, pointParCoordonneesRepere},
    {134, pointParCoordonneesPlan},
    {136, projectionDroite},
    {137, imageRotation},
    {139, imageSymetriePlan},
    {140, projectionPlan},
    {148, pointLibreDansPlan},
    {161, intersectionDroitePlan},
    {189, pointLibreDansPolygone},
    {192, projectionPlanParallele},
    {202, [](TfigureVolfig& f, u8 n) { pointDroiteSphere(f, n); }},
    {203, [](TfigureVolfig& f, u8 n) { autrePointDroiteSphere(f, n); }},
    {206, pointLibreSurSphere},
};
static_assert(tableTriee(lignes), "point rows sorted by construction, each with its routine");

}  // namespace

std::span<const TcalculConstruction> calculsPoints() { return lignes; }

}  // namespace volfig
