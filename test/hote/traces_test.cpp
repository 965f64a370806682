// Traces as a host sees them: a traced point leaves its stamps in the back
// buffer as it moves, a stamp at the window centre stays at the centre after
// the host window is resized, and a new figure text without a trace mode
// drops the old figure's traces.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commun/ConventionAppel.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "vcl/Gdi.h"

namespace {

// A point on x, at the origin (the window centre) while x is 0, selected for
// trace; the host then turns the permanent trace mode on.
const char* const texteTrace =
    "Figure Flatfig\r\nx r\xE9" "el libre\r\nObjet libre x, param\xE8" "tre: 0\r\n"
    "A point de coordonn\xE9" "es (x,0) dans le rep\xE8re Vovi\r\n"
    "S\xE9" "lection pour trace: A\r\n";
const char* const texteSansTrace =
    "Figure Flatfig\r\nB point de coordonn\xE9" "es (3,3) dans le rep\xE8re Vovi\r\n";

class Traces : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        executeTexte = EXPORT_DE(dll, FXExecuterTexte);
        affecte = EXPORT_DE(dll, FXAffecteScalaire);
        taille = EXPORT_DE(dll, FXSize);
        repeint = EXPORT_DE(dll, repeintFigureFXparNumero);
        const auto lignes = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
        ASSERT_TRUE(cree && detruit && executeTexte && affecte && taille && repeint && lignes);
        tests::RepondeurBoites r(IDOK, 5);
        n = cree(hote.hwnd(), nullptr, texteTrace, "");
        ASSERT_NE(n, 0);
        lignes(n, "Mode trace");
        EXPECT_EQ(r.nombreReponses(), 0);
    }
    void TearDown() override {
        if (n != 0) detruit(n);
        tests::pompeMessages();
    }
    // The back buffer as the host copies it, and its drawing size (the client
    // area less one pixel each way).
    std::unique_ptr<vcl::ContexteMemoire> copie() {
        RECT client{};
        GetClientRect(hote.hwnd(), &client);
        auto dc = std::make_unique<vcl::ContexteMemoire>(client.right, client.bottom);
        repeint(n, dc->dc());
        return dc;
    }
    // Whether a non-background pixel lies within 2 pixels of (x, y).
    static bool marque(const vcl::ContexteMemoire& dc, int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (dc.pixel(x + dx, y + dy) != 0xFFFFFF) return true;
        return false;
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote{421, 321};
    std::int16_t n = 0;
    decltype(&FXCreeFigEtRenvoieNumero) cree = nullptr;
    decltype(&FXDetruitFigure) detruit = nullptr;
    decltype(&FXExecuterTexte) executeTexte = nullptr;
    decltype(&FXAffecteScalaire) affecte = nullptr;
    decltype(&FXSize) taille = nullptr;
    decltype(&repeintFigureFXparNumero) repeint = nullptr;
};

TEST_F(Traces, StampAtTheCentreStaysAtTheCentre) {
    RECT client{};
    GetClientRect(hote.hwnd(), &client);
    const int cx = (client.right - 1) / 2, cy = (client.bottom - 1) / 2;
    ASSERT_TRUE(marque(*copie(), cx, cy)) << "A at the origin";
    affecte(n, "x", 3);
    auto apres = copie();
    EXPECT_TRUE(marque(*apres, cx, cy)) << "A's stamp stays where A was";

    SetWindowPos(hote.hwnd(), nullptr, 0, 0, 641, 481, SWP_NOMOVE | SWP_NOZORDER);
    tests::pompeMessages();
    taille(n, 0);
    GetClientRect(hote.hwnd(), &client);
    const int nx = (client.right - 1) / 2, ny = (client.bottom - 1) / 2;
    ASSERT_NE(nx, cx);
    auto redimensionnee = copie();
    EXPECT_TRUE(marque(*redimensionnee, nx, ny)) << "the stamp follows the centre";
    EXPECT_FALSE(marque(*redimensionnee, cx, cy)) << "and is no longer at the old centre";
}

TEST_F(Traces, NewTextWithoutTraceModeDropsTheTraces) {
    RECT client{};
    GetClientRect(hote.hwnd(), &client);
    const int cx = (client.right - 1) / 2, cy = (client.bottom - 1) / 2;
    affecte(n, "x", 3);
    ASSERT_TRUE(marque(*copie(), cx, cy));
    executeTexte(n, texteSansTrace);
    EXPECT_FALSE(marque(*copie(), cx, cy)) << "no stamp of the old figure";
}

}  // namespace
