// The back buffer as a host sees it: copied by FXRepeintFigure and
// repeintFigureFXparNumero at the figure's size (the host window's client
// less one pixel each way), following FXSize after the host window is
// resized, and drawn from a figure given only as text; numbers of no figure
// leave the host's context untouched.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"
#include "test/support/HoteDll.h"
#include "vcl/Gdi.h"

namespace {

constexpr COLORREF marque = RGB(0, 0, 0);

// A context the size of the whole client area and more, filled with a mark
// that no painted pixel has.
struct ContexteMarque : vcl::ContexteMemoire {
    ContexteMarque(int largeur, int hauteur) : vcl::ContexteMemoire(largeur, hauteur) {
        const RECT r{0, 0, largeur, hauteur};
        FillRect(dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    // Width and height of the painted area from the top-left corner.
    SIZE etendue() const {
        SIZE s{0, 0};
        while (s.cx < largeur() && pixel(s.cx, 0) != marque) ++s.cx;
        while (s.cy < hauteur() && pixel(0, s.cy) != marque) ++s.cy;
        return s;
    }
};

class Tampon : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        taille = EXPORT_DE(dll, FXSize);
        repeint = EXPORT_DE(dll, FXRepeintFigure);
        brutal = EXPORT_DE(dll, FXRedessineBrutal);
        dessineTexte = EXPORT_DE(dll, FXDessineFigureEnTexte);
        metAJour = EXPORT_DE(dll, FXmetAjourFenetre);
        repeintParNumero = EXPORT_DE(dll, repeintFigureFXparNumero);
        ASSERT_TRUE(cree && detruit && taille && repeint && brutal && dessineTexte && metAJour && repeintParNumero);
    }
    SIZE client() const {
        RECT c{};
        GetClientRect(hote.hwnd(), &c);
        return {c.right, c.bottom};
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote{420, 320};
    decltype(&FXCreeFigEtRenvoieNumero) cree = nullptr;
    decltype(&FXDetruitFigure) detruit = nullptr;
    decltype(&FXSize) taille = nullptr;
    decltype(&FXRepeintFigure) repeint = nullptr;
    decltype(&FXRedessineBrutal) brutal = nullptr;
    decltype(&FXDessineFigureEnTexte) dessineTexte = nullptr;
    decltype(&FXmetAjourFenetre) metAJour = nullptr;
    decltype(&repeintFigureFXparNumero) repeintParNumero = nullptr;
};

TEST_F(Tampon, ALaTailleDuClientMoinsUnEtApresFXSize) {
    const std::int16_t n = cree(hote.hwnd(), nullptr, nullptr, "");
    ASSERT_NE(n, 0);
    const SIZE c = client();
    {
        ContexteMarque m(c.cx + 20, c.cy + 20);
        repeint(n, m.dc());
        EXPECT_EQ(m.etendue().cx, c.cx - 1);
        EXPECT_EQ(m.etendue().cy, c.cy - 1);
    }
    // The host window shrinks: after FXSize the buffer follows.
    SetWindowPos(hote.hwnd(), nullptr, 0, 0, 300, 220, SWP_NOMOVE | SWP_NOZORDER);
    taille(n, 0);
    const SIZE c2 = client();
    ASSERT_LT(c2.cx, c.cx);
    for (int passe = 0; passe < 2; ++passe) {
        ContexteMarque m(c.cx + 20, c.cy + 20);
        if (passe == 0) {
            repeint(n, m.dc());
        } else {
            brutal(n);
            metAJour(n);
            repeintParNumero(n, m.dc());
        }
        EXPECT_EQ(m.etendue().cx, c2.cx - 1) << passe;
        EXPECT_EQ(m.etendue().cy, c2.cy - 1) << passe;
    }
    detruit(n);
}

TEST_F(Tampon, NumerosSansFigureEtFigureEnTexte) {
    ContexteMarque m(200, 100);
    for (std::int32_t numero : {0, -1, 3, 64, 65, 40000}) {
        repeint(static_cast<std::int16_t>(numero), m.dc());
        repeintParNumero(numero, m.dc());
        metAJour(numero);
        brutal(static_cast<std::int16_t>(numero));
    }
    EXPECT_EQ(m.etendue().cx, 0) << "nothing painted";
    // A figure given as text is painted at the size asked, and freed.
    dessineTexte(m.dc(), 150, 60, "Figure Flatfig\r\nk = 2\r\n");
    EXPECT_EQ(m.etendue().cx, 150);
    EXPECT_EQ(m.etendue().cy, 60);
}

}  // namespace
