#include "volfig/fenetre/VXtailleFenetre.h"

#include <windows.h>

#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/fenetre/VXecranObjets.h"
#include "volfig/fenetre/VXpeintre.h"

namespace volfig {

void ajusteFigureAFenetre(TfigureVolfig& f) {
    RECT client{};
    if (f.fenetre.fenetreDessin != nullptr && GetClientRect(f.fenetre.fenetreDessin, &client) != FALSE &&
        client.right > 0 && client.bottom > 0) {
        f.fenetre.largeurFenetre = client.right;
        f.fenetre.hauteurFenetre = client.bottom;
    }
    calculeParametresPerspective(f);
    recalculeObjetsLiesALaVue(f);
    recalculeFigureEtDessins(f);
    rafraichitFenetreFigure(f);
}

void rafraichitFenetreFigure(TfigureVolfig& f) { rafraichitFigure(f); }

}  // namespace volfig
