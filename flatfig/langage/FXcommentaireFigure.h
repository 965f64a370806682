#pragma once
// The figure's comment as the comment editor stores it (the text typed is
// first trimmed by commun::commentaireAStocker): whether the figure can still be
// written with it (the editor asks before storing a comment that would make
// the figure's text too long to be written or saved).
#include <string>

#include "commun/DispositionCommentaire.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using commun::commentaireAStocker;

// False when the figure's text could be written without a comment but not
// with this one (too long for a figure text); a figure that cannot be
// written anyway does not make the comment wrong.
bool commentaireEcrivable(TfigureFlatfig& f, const std::string& commentaire);

// The comment becomes the figure's (empty: no comment) and the figure is
// marked modified.
void installeCommentaire(TfigureFlatfig& f, std::string commentaire);

}  // namespace flatfig
