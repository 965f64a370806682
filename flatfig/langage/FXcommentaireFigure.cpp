#include "flatfig/langage/FXcommentaireFigure.h"

#include <utility>

#include "flatfig/langage/FXtexFig.h"

namespace flatfig {

std::string commentaireAStocker(std::string_view texte) {
    const std::size_t fin = texte.find_last_not_of(" \t\r\n");
    return std::string(fin == std::string_view::npos ? std::string_view() : texte.substr(0, fin + 1));
}

bool commentaireEcrivable(TfigureFlatfig& f, const std::string& commentaire) {
    std::string ancien = std::move(f.texteCommentaire), texte;
    f.texteCommentaire = commentaire;
    const bool avec = ecritTexteFigure(f, texte);
    bool sans = true;
    if (!avec) {
        f.texteCommentaire.clear();
        sans = ecritTexteFigure(f, texte);
    }
    f.texteCommentaire = std::move(ancien);
    return avec || !sans;
}

void installeCommentaire(TfigureFlatfig& f, std::string commentaire) {
    f.texteCommentaire = std::move(commentaire);
    f.figureModifiee = true;
}

}  // namespace flatfig
