/*
 * Holds a figure's drawing at no less than the default size while a text is read, then puts its
 * own size back.
 */
#include "flatfig/langage/FXlectureEntiere.h"

#include <algorithm>

#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

bool lectureTexteEntier = false;

TailleLectureTexte::TailleLectureTexte(TfigureFlatfig& f)
    : figure_(f), suivie_(f), largeur_(f.largeurDessin), hauteur_(f.hauteurDessin) {
    if (largeur_ >= largeurFigureDefaut && hauteur_ >= hauteurFigureDefaut) return;
    // Each side is raised on its own: a 300 by 400 drawing is read at 491 by 400.
    f.largeurDessin = std::max(largeur_, largeurFigureDefaut);
    f.hauteurDessin = std::max(hauteur_, hauteurFigureDefaut);
    calculeTransformationEcran(f);
}

TailleLectureTexte::~TailleLectureTexte() {
    if (suivie_.perdue()) return;
    TfigureFlatfig& f = figure_;
    // A size that was never raised leaves nothing to compute again.
    if (f.largeurDessin == largeur_ && f.hauteurDessin == hauteur_) return;
    f.largeurDessin = largeur_;
    f.hauteurDessin = hauteur_;
    calculeTransformationEcran(f);
    recalculeObjetsDependantDeLaFenetre(f);
}

}  // namespace flatfig
