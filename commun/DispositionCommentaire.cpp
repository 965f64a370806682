#include "commun/DispositionCommentaire.h"

namespace commun {

TdispositionFenetreCommentaire dispositionFenetreCommentaire(std::int32_t dessus, std::int32_t dessous,
                                                             std::int32_t largeur) {
    TdispositionFenetreCommentaire d;
    d.largeurDessin = largeur + 2;
    d.hauteurDessin = dessous - dessus + 8;
    if (d.largeurDessin < 280)
        d.largeurClient = 318;
    else if (d.largeurDessin <= 748)
        d.largeurClient = d.largeurDessin + 38;
    else
        d.largeurClient = 788;
    d.hauteurExterieure = d.hauteurDessin >= 280;
    d.hauteur = d.hauteurExterieure ? hauteurMaxFenetreCommentaire : d.hauteurDessin + 28;
    return d;
}

}  // namespace commun
