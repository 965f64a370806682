#include "flatfig/modele/FXcalculNombres.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "commun/FXBasCal.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXstyleObjet.h"

namespace flatfig {

using namespace commun;
namespace {

int p(const TfigureFlatfig& f, int n, int k) { return parentNumero(f, n, k); }

// A whole number within the tolerance given (0: exactly).
bool entier(double v, double tolerance = 0) {
    return std::fabs(v - static_cast<double>(arrondiEntierLong(v))) <= tolerance;
}

// Leaves n undefined with the reason given unless the test holds.
bool exige(TfigureFlatfig& f, int n, bool test, TnumeroPhrase raison) {
    if (!test) rendIndefini(f, n, raison);
    return test;
}

// ------------------------------------------------------ free variables

// Bounds of a free integer's interval, and the value before rounding.
constexpr double borneIntervalleEntier = 1e9;
constexpr double valeurMaxEntierLibre = 30000;

void entierLibreIntervalle(TfigureFlatfig& f, int n) {
    double lo, hi;
    if (!evalueExpression(f, n, 1, 2, lo) || !evalueExpression(f, n, 2, 3, hi)) return;
    const double m = std::fmin(lo, hi), M = std::fmax(lo, hi);
    if (!exige(f, n, m >= -borneIntervalleEntier && M <= borneIntervalleEntier, raisons::bornesIncorrectes)) return;
    const double t = valeur4(f, n);
    const double w = lo + t * (hi - lo);
    if (!exige(f, n, std::fabs(w) <= valeurMaxEntierLibre, raisons::valeurHorsLimites)) return;
    // Halves go to the even integer; a value rounded past a bound is taken
    // back inside, which an interval narrower than 1 may still refuse.
    double v = static_cast<double>(arrondiEntierLong(w));
    if (v < m) v += 1;
    if (v > M) v -= 1;
    if (!exige(f, n, v >= m && v <= M, raisons::valeurHorsLimites)) return;
    if (!ecritValeursObjet(f, n, 1, {v})) return;
    // The position follows the integer, so the next drag starts from it.
    if (hi != lo) ecritValeursObjet(f, n, 4, {(v - lo) / (hi - lo)});
}

void reelLibreIntervalle(TfigureFlatfig& f, int n) {
    double lo, hi;
    if (!evalueExpression(f, n, 1, 2, lo) || !evalueExpression(f, n, 2, 3, hi)) return;
    ecritValeursObjet(f, n, 1, {lo + valeur4(f, n) * (hi - lo)});
}

// -------------------------------------------------------------- numbers

void calculAlgebrique(TfigureFlatfig& f, int n) {
    double v;
    evalueExpression(f, n, 1, 1, v);
}

void mesure(TfigureFlatfig& f, int n) { mesureNumerique(f, n); }

void indicePremierTermeNul(TfigureFlatfig& f, int n) {
    std::uint8_t erreur = 0;
    std::int32_t indice = 0;
    premierTermeNul(f, p(f, n, 1), erreur, indice);
    if (exige(f, n, erreur == 0, raisons::premierTermeNulNonTrouve))
        ecritValeursObjet(f, n, 1, {static_cast<double>(indice)});
}

// ------------------------------------------------ functions and sequences

void fonctionFormule(TfigureFlatfig& f, int n) { prepareFonctionFormule(f, n); }

constexpr double indiceMaxPremierTerme = 30000;

// Expression 1 into value 1: the index of the first term, a whole number in 0..30000.
bool premierIndice(TfigureFlatfig& f, int n) {
    double i0;
    if (!evalueExpression(f, n, 1, 1, i0)) return false;
    return exige(f, n, entier(i0) && i0 >= 0 && i0 <= indiceMaxPremierTerme, raisons::indicePremierTermeIncorrect);
}

void suiteExplicite(TfigureFlatfig& f, int n) {
    if (premierIndice(f, n)) prepareSuiteExplicite(f, n);
}

// Value 3 goes back to 0, and values 4, 5 to the index and term the
// recurrence starts from.
void suiteRecurrente1(TfigureFlatfig& f, int n) {
    double u0;
    if (!premierIndice(f, n) || !evalueExpression(f, n, 3, 6, u0)) return;
    if (ecritValeursObjet(f, n, 3, {0, valeur1(f, n), u0})) prepareSuiteRecurrente(f, n);
}

void suiteRecurrente2(TfigureFlatfig& f, int n) {
    double u0, u1;
    if (!premierIndice(f, n) || !evalueExpression(f, n, 3, 6, u0) || !evalueExpression(f, n, 4, 7, u1)) return;
    if (ecritValeursObjet(f, n, 3, {0, valeur1(f, n) + 1, u1}) && ecritValeursObjet(f, n, 8, {u0}))
        prepareSuiteRecurrente(f, n);
}

void suiteComplexe1(TfigureFlatfig& f, int n) {
    double u0;
    if (premierIndice(f, n) && evalueExpression(f, n, 3, 2, u0)) prepareSuiteComplexe(f, n);
}

void suiteComplexe2(TfigureFlatfig& f, int n) {
    double u0, u1;
    if (premierIndice(f, n) && evalueExpression(f, n, 3, 2, u0) && evalueExpression(f, n, 4, 4, u1))
        prepareSuiteComplexe(f, n);
}

// Point, vector or complex number given by an expression into values 1-2.
void paireExpression(TfigureFlatfig& f, int n) {
    double v;
    evalueExpression(f, n, 1, 1, v);
}

void affixePoint(TfigureFlatfig& f, int n) {
    const int a = p(f, n, 1);
    ecritValeursObjet(f, n, 1, {valeur1(f, a), valeur2(f, a)});
}

// ------------------------------------------------------------- displays

constexpr double decimalesMax = 6;

// Expression 1 into value 3: the number of decimals, kept within 0..6 and
// taken to the nearest integer.
bool decimales(TfigureFlatfig& f, int n) {
    double d;
    if (!evalueExpression(f, n, 1, 3, d)) return false;
    d = std::fmin(std::fmax(d, 0.0), decimalesMax);
    return ecritValeursObjet(f, n, 3, {static_cast<double>(arrondiEntierLong(d))});
}

void affichageScalaire(TfigureFlatfig& f, int n) { decimales(f, n); }

void affichageMesure(TfigureFlatfig& f, int n) {
    if (decimales(f, n)) mesureNumerique(f, n);
}

void affichageLongueur(TfigureFlatfig& f, int n) {
    if (decimales(f, n))
        ecritValeursObjet(f, n, 4, {distanceObjets(f, p(f, n, 1), p(f, n, 2)) / valeurUniteLongueur(f, n)});
}

void affichageAire(TfigureFlatfig& f, int n) {
    if (!decimales(f, n)) return;
    const int a = p(f, n, 1), b = p(f, n, 2), c = p(f, n, 3);
    const double ux = valeur1(f, b) - valeur1(f, a), uy = valeur2(f, b) - valeur2(f, a);
    const double vx = valeur1(f, c) - valeur1(f, a), vy = valeur2(f, c) - valeur2(f, a);
    const double u = valeurUniteLongueur(f, n);
    ecritValeursObjet(f, n, 4, {std::fabs(ux * vy - uy * vx) / 2 / (u * u)});
}

void affichageAngle(TfigureFlatfig& f, int n) {
    if (!decimales(f, n)) return;
    const int sommet = p(f, n, 2);
    double ax, ay, bx, by;
    bool nulA, nulB;
    vecteurUnitaire(f, sommet, p(f, n, 1), ax, ay, nulA);
    vecteurUnitaire(f, sommet, p(f, n, 3), bx, by, nulB);
    if (!exige(f, n, !nulA && !nulB, raisons::pointsConfondus)) return;
    const double t = arcCosinus(ax * bx + ay * by);
    ecritValeursObjet(f, n, 4, {etatContient(f.objets[n], etatDegres) ? t * (180 / std::numbers::pi) : t});
}

void affichageEquation(TfigureFlatfig& f, int n) {
    if (decimales(f, n)) equationDroite(f, n);
}

// ------------------------------------------------------ curves and graphs

constexpr TnumeroConstruction fonctionParValeurs = 128;

// The number of points (expression 3 into value 1, when the curve has one)
// and the range (expressions 2 and 1 into values 4 and 3). False, n undefined,
// when one fails.
bool reglagesCourbe(TfigureFlatfig& f, int n, bool avecNombre) {
    double v;
    return (!avecNombre || evalueExpression(f, n, 3, 1, v)) && evalueExpression(f, n, 2, 4, v) &&
           evalueExpression(f, n, 1, 3, v);
}

// A hidden curve is not sampled: it keeps its cells and stays defined.
bool visible(const TfigureFlatfig& f, int n) { return objetVisible(f.objets[n].style); }

void courbe(TfigureFlatfig& f, int n) {
    if (visible(f, n) && reglagesCourbe(f, n, true)) courbeEchantillonnee(f, p(f, n, 1), n);
}

void grapheDeFonction(TfigureFlatfig& f, int n) {
    if (!visible(f, n) || !reglagesCourbe(f, n, true)) return;
    if (f.objets[p(f, n, 2)].construction == fonctionParValeurs)
        grapheFonctionParValeurs(f, p(f, n, 1), n);
    else
        grapheFonction(f, p(f, n, 1), n);
}

void grapheDeSuite(TfigureFlatfig& f, int n) {
    if (visible(f, n) && reglagesCourbe(f, n, false)) grapheFonction(f, p(f, n, 1), n);
}

// ------------------------------------------------------------- commands

constexpr double repetitionsMax = 1e8;
constexpr double toleranceEntierTableau = 1e-8;
constexpr double lignesMaxTableau = 500;
constexpr double rapportZoomMin = 0.01;
constexpr double rapportZoomMax = 100;

void repetition(TfigureFlatfig& f, int n) {
    double fois;
    if (evalueExpression(f, n, 1, 1, fois))
        exige(f, n, entier(fois) && fois >= 1 && fois <= repetitionsMax, raisons::valeurHorsLimites);
}

// Start, step and rows, then the decimals of each tabulated object's column.
void tableauValeurs(TfigureFlatfig& f, int n) {
    double debut, pas, lignes;
    if (!evalueExpression(f, n, 1, 1, debut) || !evalueExpression(f, n, 2, 2, pas) ||
        !evalueExpression(f, n, 3, 3, lignes))
        return;
    if (!exige(f, n, entier(lignes, toleranceEntierTableau) && lignes >= 1 && lignes <= lignesMaxTableau,
               raisons::valeurHorsLimites))
        return;
    for (int k = 1; k <= f.objets[n].nombreParents; ++k) {
        double d;
        if (!evalueExpression(f, n, k + 3, k + 3, d)) return;
        // Within [-0.1, 6.1] and whole within 1e-8: 0..6 less the rounding.
        if (!exige(f, n, entier(d, toleranceEntierTableau) && d >= -0.1 && d <= decimalesMax + 0.1,
                   raisons::valeurHorsLimites))
            return;
    }
}

void zoomSurPoint(TfigureFlatfig& f, int n) {
    double k;
    if (evalueExpression(f, n, 1, 1, k)) exige(f, n, k >= rapportZoomMin && k <= rapportZoomMax, raisons::valeurHorsLimites);
}

constexpr TcalculConstruction calculs[] = {
    {22, repetition},
    {23, courbe},
    {44, entierLibreIntervalle},
    {45, reelLibreIntervalle},
    {46, mesure},
    {47, mesure},
    {48, mesure},
    {49, mesure},
    {50, mesure},
    {51, mesure},
    {52, mesure},
    {53, calculAlgebrique},
    {54, fonctionFormule},
    {59, affichageScalaire},
    {60, affichageMesure},
    {101, suiteExplicite},
    {102, suiteRecurrente1},
    {103, suiteRecurrente2},
    {113, affichageLongueur},
    {127, tableauValeurs},
    {129, indicePremierTermeNul},
    {131, courbe},
    {154, grapheDeFonction},
    {163, mesure},
    {164, mesure},
    {165, mesure},
    {166, mesure},
    {167, mesure},
    {168, mesure},
    {170, affichageEquation},
    {171, affichageEquation},
    {172, zoomSurPoint},
    {175, courbe},
    {177, grapheDeSuite},
    {180, affichageAire},
    {181, affichageAngle},
    {183, paireExpression},
    {184, paireExpression},
    {185, affixePoint},
    {186, paireExpression},
    {187, paireExpression},
    {188, fonctionFormule},
    {189, suiteComplexe1},
    {190, suiteComplexe2},
    {216, fonctionFormule},
    {217, fonctionFormule},
};
static_assert(tableDeLaFamille(calculs, constructionsNombres), "each routine row, in the order of the family's list");

}  // namespace

void calculeNombre(TfigureFlatfig& f, int n) { calculeSelonTable(calculs, f, n); }

}  // namespace flatfig
