#include "volfig/modele/VXcalculPlans.h"

#include <array>
#include <cmath>

#include "volfig/modele/VXcalculAutres.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using u8 = std::uint8_t;
namespace phrase = phrasePlan;

// The axes of a frame must span space: below this |det(i, j, k)| they are
// taken as coplanar.
constexpr double determinantRepereMin = 1e-6;

// The plane of unit normal `normale` through `point` as values 1-4.
void ecritPlan(TfigureVolfig& f, u8 n, const Tvecteur& normale, const Tvecteur& point) {
    ecritVecteur(f, n, 1, normale);
    ecritValeur(f, n, 4, -produitScalaire(normale, point));
}

Tvecteur pointParent(const TfigureVolfig& f, u8 n, int k) { return vecteurValeurs(f, parent(f, n, k), 1); }

}  // namespace

void calculeRepere(TfigureVolfig& f, u8 n) {
    Tvecteur i, j, k;
    if (!formuleEnVecteur(f, n, 1, 4, i) || !formuleEnVecteur(f, n, 2, 7, j) || !formuleEnVecteur(f, n, 3, 10, k))
        return;
    if (!(std::fabs(determinant3(i, j, k)) >= determinantRepereMin))
        return rendIndefini(f, n, phraseFormule::repereNonValide);
    ecritVecteur(f, n, 1, pointParent(f, n, 1));
}

// The length is written even when the vector is null, so the unit shows 0.
void calculeUniteVecteur(TfigureVolfig& f, u8 n) {
    Tvecteur w;
    if (!formuleEnVecteur(f, n, 1, 2, w)) return;
    const double longueur = norme(w);
    ecritValeur(f, n, 1, longueur);
    if (!(longueur >= toleranceNulle)) rendIndefini(f, n, phrase::vecteurNul);
}

void calculeVecteurDansRepere(TfigureVolfig& f, u8 n) {
    std::array<double, 3> c{};
    for (int k = 0; k < 3; ++k)
        if (!formuleEnValeur(f, n, k + 1, k + 4, c[static_cast<std::size_t>(k)])) return;
    ecritVecteur(f, n, 1, imageVecteurParRepere(f, parent1(f, n), c[0], c[1], c[2]));
}

void calculePlanMediateur(TfigureVolfig& f, u8 n) {
    const u8 a = parent1(f, n), b = parent2(f, n);
    Tvecteur u;
    std::uint8_t confondus = 0;
    vecteurUnitaire(f, a, b, u, confondus);
    if (confondus != 0) return rendIndefini(f, n, phraseFormule::pointsConfondus);
    ecritPlan(f, n, u, milieuSegment(f, a, b));
}

void calculeVueDeFace(TfigureVolfig& f, u8 n) {
    Tplan p;
    if (planArgument(f, n, 1, p)) ecritVecteur(f, n, 1, normaleDePlan(p));
}

// 157 takes the point P1 and the plane P2-P4; 191 the plane of P1-P3, which
// passes through its first point P1.
void calculePlanParallele(TfigureVolfig& f, u8 n) {
    const int premier = f.objets[n].construction == 191 ? 1 : 2;
    Tplan p;
    if (planArgument(f, n, premier, p)) ecritPlan(f, n, normaleDePlan(p), pointParent(f, n, 1));
}

void calculePlanPerpendiculaire(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (droiteArgument(f, n, 2, d)) ecritPlan(f, n, d.direction, pointParent(f, n, 1));
}

void calculePlanRepere(TfigureVolfig& f, u8 n) {
    Tvecteur i, j;
    if (!formuleEnVecteur(f, n, 1, 5, i) || !formuleEnVecteur(f, n, 2, 8, j)) return;
    Tvecteur normale = produitVectoriel(i, j);
    if (!normaliseSiPossible(normale)) return rendIndefini(f, n, phrase::repereDeuxVecteurs);
    const Tvecteur o = pointParent(f, n, 1);
    ecritPlan(f, n, normale, o);
    ecritVecteur(f, n, 11, o);
}

void calculePlanDeuxDirections(TfigureVolfig& f, u8 n) {
    Tdroite d1, d2;
    if (!droiteArgument(f, n, 2, d1) || !droiteArgument(f, n, 4, d2)) return;
    Tvecteur normale = produitVectoriel(d1.direction, d2.direction);
    if (!normaliseSiPossible(normale)) return rendIndefini(f, n, phrase::droitesParalleles);
    ecritPlan(f, n, normale, pointParent(f, n, 1));
}

void calculePlanPointDroite(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (!droiteArgument(f, n, 2, d)) return;
    const Tvecteur p = pointParent(f, n, 1);
    Tvecteur normale = produitVectoriel(d.direction, d.origine - p);
    if (!normaliseSiPossible(normale)) return rendIndefini(f, n, phrase::pointSurDroite);
    ecritPlan(f, n, normale, p);
}

// Parallel lines span a plane through both unless they are the same line;
// crossing directions must meet.
void calculePlanDeuxDroites(TfigureVolfig& f, u8 n) {
    Tdroite d1, d2;
    if (!droiteArgument(f, n, 1, d1) || !droiteArgument(f, n, 3, d2)) return;
    const Tvecteur ecart = d2.origine - d1.origine;
    Tvecteur normale = produitVectoriel(d1.direction, d2.direction);
    if (normaliseSiPossible(normale)) {
        if (std::fabs(produitScalaire(normale, ecart)) > toleranceColinearite)
            return rendIndefini(f, n, phrase::droitesNonCoplanaires);
    } else {
        normale = produitVectoriel(d1.direction, ecart);
        if (!normaliseSiPossible(normale)) return rendIndefini(f, n, phrase::droitesConfondues);
    }
    ecritPlan(f, n, normale, d1.origine);
}

// Formulas 2-5 are the left side minus the right side of the equation at
// (1,0,0), (0,1,0), (0,0,1) and (0,0,0): the coefficients follow from
// them. In a frame other than Rxyz the plane is carried into space by a
// point and two directions of it.
void calculePlanEquation(TfigureVolfig& f, u8 n) {
    std::array<double, 4> e{};
    for (int k = 0; k < 4; ++k)
        if (!formuleEnValeur(f, n, k + 2, k + 5, e[static_cast<std::size_t>(k)])) return;
    const Tvecteur abc{e[0] - e[3], e[1] - e[3], e[2] - e[3]};
    const double longueur = norme(abc);
    if (!(longueur >= toleranceNulle)) return rendIndefini(f, n, phrase::coefficientsNuls);
    const Tplan p{abc.x / longueur, abc.y / longueur, abc.z / longueur, e[3] / longueur};
    Tvecteur normale = normaleDePlan(p), point;
    const u8 repere = parent1(f, n);
    if (repere == 1) {
        point = -p.d * normale;
    } else {
        Tvecteur e1, e2;
        repereDuPlan(p, point, e1, e2);
        point = imagePointParObjet(f, repere, point.x, point.y, point.z);
        const Tvecteur i1 = imageVecteurParRepere(f, repere, e1.x, e1.y, e1.z);
        const Tvecteur i2 = imageVecteurParRepere(f, repere, e2.x, e2.y, e2.z);
        normale = produitVectoriel(i1, i2);
        // A flat frame carries the plane nowhere.
        if (!normaliseSiPossible(normale)) return rendIndefini(f, n, phraseFormule::repereNonValide);
    }
    ecritPlan(f, n, normale, point);
}

}  // namespace volfig
