/*
 * Works out pixel layouts and trims a comment for storage, from the arguments and the header's
 * constants alone. No state is kept between calls, so the functions can be called in any order.
 */
#include "commun/DispositionCommentaire.h"

#include <algorithm>

namespace commun {

TdispositionFenetreCommentaire dispositionFenetreCommentaire(std::int32_t dessus, std::int32_t dessous,
                                                             std::int32_t largeur) {
    TdispositionFenetreCommentaire d;
    d.largeurDessin = largeur + 2;
    d.hauteurDessin = dessous - dessus + 8;
    // The first two cases meet without a jump: a box 280 wide gives 280 + 38 = 318. At the top,
    // 748 gives 786 and 749 gives 788.
    if (d.largeurDessin < 280)
        d.largeurClient = 318;
    else if (d.largeurDessin <= 748)
        d.largeurClient = d.largeurDessin + 38;
    else
        d.largeurClient = 788;
    // Test this flag before using the height: a drawing 279 high gives a client height of 307, one
    // 280 high an outer height of 308.
    d.hauteurExterieure = d.hauteurDessin >= 280;
    d.hauteur = d.hauteurExterieure ? hauteurMaxFenetreCommentaire : d.hauteurDessin + 28;
    return d;
}

TdispositionEditeurCommentaire dispositionEditeurCommentaire(std::int32_t largeurClient, std::int32_t hauteurClient) {
    TdispositionEditeurCommentaire d;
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
    const std::int32_t voulue = std::min(hauteurAvantCurseur - hauteurVue / 2, maximum);
    // A target of 0 or less keeps the current position, so a caret near the top does not scroll
    // the preview back.
    return voulue > 0 ? voulue : positionActuelle;
}

std::string commentaireAStocker(std::string_view texte) {
    const std::size_t fin = texte.find_last_not_of(" \t\r\n");
    return std::string(fin == std::string_view::npos ? std::string_view() : texte.substr(0, fin + 1));
}

}  // namespace commun
