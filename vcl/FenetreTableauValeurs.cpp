/*
 * Shows a table held in tableau_ as a grid under a menu, and sizes the window to it. Row 0 of the
 * cells holds the headings and the others are the grid's rows. The derived class fills tableau_,
 * then affiche sends it to the grid and dimensionne fits the window; both take their column widths
 * from largeursColonnes, so that the window and its columns agree. The copy and decimal comma
 * commands work on the same tableau_.
 */
#include "vcl/FenetreTableauValeurs.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "vcl/BarreMenus.h"
#include "vcl/Controles.h"
#include "vcl/Annexe.h"
#include "vcl/TailleClient.h"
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
    // The new menu takes its check mark from the table's own flag, so the two agree from the
    // start; basculeVirgule keeps them so afterwards.
    CheckMenuItem(GetMenu(h), idUtiliserLaVirgule, MF_BYCOMMAND | (tableau_.virgule ? MF_CHECKED : MF_UNCHECKED));
    police_ = Police(CreateFontA(hauteurPolice, 0, 0, 0, gras ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 FIXED_PITCH | FF_MODERN, "Courier New"));
    grille_.cree(h, idGrilleTableauDeValeurs, {0, 0, 100, 100}, false);
    grille_.fixePolice(police_.get());
    grille_.fixeHauteurLigne(hauteurLigne);
    // Keys typed in the grid now reach traite as messageToucheControle, which is how touche gets
    // them.
    grille_.transmetTouches();
    return true;
}

std::vector<int> FenetreTableauValeurs::largeursColonnes() const {
    std::vector<int> largeurs;
    // Row 0 is read below for the headings, so a table without cells gives no widths at all.
    if (tableau_.cellules.empty()) return largeurs;
    // The grid's header draws a heading with a margin on either side and
    // cuts one it cannot hold to "..": a column narrower than its heading
    // so drawn is widened to it.
    const HWND entete = reinterpret_cast<HWND>(SendMessageA(grille_.handle(), LVM_GETHEADER, 0, 0));
    int marge = entete != nullptr ? static_cast<int>(SendMessageA(entete, HDM_GETBITMAPMARGIN, 0, 0)) : 0;
    // When the header is absent or reports no margin, three edge widths stand in for it: 6 pixels
    // where SM_CXEDGE is 2.
    if (marge <= 0) marge = 3 * GetSystemMetrics(SM_CXEDGE);
    const HDC dc = GetDC(grille_.handle());
    {
        // The inner block ends the font's selection before the device context is released. Text
        // must be measured in the grid's own font, or the widths would not fit what is drawn.
        const Selection s(dc, police_.get());
        const std::vector<std::string>& titres = tableau_.cellules[0];
        for (std::size_t c = 0; c < tableau_.colonnes.size(); ++c) {
            SIZE texte{};
            if (c < titres.size())
                GetTextExtentPoint32A(dc, titres[c].c_str(), static_cast<int>(titres[c].size()), &texte);
            // With a margin of 6, a heading 50 pixels wide needs 62: a column of 40 grows to 62
            // and one of 80 stays. A column without a heading counts as a text of width 0.
            largeurs.push_back(std::max(tableau_.colonnes[c].largeurPixels, static_cast<int>(texte.cx) + 2 * marge));
        }
    }
    ReleaseDC(grille_.handle(), dc);
    return largeurs;
}

void FenetreTableauValeurs::affiche() const {
    if (tableau_.cellules.empty()) return;
    grille_.fixeColonnes(tableau_.cellules[0], largeursColonnes());
    // The headings went to fixeColonnes, so the rows start at the second one. The test for an
    // empty table above is what makes begin() + 1 valid.
    grille_.remplit({tableau_.cellules.begin() + 1, tableau_.cellules.end()});
}

void FenetreTableauValeurs::dimensionne(int hauteurClient, const RECT& limite) const {
    // The table's width, with what its headings widened it by, and never
    // narrower than its caption.
    int largeurClient = tableau_.largeurTotale;
    const std::vector<int> largeurs = largeursColonnes();
    // Only the widening is added to the total. A table 300 wide with one column taken from 60 to
    // 75 asks for 315.
    for (std::size_t c = 0; c < largeurs.size(); ++c) largeurClient += largeurs[c] - tableau_.colonnes[c].largeurPixels;
    largeurClient = std::max(largeurClient, largeurClientPourLegende(handle()));
    SetWindowPos(handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const SIZE exterieur = donneTailleClient(handle(), largeurClient, hauteurClient);
    int largeur = exterieur.cx, hauteur = exterieur.cy;
    // A limit of 0 or 1 is ignored, since it would leave the window no size. Otherwise the outer
    // size stays one pixel short of the limit: at a bottom of 600, a height of 600 or more becomes
    // 599.
    if (limite.bottom > 1 && hauteur >= limite.bottom) hauteur = limite.bottom - 1;
    if (limite.right > 1 && largeur >= limite.right) largeur = limite.right - 1;
    if (largeur != exterieur.cx || hauteur != exterieur.cy)
        SetWindowPos(handle(), nullptr, 0, 0, largeur, hauteur, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FenetreTableauValeurs::basculeVirgule() {
    // The table changes first, since the check mark and the grid are both refreshed from it.
    // affiche also sets the columns again, not just the cells.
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
