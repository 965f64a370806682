// The comment as the editor stores it: the text typed kept as a saved figure
// reads it back (a comment well past the former 10,000-byte copy included),
// and a comment that would make the figure text too long is recognised
// without changing the figure.
#include "flatfig/langage/FXcommentaireFigure.h"

#include <gtest/gtest.h>

#include <string>

#include "flatfig/langage/FXtexFig.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

class CommentaireTest : public ::testing::Test {
protected:
    // The figure written, then read into a new figure.
    std::unique_ptr<TfigureFlatfig> relue(const TfigureFlatfig& f) {
        std::string t;
        EXPECT_TRUE(ecritTexteFigure(f, t));
        auto g = tests::figureTexte();
        EXPECT_EQ(tests::installeTexte(*g, t), 0);
        return g;
    }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre demarrage;
};

TEST_F(CommentaireTest, StockeCommeIlSeRelit) {
    struct Cas {
        const char* tape;
        const char* stocke;
    } cas[] = {
        {"", ""},
        {" \r\n\t\r\n", ""},
        {"Un cercle \\rac(2)\\", "Un cercle \\rac(2)\\"},
        {"Deux\r\nlignes\r\n\r\n", "Deux\r\nlignes"},
        {"\r\n  retrait et fin  \r\n", "\r\n  retrait et fin"},
        // Lines that read as the figure's end line or its comment line stay the comment's.
        {"Avant\r\nFin de la figure\r\nCommentaire\r\nFin de la figure\r\napr\xE8s", "Avant\r\nFin de la figure\r\nCommentaire\r\nFin de la figure\r\napr\xE8s"},
        {"Fin de la figure\r\n", "Fin de la figure"},
    };
    for (const Cas& c : cas) {
        const std::string stocke = commentaireAStocker(c.tape);
        EXPECT_EQ(stocke, c.stocke) << c.tape;
        auto f = tests::figureTexte();
        installeCommentaire(*f, stocke);
        EXPECT_TRUE(f->figureModifiee);
        EXPECT_EQ(relue(*f)->texteCommentaire, stocke) << c.tape;
    }
}

TEST_F(CommentaireTest, CommentaireLongRelu) {
    // 300 lines of 100 characters with a formula each: 30,600 bytes, three
    // times what a fixed working copy of 10,000 bytes held.
    std::string commentaire;
    for (int i = 0; i < 300; ++i) {
        std::string ligne = "Ligne " + std::to_string(i) + " \\rac(" + std::to_string(i) + ")\\ ";
        ligne.resize(100, 'x');
        commentaire += ligne + "\r\n";
    }
    const std::string stocke = commentaireAStocker(commentaire);
    ASSERT_GT(stocke.size(), 30000u);
    auto f = tests::figureTexte();
    EXPECT_TRUE(commentaireEcrivable(*f, stocke));
    installeCommentaire(*f, stocke);
    EXPECT_EQ(relue(*f)->texteCommentaire, stocke);
}

TEST_F(CommentaireTest, TropLongPourLeTexteDeLaFigure) {
    auto f = tests::figureTexte();
    f->texteCommentaire = "ancien";
    std::string t;
    ASSERT_TRUE(ecritTexteFigure(*f, t));
    const std::size_t place = longueurMaxTexteFigure - (t.size() - f->texteCommentaire.size());
    EXPECT_TRUE(commentaireEcrivable(*f, std::string(place, 'c')));
    EXPECT_FALSE(commentaireEcrivable(*f, std::string(place + 1, 'c')));
    EXPECT_EQ(f->texteCommentaire, "ancien") << "the check leaves the figure's comment";
    EXPECT_FALSE(f->figureModifiee);
}

}  // namespace
}  // namespace flatfig
