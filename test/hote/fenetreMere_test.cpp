// The mother window as a host meets it: made by the library's first call,
// named in the shared record, gone when the library is unloaded, and made
// again by a library loaded anew.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <optional>

#include "commun/BaseType.h"
#include "test/support/HoteDll.h"

namespace {

TEST(FenetreMere, VieAvecLaBibliotheque) {
    for (int chargement = 1; chargement <= 2; ++chargement) {
        std::optional<tests::BibliothequeChargee> flatfig;
        flatfig.emplace("flatfig.dll");
        ASSERT_TRUE(flatfig->chargee());
        commun::TtableDesVariablesPartagees* partage =
            commun::depuisHote(EXPORT_DE(*flatfig, FXTableDesVariablesPartagees)());
        ASSERT_NE(partage, nullptr);
        // Not under the loader lock: the window comes with the first call.
        const commun::Chaine255 articles("a;b");
        EXPECT_GT(EXPORT_DE(*flatfig, largeurCombo)(commun::versHote(&articles)), 0);
        const HWND mere = partage->fenetreMerePlan;
        ASSERT_TRUE(IsWindow(mere)) << "load " << chargement;
        EXPECT_FALSE(IsWindowVisible(mere));

        // Requests without annex window or figure do nothing.
        SendMessageA(mere, commun::messageMontreAnnexe, 0, 0);
        SendMessageA(mere, commun::messageFermeAnnexe, 0, 0);
        PostMessageA(mere, commun::messageFermeAnnexe, 1, 0);
        PostMessageA(mere, commun::messageTravailDiffere, 0, commun::parametreTravailDiffere(5, 1));
        PostMessageA(mere, commun::messageFermeExpression, 0, 0);
        tests::pompeMessages();
        EXPECT_EQ(partage->genreAnnexe, 0);

        flatfig.reset();
        EXPECT_FALSE(IsWindow(mere)) << "the window goes with the library";
    }
}

// A close request that comes after the annex window of a hosted figure is
// gone (a stale annex handle's, posted late) leaves the figure as it is: its
// form is not laid over the host.
TEST(FenetreMere, FermetureSansAnnexeNeReactivePasLaFigure) {
    tests::BibliothequeChargee dll("flatfig.dll");
    ASSERT_TRUE(dll.chargee());
    tests::FenetreHote hote(300, 200);
    const std::int16_t n = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero)(hote.hwnd(), nullptr, "", "");
    ASSERT_NE(n, 0);
    tests::pompeMessages();
    commun::TtableDesVariablesPartagees* partage =
        commun::depuisHote(EXPORT_DE(dll, FXTableDesVariablesPartagees)());
    ASSERT_NE(partage, nullptr);
    // What a closed annex of figure n leaves in the record.
    partage->genreAnnexe = 0;
    partage->figureAnnexe = n;
    partage->proprietaireAnnexe = nullptr;
    ASSERT_EQ(FindWindowExA(hote.hwnd(), nullptr, nullptr, nullptr), nullptr) << "inactive at first";

    PostMessageA(partage->fenetreMerePlan, commun::messageFermeAnnexe, 1, 0);
    tests::pompeMessagesJusqua([] { return false; }, 200);
    EXPECT_EQ(FindWindowExA(hote.hwnd(), nullptr, nullptr, nullptr), nullptr) << "the figure stays inactive";
    EXPECT_EQ(partage->genreAnnexe, 0);
    EXPECT_EQ(partage->figureAnnexe, n);
    EXPORT_DE(dll, FXDetruitFigure)(n);
    tests::pompeMessages();
}

}  // namespace
