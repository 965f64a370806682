// Figures created by a host in windows of any size keep what their text
// says, and a figure the host changes while another is being created
// behaves as at any other time.
#include <gtest/gtest.h>

#include "test/support/CreationsHote.h"
#include "test/support/HoteDll.h"

namespace {

class CreationFigures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && creeExterne && x.remplace && x.texte && x.peint && x.detruitExterne && x.detruit);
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
};

TEST_F(CreationFigures, CeQueLeTexteDitResteDansToutesLesFenetres) {
    tests::verifieCreationsDansFenetres(x, "Figure Flatfig");
}

TEST_F(CreationFigures, AutreFigureChangeePendantUneCreation) {
    tests::verifieAutreFigurePendantCreation(x, "Figure Flatfig");
}

}  // namespace
