#pragma once
// The fixture of the host tests that drive hosted space figures: the library
// loaded, a host window, figures made from a text in it (their boxes
// answered, each a failure) and turned to the rotations (0, 0, 0) by F7,
// where the screen's x follows the world's y and its y the world's -z, and
// destroyed at the end.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "test/support/HoteDll.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace tests {

class FigureHebergeeVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(traite && touche);
        // A hosted figure draws on its host's client area less one pixel each way.
        RECT r{};
        GetClientRect(hote.hwnd(), &r);
        largeur = r.right - 1;
        hauteur = r.bottom - 1;
        pixelsParUnite = std::min(largeur, hauteur) * 0.1;
    }
    void TearDown() override {
        for (std::int16_t n : figures) EXPORT_DE(dll, VXDetruitFigure)(n);
        pompeMessages();
    }
    // A hosted figure of that text, turned to the rotations (0, 0, 0); the
    // host's notices received so far are forgotten.
    std::int16_t figure(const std::string& texte) {
        const std::int16_t n = figureHoteVX(dll, hote.hwnd(), texte, figures);
        EXPECT_EQ(touche(n, VK_F7), 1);
        hote.recus.clear();
        return n;
    }
    // The window pixel of the world point (x, y, z), through the integer
    // space units of the drawing records.
    POINT pixel(double x, double y, double z) const {
        (void)x;
        const double echelle = 512000 / 50.0, k = pixelsParUnite / echelle;
        return {std::lrint(largeur * 0.5 + k * std::nearbyint(echelle * y)),
                std::lrint(hauteur * 0.5 - k * std::nearbyint(echelle * z))};
    }

    BibliothequeChargee dll{"volfig.dll"};
    FenetreHote hote;
    std::vector<std::int16_t> figures;
    int largeur = 0, hauteur = 0;
    double pixelsParUnite = 0;
    decltype(&traiteMessageVXParNumero) traite = EXPORT_DE(dll, traiteMessageVXParNumero);
    decltype(&VXKeyDown) touche = EXPORT_DE(dll, VXKeyDown);
};

}  // namespace tests
