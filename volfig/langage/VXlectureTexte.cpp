/*
 * Gives the flags their values at load and builds the adapter through which a whole-text reading
 * gets and sets the size a figure is drawn in.
 */
#include "volfig/langage/VXlectureTexte.h"

#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXtableFigures.h"

namespace volfig {

bool commandesDemarrageAutorisees = false;
bool lectureTexteEntier = false;
commun::Chaine255 derniereLigneRefusee;

const commun::DessinFigure<TfigureVolfig> dessinFigure{
    {largeurFigureDefaut, hauteurFigureDefaut},
    &TfigureVolfig::tailleObjets,
    [](const TfigureVolfig& f) { return commun::TtailleLecture{f.fenetre.largeurFenetre, f.fenetre.hauteurFenetre}; },
    [](TfigureVolfig& f, commun::TtailleLecture t) {
        f.fenetre.largeurFenetre = t.largeur;
        f.fenetre.hauteurFenetre = t.hauteur;
        // Called once both fields are set, so that the perspective is worked out from the new
        // size.
        calculeParametresPerspective(f);
    },
    recalculeObjetsLiesALaVue,
};

}  // namespace volfig
