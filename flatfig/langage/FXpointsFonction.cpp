#include "flatfig/langage/FXpointsFonction.h"

#include <string>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXtype.h"
#include "commun/LecturePoints.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;
namespace {

// Values are read as formulas that may name objects of any access.
constexpr std::uint8_t modeLecture = 1;

TfonctionNumerique* tableDeValeurs(const TfigureFlatfig& f, int emplacement) {
    if (!f.tableFonctions || emplacement < 1 || emplacement > nombreMaxFonctions) return nullptr;
    TfonctionNumerique* r = f.tableFonctions->fonctions[static_cast<std::size_t>(emplacement)].get();
    return r != nullptr && r->genre == TgenreFonction::parValeurs ? r : nullptr;
}

// One value of a point: a formula in a living figure, a plain number while a
// figure text is installed; either way one the figure text writes back. The
// reader hands it without blanks at its ends.
bool litValeur(const TfigureFlatfig& f, std::string_view texte, double& v) {
    if (f.executionTolerante) {
        TnumeroPhrase erreur = 0;
        valeurExpressionTexte(f, texte, modeLecture, erreur, v);
        return erreur == 0 && valeurEcrivable(v);
    }
    if (texte.size() > 255) return false;
    bool correct = false;
    v = texteEnReelControle(Chaine255(texte), correct);
    return correct && valeurEcrivable(v);
}

}  // namespace

void lisValeursFonction(TfigureFlatfig& f, int emplacement, std::string_view texte, TnumeroPhrase& erreur) {
    TfonctionNumerique* table = tableDeValeurs(f, emplacement);
    if (table == nullptr) return;
    std::string groupe;
    lisGroupesPoints(
        texte, [&f](std::string_view t, double& v) { return litValeur(f, t, v); },
        [table](double x, double y) { return ajoutePointFonction(*table, x, y); }, erreur, groupe);
    if (!groupe.empty()) argumentMessage1 = groupe;
}

void effacePointsTableFonction(TfigureFlatfig& f, int emplacement, std::string_view texte, TnumeroPhrase& erreur) {
    TfonctionNumerique* table = tableDeValeurs(f, emplacement);
    if (table == nullptr) return;
    lisIntervallesPoints(
        texte, table->premiereAbscisse, table->derniereAbscisse,
        [&f](std::string_view t, double& v) {
            TnumeroPhrase e = 0;
            valeurExpressionTexte(f, t, modeLecture, e, v);
            return e;
        },
        [table](double a, double b) { effacePointsIntervalle(*table, a, b); }, erreur);
}

}  // namespace flatfig
