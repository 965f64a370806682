/*
 * Gives the common reading code the means to get and set a figure's drawing size.
 */
#include "flatfig/langage/FXlectureTexte.h"

#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

bool lectureTexteEntier = false;

const commun::DessinFigure<TfigureFlatfig> dessinFigure{
    {largeurFigureDefaut, hauteurFigureDefaut},
    &TfigureFlatfig::tailleObjets,
    [](const TfigureFlatfig& f) { return commun::TtailleLecture{f.largeurDessin, f.hauteurDessin}; },
    [](TfigureFlatfig& f, commun::TtailleLecture t) {
        // Both sides are set before the view is computed; objects bound to the window wait for the
        // separate recalculation below.
        f.largeurDessin = t.largeur;
        f.hauteurDessin = t.hauteur;
        calculeTransformationEcran(f);
    },
    recalculeObjetsDependantDeLaFenetre,
};

}  // namespace flatfig
