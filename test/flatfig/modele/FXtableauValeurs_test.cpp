// The table of values of a table command on a small figure: the cells of
// each row, their alignment on the separator, the decimal comma, the paging,
// the text of a copy, and the figure left as it was after each filling.
#include "flatfig/modele/FXtableauValeurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/TestFigureTexte.h"

namespace flatfig {
namespace {

using Lignes = std::vector<std::vector<std::string>>;

class TableauValeurs : public tests::TestFigureTexte {
protected:
    void SetUp() override {
        installe("Figure Flatfig\r\nx r\xE9" "el libre\r\nObjet libre x, param\xE8tre: 7\r\n"
                 "u = 5\r\ny = 1/x\r\nz = -9*x + 3.25\r\n"
                 "t (touche T) tableau de (x, 1) (y, 2) (z, 2) \xE0 partir de -1 (pas 0.5) (4 lignes)\r\n");
        ASSERT_TRUE(initialiseTableauValeurs(*f, numero("t"), t));
    }
    // The values and flags of every object, to compare before and after.
    std::vector<double> etat() const {
        std::vector<double> v;
        for (int a = 1; a <= f->nombreObjets; ++a) {
            v.push_back(f->objets[a].indefini ? 1 : 0);
            for (int j = 1; j <= f->objets[a].nombreValeurs; ++j) v.push_back(valeurN(*f, a, j));
        }
        return v;
    }
    TtableauValeurs t;
};

TEST_F(TableauValeurs, RemplitAligneEtRendLaFigure) {
    EXPECT_EQ(t.lignes, 4);
    EXPECT_EQ(t.variable, numero("x"));
    // Only the objects between x and the shown ones that follow x.
    EXPECT_EQ(t.recalcul, (std::vector<int>{numero("y"), numero("z")}));
    const std::vector<double> avant = etat();
    remplitTableauValeurs(*f, t);
    EXPECT_EQ(etat(), avant);
    // Aligned on the separator (a blank in front of positive values), "*"
    // for an undefined value, the comma on at opening.
    EXPECT_EQ(t.cellules, (Lignes{{"  x", " y", "   z"},
                                  {"-1", "-1", " 12,25"},
                                  {"-0,5", "-2", "  7,75"},
                                  {" 0", " *", "  3,25"},
                                  {" 0,5", " 2", " -1,25"}}));
    EXPECT_EQ(t.colonnes[0].largeur, 4);
    EXPECT_EQ(t.colonnes[1].largeur, 2);
    EXPECT_EQ(t.colonnes[2].largeurPixels, 6 * 10 + 10);
    EXPECT_EQ(t.largeurTotale, 16 + (50 + 2) + (30 + 2) + (70 + 2));

    basculeVirguleTableau(t);
    EXPECT_EQ(t.cellules[2][0], "-0.5");
    EXPECT_EQ(t.cellules[0][0], "  x") << "headers untouched";
    EXPECT_EQ(texteCopieTableau(t), "  x\t y\t   z\r\n-1\t-1\t 12.25\r\n-0.5\t-2\t  7.75\r\n"
                                    " 0\t *\t  3.25\r\n 0.5\t 2\t -1.25\r\n");
    basculeVirguleTableau(t);
    EXPECT_EQ(t.cellules[4][2], " -1,25");
}

TEST_F(TableauValeurs, PagesEtLignes) {
    const std::vector<double> avant = etat();
    struct Cas {
        TtoucheTableau touche;
        int ligne;
        bool decale;
        const char* premiereValeur;  // row 1 of x after the key
    };
    const Cas cas[] = {
        {TtoucheTableau::pageBas, 3, false, "-1"},  // not on the last row
        {TtoucheTableau::pageBas, 4, true, " 1"},
        {TtoucheTableau::bas, 4, true, " 1,5"},
        {TtoucheTableau::haut, 2, false, " 1,5"},
        {TtoucheTableau::haut, 1, true, " 1"},
        {TtoucheTableau::pageHaut, 1, true, "-1"},
        {TtoucheTableau::pageHaut, 1, true, "-3"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(decaleTableauValeurs(t, c.touche, c.ligne), c.decale) << c.premiereValeur;
        remplitTableauValeurs(*f, t);
        EXPECT_EQ(t.cellules[1][0], c.premiereValeur);
        EXPECT_EQ(etat(), avant);
    }
}

// A table whose variable is undefined when it opens: the rows are computed
// all the same, and the flag comes back.
TEST_F(TableauValeurs, VariableIndefinieRendue) {
    const int x = numero("x");
    f->objets[x].indefini = true;
    TtableauValeurs u;
    ASSERT_TRUE(initialiseTableauValeurs(*f, numero("t"), u));
    remplitTableauValeurs(*f, u);
    EXPECT_EQ(u.cellules[1][0], "-1");
    EXPECT_TRUE(f->objets[x].indefini);
    EXPECT_FALSE(initialiseTableauValeurs(*f, numero("y"), u)) << "not a table command";
    EXPECT_FALSE(initialiseTableauValeurs(*f, 250, u));
}

}  // namespace
}  // namespace flatfig
