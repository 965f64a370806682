// The math editors' reading rules and the preview box's place.
#include "flatfig/formule/FXediteursMaths.h"

#include <gtest/gtest.h>

namespace flatfig {
namespace {

TEST(FXediteursMaths, LectureEtValidation) {
    EXPECT_EQ(lisExpressionEditee("  x+1\t"), "x+1");
    EXPECT_EQ(lisExpressionEditee(""), " ");
    EXPECT_EQ(lisExpressionEditee("   "), " ");
    // Longer input is cut, not refused: 300 letters come back as the first 255.
    EXPECT_EQ(lisExpressionEditee(std::string(300, 'a')).size(), 255u);
    // A lone space is what blank input reads as, so this is how an expression left empty ends up
    // as "?".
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
    // The box ends 2 pixels above the given limit: 300 - 2 - 171 = 127. At 203 the same sum gives
    // exactly 30, and from 202 down the floor of 30 holds.
    EXPECT_EQ(boiteApercuTexte(300).hauteur, 300 - 2 - 171);
    EXPECT_EQ(boiteApercuTexte(203).hauteur, 30);
    EXPECT_EQ(boiteApercuTexte(202).hauteur, 30);
    EXPECT_EQ(boiteApercuTexte(100).hauteur, 30);
}

}  // namespace
}  // namespace flatfig
