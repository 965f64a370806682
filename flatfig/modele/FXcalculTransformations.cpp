/*
 * Computes the numeric values of transformations, frames, vectors and length units from the values
 * their parents already hold. calculeTransformation picks the routine for the object's
 * construction in the table calculs; that routine reads its parents, evaluates expressions where
 * it has some, and writes its results into the object's value slots. An input that defines no map
 * or frame ends in rendIndefini with a reason, and the routine stops there. The two functions at
 * the end hold the degenerate tests for maps given by a point and its image, and the routines here
 * call them too.
 */
#include "flatfig/modele/FXcalculTransformations.h"

#include <cmath>

#include "commun/FXBasCal.h"
#include "flatfig/modele/FXconstr.h"
#include "commun/FonctionsElementaires.h"

namespace flatfig {

using namespace commun;
namespace {

// Meaningful as coordinates only when a is a point: on a transformation, values 1 and 2 are matrix
// coefficients.
double x(const TfigureFlatfig& f, int a) { return valeur1(f, a); }
double y(const TfigureFlatfig& f, int a) { return valeur2(f, a); }
int p(const TfigureFlatfig& f, int n, int k) { return parentNumero(f, n, k); }

// [1] = [5] = k about centre C: [3] = (1 - k) xC, [6] = (1 - k) yC.
void homothetie(TfigureFlatfig& f, int n, double k) {
    // The constant terms keep the centre fixed: with C = (2, 1) and k = 3 they are -4 and -2, and
    // 3 * 2 - 4 gives back 2. A refused write stops the ones after it.
    const int c = p(f, n, 1);
    if (ecritValeursObjet(f, n, 1, {k})) ecritValeursObjet(f, n, 3, {(1 - k) * x(f, c)});
    if (ecritValeursObjet(f, n, 5, {k})) ecritValeursObjet(f, n, 6, {(1 - k) * y(f, c)});
}

// ---------------------------------------------------------- transformations

void translationVecteur(TfigureFlatfig& f, int n) {
    double a;
    if (!evalueExpression(f, n, 1, 3, a)) return;
    // The vector's second component came into value 4, which is the map's [4].
    const double b = valeur4(f, n);
    // b must be read before this line clears value 4. A vector (5, -2) arrives in values 3 and 4;
    // 5 is already in place as [3], while -2 moves to [6] and leaves 0 in [4].
    ecritValeursObjet(f, n, 4, {0});
    ecritValeursObjet(f, n, 6, {b});
}

void translationTransformant(TfigureFlatfig& f, int n) {
    const int m = p(f, n, 1), mImage = p(f, n, 2);
    if (ecritValeursObjet(f, n, 3, {x(f, mImage) - x(f, m)})) ecritValeursObjet(f, n, 6, {y(f, mImage) - y(f, m)});
}

void symetrieAxe(TfigureFlatfig& f, int n) {
    double ux, uy;
    bool nul;
    // The direction must have length 1, because the products below stand for the cosine and sine
    // of twice the axis angle.
    vecteurUnitaire(f, p(f, n, 1), p(f, n, 2), ux, uy, nul);
    if (nul) {
        rendIndefini(f, n, raisons::droitePointsConfondus);
        return;
    }
    const int a = p(f, n, 1);
    // Signed offset of the axis from the origin, the same for each point of the axis. For the
    // horizontal axis through (0, 1), u = (1, 0) and c = 1, so the map is x' = x, y' = -y + 2.
    const double c = ux * y(f, a) - uy * x(f, a);
    const double diagonale = ux * ux - uy * uy, croise = 2 * ux * uy;
    ecritValeursObjet(f, n, 1, {diagonale, croise, -2 * uy * c, croise, -diagonale, 2 * ux * c});
}

void symetrieCentre(TfigureFlatfig& f, int n) {
    const int c = p(f, n, 1);
    if (ecritValeursObjet(f, n, 3, {2 * x(f, c)})) ecritValeursObjet(f, n, 6, {2 * y(f, c)});
}

void homothetieRapport(TfigureFlatfig& f, int n) {
    double k;
    if (!evalueExpression(f, n, 1, 1, k)) return;
    // A looser bound than the image of a point's 1e-10: the map is kept to be inverted.
    if (std::fabs(k) < 1e-6) {
        rendIndefini(f, n, raisons::rapportHomothetieNul);
        return;
    }
    // Negative ratios get this far, since the bound above is on the absolute value.
    homothetie(f, n, k);
}

void homothetieTransformant(TfigureFlatfig& f, int n) {
    double k;
    if (rapportHomothetieTransformant(f, n, p(f, n, 1), p(f, n, 2), p(f, n, 3), k)) homothetie(f, n, k);
}

// First T1, then T2: the matrix of T2 after T1.
void composee(TfigureFlatfig& f, int n) {
    // Order matters: a translation by (1, 0) followed by a homothety of ratio 2 about the origin
    // gives x' = 2x + 2, where the reverse order would give 2x + 1.
    const int t1 = p(f, n, 1), t2 = p(f, n, 2);
    const double a1 = valeur1(f, t1), b1 = valeur2(f, t1), c1 = valeur3(f, t1);
    const double d1 = valeur4(f, t1), e1 = valeur5(f, t1), f1 = valeur6(f, t1);
    const double a2 = valeur1(f, t2), b2 = valeur2(f, t2), c2 = valeur3(f, t2);
    const double d2 = valeur4(f, t2), e2 = valeur5(f, t2), f2 = valeur6(f, t2);
    ecritValeursObjet(f, n, 1,
                      {a1 * a2 + d1 * b2, b1 * a2 + e1 * b2, c1 * a2 + f1 * b2 + c2, a1 * d2 + d1 * e2,
                       b1 * d2 + e1 * e2, c1 * d2 + f1 * e2 + f2});
}

void rotationAngle(TfigureFlatfig& f, int n) {
    double angle;
    // The angle is kept in value 7, just past the six coefficients, so writing the matrix does not
    // overwrite it.
    if (evalueExpression(f, n, 1, 7, angle)) rotationDAngle(f, n, angle);
}

void rotationTroisPoints(TfigureFlatfig& f, int n) {
    const int sommet = p(f, n, 2);
    double ux, uy, vx, vy;
    bool nulU, nulV;
    vecteurUnitaire(f, sommet, p(f, n, 3), ux, uy, nulU);
    vecteurUnitaire(f, sommet, p(f, n, 4), vx, vy, nulV);
    if (nulU || nulV) {
        rendIndefini(f, n, raisons::angleRotationNonDefini);
        return;
    }
    // The dot and cross products of two unit vectors are the cosine and sine of the angle from the
    // first to the second, so no angle is computed. Directions (1, 0) and (0, 1) give 0 and 1, a
    // quarter turn.
    rotationAutourCentre(f, n, ux * vx + uy * vy, ux * vy - uy * vx);
}

void similitudeAngleRapport(TfigureFlatfig& f, int n) {
    double angle, k;
    if (!evalueExpression(f, n, 1, 7, angle) || !evalueExpression(f, n, 2, 8, k)) return;
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // ratios; unlike a homothety, a similarity takes its sign from the angle alone.
    if (!(k >= toleranceVecteurNul)) {
        rendIndefini(f, n, raisons::rapportSimilitudeNul);
        return;
    }
    double s, c;
    sinusCosinus(angleEnRadians(f, n, angle), s, c);
    rotationAutourCentre(f, n, k * c, k * s);
}

void similitudeCentreTransformant(TfigureFlatfig& f, int n) {
    double a, b;
    // a and b already include the ratio, so they go in as they are, like k * c and k * s above.
    if (similitudeTransformant(f, n, p(f, n, 1), p(f, n, 2), p(f, n, 3), a, b)) rotationAutourCentre(f, n, a, b);
}

// ------------------------------------------------ frames, vectors, units

// |cos| of the axes above 0.9995 (under about 1.8 degrees apart): too flat to draw a frame.
void repereGradue(TfigureFlatfig& f, int n) {
    double ix, jx, pas;
    if (!evalueExpression(f, n, 1, 3, ix)) return;
    const double iy = valeur4(f, n);
    if (!evalueExpression(f, n, 2, 5, jx)) return;
    const double jy = valeur6(f, n);
    // Both graduation steps share one variable because only their stored values, 11 and 12, matter
    // here.
    if (!evalueExpression(f, n, 3, 11, pas) || !evalueExpression(f, n, 4, 12, pas)) return;
    // Copies are normalised for the angle test, so the frame's own vectors in values 3 to 6 keep
    // their lengths, which serve as its units.
    double uix = ix, uiy = iy, ujx = jx, ujy = jy;
    if (std::fabs(ix * jy - iy * jx) < toleranceColineaires || !normaliseVecteurSur(uix, uiy) ||
        !normaliseVecteurSur(ujx, ujy) || std::fabs(uix * ujx + uiy * ujy) > 0.9995) {
        rendIndefini(f, n, raisons::vecteursRepereColineaires);
        return;
    }
    const int origine = p(f, n, 1);
    if (ecritValeursObjet(f, n, 1, {x(f, origine), y(f, origine)})) fenetreDansRepere(f, n);
}

void uniteLongueur(TfigureFlatfig& f, int n) {
    double vx;
    if (!evalueExpression(f, n, 1, 2, vx)) return;
    // The vector sits in values 2 and 3, leaving value 1 for its length: (3, 4) gives 5.
    const double l = std::hypot(vx, valeur3(f, n));
    if (l < toleranceVecteurNul)
        rendIndefini(f, n, raisons::vecteurNul);
    else
        ecritValeursObjet(f, n, 1, {l});
}

void vecteurExpression(TfigureFlatfig& f, int n) {
    double vx;
    // The evaluation itself stores both components, in values 1 and 2, so vx and the answer are
    // not needed.
    evalueExpression(f, n, 1, 1, vx);
}

void vecteurCoordonnees(TfigureFlatfig& f, int n) {
    double a, b;
    if (!evalueExpression(f, n, 1, 3, a) || !evalueExpression(f, n, 2, 4, b)) return;
    const int r = p(f, n, 1);
    // In the base frame the coordinates are the components. In another frame they weight its
    // vectors, held in values 3, 4 and 5, 6: i = (2, 0), j = (1, 1) and coordinates (3, 2) give
    // (8, 2). The origin is not added, as a vector has no position.
    if (r == objetRepere)
        ecritValeursObjet(f, n, 1, {a, b});
    else
        ecritValeursObjet(f, n, 1, {a * valeur3(f, r) + b * valeur5(f, r), a * valeur4(f, r) + b * valeur6(f, r)});
}

// construction, routine; the French sentence beside each row is for the reader only.
constexpr TcalculConstruction calculs[] = {
    {38, translationVecteur},             // "translation de vecteur"
    {39, symetrieAxe},                    // "symétrie d'axe"
    {40, symetrieCentre},                 // "symétrie de centre"
    {41, homothetieRapport},              // "homothétie de centre et de rapport"
    {42, homothetieTransformant},         // "homothétie de centre transformant"
    {43, composee},                       // "composée: #1 suivie de #2"
    {55, repereGradue},                   // "repère (o,i,j) (graduations)"
    {56, uniteLongueur},                  // "unité de longueur (vecteur unitaire)"
    {57, vecteurExpression},              // "= expression" (vector)
    {58, vecteurCoordonnees},             // "(a,b) (repère)"
    {104, translationTransformant},       // "translation transformant #1 en #2"
    {159, rotationAngle},                 // "rotation de centre et d'angle (mesure)"
    {160, rotationTroisPoints},           // "rotation de centre et d'angle (trois points)"
    {161, similitudeAngleRapport},        // "similitude centre, angle, rapport"
    {162, similitudeCentreTransformant},  // "similitude de centre transformant"
};

// A construction added to the table or to the header's list alone stops the build here.
static_assert(tableDeLaFamille(calculs, constructionsTransformations),
              "each routine row, in the order of the family's list");

}  // namespace

void calculeTransformation(TfigureFlatfig& f, int n) { calculeSelonTable(calculs, f, n); }

bool rapportHomothetieTransformant(TfigureFlatfig& f, int n, int centre, int m, int mImage, double& k) {
    const double wx = x(f, m) - x(f, centre), wy = y(f, m) - y(f, centre);
    const double vx = x(f, mImage) - x(f, centre), vy = y(f, mImage) - y(f, centre);
    // Both distances are tested first: a point on the centre gives no direction to compare and
    // would leave nothing to divide by.
    if (std::hypot(wx, wy) < toleranceVecteurNul || std::hypot(vx, vy) < toleranceVecteurNul) {
        rendIndefini(f, n, raisons::rapportHomothetieIncalculable);
        return false;
    }
    if (!sontColineaires(wx, wy, vx, vy)) {
        rendIndefini(f, n, raisons::pointsNonAlignes);
        return false;
    }
    // Once the vectors are collinear either quotient gives the ratio; dividing by the larger
    // component avoids a zero divisor. For w = (0, 2) and v = (0, -6) the second is used and k =
    // -3.
    k = std::fabs(wx) > std::fabs(wy) ? vx / wx : vy / wy;
    if (std::fabs(k) > 1e10) {
        rendIndefini(f, n, raisons::rapportHomothetieHorsLimites);
        return false;
    }
    if (std::fabs(k) < toleranceVecteurNul) {
        rendIndefini(f, n, raisons::rapportHomothetieNul);
        return false;
    }
    return true;
}

bool similitudeTransformant(TfigureFlatfig& f, int n, int centre, int m, int mImage, double& a, double& b) {
    const double wx = x(f, m) - x(f, centre), wy = y(f, m) - y(f, centre);
    const double vx = x(f, mImage) - x(f, centre), vy = y(f, mImage) - y(f, centre);
    const double l = wx * wx + wy * wy;
    if (l < toleranceVecteurNul || vx * vx + vy * vy < toleranceVecteurNul) {
        rendIndefini(f, n, raisons::angleSimilitudeNonDefini);
        return false;
    }
    // Dividing by the squared length of w both normalises the products and brings in the ratio |v|
    // / |w|. For w = (2, 0) and v = (0, 6), l = 4, a = 0 and b = 3: a quarter turn with ratio 3.
    a = (wx * vx + wy * vy) / l;
    b = (wx * vy - wy * vx) / l;
    return true;
}

}  // namespace flatfig
