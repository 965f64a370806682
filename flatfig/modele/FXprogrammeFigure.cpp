/*
 * Runs an expression's program with a resolver that routes its call instructions back to the
 * figure's user functions.
 */
#include "flatfig/modele/FXprogrammeFigure.h"

#include "flatfig/modele/FXfonction.h"

namespace flatfig {

namespace {
void appelleFonctionDeFigure(void* hote, const TprogrammeCalcul& programme, int emplacement, std::uint8_t& erreur,
                             double x, double y, double z, double& partieReelle, double& partieImaginaire) {
    // hote is the TprogrammeFigure that executeProgrammeFigure put in the resolver.
    const TfigureFlatfig& figure = *static_cast<const TprogrammeFigure*>(hote)->figure;
    const std::uint8_t objet = objetAppele(programme, emplacement);
    // Without an object for this slot, the result pair keeps its previous content.
    if (objet == 0) {
        erreur = 1;
        return;
    }
    appelleFonctionUtilisateur(figure, objet, erreur, x, y, z, partieReelle, partieImaginaire);
}
}  // namespace

void executeProgrammeFigure(TprogrammeFigure& programme, std::uint8_t& erreur) {
    if (programme.figure == nullptr) {
        erreur = 1;
        return;
    }
    // The resolver holds pointers into programme, so it serves this run only.
    const TresolveurAppels resolveur{appelleFonctionDeFigure, &programme, &programme.resultatAppel};
    executeProgramme(programme.calcul, erreur, resolveur);
}

}  // namespace flatfig
