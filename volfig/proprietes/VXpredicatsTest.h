#pragma once
// The predicates the elementary property tests of a space figure share:
// the tolerance of the current test, collinearity, same direction,
// orthogonality, negligible distance, a point on a line, half-line, segment
// or plane, closeness of tuples and of object values, the image of a point
// by a transformation object, the agreement of two functions or sequences,
// and which arguments of a list are undefined. Every comparison is strict:
// a difference equal to the tolerance fails. Nothing here changes the
// figure or reports anything.
#include <array>
#include <cstdint>
#include <span>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/proprietes/VXdemandeTest.h"

namespace volfig {

// The percentage of the current test, 0..255 (0: the fixed defaults).
extern double tolerancePourcent;
void fixeTolerance(int pourcent);

// The figure's pixels per world unit in its current view; before any view
// was computed, what the view's unit ratio and the window give.
double pixelsParUniteFigure(const TfigureVolfig& f);
// tolerancePourcent pixels in world units, or the default when it is 0.
double toleranceDistance(const TfigureVolfig& f, double defaut);
// 0.01 x tolerancePourcent, or the default when it is 0.
double toleranceRelative(double defaut);

bool colineairesTolerance(const Tvecteur& u, const Tvecteur& v);
// colineaires (1e-8) when the percentage is 0, else colineairesTolerance.
bool colineairesTest(const Tvecteur& u, const Tvecteur& v);
// Collinear (exactly / within the tolerance) and pointing the same way: the
// sign of the dot product, whatever the direction in space.
bool memeSens(const Tvecteur& u, const Tvecteur& v);
bool memeSensTolerance(const Tvecteur& u, const Tvecteur& v);
bool memeSensTest(const Tvecteur& u, const Tvecteur& v);
// |u . v| below the relative tolerance (default 1e-4).
bool orthogonauxTolerance(const Tvecteur& u, const Tvecteur& v);
bool distanceNegligeable(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b);

// A, B: two points, or an object carrying its own line and 0.
bool surDroite(const TfigureVolfig& f, std::uint8_t m, std::uint8_t a, std::uint8_t b);
bool surDemiDroite(const TfigureVolfig& f, std::uint8_t m, std::uint8_t a, std::uint8_t b);
bool surSegment(const TfigureVolfig& f, std::uint8_t m, std::uint8_t a, std::uint8_t b);
// |n . P + D| below the relative tolerance (default 1e-6).
bool pointDansPlan(const Tvecteur& normale, double constante, const Tvecteur& p);

bool procheN(std::span<const double> a, std::span<const double> b, double tolerance);
// Values 1..n of a and b (n at most 12) each closer than the tolerance.
bool valeursProches(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, int n, double tolerance);
// The values of T read as a 3 x 4 affine matrix, each row led by its constant.
Tvecteur imageParTransformation(const TfigureVolfig& f, std::uint8_t m, std::uint8_t t);
// N samples (rounded; at least 2, else false) from min(a, b) to max(a, b).
bool fonctionsConfondues(const TfigureVolfig& f, std::uint8_t fn, std::uint8_t g, double a, double b, double n,
                         double tolerance);
// Every integer of [m, M] (rounded, exchanged when needed); ranges of more
// than maxTermesComparesSuites integers are refused (false).
inline constexpr long long maxTermesComparesSuites = 1048320;
bool suitesConfondues(const TfigureVolfig& f, std::uint8_t u, std::uint8_t v, double m, double mm,
                      double tolerance);

// Which positions 1..count of a list are undefined.
struct TanalyseArguments {
    int premierDefini = 1;
    int dernierDefini = 0;
    int premierIndefini = 0;
    bool tousIndefinis = true;
    bool tousDefinis = false;
};
TanalyseArguments analyseArguments(std::span<const bool> indefinis);
bool objetIndefini(const TfigureVolfig& f, std::uint8_t a);
// The list's entries from `debut` (1-based), `nombre` positions.
TanalyseArguments analyseObjets(const TfigureVolfig& f, const TargumentsTest& a, int debut, int nombre);
// Pairs (2k - 1, 2k) of the first `entrees` entries: undefined when an
// object is, or the two points coincide.
TanalyseArguments analyseCouples(const TfigureVolfig& f, const TargumentsTest& a, int entrees);
// Triples (3k - 2 .. 3k): undefined when an object is, or the points are aligned.
TanalyseArguments analyseTriplets(const TfigureVolfig& f, const TargumentsTest& a, int entrees);

}  // namespace volfig
