/*
 * Builds a resizable window with up to two labels stacked above a list, and keeps the list filling
 * what remains. The two flags given at creation decide which labels take room, and the height
 * computation, the placing and the layout read those same flags. creeRappels comes first, then
 * place and montre; after that each WM_SIZE lays the children out again.
 */
#include "vcl/FenetreRappels.h"

#include <algorithm>
#include <utility>

#include "vcl/Annexe.h"
#include "vcl/ListeLignes.h"

namespace vcl {

namespace {

constexpr int margeLignes = 15, hauteurEtiquette = 16;

}  // namespace

bool FenetreRappels::creeRappels(const char* classe, const char* titre, const std::string& texteIndisponible,
                                 bool indisponible, const std::string& texteNonValide, bool nonValide,
                                 const std::vector<std::string>& lignes) {
    if (!creeFenetre(classe, titre,
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN, 0,
                     nullptr))
        return false;
    const HWND h = handle();
    police_ = Police(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    // The flags have to be set before the list is made below, since hautListe() reads them to find
    // the list's top.
    nonValide_ = nonValide;
    indisponible_ = indisponible;
    // Only the labels that say something stand above the list, and only they
    // add to the window's height.
    etiquetteIndisponible_.cree(h, texteIndisponible.c_str(), {0, 0, 1, hauteurEtiquette});
    etiquetteNonValide_.cree(h, texteNonValide.c_str(), {0, 0, 1, hauteurEtiquette});
    SetWindowLongPtrA(etiquetteIndisponible_.handle(), GWLP_ID, idRappelsIndisponible);
    SetWindowLongPtrA(etiquetteNonValide_.handle(), GWLP_ID, idRappelsNonValide);
    ShowWindow(etiquetteIndisponible_.handle(), indisponible_ ? SW_SHOW : SW_HIDE);
    ShowWindow(etiquetteNonValide_.handle(), nonValide_ ? SW_SHOW : SW_HIDE);
    etiquetteIndisponible_.fixePolice(police_.get());
    etiquetteNonValide_.fixePolice(police_.get());
    // The 100 by 100 size is provisional: disposeControles gives the list its real size at the
    // next WM_SIZE.
    liste_.cree(h, idListeRappels, {0, hautListe(), 100, hautListe() + 100}, true);
    liste_.remplit(lignes);
    return true;
}

int FenetreRappels::hautListe() const {
    // Each raised flag counts for one label of 16 pixels: 0 with none, 16 with one, 32 with both.
    return hauteurEtiquette * ((nonValide_ ? 1 : 0) + (indisponible_ ? 1 : 0));
}

void FenetreRappels::place(const RECT& limite, POINT coin, int largeur, int hauteurLignes) const {
    placeDansRectangle(handle(), limite, coin.x, coin.y, largeur + margeLignes,
                       hautListe() + margeLignes + hauteurLignes);
}

void FenetreRappels::montre(int premiereLigne) const {
    ShowWindow(handle(), SW_SHOWNORMAL);
    // Both 0 and the default -1 leave the list scrolled as it stands; only a positive index moves
    // it.
    if (premiereLigne > 0) liste_.fixePremiereVisible(premiereLigne);
}

void FenetreRappels::disposeControles(int largeur, int hauteur) const {
    // The flags, not the labels' visibility: the window is laid out before
    // it is shown, when no child of it is visible yet.
    int y = 0;
    // The order of the pairs is the order on screen. A label that is not shown takes no height, so
    // the next one moves up into its place.
    for (const auto& [etiquette, montree] :
         {std::pair{&etiquetteIndisponible_, indisponible_}, std::pair{&etiquetteNonValide_, nonValide_}}) {
        if (!montree) continue;
        MoveWindow(etiquette->handle(), 0, y, largeur, hauteurEtiquette, TRUE);
        y += hauteurEtiquette;
    }
    // A window lower than its labels would give a negative height: 20 pixels under two labels
    // makes 20 - 32 = -12, brought back to 0.
    MoveWindow(liste_.handle(), 0, y, largeur, std::max(hauteur - y, 0), TRUE);
}

bool FenetreRappels::traite(UINT message, WPARAM, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_SIZE:
            disposeControles(LOWORD(l), HIWORD(l));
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
