#pragma once
// Whether a text a window shows is drawn whole: a caption or a list view's
// heading cut to "..." covers less, or other, ink than the text drawn in
// full. The window is copied as the screen shows it (frame, caption and menu
// bar included) and the ink of a zone compared with the same text drawn in
// the same font in a memory context.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "test/support/Encre.h"
#include "vcl/Gdi.h"

namespace tests {

// The box of the pixels of `zone` that differ from the background, read in
// each column at row `ligneFond` (a caption's background shades from left to
// right); empty (left >= right) when there is none.
inline RECT encreSurFond(const vcl::ContexteMemoire& m, RECT zone, int ligneFond) {
    return rectangleEncre(zone, m.largeur(), m.hauteur(),
                          [&](int x, int y) { return m.pixel(x, y) != m.pixel(x, ligneFond); });
}

inline SIZE taille(const RECT& r) { return r.left < r.right ? SIZE{r.right - r.left, r.bottom - r.top} : SIZE{0, 0}; }

// The size of the ink of a text drawn whole in that font, black on white.
inline SIZE encreTexte(HFONT police, const std::string& texte) {
    const vcl::ContexteMemoire m(40 + 40 * static_cast<int>(texte.size()), 120);
    const vcl::Selection s(m.dc(), police);
    SetTextColor(m.dc(), RGB(0, 0, 0));
    SetBkMode(m.dc(), TRANSPARENT);
    TextOutA(m.dc(), 20, 20, texte.c_str(), static_cast<int>(texte.size()));
    return taille(encre(m));
}

// The system's caption font.
inline vcl::Police policeLegende() {
    NONCLIENTMETRICSA metriques{};
    metriques.cbSize = sizeof metriques;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metriques, &metriques, 0);
    return vcl::Police(CreateFontIndirectA(&metriques.lfCaptionFont));
}

// A text a window shows: its ink where it is drawn, and the ink of the same
// text drawn whole in the same font.
struct EncresTexte {
    std::string texte;
    SIZE dessinee{}, entiere{};
};

// The caption of a top-level window, between the icon of its system menu
// and its buttons.
inline EncresTexte encresLegende(HWND fenetre) {
    EncresTexte e;
    e.texte.resize(static_cast<std::size_t>(GetWindowTextLengthA(fenetre)) + 1);
    e.texte.resize(static_cast<std::size_t>(GetWindowTextA(fenetre, e.texte.data(), static_cast<int>(e.texte.size()))));
    RECT w{}, c{};
    GetWindowRect(fenetre, &w);
    GetClientRect(fenetre, &c);
    MapWindowPoints(fenetre, nullptr, reinterpret_cast<POINT*>(&c), 2);
    const vcl::ContexteMemoire copie(w.right - w.left, w.bottom - w.top);
    copieFenetrePeinte(fenetre, copie, PartieFenetre::entiere);
    // The frame is as wide at the top as at the left.
    const int cadre = c.left - w.left, bouton = GetSystemMetrics(SM_CXSIZE);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(fenetre, GWL_STYLE));
    const int boutons = (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0 ? 3 : 1;
    const RECT bande{cadre + bouton, cadre + 1, copie.largeur() - cadre - boutons * bouton - 2,
                     cadre + GetSystemMetrics(SM_CYCAPTION) - 2};
    e.dessinee = taille(encreSurFond(copie, bande, cadre + 1));
    e.entiere = encreTexte(policeLegende().get(), e.texte);
    return e;
}

// The heading of a list view's column, inside the edges of its item.
inline EncresTexte encresTitreColonne(HWND grille, int colonne) {
    EncresTexte e;
    const HWND entete = reinterpret_cast<HWND>(SendMessageA(grille, LVM_GETHEADER, 0, 0));
    char texte[256] = {};
    HDITEMA item{};
    item.mask = HDI_TEXT;
    item.pszText = texte;
    item.cchTextMax = sizeof texte;
    SendMessageA(entete, HDM_GETITEMA, static_cast<WPARAM>(colonne), reinterpret_cast<LPARAM>(&item));
    e.texte = texte;
    RECT r{};
    SendMessageA(entete, HDM_GETITEMRECT, static_cast<WPARAM>(colonne), reinterpret_cast<LPARAM>(&r));
    const SIZE t = tailleClient(entete);
    const vcl::ContexteMemoire copie(t.cx, t.cy);
    copieFenetrePeinte(entete, copie);
    e.dessinee = taille(encreSurFond(copie, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, r.top + 2));
    e.entiere = encreTexte(reinterpret_cast<HFONT>(SendMessageA(entete, WM_GETFONT, 0, 0)), e.texte);
    return e;
}

// A table-of-values window as its user reads it: its grid (id 3) fills the
// client area, its caption ends with the phrase "Tableau de valeurs" and is
// drawn whole, and so is each heading of `titres`.
inline void verifieTableauLisible(HWND fenetre, const std::vector<std::string>& titres) {
    const SIZE client = tailleClient(fenetre);
    const HWND grille = GetDlgItem(fenetre, 3);
    RECT g{};
    GetWindowRect(grille, &g);
    EXPECT_EQ(g.right - g.left, client.cx) << "the grid fills the client area";
    EXPECT_EQ(g.bottom - g.top, client.cy);
    const EncresTexte legende = encresLegende(fenetre);
    EXPECT_NE(legende.texte.find(": Tableau de valeurs"), std::string::npos) << legende.texte;
    EXPECT_NEAR(legende.dessinee.cx, legende.entiere.cx, 1) << "the caption drawn whole";
    for (std::size_t c = 0; c < titres.size(); ++c) {
        const EncresTexte titre = encresTitreColonne(grille, static_cast<int>(c));
        EXPECT_EQ(titre.texte, titres[c]);
        EXPECT_NEAR(titre.dessinee.cx, titre.entiere.cx, 1) << titres[c];
        EXPECT_NEAR(titre.dessinee.cy, titre.entiere.cy, 1) << titres[c];
    }
}

}  // namespace tests
