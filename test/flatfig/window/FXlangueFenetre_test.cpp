// The permanent language change driven by the window layer: the menus and the
// annex window go while they still speak the old language, then the language
// layer switches; the host's change goes through the space engine when it is
// there.
#include "flatfig/window/FXlangueFenetre.h"

#include <gtest/gtest.h>

#include <vector>

#include "commun/BaseType.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/language/FXlangue.h"
#include "flatfig/model/Crochets.h"
#include "flatfig/model/FXtablePartagee.h"
#include "flatfig/window/FXfenMer.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {
namespace {

// The menus and the annex windows as the change reaches them: the language
// current at each call.
struct Temoins {
    std::vector<TcodeLangue> menus, annexes;
};
struct MenusTemoins final : TcoutureMenus {
    Temoins* t = nullptr;
    bool detruitTousLesMenus() override {
        t->menus.push_back(langueCourante());
        return true;
    }
};
struct AnnexesTemoins final : TcoutureAnnexes {
    Temoins* t = nullptr;
    bool fermeAnnexe(TgenreAnnexe) override {
        t->annexes.push_back(langueCourante());
        return true;
    }
};

class LangueFenetre : public ::testing::Test {
protected:
    void SetUp() override {
        demarreBaseType();
        partage = tablePartagee();
        demarreFXlangue();
        demarreFXlangueDiffere();
        menus.t = annexes.t = &temoins;
        installeCouture<TcoutureMenus>(&menus);
        installeCouture<TcoutureAnnexes>(&annexes);
    }
    void TearDown() override {
        installeCouture<TcoutureMenus>(nullptr);
        installeCouture<TcoutureAnnexes>(nullptr);
        arreteFXlangue();
        arreteBaseType();
    }

    tests::InterfaceEnregistreuse ui;
    TtableDesVariablesPartagees* partage = nullptr;
    Temoins temoins;
    MenusTemoins menus;
    AnnexesTemoins annexes;
};

TEST_F(LangueFenetre, MenusEtAnnexeFermesDansLAncienneLangue) {
    partage->genreAnnexe = annexeStyle;
    FXappliqueLangue(4);
    EXPECT_EQ(temoins.menus, std::vector<TcodeLangue>{1});
    EXPECT_EQ(temoins.annexes, std::vector<TcodeLangue>{1});
    EXPECT_EQ(partage->genreAnnexe, 0) << "the annex window is closed";
    EXPECT_EQ(partage->langue, 4);
    EXPECT_EQ(partage->langueSauvegardee, 4);

    // The current code again does the work again; 0 does nothing.
    FXappliqueLangue(4);
    EXPECT_EQ(temoins.menus.size(), 2u);
    FXappliqueLangue(0);
    EXPECT_EQ(temoins.menus.size(), 2u);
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
    EXPECT_TRUE(temoins.menus.empty()) << "the space engine applies it in both engines";
    for (const char* rien : {"FRA", "fr", "", static_cast<const char*>(nullptr)}) FXVXChangeLangue(rien);
    EXPECT_EQ(ui.messages.size(), 1u);

    // Without the space engine the change is applied here.
    partage->fenetreMereEspace = nullptr;
    FXVXChangeLangue("de");
    EXPECT_EQ(partage->langue, 3);
    EXPECT_EQ(partage->langueSauvegardee, 3);
    EXPECT_EQ(temoins.menus, std::vector<TcodeLangue>{1});
    FXVXChangeLangue("DE");
    EXPECT_EQ(temoins.menus.size(), 1u) << "the current language is not applied again";

    // A space mother window that is gone no longer swallows the change.
    partage->fenetreMereEspace = espace;
    ui.fenetresDetruites.insert(espace);
    FXVXChangeLangue("EN");
    EXPECT_EQ(partage->langue, 2);
    EXPECT_EQ(temoins.menus, (std::vector<TcodeLangue>{1, 3}));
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
