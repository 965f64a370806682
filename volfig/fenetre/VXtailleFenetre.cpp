#include "volfig/fenetre/VXtailleFenetre.h"

#include <windows.h>

#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/fenetre/VXecranObjets.h"
#include "volfig/fenetre/VXpeintre.h"

namespace volfig {

bool litTailleFenetre(TfigureVolfig& f) {
    if (f.fenetre.fenetreDessin == nullptr) return false;
    const HWND source = f.fenetre.fenetreHote != nullptr ? f.fenetre.fenetreHote : f.fenetre.fenetreDessin;
    RECT client{};
    if (GetClientRect(source, &client) == FALSE) {
        calculeParametresPerspective(f);
        return false;
    }
    std::int32_t largeur = client.right - client.left, hauteur = client.bottom - client.top;
    // The form laid over the host window keeps a border of one pixel.
    if (f.fenetre.fenetreHote != nullptr) {
        --largeur;
        --hauteur;
    }
    if (largeur <= 0 || hauteur <= 0 || (largeur == f.fenetre.largeurFenetre && hauteur == f.fenetre.hauteurFenetre))
        return false;
    f.fenetre.largeurFenetre = largeur;
    f.fenetre.hauteurFenetre = hauteur;
    calculeParametresPerspective(f);
    return true;
}

void ajusteFigureAFenetre(TfigureVolfig& f) {
    litTailleFenetre(f);
    calculeParametresPerspective(f);
    recalculeObjetsLiesALaVue(f);
    recalculeFigureEtDessins(f);
    rafraichitFenetreFigure(f);
}

void rafraichitFenetreFigure(TfigureVolfig& f) { rafraichitFigure(f); }

}  // namespace volfig
