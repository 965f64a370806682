/*
 * Computes pixel positions for the comment editor from sizes alone, keeping no state between
 * calls.
 */
#include "flatfig/formule/FXdispositionCommentaire.h"

#include <algorithm>

namespace flatfig {

TdispositionEditeurCommentaire dispositionEditeurCommentaire(std::int32_t largeurClient, std::int32_t hauteurClient) {
    TdispositionEditeurCommentaire d;
    // For a 500 by 400 client the text box is 492 by 155, the palette starts at 192, and the
    // preview at 242 with a height of 156.
    const std::int32_t largeur = std::max(largeurClient - 8, 0);
    d.memo = {4, 32, largeur, std::max((hauteurClient - 90) / 2, 0)};
    d.hautPalette = d.memo.bas() + 5;
    const std::int32_t basPalette = d.hautPalette + 22;
    d.etiquetteDessinee = {etiquetteEnLigneCommentaire.x, basPalette + 7, etiquetteEnLigneCommentaire.largeur,
                           etiquetteEnLigneCommentaire.hauteur};
    const std::int32_t hautApercu = basPalette + 28;
    d.apercu = {d.memo.x, hautApercu, largeur, std::max(hauteurClient - 2 - hautApercu, 0)};
    return d;
}

std::int32_t defilementSuiviCurseur(std::int32_t hauteurAvantCurseur, std::int32_t hauteurApercu,
                                    std::int32_t hauteurVue, std::int32_t positionActuelle) {
    const std::int32_t maximum = hauteurApercu - hauteurVue;
    // With 300 above the caret, a view of 200 and 600 painted, this gives 200. Text shorter than
    // the view makes it negative, so the position is kept.
    const std::int32_t voulue = std::min(hauteurAvantCurseur - hauteurVue / 2, maximum);
    return voulue > 0 ? voulue : positionActuelle;
}

}  // namespace flatfig
