/*
 * Checks, through the shared comment check, that the figure's text can still be written with a
 * candidate comment, and stores an accepted one in the figure.
 */
#include "flatfig/langage/FXcommentaireFigure.h"

#include <utility>

#include "flatfig/langage/FXtexFig.h"

namespace flatfig {

bool commentaireEcrivable(TfigureFlatfig& f, const std::string& commentaire) {
    std::string texte;
    return commun::commentaireEcrivable(f.texteCommentaire, commentaire, [&] { return ecritTexteFigure(f, texte); });
}

void installeCommentaire(TfigureFlatfig& f, std::string commentaire) {
    f.texteCommentaire = std::move(commentaire);
    f.figureModifiee = true;
}

}  // namespace flatfig
