#include "vcl/FenetreCommentaire.h"

#include <utility>

#include "commun/DispositionCommentaire.h"
#include "vcl/Annexe.h"

namespace vcl {

namespace {

constexpr COLORREF blanc = RGB(255, 255, 255);

}  // namespace

bool FenetreCommentaire::initialise(const char* classe, const char* titre, std::int32_t dessus,
                                    std::int32_t dessous, std::int32_t largeur,
                                    std::function<void(HDC)> peintTexte) {
    peintTexte_ = std::move(peintTexte);
    if (!cree(classe, titre, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0, blanc, nullptr)) return false;
    const commun::TdispositionFenetreCommentaire d = commun::dispositionFenetreCommentaire(dessus, dessous, largeur);
    // The client width decides the width: a window width set before it
    // would be lost at once.
    RECT client{0, 0, d.largeurClient, d.hauteur};
    if (d.hauteurExterieure) {
        // The outer height is fixed: the client is what the frame leaves.
        const SIZE cadre = tailleExterieure(0, 0);
        client.bottom = d.hauteur - cadre.cy;
    }
    placeClient(0, 0, client.right, client.bottom);
    if (!boite_.cree(handle(), client, blanc, [this](HDC dc) {
            OffsetViewportOrgEx(dc, commun::gaucheDessinCommentaire, commun::hautDessinCommentaire, nullptr);
            if (peintTexte_) peintTexte_(dc);
        }))
        return false;
    boite_.fixeZone(commun::gaucheDessinCommentaire + d.largeurDessin,
                    commun::hautDessinCommentaire + d.hauteurDessin);
    boite_.montre(true);
    return true;
}

bool FenetreCommentaire::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_SIZE:
            if (boite_.handle() != nullptr) MoveWindow(boite_.handle(), 0, 0, LOWORD(l), HIWORD(l), TRUE);
            resultat = 0;
            return true;
        case WM_CLOSE:
            // Closed through the mother window, which forgets the annex.
            return fermeturePriseParLaMere(handle(), resultat);
        default:
            return FenetrePeinte::traite(message, w, l, resultat);
    }
}

}  // namespace vcl
