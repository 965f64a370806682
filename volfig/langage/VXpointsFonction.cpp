/*
 * Adds points to a function defined by values and deletes them, working on the record held in the
 * figure's function slot. Both entry points fetch that record through tableDeValeurs and do
 * nothing without it, then hand the text to a shared reader in commun with lambdas that convert a
 * number and act on the table. The text is handled piece by piece, and points already added or
 * deleted stay so when a later piece fails.
 */
#include "volfig/langage/VXpointsFonction.h"

#include <cmath>
#include <string>

#include "commun/LecturePoints.h"
#include "commun/baseProc.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfonctionsValeurs.h"

namespace volfig {
namespace {

TfonctionNumerique* tableDeValeurs(TfigureVolfig& f, int emplacement) {
    TtableFonctions* table = tableFonctions(f);
    // Slots count from 1, so a slot of 0 or less is turned away before the conversion to an
    // unsigned index.
    if (table == nullptr || emplacement < 1 || emplacement > nombreMaxFonctions) return nullptr;
    TfonctionNumerique* r = table->places[static_cast<std::size_t>(emplacement)].get();
    return r != nullptr && r->genre == TgenreFonction::parValeurs ? r : nullptr;
}

// A coordinate: a formula while lines are executed directly, else a plain number.
bool litCoordonnee(const TfigureVolfig& f, std::string_view texte, double& v) {
    if (f.executionDirecte != 0) {
        commun::TnumeroPhrase erreur = 0;
        v = valeurExpressionTexte(f, texte, modeTexte, erreur);
        return erreur == 0 && std::isfinite(v);
    }
    // Checked before the copy into a Chaine255, which has room for 255 characters.
    if (texte.size() > 255) return false;
    bool correct = false;
    v = commun::texteEnReelControle(Chaine255(texte), correct);
    return correct && std::isfinite(v);
}

}  // namespace

void lisPointsTableFonction(TfigureVolfig& f, int emplacement, std::string_view texte,
                            commun::TnumeroPhrase& erreur) {
    TfonctionNumerique* table = tableDeValeurs(f, emplacement);
    if (table == nullptr) return;
    std::string groupe;
    // The reader gives x first, whereas ajoutePointFonction takes y first, hence the swap.
    commun::lisGroupesPoints(
        texte, [&f](std::string_view t, double& v) { return litCoordonnee(f, t, v); },
        [table](double x, double y) { return ajoutePointFonction(*table, y, x); }, erreur, groupe);
    if (!groupe.empty()) argumentMessage1 = groupe;
}

void effacePointsTableFonction(TfigureVolfig& f, int emplacement, std::string_view texte,
                               commun::TnumeroPhrase& erreur) {
    TfonctionNumerique* table = tableDeValeurs(f, emplacement);
    if (table == nullptr) return;
    commun::lisIntervallesPoints(
        texte, table->premiereAbscisse, table->derniereAbscisse,
        [&f](std::string_view t, double& v) {
            commun::TnumeroPhrase e = 0;
            // Bounds go through the formula evaluator whatever executionDirecte says, unlike the
            // coordinates of added points.
            v = valeurExpressionTexte(f, t, modeTexte, e);
            return e;
        },
        [table](double a, double b) { effacePointsIntervalle(*table, a, b); }, erreur);
}

}  // namespace volfig
