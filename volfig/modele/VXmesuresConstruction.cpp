/*
 * Computes displayed measures, arcs around an axis and plane equations from the values of an
 * object's parents, and writes the results into the object's own values. Measures go through a
 * table from construction number to function; a function that returns false has marked the object
 * undefined and its value 1 is left alone. Lengths, areas and volumes are divided by the matching
 * power of the object's unit. The plane equation takes two steps: calculeEquationPlanAffichee
 * fills values 4 to 7, and only then can texteEquationPlan turn them into text.
 */
#include "volfig/modele/VXmesuresConstruction.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "commun/FXBasCal.h"
#include "commun/baseProc.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

constexpr double toleranceCoefficientNul = 5e-4;  // a coefficient shown as 0
constexpr double toleranceEntier = 1e-5;          // a multiple that reads as an integer
constexpr int multiplicateurMax = 20;

double enDegresSiDemande(const TfigureVolfig& f, std::uint8_t n, double angle) {
    return etatBit0(f.objets[n]) ? angle * 180 / std::numbers::pi : angle;
}

// --------------------------------------------------------------- measures

using Tmesure = bool (*)(TfigureVolfig& f, std::uint8_t n, double& valeur);

bool rayon(TfigureVolfig& f, std::uint8_t n, double& v) {
    // The radius is read from value 7 of the parent, the place where calculeArcAxe stores it.
    v = valeur7(f, parent1(f, n)) / valeurUnite(f, n);
    return true;
}

bool aireTriangle(TfigureVolfig& f, std::uint8_t n, double& v) {
    const Tvecteur a = vecteurValeurs(f, parent1(f, n), 1);
    const Tvecteur ab = vecteurValeurs(f, parent2(f, n), 1) - a;
    const Tvecteur ac = vecteurValeurs(f, parent3(f, n), 1) - a;
    const double l = valeurUnite(f, n);
    // The unit is squared for an area: with a unit of 2, perpendicular sides of 4 and 6 give 12 /
    // 4 = 3. Aligned points give 0 and stay defined.
    v = norme(produitVectoriel(ab, ac)) / 2 / (l * l);
    return true;
}

bool distanceDroite(TfigureVolfig& f, std::uint8_t n, double& v) {
    bool nulle = false;
    const double d = distancePointDroite(f, parent1(f, n), parent2(f, n), parent3(f, n), nulle);
    if (nulle) {
        marqueIndefini(f, n, phraseFormule::droiteNonValide);
        return false;
    }
    v = d / valeurUnite(f, n);
    return true;
}

// The abscissa counts graduations of the line's frame vector, not lengths.
bool abscisse(TfigureVolfig& f, std::uint8_t n, double& v) {
    const std::uint8_t ligne = parent2(f, n);
    Tvecteur w;
    vecteurEntreObjets(f, ligne, parent3(f, n), w);
    const Tvecteur p = vecteurValeurs(f, parent1(f, n), 1) - vecteurValeurs(f, ligne, 1);
    // Checked before dividing, because the quotient of a single component means something only
    // when the two vectors are parallel.
    if (!colineaires(p, w)) {
        marqueIndefini(f, n, phraseFormule::pointHorsDroite);
        return false;
    }
    // For parallel vectors each nonzero component of w gives the same quotient, so the first one
    // above the tolerance is used. With w = (0, 2, 0) and p = (0, -5, 0) the abscissa is -2.5.
    if (std::fabs(w.x) > toleranceNulle) {
        v = p.x / w.x;
    } else if (std::fabs(w.y) > toleranceNulle) {
        v = p.y / w.y;
    } else if (std::fabs(w.z) > toleranceNulle) {
        v = p.z / w.z;
    } else {
        marqueIndefini(f, n, phraseFormule::droiteNonValide);
        return false;
    }
    return true;
}

bool angle(TfigureVolfig& f, std::uint8_t n, double& v) {
    const std::uint8_t sommet = parent2(f, n);
    Tvecteur u1, u2;
    std::uint8_t confondus = 0;
    vecteurUnitaire(f, sommet, parent1(f, n), u1, confondus);
    vecteurUnitaire(f, sommet, parent3(f, n), u2, confondus);
    if (confondus != 0) {
        marqueIndefini(f, n, phraseFormule::pointsConfondus);
        return false;
    }
    // The arc cosine has no orientation: exchanging parents 1 and 3 gives the same angle.
    v = enDegresSiDemande(f, n, commun::arcCosinus(produitScalaire(u1, u2)));
    return true;
}

// The vector of formula 1 (values 2-4) in the axes of frame P1.
template <int composante>
bool coordonneeVecteur(TfigureVolfig& f, std::uint8_t n, double& v) {
    std::array<double, 3> c{};
    if (!antecedentParTransformation(f, parent1(f, n), vecteurValeurs(f, n, 2), c[0], c[1], c[2])) {
        marqueIndefini(f, n, phraseFormule::repereNonValide);
        return false;
    }
    v = c[composante];
    return true;
}

// Solves for all three coordinates and keeps one, so that rows 167, 168 and 185 of the table share
// this body.
template <int composante>
bool coordonneePoint(TfigureVolfig& f, std::uint8_t n, double& v) {
    std::array<double, 3> c{};
    if (!coordonneesDansRepere(f, parent2(f, n), parent1(f, n), c[0], c[1], c[2])) {
        marqueIndefini(f, n, phraseFormule::repereNonValide);
        return false;
    }
    v = c[composante];
    return true;
}

// Construction 60 writes the three coordinates as values 4-6; value 1 stays.
bool affichageCoordonnees(TfigureVolfig& f, std::uint8_t n, double& v) {
    Tvecteur c;
    if (!coordonneesDansRepere(f, parent2(f, n), parent1(f, n), c.x, c.y, c.z)) {
        marqueIndefini(f, n, phraseFormule::repereNonValide);
        return false;
    }
    ecritVecteur(f, n, 4, c);
    // calculeMesure writes v into value 1 on success, so the present value is handed back to keep
    // it unchanged.
    v = valeur1(f, n);
    return true;
}

bool distancePlan(TfigureVolfig& f, std::uint8_t n, double& v) {
    Tplan p;
    std::uint8_t nonValide = 0;
    equationDuPlan(f, parent2(f, n), parent3(f, n), parent4(f, n), p, nonValide);
    if (nonValide != 0) {
        marqueIndefini(f, n, phraseFormule::planNonValide);
        return false;
    }
    const Tvecteur q = vecteurValeurs(f, parent1(f, n), 1);
    // This is a distance only for a normal of length 1, since nothing here divides by that length.
    v = std::fabs(p.a * q.x + p.b * q.y + p.c * q.z + p.d) / valeurUnite(f, n);
    return true;
}

// The solid's own measures; a solid without a record measures 0.
bool volume(TfigureVolfig& f, std::uint8_t n, double& v) {
    const double l = valeurUnite(f, n);
    v = volumeSolide(f, parent1(f, n)) / (l * l * l);
    return true;
}

bool aire(TfigureVolfig& f, std::uint8_t n, double& v) {
    const double l = valeurUnite(f, n);
    v = aireSolide(f, parent1(f, n)) / (l * l);
    return true;
}

bool perimetre(TfigureVolfig& f, std::uint8_t n, double& v) {
    const TsolidePolyedre* polygone = solideDeObjet<TsolidePolyedre>(f, parent1(f, n));
    // A null record gives 0 and leaves the measure defined.
    v = polygone != nullptr ? perimetrePolygone(*polygone) / valeurUnite(f, n) : 0;
    return true;
}

struct TligneMesure {
    TnumeroConstruction construction;
    Tmesure calcule;
};

constexpr TligneMesure mesures[] = {
    {46, rayon},
    {47, aireTriangle},
    {48, distanceDroite},
    {49, abscisse},
    {50, angle},
    {51, coordonneeVecteur<0>},
    {52, coordonneeVecteur<1>},
    {60, affichageCoordonnees},
    {163, volume},
    {164, distancePlan},
    {165, aire},
    {167, coordonneePoint<0>},
    {168, coordonneePoint<1>},
    {185, coordonneePoint<2>},
    {186, coordonneeVecteur<2>},
    {208, perimetre},
};

constexpr bool mesuresEnOrdre() {
    for (std::size_t i = 1; i < std::size(mesures); ++i) {
        // Strict increase also excludes duplicates: calculeMesure stops at the first matching row,
        // so a second row for the same construction would never run.
        if (mesures[i - 1].construction >= mesures[i].construction) return false;
    }
    return true;
}
static_assert(mesuresEnOrdre(), "one row per construction, in increasing order");

// ------------------------------------------------------- plane equations

bool entierProche(double x) { return std::fabs(x - commun::arrondiDemiPair(x)) <= toleranceEntier; }

// A coefficient written for display: n decimals, at most 10 characters.
std::string coefficientEnTexte(int decimales, double x) {
    commun::Chaine255 t;
    commun::reelEnTexteDixPuissance(decimales, t, x);
    return std::string(t.vue().substr(0, 10));
}

}  // namespace

// The result tells whether the construction is a measure of the table, not whether the measure
// succeeded: it is true even when the object has just been marked undefined.
bool calculeMesure(TfigureVolfig& f, std::uint8_t n) {
    const TnumeroConstruction c = f.objets[n].construction;
    for (const TligneMesure& ligne : mesures) {
        if (ligne.construction != c) continue;
        double v = 0;
        if (ligne.calcule(f, n, v)) ecritValeur(f, n, 1, v);
        return true;
    }
    return false;
}

void calculeArcAxe(TfigureVolfig& f, std::uint8_t n) {
    Tdroite axe;
    if (!droiteDuCalcul(f, n, axe)) return;
    const Tvecteur& u = axe.direction;
    const Tvecteur origine = vecteurValeurs(f, parent3(f, n), 1);
    const Tvecteur extremite = vecteurValeurs(f, parent4(f, n), 1);
    // The plane through the origin across the axis, and the centre on the axis.
    const double d = -produitScalaire(u, origine);
    // Slides the axis origin along u into the plane. With u = (0, 0, 1), axis origin (0, 0, 5) and
    // arc origin (3, 0, 2), d is -2, the centre is (0, 0, 2) and r is 3.
    const Tvecteur centre = axe.origine - (produitScalaire(u, axe.origine) + d) * u;
    const double r = norme(origine - centre);
    if (!(r >= toleranceNulle)) {
        marqueIndefini(f, n, phraseFormule::pointSurAxe);
        return;
    }
    if (!(std::fabs(produitScalaire(u, extremite) + d) < toleranceEgalite)) {
        marqueIndefini(f, n, phraseFormule::extremitesHorsPlan);
        return;
    }
    // Dividing by the radius of the other end makes the length of e2 equal 1 only when both ends
    // are equally far from the centre, so the tolerance below is relative to r.
    const Tvecteur e2 = 1 / r * (extremite - centre);
    if (!(std::fabs(norme(e2) - 1) < toleranceEgalite)) {
        marqueIndefini(f, n, phraseFormule::extremitesNonEquidistantes);
        return;
    }
    const Tvecteur e1 = 1 / r * (origine - centre);
    double ouverture = commun::arcCosinus(produitScalaire(e1, e2));
    // The opening is counted from e1 turning around u, up to a full turn. With u = (0, 0, 1), e1 =
    // (1, 0, 0) and e2 = (0, -1, 0) the triple product is -1, and pi / 2 becomes 3 pi / 2.
    if (produitScalaire(produitVectoriel(u, e1), e2) < 0) ouverture = 2 * std::numbers::pi - ouverture;
    // Written only once all checks have passed: centre in 1 to 3, axis direction in 4 to 6, radius
    // in 7, origin in 8 to 10, opening in radians in 11.
    ecritVecteur(f, n, 1, centre);
    ecritVecteur(f, n, 4, u);
    ecritValeur(f, n, 7, r);
    ecritVecteur(f, n, 8, origine);
    ecritValeur(f, n, 11, ouverture);
}

// Replaces the coefficients by small integers in the same ratio when some are found, and otherwise
// leaves them as they are. Zeros are recognised exactly, so the caller must first set negligible
// coefficients to 0. The common factor may be negative: (-1, 2, 3) becomes (1, -2, -3).
void simplifieCoefficients(double& a, double& b, double& c) {
    std::array<double*, 3> co{&a, &b, &c};
    std::array<int, 3> nonNuls{};
    int nombre = 0;
    for (int i = 0; i < 3; ++i) {
        if (*co[static_cast<std::size_t>(i)] != 0) nonNuls[static_cast<std::size_t>(nombre++)] = i;
    }
    if (nombre == 3) {
        // s is the smallest in magnitude, the later one among equals.
        std::size_t s = 0;
        for (std::size_t i = 1; i < 3; ++i) {
            if (std::fabs(*co[i]) <= std::fabs(*co[s])) s = i;
        }
        const std::size_t x = s == 0 ? 1 : 0, y = s == 2 ? 1 : 2;
        const double r1 = *co[x] / *co[s], r2 = *co[y] / *co[s];
        if (std::fabs(r1) > multiplicateurMax) return;
        // Tries the smallest multiplier first, which gives the lowest terms. For (2, 3, 4) divided
        // by its length the ratios are 1.5 and 2; i = 1 fails on 1.5, and i = 2 gives back 2, 3
        // and 4.
        for (int i = 1; i <= multiplicateurMax; ++i) {
            if (entierProche(r1 * i) && entierProche(r2 * i)) {
                *co[s] = i;
                *co[x] = commun::arrondiDemiPair(r1 * i);
                *co[y] = commun::arrondiDemiPair(r2 * i);
                return;
            }
        }
    } else if (nombre == 2) {
        std::size_t grand = static_cast<std::size_t>(nonNuls[0]), petit = static_cast<std::size_t>(nonNuls[1]);
        if (std::fabs(*co[grand]) < std::fabs(*co[petit])) std::swap(grand, petit);
        bool trouve = false;
        std::int32_t entier = 0, multiplicateur = 0;
        // The larger coefficient goes on top, so the ratio is at least 1 in magnitude. A ratio of
        // 1.5 returned as 3 over 2 stores 3 in the larger and 2 in the smaller.
        commun::fractionSimple(trouve, entier, multiplicateur, *co[grand] / *co[petit]);
        if (trouve) {
            *co[petit] = multiplicateur;
            *co[grand] = entier;
        }
    }
}

void calculeEquationPlanAffichee(TfigureVolfig& f, std::uint8_t n) {
    const std::uint8_t repere = parent1(f, n);
    Tplan plan;
    std::uint8_t nonValide = 0;
    equationDuPlan(f, parent2(f, n), parent3(f, n), parent4(f, n), plan, nonValide);
    Tvecteur normale{plan.a, plan.b, plan.c};
    if (nonValide != 0 || !normaliseSiPossible(normale)) {
        marqueIndefini(f, n, phraseFormule::planNonValide);
        return;
    }
    plan = {normale.x, normale.y, normale.z, plan.d};
    Tvecteur point, e1, e2;
    repereDuPlan(plan, point, e1, e2);
    if (repere != 1) {
        // The plane seen from the frame: its point and directions in the
        // frame's coordinates, the normal rebuilt from them.
        Tvecteur d1, d2, p;
        // The frame's origin is subtracted from the point alone; it cancels out in a direction.
        if (!antecedentParTransformation(f, repere, point - vecteurValeurs(f, repere, 1), p.x, p.y, p.z) ||
            !antecedentParTransformation(f, repere, e1, d1.x, d1.y, d1.z) ||
            !antecedentParTransformation(f, repere, e2, d2.x, d2.y, d2.z)) {
            marqueIndefini(f, n, phraseFormule::repereNonValide);
            return;
        }
        // Converting the normal itself would fail in a frame with unequal axes. If the first axis
        // is twice as long as the others, the normal (1, 1, 0) would convert to (0.5, 1, 0), while
        // the plane's true normal there is along (2, 1, 0).
        normale = produitVectoriel(d1, d2);
        if (!normaliseSiPossible(normale)) {
            marqueIndefini(f, n, phraseFormule::repereNonValide);
            return;
        }
        point = p;
    }
    std::array<double, 3> co{normale.x, normale.y, normale.z};
    // A coefficient shown as 0 gives its share to the other two.
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::fabs(co[i]) >= toleranceCoefficientNul) continue;
        co[i] = 0;
        double& p = co[(i + 1) % 3];
        double& q = co[(i + 2) % 3];
        const double longueur = std::hypot(p, q);
        p /= longueur;
        q /= longueur;
    }
    if (std::fabs(co[0] + co[1] + co[2]) != 1) simplifieCoefficients(co[0], co[1], co[2]);
    // Makes the first nonzero coefficient positive, so that a plane reads the same whichever way
    // its normal pointed: (0, -1, 2) becomes (0, 1, -2).
    if (co[0] < 0 || (co[0] == 0 && co[1] < 0) || (co[0] == 0 && co[1] == 0 && co[2] < 0)) {
        for (double& x : co) x = -x;
    }
    ecritValeur(f, n, 4, co[0]);
    ecritValeur(f, n, 5, co[1]);
    ecritValeur(f, n, 6, co[2]);
    // Computed last, from the final coefficients, so that scaling or changing their sign keeps
    // both sides of the equation in agreement.
    ecritValeur(f, n, 7, co[0] * point.x + co[1] * point.y + co[2] * point.z);
}

// Builds the text from right to left, putting each term before what is already there. Coefficients
// 1, -2, 0 with constant 5, written without decimals, go from "= 5" to "-2Y = 5", then to "X -2Y =
// 5".
commun::Chaine80 texteEquationPlan(const TfigureVolfig& f, std::uint8_t n) {
    const int decimales = static_cast<int>(valeur3(f, n));
    std::string texte = "= " + coefficientEnTexte(decimales, valeur7(f, n));
    const char* lettres[3] = {"X ", "Y ", "Z "};
    for (int i = 2; i >= 0; --i) {
        std::string terme = coefficientEnTexte(decimales, valeur(f, n, 4 + i));
        // The test is on the text, so a coefficient that rounds to 0 at the chosen decimals drops
        // out too.
        if (terme == "0") continue;
        if (terme == "1") terme.clear();
        if (terme == "-1") terme = "-";
        terme += lettres[i];
        if (i > 0 && terme.front() != '-') terme.insert(0, "+");
        texte.insert(0, terme);
    }
    // A Y or Z term gets its plus sign before it is known whether another term will precede it;
    // when none does, the sign is removed here.
    if (texte.front() == '+') texte.erase(0, 1);
    return commun::Chaine80(std::string_view(" " + texte).substr(0, 80));
}

}  // namespace volfig
