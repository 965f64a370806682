// Space figures created by a host in windows of any size keep what their
// text says, and a space figure the host changes while another is being
// created behaves as at any other time.
#include <gtest/gtest.h>

#include "test/support/CreationsHote.h"
#include "test/support/HoteDll.h"

namespace {

class CreationFiguresVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && creeExterne && x.remplace && x.texte && x.peint && x.detruitExterne && x.detruit);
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
};

TEST_F(CreationFiguresVX, CeQueLeTexteDitResteDansToutesLesFenetres) {
    tests::verifieCreationsDansFenetres(x, "Figure Volfig");
}

TEST_F(CreationFiguresVX, AutreFigureChangeePendantUneCreation) {
    tests::verifieAutreFigurePendantCreation(x, "Figure Volfig");
}

}  // namespace
