/*
 * Decides whether geometric and numeric relations hold between a figure's objects, within a
 * threshold, and sorts a test's arguments into defined and undefined ones. One global setting,
 * shared by all figures, drives the thresholds: at 0 the predicates use their own small defaults,
 * otherwise it is read as pixels for distances and as hundredths for relative comparisons.
 * Incidence predicates first refuse undefined indices, then build unit vectors and measure
 * distances. The argument analyses turn single objects, pairs or triples into a list of flags,
 * which one common routine summarises.
 */
#include "volfig/proprietes/VXpredicatsTest.h"

#include <algorithm>
#include <cmath>

#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

double tolerancePourcent = 0;

// Out-of-range settings are clamped, so -3 gives 0 (the default thresholds) and 300 gives 255.
void fixeTolerance(int pourcent) { tolerancePourcent = std::clamp(pourcent, 0, 255); }

// The figure's own scale wins when it is positive and finite, then one derived from the smaller
// window side. The final 1.0 keeps the result positive and finite, since toleranceDistance divides
// by it.
double pixelsParUniteFigure(const TfigureVolfig& f) {
    if (f.pixelsParUnite > 0 && std::isfinite(f.pixelsParUnite)) return f.pixelsParUnite;
    const double p = std::min(f.fenetre.largeurFenetre, f.fenetre.hauteurFenetre) * f.rapportUnite;
    return p > 0 && std::isfinite(p) ? p : 1.0;
}

// The setting counts as pixels here: 5 at 50 pixels per unit accepts gaps below 0.1 unit.
double toleranceDistance(const TfigureVolfig& f, double defaut) {
    return tolerancePourcent == 0 ? defaut : tolerancePourcent / pixelsParUniteFigure(f);
}

double toleranceRelative(double defaut) { return tolerancePourcent == 0 ? defaut : 0.01 * tolerancePourcent; }

// Bounds each component of the cross product. Nothing is divided by the lengths, so the threshold
// is relative only for unit vectors. At setting 0 the bound is 0 and the strict comparison refuses
// everything, hence the switch in colineairesTest.
bool colineairesTolerance(const Tvecteur& u, const Tvecteur& v) {
    const double t = 0.01 * tolerancePourcent;
    return std::abs(u.y * v.z - u.z * v.y) < t && std::abs(u.x * v.z - u.z * v.x) < t &&
           std::abs(u.x * v.y - u.y * v.x) < t;
}

bool colineairesTest(const Tvecteur& u, const Tvecteur& v) {
    return tolerancePourcent == 0 ? colineaires(u, v) : colineairesTolerance(u, v);
}

// The sense of two collinear vectors from the sign of their dot product, so
// that a direction along any axis, the vertical one included, is read.
bool memeSens(const Tvecteur& u, const Tvecteur& v) { return colineaires(u, v) && produitScalaire(u, v) > 0; }

bool memeSensTolerance(const Tvecteur& u, const Tvecteur& v) {
    // A null vector passes the collinearity bound; the strictly positive dot product is what
    // rejects it.
    return colineairesTolerance(u, v) && produitScalaire(u, v) > 0;
}

bool memeSensTest(const Tvecteur& u, const Tvecteur& v) {
    return tolerancePourcent == 0 ? memeSens(u, v) : memeSensTolerance(u, v);
}

bool orthogonauxTolerance(const Tvecteur& u, const Tvecteur& v) {
    return std::abs(produitScalaire(u, v)) < toleranceRelative(1e-4);
}

bool distanceNegligeable(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b) {
    return distanceObjets(f, a, b) < toleranceDistance(f, 1e-4);
}

// Index 0 counts as defined, because it marks an argument left out; callers that need an object
// test for 0 themselves. The bounds are checked before the table is read.
bool objetIndefini(const TfigureVolfig& f, std::uint8_t a) {
    return a != 0 && (a == entreeVide || a > f.nombreObjets || f.objets[a].indefini != 0);
}

namespace {

Tvecteur point(const TfigureVolfig& f, std::uint8_t a) { return {valeur1(f, a), valeur2(f, a), valeur3(f, a)}; }

// Only b may be 0, in which case a alone carries the direction.
bool incidenceIndefinie(const TfigureVolfig& f, std::uint8_t m, std::uint8_t a, std::uint8_t b) {
    return m == 0 || a == 0 || objetIndefini(f, m) || objetIndefini(f, a) || objetIndefini(f, b);
}

}  // namespace

bool surDroite(const TfigureVolfig& f, std::uint8_t m, std::uint8_t a, std::uint8_t b) {
    if (incidenceIndefinie(f, m, a, b)) return false;
    Tvecteur d;
    std::uint8_t degenere = 0;
    vecteurUnitaire(f, a, b, d, degenere);
    if (degenere != 0) return false;
    return distanceADroite(point(f, m) - point(f, a), d) < toleranceDistance(f, 1e-4);
}

bool surDemiDroite(const TfigureVolfig& f, std::uint8_t m, std::uint8_t a, std::uint8_t b) {
    if (incidenceIndefinie(f, m, a, b)) return false;
    Tvecteur u1, u2;
    std::uint8_t d1 = 0, d2 = 0;
    vecteurUnitaire(f, a, b, u1, d1);
    vecteurUnitaire(f, a, m, u2, d2);
    // A point lying on the origin gives no direction to compare, so it is accepted here, before a
    // degenerate ray is refused.
    if (d2 != 0) return true;
    if (d1 != 0) return false;
    return distanceADroite(point(f, m) - point(f, a), u1) < toleranceDistance(f, 1e-6) && memeSensTest(u1, u2);
}

// Between the ends, the directions a to m and m to b agree. With a at 0 and b at 4, m at 1 gives
// two equal senses, while m at 6 gives opposite ones. An m at either end has a null vector and is
// accepted first.
bool surSegment(const TfigureVolfig& f, std::uint8_t m, std::uint8_t a, std::uint8_t b) {
    if (incidenceIndefinie(f, m, a, b) || b == 0) return false;
    Tvecteur u1, u2, u3;
    std::uint8_t d1 = 0, d2 = 0, d3 = 0;
    vecteurUnitaire(f, a, b, u1, d1);
    vecteurUnitaire(f, a, m, u2, d2);
    vecteurUnitaire(f, m, b, u3, d3);
    if (d3 != 0 || d2 != 0) return true;
    if (d1 != 0) return false;
    return distanceADroite(point(f, m) - point(f, a), u1) < toleranceDistance(f, 1e-6) && memeSensTest(u3, u2);
}

// The plane is normal·p + constant = 0; the left side is a true distance only when the normal has
// length 1.
bool pointDansPlan(const Tvecteur& normale, double constante, const Tvecteur& p) {
    return std::abs(produitScalaire(normale, p) + constante) < toleranceRelative(1e-6);
}

// Compares up to the shorter length, so an empty list agrees with anything. The negated comparison
// makes a NaN fail.
bool procheN(std::span<const double> a, std::span<const double> b, double tolerance) {
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
        if (!(std::abs(a[k] - b[k]) < tolerance)) return false;
    return true;
}

bool valeursProches(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, int n, double tolerance) {
    for (int k = 1; k <= std::min(n, 12); ++k)
        if (!(std::abs(valeur(f, a, k) - valeur(f, b, k)) < tolerance)) return false;
    return true;
}

// Values 1 to 12 of t form three rows of four: a constant term, then the factors of x, y and z.
// The rows start at 1, 5 and 9.
Tvecteur imageParTransformation(const TfigureVolfig& f, std::uint8_t m, std::uint8_t t) {
    const Tvecteur p = point(f, m);
    auto ligne = [&](int k) {
        return valeur(f, t, k) + valeur(f, t, k + 1) * p.x + valeur(f, t, k + 2) * p.y + valeur(f, t, k + 3) * p.z;
    };
    return {ligne(1), ligne(5), ligne(9)};
}

namespace {

// Both undefined agree; one undefined does not; else within the tolerance.
bool echantillonsAccordes(const TfigureVolfig& f, std::uint8_t u, std::uint8_t v, double x, double tolerance) {
    std::uint8_t eu = 0, ev = 0;
    double ru = 0, rv = 0;
    appelleFonctionUtilisateur(f, u, eu, ru, x);
    appelleFonctionUtilisateur(f, v, ev, rv, x);
    if (eu != 0 || ev != 0) return eu != 0 && ev != 0;
    return std::abs(ru - rv) < tolerance;
}

}  // namespace

bool fonctionsConfondues(const TfigureVolfig& f, std::uint8_t fn, std::uint8_t g, double a, double b, double n,
                         double tolerance) {
    // Two samples at least are needed to space them; a count that is not a
    // number the tests can walk is refused rather than divided by.
    if (!(n >= 2 && n <= 1e6)) return false;
    const long long nombre = std::llrint(std::nearbyint(n));
    if (nombre < 2) return false;
    const double bas = std::min(a, b), haut = std::max(a, b);
    // Both ends are sampled: from 0 to 1 with 5 samples the step is 0.25. The bounds may come in
    // either order.
    const double pas = (haut - bas) / static_cast<double>(nombre - 1);
    for (long long k = 1; k <= nombre; ++k)
        if (!echantillonsAccordes(f, fn, g, bas + static_cast<double>(k - 1) * pas, tolerance)) return false;
    return true;
}

bool suitesConfondues(const TfigureVolfig& f, std::uint8_t u, std::uint8_t v, double m, double mm,
                      double tolerance) {
    // Tested before rounding, since llrint has no usable result for an infinity or a NaN.
    if (!std::isfinite(m) || !std::isfinite(mm)) return false;
    double bas = std::nearbyint(m), haut = std::nearbyint(mm);
    if (haut < bas) std::swap(bas, haut);
    // A wide counter, and a bound on the range: more terms than a sequence
    // computes from its first index are refused.
    if (haut - bas >= static_cast<double>(maxTermesComparesSuites)) return false;
    // Both end indices are compared, so 2 to 5 checks four terms.
    for (long long k = std::llrint(bas); k <= std::llrint(haut); ++k)
        if (!echantillonsAccordes(f, u, v, static_cast<double>(k), tolerance)) return false;
    return true;
}

// Ranks start at 1. Flags {true, false, false, true} give first undefined 1, first defined 2, last
// defined 3. With no defined entry the last defined rank stays n, and an empty list counts as all
// undefined, not all defined.
TanalyseArguments analyseArguments(std::span<const bool> indefinis) {
    TanalyseArguments r;
    const int n = static_cast<int>(indefinis.size());
    r.dernierDefini = n;
    bool unDefini = false;
    for (int k = 1; k <= n; ++k) {
        if (indefinis[static_cast<std::size_t>(k - 1)]) {
            if (r.premierIndefini == 0) r.premierIndefini = k;
        } else {
            if (!unDefini) r.premierDefini = k;
            unDefini = true;
        }
    }
    if (unDefini)
        for (int k = n; k >= 1; --k)
            if (!indefinis[static_cast<std::size_t>(k - 1)]) {
                r.dernierDefini = k;
                break;
            }
    r.tousIndefinis = !unDefini;
    r.tousDefinis = unDefini && r.premierIndefini == 0;
    return r;
}

TanalyseArguments analyseObjets(const TfigureVolfig& f, const TargumentsTest& a, int debut, int nombre) {
    std::array<bool, capaciteEntreesTest> indefinis{};
    // Keeps debut + k within the last entry, entries being numbered from 1.
    nombre = std::clamp(nombre, 0, capaciteEntreesTest - debut + 1);
    for (int k = 0; k < nombre; ++k) indefinis[static_cast<std::size_t>(k)] = objetIndefini(f, a.objets[debut + k]);
    return analyseArguments({indefinis.data(), static_cast<std::size_t>(nombre)});
}

TanalyseArguments analyseCouples(const TfigureVolfig& f, const TargumentsTest& a, int entrees) {
    std::array<bool, capaciteEntreesTest / 2> indefinis{};
    // An odd entry left over is ignored: 5 entries make 2 pairs.
    const int n = std::clamp(entrees, 0, capaciteEntreesTest) / 2;
    for (int k = 1; k <= n; ++k) {
        const std::uint8_t p = a.objets[2 * k - 1], q = a.objets[2 * k];
        // The first member is required, the second may be 0. The unit vector is asked for only
        // once both indices are known to be defined, and a pair without a direction counts as
        // undefined.
        bool indefini = objetIndefini(f, p) || p == 0 || (q != 0 && objetIndefini(f, q));
        if (!indefini) {
            Tvecteur v;
            std::uint8_t degenere = 0;
            vecteurUnitaire(f, p, q, v, degenere);
            indefini = degenere != 0;
        }
        indefinis[static_cast<std::size_t>(k - 1)] = indefini;
    }
    return analyseArguments({indefinis.data(), static_cast<std::size_t>(n)});
}

TanalyseArguments analyseTriplets(const TfigureVolfig& f, const TargumentsTest& a, int entrees) {
    std::array<bool, capaciteEntreesTest / 3> indefinis{};
    const int n = std::clamp(entrees, 0, capaciteEntreesTest) / 3;
    for (int k = 1; k <= n; ++k) {
        const std::uint8_t p = a.objets[3 * k - 2], q = a.objets[3 * k - 1], r = a.objets[3 * k];
        bool indefini = objetIndefini(f, p) || p == 0;
        // With q at 0 the first object stands alone and r is not looked at. Otherwise all three
        // must be defined and not aligned, as aligned points fix no plane.
        if (!indefini && q != 0)
            indefini = objetIndefini(f, q) || objetIndefini(f, r) || r == 0 || alignesTroisObjets(f, p, q, r);
        indefinis[static_cast<std::size_t>(k - 1)] = indefini;
    }
    return analyseArguments({indefinis.data(), static_cast<std::size_t>(n)});
}

}  // namespace volfig
