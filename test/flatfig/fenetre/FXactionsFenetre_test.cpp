// The window actions the core recorded, applied by the window layer after its
// calls into the core: the clock of host lines on a real window, in the
// order the lines asked, the trace block following the trace modes, and the
// drawing records built again after a property test's random trials.
#include "flatfig/fenetre/FXactionsFenetre.h"

#include <gtest/gtest.h>

#include "commun/Messages.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/ecran/FXdessinTypes.h"
#include "flatfig/fenetre/FXexeclig.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/fxexetesFenetre.h"
#include "test/support/FigureProprietes.h"
#include "test/support/HoteDll.h"

namespace flatfig {

using namespace commun;
namespace {

// The French property fixture drawn into a real window, lent to slot 7.
class ActionsFenetre : public tests::FigureProprietes {
protected:
    ActionsFenetre() : FigureProprietes(7) {}
    void SetUp() override {
        FigureProprietes::SetUp();
        if (HasFatalFailure()) return;
        f->fenetre.fenetreDessin = hote.hwnd();
        f->periodeHorloge = 50;
        calculeTransformationEcran(*f);
        nouveauBlocDessin(f->fenetre.blocDessin);
        construitDessinsFigure(*f);
    }
    void TearDown() override {
        KillTimer(hote.hwnd(), timerHorloge);
        f->fenetre.blocTraces.reset();
        libereBlocDessin(f->fenetre.blocDessin);
        FigureProprietes::TearDown();
    }
    Pdessin& dessin(const char* nom) {
        return f->fenetre.blocDessin->dessins[static_cast<std::size_t>(numero(nom))];
    }
    std::size_t tops() const { return hote.nombre(WM_TIMER, timerHorloge); }

    tests::FenetreHote hote{300, 200};
};

TEST_F(ActionsFenetre, HorlogeDesLignesDansLeurOrdre) {
    // Started then stopped by the same lines: stopped, as they read.
    executeLignesFigure(numeroEssai, "Temps actif\r\nTemps inactif", false);
    EXPECT_TRUE(f->fenetre.etat.actionsDemandees.empty()) << "applied and cleared";
    EXPECT_FALSE(f->fenetre.horlogeActive);
    EXPECT_FALSE(tests::pompeMessagesJusqua([&] { return tops() > 0; }, 400));

    executeLignesFigure(numeroEssai, "Temps actif", false);
    EXPECT_TRUE(f->fenetre.horlogeActive);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return tops() >= 2; }, 2000)) << "timer 271 at 50 ms";
    executeLignesFigure(numeroEssai, "Temps inactif", false);
    tests::pompeMessages();
    const std::size_t avant = tops();
    EXPECT_FALSE(tests::pompeMessagesJusqua([&] { return tops() > avant; }, 400));
}

TEST_F(ActionsFenetre, BlocDeTracesSuitLesModes) {
    executeLignesFigure(numeroEssai, "S\xE9lection pour trace: E\r\nMode trace", false);
    ASSERT_TRUE(f->modeTrace);
    EXPECT_NE(f->fenetre.blocTraces, nullptr);
    EXPECT_TRUE(f->objets[static_cast<std::size_t>(numero("E"))].style.motStyle & styleTrace);
    executeLignesFigure(numeroEssai, "Sortir du mode Trace", false);
    EXPECT_EQ(f->fenetre.blocTraces, nullptr);
    EXPECT_FALSE(f->objets[static_cast<std::size_t>(numero("E"))].style.motStyle & styleTrace);
    EXPECT_TRUE(f->fenetre.etat.actionsDemandees.empty());
}

// The records are built again after a test whose random trials moved and
// restored the figure, not after a test of the figure as it stands.
TEST_F(ActionsFenetre, DessinsRefaitsApresLesEssais) {
    dessin("E").reset();
    EXPECT_EQ(FXTestParTexte(numeroEssai, "Existence de A de genre point"), 0);
    EXPECT_EQ(dessin("E"), nullptr);
    EXPECT_EQ(FXTestParTexte(numeroEssai, "Egalit\xE9 de y et 2"), '5');
    EXPECT_NE(dessin("E"), nullptr);
    EXPECT_TRUE(f->fenetre.etat.actionsDemandees.empty());

    // The same for a test line among host lines, which still runs at its place.
    dessin("E").reset();
    executeLignesFigure(numeroEssai, "Egalit\xE9 de y et 2\r\nm = 5", false);
    EXPECT_NE(dessin("E"), nullptr);
    EXPECT_GT(numero("m"), 0);
    EXPECT_TRUE(ui.boites.empty());
}

}  // namespace
}  // namespace flatfig
