// Figures created by a host in windows of any size keep what their text
// says, and a figure the host changes while another is being created
// behaves as at any other time.
// Read again whole (undo, redo, the editor's Apply, the host's text), a
// figure stays the one read, whatever the window, and undo and redo bring
// back what they stored whatever the window did since; a double frame saved in a
// large window is kept in a small one.
#include <gtest/gtest.h>

#include "test/support/CreationsHote.h"
#include "test/support/ExportsHote.h"
#include "test/support/HoteDll.h"

namespace {

class CreationFigures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(x.complete());
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    const tests::ExportsFigures x = tests::exportsFlatfig(dll);
};

TEST_F(CreationFigures, CeQueLeTexteDitResteDansToutesLesFenetres) {
    tests::verifieCreationsDansFenetres(x, "Figure Flatfig");
}

TEST_F(CreationFigures, AutreFigureChangeePendantUneCreation) {
    tests::verifieAutreFigurePendantCreation(x, "Figure Flatfig");
}

TEST_F(CreationFigures, RelueEntiereLaFigureResteCelleQuiAEteLue) {
    tests::verifieRelecturesDansFenetres(x, "Figure Flatfig");
}

TEST_F(CreationFigures, AnnulerApresRedimensionnementRendLaFigureStockee) {
    const decltype(&FXSize) taille = EXPORT_DE(dll, FXSize);
    ASSERT_TRUE(taille);
    tests::verifieAnnulationApresRedimensionnement(x, [&](std::int16_t n) { taille(n, 0); }, "Figure Flatfig");
}

TEST_F(CreationFigures, DoubleCadreGardeALaRelecture) {
    tests::verifieDoubleCadreRelu(x, "Figure Flatfig", "(0.1 , 0.1) >> (0.9 , 0.112)");
}

}  // namespace
