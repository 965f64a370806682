/*
 * Stateless functions that clean the text typed in the two math editors and work out the preview's
 * rectangles, each from its arguments and the fixed layout constants alone.
 */
#include "flatfig/formule/FXediteursMaths.h"

namespace flatfig {

std::string lisExpressionEditee(std::string_view ligne) {
    // The cut comes before the trimming, so leading blanks count toward the 255: ten of them leave
    // room for 245 other characters.
    ligne = ligne.substr(0, longueurMaxTexteExpression);
    // Control characters count as spaces here, as a pasted tab or line end would.
    const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!ligne.empty() && blanc(ligne.front())) ligne.remove_prefix(1);
    while (!ligne.empty() && blanc(ligne.back())) ligne.remove_suffix(1);
    return ligne.empty() ? std::string(" ") : std::string(ligne);
}

std::string expressionValidee(std::string lue) { return lue == " " ? std::string("?") : lue; }

TrectangleControle boiteApercuTexte(std::int32_t hauteurClient) {
    TrectangleControle r{memoEditeurTexte.x, etiquetteDessineeTexte.bas() + 5, memoEditeurTexte.largeur, 30};
    // At exactly r.y + 32 the result is 30 again, so the height has no jump there.
    if (r.y + 32 <= hauteurClient) r.hauteur = hauteurClient - 2 - r.y;
    return r;
}

TrectangleControle zoneApercuTexte(std::int32_t largeur, std::int32_t dessus, std::int32_t dessous) {
    return {0, 0, largeur + 2, dessous - dessus + 8};
}

bool apercuMontreTexte(std::string_view texte) { return !texte.empty() && texte.front() != '{'; }

std::string texteMathsValide(std::string texte) { return texte.empty() ? std::string(" ") : texte; }

}  // namespace flatfig
