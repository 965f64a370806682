// The permanent language change driven by the window layer: the menus and the
// annex window go while they still speak the old language, then the language
// layer switches; the host's change goes through the space engine when it is
// there.
#include "flatfig/fenetre/FXlangueFenetre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "test/support/PlaceFigure.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {

using namespace commun;
namespace {

class LangueFenetre : public ::testing::Test {
protected:
    void SetUp() override {
        demarreBaseType();
        partage = tablePartagee();
        demarreFXlangue();
        demarreFXlangueDiffere();
        prendDemandesAnnexes();
        figure.commandesAutorisees.set();
        tests::pretePlace(numeroFigure, &figure);
        ASSERT_TRUE(construitMenuFigure(figure));
    }
    void TearDown() override {
        tests::reprendPlace(numeroFigure);
        prendDemandesAnnexes();
        arreteFXlangue();
        arreteBaseType();
    }

    tests::InterfaceEnregistreuse ui;
    TtableDesVariablesPartagees* partage = nullptr;
    static constexpr std::size_t numeroFigure = 9;
    TfigureFlatfig figure;
    // The figure's menu was destroyed since the last call; it is built again,
    // in the language current now.
    bool menuDetruitPuisRefait() {
        const bool detruit = !figure.fenetre.menuFigure;
        construitMenuFigure(figure);
        return detruit;
    }
};

TEST_F(LangueFenetre, MenusEtAnnexeFermesDansLAncienneLangue) {
    partage->genreAnnexe = annexeStyle;
    partage->fenetreAnnexe = tests::fenetreFictive(5);
    FXappliqueLangue(4);
    EXPECT_TRUE(menuDetruitPuisRefait());
    // Built again, its captions are the new language's.
    char titre[100] = {};
    GetMenuStringA(figure.fenetre.menuFigure.get(), 0, titre, sizeof titre, MF_BYPOSITION);
    Chaine255 creer;
    phraseDeNumero(232, creer);
    EXPECT_EQ(std::string(titre), std::string(creer.vue()));
    // The window itself is the dialogs layer's: asked to close it.
    const std::vector<TdemandeAnnexe> demandes = prendDemandesAnnexes();
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].genre, TgenreDemandeAnnexe::fermeAnnexe);
    EXPECT_EQ(demandes[0].argument, annexeStyle);
    EXPECT_EQ(demandes[0].fenetre, tests::fenetreFictive(5));
    EXPECT_EQ(partage->genreAnnexe, 0) << "the annex window is closed";
    EXPECT_EQ(partage->langue, 4);
    EXPECT_EQ(partage->langueSauvegardee, 4);

    // The current code again does the work again; 0 does nothing.
    FXappliqueLangue(4);
    EXPECT_TRUE(menuDetruitPuisRefait());
    FXappliqueLangue(0);
    EXPECT_FALSE(menuDetruitPuisRefait());
    EXPECT_EQ(partage->langue, 4);
    EXPECT_TRUE(ui.boites.empty()) << "the self-check showed a box";
}

TEST_F(LangueFenetre, ChangementDemandeParLHote) {
    const HWND espace = tests::fenetreFictive(2);
    partage->fenetreMereEspace = espace;
    FXVXChangeLangue("de");
    // Sent, not posted: it has arrived when the call returns.
    using M = tests::MessageTransmis;
    EXPECT_EQ(ui.messages, (std::vector<M>{{espace, messageAppliqueLangue, 0, 3, false}}));
    EXPECT_EQ(partage->langue, 1);
    EXPECT_FALSE(menuDetruitPuisRefait()) << "the space engine applies it in both engines";
    for (const char* rien : {"FRA", "fr", "", static_cast<const char*>(nullptr)}) FXVXChangeLangue(rien);
    EXPECT_EQ(ui.messages.size(), 1u);

    // Without the space engine the change is applied here.
    partage->fenetreMereEspace = nullptr;
    FXVXChangeLangue("de");
    EXPECT_EQ(partage->langue, 3);
    EXPECT_EQ(partage->langueSauvegardee, 3);
    EXPECT_TRUE(menuDetruitPuisRefait());
    FXVXChangeLangue("DE");
    EXPECT_FALSE(menuDetruitPuisRefait()) << "the current language is not applied again";

    // A space mother window that is gone no longer swallows the change.
    partage->fenetreMereEspace = espace;
    ui.fenetresDetruites.insert(espace);
    FXVXChangeLangue("EN");
    EXPECT_EQ(partage->langue, 2);
    EXPECT_TRUE(menuDetruitPuisRefait());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.boites.empty());
}

// Before start-up and after shut-down nothing is there to change.
TEST(FXlangueFenetreSansDemarrage, RienNeCasse) {
    if (tablePartagee() != nullptr) GTEST_SKIP() << "the shared record was left started";
    FXappliqueLangue(2);
    FXVXChangeLangue("EN");
    EXPECT_EQ(tablePartagee(), nullptr);
}

}  // namespace
}  // namespace flatfig
