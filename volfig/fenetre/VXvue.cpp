#include "volfig/fenetre/VXvue.h"

#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXcoutures.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/fenetre/VXecranObjets.h"
#include "volfig/fenetre/VXpeintre.h"

namespace volfig {

void recalculeVue(TfigureVolfig& f) {
    calculeParametresPerspective(f);
    recalculeObjetsLiesALaVue(f);
    recalculeFigureEtDessins(f);
}

void tourneVue(TfigureVolfig& f, double x, double y, double z, double angle) {
    tourneAngles(f.rotations[0], f.rotations[1], f.rotations[2], Tvecteur{x, y, z}, angle);
    recalculeVue(f);
}

bool tourneVueEtRedessine(TfigureVolfig& f, double x, double y, double z, double angle) {
    tourneVue(f, x, y, z, angle);
    rafraichitFigure(f);
    f.modifiee = 1;
    return true;
}

bool tourneVueHistorique(TfigureVolfig& f, double x, double y, double z, double angle) {
    if (angle == 0) return false;
    tourneVueEtRedessine(f, x, y, z, angle);
    signaleCoutureVideVX("space view history", "empileVueHistorique");
    return true;
}

bool deplaceVue(TfigureVolfig& f, double dx, double dy) {
    if (f.cadrageInterdit != 0 || f.fenetre.largeurFenetre <= 0 || f.fenetre.hauteurFenetre <= 0) return false;
    const double x = f.positionX + dx / f.fenetre.largeurFenetre, y = f.positionY + dy / f.fenetre.hauteurFenetre;
    if (x < 0 || x > 1 || y < 0 || y > 1) return false;
    f.positionX = x;
    f.positionY = y;
    recalculeVue(f);
    rafraichitFigure(f);
    f.modifiee = 1;
    return true;
}

}  // namespace volfig
