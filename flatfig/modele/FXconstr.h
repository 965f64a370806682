#pragma once
// Evaluation of objects: the routines that the evaluation of each construction
// and the property tests share. They read object values through the accessors
// of FXtype and the primitives of FXBasCal, and either answer a value or write
// the values of a target object. A routine that cannot make its construction
// sets the target's undefined flag and reason phrase and returns; clearing the
// flag before an evaluation is the caller's work. No routine stores a value
// that is not finite as defined: such a result leaves the target undefined
// with reason 425 instead.
//
// A line-like argument held by two parents (a, b) is either two points, or a
// line, segment, ray or vector object a with b = 0 (its direction as
// vecteurEntreObjets gives it).
#include <cstdint>
#include <span>

#include "commun/BaseType.h"
#include "commun/Machine.h"
#include "flatfig/modele/FXprogrammeFigure.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Reasons an object is undefined (phrases of the message catalogue).
namespace raisons {
inline constexpr TnumeroPhrase nonPrecisee = 416;
inline constexpr TnumeroPhrase demiDroitePointsConfondus = 417;
inline constexpr TnumeroPhrase pointsConfondus = 418;
inline constexpr TnumeroPhrase pointsAlignes = 419;
inline constexpr TnumeroPhrase pointsNonAlignes = 420;
inline constexpr TnumeroPhrase antecedentNonValide = 421;
inline constexpr TnumeroPhrase sommeCoefficientsNulle = 422;
inline constexpr TnumeroPhrase rapportHomothetieNul = 423;
inline constexpr TnumeroPhrase distanceNegative = 424;
inline constexpr TnumeroPhrase calculImpossible = 425;
inline constexpr TnumeroPhrase courbeSansPoint = 426;
inline constexpr TnumeroPhrase angleNonDefini = 427;
inline constexpr TnumeroPhrase coefficientsNuls = 428;
inline constexpr TnumeroPhrase droitesNonSecantes = 429;
inline constexpr TnumeroPhrase droiteCercleNonSecants = 430;
inline constexpr TnumeroPhrase cerclesNonSecants = 431;
inline constexpr TnumeroPhrase pointHorsDroite = 432;
inline constexpr TnumeroPhrase pointHorsCercle = 433;
inline constexpr TnumeroPhrase nombreSommetsIncorrect = 434;
inline constexpr TnumeroPhrase nombrePointsLieuIncorrect = 435;
inline constexpr TnumeroPhrase pointSurLaDroite = 436;
inline constexpr TnumeroPhrase cerclesConcentriques = 437;
inline constexpr TnumeroPhrase droitePointsConfondus = 438;
inline constexpr TnumeroPhrase vecteursNuls = 439;
inline constexpr TnumeroPhrase arcRayonNul = 440;
inline constexpr TnumeroPhrase droiteParalleleOrdonnees = 441;
inline constexpr TnumeroPhrase premierPointHorsIntersection = 442;
inline constexpr TnumeroPhrase rapportSimilitudeNul = 443;
inline constexpr TnumeroPhrase angleSimilitudeNonDefini = 444;
inline constexpr TnumeroPhrase vecteurRepereNul = 445;
inline constexpr TnumeroPhrase axesNonParallelesAVovi = 446;
inline constexpr TnumeroPhrase dimensionsNegatives = 447;
inline constexpr TnumeroPhrase vecteursRepereColineaires = 448;
inline constexpr TnumeroPhrase bornesIncorrectes = 449;
inline constexpr TnumeroPhrase rayonNegatif = 450;
inline constexpr TnumeroPhrase vecteurNul = 451;
inline constexpr TnumeroPhrase valeurHorsLimites = 452;
inline constexpr TnumeroPhrase indicePremierTermeIncorrect = 453;
inline constexpr TnumeroPhrase angleRotationNonDefini = 454;
inline constexpr TnumeroPhrase pointIndependantDuPilote = 455;
inline constexpr TnumeroPhrase piloteNonValide = 456;
inline constexpr TnumeroPhrase rapportHomothetieIncalculable = 457;
inline constexpr TnumeroPhrase rapportHomothetieHorsLimites = 458;
inline constexpr TnumeroPhrase grapheHorsFenetre = 459;
inline constexpr TnumeroPhrase premierTermeNulNonTrouve = 460;
inline constexpr TnumeroPhrase nombrePointsIncorrect = 541;  // an error of the curve's own settings
}  // namespace raisons

// Tolerances of the incidence tests.
inline constexpr double tolerancePointsConfondus = 1e-6;
inline constexpr double tolerancePointSurDroite = 1e-6;
// Absolute, on the distance to the centre: looser than pointSurCercle's
// relative 1e-6, so that a point constructed on a circle through several
// steps of rounding still counts as on it.
inline constexpr double tolerancePointSurCercleObjet = 1e-4;

// Marks object n undefined for the reason given.
void rendIndefini(TfigureFlatfig& f, int n, TnumeroPhrase raison);

// Points, incidence and distances.

// Midpoint of a pair.
void milieuSegment(const TfigureFlatfig& f, int a, int b, double& x, double& y);
// Target values 1, 2 = (alpha a + beta b) / (alpha + beta); the caller ensures alpha + beta != 0.
void barycentreDeux(TfigureFlatfig& f, int a, int b, double alpha, double beta, int cible);
void barycentreTrois(TfigureFlatfig& f, int a, int b, int c, double alpha, double beta, double gamma, int cible);
// The vectors a->b and a->c are collinear (sontColineaires).
bool troisPointsAlignes(const TfigureFlatfig& f, int a, int b, int c);
// distanceObjets(a, b) < 1e-6.
bool pointsConfondus(const TfigureFlatfig& f, int a, int b);
// The end points of the pairs (a1, b1) and (a2, b2) match within delta (each
// distance strictly below it), in the same or the reverse order.
bool segmentsProches(const TfigureFlatfig& f, int a1, int b1, int a2, int b2, double delta);
// Point a within 1e-6 of the line through b along the pair (b, c); false when
// an object is undefined or the direction is null.
bool pointSurDroite(const TfigureFlatfig& f, int a, int b, int c);
// Point a within 1e-4 of circle b (absolute, on the radius); false when either is undefined.
bool pointSurCercleObjet(const TfigureFlatfig& f, int a, int b);
// Centre of the circle through a, b, c, where the perpendicular bisectors of
// [b c] and [a c] meet; echec (x, y untouched) when a side is null or they do not meet.
void centreCercleCirconscrit(const TfigureFlatfig& f, int a, int b, int c, double& x, double& y, bool& echec);
// Distance from point a to the line through b along the pair (b, c); echec and 0 for a null direction.
double distancePointDroiteObjets(const TfigureFlatfig& f, int a, int b, int c, bool& echec);
// Target values 1, 2 = a + p u + q (-u_y, u_x), u = b - a.
void pointDansRepereSegment(TfigureFlatfig& f, int a, int b, double p, double q, int cible);
// Target values 1, 2: a meeting point of circles a and b, for the target's
// construction (13: the one its second-point bit chooses; 14: the one other
// than its third parent). Undefined 437, 431 or 442.
void intersectionCercles(TfigureFlatfig& f, int a, int b, int cible);

// Transformations: values 1..6 are a..f of x' = a x + b y + c, y' = d x + e y + f.

// The reflection across n_x x + n_y y + k = 0, (n_x, n_y) a unit normal.
void symetrieAxiale(TfigureFlatfig& f, double nx, double ny, double k, int cible);
// The rotation about the target's first parent.
void rotationAutourCentre(TfigureFlatfig& f, int cible, double cosinus, double sinus);
// The same for an angle, in degrees when the target's status bit 0 is set.
void rotationDAngle(TfigureFlatfig& f, int cible, double angle);
// Target values 1, 2 = the image of (x, y) by transformation a.
void imageParTransformation(TfigureFlatfig& f, int a, double x, double y, int cible);

// Coordinate systems (values 1-2 origin, 3-4 and 5-6 axes, 7..10 visible window).

// Components of the vector (x, y) in the axes of system a; unchanged for
// object 4. Axes (nearly) parallel give a finite answer that means nothing.
void coordonneesDansRepere(const TfigureFlatfig& f, int a, double x, double y, double& xr, double& yr);
// Coordinates of point a in system b (relative to its origin).
void coordonneesPointDansRepere(const TfigureFlatfig& f, int a, int b, double& x, double& y);
// Target values 4, 5, 6 = a, b, c of a x + b y = c for the target's parents:
// system, line or point, optional second point. A null direction leaves the
// target undefined with the reason it had.
void equationDroite(TfigureFlatfig& f, int cible);
// Values 7..10 of system a: the smallest and largest coordinates of the
// figure's visible window in it.
void fenetreDansRepere(TfigureFlatfig& f, int a);

// Arcs and polygons.

// Values 1..9 of an arc on a circle (152) or around a centre (153).
void arcSurCercle(TfigureFlatfig& f, int cible);
// The n vertices of the regular polygon of centre a with first vertex b, as
// whole pixels in the target's first n work cells (nothing beyond its cells).
void polygoneRegulier(TfigureFlatfig& f, int a, int b, int n, int cible);

// Expressions of an object.

// Runs expression e (1-based) of object n into value k (and k + 1 for a
// vector or complex result) and answers the first value; a constant
// expression answers the stored value k. A failure makes n undefined (425)
// and answers 0.
double calculeExpressionObjet(TfigureFlatfig& f, int n, int e, int k);
// Runs code entry d of object n with up to 9 argument values (registers 4..12);
// erreur is set on failure.
void evalueCodeObjet(const TfigureFlatfig& f, int n, int d, std::span<const double> arguments, double& resultat1,
                     double& resultat2, std::uint8_t& erreur);
// A figure program loaded as evalueCodeObjet loads entry d, with register 4
// its parameter; false when the entry cannot be read. A constant entry loads
// nothing and is marked constant.
bool chargeCodeObjet(const TfigureFlatfig& f, int n, int d, TprogrammeFigure& programme);
// Runs the record unless it is constant, its error flag cleared first.
void prepareExpression(TprogrammeFigure& programme);

// Numeric measures (constructions 46..52, 60, 163..168) into n's values.
void mesureNumerique(TfigureFlatfig& f, int n);

// Sampled curves and graphs, drawn in coordinate system r: the points go in
// pixels to n's work cells (at most its cell count) and their count to its
// value 2; none leaves n undefined (426). The number of points is value 1 (a
// whole number 2..1500, else 541) and the range values 3, 4 in either order;
// a range clipped to r's visible abscissas (values 7, 8) that becomes empty
// gives 459, a range shorter than 1e-10 gives 449.

// Graph (154) of a function defined by values (parent 2): its table points
// in the range, with the ends of the range when it interpolates; isolated
// points when it does not.
void grapheFonctionParValeurs(TfigureFlatfig& f, int r, int n);
// Graph (154) of any other function, or (177, no number of points) of a
// sequence over the whole indices 0..30000 of the range, at most 1500 of
// them: a real sequence as isolated points (index, term), a complex one as
// the joined points (real part, imaginary part).
void grapheFonction(TfigureFlatfig& f, int r, int n);
// Curves 23 (X(t), Y(t) from code entries 4 and 5), 131 (Y = f(X) from entry
// 4, clipped to the window) and 175 (polar, rho(theta) from entry 4).
void courbeEchantillonnee(TfigureFlatfig& f, int r, int n);

}  // namespace flatfig
