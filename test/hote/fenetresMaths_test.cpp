// The small math windows as a host meets them: the alert box answered like
// any modal box, the info tip placed inside the desktop, and the expression
// window shown, closed by its Ok button through the mother window.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

class FenetresMaths : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        partage = commun::depuisHote(EXPORT_DE(dll, FXTableDesVariablesPartagees)());
        ASSERT_NE(partage, nullptr);
    }
    tests::BibliothequeChargee dll{"flatfig.dll"};
    commun::TtableDesVariablesPartagees* partage = nullptr;
};

std::vector<std::string> legendesBoutons(HWND boite) {
    std::vector<std::string> legendes;
    for (int id = 11; id <= 15; ++id)
        if (HWND b = GetDlgItem(boite, id)) {
            char t[64] = {};
            GetWindowTextA(b, t, sizeof t);
            legendes.emplace_back(t);
        }
    return legendes;
}

// The answer is the number of the button pressed; the list's placement
// words become no button; the caption is the box's.
TEST_F(FenetresMaths, AlerteRepondLeBoutonPresse) {
    auto alerte = EXPORT_DE(dll, Alerte);
    std::vector<std::string> legendes;
    RECT boite{};
    tests::RepondeurBoites r(12);
    r.avantReponse([&](HWND d) {
        legendes = legendesBoutons(d);
        GetWindowRect(d, &boite);
    });
    EXPECT_EQ(alerte("Le point \\A_1\\ est hors de la figure", "Attention", "Oui,Non,en haut,Annuler"), 2);
    ASSERT_TRUE(r.aRepondu());
    EXPECT_EQ(r.titre(), "Attention");
    EXPECT_EQ(legendes, (std::vector<std::string>{"Oui", "Non", "Annuler"}));
    // Toward the top: its centre at a fifth of the desktop's height, or 40 from the top.
    RECT bureau{};
    GetWindowRect(GetDesktopWindow(), &bureau);
    const double attendu = std::max((0.4 * bureau.bottom - (boite.bottom - boite.top)) / 2, 40.0);
    EXPECT_NEAR(boite.top, attendu, 1);
    // Register convention, length-prefixed caption and list.
    const FXChaine255 titre = tests::chaineHote("Titre"), un = tests::chaineHote("Seul");
    tests::RepondeurBoites seul(11);
    EXPECT_EQ(EXPORT_DE(dll, FXalerte)("\\x^2\\", &titre, &un), 1);
    EXPECT_TRUE(seul.aRepondu());
    EXPECT_FALSE(EXPORT_DE(dll, FXalerteEnCours)());
}

// Six buttons: -1 and no box; a close or Escape does not answer.
TEST_F(FenetresMaths, SixBoutonsSansBoite) {
    tests::RepondeurBoites r(11);
    EXPECT_EQ(EXPORT_DE(dll, Alerte)("message", "", "a,b,c,d,e,f"), -1);
    EXPECT_FALSE(r.aRepondu());
    tests::RepondeurBoites ensuite(13);
    ensuite.avantReponse([](HWND d) {
        SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
        SendMessageA(d, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(EXPORT_DE(dll, Alerte)("message", "", "a,b,c"), 3) << "Escape and closing first, then button 3";
}

// The tip opens right of and below a point in the open, left of and above
// one near the desktop's bottom-right corner; closing twice does nothing.
TEST_F(FenetresMaths, InfoBulleDansLeBureau) {
    auto affiche = EXPORT_DE(dll, afficheInfoObj);
    auto ferme = EXPORT_DE(dll, fermeInfoObj);
    ferme();
    const FXChaine255 texte = tests::chaineHote("A(\\1/2\\ ; 3)");
    affiche(200, 150, &texte);
    EXPECT_TRUE(partage->infoObjetOuverte);
    HWND bulle = tests::fenetreDuProgramme(nullptr, "InfoObj");
    ASSERT_NE(bulle, nullptr);
    EXPECT_TRUE(IsWindowVisible(bulle));
    RECT r{};
    GetWindowRect(bulle, &r);
    EXPECT_EQ(r.left, 208);
    EXPECT_EQ(r.top, 166);
    RECT bureau{};
    GetWindowRect(GetDesktopWindow(), &bureau);
    const POINT coin{bureau.right - 10, bureau.bottom - 10};
    affiche(coin.x, coin.y, &texte);
    EXPECT_EQ(tests::fenetreDuProgramme(nullptr, "InfoObj"), bulle) << "the same tip, moved";
    GetWindowRect(bulle, &r);
    EXPECT_EQ(r.right, coin.x - 4);
    EXPECT_EQ(r.bottom, coin.y - 4);
    ferme();
    EXPECT_FALSE(partage->infoObjetOuverte);
    EXPECT_EQ(tests::fenetreDuProgramme(nullptr, "InfoObj"), nullptr);
    ferme();
}

// Shown where asked with the formula's width (150 at least); its Ok button
// has the mother window close it; inactive once closed.
TEST_F(FenetresMaths, FenetreExpression) {
    auto montre = EXPORT_DE(dll, montreExpression);
    auto active = EXPORT_DE(dll, expressionSecondaireActive);
    EXPECT_FALSE(active());
    tests::FenetreHote hote;
    const FXChaine255 formule = tests::chaineHote("\\x^2+1\\");
    montre(hote.hwnd(), &formule, 30, FLATFIG_PILE(40));
    tests::pompeMessages();
    EXPECT_TRUE(partage->fenetreExpressionOuverte);
    const HWND fenetre = tests::fenetreDuProgramme(nullptr, "Dessin d'une expression");
    ASSERT_NE(fenetre, nullptr);
    EXPECT_TRUE(IsWindowVisible(fenetre));
    RECT client{}, r{};
    GetClientRect(fenetre, &client);
    GetWindowRect(fenetre, &r);
    EXPECT_EQ(client.right, 150);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    HWND ok = FindWindowExA(fenetre, nullptr, "BUTTON", "Ok");
    ASSERT_NE(ok, nullptr);
    SendMessageA(ok, BM_CLICK, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !partage->fenetreExpressionOuverte; }, 2000));
    EXPECT_FALSE(IsWindow(fenetre));
    EXPECT_FALSE(active());
    EXPORT_DE(dll, fermeFenetreExpression)();
}

}  // namespace
