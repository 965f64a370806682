// Formula drawing through a recording traceur: where characters and lines
// of a laid-out formula land, in size 0 (cell 8 x 15) unless said otherwise.
#include <gtest/gtest.h>

#include <string>

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/DesExp.h"
#include "flatfig/formule/desText.h"
#include "test/support/TraceurEnregistreur.h"

namespace {

using namespace flatfig;

class DessinFormules : public testing::Test {
protected:
    void SetUp() override { appliqueTailleEtType(0, 0); }

    // The formula laid out at column 0 and drawn at row 0.
    tests::TraceurEnregistreur dessine(const char* formule) {
        tests::TraceurEnregistreur t;
        TanalyseFormule analyse(formule);
        analyseFormule(analyse);
        EXPECT_NE(analyse.racine, nullptr) << formule;
        if (analyse.racine == nullptr) return t;
        disposeArbre(analyse, 0);
        dessineExpression(t, analyse, 0, 0);
        return t;
    }
};

TEST_F(DessinFormules, BarreDeFraction) {
    // "12345/x": the node is max(5, 1) + 1 = 6 cells wide, no parentheses:
    // bar at 0.6 x 15 = 9 pixels, from 0.5 x 8 = 4 to 5.5 x 8 = 44.
    const auto t = dessine("12345/x");
    ASSERT_EQ(t.traits.size(), 1u);
    ASSERT_EQ(t.traits[0].size(), 2u);
    EXPECT_EQ(t.traits[0][0].x, 4);
    EXPECT_EQ(t.traits[0][1].x, 44);
    EXPECT_EQ(t.traits[0][0].y, 9);
    EXPECT_EQ(t.traits[0][1].y, 9);
    // Numerator centred: offset (6 - 5) / 2 = 0.5 cell, row -0.6 -> -9 pixels.
    ASSERT_EQ(t.texte(), "12345x");
    EXPECT_EQ(t.caracteres[0].x, 4);
    EXPECT_EQ(t.caracteres[0].y, -9);
    // Denominator x: offset (6 - 1) / 2 = 2.5 cells, row 0.65 -> 9.75 -> 10.
    EXPECT_EQ(t.caracteres[5].x, 20);
    EXPECT_EQ(t.caracteres[5].y, 10);
}

TEST_F(DessinFormules, BarresEtRadical) {
    // abs(x): T -0.125, B 1.125; bars at columns 0.5 and 1 + 1.3, from
    // -0.125 x 15 = -1.875 -> -2 to 1.125 x 15 = 16.875 -> 17.
    const auto abs = dessine("abs(x)");
    ASSERT_EQ(abs.traits.size(), 2u);
    EXPECT_EQ(abs.traits[0][0].x, 4);
    EXPECT_EQ(abs.traits[1][0].x, 18);  // 18.4
    EXPECT_EQ(abs.traits[0][0].y, -2);
    EXPECT_EQ(abs.traits[0][1].y, 17);
    EXPECT_EQ(abs.caracteres[0].x, 8) << "x after the first bar";
    // sqrt(x): T -0.25, B 1, h 1.25; the sign from (0, -3.75 + 4) down to
    // (h/4 = 0.3125 cell, 15), up to (h/2 = 0.625 cell, 0) and across x's cell.
    const auto racine = dessine("sqrt(x)");
    ASSERT_EQ(racine.traits.size(), 1u);
    const std::vector<POINT>& r = racine.traits[0];
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].x, 0);
    EXPECT_EQ(r[0].y, 0);   // 0.25
    EXPECT_EQ(r[1].x, 2);   // 2.5, ties to even
    EXPECT_EQ(r[1].y, 15);
    EXPECT_EQ(r[2].x, 5);
    EXPECT_EQ(r[3].x, 13);
}

TEST_F(DessinFormules, ParenthesesEnCaracteresOuHautes) {
    // (a+b)*c: 1.1 cells high, parentheses as characters.
    const auto basse = dessine("(a+b)*c");
    EXPECT_EQ(basse.texte(), "(a+b)c");
    EXPECT_TRUE(basse.traits.empty());
    EXPECT_EQ(basse.caracteres[4].x, 34);  // closing at column w - 1 = 5.2 - 1: 33.6
    // (a/b+c)*d: the parentheses node is 2.35 cells high: two tall polylines.
    const auto haute = dessine("(a/b+c)*d");
    EXPECT_EQ(haute.texte(), "ab+cd");
    int hautes = 0;
    for (const auto& trait : haute.traits)
        if (trait.size() == 6) ++hautes;
    EXPECT_EQ(hautes, 2);
}

TEST_F(DessinFormules, NomsPiIndicesEtLettresGrecques) {
    const auto pi = dessine("2*pi");
    ASSERT_EQ(pi.caracteres.size(), 2u);
    EXPECT_EQ(pi.caracteres[1].c, 'p');
    EXPECT_EQ(pi.caracteres[1].face, "Symbol");
    // a1 as a section name: a, then 1 half a cell lower (7.5 -> 8) in the next cell.
    const auto indice = dessine("a1;s:a1");
    ASSERT_EQ(indice.texte(), "a1");
    EXPECT_EQ(indice.caracteres[1].x, 8);
    EXPECT_EQ(indice.caracteres[1].y, 8);
    // Relations in the Symbol face.
    const auto ge = dessine("a>=b");
    ASSERT_EQ(ge.texte(), "a\xB3" "b");
    EXPECT_EQ(ge.caracteres[1].face, "Symbol");
    // Pairs of names: the comma is not drawn, the second name one cell on.
    for (const char* paire : {"dist(A,B)", "vec(A,B)"}) {
        const auto t = dessine(paire);
        ASSERT_EQ(t.texte(), "AB") << paire;
        EXPECT_EQ(t.caracteres[1].x, 8) << paire;
        EXPECT_EQ(t.caracteres[1].y, 0) << paire;
    }
    // The named vector's arrow over its 2 cells, on the row's top line, head at the right.
    const auto vecteur = dessine("vec(A,B)");
    ASSERT_EQ(vecteur.traits.size(), 3u);
    EXPECT_EQ(vecteur.traits[0][0].x, 0);
    EXPECT_EQ(vecteur.traits[0][1].x, 16);
    EXPECT_EQ(vecteur.traits[1][1].x, 16);
    // The cross sign between two numbers, 0.1 cell after the left operand.
    const auto croix = dessine("2*3");
    ASSERT_EQ(croix.texte(), "2\xD7" "3");
    EXPECT_EQ(croix.caracteres[1].x, 9);  // 1.1 x 8 = 8.8
}

TEST_F(DessinFormules, LettreDeCombinaison) {
    // cnp(2,n): 2 cells high, C as a character; cnp(2/3,n) is taller: the tall C.
    const auto basse = dessine("cnp(2,n)");
    EXPECT_EQ(basse.texte(), "C2n");
    const auto haute = dessine("cnp(2/3,n)");
    EXPECT_EQ(haute.texte(), "23n");
    bool lettre = false;
    for (const auto& trait : haute.traits) lettre = lettre || trait.size() == 8;
    EXPECT_TRUE(lettre);
}

TEST_F(DessinFormules, LigneAvecFormuleQuiNeSAnalysePas) {
    tests::TraceurEnregistreur t;
    std::uint8_t style = 0;
    COLORREF couleur = noirFormule;
    dessineLigneFormules(t, "a \\1+;z\\ b", 0, 0, 0, style, couleur);
    EXPECT_EQ(t.texte(), "a 1+ b") << "only the part before ';', as plain text";
    EXPECT_EQ(t.formules, 0);
    EXPECT_EQ(t.caracteres.back().x, 5 * 8);
    // A formula that parses is drawn in its own pen and advances by its width.
    tests::TraceurEnregistreur f;
    dessineLigneFormules(f, "x=\\a/b\\c", 0, 0, 0, style, couleur);
    EXPECT_EQ(f.formules, 1);
    EXPECT_EQ(f.texte(), "x=abc");
    EXPECT_EQ(f.caracteres.back().x, (2 + 2) * 8);
    // No closing backslash: plain text without the opening one.
    tests::TraceurEnregistreur o;
    dessineLigneFormules(o, "a\\x^2", 0, 0, 0, style, couleur);
    EXPECT_EQ(o.texte(), "ax^2");
}

TEST_F(DessinFormules, NotationDEnsembleEnTexteEtBornes) {
    tests::TraceurEnregistreur t;
    std::uint8_t style = 0;
    COLORREF couleur = noirFormule;
    dessineLigneFormules(t, "\\[1,2]\\", 0, 0, 0, style, couleur);
    EXPECT_EQ(t.texte(), "[1,2]");
    EXPECT_EQ(t.formules, 2) << "each bound a formula";
    ASSERT_EQ(t.caracteres.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(t.caracteres[i].x, static_cast<int>(8 * i)) << i;
}

TEST_F(DessinFormules, LignesEmpileesParLeurMesure) {
    // "a/b" then "x": the second row is 0 + 25/15 - 0 cells: 25 pixels lower.
    tests::TraceurEnregistreur t;
    std::uint8_t style = 0;
    COLORREF couleur = noirFormule;
    dessineTexteFormules(t, "\\a/b\\\rx", 0, 0, 0, style, couleur);
    ASSERT_EQ(t.texte(), "abx");
    EXPECT_EQ(t.caracteres[2].y, 25);
}

}  // namespace
