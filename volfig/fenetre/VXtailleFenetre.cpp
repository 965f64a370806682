#include "volfig/fenetre/VXtailleFenetre.h"

#include <windows.h>

#include "volfig/langage/VXlectureTexte.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/fenetre/VXecranObjets.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXprimitivesDessin.h"

namespace volfig {

TtailleDessin tailleDessinDuClient(const RECT& client, bool hebergee) {
    const std::int32_t retrait = hebergee ? 1 : 0;
    return {client.right - client.left - retrait, client.bottom - client.top - retrait};
}

std::optional<TtailleDessin> tailleDessinDansFenetre(HWND fenetre, bool hebergee) {
    RECT client{};
    if (fenetre == nullptr || GetClientRect(fenetre, &client) == FALSE) return std::nullopt;
    const TtailleDessin taille = tailleDessinDuClient(client, hebergee);
    if (taille.largeur <= 0 || taille.hauteur <= 0) return std::nullopt;
    return taille;
}

bool litTailleFenetre(TfigureVolfig& f) {
    if (f.fenetre.fenetreDessin == nullptr) return false;
    const HWND source = f.fenetre.fenetreHote != nullptr ? f.fenetre.fenetreHote : f.fenetre.fenetreDessin;
    RECT client{};
    if (GetClientRect(source, &client) == FALSE) {
        calculeParametresPerspective(f);
        return false;
    }
    const auto [largeur, hauteur] = tailleDessinDuClient(client, f.fenetre.fenetreHote != nullptr);
    if (largeur <= 0 || hauteur <= 0 || (largeur == f.fenetre.largeurFenetre && hauteur == f.fenetre.hauteurFenetre))
        return false;
    // A smaller window cuts nothing the objects hold: an undo reads its
    // snapshot in the drawing they were placed for.
    commun::suitTailleDessin(dessinFigure, f, {largeur, hauteur});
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
    // A figure being created has no back buffer yet, and no one sees it
    // before a paint copies it: that copy paints it (copieImageDans), from
    // the same records, instead of a paint here that it would replace. The
    // window is told as it would be.
    if (enCreation(f) && blocDessin(f).imageDessin == nullptr) {
        invalideFenetreDessin(f);
        return;
    }
    rafraichitFigure(f);
}

}  // namespace volfig
