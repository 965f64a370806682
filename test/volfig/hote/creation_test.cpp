// Space figures created by a host in windows of any size keep what their
// text says, and a space figure the host changes while another is being
// created behaves as at any other time.
// Read again whole (undo, redo, the editor's Apply, the host's text), a
// figure stays the one read, whatever the window, and undo and redo bring
// back what they stored whatever the window did since; a double frame saved in a
// large window is kept in a small one.
#include <gtest/gtest.h>

#include "test/support/CreationsHote.h"
#include "test/support/HoteDll.h"

namespace {

class CreationFiguresVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && creeExterne && x.remplace && x.texte && x.peint && x.detruitExterne && x.detruit);
        ASSERT_TRUE(traite && affiche && r.lignes && r.lignesEtRedessine);
    }

    tests::BibliothequeChargee dll{"volfig.dll"};
    const decltype(&VXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero);
    const decltype(&creeFigureVXPourFenetreExterne) creeExterne = EXPORT_DE(dll, creeFigureVXPourFenetreExterne);
    tests::ExportsCreation x{
        [this](HWND h, const char* fichier, const char* texte) { return cree(h, fichier, texte, ""); },
        [this](HWND h, const char* fichier) { return creeExterne(h, fichier, RGB(255, 255, 255)); },
        EXPORT_DE(dll, VXExecuterTexte),
        EXPORT_DE(dll, VXTexteFigure),
        EXPORT_DE(dll, VXRepeintFigure),
        EXPORT_DE(dll, VXdetruitFigureMeme),
        EXPORT_DE(dll, VXDetruitFigure),
        ".k3f"};
    const decltype(&traiteMessageVXParNumero) traite = EXPORT_DE(dll, traiteMessageVXParNumero);
    const decltype(&VXAfficheEditeurFigure) affiche = EXPORT_DE(dll, VXAfficheEditeurFigure);
    tests::ExportsRelecture r{
        [this](std::int16_t n, std::uint32_t c) {
            FXMessageFigure m{WM_COMMAND, c, 0, 0, 0};
            traite(n, &m);
        },
        EXPORT_DE(dll, VXExecuteLigneFig),
        EXPORT_DE(dll, VXExecuteLigneFigEtRedessine),
        [this](std::int16_t n) { affiche(static_cast<std::uint32_t>(n)); },
        "VXEditeurFigure"};
};

TEST_F(CreationFiguresVX, CeQueLeTexteDitResteDansToutesLesFenetres) {
    tests::verifieCreationsDansFenetres(x, "Figure Volfig");
}

TEST_F(CreationFiguresVX, AutreFigureChangeePendantUneCreation) {
    tests::verifieAutreFigurePendantCreation(x, "Figure Volfig");
}

TEST_F(CreationFiguresVX, RelueEntiereLaFigureResteCelleQuiAEteLue) {
    tests::verifieRelecturesDansFenetres(x, r, "Figure Volfig");
}

TEST_F(CreationFiguresVX, AnnulerApresRedimensionnementRendLaFigureStockee) {
    const decltype(&VXSize) taille = EXPORT_DE(dll, VXSize);
    ASSERT_TRUE(taille);
    tests::verifieAnnulationApresRedimensionnement(x, r, [&](std::int16_t n) { taille(n, 0); }, "Figure Volfig");
}

TEST_F(CreationFiguresVX, DoubleCadreGardeALaRelecture) {
    tests::verifieDoubleCadreRelu(x, r, "Figure Volfig", "(0.1 , 0.1) >> (0.9 , 0.14)");
}

}  // namespace
