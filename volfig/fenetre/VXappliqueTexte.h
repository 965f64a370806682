#pragma once
// A whole figure text tried in place of a living figure: the figure is
// reset and the text run; a text that runs without error (and that the user
// confirms, when asked) stays, with the former figure recorded as an undo
// snapshot, the window fitted to it (for a figure being created, by the
// creator once its options are set), the host told and the deferred lines
// asked for; otherwise the
// figure is put back exactly as it was. What the figure-text editor's
// "Exécuter" and a host's whole text go through.
#include <string_view>

#include "volfig/modele/VXtype.h"

namespace volfig {

struct ResultatApplication {
    bool applique = false;  // the text replaced the figure
    int ligneFautive = 0;   // the first failing line, 0 for none
};

// Tries the text (up to its first zero) in place of the figure. With
// `demande`, a correct text is kept only on the user's Yes (and only for a
// figure with a window); without it, a refused text shows "texte incorrect
// non appliqué." under the figure's title.
ResultatApplication appliqueTexteFigure(TfigureVolfig& f, std::string_view texte, bool demande);

}  // namespace volfig
