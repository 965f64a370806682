// A table stored into a figure as a function defined by values: a new
// object, the table of one that exists, a function of a formula turned
// into a table (its former record given back), and the names refused.
#include "flatfig/langage/FXcreationFonctionValeurs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flatfig/langage/FXcouplesValeurs.h"
#include "flatfig/modele/FXfonction.h"
#include "test/support/TestFigureTexte.h"

namespace flatfig {
namespace {

constexpr TnumeroConstruction constructionFonctionParValeurs = 128;

class CreationFonctionValeurs : public tests::TestFigureTexte {
protected:
    void SetUp() override {
        installe("Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
                 "g fonction: x|->x+1\r\nk = g(3)\r\n");
        e.colle("1\t10\r\n3\t30\r\n");
    }
    int enregistrements() const {
        int n = 0;
        for (const auto& r : f->tableFonctions->fonctions) n += r != nullptr ? 1 : 0;
        return n;
    }
    TeditionCouples e;
};

TEST_F(CreationFonctionValeurs, NouvelleFonction) {
    const int avant = f->nombreObjets;
    const TresultatFonctionValeurs r = appliqueFonctionParValeurs(*f, " h  ", e.table(), true);
    ASSERT_EQ(r.erreur, 0);
    EXPECT_EQ(r.objet, avant + 1);
    EXPECT_FALSE(r.suivants);
    EXPECT_EQ(numero("h"), r.objet);
    EXPECT_EQ(f->objets[r.objet].construction, constructionFonctionParValeurs);
    const TfonctionNumerique* t = fonctionDeObjet(*f, r.objet);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->interpolation);
    EXPECT_EQ(t->nombrePoints, 2);
    EXPECT_EQ(t->ordonnees[2], 30);
    EXPECT_TRUE(f->figureModifiee);

    // Ok again on that name keeps its number and only replaces the table
    // (the question whether to redefine it answered Yes).
    ui.reponses = {IDYES};
    TeditionCouples autre;
    autre.colle("5\t50");
    const TresultatFonctionValeurs s = appliqueFonctionParValeurs(*f, "h", autre.table(), false);
    ASSERT_EQ(s.erreur, 0);
    EXPECT_EQ(s.objet, r.objet);
    EXPECT_EQ(f->nombreObjets, avant + 1);
    EXPECT_EQ(fonctionDeObjet(*f, r.objet), t) << "the same record";
    EXPECT_EQ(t->nombrePoints, 1);
    EXPECT_FALSE(t->interpolation);
}

// g(x) = x + 1 turned into a table: k = g(3) then reads the table, and the
// record of the formula is given back rather than left to no one.
TEST_F(CreationFonctionValeurs, FormuleDevenueTable) {
    const int g = numero("g");
    const int records = enregistrements();
    EXPECT_EQ(valeur1(*f, numero("k")), 4);
    ui.reponses = {IDYES};
    const TresultatFonctionValeurs r = appliqueFonctionParValeurs(*f, "g", e.table(), false);
    ASSERT_EQ(r.erreur, 0);
    EXPECT_EQ(r.objet, g);
    EXPECT_TRUE(r.suivants);
    EXPECT_EQ(f->objets[g].construction, constructionFonctionParValeurs);
    EXPECT_EQ(enregistrements(), records) << "one record taken, the former one freed";
    EXPECT_EQ(valeur1(*f, numero("k")), 30);
}

TEST_F(CreationFonctionValeurs, NomsRefuses) {
    const int avant = f->nombreObjets;
    const int records = enregistrements();
    EXPECT_EQ(appliqueFonctionParValeurs(*f, "A", e.table(), false).erreur, 522);
    ui.reponses = {IDNO};
    EXPECT_EQ(appliqueFonctionParValeurs(*f, "g", e.table(), false).erreur, 518) << "declined";
    EXPECT_EQ(f->objets[numero("g")].construction != constructionFonctionParValeurs, true);
    EXPECT_GE(appliqueFonctionParValeurs(*f, "", e.table(), false).erreur, 517);
    EXPECT_EQ(f->nombreObjets, avant);
    EXPECT_EQ(enregistrements(), records);
}

}  // namespace
}  // namespace flatfig
