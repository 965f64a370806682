/*
 * Forwards each call to the shared point table, which takes x before y, whereas the adding
 * function here receives y before x.
 */
#include "volfig/modele/VXfonctionsValeurs.h"

#include "commun/TablePoints.h"

namespace volfig {

void valeurFonctionTable(const TfonctionNumerique& r, std::uint8_t& erreur, double& resultat, double x) {
    commun::valeurTablePoints(r, erreur, resultat, x);
}

bool ajoutePointFonction(TfonctionNumerique& r, double y, double x) { return commun::ajoutePointTable(r, x, y); }

void effacePointsIntervalle(TfonctionNumerique& r, double a, double b) { commun::effacePointsTable(r, a, b); }

}  // namespace volfig
