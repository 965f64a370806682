/*
 * Raises a figure's drawing size to the default for the life of an object, then puts back the size
 * saved at construction and recomputes what depends on it.
 */
#include "volfig/modele/VXtailleLecture.h"

#include <algorithm>

#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXtableFigures.h"

namespace volfig {

TailleLectureTexte::TailleLectureTexte(TfigureVolfig& f)
    : figure_(f), suivie_(f), largeur_(f.fenetre.largeurFenetre), hauteur_(f.fenetre.hauteurFenetre) {
    if (largeur_ >= largeurFigureDefaut && hauteur_ >= hauteurFigureDefaut) return;
    // Each side is raised alone: a 600 by 200 drawing becomes 600 by 263.
    f.fenetre.largeurFenetre = std::max(largeur_, largeurFigureDefaut);
    f.fenetre.hauteurFenetre = std::max(hauteur_, hauteurFigureDefaut);
    calculeParametresPerspective(f);
}

TailleLectureTexte::~TailleLectureTexte() {
    // Tested first, because figure_ may refer to a record already gone.
    if (suivie_.perdue()) return;
    TfigureVolfig& f = figure_;
    if (f.fenetre.largeurFenetre == largeur_ && f.fenetre.hauteurFenetre == hauteur_) return;
    f.fenetre.largeurFenetre = largeur_;
    f.fenetre.hauteurFenetre = hauteur_;
    calculeParametresPerspective(f);
    recalculeObjetsLiesALaVue(f);
}

}  // namespace volfig
