// The plane tree of sentence templates: its shape and the texts its nodes
// show in the current language.
#include "flatfig/langage/FXarbrePhrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flatfig/catalogues/FxNumero.h"
#include "test/support/FigureParLignes.h"

namespace flatfig {
namespace {

class ArbrePhrasesTest : public ::testing::Test {
protected:
    tests::AvecTablePartagee table;
};

TEST_F(ArbrePhrasesTest, Forme) {
    const auto racines = std::count_if(arbrePhrases.begin(), arbrePhrases.end(),
                                       [](const TnoeudArbrePhrases& n) { return n.niveau == 0; });
    EXPECT_EQ(racines, 5);
    EXPECT_EQ(arbrePhrases.front().phrase, 11054);
    EXPECT_EQ(arbrePhrases.back().phrase, 2249);
    // Every node shows a text: no phrase of the tree is missing from the catalogue.
    for (const TnoeudArbrePhrases& n : arbrePhrases) {
        SCOPED_TRACE(n.phrase);
        const std::string t = texteNoeudPhrase(n.phrase, n.mot);
        EXPECT_FALSE(t.empty());
        EXPECT_EQ(t.find('&'), std::string::npos);
        EXPECT_EQ(t.find('#'), std::string::npos);
    }
}

TEST_F(ArbrePhrasesTest, TextesDesNoeuds) {
    EXPECT_EQ(texteNoeudPhrase(2116, false), " ?  complexe \xE9gal \xE0  ? ") << "each mark and its number";
    EXPECT_EQ(texteNoeudPhrase(2250, false), "Couleur du fond: couleur RVB(");
    EXPECT_EQ(texteNoeudPhrase(2379, true), "...blanc...");
    EXPECT_EQ(texteNoeudPhrase(236, false), "Point") << "no accelerator mark";
}

}  // namespace
}  // namespace flatfig
