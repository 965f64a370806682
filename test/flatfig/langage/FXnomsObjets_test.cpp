// Names of objects by kind, reserved words, vector names, key names, the kind
// word after a name and the yes/no question.
#include "flatfig/langage/FXnomsObjets.h"

#include <gtest/gtest.h>

#include <string>

#include "flatfig/catalogues/FXerreurs.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {

using namespace commun;
namespace {

using G = TgenreObjet;

// The functions under test hand back an error number and put the words to quote in
// argumentMessage1 and argumentMessage2, which outlive a single test. Each test therefore starts
// between demarreBaseType and arreteBaseType with both messages emptied.
class NomsObjetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        demarreBaseType();
        argumentMessage1.clear();
        argumentMessage2.clear();
    }
    void TearDown() override { arreteBaseType(); }
};

// One name can pass for one kind and fail for another: "x" gives 623 for a point but 0 for a
// circle, and "PI" gives 628 for a real but 0 for a circle. Length depends on the kind too, since
// a circle takes "c1ab" but not the five characters of "ABCDE". Reserved words count inside a name
// and in either case, so "BETA" is refused for its letters 2 and 3, "ET".
TEST_F(NomsObjetsTest, ReglesDeNomParGenre) {
    const struct {
        G genre;
        std::string nom;
        TnumeroPhrase erreur;
        std::string cite1, cite2;  // "#1" and "#2" when the error quotes them
    } cas[] = {
        {G::point, "x", 623, "", ""},
        {G::droite, "y", 623, "", ""},
        {G::point, "X", 0, "", ""},
        {G::cercle, "x", 0, "", ""},
        {G::point, "A1'", 625, "A1'", ""},
        {G::point, "A'1", 0, "", ""},
        {G::point, "A\"12", 0, "", ""},
        {G::point, "AB", 624, "AB", ""},
        {G::vecteur, "uv", 624, "uv", ""},
        {G::segment, "s'", 0, "", ""},
        {G::segment, "s1a", 625, "s1a", ""},
        {G::cercle, "c1ab", 0, "", ""},
        {G::cercle, "c'1'", 626, "c'1'", ""},
        {G::cercle, "c1'a", 625, "c1'a", ""},
        {G::cercle, "c1a'", 626, "c1a'", ""},
        {G::fonction, "f'", 624, "f'", ""},
        {G::fonction, "f2", 0, "", ""},
        {G::fonction2Variables, "gh", 0, "", ""},
        {G::suite, "u2", 579, "", ""},
        {G::suite, "n", 579, "", ""},
        {G::suite, "u", 0, "", ""},
        {G::suiteComplexe, "n", 579, "", ""},
        {G::cercle, "ABCDE", 621, "", ""},
        {G::point, "ABCDEFGHIJK", 621, "", ""},  // 11 characters
        {G::reel, "", 621, "", ""},
        {G::reel, "1a", 622, "", ""},
        {G::reel, "\xE9t", 622, "", ""},  // a letter above 127 is no letter
        {G::point, "Pi", 624, "Pi", ""},
        {G::reel, "PI", 628, "PI", "PI"},
        {G::reel, "BETA", 628, "BETA", "ET"},
        {G::reel, "dist", 628, "dist", "DIST"},
        {G::reel, "cosx", 628, "cosx", "COS"},
        {G::fonction, "ln", 628, "ln", "LN"},
        {G::complexe, "z", 0, "", ""},
        {G::cercle, "PI", 0, "", ""},  // circles are not written in formulas
        {G::commande, "Cm0", 0, "", ""},
        {G::reel, "E", 0, "", ""},     // one character: no further check
    };
    for (const auto& c : cas) {
        // A marker that no row expects, so a quote left by the previous row cannot satisfy this
        // one.
        argumentMessage1 = "avant";
        argumentMessage2 = "avant";
        TnumeroPhrase erreur = 0;
        verifieNomObjet(c.genre, c.nom, erreur);
        EXPECT_EQ(erreur, c.erreur) << c.nom << " kind " << int(c.genre);
        // The yes/no form must agree with the error number on every row.
        EXPECT_EQ(nomObjetValide(c.genre, c.nom), c.erreur == 0) << c.nom;
        // An empty cite1 or cite2 means the row leaves that message unchecked, not that it must be
        // empty.
        if (!c.cite1.empty()) {
            EXPECT_EQ(argumentMessage1.texte(), c.cite1) << c.nom;
        }
        if (!c.cite2.empty()) {
            EXPECT_EQ(argumentMessage2.texte(), c.cite2) << c.nom;
        }
    }
}

// The first error stays: a check handed an error does nothing.
TEST_F(NomsObjetsTest, UneErreurDejaPoseeResteSeule) {
    TnumeroPhrase erreur = 547;
    // Alone this name would give 623, so a surviving 547 shows that the check was skipped.
    verifieNomObjet(G::point, "x", erreur);
    EXPECT_EQ(erreur, 547);
    Chaine80 texte("vec u");
    extraitNomVecteur(texte, erreur);
    EXPECT_EQ(texte.texte(), "vec u");
    // The key code is still set to the invalid value, although the error stays 547 instead of
    // becoming 581.
    EXPECT_EQ(lisNomTouche("CTRL-M", erreur), toucheInvalide);
    EXPECT_EQ(erreur, 547);
    // A warning does not stop a check.
    erreur = 421;
    verifieNomObjet(G::point, "x", erreur);
    EXPECT_EQ(erreur, 623);
}

TEST_F(NomsObjetsTest, MotsReservesDansLOrdreDeLaListe) {
    EXPECT_TRUE(motReserveDansNom("minmax"));
    EXPECT_EQ(argumentMessage2.texte(), "MIN");
    EXPECT_TRUE(motReserveDansNom("Root"));
    EXPECT_EQ(argumentMessage2.texte(), "ROOT");
    // Without a match the message must keep its former content, hence a text that is no reserved
    // word.
    argumentMessage2 = "inchangé";
    EXPECT_FALSE(motReserveDansNom("ABC"));
    EXPECT_EQ(argumentMessage2.texte(), "inchangé");
}

// The text is rewritten in place: "vec(u)" becomes "u". On 568 it keeps its full form, which is
// also what the message quotes. Empty parentheses are accepted and give an empty name.
TEST_F(NomsObjetsTest, NomsDeVecteurs) {
    const struct {
        std::string texte, resultat;
        TnumeroPhrase erreur;
    } cas[] = {
        {"vec(u)", "u", 0},
        {"VeC(AB)", "AB", 0},
        {"vec()", "", 0},
        {"vec u", "vec u", 568},
        {"vec(u", "vec(u", 568},
        {"u", "u", 568},
        {"vect(u)", "vect(u)", 568},
    };
    for (const auto& c : cas) {
        Chaine80 texte(c.texte);
        TnumeroPhrase erreur = 0;
        extraitNomVecteur(texte, erreur);
        EXPECT_EQ(erreur, c.erreur) << c.texte;
        EXPECT_EQ(texte.texte(), c.resultat) << c.texte;
        if (c.erreur != 0) {
            EXPECT_EQ(argumentMessage1.texte(), c.texte);
        }
    }
}

// A letter gives its capital's code, so "a" is 65. CTRL adds the letter's rank to 128: A is 129, Z
// is 154, yet B and M are refused. 0 means no key, while 255 for "aucune" is a valid answer.
TEST_F(NomsObjetsTest, NomsDeTouches) {
    const struct {
        std::string nom;
        std::uint8_t code;
    } cas[] = {
        {"espace", 32}, {"ESPACE", 32}, {"aucune", 255}, {"7", 55},  {"a", 65},       {"Z", 90},
        {"CTRL-A", 129}, {"ctrl-z", 154}, {"CTRL-B", 0}, {"CTRL-M", 0}, {"CTRL-", 0},  {"CTRL-AB", 0},
        {"", 0},         {"!", 0},        {"AB", 0},    {"CTRL-1", 0}, {"espace-----", 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(codeTouche(c.nom), c.code) << c.nom;
        TnumeroPhrase erreur = 0;
        EXPECT_EQ(lisNomTouche(c.nom, erreur), c.code) << c.nom;
        EXPECT_EQ(erreur, c.code == 0 ? 581 : 0) << c.nom;
    }
    // The keywords follow the current language.
    tablePartagee()->langue = 2;
    EXPECT_EQ(codeTouche("space"), 32);
    // The words of the other language stop being recognised; they are not kept as synonyms.
    EXPECT_EQ(codeTouche("espace"), 0);
    EXPECT_EQ(codeTouche("None"), 255);
}

TEST_F(NomsObjetsTest, NomAvecGenre) {
    Chaine255 texte("A");
    nomAvecGenre(texte, 80, G::point);
    EXPECT_EQ(texte.texte(), "A (point)");
    texte = "c1";
    // The limit covers the whole result, name included: "c1 (c" is exactly 5 characters.
    nomAvecGenre(texte, 5, G::cercle);
    EXPECT_EQ(texte.texte(), "c1 (c");
}

TEST_F(NomsObjetsTest, QuestionOuiNon) {
    tests::InterfaceEnregistreuse ui;
    // Replies are used in call order, so the first question gets yes and the second no.
    ui.reponses = {IDYES, IDNO};
    const std::string long100(100, 'q');
    EXPECT_TRUE(questionOuiNon(long100));
    EXPECT_FALSE(questionOuiNon("Voulez-vous redéfinir A? (O/N):"));
    // Stops the test here if a box is missing, before boites[0] is read.
    ASSERT_EQ(ui.boites.size(), 2u);
    // A question of 100 characters reaches the box cut to its first 80.
    EXPECT_EQ(ui.boites[0].texte, std::string(80, 'q'));
    EXPECT_EQ(ui.boites[0].titre, "");
    EXPECT_EQ(ui.boites[0].drapeaux & MB_YESNO, MB_YESNO);
    EXPECT_TRUE(ui.boites[0].boiteOuverteDurant);
    EXPECT_TRUE(ui.boites[0].rendFocus);
    // The flag must be down again once the questions are answered.
    EXPECT_FALSE(boiteMessageOuverte);
}

}  // namespace
}  // namespace flatfig
