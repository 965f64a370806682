/*
 * Decides whether one elementary property holds for the objects and numbers listed as its
 * arguments, and writes the answer into a TresultatTest. executeTestElementaire turns a negated
 * kind into its base kind plus a flag through genreDeBase, then hands the list to the tester of
 * that family: points against a reference, lines, planes, like objects, numbers or solids. A
 * tester sorts out the undefined arguments first, then typically walks the defined ones up to the
 * first failure. Undefined input mostly counts as undetermined but holding. Tolerances come from
 * the shared percentage, so fixeTolerance has to run before a test that depends on it.
 */
#include "volfig/proprietes/VXtestsElementaires.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "commun/FXBasCal.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/proprietes/VXpredicatsTest.h"

namespace volfig {

namespace {

using Entrees = TargumentsTest;

// Reads values k, k + 1 and k + 2 as a triple: for a circle, k = 1 gives its centre and k = 4 its
// normal; for an arc, k = 8 gives its starting point.
Tvecteur point(const TfigureVolfig& f, std::uint8_t a, int k = 1) {
    return {valeur(f, a, k), valeur(f, a, k + 1), valeur(f, a, k + 2)};
}

// Positions count from 1. A position outside 1..capaciteEntreesTest gives entreeVide, so callers
// may compute positions such as a.nombre - 1 on a short list without reading outside the array.
std::uint8_t entree(const Entrees& a, int k) {
    return k >= 1 && k <= capaciteEntreesTest ? a.objets[static_cast<std::size_t>(k)] : entreeVide;
}

// A test that cannot be decided counts as holding. Testers that go on afterwards may still set
// verifie to 0, while indetermine stays set, so a result can be both failed and undetermined.
void indetermineEtVrai(TresultatTest& r) {
    r.verifie = 1;
    r.indetermine = 1;
}

// ------------------------------------------------ points against a reference

// Steps shared by the tests of points against a reference: the leading
// entries 1..n analysed, the reference checked, then each defined point
// walked until the first that fails; the negation applies to a completed walk.
void pointsContreReference(const TfigureVolfig& f, const Entrees& a, int n, bool referenceIndefinie, bool negation,
                           TresultatTest& r, const std::function<bool(std::uint8_t)>& passe) {
    // Positions in the analysis are list positions here, since it starts at entry 1.
    const TanalyseArguments an = analyseObjets(f, a, 1, n);
    if (an.tousIndefinis) {
        indetermineEtVrai(r);
        return;
    }
    // With some points undefined the walk still goes on over the others. Of this call only
    // indetermine lasts, because verifie is written again below.
    if (!an.tousDefinis) indetermineEtVrai(r);
    // Without a reference no point can be judged, so the test ends here. The negation is not
    // applied on this path: an undetermined test holds in both its plain and its negated form.
    if (referenceIndefinie) {
        indetermineEtVrai(r);
        return;
    }
    r.verifie = 1;
    for (int k = an.premierDefini; k <= an.dernierDefini; ++k) {
        const std::uint8_t m = entree(a, k);
        // The first and last defined positions may have undefined ones between them.
        if (objetIndefini(f, m)) continue;
        if (!passe(m)) {
            r.verifie = 0;
            break;
        }
    }
    // The negation turns over the result of the whole walk. With one point on the reference and
    // one off it, the plain form gives 0 and the negated form 1: the negated form means that at
    // least one point fails, not that all of them do.
    if (negation) r.verifie = r.verifie != 0 ? 0 : 1;
}

// q = 0 means that p carries its own line, so q is looked at only when it is non-zero. With
// degenere set, a pair that gives no direction, such as two coincident points, is undefined too.
bool paireIndefinie(const TfigureVolfig& f, std::uint8_t p, std::uint8_t q, bool degenere) {
    if (p == 0 || objetIndefini(f, p) || (q != 0 && objetIndefini(f, q))) return true;
    if (!degenere) return false;
    Tvecteur v;
    std::uint8_t d = 0;
    // Only the indicator d is wanted; the vector itself is dropped.
    vecteurUnitaire(f, p, q, v, d);
    return d != 0;
}

// The plane of entries k..k+2: undefined as the plane tests read it.
bool planIndefini(const TfigureVolfig& f, const Entrees& a, int k, Tplan& plan) {
    // The plane may come from three points or from fewer objects: s is checked only when q is
    // present. On the early returns plan is left as the caller passed it, so it may be read only
    // when the result is false.
    const std::uint8_t p = entree(a, k), q = entree(a, k + 1), s = entree(a, k + 2);
    if (p == 0 || objetIndefini(f, p)) return true;
    if (q != 0 && objetIndefini(f, q)) return true;
    if (q != 0 && s != 0 && objetIndefini(f, s)) return true;
    std::uint8_t indefini = 0;
    equationDuPlan(f, p, q, s, plan, indefini);
    return indefini != 0;
}

void testePointsSurLigne(const TfigureVolfig& f, const Entrees& a, bool negation, TresultatTest& r,
                         bool (*predicat)(const TfigureVolfig&, std::uint8_t, std::uint8_t, std::uint8_t),
                         bool degenere) {
    // The last two entries are the line and the others the points: with nombre = 5, points 1 to 3
    // are tested against the pair (4, 5). For a segment, degenere is false, so coincident ends do
    // not make the reference undefined and the predicate decides.
    const std::uint8_t p = entree(a, a.nombre - 1), q = entree(a, a.nombre);
    pointsContreReference(f, a, a.nombre - 2, paireIndefinie(f, p, q, degenere), negation, r,
                          [&](std::uint8_t m) { return predicat(f, m, p, q); });
}

bool surCercle(const TfigureVolfig& f, std::uint8_t c, std::uint8_t m) {
    // Values 1 to 3 of the circle are its centre, 4 to 6 its normal, 7 its radius. Both conditions
    // are needed: a point at the right distance but outside the circle's plane lies on the sphere
    // of the same centre and radius, and is rejected by the dot product with the normal.
    return std::abs(distanceObjets(f, c, m) - valeur7(f, c)) < toleranceDistance(f, 1e-4) &&
           orthogonauxTolerance(point(f, m) - point(f, c), point(f, c, 4));
}

void testePointsSurCercle(const TfigureVolfig& f, const Entrees& a, bool negation, TresultatTest& r, bool arc) {
    // The circle or arc is the last entry, the points are all those before it. For an arc the
    // angular limits are tested only once the point is found on the full circle.
    const std::uint8_t c = entree(a, a.nombre);
    pointsContreReference(f, a, a.nombre - 1, objetIndefini(f, c), negation, r, [&](std::uint8_t m) {
        return surCercle(f, c, m) && (!arc || angleDansArc(f, c, m));
    });
}

void testePointsDansPlan(const TfigureVolfig& f, const Entrees& a, bool negation, TresultatTest& r) {
    Tplan plan;
    // The plane is worked out once, before the walk. The lambda reads it by reference, and
    // pointsContreReference does not call the lambda when indefini is true, so an unfilled plane
    // is not used.
    const bool indefini = planIndefini(f, a, a.nombre - 2, plan);
    pointsContreReference(f, a, a.nombre - 3, indefini, negation, r, [&](std::uint8_t m) {
        return pointDansPlan(normaleDePlan(plan), plan.d, point(f, m));
    });
}

void testePointsSurSphere(const TfigureVolfig& f, const Entrees& a, TresultatTest& r) {
    const std::uint8_t s = entree(a, a.nombre);
    pointsContreReference(f, a, a.nombre - 1, objetIndefini(f, s), false, r, [&](std::uint8_t m) {
        // Value 4 of a sphere is its radius, after the three coordinates of the centre. A point
        // inside the sphere fails just as one outside does: the surface is meant, not the ball.
        return std::abs(distanceObjets(f, s, m) - valeur4(f, s)) < toleranceDistance(f, 1e-4);
    });
}

void testeImages(const TfigureVolfig& f, const Entrees& a, TresultatTest& r) {
    // The list holds n points, then their n supposed images, then the transformation. With nombre
    // = 7, n is 3: entry 1 is compared with 4, 2 with 5, 3 with 6, and entry 7 is the
    // transformation.
    const int n = (a.nombre - 1) / 2;
    const std::uint8_t t = entree(a, a.nombre);
    const TanalyseArguments an = analyseObjets(f, a, 1, 2 * n);
    if (an.tousIndefinis) return indetermineEtVrai(r);
    if (!an.tousDefinis) indetermineEtVrai(r);
    if (objetIndefini(f, t)) return indetermineEtVrai(r);
    r.verifie = 1;
    for (int j = 1; j <= n; ++j) {
        const std::uint8_t m = entree(a, j), p = entree(a, n + j);
        // A pair with one undefined member is passed over; indetermine already records it.
        if (objetIndefini(f, m) || objetIndefini(f, p)) continue;
        const Tvecteur d = imageParTransformation(f, m, t) - point(f, p);
        // Written as the negation of a strict comparison so that a norm that is not a number
        // counts as a failure instead of slipping through.
        if (!(norme(d) < toleranceDistance(f, 1e-4))) {
            r.verifie = 0;
            return;
        }
    }
}

void testeMilieu(const TfigureVolfig& f, const Entrees& a, bool negation, TresultatTest& r) {
    const std::uint8_t m = entree(a, 1), p = entree(a, 2), q = entree(a, 3);
    if (objetIndefini(f, m) || objetIndefini(f, p) || objetIndefini(f, q)) return indetermineEtVrai(r);
    // Entry 1 is compared with the midpoint of entries 2 and 3, with a default tolerance a hundred
    // times finer than the 1e-4 used for points on a circle or sphere.
    const bool milieu = norme(point(f, m) - milieuSegment(f, p, q)) < toleranceDistance(f, 1e-6);
    // Comparing the two booleans with != applies the negation: the result is 1 when exactly one of
    // milieu and negation is true.
    r.verifie = milieu != negation ? 1 : 0;
}

// ---------------------------------------------------- points collinear, equal

void testePointsAlignes(const TfigureVolfig& f, const Entrees& a, bool negation, TresultatTest& r) {
    const TanalyseArguments an = analyseObjets(f, a, 1, a.nombre);
    if (an.tousIndefinis) return indetermineEtVrai(r);
    if (!an.tousDefinis) indetermineEtVrai(r);
    // The negation is built into the two outcomes instead of being applied at the end, so the
    // early returns below respect it too: two points are aligned by nature, hence the negated form
    // fails for them.
    const std::uint8_t vrai = negation ? 0 : 1, faux = negation ? 1 : 0;
    int premier = an.premierDefini;
    const int dernier = an.dernierDefini;
    // Fewer than three positions from the first defined point to the last leave no point in
    // between to check.
    if (dernier - premier < 2) {
        r.verifie = vrai;
        return;
    }
    // A base pair of coincident points is formed again from the next
    // defined point, as long as one lies before the last.
    for (;;) {
        // The line is carried by the first and last defined points, which must be distinct to give
        // a direction. For P, Q, P the pair (1, 3) has none, so the base moves to (2, 3), and two
        // points remain. Dropping the earlier P loses nothing, since it coincides with the last
        // point, which is on the line anyway.
        Tvecteur u;
        std::uint8_t d = 0;
        vecteurUnitaire(f, entree(a, premier), entree(a, dernier), u, d);
        if (d == 0) break;
        int suivant = premier + 1;
        while (suivant < dernier && objetIndefini(f, entree(a, suivant))) ++suivant;
        // No defined point is left before the last one. The positions in between are then all
        // undefined, so the walk below skips them and the points count as aligned.
        if (suivant >= dernier) break;
        // premier strictly increases at each turn, which guarantees that the loop ends.
        premier = suivant;
    }
    // The test is repeated because the base may have moved up to the last point.
    if (dernier - premier < 2) {
        r.verifie = vrai;
        return;
    }
    r.verifie = vrai;
    for (int k = premier + 1; k < dernier; ++k) {
        const std::uint8_t m = entree(a, k);
        if (objetIndefini(f, m)) continue;
        if (!surDroite(f, m, entree(a, premier), entree(a, dernier))) {
            r.verifie = faux;
            return;
        }
    }
}

// Kind 7 on positions debut..debut+n-1: the reference is the last defined point.
void testePointsConfondus(const TfigureVolfig& f, const Entrees& a, int debut, int n, bool negation,
                          TresultatTest& r) {
    // The analysis numbers positions from 1 within the slice, not within the list; they are turned
    // back into list positions by adding debut - 1.
    const TanalyseArguments an = analyseObjets(f, a, debut, n);
    if (an.tousIndefinis) return indetermineEtVrai(r);
    if (!an.tousDefinis) {
        indetermineEtVrai(r);
        r.argumentSignale = 1;
        r.numeroArgument = static_cast<std::uint8_t>(an.premierIndefini);
    }
    if (an.dernierDefini == 1) {
        r.verifie = 1;
        return;
    }
    // With debut = 1 and entries 1 and 3 defined out of four, the reference is entry 3. Points are
    // compared with it and not with one another, so two accepted points may lie up to nearly twice
    // the tolerance apart.
    const std::uint8_t reference = entree(a, debut + an.dernierDefini - 1);
    r.verifie = 1;
    for (int k = an.premierDefini; k < an.dernierDefini; ++k) {
        const std::uint8_t m = entree(a, debut + k - 1);
        if (objetIndefini(f, m)) continue;
        if (!distanceNegligeable(f, m, reference)) {
            r.verifie = 0;
            break;
        }
    }
    if (negation) r.verifie = r.verifie != 0 ? 0 : 1;
}

void testeCouplesConfondus(const TfigureVolfig& f, const Entrees& a, TresultatTest& r) {
    // The first half of the list is matched with the second: with nombre = 6 the pairs are (1, 4),
    // (2, 5) and (3, 6).
    const int n = a.nombre / 2;
    r.verifie = 1;
    for (int j = 1; j <= n; ++j) {
        // Each pair is made into a list of its own and judged by the tester of kind 7, with a
        // fresh result so that one pair's outcome does not leak into the next.
        Entrees paire;
        paire.nombre = 2;
        paire.objets[1] = entree(a, j);
        paire.objets[2] = entree(a, n + j);
        TresultatTest rp;
        testePointsConfondus(f, paire, 1, 2, false, rp);
        if (rp.indetermine != 0) {
            r.indetermine = 1;
            r.argumentSignale = rp.argumentSignale;
            r.numeroArgument = rp.numeroArgument;
        }
        // An undetermined pair holds, so it does not stop the walk; the first pair of distinct
        // points does.
        if (rp.verifie == 0) {
            r.verifie = 0;
            return;
        }
    }
}

// ------------------------------------------------------------------ lines

struct Ligne {
    // Two points of the line, or an object carrying its own line in p and 0 in q.
    std::uint8_t p = 0, q = 0;
};

Ligne ligne(const Entrees& a, int k) { return {entree(a, 2 * k - 1), entree(a, 2 * k)}; }

// The indicator of vecteurUnitaire is dropped, so the line must have been found defined
// beforehand, by analyseCouples or by paireIndefinie with degenere set.
Tvecteur direction(const TfigureVolfig& f, Ligne l) {
    Tvecteur u;
    std::uint8_t d = 0;
    vecteurUnitaire(f, l.p, l.q, u, d);
    return u;
}

// Lines compared pair by pair with the reference, the last defined one.
void testeLignes(const TfigureVolfig& f, const Entrees& a, bool negation, TresultatTest& r,
                 const std::function<bool(Ligne, Ligne)>& compare, bool nommeIndefinie = false) {
    const int n = a.nombre / 2;
    const TanalyseArguments an = analyseCouples(f, a, a.nombre);
    if (an.tousIndefinis) return indetermineEtVrai(r);
    if (!an.tousDefinis) {
        indetermineEtVrai(r);
        if (nommeIndefinie) {
            r.argumentSignale = 1;
            r.numeroArgument = static_cast<std::uint8_t>(an.premierIndefini);
        }
    }
    // A single defined line has nothing to be compared with. The test holds, and returns before
    // the negation is applied.
    if (an.dernierDefini == an.premierDefini) {
        r.verifie = 1;
        return;
    }
    const Ligne reference = ligne(a, an.dernierDefini);
    r.verifie = 1;
    const int fin = std::max(an.premierDefini, an.dernierDefini - 1);
    for (int k = an.premierDefini; k <= fin && k <= n; ++k) {
        const Ligne l = ligne(a, k);
        // The first line of the walk is known to be defined from the analysis; the following ones
        // have to be checked.
        if (k != an.premierDefini && paireIndefinie(f, l.p, l.q, true)) continue;
        if (!compare(l, reference)) {
            r.verifie = 0;
            break;
        }
    }
    // As for points, the negated form holds as soon as one line does not match the reference.
    if (negation) r.verifie = r.verifie != 0 ? 0 : 1;
}

bool paralleles(const TfigureVolfig& f, Ligne l, Ligne m) { return colineairesTest(direction(f, l), direction(f, m)); }

bool coplanaires(const TfigureVolfig& f, Ligne l, Ligne m) {
    // The cross product of the two unit directions is perpendicular to both lines; its dot product
    // with a vector joining them is zero when they share a plane. For the x axis and a line along
    // y at height 1 it is 1 in absolute value, so they are not coplanar. Parallel lines give a
    // null cross product and therefore pass.
    const Tvecteur w = produitVectoriel(direction(f, m), direction(f, l));
    return std::abs(produitScalaire(w, point(f, l.p) - point(f, m.p))) < toleranceRelative(1e-8);
}

void testeDroitesOrthogonales(const TfigureVolfig& f, const Entrees& a, bool negation, TresultatTest& r) {
    const int n = a.nombre / 2;
    const TanalyseArguments an = analyseCouples(f, a, a.nombre);
    if (an.tousIndefinis) return indetermineEtVrai(r);
    if (!an.tousDefinis) indetermineEtVrai(r);
    // The reference is the last line of the list, even when it is undefined, and not the last
    // defined one as in testeLignes.
    const Ligne derniere = ligne(a, n);
    // indetermine was already set above, since an undefined last line means that not all lines are
    // defined.
    if (paireIndefinie(f, derniere.p, derniere.q, true)) {
        r.verifie = 1;
        return;
    }
    r.verifie = 1;
    const int fin = std::max(an.premierDefini, n - 1);
    for (int k = an.premierDefini; k <= fin; ++k) {
        const Ligne l = ligne(a, k);
        if (paireIndefinie(f, l.p, l.q, true)) continue;
        // Lines are compared with the last one and not with one another: of three lines, 1 and 2
        // must both be orthogonal to 3, but the angle between 1 and 2 is not looked at.
        if (!orthogonauxTolerance(direction(f, l), direction(f, derniere))) {
            r.verifie = 0;
            break;
        }
    }
    if (negation) r.verifie = r.verifie != 0 ? 0 : 1;
}

void testeDemiDroitesConfondues(const TfigureVolfig& f, const Entrees& a, TresultatTest& r) {
    const TanalyseArguments an = analyseCouples(f, a, a.nombre);
    if (an.tousIndefinis) {
        r.indetermine = 1;
        return;
    }
    // One undefined half-line ends the test and is named, whereas testeLignes would skip it and go
    // on with the others. On this path and the one above, verifie is left as the caller passed it.
    if (!an.tousDefinis) {
        r.indetermine = 1;
        r.argumentSignale = 1;
        r.numeroArgument = static_cast<std::uint8_t>(an.premierIndefini);
        return;
    }
    // Every half-line is defined at this point. Two of them coincide when they point the same way
    // and start at the same point; the second point serves only for the direction, so it may
    // differ.
    testeLignes(f, a, false, r, [&](Ligne l, Ligne m) {
        return memeSensTest(direction(f, l), direction(f, m)) && distanceNegligeable(f, l.p, m.p);
    });
}

void testeSegmentsConfondus(const TfigureVolfig& f, const Entrees& a, TresultatTest& r) {
    const int n = a.nombre / 2;
    // The flags are built here instead of by analyseCouples, which calls a pair of coincident
    // points undefined: a segment reduced to a point is still a valid argument. The array requires
    // nombre to be at most capaciteEntreesTest.
    std::array<bool, capaciteEntreesTest / 2> indefinis{};
    for (int k = 1; k <= n; ++k) {
        const Ligne l = ligne(a, k);
        indefinis[static_cast<std::size_t>(k - 1)] = objetIndefini(f, l.p) || objetIndefini(f, l.q);
    }
    const TanalyseArguments an = analyseArguments({indefinis.data(), static_cast<std::size_t>(n)});
    if (an.tousIndefinis) return indetermineEtVrai(r);
    if (!an.tousDefinis) {
        indetermineEtVrai(r);
        r.argumentSignale = 1;
        r.numeroArgument = static_cast<std::uint8_t>(an.premierIndefini);
    }
    // The last defined segment is the reference, so the walk stops just before it.
    const Ligne reference = ligne(a, an.dernierDefini);
    r.verifie = 1;
    for (int k = an.premierDefini; k < an.dernierDefini; ++k) {
        if (indefinis[static_cast<std::size_t>(k - 1)]) continue;
        const Ligne l = ligne(a, k);
        if (!segmentsProches(f, l.p, l.q, reference.p, reference.q, toleranceDistance(f, 1e-6))) {
            r.verifie = 0;
            return;
        }
    }
}

// Lines (pairs before the last three entries) against the plane of the last three.
void testeLignesPlan(const TfigureVolfig& f, const Entrees& a, TresultatTest& r,
                     const std::function<bool(Ligne, const Tplan&)>& compare) {
    // With nombre = 7, entries 1 to 4 are two lines and entries 5 to 7 the plane.
    const int entrees = a.nombre - 3;
    const TanalyseArguments an = analyseCouples(f, a, entrees);
    if (an.tousIndefinis) return indetermineEtVrai(r);
    if (!an.tousDefinis) indetermineEtVrai(r);
    Tplan plan;
    // The plane is filled in by this very call, so it must come before the walk that hands it to
    // compare.
    if (planIndefini(f, a, a.nombre - 2, plan)) return indetermineEtVrai(r);
    r.verifie = 1;
    for (int k = an.premierDefini; k <= an.dernierDefini; ++k) {
        const Ligne l = ligne(a, k);
        // Undefined lines, including those whose two points coincide, have no direction to hand to
        // compare.
        if (paireIndefinie(f, l.p, l.q, true)) continue;
        if (!compare(l, plan)) {
            r.verifie = 0;
            return;
        }
    }
}

// ----------------------------------------------------------------- planes

// Kind 41 names its first undefined plane; kind 42 finds a single plane undetermined.
void testePlans(const TfigureVolfig& f, const Entrees& a, TresultatTest& r, bool paralleles,
                const std::function<bool(const Tplan&, const Tplan&)>& compare) {
    // Plane k takes entries 3k - 2 to 3k: plane 2 is read from entries 4, 5 and 6.
    const int n = a.nombre / 3;
    const TanalyseArguments an = analyseTriplets(f, a, a.nombre);
    if (an.tousIndefinis) return indetermineEtVrai(r);
    if (!an.tousDefinis) {
        indetermineEtVrai(r);
        if (!paralleles) {
            r.argumentSignale = 1;
            r.numeroArgument = static_cast<std::uint8_t>(an.premierIndefini);
        }
    }
    // Without this return a single plane would be compared with itself and would count as
    // parallel.
    if (paralleles && n == 1) return indetermineEtVrai(r);
    Tplan reference;
    // The result is not looked at because dernierDefini already designates a triple that
    // analyseTriplets found defined; the call is made to fill the reference.
    planIndefini(f, a, 3 * an.dernierDefini - 2, reference);
    r.verifie = 1;
    // When one plane is defined, dernierDefini - 1 falls below premierDefini; the maximum brings
    // the walk back to that plane, which is compared with itself.
    const int fin = std::max(an.premierDefini, an.dernierDefini - 1);
    for (int k = an.premierDefini; k <= fin; ++k) {
        Tplan plan;
        if (planIndefini(f, a, 3 * k - 2, plan)) continue;
        if (!compare(plan, reference)) {
            r.verifie = 0;
            return;
        }
    }
}

// The sign -1 gives the same plane with its normal reversed, so callers try both. Comparing
// coefficients supposes equations on the same scale: x - 1 = 0 and 2x - 2 = 0 describe one plane
// but would be found different.
std::array<double, 4> termes(const Tplan& p, double signe) {
    return {signe * p.a, signe * p.b, signe * p.c, signe * p.d};
}

// ---------------------------------------------------------- like objects

// The list family: the reference is the first defined object (kind 7 aside).
void testeListe(const TfigureVolfig& f, const Entrees& a, TresultatTest& r,
                const std::function<bool(std::uint8_t, std::uint8_t)>& egaux) {
    const TanalyseArguments an = analyseObjets(f, a, 1, a.nombre);
    if (an.tousIndefinis) return indetermineEtVrai(r);
    if (!an.tousDefinis) {
        indetermineEtVrai(r);
        r.argumentSignale = 1;
        r.numeroArgument = static_cast<std::uint8_t>(an.premierIndefini);
    }
    if (a.nombre <= 1) {
        r.verifie = 1;
        return;
    }
    // All objects are compared with the first defined one, so the result depends on the order of
    // the list when differences come close to the tolerance. If no other object is defined, the
    // loop compares nothing and the test holds.
    const std::uint8_t reference = entree(a, an.premierDefini);
    r.verifie = 1;
    for (int k = an.premierDefini + 1; k <= a.nombre; ++k) {
        const std::uint8_t o = entree(a, k);
        if (objetIndefini(f, o)) continue;
        if (!egaux(o, reference)) {
            r.verifie = 0;
            return;
        }
    }
}

void testeListeValeurs(const TfigureVolfig& f, const Entrees& a, TresultatTest& r, int n) {
    // One absolute threshold serves all n values, whether they are coordinates, components or
    // lengths.
    const double t = toleranceRelative(1e-4);
    testeListe(f, a, r, [&](std::uint8_t o, std::uint8_t p) { return valeursProches(f, o, p, n, t); });
}

bool cerclesEgaux(const TfigureVolfig& f, std::uint8_t c, std::uint8_t d) {
    const double t = toleranceRelative(1e-4);
    const std::array<double, 3> cc{valeur1(f, c), valeur2(f, c), valeur3(f, c)};
    const std::array<double, 3> cd{valeur1(f, d), valeur2(f, d), valeur3(f, d)};
    // The centres are settled first; the sign of the normal plays no part in them.
    if (!procheN(cc, cd, t)) return false;
    const std::array<double, 4> nc{valeur4(f, c), valeur5(f, c), valeur6(f, c), valeur7(f, c)};
    const std::array<double, 4> nd{valeur4(f, d), valeur5(f, d), valeur6(f, d), valeur7(f, d)};
    // A circle keeps its points when its normal is reversed, so normals (0, 0, 1) and (0, 0, -1)
    // must be accepted as equal. The radius keeps its sign, and is compared together with the
    // normal in both attempts.
    const std::array<double, 4> ndOppose{-nd[0], -nd[1], -nd[2], nd[3]};
    return procheN(nc, nd, t) || procheN(nc, ndOppose, t);
}

// ------------------------------------------------------------ two objects

// Both undefined, or one: undetermined and holding; the one named when asked.
bool deuxObjetsIndefinis(const TfigureVolfig& f, std::uint8_t p, std::uint8_t q, bool nomme, TresultatTest& r) {
    // The return value tells the caller to stop, the result being already complete. An argument
    // number is given only when exactly one object is undefined; with both undefined, neither is
    // singled out.
    const bool ip = objetIndefini(f, p), iq = objetIndefini(f, q);
    if (!ip && !iq) return false;
    indetermineEtVrai(r);
    if (ip != iq && nomme) {
        r.argumentSignale = 1;
        r.numeroArgument = ip ? 1 : 2;
    }
    return true;
}

// A number of kinds 61..66: an object's first value, or the literal of its slot.
struct Nombre {
    // To be read only after indefini: an undefined number still carries some value here.
    double valeur = 0;
    bool indefini = false;
};

Nombre nombre(const TfigureVolfig& f, const Entrees& a, int k, int slot) {
    const std::uint8_t o = entree(a, k);
    // An empty entry means that the number was given as a literal. Its slot is not its position in
    // the list: in the test of two functions, entries 3, 4 and 5 go with slots 1, 2 and 3.
    if (o == entreeVide) {
        if (slot < 1 || slot > nombreNombresTest) return {nombreAbsent, true};
        const auto s = static_cast<std::size_t>(slot);
        // A literal that was not read is undefined, whatever its slot holds.
        return {a.nombres[s], !a.nombresLus[s]};
    }
    return {valeur1(f, o), objetIndefini(f, o)};
}

void testeNombresEgaux(const TfigureVolfig& f, const Entrees& a, TresultatTest& r) {
    const Nombre x = nombre(f, a, 1, 1), y = nombre(f, a, 2, 2);
    if (x.indefini || y.indefini) {
        indetermineEtVrai(r);
        // The argument is named when just one of the two numbers is undefined.
        if (x.indefini != y.indefini) {
            r.argumentSignale = 1;
            r.numeroArgument = x.indefini ? 1 : 2;
        }
        return;
    }
    // The difference is absolute despite the name of the tolerance: by default 1000 and 1000.00005
    // are equal, while with a percentage of 2 the threshold becomes 0.02.
    r.verifie = std::abs(x.valeur - y.valeur) < toleranceRelative(1e-4) ? 1 : 0;
}

void testeNombresOrdonnes(const TfigureVolfig& f, const Entrees& a, bool inverse, TresultatTest& r) {
    Nombre x = nombre(f, a, 1, 1), y = nombre(f, a, 2, 2);
    // Exchanging the numbers turns "at most" into "at least", which gives kind 63 from the code of
    // kind 62.
    if (inverse) std::swap(x, y);
    if (x.indefini || y.indefini) return indetermineEtVrai(r);
    // No tolerance applies here: equal numbers pass in both directions, but 1.00001 is not at most
    // 1.
    r.verifie = x.valeur <= y.valeur ? 1 : 0;
}

void testeNombreEntre(const TfigureVolfig& f, const Entrees& a, TresultatTest& r) {
    const Nombre x = nombre(f, a, 1, 1), y = nombre(f, a, 2, 2), z = nombre(f, a, 3, 3);
    const int indefinis = int{x.indefini} + int{y.indefini} + int{z.indefini};
    if (indefinis > 0) r.indetermine = 1;
    // With two numbers or more unknown there is no comparison left to make.
    if (indefinis >= 2) {
        r.verifie = 1;
        return;
    }
    // One unknown number leaves a single comparison between the other two, and the test can still
    // fail. With 5, unknown, 1 no middle value could fit, so it fails although undetermined; with
    // 1, unknown, 5 it holds.
    bool ordre;
    if (y.indefini) ordre = x.valeur <= z.valeur;
    else if (x.indefini) ordre = y.valeur <= z.valeur;
    else if (z.indefini) ordre = x.valeur <= y.valeur;
    else ordre = x.valeur <= y.valeur && y.valeur <= z.valeur;
    r.verifie = ordre ? 1 : 0;
}

void parametreInutilisableTrouve(TresultatTest& r) {
    r.indetermine = 1;
    r.argumentSignale = 1;
    // The number field takes a reserved code instead of an argument position; verifie is not
    // touched.
    r.numeroArgument = parametreInutilisable;
}

void testeFonctionsEgales(const TfigureVolfig& f, const Entrees& a, TresultatTest& r) {
    // The parameters are checked before the functions, so an unusable one is reported even when a
    // function is undefined too. Bounds may come in either order, since the comparison runs from
    // the smaller to the larger; a count of 500 is accepted and 501 refused.
    const Nombre bas = nombre(f, a, 3, 1), haut = nombre(f, a, 4, 2), n = nombre(f, a, 5, 3);
    // At least two samples: a count of 0 or 1 cannot space them.
    if (bas.indefini || haut.indefini || n.indefini || !(n.valeur >= 2) || n.valeur > 500)
        return parametreInutilisableTrouve(r);
    const std::uint8_t u = entree(a, 1), v = entree(a, 2);
    if (deuxObjetsIndefinis(f, u, v, true, r)) return;
    r.verifie = fonctionsConfondues(f, u, v, bas.valeur, haut.valeur, n.valeur, toleranceRelative(1e-4)) ? 1 : 0;
}

bool indiceUtilisable(const Nombre& n) {
    // A computed index may be slightly off an integer: 2.95 is taken as 3, while 2.5 is refused.
    // Negative values are refused even when they would round to 0, and so is a value that is not a
    // number, since its comparison with 0 fails.
    return !n.indefini && n.valeur >= 0 && std::isfinite(n.valeur) &&
           std::abs(n.valeur - std::nearbyint(n.valeur)) <= 0.1;
}

void testeSuitesEgales(const TfigureVolfig& f, const Entrees& a, TresultatTest& r) {
    // Bounds may be given in either order. Their rounded gap must stay strictly below
    // maxTermesComparesSuites because a range has one more integer than its gap: 0 to 1048319
    // makes 1048320 terms and is accepted, 0 to 1048320 is refused.
    const Nombre m = nombre(f, a, 3, 1), mm = nombre(f, a, 4, 2);
    if (!indiceUtilisable(m) || !indiceUtilisable(mm) ||
        std::abs(std::nearbyint(m.valeur) - std::nearbyint(mm.valeur)) >= static_cast<double>(maxTermesComparesSuites))
        return parametreInutilisableTrouve(r);
    const std::uint8_t u = entree(a, 1), v = entree(a, 2);
    if (deuxObjetsIndefinis(f, u, v, true, r)) return;
    r.verifie = suitesConfondues(f, u, v, m.valeur, mm.valeur, toleranceRelative(1e-4)) ? 1 : 0;
}

// ---------------------------------------------------------------- solids

std::array<double, 3> triple(const Tvecteur& v) { return {v.x, v.y, v.z}; }

// Every vertex of p within the tolerance of some vertex of q, coordinate by coordinate.
bool sommetsInclus(const TsolidePolyedre& p, const TsolidePolyedre& q, double t) {
    // The inclusion goes one way: q may have vertices that p lacks. Callers wanting equality also
    // compare the vertex counts. The order of the vertices does not matter, and vertices are
    // stored from index 1.
    for (int i = 1; i <= p.nombreSommets; ++i) {
        bool trouve = false;
        for (int j = 1; j <= q.nombreSommets && !trouve; ++j)
            trouve = procheN(triple(p.sommets[static_cast<std::size_t>(i)]), triple(q.sommets[static_cast<std::size_t>(j)]), t);
        if (!trouve) return false;
    }
    return true;
}

// The planes of two polygons (their first faces) equal or opposite.
bool plansPolygonesProches(const TsolidePolyedre& p, const TsolidePolyedre& q, double t) {
    // Opposite planes are accepted because the same polygon run through in the other direction has
    // its normal reversed.
    const Tplan& a = p.faces[1].plan;
    const Tplan& b = q.faces[1].plan;
    return procheN(termes(a, 1), termes(b, 1), t) || procheN(termes(a, 1), termes(b, -1), t);
}

// Kinds 53, 55, 56: two polyhedra or polygons read from the solid table.
void testeSolidesPolyedres(const TfigureVolfig& f, const Entrees& a, std::uint8_t genre, TresultatTest& r) {
    const std::uint8_t p = entree(a, 1), q = entree(a, 2);
    // Kind 56 does not name the undefined object, while kinds 53 and 55 do.
    if (deuxObjetsIndefinis(f, p, q, genre != 56, r)) return;
    const TsolidePolyedre* sp = solideDeObjet<TsolidePolyedre>(f, p);
    const TsolidePolyedre* sq = solideDeObjet<TsolidePolyedre>(f, q);
    // An object that yields no polyhedron makes the test undetermined instead of false.
    if (sp == nullptr || sq == nullptr) return indetermineEtVrai(r);
    const double t = toleranceDistance(f, 1e-4);
    // Counts are compared first, which spares the search over vertices. Kind 53 wants the same
    // vertices and face count, kind 55 the same vertices in the same plane. Kind 56 accepts fewer
    // vertices in the first object: a triangle built on three corners of a square passes against
    // the square, but not the square against the triangle.
    bool egaux;
    if (genre == 53)
        egaux = sp->nombreSommets == sq->nombreSommets && sp->nombreFaces == sq->nombreFaces && sommetsInclus(*sp, *sq, t);
    else if (genre == 55)
        egaux = sp->nombreSommets == sq->nombreSommets && plansPolygonesProches(*sp, *sq, t) && sommetsInclus(*sp, *sq, t);
    else
        egaux = sp->nombreSommets <= sq->nombreSommets && plansPolygonesProches(*sp, *sq, t) && sommetsInclus(*sp, *sq, t);
    r.verifie = egaux ? 1 : 0;
}

bool troncsEgaux(const TfigureVolfig& f, std::uint8_t c, std::uint8_t d) {
    const TsolideRond* a = solideDeObjet<TsolideRond>(f, c);
    const TsolideRond* b = solideDeObjet<TsolideRond>(f, d);
    // A predicate can only answer yes or no, so an object that yields no round solid makes the
    // comparison fail instead of making it undetermined.
    if (a == nullptr || b == nullptr) return false;
    const double t = toleranceRelative(1e-4);
    auto huit = [](const Tvecteur& c1, const Tvecteur& c2, double r1, double r2) {
        return std::array<double, 8>{c1.x, c1.y, c1.z, c2.x, c2.y, c2.z, r1, r2};
    };
    const auto ha = huit(a->centre1, a->centre2, a->r1, a->r2);
    // The second attempt describes the solid from its other end, so centres and radii must be
    // exchanged together: centres A, B with radii 3, 1 equal centres B, A with radii 1, 3, but not
    // B, A with 3, 1.
    return procheN(ha, huit(b->centre1, b->centre2, b->r1, b->r2), t) ||
           procheN(ha, huit(b->centre2, b->centre1, b->r2, b->r1), t);
}

}  // namespace

bool angleDansArc(const TfigureVolfig& f, std::uint8_t arc, std::uint8_t m) {
    // The arc holds its centre in values 1 to 3, its normal in 4 to 6, its starting point in 8 to
    // 10 and its opening, in radians, in 11.
    const Tvecteur c = point(f, arc), n = point(f, arc, 4);
    Tvecteur s = point(f, arc, 8) - c, w = point(f, m) - c;
    // A point at the centre has no direction, so it is not in the arc; an arc whose starting point
    // is at its centre contains nothing.
    if (!normaliseSiPossible(s) || !normaliseSiPossible(w)) return false;
    double theta = commun::arcCosinus(produitScalaire(s, w));
    // The starting point is accepted before the side is examined: a rounding error in the sign
    // below could otherwise turn an angle of 0 into a full turn.
    if (theta == 0) return true;
    // The arc cosine gives only 0 to pi; the side of the starting direction gives the rest. With
    // normal (0, 0, 1), start (1, 0, 0) and point direction (0, -1, 0), the angle is pi/2 and the
    // product is -1, so it becomes about 4.712: three quarters of a turn counted around the
    // normal.
    if (produitScalaire(produitVectoriel(n, s), w) < 0) theta = 6.2831854 - theta;
    // The far end is included, but without any tolerance on the angle.
    return theta <= valeur11(f, arc);
}

std::uint8_t genreDeBase(std::uint8_t genre, bool& negation) {
    // The flag is written on every path, so callers need not set it. Kind 14 gives 2 with the flag
    // true; kind 2 falls to the default and comes back unchanged with the flag false.
    negation = true;
    switch (genre) {
        case 13: return 1;
        case 14: return 2;
        case 15: return 3;
        case 16: return 4;
        case 17: return 5;
        case 18: return 6;
        case 19: return 7;
        case 20: return 9;
        case 21: return 11;
        case 32: return 22;
        case 33: return 23;
        default: negation = false; return genre;
    }
}

bool genreAvecCorps(std::uint8_t genre) {
    // genreDeBase needs somewhere to write the flag; it plays no part in the answer.
    bool negation;
    // This list has to match the cases of executeTestElementaire: a kind added to one must be
    // added to the other. A negated kind is answered through its base, 33 through 23 for example.
    switch (genreDeBase(genre, negation)) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12:
        case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31:
        case 34: case 41: case 42: case 46: case 47: case 48: case 49: case 51: case 52: case 53: case 55: case 56:
        case 59:
        case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 71:
            return true;
        default: return false;
    }
}

void executeTestElementaire(const TfigureVolfig& f, std::uint8_t genre, const TargumentsTest& a,
                            TresultatTest& r) {
    bool negation = false;
    const std::uint8_t base = genreDeBase(genre, negation);
    // Computed once per test, then captured by the lambdas below, which run before this function
    // returns.
    const double tr4 = toleranceRelative(1e-4);
    switch (base) {
        case 1: testePointsSurLigne(f, a, negation, r, surDroite, true); break;
        case 2: testePointsSurLigne(f, a, negation, r, surSegment, false); break;
        case 3: testePointsSurLigne(f, a, negation, r, surDemiDroite, true); break;
        case 4: testePointsSurCercle(f, a, negation, r, false); break;
        case 5: testePointsSurCercle(f, a, negation, r, true); break;
        case 6: testePointsAlignes(f, a, negation, r); break;
        case 7: testePointsConfondus(f, a, 1, a.nombre, negation, r); break;
        case 8: testeCouplesConfondus(f, a, r); break;
        case 9: testeMilieu(f, a, negation, r); break;
        case 10: testeImages(f, a, r); break;
        case 11: testePointsDansPlan(f, a, negation, r); break;
        case 12: testePointsSurSphere(f, a, r); break;
        case 22: testeLignes(f, a, negation, r, [&](Ligne l, Ligne m) { return paralleles(f, l, m); }); break;
        case 23: testeDroitesOrthogonales(f, a, negation, r); break;
        case 24:
            // Parallel lines coincide as soon as one point of the first lies on the second. The
            // final argument asks for the first undefined line to be named.
            testeLignes(
                f, a, false, r, [&](Ligne l, Ligne m) { return paralleles(f, l, m) && surDroite(f, l.p, m.p, m.q); },
                true);
            break;
        case 25: testeDemiDroitesConfondues(f, a, r); break;
        case 26: testeSegmentsConfondus(f, a, r); break;
        case 27:
            // One point in the plane and a direction orthogonal to the normal place the whole line
            // in it.
            testeLignesPlan(f, a, r, [&](Ligne l, const Tplan& p) {
                return pointDansPlan(normaleDePlan(p), p.d, point(f, l.p)) &&
                       orthogonauxTolerance(direction(f, l), normaleDePlan(p));
            });
            break;
        case 28:
            // No point is checked, so a line contained in the plane counts as parallel to it.
            testeLignesPlan(f, a, r, [&](Ligne l, const Tplan& p) { return orthogonauxTolerance(direction(f, l), normaleDePlan(p)); });
            break;
        case 29:
            // A line is perpendicular to a plane when its direction is collinear with the normal,
            // in either sense.
            testeLignesPlan(f, a, r, [&](Ligne l, const Tplan& p) { return colineairesTest(direction(f, l), normaleDePlan(p)); });
            break;
        case 30: {
            // This kind handles two lines at most; with a longer list the result is left as it was
            // passed.
            if (a.nombre > 4) break;
            // Lines meet when they are coplanar without being parallel. The second run is needed
            // because coplanaires also accepts parallel lines, and separate results keep the two
            // answers apart. Both runs analyse the same list, so either one can supply
            // indetermine.
            TresultatTest coplanaire, parallele;
            testeLignes(f, a, false, coplanaire, [&](Ligne l, Ligne m) { return coplanaires(f, l, m); });
            testeLignes(f, a, false, parallele, [&](Ligne l, Ligne m) { return paralleles(f, l, m); });
            r.verifie = coplanaire.verifie != 0 && parallele.verifie == 0 ? 1 : 0;
            r.indetermine = coplanaire.indetermine;
            break;
        }
        case 31: testeLignes(f, a, false, r, [&](Ligne l, Ligne m) { return coplanaires(f, l, m); }); break;
        case 34: testeListeValeurs(f, a, r, 3); break;
        case 41:
            testePlans(f, a, r, false, [&](const Tplan& p, const Tplan& q) {
                return procheN(termes(p, 1), termes(q, 1), tr4) || procheN(termes(p, 1), termes(q, -1), tr4);
            });
            break;
        case 42:
            testePlans(f, a, r, true, [&](const Tplan& p, const Tplan& q) {
                // The constant term is left out, so parallel planes may lie at any distance, and
                // coincident ones count as parallel.
                const std::array<double, 3> n{p.a, p.b, p.c}, m{q.a, q.b, q.c}, o{-q.a, -q.b, -q.c};
                return procheN(n, m, tr4) || procheN(n, o, tr4);
            });
            break;
        case 46: testeListe(f, a, r, [&](std::uint8_t c, std::uint8_t d) { return cerclesEgaux(f, c, d); }); break;
        case 47: {
            // Circles, then the plane: each centre in the plane, each normal the plane's or its opposite.
            Entrees cercles = a;
            const int n = a.nombre - 3;
            Tplan plan;
            // The plane is taken from the last three entries once, then shared by all the circles.
            const bool indefini = planIndefini(f, a, a.nombre - 2, plan);
            pointsContreReference(f, cercles, n, indefini, false, r, [&](std::uint8_t c) {
                // Normals are compared component by component in both senses, which supposes that
                // the two have the same length.
                const Tvecteur normale = normaleDePlan(plan), nc = point(f, c, 4);
                const std::array<double, 3> u{nc.x, nc.y, nc.z}, v{normale.x, normale.y, normale.z},
                    w{-normale.x, -normale.y, -normale.z};
                return pointDansPlan(normale, plan.d, point(f, c)) && (procheN(u, v, tr4) || procheN(u, w, tr4));
            });
            break;
        }
        case 48: {
            const std::uint8_t s = entree(a, a.nombre);
            pointsContreReference(f, a, a.nombre - 1, objetIndefini(f, s), false, r, [&](std::uint8_t c) {
                const Tvecteur d = point(f, c) - point(f, s);
                const double rc = valeur7(f, c), rs = valeur4(f, s);
                // The circle lies on the sphere when its axis passes through the sphere's centre
                // and Pythagoras holds: a radius of 3 at distance 4 from the centre suits a sphere
                // of radius 5, since 16 + 9 - 25 = 0. The tolerance bears on squared lengths.
                return colineairesTest(point(f, c, 4), d) &&
                       std::abs(produitScalaire(d, d) + rc * rc - rs * rs) < tr4;
            });
            break;
        }
        case 49: testeListeValeurs(f, a, r, 11); break;
        case 51: testeListeValeurs(f, a, r, 4); break;
        case 52: testeListe(f, a, r, [&](std::uint8_t c, std::uint8_t d) { return troncsEgaux(f, c, d); }); break;
        case 53: case 55: case 56: testeSolidesPolyedres(f, a, base, r); break;
        case 59: testeListeValeurs(f, a, r, 12); break;
        case 61: testeNombresEgaux(f, a, r); break;
        case 62: testeNombresOrdonnes(f, a, false, r); break;
        case 63: testeNombresOrdonnes(f, a, true, r); break;
        case 64: testeNombreEntre(f, a, r); break;
        case 65: testeFonctionsEgales(f, a, r); break;
        case 66: testeSuitesEgales(f, a, r); break;
        case 67: testeListeValeurs(f, a, r, 1); break;
        case 71: testeListeValeurs(f, a, r, 12); break;
        // A kind without a tester leaves the result untouched; genreAvecCorps tells such kinds
        // apart beforehand.
        default: break;
    }
}

}  // namespace volfig
