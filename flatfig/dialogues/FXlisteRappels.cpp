/*
 * Measures lines of math text, answers the list messages that size and paint them, and places the
 * windows that show them. mesureLignesRappels turns the texts into items; the caller keeps that
 * vector and passes it to traiteListeRappels for each message. Item i must stay the item of list
 * line i, so both have to be built from the same lines in the same order. The totals and the
 * list's answers both take their heights from hauteurLigneRappel, which keeps them in step.
 */
#include "flatfig/dialogues/FXlisteRappels.h"

#include <algorithm>

#include "commun/ChaineCourte.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "vcl/Gdi.h"
#include "vcl/ListeLignes.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseAucunObjet = 11164;
// A measured line drawn 10 pixels from the left, in the math writing's size 0, style 0.
vcl::TdessineLigne dessinItems(const std::vector<TItemChaineMath>& items) {
    // The function returned holds a reference to the items, so the vector must outlive it; here it
    // is used up within the call that creates it.
    return [&items](HDC dc, std::size_t ligne, const RECT& r, COLORREF couleur) {
        const TItemChaineMath& item = items[ligne];
        // The size and style are a setting shared by all math writing, so they are applied again
        // before each line.
        appliqueTailleEtType(0, 0);
        // Subtracting dessus brings the item's top edge to the line's top: with dessus -12 and
        // dessous 4, the text is placed at r.top + 12 and fills 16 pixels.
        dessineItemChaineMath(item, dc, couleur, r.left + vcl::retraitLigneListe, r.top - item.dessus, couleur);
    };
}

}  // namespace

TlignesMesurees mesureLignesRappels(const std::vector<TligneRappel>& lignes, int largeurMin) {
    TlignesMesurees m;
    m.largeur = largeurMin;
    // The lines are measured and drawn in the math writing's size 0, style 0.
    appliqueTailleEtType(0, 0);
    m.items.reserve(lignes.size());
    for (const TligneRappel& l : lignes) {
        m.items.push_back(nouvelItemChaineMath(l.texte));
        m.hauteur += hauteurLigneRappel(m.items.back()) + 1;
        m.largeur = std::max(m.largeur, m.items.back().largeur);
    }
    return m;
}

int hauteurLigneRappel(const TItemChaineMath& item) {
    // An item with no height still gets one pixel, and a very tall one is held to what a list line
    // can have.
    return std::clamp(item.dessous - item.dessus, 1, vcl::ListeDessinee::hauteurLigneMax);
}

void remplitListeRappels(const vcl::ListeDessinee& liste, const std::vector<TligneRappel>& lignes) {
    std::vector<std::string> textes;
    textes.reserve(lignes.size());
    for (const TligneRappel& l : lignes) textes.push_back(l.texte);
    liste.remplit(textes);
}

bool traiteListeRappels(UINT message, LPARAM l, const std::vector<TItemChaineMath>& items, bool montreChoix,
                        LRESULT& resultat) {
    // Other messages leave before the heights are built, and resultat is not touched.
    if (message != WM_MEASUREITEM && message != WM_DRAWITEM) return false;
    std::vector<int> hauteurs;
    hauteurs.reserve(items.size());
    for (const TItemChaineMath& item : items) hauteurs.push_back(hauteurLigneRappel(item));
    return vcl::traiteListeLignes(message, l, hauteurs, montreChoix, dessinItems(items), resultat);
}

void placeDansHote(HWND fenetre, std::int32_t numeroFigure, int x, int y, int largeurClient, int hauteurClient) {
    // Without a host the screen bounds the window.
    RECT hote{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    rectangleFenetreHote(numeroFigure, hote);
    vcl::placeDansRectangle(fenetre, hote, x, y, largeurClient, hauteurClient);
}

void signaleAucunObjet(TnumeroPhrase titre) {
    Chaine255 texte, legende;
    phraseDeNumero(phraseAucunObjet, texte);
    phraseDeNumero(titre, legende);
    messageInformation(texte, legende);
}

}  // namespace flatfig
