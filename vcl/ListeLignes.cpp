/*
 * Answers the owner-draw messages of a list box on behalf of its parent, and sizes a window to fit
 * its host. Heights come from the caller's span, whose length is also the number of lines that may
 * be drawn; the text is left to a callback, after the background is filled here.
 */
#include "vcl/ListeLignes.h"

#include "commun/LignesChoix.h"
#include "vcl/Gdi.h"

namespace vcl {

namespace {

constexpr COLORREF bleuLignes = RGB(0, 0, 255), blanc = RGB(255, 255, 255);

void dessineLigne(const DRAWITEMSTRUCT& d, std::size_t nombre, bool montreChoix, const TdessineLigne& dessine) {
    // Windows sends item -1 for an empty list that has the focus; there is no line to draw then.
    if (d.itemID == static_cast<UINT>(-1) || d.itemID >= nombre) return;
    const bool choisie = montreChoix && (d.itemState & ODS_SELECTED) != 0;
    if (choisie) {
        FillRect(d.hDC, &d.rcItem, GetSysColorBrush(COLOR_ACTIVECAPTION));
    } else {
        const Brosse blanche(CreateSolidBrush(blanc));
        FillRect(d.hDC, &d.rcItem, blanche.get());
    }
    const EtatContexte etat(d.hDC, true);
    dessine(d.hDC, d.itemID, d.rcItem, choisie ? blanc : bleuLignes);
}

}  // namespace

bool traiteListeLignes(UINT message, LPARAM l, std::span<const int> hauteurs, bool montreChoix,
                       const TdessineLigne& dessine, LRESULT& resultat) {
    // `resultat` is written only when the message is handled; other messages and other control
    // types leave it alone.
    if (message == WM_MEASUREITEM) {
        auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
        if (m->CtlType != ODT_LISTBOX) return false;
        // With heights {20, 34}, item 1 gets 34 and item 2, past the end, gets 1.
        m->itemHeight = m->itemID < hauteurs.size() ? static_cast<UINT>(hauteurs[m->itemID]) : 1;
    } else if (message == WM_DRAWITEM) {
        const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        if (d->CtlType != ODT_LISTBOX) return false;
        dessineLigne(*d, hauteurs.size(), montreChoix, dessine);
    } else {
        return false;
    }
    resultat = TRUE;
    return true;
}

void placeDansRectangle(HWND fenetre, const RECT& hote, int x, int y, int largeurClient, int hauteurClient) {
    RECT cadre{0, 0, 0, 0};
    // Adjusting an empty rectangle yields the frame alone: edges of -8 and 8 make a frame 16 wide.
    // The window is taken to have no menu.
    AdjustWindowRectEx(&cadre, static_cast<DWORD>(GetWindowLongPtrA(fenetre, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(fenetre, GWL_EXSTYLE)));
    const int cadreX = cadre.right - cadre.left, cadreY = cadre.bottom - cadre.top;
    // The host's right and bottom serve as its width and height, so `hote` must start at (0, 0),
    // as a client rectangle does.
    const commun::TtailleClient t =
        commun::tailleDansHote(x, y, largeurClient, hauteurClient, cadreX, cadreY, hote.right, hote.bottom);
    SetWindowPos(fenetre, nullptr, x, y, t.largeur + cadreX, t.hauteur + cadreY, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace vcl
