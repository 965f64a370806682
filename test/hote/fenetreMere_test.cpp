// The mother window as a host meets it: made by the library's first call,
// named in the shared record, gone when the library is unloaded, and made
// again by a library loaded anew.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "commun/BaseType.h"
#include "test/support/HoteDll.h"

namespace {

TEST(FenetreMere, VieAvecLaBibliotheque) {
    for (int chargement = 1; chargement <= 2; ++chargement) {
        std::optional<tests::BibliothequeChargee> flatfig;
        flatfig.emplace("flatfig.dll");
        ASSERT_TRUE(flatfig->chargee());
        flatfig::TtableDesVariablesPartagees* partage =
            flatfig::depuisHote(EXPORT_DE(*flatfig, FXTableDesVariablesPartagees)());
        ASSERT_NE(partage, nullptr);
        // Not under the loader lock: the window comes with the first call.
        const flatfig::Chaine255 articles("a;b");
        EXPECT_GT(EXPORT_DE(*flatfig, largeurCombo)(flatfig::versHote(&articles)), 0);
        const HWND mere = partage->fenetreMerePlan;
        ASSERT_TRUE(IsWindow(mere)) << "load " << chargement;
        EXPECT_FALSE(IsWindowVisible(mere));

        // Requests without annex window or figure do nothing.
        SendMessageA(mere, flatfig::messageMontreAnnexe, 0, 0);
        SendMessageA(mere, flatfig::messageFermeAnnexe, 0, 0);
        PostMessageA(mere, flatfig::messageFermeAnnexe, 1, 0);
        PostMessageA(mere, flatfig::messageTravailDiffere, 0, flatfig::parametreTravailDiffere(5, 1));
        PostMessageA(mere, flatfig::messageFermeExpression, 0, 0);
        tests::pompeMessages();
        EXPECT_EQ(partage->genreAnnexe, 0);

        flatfig.reset();
        EXPECT_FALSE(IsWindow(mere)) << "the window goes with the library";
    }
}

}  // namespace
