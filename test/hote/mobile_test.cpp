// The keyboard-driven mobile and the command objects as a host sees them:
// keys handed to the figure's dispatcher, values read back by name, the
// notices in the host window, a shared variable followed by another figure,
// repetitions running on the figure's own window and stopped by Escape.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "commun/ConventionAppel.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

constexpr WPARAM avisPasClavier = 1033;

class MobileHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        valeur = EXPORT_DE(dll, FXValeurScalaireDouble);
        message = EXPORT_DE(dll, traiteMessageFXParNumero);
        commande = EXPORT_DE(dll, FXExecuteCommande);
        ASSERT_TRUE(cree && detruit && valeur && message && commande);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        tests::pompeMessages();
    }
    std::int16_t nouvelle(const tests::FenetreHote& h, const std::string& lignes) {
        tests::RepondeurBoites r(IDOK, 5);
        const std::string texte = "Figure Flatfig\r\n" + lignes;
        const std::int16_t n = cree(h.hwnd(), nullptr, texte.c_str(), "");
        EXPECT_EQ(r.nombreReponses(), 0) << "the text installs without a box";
        if (n != 0) vivantes.push_back(n);
        return n;
    }
    std::uint8_t envoie(std::int16_t n, std::uint32_t m, std::uint32_t w) {
        FXMessageFigure figure{m, w, 0, 0, 0};
        return message(n, &figure);
    }
    std::uint8_t touche(std::int16_t n, std::uint32_t vk) { return envoie(n, WM_KEYDOWN, vk); }
    // The notices of an accepted keyboard step the host received, with their lParam.
    std::vector<LPARAM> avisPas(const tests::FenetreHote& h) const {
        std::vector<LPARAM> l;
        for (const tests::MessageRecu& m : h.recus)
            if (m.message == WM_KEYUP && m.wParam == avisPasClavier) l.push_back(m.lParam);
        return l;
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote{420, 340}, hote2{420, 340};
    std::vector<std::int16_t> vivantes;
    decltype(&FXCreeFigEtRenvoieNumero) cree = nullptr;
    decltype(&FXDetruitFigure) detruit = nullptr;
    decltype(&FXValeurScalaireDouble) valeur = nullptr;
    decltype(&traiteMessageFXParNumero) message = nullptr;
    decltype(&FXExecuteCommande) commande = nullptr;
};

// A looped real variable wraps at its end; each accepted step tells the host
// with the mobile's number (x is object 9, the first after the built-in ones).
TEST_F(MobileHote, VariableEnBoucle) {
    const std::int16_t n = nouvelle(hote,
                                    "x r\xE9" "el libre de [0 10]\r\nObjet libre x, param\xE8" "tre: 9.5\r\n"
                                    "Pas de pilotage au clavier de x: 1 (modifiable)\r\n"
                                    "Pilotage en boucle pour: x\r\nObjet libre actif au clavier: x\r\n");
    ASSERT_NE(n, 0);
    EXPECT_EQ(touche(n, VK_UP), 1);
    EXPECT_NEAR(valeur(n, "x"), 0.5, 1e-9) << "9.5 + 1 wraps over [0 10]";
    EXPECT_EQ(touche(n, VK_DOWN), 1);
    EXPECT_NEAR(valeur(n, "x"), 9.5, 1e-9);
    EXPECT_EQ(avisPas(hote), (std::vector<LPARAM>{9, 9}));
}

// A looped integer variable over one integer refuses its step, tells nothing.
TEST_F(MobileHote, EntierSurUnSeulEntier) {
    const std::int16_t n = nouvelle(hote,
                                    "n entier libre de [3 3]\r\nPilotage en boucle pour: n\r\n"
                                    "Objet libre actif au clavier: n\r\n");
    ASSERT_NE(n, 0);
    EXPECT_EQ(touche(n, VK_UP), 0);
    EXPECT_EQ(touche(n, VK_DOWN), 0);
    EXPECT_EQ(valeur(n, "n"), 3);
    EXPECT_TRUE(avisPas(hote).empty());
}

// A step that may not change: "+" and "-" show it once, then answer 0 and
// leave it, as the next arrow shows.
TEST_F(MobileHote, PasNonModifiable) {
    const std::int16_t n = nouvelle(hote,
                                    "x r\xE9" "el libre de [0 10]\r\nObjet libre x, param\xE8" "tre: 2\r\n"
                                    "Objet libre actif au clavier: x\r\n"
                                    "Pas de pilotage au clavier de x: 1 (non modifiable)\r\n");
    ASSERT_NE(n, 0);
    EXPECT_EQ(envoie(n, WM_CHAR, '+'), 1) << "the step shown";
    EXPECT_EQ(envoie(n, WM_CHAR, '+'), 0);
    EXPECT_EQ(envoie(n, WM_CHAR, '-'), 0);
    EXPECT_EQ(touche(n, VK_UP), 1);
    EXPECT_NEAR(valeur(n, "x"), 3, 1e-9);
}

// A point at the end of its segment: the arrow that would take it further
// answers 0 and tells nothing; the other way it moves and tells.
TEST_F(MobileHote, PointEnBoutDeSegment) {
    const std::int16_t n = nouvelle(hote,
                                    "A point libre\r\nObjet libre A, param\xE8tres: 0, 0\r\n"
                                    "B point libre\r\nObjet libre B, param\xE8tres: 4, 2\r\n"
                                    "s segment [AB]\r\nM point libre sur le segment s\r\n"
                                    "Objet libre M, param\xE8tre: 1\r\nObjet libre actif au clavier: M\r\n");
    ASSERT_NE(n, 0);
    EXPECT_EQ(touche(n, VK_RIGHT), 0);
    EXPECT_EQ(touche(n, VK_UP), 0);
    EXPECT_TRUE(avisPas(hote).empty());
    EXPECT_EQ(touche(n, VK_LEFT), 1);
    EXPECT_EQ(avisPas(hote).size(), 1u);
}

// Two figures that import the same name: a keyboard step in the first is
// posted to the second, whose value follows once its messages are handled.
TEST_F(MobileHote, VariablePartageeSuitLePas) {
    const std::string lignes =
        "k r\xE9" "el libre\r\nObjet libre k, param\xE8" "tre: 1\r\nImportation active\r\n";
    const std::int16_t a = nouvelle(hote, lignes + "Objet libre actif au clavier: k\r\n"
                                                   "Pas de pilotage au clavier de k: 0.5 (modifiable)\r\n");
    const std::int16_t b = nouvelle(hote2, lignes);
    ASSERT_TRUE(a != 0 && b != 0);
    tests::pompeMessages();
    EXPECT_EQ(touche(a, VK_UP), 1);
    EXPECT_EQ(valeur(a, "k"), 1.5);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return valeur(b, "k") == 1.5; }, 2000));
}

// A repetition of 5 runs its command exactly 5 times on the figure's own
// window; the host receives none of its ticks. Run again, it stops at once.
TEST_F(MobileHote, RepetitionCinqFois) {
    const std::int16_t n = nouvelle(hote,
                                    "n r\xE9" "el libre\r\nObjet libre n, param\xE8" "tre: 0\r\n"
                                    "c (touche C) valeur(s) de n+1 affect\xE9" "e(s) \xE0 n\r\n"
                                    "r (touche R) r\xE9" "p\xE9" "ter 5 fois: c (d\xE9" "lai 20 ms)\r\n");
    ASSERT_NE(n, 0);
    commande(n, "r");
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return valeur(n, "n") >= 5; }, 5000));
    tests::pompeMessagesJusqua([] { return false; }, 200);
    EXPECT_EQ(valeur(n, "n"), 5) << "stopped after 5";

    commande(n, "r");
    // One message at a time: a drain of the whole queue can run the five
    // ticks of the second run on a slow machine (each tick outlasting the
    // 20 ms delay) before it is stopped.
    const ULONGLONG fin = GetTickCount64() + 5000;
    MSG m;
    while (valeur(n, "n") < 6 && GetTickCount64() < fin)
        if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    EXPECT_GE(valeur(n, "n"), 6);
    commande(n, "r");
    const double arret = valeur(n, "n");
    tests::pompeMessagesJusqua([] { return false; }, 200);
    EXPECT_EQ(valeur(n, "n"), arret) << "the second run stopped it";
    EXPECT_EQ(hote.nombre(WM_TIMER), 0u) << "no tick reached the host";
}

// Escape stops every timer of the figure: the repetitions and the clock.
TEST_F(MobileHote, EchappementArreteLesTemps) {
    const std::int16_t n = nouvelle(hote,
                                    "n r\xE9" "el libre\r\nObjet libre n, param\xE8" "tre: 0\r\n"
                                    "c (touche C) valeur(s) de n+1 affect\xE9" "e(s) \xE0 n\r\n"
                                    "r (touche R) r\xE9" "p\xE9" "ter 100000 fois: c (d\xE9" "lai 20 ms)\r\n");
    ASSERT_NE(n, 0);
    EXPORT_DE(dll, FXExecuteLigneFig)(n, "Heure mise \xE0 jour toutes les 50 ms\r\nTemps actif");
    envoie(n, WM_CHAR, 'R');
    // The clock's ticks are told to the host as moves of kind 5.
    const auto topsHorloge = [&] { return hote.nombre(WM_KEYUP, 1037); };
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return valeur(n, "n") >= 2 && topsHorloge() >= 1; }, 5000));
    EXPECT_EQ(touche(n, VK_ESCAPE), 1);
    const double arret = valeur(n, "n");
    const std::size_t tops = topsHorloge();
    tests::pompeMessagesJusqua([] { return false; }, 300);
    EXPECT_EQ(valeur(n, "n"), arret);
    EXPECT_EQ(topsHorloge(), tops) << "the clock stopped too";
    EXPECT_EQ(touche(n, VK_ESCAPE), 0) << "nothing left to stop";
    EXPECT_EQ(hote.nombre(WM_TIMER), 0u);
}

}  // namespace
