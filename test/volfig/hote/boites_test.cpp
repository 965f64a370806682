// A host that steps in from the loop of a box the space library shows while
// it applies a figure text: it destroys the figure, puts another in its slot,
// or applies another figure's text there.
#include <gtest/gtest.h>

#include "test/support/BoitesHote.h"
#include "test/support/HoteDll.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

constexpr std::uint32_t commandeAnnuler = 93;

class BoitesHoteVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && creeSur && x.detruit && x.remplace && x.texte && ouvre);
    }

    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::FenetreHote hote;
    const decltype(&VXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero);
    const decltype(&VXCreeFig) creeSur = EXPORT_DE(dll, VXCreeFig);
    const decltype(&VXAfficheEditeurFigure) ouvre = EXPORT_DE(dll, VXAfficheEditeurFigure);
    const std::string entete = "Figure Volfig\r\n";
    tests::ExportsBoites x{
        [this](HWND h, const char* texte) { return cree(h, nullptr, texte, ""); },
        [this](std::int16_t n, const char* texte) { creeSur(n, nullptr, texte, ""); },
        EXPORT_DE(dll, VXDetruitFigure),
        EXPORT_DE(dll, VXExecuterTexte),
        EXPORT_DE(dll, VXTexteFigure),
        [this](std::int16_t n) { ouvre(static_cast<std::uint32_t>(n)); },
        "VXEditeurFigure",
        [this](std::int16_t n) { return tests::commandeMenuVX(dll, n, commandeAnnuler); },
        entete + "a1 = 111\r\nT affichage du texte: ancien\r\n",
        entete + "n2 = 222\r\nv = 2*n2\r\nT affichage du texte: nouveau\r\n",
        entete + "e3 = 333\r\nT affichage du texte: edite\r\n",
        entete + "f4 = 444\r\n" + tests::marqueFautive + " n'est pas une phrase\r\n"};
};

TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisUneBoite) { tests::verifieHoteDansLesBoites(hote.hwnd(), x); }

TEST_F(BoitesHoteVX, TexteDUneAutreFigureAppliqueDepuisUneBoite) {
    tests::verifieTexteImbriqueDansUneBoite(hote.hwnd(), x);
}

}  // namespace
