// Math texts drawn into a memory context by the window layer: the measured
// line of the reminder lists, and zero-ended texts stacked line by line.
#include <gtest/gtest.h>

#include <windows.h>

#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "test/support/Encre.h"
#include "vcl/Gdi.h"

namespace {

using namespace flatfig;

class TexteMathFenetre : public testing::Test {
protected:
    void SetUp() override { appliqueTailleEtType(0, 0); }  // cell 8 x 15, font 16
};

TEST_F(TexteMathFenetre, LigneMesureeDesListes) {
    // "a" then x^2: 1 + 2 cells = 24 pixels; x^2 rises 0.5 x 15 = 7.5 -> -8 (ties to even).
    const TItemChaineMath item = nouvelItemChaineMath("a\\x^2\\");
    EXPECT_EQ(item.largeur, 24);
    EXPECT_EQ(item.dessus, -8);
    EXPECT_EQ(item.dessous, 15);
    ASSERT_EQ(item.texte.size(), 7u);
    EXPECT_EQ(item.texte.back(), '\0');

    vcl::ContexteMemoire m(200, 100);
    dessineItemChaineMath(item, m.dc(), RGB(0, 0, 0), 16, 45, RGB(0, 0, 0));
    const RECT r = tests::encre(m);
    ASSERT_LT(r.left, r.right);
    // The box of the item at (16, 45), with the font's one pixel over the cell and a pixel of antialiasing.
    EXPECT_GE(r.left, 16);
    EXPECT_LE(r.right, 16 + 24 + 2);
    EXPECT_GE(r.top, 45 - 8 - 2);
    EXPECT_LE(r.bottom, 45 + 15 + 2);
}

TEST_F(TexteMathFenetre, LignesEmpileesEtLignesVides) {
    // "a", CR LF CR LF, "b": the second CR is an empty line, so b stands two
    // rows below a (rows 1 and 3 from row 1: pixels 15 and 45).
    vcl::ContexteMemoire m(100, 100);
    expformTexteLignes(m.dc(), "a\r\n\r\nb", RGB(0, 0, 0), 1, 1, RGB(0, 0, 0), 0, 0, 0);
    bool encreLigneA = false, encreLigneVide = false, encreLigneB = false;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (m.pixel(x, y) != 0xFFFFFF) {
                encreLigneA = encreLigneA || (y >= 15 && y < 31);
                encreLigneVide = encreLigneVide || (y >= 31 && y < 45);
                encreLigneB = encreLigneB || (y >= 45 && y < 61);
            }
    EXPECT_TRUE(encreLigneA);
    EXPECT_FALSE(encreLigneVide);
    EXPECT_TRUE(encreLigneB);
}

}  // namespace
