#include "vcl/FenetreTableauValeurs.h"

#include <utility>
#include <vector>

#include "vcl/BarreMenus.h"
#include "vcl/Controles.h"
#include "vcl/Annexe.h"
#include "vcl/TextePressePapiers.h"

namespace vcl {

namespace {

constexpr DWORD styleFenetre = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

}  // namespace

bool FenetreTableauValeurs::creeTableau(const char* classe, const TtextesTableau& textes, int hauteurPolice,
                                        bool gras, int hauteurLigne) {
    if (!creeFenetre(classe, textes.titre.c_str(), styleFenetre, 0, nullptr)) return false;
    const HWND h = handle();
    BarreMenus barre;
    MenuSurgissant option;
    option.ajouteCommande(idUtiliserLaVirgule, textes.virgule);
    barre.ajouteCommande(idCopierLeTableau, textes.copier);
    barre.ajouteSousMenu(std::move(option), textes.option);
    barre.donneA(h);
    CheckMenuItem(GetMenu(h), idUtiliserLaVirgule, MF_BYCOMMAND | (tableau_.virgule ? MF_CHECKED : MF_UNCHECKED));
    police_ = Police(CreateFontA(hauteurPolice, 0, 0, 0, gras ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 FIXED_PITCH | FF_MODERN, "Courier New"));
    grille_.cree(h, idGrilleTableauDeValeurs, {0, 0, 100, 100}, false);
    grille_.fixePolice(police_.get());
    grille_.fixeHauteurLigne(hauteurLigne);
    grille_.transmetTouches();
    return true;
}

void FenetreTableauValeurs::affiche() const {
    if (tableau_.cellules.empty()) return;
    std::vector<int> largeurs;
    for (const commun::TcolonneTableau& c : tableau_.colonnes) largeurs.push_back(c.largeurPixels);
    grille_.fixeColonnes(tableau_.cellules[0], largeurs);
    grille_.remplit({tableau_.cellules.begin() + 1, tableau_.cellules.end()});
}

void FenetreTableauValeurs::dimensionne(int hauteurClient, const RECT& limite) const {
    RECT cadre{0, 0, tableau_.largeurTotale, hauteurClient};
    AdjustWindowRectEx(&cadre, styleFenetre, TRUE, 0);
    int largeur = cadre.right - cadre.left, hauteur = cadre.bottom - cadre.top;
    if (limite.bottom > 1 && hauteur >= limite.bottom) hauteur = limite.bottom - 1;
    if (limite.right > 1 && largeur >= limite.right) largeur = limite.right - 1;
    SetWindowPos(handle(), nullptr, 0, 0, largeur, hauteur, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FenetreTableauValeurs::basculeVirgule() {
    commun::basculeVirguleTableau(tableau_);
    CheckMenuItem(GetMenu(handle()), idUtiliserLaVirgule,
                  MF_BYCOMMAND | (tableau_.virgule ? MF_CHECKED : MF_UNCHECKED));
    affiche();
}

bool FenetreTableauValeurs::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_COMMAND:
            switch (LOWORD(w)) {
                case idCopierLeTableau: texteAuPressePapiers(handle(), commun::texteCopieTableau(tableau_)); break;
                case idUtiliserLaVirgule: basculeVirgule(); break;
                default: return false;
            }
            resultat = 0;
            return true;
        case messageToucheControle:
            // The grid then moves its focus as usual.
            touche(w);
            resultat = 0;
            return true;
        case WM_SIZE:
            MoveWindow(grille_.handle(), 0, 0, LOWORD(l), HIWORD(l), TRUE);
            resultat = 0;
            return true;
        case WM_CLOSE:
            // Closed through the mother window, which forgets the annex.
            return fermeturePriseParLaMere(handle(), resultat);
        default:
            return false;
    }
}

}  // namespace vcl
