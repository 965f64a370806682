// Pending messages of a figure's drawing window dropped by number, through
// the recording interface.
#include "volfig/modele/VXmessagesFigure.h"

#include <gtest/gtest.h>

#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/modele/FigureVolfigEssai.h"

namespace {

TEST(MessagesFigureVX, VideLaFileDUnNumero) {
    tests::InterfaceEnregistreuse ui;
    auto f = tests::figureVideVolfig();
    const HWND dessin = tests::fenetreFictive(1), autre = tests::fenetreFictive(2);
    constexpr UINT vise = 0x8005, garde = 0x8006;
    for (int i = 0; i < 3; ++i) {
        ui.posteMessage(dessin, vise, 0, 0);
        ui.posteMessage(autre, vise, 0, 0);
    }
    ui.posteMessage(dessin, garde, 0, 0);
    // Without a window, nothing is dropped.
    volfig::videMessagesEnAttente(*f, vise);
    EXPECT_EQ(ui.messages.size(), 7u);
    f->fenetre.fenetreDessin = dessin;
    volfig::videMessagesEnAttente(*f, vise);
    const std::vector<tests::MessageTransmis> restent = {{dessin, garde, 0, 0, true}};
    EXPECT_EQ(ui.recusPar(dessin), restent);
    EXPECT_EQ(ui.recusPar(autre).size(), 3u);
}

}  // namespace
