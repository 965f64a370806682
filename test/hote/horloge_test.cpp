// The clock that host lines start and stop, as a host sees it: a figure drawn
// straight into the host's window gets its timer 271 there, and lines that
// start then stop the clock leave it stopped; a new period takes effect at
// the next tick the host hands on; a new figure text without a period line
// leaves a running clock at its rate.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"
#include "test/support/HoteDll.h"

namespace {

constexpr WPARAM timerHorloge = 271;

class HorlogeHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, creeFigureFXPourFenetreExterne);
        detruit = EXPORT_DE(dll, FXdetruitFigureMeme);
        lignes = EXPORT_DE(dll, FXExecuteLigneFig);
        message = EXPORT_DE(dll, traiteMessageFXParNumero);
        ASSERT_TRUE(cree && detruit && lignes && message);
        n = cree(hote.hwnd(), "", RGB(255, 255, 255));
        ASSERT_NE(n, 0);
        lignes(static_cast<std::int16_t>(n), "Heure mise \xE0 jour toutes les 50 ms");
    }
    void TearDown() override {
        if (n != 0) detruit(n);
        tests::pompeMessages();
    }
    std::size_t tops() const { return hote.nombre(WM_TIMER, timerHorloge); }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote{300, 200};
    std::int32_t n = 0;
    decltype(&creeFigureFXPourFenetreExterne) cree = nullptr;
    decltype(&FXdetruitFigureMeme) detruit = nullptr;
    decltype(&FXExecuteLigneFig) lignes = nullptr;
    decltype(&traiteMessageFXParNumero) message = nullptr;
};

// Ticks of timer 271 on the host's window over `dureeMs`.
std::size_t topsPendant(const tests::FenetreHote& hote, DWORD dureeMs) {
    tests::pompeMessages();
    const std::size_t avant = hote.nombre(WM_TIMER, timerHorloge);
    tests::pompeMessagesJusqua([] { return false; }, dureeMs);
    return hote.nombre(WM_TIMER, timerHorloge) - avant;
}

TEST_F(HorlogeHote, LignesDemarrentEtArretentLHorloge) {
    lignes(static_cast<std::int16_t>(n), "Temps actif\r\nTemps inactif");
    EXPECT_FALSE(tests::pompeMessagesJusqua([&] { return tops() > 0; }, 500)) << "started, then stopped";

    lignes(static_cast<std::int16_t>(n), "Temps actif");
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return tops() >= 2; }, 3000)) << "timer 271 on the host's window";

    lignes(static_cast<std::int16_t>(n), "Temps inactif");
    tests::pompeMessages();
    const std::size_t avant = tops();
    EXPECT_FALSE(tests::pompeMessagesJusqua([&] { return tops() > avant; }, 500));
}

// The clock runs once a minute; a line sets 50 ms: the tick the host hands on
// restarts timer 271 at the new period.
TEST_F(HorlogeHote, NouvellePeriodeAuTopSuivant) {
    lignes(static_cast<std::int16_t>(n), "Heure mise \xE0 jour toutes les 60000 ms\r\nTemps actif");
    lignes(static_cast<std::int16_t>(n), "Heure mise \xE0 jour toutes les 50 ms");
    tests::pompeMessages();
    const std::size_t avant = tops();
    EXPECT_FALSE(tests::pompeMessagesJusqua([&] { return tops() > avant; }, 500)) << "still once a minute";

    FXMessageFigure top{WM_TIMER, static_cast<std::uint32_t>(timerHorloge), 0, 0, 0};
    message(static_cast<std::int16_t>(n), &top);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return tops() >= avant + 2; }, 3000)) << "every 50 ms after the tick";
}

// The clock runs every 400 ms; a whole new text that gives no period must
// not switch it to the default 100 ms (about 10 ticks a second).
TEST_F(HorlogeHote, NouveauTexteSansPeriodeGardeLeRythme) {
    auto executeTexte = EXPORT_DE(dll, FXExecuterTexte);
    ASSERT_TRUE(executeTexte);
    lignes(static_cast<std::int16_t>(n), "Heure mise \xE0 jour toutes les 400 ms\r\nTemps actif");
    executeTexte(static_cast<std::int16_t>(n),
                 "Figure Flatfig\r\nNum\xE9ro de version: 2\r\n\r\nA point libre\r\nFin de la figure\r\n");
    EXPECT_LE(topsPendant(hote, 1200), 5u) << "still every 400 ms";

    executeTexte(static_cast<std::int16_t>(n), "Figure Flatfig\r\nNum\xE9ro de version: 2\r\n\r\n"
                                               "Heure mise \xE0 jour toutes les 50 ms\r\nFin de la figure\r\n");
    EXPECT_GE(topsPendant(hote, 1200), 8u) << "a period the text gives restarts it";
}

}  // namespace
