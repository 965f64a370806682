/*
 * Applies one style command to the chosen objects of a figure, taking one undo step before the
 * first real change and recalculating the curves whose points the command affects.
 */
#include "flatfig/ecran/FXstyleEnsemble.h"

#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXstyleObjet.h"

namespace flatfig {

namespace {

// A field left out here would let a change to it alone pass as none.
bool memeStyle(const TstyleObjet& a, const TstyleObjet& b) {
    return a.motStyle == b.motStyle && a.estCourbe == b.estCourbe && a.rouge == b.rouge && a.vert == b.vert &&
           a.bleu == b.bleu && a.piloteRouge == b.piloteRouge && a.piloteVert == b.piloteVert &&
           a.piloteBleu == b.piloteBleu;
}

bool recalculeCourbe(int code) { return code == 23 || code == 24 || code == 41; }

}  // namespace

bool appliqueStyleEnsemble(TfigureFlatfig& f, const TensembleObjets& objets, int code) {
    bool change = false;
    for (int a = 1; a <= f.nombreObjets; ++a) {
        if (!objets.test(static_cast<std::size_t>(a))) continue;
        TobjetFlatfig& o = f.objets[a];
        // The command works on a copy, so the figure is still unchanged when the undo step is
        // taken.
        TstyleObjet nouveau = o.style;
        appliqueCommandeStyle(nouveau, code);
        if (memeStyle(nouveau, o.style)) continue;
        // The step holds the figure as it was before the first change.
        if (!change) instantaneFigure(f, f);
        change = true;
        o.style = nouveau;
        if (o.genre == TgenreObjet::courbe && recalculeCourbe(code)) calculeObjet(f, a);
    }
    return change;
}

}  // namespace flatfig
