#pragma once
// The geometry several space constructions share: affine combinations of
// points, the intersections of a line with a circle or a sphere and of two
// circles (the first or second of two points, or the other point through a
// known one), the centres and circles of a triangle, the distance to a line,
// rotations, the application of transformations and frames and their
// inverses, and points of a plane given by their plane coordinates.
//
// The routines that compute an object n read its parents in the order the
// definition compiler stores them (a line takes two parent bytes, the line
// followed by 0 or two points; a plane three) and write n's values; a
// failure sets n's undefined flag and error phrase and leaves its values as
// they were. Circles and spheres are read from their solid record when they
// have one, else from their own values (centre, normal, radius, point).
#include <array>
#include <cstdint>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// ------------------------------------------------------- phrases

namespace phraseFormule {
inline constexpr TnumeroPhrase pointsConfondus = 418;        // "Les points sont confondus."
inline constexpr TnumeroPhrase pointsAlignes = 419;          // "Les points sont alignés."
inline constexpr TnumeroPhrase sommeCoefficientsNulle = 422; // "La somme des coefficients est nulle."
inline constexpr TnumeroPhrase droiteCercleNonSecants = 430;
inline constexpr TnumeroPhrase cerclesNonSecants = 431;
inline constexpr TnumeroPhrase pointHorsDroite = 432;        // "Le point n'est pas sur la droite."
inline constexpr TnumeroPhrase droiteNonValide = 438;        // "... points confondus."
inline constexpr TnumeroPhrase premierPointHorsIntersection = 442;
inline constexpr TnumeroPhrase cerclesSecantsUnPoint = 470;
inline constexpr TnumeroPhrase droiteCercleSecantsUnPoint = 471;
inline constexpr TnumeroPhrase repereNonValide = 477;        // coplanar or too small axes
inline constexpr TnumeroPhrase planNonValide = 478;          // "Le plan est non valide (points alignés)."
inline constexpr TnumeroPhrase pointSurAxe = 489;            // "Le point appartient à l'axe."
inline constexpr TnumeroPhrase extremitesNonEquidistantes = 491;
inline constexpr TnumeroPhrase extremitesHorsPlan = 492;
inline constexpr TnumeroPhrase droiteSphereNonSecantes = 501;
}  // namespace phraseFormule

// ------------------------------------------- writing a computed object

// Sets n's undefined flag and error phrase.
void marqueIndefini(TfigureVolfig& f, std::uint8_t n, TnumeroPhrase phrase);
// Value k (from 1) of n; nothing past n's value count.
void ecritValeur(TfigureVolfig& f, std::uint8_t n, int k, double x);
// Values k, k + 1, k + 2 of n.
void ecritVecteur(TfigureVolfig& f, std::uint8_t n, int k, const Tvecteur& v);
// Values k, k + 1, k + 2 of a.
Tvecteur vecteurValeurs(const TfigureVolfig& f, std::uint8_t a, int k);

// ---------------------------------------------- supports read from objects

// A line given by two parent bytes: its origin and unit direction; false
// when the direction is null (phrase 438 for the caller).
struct Tdroite {
    Tvecteur origine, direction;
};
bool droiteDeParents(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, Tdroite& d);
// The line of object n's first two parents; when it has none, n is made
// undefined with 438.
bool droiteDuCalcul(TfigureVolfig& f, std::uint8_t n, Tdroite& d);

// A circle: centre C, unit normal n and constant (n . X + constante = 0 on
// its plane), radius R, and its frame U = (a point of it) - C, V = n x U.
struct Tcercle {
    Tvecteur centre, normale;
    double constante = 0, rayon = 0;
    Tvecteur u, v;
};
Tcercle cercleDeObjet(const TfigureVolfig& f, std::uint8_t c);
void sphereDeObjet(const TfigureVolfig& f, std::uint8_t s, Tvecteur& centre, double& rayon);

// ------------------------------------------------- affine combinations

// The midpoint of a and b; without b (0), of a's two ends (values 1-3, 4-6).
Tvecteur milieuSegment(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b);
// (pa A + pb B) / (pa + pb) into the destination's values 1-3; a sum of
// weights below 1e-10 makes the destination undefined (422).
void barycentreDeux(TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t destination, double pa, double pb);
void barycentreTrois(TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t destination,
                     double pa, double pb, double pc);
// Distance below 1e-6.
bool pointsConfondus(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b);
// (A, B) and (C, D) have the same ends in either order, each within the tolerance.
bool segmentsProches(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                     double tolerance);

// ----------------------------------------------------------- intersections

// Constructions 11 (line P1 P2, circle P3) and 12 (line, circle, known point P4).
void pointDroiteCercle(TfigureVolfig& f, std::uint8_t n);
void autrePointDroiteCercle(TfigureVolfig& f, std::uint8_t n);
// Constructions 13 (circles P1, P2) and 14 (circles, known point P3).
void pointDeuxCercles(TfigureVolfig& f, std::uint8_t n);
void autrePointDeuxCercles(TfigureVolfig& f, std::uint8_t n);
// Constructions 202 (line P1 P2, sphere P3) and 203 (line, sphere, known point P4).
void pointDroiteSphere(TfigureVolfig& f, std::uint8_t n);
void autrePointDroiteSphere(TfigureVolfig& f, std::uint8_t n);

// ----------------------------------------------------------------- triangles

// Constructions 18 (circumcentre), 19 (orthocentre), 35 (circumscribed
// circle) and 36 (inscribed circle) of the triangle P1 P2 P3.
void centreTriangle(TfigureVolfig& f, std::uint8_t n);

// Distance from the point to the line given by two parent bytes; 0 with
// nulle set when the line's direction is null.
double distancePointDroite(const TfigureVolfig& f, std::uint8_t point, std::uint8_t a, std::uint8_t b, bool& nulle);

// ---------------------------------------------- transformations and frames

// The rotation of angle `angle` (radians) about the unit axis u through P,
// as T1 .. T12: R = c I + s [u]x + (1 - c) u u^T and the translation P - R P.
std::array<double, 12> matriceRotationAxe(const Tvecteur& p, const Tvecteur& u, double angle);
// Fills transformation n with the rotation about the unit axis through its
// first parent's point; the angle is in degrees when n's status bit 0 is set.
void rotationAxeAngle(TfigureVolfig& f, std::uint8_t n, double angle, const Tvecteur& axe);

// Transformation t (1 = the identity) applied to a point, and its linear part to a vector.
Tvecteur imageParTransformation(const TfigureVolfig& f, std::uint8_t t, double x, double y, double z);
Tvecteur imageVecteurParTransformation(const TfigureVolfig& f, std::uint8_t t, double x, double y, double z);
// Frame r (1 = the base frame): O + x i + y j + z k, and x i + y j + z k.
Tvecteur imagePointParObjet(const TfigureVolfig& f, std::uint8_t r, double x, double y, double z);
Tvecteur imageVecteurParRepere(const TfigureVolfig& f, std::uint8_t r, double x, double y, double z);
// The coordinates of w in frame r's axes: x i + y j + z k = w. False,
// outputs unchanged, when the axes are coplanar (|det| <= 1e-10).
bool antecedentParTransformation(const TfigureVolfig& f, std::uint8_t r, const Tvecteur& w, double& x, double& y,
                                 double& z);
// The coordinates of the point in frame r; false as above.
bool coordonneesDansRepere(const TfigureVolfig& f, std::uint8_t point, std::uint8_t r, double& x, double& y,
                           double& z);

// How the frame of a plane object is read.
enum class TrepereObjetPlan : std::uint8_t {
    // The frame the plane keeps, for construction 166 and for 250 in the
    // alternate-direction set, else the frame of its equation: a point by
    // plane coordinates (134, 148) is placed in any plane 148 admits.
    selonConstruction,
    // Values 5-13 as they stand: the curve Y = f(X) (131) admits only a
    // plane that keeps a frame and draws in that frame as stored, without
    // asking the plane for an equation (so it never fails there).
    tenu,
};

// The origin and two directions of the plane argument (p0, p1, p2): p0 and
// the vectors from p0 to p1 and p2 for three points (aligned or not), the
// frame of the plane object p0 read as said above when p1 = 0; false when
// a plane object has no equation.
bool repereDuPlanArgument(const TfigureVolfig& f, std::uint8_t p0, std::uint8_t p1, std::uint8_t p2, Tvecteur& origine,
                          Tvecteur& premiere, Tvecteur& seconde,
                          TrepereObjetPlan lecture = TrepereObjetPlan::selonConstruction);
// Constructions 134 and 148: point n from its plane coordinates (values 4
// and 5) in the frame of its plane argument (p0, p1, p2). 478 when the
// plane has none.
void pointDuPlanParCoordonnees(TfigureVolfig& f, std::uint8_t p0, std::uint8_t p1, std::uint8_t p2, std::uint8_t n);

}  // namespace volfig
