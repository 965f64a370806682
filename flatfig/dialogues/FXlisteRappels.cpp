#include "flatfig/dialogues/FXlisteRappels.h"

#include <algorithm>

#include "commun/ChaineCourte.h"
#include "commun/baseProc.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "vcl/Gdi.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseAucunObjet = 11164;
constexpr COLORREF bleuLignes = RGB(0, 0, 255), blanc = RGB(255, 255, 255);
constexpr int retraitLigne = 10;

void dessineLigneRappel(const DRAWITEMSTRUCT& d, const std::vector<TItemChaineMath>& items, bool montreChoix) {
    if (d.itemID == static_cast<UINT>(-1) || d.itemID >= items.size()) return;
    const bool choisie = montreChoix && (d.itemState & ODS_SELECTED) != 0;
    if (choisie) {
        FillRect(d.hDC, &d.rcItem, GetSysColorBrush(COLOR_ACTIVECAPTION));
    } else {
        const vcl::Brosse blanche(CreateSolidBrush(blanc));
        FillRect(d.hDC, &d.rcItem, blanche.get());
    }
    const TItemChaineMath& item = items[d.itemID];
    const COLORREF couleur = choisie ? blanc : bleuLignes;
    const vcl::EtatContexte etat(d.hDC, true);
    appliqueTailleEtType(0, 0);
    dessineItemChaineMath(item, d.hDC, couleur, d.rcItem.left + retraitLigne, d.rcItem.top - item.dessus, couleur);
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
    if (message == WM_MEASUREITEM) {
        auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
        if (m->CtlType != ODT_LISTBOX) return false;
        m->itemHeight = m->itemID < items.size() ? static_cast<UINT>(hauteurLigneRappel(items[m->itemID])) : 1;
    } else if (message == WM_DRAWITEM) {
        const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        if (d->CtlType != ODT_LISTBOX) return false;
        dessineLigneRappel(*d, items, montreChoix);
    } else {
        return false;
    }
    resultat = TRUE;
    return true;
}

void placeDansHote(HWND fenetre, std::int32_t numeroFigure, int x, int y, int largeurClient, int hauteurClient) {
    // Without a host the screen bounds the window.
    RECT hote{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    rectangleFenetreHote(numeroFigure, hote);
    RECT cadre{0, 0, 0, 0};
    AdjustWindowRectEx(&cadre, static_cast<DWORD>(GetWindowLongPtrA(fenetre, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(fenetre, GWL_EXSTYLE)));
    const int cadreX = cadre.right - cadre.left, cadreY = cadre.bottom - cadre.top;
    const TtailleClient t = tailleDansHote(x, y, largeurClient, hauteurClient, cadreX, cadreY, hote.right, hote.bottom);
    SetWindowPos(fenetre, nullptr, x, y, t.largeur + cadreX, t.hauteur + cadreY, SWP_NOZORDER | SWP_NOACTIVATE);
}

void signaleAucunObjet(TnumeroPhrase titre) {
    Chaine255 texte, legende;
    phraseDeNumero(phraseAucunObjet, texte);
    phraseDeNumero(titre, legende);
    messageInformation(texte, legende);
}

}  // namespace flatfig
