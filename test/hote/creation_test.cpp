// Figures created by a host in windows of any size keep what their text
// says, and a figure the host changes while another is being created
// behaves as at any other time.
// Read again whole (undo, redo, the editor's Apply, the host's text), a
// figure stays the one read, whatever the window, and undo and redo bring
// back what they stored whatever the window did since; a double frame saved in a
// large window is kept in a small one.
#include <gtest/gtest.h>

#include "test/support/CreationsHote.h"
#include "test/support/HoteDll.h"

namespace {

class CreationFigures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && creeExterne && x.remplace && x.texte && x.peint && x.detruitExterne && x.detruit);
        ASSERT_TRUE(traite && affiche && r.lignes && r.lignesEtRedessine);
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    const decltype(&FXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
    const decltype(&creeFigureFXPourFenetreExterne) creeExterne = EXPORT_DE(dll, creeFigureFXPourFenetreExterne);
    tests::ExportsCreation x{
        [this](HWND h, const char* fichier, const char* texte) { return cree(h, fichier, texte, ""); },
        [this](HWND h, const char* fichier) { return creeExterne(h, fichier, RGB(255, 255, 255)); },
        EXPORT_DE(dll, FXExecuterTexte),
        EXPORT_DE(dll, FXTexteFigure),
        EXPORT_DE(dll, FXRepeintFigure),
        EXPORT_DE(dll, FXdetruitFigureMeme),
        EXPORT_DE(dll, FXDetruitFigure),
        ".k2f"};
    const decltype(&traiteMessageFXParNumero) traite = EXPORT_DE(dll, traiteMessageFXParNumero);
    const decltype(&FXAfficheEditeurFigure) affiche = EXPORT_DE(dll, FXAfficheEditeurFigure);
    tests::ExportsRelecture r{
        [this](std::int16_t n, std::uint32_t c) {
            FXMessageFigure m{WM_COMMAND, c, 0, 0, 0};
            traite(n, &m);
        },
        EXPORT_DE(dll, FXExecuteLigneFig),
        EXPORT_DE(dll, FXExecuteLigneFigEtRedessine),
        [this](std::int16_t n) { affiche(n); },
        "FXEditeurFigure"};
};

TEST_F(CreationFigures, CeQueLeTexteDitResteDansToutesLesFenetres) {
    tests::verifieCreationsDansFenetres(x, "Figure Flatfig");
}

TEST_F(CreationFigures, AutreFigureChangeePendantUneCreation) {
    tests::verifieAutreFigurePendantCreation(x, "Figure Flatfig");
}

TEST_F(CreationFigures, RelueEntiereLaFigureResteCelleQuiAEteLue) {
    tests::verifieRelecturesDansFenetres(x, r, "Figure Flatfig");
}

TEST_F(CreationFigures, AnnulerApresRedimensionnementRendLaFigureStockee) {
    const decltype(&FXSize) taille = EXPORT_DE(dll, FXSize);
    ASSERT_TRUE(taille);
    tests::verifieAnnulationApresRedimensionnement(x, r, [&](std::int16_t n) { taille(n, 0); }, "Figure Flatfig");
}

TEST_F(CreationFigures, DoubleCadreGardeALaRelecture) {
    tests::verifieDoubleCadreRelu(x, r, "Figure Flatfig", "(0.1 , 0.1) >> (0.9 , 0.112)");
}

}  // namespace
