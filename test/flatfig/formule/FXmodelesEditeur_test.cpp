// The palette's cells and the editors' reading rules.
#include "flatfig/formule/FXmodelesEditeur.h"

#include <gtest/gtest.h>

#include "flatfig/formule/FXediteursMaths.h"

namespace flatfig {
namespace {

// The answer counts cells from 1, and 0 stands for no cell. The first cell runs from x 5 to 35 and
// y 61 to 83, edges left out, so x 6 and 34 hit while 5 and 35 miss. Cells repeat every 33 pixels:
// x 350 falls in cell 11, and one step further, 383, in none.
TEST(FXmodelesEditeur, CelluleSousUnPointStrictementDedans) {
    constexpr std::int32_t haut = 61;
    const struct {
        std::int32_t x, y;
        std::size_t modele;
    } cas[] = {
        {6, 62, 1},    {34, 82, 1},  {20, 72, 1},     // inside the first cell, corners included
        {5, 72, 0},    {35, 72, 0},  {20, 61, 0},     // its edges
        {20, 83, 0},   {36, 72, 0},  {37, 72, 0},     // bottom edge, the gap
        {39, 72, 2},   {5 + 330 + 15, 72, 11},        // next cell, last cell
        {5 + 363 + 15, 72, 0}, {-1, -1, 0},           // past the last cell, outside
    };
    for (const auto& c : cas) EXPECT_EQ(modeleSousPoint(haut, c.x, c.y), c.modele) << c.x << ", " << c.y;
}

TEST(FXmodelesEditeur, ModeleTientDansLaLigne) {
    // Length minus selection plus inserted length must not pass the limit, which is itself
    // allowed: 78 - 0 + 2 = 80 fits, 79 - 0 + 12 = 91 does not.
    EXPECT_TRUE(modeleTientDansLigne(78, 0, 2, 80));
    EXPECT_FALSE(modeleTientDansLigne(80, 0, 2, 80));
    EXPECT_TRUE(modeleTientDansLigne(80, 2, 2, 80)) << "the selection is replaced";
    EXPECT_FALSE(modeleTientDansLigne(79, 0, 12, 80));
    EXPECT_TRUE(modeleTientDansLigne(4888, 0, 12, 4900));
}

TEST(FXmodelesEditeur, TexteDessine) {
    EXPECT_EQ(texteDessineModele(modelesEditeur[0]), "\\PI\\");
    EXPECT_EQ(texteDessineModele(modelesEditeur[10]), "\xAB \xBB") << "the protected zone is plain text";
    // The table's own field is checked here, not the text made for drawing.
    EXPECT_EQ(modelesEditeur[3].texte, "\xB5()");
}

TEST(FXediteursMaths, LectureEtValidation) {
    EXPECT_EQ(lisExpressionEditee("  x+1\t"), "x+1");
    EXPECT_EQ(lisExpressionEditee(""), " ");
    EXPECT_EQ(lisExpressionEditee("   "), " ");
    EXPECT_EQ(lisExpressionEditee(std::string(300, 'a')).size(), 255u);
    // "?" replaces only the blank expression; a blank multi-line text stays a space.
    EXPECT_EQ(expressionValidee(" "), "?");
    EXPECT_EQ(expressionValidee("x"), "x");
    EXPECT_EQ(texteMathsValide(""), " ");
    EXPECT_EQ(texteMathsValide("a\r\nb"), "a\r\nb");
    EXPECT_FALSE(apercuMontreTexte(""));
    EXPECT_FALSE(apercuMontreTexte("{a\r\nb"));
    EXPECT_TRUE(apercuMontreTexte("a \\x^2\\"));
}

TEST(FXediteursMaths, BoiteDApercuSelonLaPlace) {
    // Its top is 171, 5 pixels under its label.
    EXPECT_EQ(boiteApercuTexte(300).y, 171);
    EXPECT_EQ(boiteApercuTexte(300).hauteur, 300 - 2 - 171);
    EXPECT_EQ(boiteApercuTexte(203).hauteur, 30);
    EXPECT_EQ(boiteApercuTexte(202).hauteur, 30);
    EXPECT_EQ(boiteApercuTexte(100).hauteur, 30);
}

}  // namespace
}  // namespace flatfig
