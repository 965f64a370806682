#include "flatfig/proprietes/FXDeTest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "commun/FXBasCal.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;
namespace {

// A polygon given by the list of its vertices: as many vertices as parents.
constexpr TnumeroConstruction polygoneSommets = 155;
// The ends of an arc are taken within this many degrees, in both modes.
constexpr double toleranceAngleArc = 1e-4;

// The tolerances of one comparison. Every comparison is strict (a difference
// equal to the tolerance fails) except that of polygon vertices.
struct Tolerances {
    double distance;          // point to line, point to point, segment ends
    double cercle;            // point to circle or arc; centres, radii and angles of circles and arcs
    double parallele;         // cross product of two unit directions
    double petiteComposante;  // same-sense rule: below it, the x component is not looked at
    double orthogonale;       // dot product of two unit directions
    double valeurs;           // stored values and numbers
    double sommets;           // whole pixel coordinates of polygon vertices (at most this far)
};

Tolerances tolerancesCourantes(const TfigureFlatfig& f) {
    constexpr Tolerances exactes{1e-6, 1e-4, 1e-6, 1e-4, 1e-4, 1e-4, 0.01};
    const double p = precisionTest;
    if (!(p > 0)) return exactes;
    // P pixels in world units: the precision follows what the user sees. A
    // figure not yet drawn has no scale, and keeps the exact distances.
    const bool vue = f.echelle > 0;
    const double distance = vue ? p / f.echelle : exactes.distance;
    const double cercle = vue ? p / f.echelle : exactes.cercle;
    return {distance, cercle, p / 100, p / 100, p / 100, p / 100, p};
}

int nombreSlots(const TargumentsTest& a) { return std::min<int>(a.nombre, capaciteObjetsTest); }

bool indefini(const TfigureFlatfig& f, int objet) {
    return objet != 0 && f.objets[static_cast<std::size_t>(objet)].indefini;
}

struct Direction {
    double x = 0, y = 0;
    bool degeneree = true;
};

// From the first two values of a to those of b, or a's own direction when b is 0.
Direction direction(const TfigureFlatfig& f, int a, int b) {
    Direction d;
    vecteurUnitaire(f, a, b, d.x, d.y, d.degeneree);
    return d;
}

double produitVectoriel(Direction u, Direction v) { return u.x * v.y - v.x * u.y; }

bool directionsParalleles(Direction u, Direction v, const Tolerances& t) {
    return std::fabs(produitVectoriel(u, v)) < t.parallele;
}

bool directionsOrthogonales(Direction u, Direction v, const Tolerances& t) {
    return std::fabs(u.x * v.x + u.y * v.y) < t.orthogonale;
}

// Parallel, then pointing the same way: by the y components when the x
// component of s is too small to tell.
bool memeSens(Direction s, Direction d, const Tolerances& t) {
    if (!directionsParalleles(s, d, t)) return false;
    return std::fabs(s.x) < t.petiteComposante ? s.y * d.y > 0 : s.x * d.x > 0;
}

// Distance from point p to the line through the first two values of b with direction u.
double distanceALaDroite(const TfigureFlatfig& f, int p, int b, Direction u) {
    return distancePointDroite(valeur1(f, p), valeur2(f, p), valeur1(f, b), valeur2(f, b), u.x, u.y);
}

bool valeursProches(const TfigureFlatfig& f, int a, int b, int nombre, double tolerance) {
    for (int j = 1; j <= nombre; ++j)
        if (!(std::fabs(valeurN(f, a, j) - valeurN(f, b, j)) < tolerance)) return false;
    return true;
}

// ---------------------------------------------------------------- the scan

// The list a predicate tests, 1-based: an element is one slot (its object
// in `a`) or a slot pair (`a` and `b`), with its undefined mark.
struct Liste {
    struct Element {
        int a = 0, b = 0;
    };
    int m = 0;
    std::array<Element, capaciteObjetsTest + 1> elements{};
    std::array<bool, capaciteObjetsTest + 1> indefinis{};
    int premierDefini = 0;   // 0 when none
    int dernierDefini = 0;   // m when none
    int premierIndefini = 0; // 0 when none

    bool tousIndefinis() const { return m > 0 && premierDefini == 0; }
    bool aucunIndefini() const { return premierIndefini == 0; }
    int a(int i) const { return elements[static_cast<std::size_t>(i)].a; }
    int b(int i) const { return elements[static_cast<std::size_t>(i)].b; }
    bool indefiniEn(int i) const { return indefinis[static_cast<std::size_t>(i)]; }

    void ajoute(int objetA, int objetB, bool estIndefini) {
        if (m == capaciteObjetsTest) return;
        ++m;
        elements[static_cast<std::size_t>(m)] = {objetA, objetB};
        indefinis[static_cast<std::size_t>(m)] = estIndefini;
    }
    // analyseIndefinis: the first and last defined positions and the first undefined one.
    void analyse() {
        premierDefini = premierIndefini = 0;
        dernierDefini = m;
        for (int i = 1; i <= m; ++i) {
            if (indefiniEn(i)) {
                if (premierIndefini == 0) premierIndefini = i;
            } else {
                if (premierDefini == 0) premierDefini = i;
                dernierDefini = i;
            }
        }
    }
};

// One element per slot, from slot `debut` to slot `fin`.
Liste listeSimple(const TfigureFlatfig& f, const TargumentsTest& a, int debut, int fin) {
    Liste l;
    for (int i = debut; i <= fin; ++i) {
        const int o = a.objets[static_cast<std::size_t>(i)];
        l.ajoute(o, 0, indefini(f, o));
    }
    l.analyse();
    return l;
}

// analyseIndefinisDroites: lines or rays as slot pairs, undefined when the
// first slot is, or when the second is a point that is undefined or gives no
// direction from the first.
Liste listeDroites(const TfigureFlatfig& f, const TargumentsTest& a) {
    Liste l;
    const int n = nombreSlots(a);
    for (int i = 1; i + 1 <= n; i += 2) {
        const int p = a.objets[static_cast<std::size_t>(i)], q = a.objets[static_cast<std::size_t>(i + 1)];
        const bool estIndefini = indefini(f, p) || (q != 0 && (indefini(f, q) || direction(f, p, q).degeneree));
        l.ajoute(p, q, estIndefini);
    }
    l.analyse();
    return l;
}

// Segments as end-point pairs, undefined when either end is.
Liste listeSegments(const TfigureFlatfig& f, const TargumentsTest& a) {
    Liste l;
    const int n = nombreSlots(a);
    for (int i = 1; i + 1 <= n; i += 2) {
        const int p = a.objets[static_cast<std::size_t>(i)], q = a.objets[static_cast<std::size_t>(i + 1)];
        l.ajoute(p, q, indefini(f, p) || indefini(f, q));
    }
    l.analyse();
    return l;
}

// Incidence pattern: the verdict holds until a defined element fails; false
// when there is nothing to compare. Undefined elements make it undetermined
// and are skipped.
bool debutIncidence(const Liste& l, TresultatTest& r) {
    r.verifie = true;
    r.indetermine = l.tousIndefinis() || !l.aucunIndefini();
    return !l.tousIndefinis();
}

// Equality pattern: the same, and when some but not all are undefined, the
// position of the first undefined one.
bool debutEgalite(const Liste& l, TresultatTest& r) {
    r.indefiniCompare = false;
    r.rangIndefini = 0;
    const bool aComparer = debutIncidence(l, r);
    if (aComparer && !l.aucunIndefini()) {
        r.indefiniCompare = true;
        r.rangIndefini = static_cast<std::uint8_t>(l.premierIndefini);
    }
    return aComparer;
}

// Every defined element before the last defined one equals it; undefined
// elements met pass.
template <class Egaux>
bool egauxAuDernierDefini(const Liste& l, Egaux egaux) {
    for (int i = l.premierDefini; i < l.dernierDefini; ++i)
        if (!l.indefiniEn(i) && !egaux(i, l.dernierDefini)) return false;
    return true;
}

// Every defined element after the first defined one equals it.
template <class Egaux>
bool egauxAuPremierDefini(const Liste& l, Egaux egaux) {
    for (int i = l.premierDefini + 1; i <= l.m; ++i)
        if (!l.indefiniEn(i) && !egaux(l.premierDefini, i)) return false;
    return true;
}

// ------------------------------------------------------- points on objects

// The points of slots 1..n-k against a reference made of the last k slots:
// an unusable reference leaves the verdict holding, undetermined.
template <class ReferenceUtilisable, class Sur>
void pointsSurReference(const TfigureFlatfig& f, const TargumentsTest& a, int slotsReference,
                        ReferenceUtilisable referenceUtilisable, Sur sur, TresultatTest& r) {
    const Liste points = listeSimple(f, a, 1, nombreSlots(a) - slotsReference);
    if (!debutIncidence(points, r)) return;
    if (!referenceUtilisable()) {
        r.indetermine = true;
        return;
    }
    for (int i = 1; i <= points.m; ++i) {
        if (!points.indefiniEn(i) && !sur(points.a(i))) {
            r.verifie = false;
            return;
        }
    }
}

int slotDepuisFin(const TargumentsTest& a, int k) {
    const int i = nombreSlots(a) - k;
    return i >= 1 ? a.objets[static_cast<std::size_t>(i)] : 0;
}

// p on the segment [bc]: at an end, or between the ends on their line; a
// segment whose ends coincide holds only the points at its ends.
bool pointSurSegment(const TfigureFlatfig& f, int p, int b, int c, const Tolerances& t) {
    const Direction u = direction(f, b, c), v = direction(f, b, p), w = direction(f, p, c);
    if (w.degeneree || v.degeneree) return true;
    if (u.degeneree) return false;
    return distanceALaDroite(f, p, b, u) < t.distance && memeSens(w, v, t);
}

// p on the ray of origin b (the point of the ray's first slot) and direction u.
bool pointSurDemiDroite(const TfigureFlatfig& f, int p, int b, Direction u, const Tolerances& t) {
    const Direction v = direction(f, b, p);
    if (v.degeneree) return true;
    if (u.degeneree) return false;
    return distanceALaDroite(f, p, b, u) < t.distance && memeSens(u, v, t);
}

bool pointSurCercle(const TfigureFlatfig& f, int p, int c, const Tolerances& t) {
    const double d = std::hypot(valeur1(f, p) - valeur1(f, c), valeur2(f, p) - valeur2(f, c));
    return std::fabs(d - valeur3(f, c)) < t.cercle;
}

// --------------------------------------------------------- numbers

struct Nombre {
    double valeur = 0;
    bool indefini = false;
};

// The number of slot i: its object's value 1, or for a slot of 255 the constant of rank k.
Nombre nombreArgument(const TfigureFlatfig& f, const TargumentsTest& a, int i, int k) {
    const int o = a.objets[static_cast<std::size_t>(i)];
    if (o == emplacementSansObjet) return {a.constantes[static_cast<std::size_t>(k)], false};
    return {valeur1(f, o), indefini(f, o)};
}

// Step 2 of codes 61, 65 and 66: false when one or both of the two compared
// objects are undefined, the verdict then written.
bool deuxDefinis(bool premierIndefini, bool secondIndefini, TresultatTest& r) {
    if (!premierIndefini && !secondIndefini) return true;
    r.verifie = true;
    r.indetermine = true;
    if (premierIndefini != secondIndefini) {
        r.indefiniCompare = true;
        r.rangIndefini = premierIndefini ? 1 : 2;
    }
    return false;
}

// An interval or index range that cannot be used: the caller's verdict stays.
void intervalleInutilisable(TresultatTest& r) {
    r.indetermine = true;
    r.indefiniCompare = true;
    r.rangIndefini = rangIntervalleInutilisable;
}

void effaceIndefinisEgalite(TresultatTest& r) {
    r.indetermine = false;
    r.indefiniCompare = false;
    r.rangIndefini = 0;
}

// Functions or sequences s and t agree at x: both undefined, or both defined
// with values (and, when asked, second components) closer than the tolerance.
bool concordent(const TfigureFlatfig& f, int s, int t, double x, double tolerance, bool avecSecondes) {
    std::uint8_t erreurS = 0, erreurT = 0;
    double vs = 0, ws = 0, vt = 0, wt = 0;
    appelleFonctionUtilisateur(f, s, erreurS, x, 0, 0, vs, ws);
    appelleFonctionUtilisateur(f, t, erreurT, x, 0, 0, vt, wt);
    if (erreurS != 0 || erreurT != 0) return erreurS != 0 && erreurT != 0;
    return std::fabs(vs - vt) < tolerance && (!avecSecondes || std::fabs(ws - wt) < tolerance);
}

// fonctionsEgalesSurIntervalle: m abscissas evenly spread over [lo, hi], both
// ends included; one sample is the abscissa lo alone, none does not hold.
bool fonctionsEgalesSurIntervalle(const TfigureFlatfig& f, int s, int t, double a, double b, int m,
                                  double tolerance) {
    if (m <= 0) return false;
    const double lo = std::min(a, b), hi = std::max(a, b);
    for (int j = 1; j <= m; ++j) {
        const double x = m == 1 ? lo : lo + (j - 1) * (hi - lo) / (m - 1);
        if (!concordent(f, s, t, x, tolerance, true)) return false;
    }
    return true;
}

// suitesEgalesSurIndices: every whole index from the lower to the upper one.
// The count is a 64-bit quantity: any range of indices is walked whole.
bool suitesEgalesSurIndices(const TfigureFlatfig& f, int s, int t, std::int64_t i, std::int64_t j, double tolerance) {
    const std::int64_t lo = std::min(i, j), hi = std::max(i, j);
    for (std::int64_t k = lo; k <= hi; ++k)
        if (!concordent(f, s, t, static_cast<double>(k), tolerance, false)) return false;
    return true;
}

// An index usable by code 66: defined, at least 0, within 0.1 of a whole
// number, and small enough to count (32-bit).
bool indiceUtilisable(const Nombre& n) {
    if (n.indefini || !std::isfinite(n.valeur) || n.valeur < 0) return false;
    const double entier = std::nearbyint(n.valeur);
    return std::fabs(n.valeur - entier) <= 0.1 && entier <= std::numeric_limits<std::int32_t>::max();
}

// --------------------------------------------------------- polygons

// The screen vertices of polygon p in the figure's pixel work list; false
// when they cannot be read.
bool sommetsPolygone(const TfigureFlatfig& f, int p, std::vector<TpointCourbe>& sommets) {
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(p)];
    const double compte = o.construction == polygoneSommets ? o.nombreParents : std::trunc(valeur1(f, p));
    if (!(compte >= 0 && compte <= o.nombreCellules) || !f.tamponTravail || o.premiereCellule == 0 ||
        o.premiereCellule + compte - 1 > capaciteCellules)
        return false;
    const int n = static_cast<int>(compte);
    sommets.assign(&f.tamponTravail[o.premiereCellule], &f.tamponTravail[o.premiereCellule] + n);
    return true;
}

bool sommetsProches(const TpointCourbe& v, const TpointCourbe& w, double tolerance) {
    return std::fabs(static_cast<double>(v.x) - w.x) <= tolerance && std::fabs(static_cast<double>(v.y) - w.y) <= tolerance;
}

// V and W, 0-based, hold the same vertices: W's first vertex matching V's
// first fixes the alignment, then forward, else backward, cyclically.
bool polygonesConcordent(const std::vector<TpointCourbe>& V, const std::vector<TpointCourbe>& W, double tolerance) {
    const std::size_t n = V.size();
    if (n != W.size() || n == 0) return false;
    std::size_t m = 0;
    while (m < n && !sommetsProches(V[0], W[m], tolerance)) ++m;
    if (m == n) return false;
    bool avant = true, arriere = true;
    for (std::size_t i = 1; i < n; ++i) {
        avant = avant && sommetsProches(V[i], W[(m + i) % n], tolerance);
        arriere = arriere && sommetsProches(V[i], W[(m + n - i) % n], tolerance);
    }
    return avant || arriere;
}

// ------------------------------------------ objects compared value by value

void valeursEgales(const TfigureFlatfig& f, const TargumentsTest& a, int nombreValeurs, double tolerance,
                   TresultatTest& r) {
    const Liste l = listeSimple(f, a, 1, nombreSlots(a));
    if (!debutEgalite(l, r)) return;
    r.verifie = egauxAuPremierDefini(l, [&](int i, int j) { return valeursProches(f, l.a(i), l.a(j), nombreValeurs, tolerance); });
}

}  // namespace

bool angleDansArc(double angle, double debut, double fin) {
    double etendue = fin - debut, ecart = angle - debut;
    if (etendue < 0) etendue += 360;
    if (ecart < 0) ecart += 360;
    // Just before the start the offset has gone round to nearly 360.
    const bool auDebut = std::fabs(ecart) < toleranceAngleArc || std::fabs(ecart - 360) < toleranceAngleArc;
    return auDebut || std::fabs(ecart - etendue) < toleranceAngleArc || (ecart >= 0 && ecart <= etendue);
}

void testePointsSurDroite(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const int b = slotDepuisFin(a, 1), c = slotDepuisFin(a, 0);
    const Direction u = direction(f, b, c);
    pointsSurReference(
        f, a, 2, [&] { return !indefini(f, b) && !indefini(f, c) && !u.degeneree; },
        [&](int p) { return distanceALaDroite(f, p, b, u) < t.distance; }, r);
}

void testePointsSurSegment(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const int b = slotDepuisFin(a, 1), c = slotDepuisFin(a, 0);
    pointsSurReference(
        f, a, 2, [&] { return !indefini(f, b) && !indefini(f, c); },
        [&](int p) { return pointSurSegment(f, p, b, c, t); }, r);
}

void testePointsSurDemiDroite(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const int b = slotDepuisFin(a, 1), c = slotDepuisFin(a, 0);
    const Direction u = direction(f, b, c);
    pointsSurReference(
        f, a, 2, [&] { return !indefini(f, b) && !indefini(f, c) && !u.degeneree; },
        [&](int p) { return pointSurDemiDroite(f, p, b, u, t); }, r);
}

void testePointsSurCercle(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const int c = slotDepuisFin(a, 0);
    pointsSurReference(
        f, a, 1, [&] { return !indefini(f, c); }, [&](int p) { return pointSurCercle(f, p, c, t); }, r);
}

void testePointsSurArc(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const int c = slotDepuisFin(a, 0);
    auto surArc = [&](int p) {
        if (!pointSurCercle(f, p, c, t)) return false;
        // A point at the centre has no angle: it lies on the arc only when
        // the radius is below the tolerance, which the distance test has
        // just found.
        const Direction u = direction(f, c, p);
        if (u.degeneree) return true;
        return angleDansArc(angleEnDegres(u.x, u.y), valeur4(f, c), valeur5(f, c));
    };
    pointsSurReference(f, a, 1, [&] { return !indefini(f, c); }, surArc, r);
}

void testePointsConfondus(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const Liste l = listeSimple(f, a, 1, nombreSlots(a));
    if (!debutEgalite(l, r)) return;
    r.verifie = egauxAuDernierDefini(l, [&](int i, int j) { return distanceObjets(f, l.a(i), l.a(j)) < t.distance; });
}

void testeDroitesParalleles(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const Liste l = listeDroites(f, a);
    if (!debutIncidence(l, r)) return;
    r.verifie = egauxAuDernierDefini(l, [&](int i, int j) {
        return directionsParalleles(direction(f, l.a(i), l.b(i)), direction(f, l.a(j), l.b(j)), t);
    });
}

void testeDroitesOrthogonales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const Liste l = listeDroites(f, a);
    if (!debutIncidence(l, r) || l.m == 0 || l.indefiniEn(l.m)) return;
    const Direction derniere = direction(f, l.a(l.m), l.b(l.m));
    // The first comparison is always made: a single line meets itself.
    int i = l.premierDefini;
    do {
        if (!l.indefiniEn(i) && !directionsOrthogonales(direction(f, l.a(i), l.b(i)), derniere, t)) {
            r.verifie = false;
            return;
        }
        ++i;
    } while (i < l.m);
    r.verifie = true;
}

void testeDroitesEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const Liste l = listeDroites(f, a);
    if (!debutEgalite(l, r)) return;
    r.verifie = egauxAuDernierDefini(l, [&](int i, int j) {
        const Direction reference = direction(f, l.a(j), l.b(j));
        return directionsParalleles(direction(f, l.a(i), l.b(i)), reference, t) &&
               distanceALaDroite(f, l.a(i), l.a(j), reference) < t.distance;
    });
}

void testeDemiDroitesEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const Liste l = listeDroites(f, a);
    if (!debutEgalite(l, r)) return;
    r.verifie = egauxAuDernierDefini(l, [&](int i, int j) {
        return memeSens(direction(f, l.a(i), l.b(i)), direction(f, l.a(j), l.b(j)), t) &&
               distanceObjets(f, l.a(i), l.a(j)) < t.distance;
    });
}

void testeSegmentsEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Tolerances t = tolerancesCourantes(f);
    const Liste l = listeSegments(f, a);
    if (!debutEgalite(l, r)) return;
    r.verifie = egauxAuDernierDefini(l, [&](int i, int j) { return segmentsProches(f, l.a(i), l.b(i), l.a(j), l.b(j), t.distance); });
}

void testeCerclesEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    valeursEgales(f, a, 3, tolerancesCourantes(f).cercle, r);
}

void testeArcsEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    valeursEgales(f, a, 5, tolerancesCourantes(f).cercle, r);
}

void testeVecteursEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    valeursEgales(f, a, 2, tolerancesCourantes(f).valeurs, r);
}

void testePolygonesEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    const Liste l = listeSimple(f, a, 1, std::min(nombreSlots(a), 2));
    if (!debutEgalite(l, r) || !l.aucunIndefini()) return;
    std::vector<TpointCourbe> V, W;
    r.verifie = l.m == 2 && sommetsPolygone(f, l.a(1), V) && sommetsPolygone(f, l.a(2), W) &&
                polygonesConcordent(V, W, tolerancesCourantes(f).sommets);
}

void testeRectanglesEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    valeursEgales(f, a, 4, tolerancesCourantes(f).valeurs, r);
}

void testeDemiPlansEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    valeursEgales(f, a, 4, tolerancesCourantes(f).valeurs, r);
}

void testeTransformationsEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    valeursEgales(f, a, 6, tolerancesCourantes(f).valeurs, r);
}

void testeReelsEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    effaceIndefinisEgalite(r);
    const Nombre x = nombreArgument(f, a, 1, 1), y = nombreArgument(f, a, 2, 2);
    if (!deuxDefinis(x.indefini, y.indefini, r)) return;
    r.verifie = std::fabs(x.valeur - y.valeur) < tolerancesCourantes(f).valeurs;
}

void testeOrdre(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    r.indetermine = false;
    const Nombre x = nombreArgument(f, a, 1, 1), y = nombreArgument(f, a, 2, 2);
    if (x.indefini || y.indefini) {
        r.verifie = true;
        r.indetermine = true;
        return;
    }
    r.verifie = x.valeur <= y.valeur;
}

void testeFonctionsEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    effaceIndefinisEgalite(r);
    const Nombre borneA = nombreArgument(f, a, 3, 1), borneB = nombreArgument(f, a, 4, 2);
    const Nombre echantillons = nombreArgument(f, a, 5, 3);
    if (borneA.indefini || borneB.indefini || echantillons.indefini || !std::isfinite(echantillons.valeur) ||
        echantillons.valeur < 0 || echantillons.valeur > echantillonsFonctionMax) {
        intervalleInutilisable(r);
        return;
    }
    const int s = a.objets[1], u = a.objets[2];
    if (!deuxDefinis(indefini(f, s), indefini(f, u), r)) return;
    const int m = static_cast<int>(std::nearbyint(echantillons.valeur));
    r.verifie = fonctionsEgalesSurIntervalle(f, s, u, borneA.valeur, borneB.valeur, m, tolerancesCourantes(f).valeurs);
}

void testeSuitesEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    effaceIndefinisEgalite(r);
    const Nombre i = nombreArgument(f, a, 3, 1), j = nombreArgument(f, a, 4, 2);
    if (!indiceUtilisable(i) || !indiceUtilisable(j)) {
        intervalleInutilisable(r);
        return;
    }
    const int s = a.objets[1], u = a.objets[2];
    if (!deuxDefinis(indefini(f, s), indefini(f, u), r)) return;
    r.verifie = suitesEgalesSurIndices(f, s, u, static_cast<std::int64_t>(std::nearbyint(i.valeur)),
                                       static_cast<std::int64_t>(std::nearbyint(j.valeur)), tolerancesCourantes(f).valeurs);
}

void testeUnitesEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    valeursEgales(f, a, 1, tolerancesCourantes(f).valeurs, r);
}

void testeReperesEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r) {
    valeursEgales(f, a, 6, tolerancesCourantes(f).valeurs, r);
}

}  // namespace flatfig
