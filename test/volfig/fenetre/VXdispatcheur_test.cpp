// The selection commands a confirmed chooser applies to the picked objects:
// the mobile chosen or dropped, driving forbidden (which also ends the
// mobile), access allowed or forbidden, the trace selection taken or
// emptied; the command becomes the last one applied and the pending one
// ends. A menu command that has neither a dialog nor an action does
// nothing and answers false.
#include "volfig/fenetre/VXdispatcheur.h"

#include <gtest/gtest.h>

#include <string>

#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/fenetre/FigureHebergeeEssai.h"
#include "vcl/DemandesAnnexes.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXstyleObjet.h"

namespace {

class SelectionVX : public testing::Test {
protected:
    void SetUp() override {
        volfig::initialiseFigureVide(f);
        for (int n : {14, 15}) {
            auto& o = f.objets[static_cast<std::size_t>(n)];
            o.genre = commun::TgenreObjet::reel;
            o.construction = 74;
        }
        f.nombreObjets = 15;
    }
    std::uint16_t applique(std::uint16_t commande, std::initializer_list<int> choisis) {
        f.commandeEnCours = commande;
        f.objetsChoisis.reset();
        for (int n : choisis) f.objetsChoisis.set(static_cast<std::size_t>(n));
        return volfig::appliqueCommandeSelection(f);
    }
    volfig::TfigureVolfig f;
};

TEST_F(SelectionVX, CommandesAppliqueesAuxObjetsChoisis) {
    EXPECT_EQ(applique(77, {15, 14}), 77);
    EXPECT_EQ(f.objetClavier, 14) << "the first member";
    EXPECT_EQ(f.derniereCommande, 77);
    EXPECT_EQ(f.commandeEnCours, 0);
    EXPECT_TRUE(f.objetsChoisis.none());

    applique(107, {14});
    EXPECT_TRUE(volfig::etatBit3(f.objets[14]));
    EXPECT_EQ(f.objetClavier, 0) << "a mobile forbidden to drive stops being the mobile";
    applique(108, {14});
    EXPECT_FALSE(volfig::etatBit3(f.objets[14]));

    applique(110, {7, 15});
    EXPECT_TRUE(volfig::etatBit2(f.objets[7]));
    EXPECT_TRUE(volfig::etatBit2(f.objets[15]));
    applique(109, {15});
    EXPECT_FALSE(volfig::etatBit2(f.objets[15]));

    applique(84, {14, 15});
    EXPECT_TRUE(f.selectionTrace.test(14) && f.selectionTrace.test(15));
    applique(84, {});
    EXPECT_TRUE(f.selectionTrace.none()) << "an empty pick empties the trace selection";
    f.objetClavier = 15;
    applique(77, {});
    EXPECT_EQ(f.objetClavier, 0);
    EXPECT_EQ(f.modifiee, 1);
}

TEST(CommandeMenuVX, SansDialogueNiActionRienEtFaux) {
    volfig::TfigureVolfig f;
    volfig::initialiseFigureVide(f);
    std::string avant, apres;
    ASSERT_EQ(volfig::ecritTexteFigure(f, avant), 0);
    const tests::InterfaceEnregistreuse ui;
    for (const std::uint16_t c : {220, 226, 250, 255}) {
        EXPECT_FALSE(volfig::executeCommandeMenu(f, c)) << c;
        EXPECT_EQ(volfig::ecritTexteFigure(f, apres), 0);
        EXPECT_EQ(apres, avant) << c;
        EXPECT_EQ(f.modifiee, 0) << c;
        EXPECT_TRUE(f.fenetre.etat.demandesFenetre.empty()) << c;
        EXPECT_TRUE(vcl::prendDemandesAnnexes().empty()) << c;
    }
    EXPECT_TRUE(ui.lignesJournal.empty()) << ui.lignesJournal.front();
    EXPECT_TRUE(ui.boites.empty());
}

using NoticePasVX = tests::FigureHebergeeVX;

// The first "+" shows the mobile's step as the figure text writes numbers:
// fixed notation, at most 11 decimals, no trailing zero.
TEST_F(NoticePasVX, PasEcritEnNotationFixe) {
    const struct {
        const char* pas;
        const char* notice;
    } cas[] = {{"0.00005", "0.00005"}, {"0.0000001", "0.0000001"}, {"0.333333333333333", "0.33333333333"},
               {"2.5", "2.5"}, {"1234567", "1234567"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.pas);
        nouvelleFigure(7, std::string("r r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 1\r\n"
                                      "Pas de pilotage au clavier de r: ") +
                              c.pas + " (modifiable)\r\n");
        ASSERT_FALSE(HasFatalFailure());
        f->objetClavier = objet("r");
        volfig::traiteMessageFigure(*f, {WM_CHAR, '+', 0, 0, 0});
        EXPECT_EQ(f->noticeTexte.vue(), c.notice);
        libereFigure();
    }
}

}  // namespace
