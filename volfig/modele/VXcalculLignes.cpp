// The computation rows of the lines, half-lines, segments, circles, arcs, sampled curves, polygons and graphs of a space figure.
//
// Arguments are read from the object's parents as the definition compiler
// stores them: a line takes two parent bytes (the line followed by 0, or two
// points), a plane three (the plane followed by two 0, or three points).
// Every row either writes the object's values or marks it undefined with its
// phrase, leaving the values it had; no row divides by a length it has not
// checked, so a degenerate input never raises a floating-point fault.
#include <cmath>

#include "volfig/modele/VXcalculAutres.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXcourbes.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXmaillages.h"
#include "volfig/modele/VXmesuresConstruction.h"
#include "volfig/modele/VXpolyedres.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {
namespace {

using u8 = std::uint8_t;

namespace phrase {
constexpr TnumeroPhrase demiDroiteNonValide = 417;    // "Demi-droite non valide:points confondus."
constexpr TnumeroPhrase angleNonDefini = 427;         // "Angle non defini : points confondus."
constexpr TnumeroPhrase pointSurLaDroite = 436;       // "Le point est sur la droite."
constexpr TnumeroPhrase vecteurNul = 439;             // "Les deux vecteurs doivent etre non nuls."
constexpr TnumeroPhrase vecteurRepereNul = 445;       // "Un vecteur d'un repere ne doit pas etre nul."
constexpr TnumeroPhrase rayonNonPositif = 476;        // "Le rayon doit etre strictement positif."
constexpr TnumeroPhrase plansNonSecants = 484;        // "Les plans ne sont pas secants."
constexpr TnumeroPhrase bissectriceNonDefinie = 485;  // "La bissectrice n'est pas definie car les points sont alignes."
constexpr TnumeroPhrase centreHorsPlan = 486;         // "Le centre n'appartient pas au plan."
constexpr TnumeroPhrase pointHorsPlan = 487;          // "Le point n'appartient pas au plan."
constexpr TnumeroPhrase centreSurPoint = 488;         // "Le centre et le point sont confondus."
constexpr TnumeroPhrase planSphereNonSecants = 490;   // "Le plan et la sphere ne sont pas secants."
constexpr TnumeroPhrase spheresNonSecantes = 509;     // "Les spheres ne sont pas secantes."
}  // namespace phrase

// ------------------------------------------------------------ arguments

Tvecteur pointParent(const TfigureVolfig& f, u8 n, int k) { return vecteurValeurs(f, parent(f, n, k), 1); }

// Formula k into value v; false when it failed (n is then undefined with 425).
bool formule(TfigureVolfig& f, u8 n, int k, int v) {
    valeurFormuleObjet(f, n, k, v);
    return f.objets[n].indefini == 0;
}

void ecritDroite(TfigureVolfig& f, u8 n, const Tvecteur& origine, const Tvecteur& direction) {
    ecritVecteur(f, n, 1, origine);
    ecritVecteur(f, n, 4, direction);
}

void ecritCercle(TfigureVolfig& f, u8 n, const Tvecteur& centre, const Tvecteur& normale, double rayon,
                 const Tvecteur& pointDuCercle) {
    ecritVecteur(f, n, 1, centre);
    ecritVecteur(f, n, 4, normale);
    ecritValeur(f, n, 7, rayon);
    ecritVecteur(f, n, 8, pointDuCercle);
}

// A circle whose only given point is its centre: its point is taken along
// a fixed unit vector across the normal, so that it does not move while the
// circle stays the same.
void ecritCercleSansPoint(TfigureVolfig& f, u8 n, const Tvecteur& centre, const Tvecteur& normale, double rayon) {
    ecritCercle(f, n, centre, normale, rayon, centre + rayon * vecteurOrthogonal(normale));
}

// ------------------------------------------------------------ lines

// 30, 125: line (A B) or (line); 130: half-line from A through B.
void droiteParDeuxPoints(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (droiteArgument(f, n, 1, d, phraseFormule::droiteNonValide)) ecritDroite(f, n, d.origine, d.direction);
}

// 33: half-line [A B), named after its two points.
void demiDroite(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (droiteArgument(f, n, 1, d, phrase::demiDroiteNonValide)) ecritDroite(f, n, d.origine, d.direction);
}

// 31: bisector of the angle A O B (parents A, O, B).
void bissectrice(TfigureVolfig& f, u8 n) {
    const u8 a = parent1(f, n), o = parent2(f, n), b = parent3(f, n);
    Tvecteur u1, u2;
    std::uint8_t nul = 0;
    vecteurUnitaire(f, o, a, u1, nul);
    vecteurUnitaire(f, o, b, u2, nul);
    if (nul != 0) return rendIndefini(f, n, phrase::angleNonDefini);
    Tvecteur direction = u1 + u2;
    if (!normaliseSiPossible(direction)) return rendIndefini(f, n, phrase::bissectriceNonDefinie);
    ecritDroite(f, n, vecteurValeurs(f, o, 1), direction);
}

// 32: image of the line (parents 1, 2) by the transformation (parent 3).
void imageDroite(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (!droiteArgument(f, n, 1, d, phraseFormule::droiteNonValide)) return;
    const u8 t = parent3(f, n);
    Tvecteur direction = imageVecteurParTransformation(f, t, d.direction.x, d.direction.y, d.direction.z);
    // A map that flattens the line's direction has no image line.
    if (!normaliseSiPossible(direction)) return rendIndefini(f, n, 0);
    ecritDroite(f, n, imageParTransformation(f, t, d.origine.x, d.origine.y, d.origine.z), direction);
}

// 182: segment [A B].
void segment(TfigureVolfig& f, u8 n) {
    ecritVecteur(f, n, 1, pointParent(f, n, 1));
    ecritVecteur(f, n, 4, pointParent(f, n, 2));
}

// 71: line with a frame: origin (parent 1), graduation vector (formula 1
// into values 7-9), graduation and range (formulas 2, 3, 4 into 10-12).
void droiteAvecRepere(TfigureVolfig& f, u8 n) {
    if (!formule(f, n, 1, 7)) return;
    Tvecteur direction = vecteurValeurs(f, n, 7);
    if (!normaliseSiPossible(direction)) return rendIndefini(f, n, phrase::vecteurRepereNul);
    ecritDroite(f, n, pointParent(f, n, 1), direction);
    for (int k = 2; k <= 4; ++k)
        if (!formule(f, n, k, k + 8)) return;
}

// 141: parallel to the line (parents 1, 2) through P (parent 3).
void parallele(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (droiteArgument(f, n, 1, d, phraseFormule::droiteNonValide)) ecritDroite(f, n, pointParent(f, n, 3), d.direction);
}

// 142: perpendicular from P (parent 3) to the line (parents 1, 2).
void perpendiculaire(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (!droiteArgument(f, n, 1, d, phraseFormule::droiteNonValide)) return;
    const Tvecteur p = pointParent(f, n, 3);
    const Tvecteur pied = d.origine + produitScalaire(p - d.origine, d.direction) * d.direction;
    Tvecteur direction = pied - p;
    if (!normaliseSiPossible(direction)) return rendIndefini(f, n, phrase::pointSurLaDroite);
    ecritDroite(f, n, p, direction);
}

// 144: line through P (parent 1) directed by a vector (formula 1 into values 4-6).
void droitePointVecteur(TfigureVolfig& f, u8 n) {
    if (!formule(f, n, 1, 4)) return;
    Tvecteur direction = vecteurValeurs(f, n, 4);
    if (!normaliseSiPossible(direction)) return rendIndefini(f, n, phrase::vecteurNul);
    ecritDroite(f, n, pointParent(f, n, 1), direction);
}

// 162: perpendicular through P (parent 4) to the plane (parents 1-3).
void perpendiculairePlan(TfigureVolfig& f, u8 n) {
    Tvecteur normale;
    std::uint8_t aligne = 0;
    normaleDuPlan(f, parent1(f, n), parent2(f, n), parent3(f, n), normale, aligne);
    if (aligne != 0) return rendIndefini(f, n, phraseFormule::planNonValide);
    ecritDroite(f, n, pointParent(f, n, 4), normale);
}

// 184: the line common to two planes (parents 1-3 and 4-6).
void intersectionPlans(TfigureVolfig& f, u8 n) {
    Tplan p1, p2;
    if (!planArgument(f, n, 1, p1) || !planArgument(f, n, 4, p2)) return;
    const Tvecteur produit = produitVectoriel(normaleDePlan(p1), normaleDePlan(p2));
    Tvecteur direction = produit;
    if (!normaliseSiPossible(direction)) return rendIndefini(f, n, phrase::plansNonSecants);
    // The origin is the point of both planes whose coordinate along the
    // largest component of the direction is 0: the 2 x 2 system left has
    // that component of n1 x n2 as its determinant, the largest one there is.
    Tvecteur origine;
    const double ax = std::fabs(direction.x), ay = std::fabs(direction.y), az = std::fabs(direction.z);
    if (ax > ay && ax > az) {
        // b1 y + c1 z = -d1, b2 y + c2 z = -d2
        origine.y = (-p1.d * p2.c + p2.d * p1.c) / produit.x;
        origine.z = (-p2.d * p1.b + p1.d * p2.b) / produit.x;
    } else if (ay > az) {
        // a1 x + c1 z = -d1, a2 x + c2 z = -d2; (n1 x n2).y = c1 a2 - a1 c2
        origine.x = (-p2.d * p1.c + p1.d * p2.c) / produit.y;
        origine.z = (-p1.d * p2.a + p2.d * p1.a) / produit.y;
    } else {
        // a1 x + b1 y = -d1, a2 x + b2 y = -d2
        origine.x = (-p1.d * p2.b + p2.d * p1.b) / produit.z;
        origine.y = (-p2.d * p1.a + p1.d * p2.a) / produit.z;
    }
    ecritDroite(f, n, origine, direction);
}

// ------------------------------------------------------------ circles

// 146: circle of centre C (parent 4) and radius r (formula 1 into value 11)
// in the plane (parents 1-3); value 7 is the radius in the figure's length.
void cercleCentreRayon(TfigureVolfig& f, u8 n) {
    Tplan p;
    if (!planArgument(f, n, 1, p)) return;
    const Tvecteur centre = pointParent(f, n, 4);
    if (std::fabs(valeurPlan(p, centre)) > toleranceEgalite) return rendIndefini(f, n, phrase::centreHorsPlan);
    const double r = valeurFormuleObjet(f, n, 1, 11);
    if (f.objets[n].indefini != 0) return;
    if (!(r >= toleranceNulle)) return rendIndefini(f, n, phrase::rayonNonPositif);
    ecritCercleSansPoint(f, n, centre, normaleDePlan(p), r * valeurUnite(f, n));
}

// 147: circle of centre C (parent 4) through P (parent 5) in the plane (parents 1-3).
void cercleCentrePoint(TfigureVolfig& f, u8 n) {
    Tplan p;
    if (!planArgument(f, n, 1, p)) return;
    const Tvecteur centre = pointParent(f, n, 4), point = pointParent(f, n, 5);
    if (std::fabs(valeurPlan(p, centre)) > toleranceEgalite) return rendIndefini(f, n, phrase::centreHorsPlan);
    if (std::fabs(valeurPlan(p, point)) > toleranceEgalite) return rendIndefini(f, n, phrase::pointHorsPlan);
    const double rayon = norme(point - centre);
    // A zero length, as everywhere in the figure, is one below 1e-10: a
    // point that rounding alone separates from the centre makes no circle.
    if (!(rayon >= toleranceNulle)) return rendIndefini(f, n, phrase::centreSurPoint);
    ecritCercle(f, n, centre, normaleDePlan(p), rayon, point);
}

// 151: circle of axis (parents 1, 2) through P (parent 3).
void cercleAxePoint(TfigureVolfig& f, u8 n) {
    Tdroite axe;
    if (!droiteArgument(f, n, 1, axe, phraseFormule::droiteNonValide)) return;
    const Tvecteur point = pointParent(f, n, 3);
    const Tvecteur centre = axe.origine + produitScalaire(point - axe.origine, axe.direction) * axe.direction;
    const double rayon = norme(point - centre);
    // As for 147: a point on the axis up to rounding is on the axis.
    if (!(rayon >= toleranceNulle)) return rendIndefini(f, n, phraseFormule::pointSurAxe);
    ecritCercle(f, n, centre, axe.direction, rayon, point);
}

// 173: section of the sphere (parent 1) by the plane (parents 2-4).
void sectionSphere(TfigureVolfig& f, u8 n) {
    Tplan p;
    if (!planArgument(f, n, 2, p)) return;
    Tvecteur centre;
    double rayon = 0;
    sphereDeObjet(f, parent1(f, n), centre, rayon);
    const Tvecteur normale = normaleDePlan(p);
    const double s = valeurPlan(p, centre);
    const double h2 = rayon * rayon - s * s;
    if (!(h2 > 0)) return rendIndefini(f, n, phrase::planSphereNonSecants);
    ecritCercleSansPoint(f, n, centre - s * normale, normale, std::sqrt(h2));
}

// 210: the circle common to two spheres (parents 1, 2).
void intersectionSpheres(TfigureVolfig& f, u8 n) {
    Tvecteur c1, c2;
    double r1 = 0, r2 = 0;
    sphereDeObjet(f, parent1(f, n), c1, r1);
    sphereDeObjet(f, parent2(f, n), c2, r2);
    const Tvecteur entre = c2 - c1;
    const double distance = norme(entre);
    if (!(distance >= toleranceEgalite)) return rendIndefini(f, n, phrase::spheresNonSecantes);
    const double a = (r1 * r1 - r2 * r2 + distance * distance) / (2 * distance);
    const double h2 = r1 * r1 - a * a;
    if (!(h2 > 0)) return rendIndefini(f, n, phrase::spheresNonSecantes);
    const Tvecteur normale = 1 / distance * entre;
    ecritCercleSansPoint(f, n, c1 + a * normale, normale, std::sqrt(h2));
}

// 35, 36: circumscribed and inscribed circles of the triangle (parents 1-3).
void cercleDuTriangle(TfigureVolfig& f, u8 n) { centreTriangle(f, n); }

// 153: arc of an axis (parents 1, 2), an origin (3) and an end (4).
void arcAxe(TfigureVolfig& f, u8 n) { calculeArcAxe(f, n); }

// ------------------------------------------------------------ polygons

// 135, 138, 155, 209: the polygon's record from its parents. A refused
// imposed vertex names the culprit in the messages' arguments.
void polygone(TfigureVolfig& f, u8 n) {
    TargumentsSolide arguments;
    calculeSolide(f, n, arguments);
    if (f.objets[n].indefini != 0 && (!arguments.premier.empty() || !arguments.second.empty())) {
        argumentMessage1 = arguments.premier.vue();
        argumentMessage2 = arguments.second.vue();
    }
}

// 156: regular polygon; its number of sides is formula 1 into value 1.
void polygoneRegulier(TfigureVolfig& f, u8 n) {
    if (formule(f, n, 1, 1)) polygone(f, n);
}

// ------------------------------------------------------------ graphs

// 218: graph of a function of two variables; formulas 1..6 into values 1..6
// (nu, nv, x1, x2, y1, y2), then its mesh grid.
void grapheMaillage(TfigureVolfig& f, u8 n) {
    for (int k = 1; k <= 6; ++k)
        if (!formule(f, n, k, k)) return;
    calculeMaillageGraphe(f, n);
}

constexpr TcalculConstruction lignes[] = {
    {23, calculeCourbe},          // curve X=, Y=, Z= of a parameter
    {30, droiteParDeuxPoints},    // line (A B)
    {31, bissectrice},            // bisector of an angle
    {32, imageDroite},            // image of a line by a transformation
    {33, demiDroite},             // half-line [A B)
    {35, cercleDuTriangle},       // circumscribed circle
    {36, cercleDuTriangle},       // inscribed circle
    {71, droiteAvecRepere},       // line with a frame
    {125, droiteParDeuxPoints},   // line (#1)
    {130, droiteParDeuxPoints},   // half-line of origin A through B
    {131, calculeCourbe},         // curve Y = f(X)
    {135, polygone},              // convex hull polygon
    {138, polygone},              // section of a polyhedron by a plane
    {141, parallele},             // parallel through a point
    {142, perpendiculaire},       // perpendicular from a point
    {144, droitePointVecteur},    // line through a point with a direction vector
    {146, cercleCentreRayon},     // circle of centre and radius in a plane
    {147, cercleCentrePoint},     // circle of centre through a point in a plane
    {151, cercleAxePoint},        // circle of axis through a point
    {153, arcAxe},                // arc of an axis, an origin and an end
    {155, polygone},              // convex polygon of its vertices
    {156, polygoneRegulier},      // regular polygon
    {162, perpendiculairePlan},   // perpendicular to a plane through a point
    {173, sectionSphere},         // section of a sphere by a plane
    {182, segment},               // segment [A B]
    {184, intersectionPlans},     // line common to two planes
    {209, polygone},              // image of a polygon
    {210, intersectionSpheres},   // circle common to two spheres
    {218, grapheMaillage},        // graph of a function of two variables
};
static_assert(tableTriee(lignes));

}  // namespace

std::span<const TcalculConstruction> calculsLignesEtCourbes() { return lignes; }

}  // namespace volfig
