#include "volfig/modele/VXcalculNombres.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commun/FXBasCal.h"
#include "volfig/modele/VXcalculAutres.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXmesuresConstruction.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXsuites.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using u8 = std::uint8_t;
namespace phrase = phraseNombre;

constexpr double bornesEntierLibre = 1e9;
constexpr double valeurEntierLibreMax = 30000;
constexpr double repetitionsMax = 1e8;
constexpr double indicePremierTermeMax = 30000;
constexpr int lignesTableauMax = 500;
// A row count or a decimal count of a table command reads as an integer
// within this.
constexpr double toleranceEntierTableau = 1e-8;
constexpr double parametreObliqueMax = 2;

constexpr TnumeroConstruction affichageCoordonnees = 60;
constexpr TnumeroConstruction affichageLongueur = 113;
constexpr TnumeroConstruction affichageEquationPlan = 170;
constexpr TnumeroConstruction suitePremierTerme = 102;
constexpr TnumeroConstruction suiteDeuxPremiersTermes = 103;

bool entierEntre(double x, double minimum, double maximum) {
    return x == commun::arrondiDemiPair(x) && x >= minimum && x <= maximum;
}

double enRadiansSiDegres(const TfigureVolfig& f, u8 n, double angle) {
    return etatBit0(f.objets[n]) ? angle * std::numbers::pi / 180 : angle;
}

// The function records (their table, their preparation before each use and
// the search of a zero term) are not in this library yet: an object that
// needs one cannot be computed.
// The object's function record, which its creation gives it; an object
// without one cannot be computed.
bool aUnRecord(TfigureVolfig& f, u8 n) {
    if (fonctionDeObjet(f, n) != nullptr) return true;
    rendIndefini(f, n, phraseCalculImpossible);
    return false;
}

// The axis of a rotation command as values 1-3, its angle as value 4.
void ecritRotation(TfigureVolfig& f, u8 n, Tvecteur axe, double angle) {
    if (!normaliseSiPossible(axe)) return rendIndefini(f, n, phrase::vecteurAxialNul);
    ecritVecteur(f, n, 1, axe);
    ecritValeur(f, n, 4, enRadiansSiDegres(f, n, angle));
}

}  // namespace

double nombreDecimalesAffichage(double x) {
    return commun::arrondiDemiPair(std::clamp(x, 0.0, 6.0));
}

void calculeRepetition(TfigureVolfig& f, u8 n) {
    double nombre = 0;
    if (!formuleEnValeur(f, n, 1, 1, nombre)) return;
    if (!entierEntre(nombre, 1, repetitionsMax)) rendIndefini(f, n, 0);
}

// The free parameter t (value 4) places the integer between the bounds; it
// is brought back onto the integer kept, so that the next move starts there.
void calculeEntierLibre(TfigureVolfig& f, u8 n) {
    double a = 0, b = 0;
    if (!formuleEnValeur(f, n, 1, 2, a) || !formuleEnValeur(f, n, 2, 3, b)) return;
    const double bas = std::min(a, b), haut = std::max(a, b);
    if (!(bas >= -bornesEntierLibre && haut <= bornesEntierLibre))
        return rendIndefini(f, n, phrase::bornesIncorrectes);
    const double x = a + valeur4(f, n) * (b - a);
    if (!(std::fabs(x) <= valeurEntierLibreMax)) return rendIndefini(f, n, phrase::horsLimites);
    double entier = commun::arrondiDemiPair(x);
    if (entier < bas) entier += 1;
    if (entier > haut) entier -= 1;
    if (entier < bas || entier > haut) return rendIndefini(f, n, phrase::horsLimites);
    ecritValeur(f, n, 1, entier);
    if (b != a) ecritValeur(f, n, 4, (entier - a) / (b - a));
}

void calculeReelLibre(TfigureVolfig& f, u8 n) {
    double a = 0, b = 0;
    if (!formuleEnValeur(f, n, 1, 2, a) || !formuleEnValeur(f, n, 2, 3, b)) return;
    ecritValeur(f, n, 1, a + valeur4(f, n) * (b - a));
}

// The coordinates of a vector in a frame (51, 52, 186) read the vector of
// formula 1 from values 2-4.
void calculeMesureObjet(TfigureVolfig& f, u8 n) {
    const TnumeroConstruction c = f.objets[n].construction;
    if (c == 51 || c == 52 || c == 186) {
        Tvecteur w;
        if (!formuleEnVecteur(f, n, 1, 2, w)) return;
    }
    calculeMesure(f, n);
}

void calculeNombre(TfigureVolfig& f, u8 n) {
    double x = 0;
    formuleEnValeur(f, n, 1, 1, x);
}

void calculeFonction(TfigureVolfig& f, u8 n) {
    if (aUnRecord(f, n)) prepareFonctionFormule(f, n);
}

void calculeVecteur(TfigureVolfig& f, u8 n) {
    Tvecteur w;
    formuleEnVecteur(f, n, 1, 1, w);
}

void calculeAffichage(TfigureVolfig& f, u8 n) {
    double decimales = 0;
    if (!formuleEnValeur(f, n, 1, 3, decimales)) return;
    ecritValeur(f, n, 3, nombreDecimalesAffichage(decimales));
    switch (f.objets[n].construction) {
    case affichageCoordonnees: calculeMesure(f, n); break;
    case affichageEquationPlan: calculeEquationPlanAffichee(f, n); break;
    case affichageLongueur:
        ecritValeur(f, n, 4, distanceObjets(f, parent1(f, n), parent2(f, n)) / valeurUnite(f, n));
        break;
    default: break;  // a scalar shows its decimals only
    }
}

// Values 4 and 5 start the cache of a recurrent sequence on its last given
// term (value 8 the term before it for two given terms); value 3 counts
// the terms computed since.
void calculeSuite(TfigureVolfig& f, u8 n) {
    double premier = 0;
    if (!formuleEnValeur(f, n, 1, 1, premier)) return;
    if (!entierEntre(premier, 0, indicePremierTermeMax)) return rendIndefini(f, n, phrase::indicePremierTerme);
    const TnumeroConstruction c = f.objets[n].construction;
    if (c == suitePremierTerme) {
        double u0 = 0;
        if (!formuleEnValeur(f, n, 3, 6, u0)) return;
        ecritValeurs(f, n, 3, {0, premier, u0});
    } else if (c == suiteDeuxPremiersTermes) {
        double u0 = 0, u1 = 0;
        if (!formuleEnValeur(f, n, 3, 6, u0) || !formuleEnValeur(f, n, 4, 7, u1)) return;
        ecritValeurs(f, n, 3, {0, premier + 1, u1});
        ecritValeur(f, n, 8, u0);
    }
    if (!aUnRecord(f, n)) return;
    if (c == suitePremierTerme || c == suiteDeuxPremiersTermes) prepareSuiteRecurrente(f, n);
    else prepareSuiteExplicite(f, n);
}

// Start, step and row count, then one decimal count for each tabulated
// object (its parents).
void calculeTableau(TfigureVolfig& f, u8 n) {
    double debut = 0, pas = 0, lignes = 0;
    if (!formuleEnValeur(f, n, 1, 1, debut) || !formuleEnValeur(f, n, 2, 2, pas) ||
        !formuleEnValeur(f, n, 3, 3, lignes))
        return;
    const double lignesEntieres = commun::arrondiDemiPair(lignes);
    if (!(std::fabs(lignes - lignesEntieres) <= toleranceEntierTableau && lignesEntieres >= 1 &&
          lignesEntieres <= lignesTableauMax))
        return rendIndefini(f, n, phrase::horsLimites);
    for (int i = 1; i <= f.objets[n].nombreParents; ++i) {
        double decimales = 0;
        if (!formuleEnValeur(f, n, i + 3, i + 3, decimales)) return;
        if (!(decimales >= -0.1 && decimales <= 6.1 &&
              std::fabs(decimales - commun::arrondiDemiPair(decimales)) <= toleranceEntierTableau))
            return rendIndefini(f, n, phrase::horsLimites);
    }
}

void calculePremierTermeNul(TfigureVolfig& f, u8 n) {
    std::uint8_t erreur = 0;
    std::int32_t indice = 0;
    premierTermeNul(f, parent1(f, n), erreur, indice);
    if (erreur != 0) return rendIndefini(f, n, phrase::premierTermeNulIntrouvable);
    ecritValeur(f, n, 1, indice);
}

void calculeRotationAbsolue(TfigureVolfig& f, u8 n) {
    double v[4] = {};
    for (int k = 0; k < 4; ++k)
        if (!formuleEnValeur(f, n, k + 1, k + 5, v[k])) return;
    ecritRotation(f, n, {v[0], v[1], v[2]}, v[3]);
}

void calculeRotationRelative(TfigureVolfig& f, u8 n) {
    Tvecteur axe;
    double angle = 0;
    if (!formuleEnVecteur(f, n, 1, 1, axe) || !formuleEnValeur(f, n, 2, 5, angle)) return;
    ecritRotation(f, n, axe, angle);
}

void calculeProjectionOblique(TfigureVolfig& f, u8 n) {
    double a = 0, b = 0;
    if (!formuleEnValeur(f, n, 1, 1, a) || !formuleEnValeur(f, n, 2, 2, b)) return;
    if (!(std::fabs(a) <= parametreObliqueMax && std::fabs(b) <= parametreObliqueMax))
        rendIndefini(f, n, phrase::horsLimites);
}

}  // namespace volfig
