// The space styles palette's cells: where a point falls (the bottom bar
// first, cells 57 and 58 nowhere, cell 55 partly left of the window) and
// what a click on the bar does with a colour cell current or another.
#include "volfig/ecran/VXpaletteStyle.h"

#include <gtest/gtest.h>

namespace {

using namespace volfig;

TEST(PaletteStyleVX, CelluleSousLePoint) {
    const TdispositionPaletteVX d = dispositionPaletteVX();
    struct Cas {
        int x, y, cellule;
    };
    const Cas cas[] = {
        {12, 29, 6},                                            // red, row 1 column 0
        {16, 191, 43}, {100, 190, 46},                          // the line looks
        {0, 280, 55}, {41, 280, 55}, {42, 280, commun::aucuneCellulePalette}, {43, 280, 56}, {100, 280, 56},  // axes from x = -16
        {101, 280, commun::aucuneCellulePalette},
        {5, 315, 59}, {45, 333, 63}, {30, 360, 65}, {63, 360, commun::aucuneCellulePalette}, {100, 360, 66},
        {64, 405, celluleBarreVX}, {3, 426, celluleBarreVX},  // the bar, over the preview box too
        {64, 110, commun::aucuneCellulePalette},               // a title's line
    };
    for (const Cas& c : cas)
        EXPECT_EQ(commun::celluleSousPoint(d.cellules, c.x, c.y), c.cellule) << c.x << ", " << c.y;
    // Cells 57 and 58 have codes but no place.
    EXPECT_EQ(d.codes[57], 37);
    EXPECT_EQ(d.codes[58], 38);
    for (int x = -20; x < 140; ++x)
        for (int y = 0; y < 470; ++y) {
            const int c = commun::celluleSousPoint(d.cellules, x, y);
            ASSERT_TRUE(c != 57 && c != 58) << x << ", " << y;
        }
    EXPECT_EQ(d.codes[59], 39);
    EXPECT_EQ(d.codes[61], 43);
    EXPECT_EQ(d.codes[66], 46);
    EXPECT_EQ(d.ligneBoutons, 431);
}

TEST(PaletteStyleVX, BarreAvecOuSansCouleurCourante) {
    const TdispositionPaletteVX d = dispositionPaletteVX();
    commun::TchoixPalette choix{celluleStyleInitialeVX, 0};
    // A line cell current: the bar takes no colour, the code stays the line's.
    commun::TeffetClicPalette e = commun::clicPalette(d.codes, cellulesCouleursVX, choix, celluleBarreVX);
    EXPECT_TRUE(e.stylePris);
    EXPECT_FALSE(e.couleurChangee);
    EXPECT_EQ(choix.couleurCourante, 0);
    EXPECT_EQ(choix.cellule, celluleStyleInitialeVX);
    // Red chosen, then the bar: red becomes the bar's colour.
    e = commun::clicPalette(d.codes, cellulesCouleursVX, choix, 6);
    EXPECT_TRUE(e.celluleChangee);
    e = commun::clicPalette(d.codes, cellulesCouleursVX, choix, celluleBarreVX);
    EXPECT_TRUE(e.couleurChangee);
    EXPECT_EQ(choix.couleurCourante, 4);
    // Outside every cell nothing happens.
    EXPECT_FALSE(commun::clicPalette(d.codes, cellulesCouleursVX, choix, commun::aucuneCellulePalette).stylePris);
}

}  // namespace
