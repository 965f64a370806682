// The hosts' measures of math texts: the size classes, matrices read and
// measured, systems after "{", and the exports' rules for one line and
// several, on the text cells' own measures.
#include "flatfig/formule/FXmesuresHote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/desText.h"

namespace flatfig {
namespace {

class MesuresHote : public ::testing::Test {
protected:
    void SetUp() override { demarreDesText(); }
    void TearDown() override { demarreDesText(); }
    // The text cells' measure of a text in a class's cell.
    static Encombrement mesure(const std::string& texte, std::uint32_t classe) {
        celluleDeClasse(classe);
        return encombrementTexteZ(texte.c_str());
    }
};

std::string colonne(int cellules) {
    std::string c = "a";
    for (int i = 1; i < cellules; ++i) c += std::string(1, separateurCellules) + "a";
    return c;
}

TEST_F(MesuresHote, ClassesEtStyles) {
    struct Cas {
        std::uint32_t argument;
        int largeur, hauteur, code;
    };
    for (const Cas& c : {Cas{1, 7, 10, 1}, Cas{2, 8, 15, 0}, Cas{4, 14, 18, 3}, Cas{0, 10, 15, 5}, Cas{3, 10, 15, 5},
                         Cas{7, 10, 15, 5}, Cas{9, 7, 10, 1}, Cas{0xFFFFFF02u, 8, 15, 0}}) {
        celluleDeClasse(c.argument);
        EXPECT_EQ(largeurCellule(), c.largeur) << c.argument;
        EXPECT_EQ(hauteurCellule(), c.hauteur) << c.argument;
        EXPECT_EQ(classeTaille(c.argument).codeTaille, c.code) << c.argument;
    }
    // Bits 3 and up: 0 bold, 1 italic, 2 bold italic, 3 plain, beyond bold.
    for (auto [style, attendu] : {std::pair{0u, 2}, std::pair{9u, 1}, std::pair{17u, 3}, std::pair{26u, 0},
                                  std::pair{32u, 2}, std::pair{0x108u, 1}})
        EXPECT_EQ(styleFormuleDeStyle(style), attendu) << style;
}

TEST_F(MesuresHote, LectureDesMatrices) {
    const std::string c87(1, separateurColonnes);
    TmatriceTexte m;
    ASSERT_TRUE(lisMatrice("[" + colonne(2) + c87 + colonne(3) + "]^2", m));
    EXPECT_EQ(m.colonnes.size(), 2u);
    EXPECT_EQ(m.colonnes[1].size(), 3u);
    EXPECT_TRUE(m.avecSuffixe);
    EXPECT_EQ(m.suffixe, "2");
    // The body runs to the last closing delimiter; a missing one leaves no suffix.
    ASSERT_TRUE(lisMatrice("|a|b|c", m));
    EXPECT_EQ(m.colonnes[0][0], "a|b");
    EXPECT_EQ(m.suffixe, "c");
    ASSERT_TRUE(lisMatrice("[a" + c87 + "b", m));
    EXPECT_FALSE(m.avecSuffixe);
    EXPECT_EQ(m.colonnes.size(), 2u);
    // Ten by ten at most.
    EXPECT_TRUE(lisMatrice("[" + colonne(10) + "]", m));
    EXPECT_FALSE(lisMatrice("[" + colonne(11) + "]", m));
    std::string dix = "[a";
    for (int i = 1; i < 10; ++i) dix += c87 + "a";
    EXPECT_TRUE(lisMatrice(dix + "]", m));
    EXPECT_FALSE(lisMatrice(dix + c87 + "a]", m));
    EXPECT_FALSE(lisMatrice("a]", m));
    EXPECT_FALSE(lisMatrice("", m));
    // Only the first 255 characters are read: a closing bracket beyond them is not seen.
    ASSERT_TRUE(lisMatrice("[" + std::string(300, 'x') + "]^2", m));
    EXPECT_FALSE(m.avecSuffixe);
    EXPECT_EQ(m.colonnes[0][0].size(), 254u);
}

// One line: the height leaves room for the line centred on its base line.
TEST_F(MesuresHote, UneLigne) {
    const std::string fraction = "\\a/b\\";
    const Encombrement e = mesure(fraction, 2);
    ASSERT_LT(e.dessus, 0);
    ASSERT_GT(e.dessous, 15);
    EXPECT_EQ(largeurExpression(fraction, 2), e.largeur);
    EXPECT_EQ(hauteurExpression(fraction, 2), 2 * std::max(-e.dessus, e.dessous));
    EXPECT_EQ(audessusExpression(fraction, 2), e.dessus);
    bool alerte = true;
    EXPECT_EQ(audessousExpression(fraction, 2, alerte), e.dessous);
    EXPECT_FALSE(alerte);
    // The class's cell is the one measured in.
    EXPECT_EQ(largeurExpression("abc", 1), 3 * 7);
    EXPECT_EQ(largeurExpression("abc", 4), 3 * 14);
    for (std::uint32_t classe : {0u, 1u, 2u, 4u}) {
        EXPECT_EQ(largeurExpression("", classe), 0);
        EXPECT_EQ(hauteurExpression("", classe), 0);
        EXPECT_EQ(audessusExpression("", classe), 0);
        EXPECT_EQ(audessousExpression("", classe, alerte), 0);
    }
}

// Several lines: LF is dropped and 0xB6 is a CR in the copy measured; a
// system is one cell wider than its lines; plain lines below the line beep.
TEST_F(MesuresHote, PlusieursLignes) {
    const std::string lignes = "x+1\r\n\\a/b\\ = 2";
    const Encombrement e = mesure("x+1\r\\a/b\\ = 2", 2);
    EXPECT_EQ(largeurExpression(lignes, 2), e.largeur);
    EXPECT_EQ(largeurExpression("x+1\xB6\\a/b\\ = 2", 2), e.largeur);
    EXPECT_EQ(hauteurExpression(lignes, 2), e.dessous - e.dessus);
    EXPECT_EQ(audessusExpression(lignes, 2), e.dessus);
    bool alerte = false;
    EXPECT_EQ(audessousExpression(lignes, 2, alerte), e.dessous);
    EXPECT_TRUE(alerte);
    const std::string systeme = "{" + lignes;
    EXPECT_EQ(largeurExpression(systeme, 2), e.largeur + 8);
    EXPECT_EQ(hauteurExpression(systeme, 2), e.dessous - e.dessus);
    EXPECT_EQ(audessousExpression(systeme, 2, alerte), e.dessous);
    EXPECT_FALSE(alerte);
}

// A matrix: columns side by side, rows stacked by their tallest cell; with
// no CR it is a matrix in width only. Eleven cells in a column measure 0.
TEST_F(MesuresHote, Matrices) {
    const std::string c87(1, separateurColonnes), c86(1, separateurCellules);
    const std::string matrice = "[ab" + c86 + "\\x/y\\" + c87 + "c" + c86 + "d]";
    celluleDeClasse(2);
    TmatriceTexte m;
    ASSERT_TRUE(lisMatrice(matrice, m));
    const TmesureMatrice mm = mesureMatrice(m);
    ASSERT_EQ(mm.hauteursLignes.size(), 2u);
    EXPECT_EQ(mm.largeursColonnes, (std::vector<std::int32_t>{mesure("\\x/y\\", 2).largeur, 8}));
    const Encombrement fraction = mesure("\\x/y\\", 2);
    EXPECT_EQ(mm.hauteursLignes[0], 15);
    EXPECT_EQ(mm.hauteursLignes[1], fraction.dessous - fraction.dessus);
    EXPECT_EQ(mm.dessusLignes[1], fraction.dessus);
    EXPECT_EQ(largeurExpression(matrice, 2), mm.largeur);
    const Encombrement plat = mesure(matrice, 2);
    EXPECT_EQ(hauteurExpression(matrice, 2), 2 * std::max(-plat.dessus, plat.dessous)) << "no CR: plain text";
    EXPECT_EQ(audessusExpression(matrice, 2), plat.dessus);
    // With a CR (here after it, read as its exponent) the heights are the matrix's.
    ASSERT_TRUE(lisMatrice(matrice + "\r", m));
    const std::int32_t h = mesureMatrice(m).hauteur;
    EXPECT_GE(h, mm.hauteur);
    EXPECT_EQ(hauteurExpression(matrice + "\r", 2), h);
    EXPECT_EQ(audessusExpression(matrice + "\r", 2), -(h / 2));
    bool alerte = true;
    EXPECT_EQ(audessousExpression(matrice + "\r", 2, alerte), h / 2);
    EXPECT_FALSE(alerte);
    // An exponent widens it and raises it by its part above the line.
    ASSERT_TRUE(lisMatrice(matrice + "^2", m));
    const TmesureMatrice avecExposant = mesureMatrice(m);
    EXPECT_EQ(avecExposant.largeur, mm.largeur + 8);
    EXPECT_EQ(avecExposant.hauteur, mm.hauteur - mesure("2", 2).dessus);

    const std::string onze = "[" + colonne(11) + "]\r";
    EXPECT_EQ(largeurExpression(onze, 2), 0);
    EXPECT_EQ(hauteurExpression(onze, 2), 0);
    EXPECT_EQ(audessusExpression(onze, 2), 0);
    EXPECT_EQ(audessousExpression(onze, 2, alerte), 0);
}

}  // namespace
}  // namespace flatfig
