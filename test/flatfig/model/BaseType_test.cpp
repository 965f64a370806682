/*
 * Checks the bookkeeping of the annex window that the figures share through the record of
 * tablePartagee(): who owns it, when it is shown again or closed, and which figure was active
 * last. The functions under test update that record and send or post messages to the windows whose
 * handles it holds. Spy windows play those parts and keep what they receive, so a test reads both
 * the record and the messages. genreAnnexe picks the mother window addressed: values from
 * annexeEspace up go to fenetreMereEspace, lower ones to fenetreMerePlan.
 */
#include "flatfig/model/BaseType.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "test/support/FenetreEspionne.h"
#include "test/support/HoteDll.h"

namespace flatfig {
namespace {

class AnnexeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come first: the shared record is missing until it has run.
        demarreBaseType();
        partage = tablePartagee();
        partage->fenetreMerePlan = merePlan.hwnd();
        partage->fenetreMereEspace = mereEspace.hwnd();
    }
    void TearDown() override { arreteBaseType(); }
    using Recus = std::vector<tests::MessageRecu>;

    TtableDesVariablesPartagees* partage = nullptr;
    tests::FenetreEspionne merePlan, mereEspace, figure1, figure2, annexe, autre;
};

TEST_F(AnnexeTest, MemeFigureDeuxFoisRemontreSansRecreer) {
    EXPECT_FALSE(annexeInscrite(*partage));
    EXPECT_TRUE(inscritAnnexe(*partage, figure1.hwnd(), 1));
    EXPECT_EQ(partage->proprietaireAnnexe, figure1.hwnd());
    EXPECT_EQ(partage->figureAnnexe, 1);
    partage->genreAnnexe = 3;
    partage->fenetreAnnexe = annexe.hwnd();
    // Same owner and figure number with an annex window already recorded: the answer turns false,
    // and the mother window gets one show message.
    EXPECT_FALSE(inscritAnnexe(*partage, figure1.hwnd(), 1));
    EXPECT_EQ(merePlan.recus, (Recus{{messageMontreAnnexe, 0, 0}}));
    EXPECT_TRUE(mereEspace.recus.empty());
}

TEST_F(AnnexeTest, AutreFigureFermeDAbordLAnnexeOuverte) {
    for (TgenreAnnexe genre : {TgenreAnnexe{6}, TgenreAnnexe{6 + annexeEspace}}) {
        // The record still holds the genre of the previous round; 0 means no open annex, so
        // figure1 registers from a clean start.
        partage->genreAnnexe = 0;
        inscritAnnexe(*partage, figure1.hwnd(), 1);
        merePlan.recus.clear();
        mereEspace.recus.clear();
        partage->genreAnnexe = genre;
        EXPECT_TRUE(inscritAnnexe(*partage, figure2.hwnd(), 2));
        const tests::FenetreEspionne& attendue = genre >= annexeEspace ? mereEspace : merePlan;
        const tests::FenetreEspionne& intacte = genre >= annexeEspace ? merePlan : mereEspace;
        EXPECT_EQ(attendue.recus, (Recus{{messageFermeAnnexe, 0, 0}})) << int(genre);
        EXPECT_TRUE(intacte.recus.empty());
        EXPECT_EQ(partage->proprietaireAnnexe, figure2.hwnd());
        EXPECT_EQ(partage->figureAnnexe, 2);
    }
}

TEST_F(AnnexeTest, DemandesDeFermeture) {
    inscritAnnexe(*partage, figure1.hwnd(), 1);
    partage->genreAnnexe = 9;
    partage->fenetreAnnexe = annexe.hwnd();

    demandeFermetureAnnexe(*partage, autre.hwnd());
    // Posted messages arrive only when the queue is pumped; without this the next check would
    // prove nothing.
    tests::pompeMessages();
    EXPECT_TRUE(merePlan.recus.empty()) << "a third window is ignored";

    demandeFermetureAnnexe(*partage, annexe.hwnd());
    EXPECT_TRUE(merePlan.recus.empty()) << "the annex window's own request is posted";
    tests::pompeMessages();
    EXPECT_EQ(merePlan.recus, (Recus{{messageFermeAnnexe, 1, 0}}));

    merePlan.recus.clear();
    demandeFermetureAnnexe(*partage, figure1.hwnd());
    EXPECT_EQ(merePlan.recus, (Recus{{messageFermeAnnexe, 0, 0}})) << "the owner's request is sent";
}

TEST_F(AnnexeTest, MoteurEspaceAbsentRienNePart) {
    // Genre 4 + annexeEspace now has no window to receive its messages; nothing may fall back on
    // the plane one.
    partage->fenetreMereEspace = nullptr;
    inscritAnnexe(*partage, figure1.hwnd(), 1);
    partage->genreAnnexe = 4 + annexeEspace;
    EXPECT_TRUE(inscritAnnexe(*partage, figure2.hwnd(), 2));
    demandeAffichageAnnexe(*partage, figure2.hwnd());
    demandeFermetureAnnexe(*partage, figure2.hwnd());
    tests::pompeMessages();
    EXPECT_TRUE(merePlan.recus.empty());
}

TEST_F(AnnexeTest, ListesEtSuiviActivation) {
    EXPECT_FALSE(existeListeInscrite(*partage));
    TlisteVariablesPartagees liste{};
    partage->listesInscrites[100] = &liste;
    EXPECT_TRUE(existeListeInscrite(*partage));
    // liste is a local, so its address must leave the record before the test ends.
    partage->listesInscrites[100] = nullptr;

    changeFigureActive(*partage, figure1.hwnd());
    EXPECT_EQ(partage->derniereFigureActive, nullptr) << "no hand-over while it is off";
    partage->suiviActivation = true;
    changeFigureActive(*partage, figure1.hwnd());
    // figure1 gets its message here, when figure2 replaces it, and none on its own activation.
    changeFigureActive(*partage, figure2.hwnd());
    tests::pompeMessages();
    EXPECT_EQ(figure1.recus, (Recus{{messageDesactiveFigure, 0, 0}}));
    EXPECT_EQ(partage->derniereFigureActive, figure2.hwnd());
}

}  // namespace
}  // namespace flatfig
