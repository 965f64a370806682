// Argument kinds of definitions: the table, the cutting of arguments, the
// dialog's field marks and the readers that need no object look-up.
#include "flatfig/langage/FXanobj.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flatfig/catalogues/FXerreurs.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;
namespace {

using A = TgenreArgument;

// Each test runs between demarreBaseType and arreteBaseType. argumentMessage1 is shared by the
// code under test, so it is emptied first; otherwise a text left by one test could satisfy a check
// in the next.
class AnobjTest : public ::testing::Test {
protected:
    void SetUp() override {
        demarreBaseType();
        argumentMessage1.clear();
    }
    void TearDown() override { arreteBaseType(); }
};

TEST_F(AnobjTest, TableDesGenres) {
    const struct {
        A code;
        TlectureArgument lecture;
        TgenreObjet genre;
        int variables;
    } cas[] = {
        {A::argCercle, TlectureArgument::objet, TgenreObjet::cercle, 0},
        {A::argExpressionVecteur, TlectureArgument::expression, TgenreObjet::vecteur, 0},
        {A::argExpression3, TlectureArgument::expression, TgenreObjet::reel, 3},
        {A::argFonctionComplexe, TlectureArgument::expression, TgenreObjet::complexe, 1},
        {A::argLettreMuette2, TlectureArgument::lettreMuette, TgenreObjet::aucun, 2},
        {A::argSuiteQuelconque, TlectureArgument::suite, TgenreObjet::suite, 0},
    };
    // The codes are character values, so char(c.code) names the failing kind in the output. The
    // null check is an ASSERT because the lines after it dereference the row.
    for (const auto& c : cas) {
        const TligneArgument* l = ligneArgument(c.code);
        ASSERT_NE(l, nullptr) << char(c.code);
        EXPECT_EQ(l->lecture, c.lecture) << char(c.code);
        EXPECT_EQ(l->genre, c.genre) << char(c.code);
        EXPECT_EQ(l->nombreVariables, c.variables) << char(c.code);
    }
    EXPECT_EQ(ligneArgument(A::argFonctionComplexe)->genreVariables, TgenreObjet::complexe);
    EXPECT_EQ(ligneArgument(static_cast<A>('5')), nullptr);  // no construction reads it
    // A code built by argNomObjet from an object kind is recognised by estArgNomObjet instead of
    // by a table row, so the look-up gives null for it.
    EXPECT_EQ(ligneArgument(argNomObjet(TgenreObjet::point)), nullptr);
    EXPECT_TRUE(estArgNomObjet(argNomObjet(TgenreObjet::suiteComplexe)));
    EXPECT_FALSE(estArgNomObjet(A::argPoint));
    // Pins the number of rows: adding or removing an argument kind means changing this count too.
    EXPECT_EQ(lignesArguments().size(), 48u);
}

TEST_F(AnobjTest, ArgumentsSuccessifs) {
    // The text is cut as "A", "x;y ", " ", an empty argument, then "B". The checks below follow
    // that order, each call removing from the definition what it took.
    Chaine255 definition("A;x\xFFy ; ;;");
    definition += "B";
    Chaine255 argument;
    TnumeroPhrase erreur = 0;
    prendArgument(definition, argument, erreur);
    EXPECT_EQ(argument.texte(), "A");
    prendArgument(definition, argument, erreur);
    EXPECT_EQ(argument.texte(), "x;y ");  // 255 stands for ";"; blanks stay for the kind
    EXPECT_EQ(argumentMessage1.texte(), "x;y ");
    prendArgument(definition, argument, erreur);
    // A lone blank counts as an argument, so no error is set; only a truly empty one is refused.
    EXPECT_EQ(argument.texte(), " ");
    EXPECT_EQ(erreur, 0);
    prendArgument(definition, argument, erreur);
    // Nothing stands between the last two semicolons, which gives 523. The separator is consumed
    // all the same, leaving just "B".
    EXPECT_EQ(erreur, 523);
    // Once an error is set nothing more is taken.
    prendArgument(definition, argument, erreur);
    EXPECT_EQ(definition.texte(), "B");
    // The caller has to clear the error before cutting can resume. The last argument needs no
    // closing semicolon.
    erreur = 0;
    prendArgument(definition, argument, erreur);
    EXPECT_EQ(argument.texte(), "B");
    EXPECT_TRUE(definition.empty());
    // An exhausted definition gives the same 523 as an empty argument.
    prendArgument(definition, argument, erreur);
    EXPECT_EQ(erreur, 523);
}

TEST_F(AnobjTest, ChampsDuDialogue) {
    TdialogueCommande d;
    d.premierChampArgument = 1;
    debutChampsDialogue(&d);
    // Reading starts at premierChampArgument. From 1, two finished arguments bring champLu to 3,
    // and forgetting one steps back to 2.
    EXPECT_EQ(d.champLu, 1);
    finArgumentDialogue(&d, 0);
    finArgumentDialogue(&d, 421);  // a warning still counts the field
    EXPECT_EQ(d.champLu, 3);
    oublieChampDialogue(&d);
    EXPECT_EQ(d.champLu, 2);
    // An error blames the field being read and does not advance: champEnErreur becomes 2 and
    // champLu stays 2.
    finArgumentDialogue(&d, 521);
    EXPECT_EQ(d.champEnErreur, 2);
    EXPECT_EQ(d.champLu, 2);
    TnumeroPhrase erreur = 0;
    // What decides is the error variable, not the blame already in the dialog: with erreur at 0,
    // field 4 replaces the earlier 2.
    signaleErreurArgument(erreur, 533, &d, 4);
    EXPECT_EQ(erreur, 533);
    EXPECT_EQ(d.champEnErreur, 4);
    signaleErreurArgument(erreur, 609, &d, 5);  // the first error stays
    EXPECT_EQ(erreur, 533);
    EXPECT_EQ(d.champEnErreur, 4);
    // Without a dialog nothing happens.
    debutChampsDialogue(nullptr);
    finArgumentDialogue(nullptr, 0);
    oublieChampDialogue(nullptr);
    // A warning such as 421 gives way to a later error, whereas the error 533 above was kept.
    erreur = 421;
    signaleErreurArgument(erreur, 609, nullptr, 1);
    EXPECT_EQ(erreur, 609);
}

TEST_F(AnobjTest, MotsCles) {
    auto f = std::make_unique<TfigureFlatfig>();
    const struct {
        A code;
        std::string argument;
        TnumeroPhrase erreur;
        std::uint16_t etat;  // status word after, from 0
        bool degres;
    } cas[] = {
        {A::argUniteAngle, "degré", 0, etatDegres, true},
        {A::argUniteAngle, "radian", 0, 0, false},
        {A::argUniteAngle, "Degré", 609, 0, false},
        {A::argOuvertFerme, "fermé", 0, etatPilotageInterdit, false},
        {A::argOuvertFerme, "ouvert", 0, 0, false},
        {A::argOuvertFerme, "ouvert ", 620, 0, false},
        {A::argAvecSans, "sans", 0, etatPilotageInterdit, false},
        {A::argAvecSans, "avec", 0, 0, false},
        {A::argAvecSans, "", 651, 0, false},
    };
    for (const auto& c : cas) {
        TobjetFlatfig modele;
        // Reset for each row, since an accepted "degré" sets this flag on the figure shared by the
        // whole loop.
        f->anglesEnDegres = false;
        TnumeroPhrase erreur = 0;
        // Matching is exact: a capital or a trailing blank is enough for refusal. "degré" marks
        // both the object and the figure, while "fermé" and "sans" set the same status bit. A
        // refused word changes neither.
        lisMotCleArgument(*f, modele, *ligneArgument(c.code), c.argument, erreur);
        EXPECT_EQ(erreur, c.erreur) << c.argument;
        EXPECT_EQ(modele.etat, c.etat) << c.argument;
        EXPECT_EQ(f->anglesEnDegres, c.degres) << c.argument;
        if (c.erreur != 0) {
            EXPECT_EQ(argumentMessage1.texte(), c.argument);
        }
    }
    // Keywords follow the current language.
    tablePartagee()->langue = 2;
    TobjetFlatfig modele;
    TnumeroPhrase erreur = 0;
    // The French word accepted above is refused once the language is 2.
    lisMotCleArgument(*f, modele, *ligneArgument(A::argUniteAngle), "degré", erreur);
    EXPECT_EQ(erreur, 609);
}

TEST_F(AnobjTest, LettresMuettesToucheEtNom) {
    const struct {
        std::string argument, precedentes;
        char lettre;
        TnumeroPhrase erreur;
    } lettres[] = {
        {"t", "", 't', 0}, {"X", "x", 'X', 0}, {"x", "x", 0, 654}, {"y", "xy", 0, 654},
        {"2", "", 0, 517}, {"ab", "", 0, 517}, {"", "", 0, 517},
    };
    for (const auto& c : lettres) {
        TnumeroPhrase erreur = 0;
        // The second argument holds the letters already bound. Case counts, so "X" is accepted
        // after "x", but a repeated "x" gives 654. Anything other than a single letter gives 517,
        // and each refusal returns the zero character.
        EXPECT_EQ(lisLettreMuette(c.argument, c.precedentes, erreur), c.lettre) << c.argument;
        EXPECT_EQ(erreur, c.erreur) << c.argument;
    }

    TobjetFlatfig commande;
    TnumeroPhrase erreur = 0;
    lisToucheArgument(commande, "CTRL-A", erreur);
    EXPECT_EQ(toucheObjet(commande), 129);
    // A refused key leaves the one stored earlier in place, hence 129 again below.
    lisToucheArgument(commande, "CTRL-M", erreur);
    EXPECT_EQ(erreur, 581);
    EXPECT_EQ(toucheObjet(commande), 129);

    Chaine80 nom;
    // Clears the 581 left by the refused key, so that the 568 checked below comes from the name
    // reader.
    erreur = 0;
    // A vector's name must be written inside vec(...), and only the inner part is kept; the bare
    // "u" is refused with 568.
    lisNomObjetDefini(TgenreObjet::vecteur, "vec(u)", nom, erreur);
    EXPECT_EQ(nom.texte(), "u");
    lisNomObjetDefini(TgenreObjet::vecteur, "u", nom, erreur);
    EXPECT_EQ(erreur, 568);
    EXPECT_EQ(nom.texte(), "u");
    erreur = 0;
    lisNomObjetDefini(TgenreObjet::point, std::string(300, 'A'), nom, erreur);
    // Of the 300 characters given, the name keeps 80.
    EXPECT_EQ(nom.size(), 80u);
}

TEST_F(AnobjTest, BornesDUnIntervalle) {
    const struct {
        std::string texte, borne1, borne2;
        TnumeroPhrase erreur;
    } cas[] = {
        {"-5 2/3", "-5", "2/3", 0},
        {"  1,,  10 ", "1", "10", 0},
        {"min(a,b),3", "min(a,b)", "3", 0},
        {"1 2 3", "1", "2", 0},
        {"5", "5", "", 556},
        {" , ", "", "", 523},
        {"", "", "", 523},
        {"f((1,2)", "f((1,2)", "", 556},  // an unclosed bracket keeps its commas
    };
    for (const auto& c : cas) {
        Chaine255 b1, b2;
        TnumeroPhrase erreur = 0;
        // Runs of blanks and commas act as one separator, so "  1,,  10 " gives "1" and "10". A
        // comma inside brackets does not cut: "min(a,b),3" gives "min(a,b)" and "3". Text after
        // the second bound is ignored. One bound alone gives 556 and is still returned; none at
        // all gives 523.
        decoupeIntervalle(c.texte, b1, b2, erreur);
        EXPECT_EQ(erreur, c.erreur) << c.texte;
        EXPECT_EQ(b1.texte(), c.borne1) << c.texte;
        EXPECT_EQ(b2.texte(), c.borne2) << c.texte;
    }
}

}  // namespace
}  // namespace flatfig
