// Space figures created by a host in windows of any size keep what their
// text says, and a space figure the host changes while another is being
// created behaves as at any other time.
// Read again whole (undo, redo, the editor's Apply, the host's text), a
// figure stays the one read, whatever the window, and undo and redo bring
// back what they stored whatever the window did since; a double frame saved in a
// large window is kept in a small one.
#include <gtest/gtest.h>

#include "test/support/CreationsHote.h"
#include "test/support/ExportsHote.h"
#include "test/support/HoteDll.h"

namespace {

class CreationFiguresVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(x.complete());
    }

    tests::BibliothequeChargee dll{"volfig.dll"};
    const tests::ExportsFigures x = tests::exportsVolfig(dll);
};

TEST_F(CreationFiguresVX, CeQueLeTexteDitResteDansToutesLesFenetres) {
    tests::verifieCreationsDansFenetres(x, "Figure Volfig");
}

TEST_F(CreationFiguresVX, AutreFigureChangeePendantUneCreation) {
    tests::verifieAutreFigurePendantCreation(x, "Figure Volfig");
}

TEST_F(CreationFiguresVX, RelueEntiereLaFigureResteCelleQuiAEteLue) {
    tests::verifieRelecturesDansFenetres(x, "Figure Volfig");
}

TEST_F(CreationFiguresVX, AnnulerApresRedimensionnementRendLaFigureStockee) {
    const decltype(&VXSize) taille = EXPORT_DE(dll, VXSize);
    ASSERT_TRUE(taille);
    tests::verifieAnnulationApresRedimensionnement(x, [&](std::int16_t n) { taille(n, 0); }, "Figure Volfig");
}

TEST_F(CreationFiguresVX, DoubleCadreGardeALaRelecture) {
    tests::verifieDoubleCadreRelu(x, "Figure Volfig", "(0.1 , 0.1) >> (0.9 , 0.14)");
}

}  // namespace
