// The styles palette as data: cells where the table places them with their
// codes, the hit test (bar first, edges, outside), the bar's text colour and
// what a click changes.
#include "flatfig/ecran/FXpaletteStyle.h"

#include <gtest/gtest.h>

#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

class PaletteStyle : public testing::Test {
protected:
    tests::LangageDemarre demarrage;
    TdispositionPalette d = dispositionPalette();
};

TEST_F(PaletteStyle, CellulesEtCodes) {
    const struct {
        int cellule;
        TrectangleStyle r;
        int code;
    } cas[] = {
        {0, {2, 2, 22, 20}, 15},      {1, {22, 2, 42, 20}, 0},      {6, {2, 20, 22, 38}, 4},
        {15, {62, 38, 82, 56}, 9},    {16, {82, 38, 102, 56}, 101}, {35, {102, 92, 122, 110}, 120},
        {36, {1, 128, 31, 146}, 16},  {38, {63, 128, 93, 146}, 18}, {41, {63, 147, 93, 165}, 21},
        {42, {94, 128, 124, 165}, 22}, {43, {1, 182, 31, 200}, 23}, {46, {94, 182, 124, 200}, 26},
        {50, {94, 218, 124, 241}, 30}, {51, {1, 259, 40, 277}, 31}, {55, {41, 278, 80, 296}, 36},
        {59, {81, 297, 120, 315}, 39}, {60, {4, 320, 62, 343}, 40}, {61, {64, 320, 122, 343}, 41},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(d.cellules[static_cast<std::size_t>(c.cellule)], c.r) << c.cellule;
        EXPECT_EQ(d.codes[static_cast<std::size_t>(c.cellule)], c.code) << c.cellule;
    }
    EXPECT_EQ(d.ligneBoutons, 424);
    EXPECT_EQ(d.cellules[celluleBarreCouleur], (TrectangleStyle{2, 396, 123, 421}));
    EXPECT_EQ(d.apercu, (TrectangleStyle{32, 362, 92, 387}));
    // A window narrower than the selection cells keeps them at the left edge.
    EXPECT_EQ(dispositionPalette(100).cellules[60].gauche, 0);
    // Titles centred on 8-pixel characters; separators without text.
    EXPECT_EQ(d.titres[0].texte, "Point");
    EXPECT_EQ(d.titres[0].x, (128 - 8 * 5) / 2);
    EXPECT_EQ(d.titres[0].y, 114);
    EXPECT_TRUE(d.titres[4].texte.empty());
    EXPECT_EQ(d.titres[5].texte.substr(0, 2), "S\xE9");
}

TEST_F(PaletteStyle, CelluleSousPoint) {
    const struct {
        int x, y, attendue;
    } cas[] = {
        {2, 2, 0},   {21, 19, 0},  {22, 2, 1},  {1, 1, aucuneCelluleStyle}, {12, 28, 6},
        {0, 130, aucuneCelluleStyle}, {31, 130, aucuneCelluleStyle},  // between cells
        {100, 150, 42}, {2, 396, celluleBarreCouleur}, {122, 420, celluleBarreCouleur},
        {123, 420, aucuneCelluleStyle}, {60, 375, aucuneCelluleStyle},  // the preview box is no cell
        {-5, -5, aucuneCelluleStyle}, {1000, 1000, aucuneCelluleStyle},
    };
    for (const auto& c : cas) EXPECT_EQ(celluleSousPoint(d, c.x, c.y), c.attendue) << c.x << "," << c.y;
}

TEST_F(PaletteStyle, TexteDeLaBarre) {
    for (int code = 0; code <= 120; ++code) {
        const bool clair = code == 2 || code == 3 || code == 6 || code == 14 || code == 15;
        EXPECT_EQ(texteNoirSurCouleur(static_cast<std::uint8_t>(code)), clair) << code;
    }
}

TEST_F(PaletteStyle, Clics) {
    TchoixPalette choix{celluleStyleInitiale, 4};
    // The bar with a line cell selected: colour unchanged, the code taken again.
    TeffetClicPalette e = clicPalette(d, choix, celluleBarreCouleur);
    EXPECT_FALSE(e.couleurChangee);
    EXPECT_FALSE(e.celluleChangee);
    EXPECT_TRUE(e.stylePris);
    EXPECT_EQ(choix.couleurCourante, 4);
    EXPECT_EQ(d.codes[static_cast<std::size_t>(choix.cellule)], 23);
    // A colour cell, then the bar: the colour becomes the cell's code.
    e = clicPalette(d, choix, 8);
    EXPECT_TRUE(e.celluleChangee);
    EXPECT_EQ(choix.cellule, 8);
    e = clicPalette(d, choix, celluleBarreCouleur);
    EXPECT_TRUE(e.couleurChangee);
    EXPECT_EQ(choix.couleurCourante, 3);
    // Outside every cell: nothing.
    const TchoixPalette avant = choix;
    e = clicPalette(d, choix, aucuneCelluleStyle);
    EXPECT_FALSE(e.stylePris || e.celluleChangee || e.couleurChangee);
    EXPECT_EQ(choix.cellule, avant.cellule);
    EXPECT_EQ(choix.couleurCourante, avant.couleurCourante);
}

}  // namespace
}  // namespace flatfig
