/*
 * Works backwards from a wanted value or place to the parameters that would put a free object
 * there. calculeParametresObjetLibre checks the object and the inputs, then chooses the
 * computation by construction, leaving intervals, lines and arcs to helpers. Bounded results pass
 * through rameneEntreZeroEtUn, which absorbs small overshoots and reports larger ones, and a
 * refusal is passed on through erreur. The figure is only read; the shared state written here is
 * argumentMessage1.
 */
#include "flatfig/langage/FXparametresObjetLibre.h"

#include <algorithm>
#include <cmath>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXtexFig.h"
#include "commun/FXBasCal.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;
namespace {

namespace k = constructions;

constexpr double toleranceBornes = 1e-10;
constexpr double toleranceDirection = 1e-8;
constexpr double toleranceRayon = 1e-10;   // absolute: the place must be on the circle itself
constexpr double toleranceSortieFraction = 1e-6;  // below 0, and behind a ray's origin
constexpr double fractionMax = 1.000001;
constexpr double ecartArrondiMax = 0.5;
// Just under the largest signed 64-bit integer, about 9.22e18, so a value that passes can be
// rounded to that type without overflow.
constexpr double entierMax = 9e18;

// Rounding of a coordinate or an abscissa that must be whole: false when x is
// farther than 0.5 from its rounding (a half is accepted).
bool entierPixel(double x, double& entier) {
    // Written before the test, so a refused value still leaves its rounding in the caller's
    // variable.
    entier = arrondiPixel(x);
    return std::isfinite(x) && std::fabs(x - entier) <= ecartArrondiMax;
}

// Angle of (dx, dy) around a centre at distance d, in radians in [-pi, pi];
// the centre itself (a circle of radius zero) has every angle and takes 0.
double angleAutourCentre(double dx, double dy, double d) {
    if (d < toleranceBornes) return 0;
    const double a = arcCosinus(dx / d);
    // The arc cosine covers only the upper half turn, so the sign of dy chooses the side: (0, -2)
    // at distance 2 gives -pi/2.
    return dy < 0 ? -a : a;
}

// A variable whose interval [lo, hi] has no width reaches only its upper
// bound, at the parameter 0: true when that settles the answer.
bool intervalleNul(double d, double x, double hi, double& t, TnumeroPhrase& erreur) {
    // The width is compared without its sign because the bounds may be given in either order. The
    // result true also covers a refusal, so the caller must return in both cases.
    if (std::fabs(d) >= toleranceBornes) return false;
    if (std::fabs(x - hi) <= toleranceBornes) t = 0;
    else erreur = erreurAffectationImpossible;
    return true;
}

void reelDansIntervalle(const TfigureFlatfig& f, int n, double x, double& t, TnumeroPhrase& erreur) {
    const double lo = valeur2(f, n), hi = valeur3(f, n), d = hi - lo;
    if (intervalleNul(d, x, hi, t, erreur)) return;
    // Reversed bounds work too, since both signs change together: from 10 to 0, x = 4 gives -6 /
    // -10 = 0.6.
    t = (x - lo) / d;
    if (etatBit4(f.objets[static_cast<std::size_t>(n)])) {
        // A cyclic variable wraps: only the fraction of a turn counts.
        t -= std::trunc(t);
        // On [0, 10], 23 gives 2.3 then 0.3, and -3 gives -0.3 then 0.7. A negative remainder
        // within the tolerance becomes 0 instead of jumping to almost 1. The upper bound itself, t
        // = 1, wraps to 0.
        if (t < 0) t = t < -toleranceBornes ? t + 1 : 0;
    }
    if (rameneEntreZeroEtUn(t)) erreur = erreurAffectationImpossible;
}

void entierDansIntervalle(const TfigureFlatfig& f, int n, double x, double& t, TnumeroPhrase& erreur) {
    const double lo = valeur2(f, n), hi = valeur3(f, n), d = hi - lo;
    if (intervalleNul(d, x, hi, t, erreur)) return;
    // Must come before the conversion to a 64-bit integer, which could not hold a larger value.
    if (std::fabs(x) > entierMax) {
        erreur = erreurAffectationImpossible;
        return;
    }
    const double entier = static_cast<double>(arrondiEntierLong(x));
    if (std::fabs(x - entier) > ecartArrondiMax) {
        erreur = erreurAffectationImpossible;
        return;
    }
    t = (entier - lo) / d;
    // An integer already inside the interval is finished here, cyclic or not, so a cyclic variable
    // can keep its upper bound at t = 1. Otherwise t is left unclamped and is either refused or
    // recomputed below.
    if (!rameneEntreZeroEtUn(t)) return;
    if (!etatBit4(f.objets[static_cast<std::size_t>(n)])) {
        erreur = erreurAffectationImpossible;
        return;
    }
    // Cyclic: the integer of the interval congruent to the one wanted.
    std::int64_t premier = 0;
    const std::int64_t nombre = nombreEntiersIntervalle(f, n, premier);
    // An interval such as [0.2, 0.8] holds no integer; stopping here also avoids dividing by zero
    // below.
    if (nombre == 0) {
        erreur = erreurAffectationImpossible;
        return;
    }
    const double m = entier - static_cast<double>(premier);
    // floor, unlike truncation, also brings integers below the interval back into it. On [1, 6],
    // premier is 1 and nombre is 6: 8 gives m = 7, one turn, and t = (7 + 1 - 6 - 1) / 5 = 0.2,
    // the value 2; 0 gives m = -1, minus one turn, and t = 1, the value 6.
    const double tours = std::floor(m / static_cast<double>(nombre));
    t = (m + static_cast<double>(premier) - tours * static_cast<double>(nombre) - lo) / d;
}

// Points on a line, a segment or a ray given by the parents p, q.
void pointSurLigne(const TfigureFlatfig& f, int n, double x, double y, double& t, TnumeroPhrase& erreur) {
    const int p = parent1(f, n), q = parent2(f, n);
    double dx = 0, dy = 0;
    vecteurEntreObjets(f, p, q, dx, dy);
    // Written as a negated comparison so that a length that is not a number is refused along with
    // one that is too short.
    if (!(std::hypot(dx, dy) >= toleranceDirection)) {
        erreur = erreurAffectationImpossible;
        return;
    }
    const double vx = x - valeur1(f, p), vy = y - valeur2(f, p);
    if (!sontColineaires(vx, vy, dx, dy)) {
        erreur = erreurAffectationImpossible;
        return;
    }
    // On a vertical direction dx cannot be a divisor. The length test above guarantees that dy is
    // then clearly nonzero, because toleranceDirection is a hundred times toleranceBornes.
    t = std::fabs(dx) > toleranceBornes ? vx / dx : vy / dy;
    switch (f.objets[static_cast<std::size_t>(n)].construction) {
        case k::pointLibreSurSegment:
            if (rameneEntreZeroEtUn(t)) erreur = erreurAffectationImpossible;
            break;
        case k::pointLibreSurDemiDroite:
            // A ray is bounded only on its origin side: a tiny negative abscissa snaps to the
            // origin, and there is no upper limit.
            if (t < -toleranceSortieFraction) erreur = erreurAffectationImpossible;
            else if (t < 0) t = 0;
            break;
        case k::pointAbscisseEntiere: {
            double entier = 0;
            if (!entierPixel(t, entier)) erreur = erreurAffectationImpossible;
            else t = entier;
            break;
        }
        // A full line has no end, so t stays as computed.
        default:
            break;
    }
}

void pointSurArc(const TfigureFlatfig& f, int n, double x, double y, double& t, TnumeroPhrase& erreur) {
    const int p = parent1(f, n);
    const double dx = x - valeur1(f, p), dy = y - valeur2(f, p);
    if (!pointSurCercle(dx, dy, valeur3(f, p))) {
        erreur = erreurAffectationImpossible;
        return;
    }
    const double d = std::hypot(dx, dy);
    double theta = angleEnDegres(dx / d, dy / d);
    const double a = valeur4(f, p);
    double b = valeur5(f, p);
    // An arc whose end angle is smaller than its start passes through zero. From 350 to 10, b
    // becomes 370; a point at 5 degrees is moved to 365 below, and t = 15 / 20 = 0.75.
    if (b < a) b += 360;
    // An arc with almost no opening would make the division below meaningless.
    if (b - a < toleranceSortieFraction) {
        erreur = erreurAffectationImpossible;
        return;
    }
    // The tolerance keeps an angle a hair before the start from gaining a full turn, so the final
    // clamp can bring it to 0.
    if (a - toleranceSortieFraction > theta) theta += 360;
    t = (theta - a) / (b - a);
    if (rameneEntreZeroEtUn(t)) erreur = erreurAffectationImpossible;
}

}  // namespace

bool rameneEntreZeroEtUn(double& t) {
    // The range test is negated so that a value that is not a number is refused too.
    if (!(t >= -toleranceSortieFraction && t <= fractionMax)) return true;
    t = std::clamp(t, 0.0, 1.0);
    return false;
}

std::int64_t nombreEntiersIntervalle(const TfigureFlatfig& f, int n, std::int64_t& premier) {
    const double c = std::min(valeur2(f, n), valeur3(f, n)), e = std::max(valeur2(f, n), valeur3(f, n));
    std::int64_t bas = arrondiEntierLong(c), haut = arrondiEntierLong(e);
    // Rounding may land outside the interval, so each end is moved inward when needed. For [1.2,
    // 5.7], 1 becomes 2 and 6 becomes 5, giving 4 integers from 2. The tolerance keeps an integer
    // that a bound misses only by rounding noise.
    if (c - toleranceBornes > static_cast<double>(bas)) ++bas;
    if (e + toleranceBornes < static_cast<double>(haut)) --haut;
    premier = bas;
    return haut >= bas ? haut - bas + 1 : 0;
}

// Note that y comes before x. erreur is written only on a refusal, so it should enter as 0 for the
// result to be readable. parametre2 should enter holding a writable number, because the last test
// reads it even for constructions that set only parametre1.
void calculeParametresObjetLibre(const TfigureFlatfig& f, int n, double& parametre1, TnumeroPhrase& erreur,
                                 double& parametre2, double y, double x) {
    if (n < 1 || n > f.nombreObjets) {
        // With no object to name, the argument is emptied so that the message cannot quote an
        // earlier name.
        argumentMessage1.clear();
        erreur = erreurObjetNonLibre;
        return;
    }
    ChaineCourte<80> nom;
    nomObjet(f, n, nom);
    argumentMessage1 = nom.vue();
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(n)];
    const bool point = o.genre == TgenreObjet::point;
    // A place that is not a number, or that the figure text could not write
    // back, reaches nothing; only a point reads y.
    if (o.indefini || !valeurEcrivable(x) || (point && !valeurEcrivable(y))) {
        erreur = erreurAffectationImpossible;
        return;
    }
    switch (o.construction) {
        case k::pointLibre:
            parametre1 = x;
            parametre2 = y;
            break;
        case k::pointLibreDansCadre: {
            const int p = parent1(f, n);
            const double w = valeur3(f, p) - valeur1(f, p), h = valeur4(f, p) - valeur2(f, p);
            // A frame without width or height would give a division by zero. The sizes keep their
            // sign, so corners in either order work: from 2 to 10, x = 4 gives 0.25.
            if (std::fabs(w) < toleranceBornes || std::fabs(h) < toleranceBornes) {
                erreur = erreurAffectationImpossible;
                break;
            }
            parametre1 = (x - valeur1(f, p)) / w;
            if (rameneEntreZeroEtUn(parametre1)) {
                erreur = erreurAffectationImpossible;
                break;
            }
            parametre2 = (y - valeur2(f, p)) / h;
            if (rameneEntreZeroEtUn(parametre2)) erreur = erreurAffectationImpossible;
            break;
        }
        case k::pointLibreCoordonneesEntieres: {
            const int p = parent1(f, n);
            double xr = 0, yr = 0;
            // The offset from p is first expressed in p's own axes, because the coordinates that
            // must be whole are those, not the world ones.
            coordonneesDansRepere(f, p, x - valeur1(f, p), y - valeur2(f, p), xr, yr);
            if (!entierPixel(xr, parametre1) || !entierPixel(yr, parametre2)) erreur = erreurAffectationImpossible;
            break;
        }
        case k::pointAbscisseEntiere:
        case k::pointLibreSurSegment:
        case k::pointLibreSurDemiDroite:
        case k::pointLibreSurDroite:
            pointSurLigne(f, n, x, y, parametre1, erreur);
            break;
        case k::pointLibreSurCercle: {
            const int p = parent1(f, n);
            const double dx = x - valeur1(f, p), dy = y - valeur2(f, p), d = std::hypot(dx, dy);
            // The negated comparison also refuses a distance or radius that is not a number.
            if (!(std::fabs(d - valeur3(f, p)) <= toleranceRayon)) {
                erreur = erreurAffectationImpossible;
                break;
            }
            parametre1 = angleAutourCentre(dx, dy, d);
            break;
        }
        case k::pointLibreSurArc:
            pointSurArc(f, n, x, y, parametre1, erreur);
            break;
        case k::reelLibre:
            parametre1 = x;
            break;
        case k::entierLibre: {
            const double entier = static_cast<double>(arrondiEntierLong(x));
            if (std::fabs(x - entier) > ecartArrondiMax) erreur = erreurAffectationImpossible;
            else parametre1 = entier;
            break;
        }
        case k::reelLibreIntervalle:
            reelDansIntervalle(f, n, x, parametre1, erreur);
            break;
        case k::entierLibreIntervalle:
            entierDansIntervalle(f, n, x, parametre1, erreur);
            break;
        default:
            // Any construction not listed above counts as not free, and the message can quote the
            // name stored at the start.
            erreur = erreurObjetNonLibre;
            break;
    }
    // A place within bounds can still need parameters beyond them (an abscissa
    // along a very short segment's line).
    if (erreur == 0 && (!valeurEcrivable(parametre1) || !valeurEcrivable(parametre2)))
        erreur = erreurAffectationImpossible;
}

}  // namespace flatfig
