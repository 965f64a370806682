// Names of space objects apart from any figure: the rules by kind, the
// reserved words, the kinds that accept each other, vec(NAME) and the keys
// of command objects in two languages.
#include "volfig/langage/VXnomsObjets.h"

#include <gtest/gtest.h>

#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/LangueEssai.h"
#include "volfig/modele/VXerreurs.h"

namespace {

using G = commun::TgenreObjet;
using NomsVX = tests::LangueFrancaiseVX;

// Each row gives a kind, a name and the error expected. The same name can pass for one kind and
// fail for another: "COSA" is refused for a real number, because it begins with the reserved COS,
// but accepted for a plane.
TEST(NomsObjetsVX, ReglesParGenre) {
    struct Cas {
        G genre;
        const char* nom;
        commun::TnumeroPhrase erreur;
        const char* motReserve;  // "#2" for 628
    };
    // A point takes one letter followed by digits or by a prime, not both: "A12" and "A'" pass,
    // "A1'" gives 625. A real number may have several letters, but "abcde" and the empty name give
    // 621 for their length. A reserved word counts at the end of a name too, as LN in "XLN"; for a
    // point that name already fails with 624 for its extra letters.
    const Cas cas[] = {
        {G::point, "A'", 0, ""},           {G::point, "A12", 0, ""},
        {G::point, "A1'", 625, ""},        {G::point, "A1B", 625, ""},
        {G::point, "AB", 624, ""},         {G::point, "A1B2", 625, ""},
        {G::point, "A123", 0, ""},         {G::point, "A12x", 626, ""},
        {G::reel, "AB12", 0, ""},          {G::reel, "a'b", 0, ""},
        {G::suite, "u1", 579, ""},         {G::suite, "n", 579, ""},
        {G::suite, "u", 0, ""},            {G::reel, "COSA", 628, "COS"},
        {G::plan, "COSA", 0, ""},          {G::reel, "PIA", 628, "PI"},
        {G::point, "XLN", 624, ""},        {G::reel, "XLN", 628, "LN"},
        {G::fonction3Variables, "g'", 624, ""},
        {G::polygoneConvexe, "P'", 0, ""}, {G::polygoneConvexe, "PQ", 624, ""},
        {G::cercle, "ca'", 625, ""},       {G::cercle, "ca", 0, ""},
        {G::reel, "", 621, ""},            {G::reel, "abcde", 621, ""},
        {G::reel, "1a", 622, ""},          {G::point, "x", 0, ""},
    };
    for (const Cas& k : cas) {
        commun::TnumeroPhrase erreur = 0;
        // Both arguments start from a dash, so that text left by an earlier row cannot pass for
        // the quotation expected from this one.
        volfig::argumentMessage1 = "-";
        volfig::argumentMessage2 = "-";
        volfig::verifieNomObjet(k.genre, k.nom, erreur);
        EXPECT_EQ(erreur, k.erreur) << k.nom;
        // From 624 upwards the refused name must be quoted. The lower numbers, such as 621 for a
        // wrong length, are compared without looking at the arguments.
        if (k.erreur >= 624) {
            EXPECT_EQ(volfig::argumentMessage1.vue(), k.nom) << k.nom;
        }
        if (k.erreur == 628) {
            EXPECT_EQ(volfig::argumentMessage2.vue(), k.motReserve) << k.nom;
        }
    }
    // A stop already in the error word is kept.
    commun::TnumeroPhrase erreur = 547;
    // The empty name alone would give 621. Keeping 547 lets a caller chain several checks on one
    // error word and still report the first stop.
    volfig::verifieNomObjet(G::reel, "", erreur);
    EXPECT_EQ(erreur, 547);
}

TEST(NomsObjetsVX, GenresCompatiblesEtVecteurs) {
    EXPECT_TRUE(volfig::genresCompatibles(G::cone, G::cylindre));
    EXPECT_TRUE(volfig::genresCompatibles(G::troncCone, G::cone));
    EXPECT_TRUE(volfig::genresCompatibles(G::plan, G::plan));
    EXPECT_FALSE(volfig::genresCompatibles(G::sphere, G::cylindre));
    EXPECT_FALSE(volfig::genresCompatibles(G::point, G::vecteur));

    struct Cas {
        const char* texte;
        const char* nom;  // null: 568
    };
    // The prefix is recognised in any case and the closing parenthesis is required. "Vec()" is
    // accepted with an empty name, so a caller cannot take the absence of error as proof that a
    // name was given.
    const Cas cas[] = {{"vec(u)", "u"}, {"VEC(u1)", "u1"}, {"Vec()", ""}, {"u", nullptr}, {"vec(u", nullptr}};
    for (const Cas& k : cas) {
        // The text is replaced in place by the name found inside the parentheses, hence a fresh
        // copy for each row.
        commun::Chaine80 t(k.texte);
        commun::TnumeroPhrase erreur = 0;
        volfig::extraitNomVecteur(t, erreur);
        if (k.nom != nullptr) {
            EXPECT_EQ(erreur, 0) << k.texte;
            EXPECT_EQ(t.vue(), k.nom);
        } else {
            EXPECT_EQ(erreur, volfig::erreurNomVecteur) << k.texte;
            EXPECT_EQ(volfig::argumentMessage1.vue(), k.texte);
        }
    }
}

TEST_F(NomsVX, TouchesDansLaLangueCourante) {
    struct Cas {
        commun::TcodeLangue langue;
        const char* nom;
        int code;
    };
    // Key names ignore case but follow the language: 227 is "main" in language 1 and "hand" in
    // language 2, and each is unknown in the other. Control keys are worth 128 plus the rank of
    // the letter, so A gives 129 and Z 154, while B and M are not accepted. A single character
    // gives its capital, q becoming 'Q'.
    const Cas cas[] = {
        {1, "Espace", 32}, {1, "ESPACE", 32}, {1, "main", 227},   {1, "hand", 0},   {1, "ctrl-a", 129},
        {1, "CTRL-Z", 154}, {1, "CTRL-B", 0}, {1, "CTRL-M", 0},   {1, "7", '7'},    {1, "q", 'Q'},
        {1, "", 0},         {1, "AB", 0},     {2, "space", 32},   {2, "HAND", 227}, {2, "main", 0},
        {1, "CTRL-AB", 0},
    };
    for (const Cas& k : cas) {
        partage_.langue = k.langue;
        EXPECT_EQ(volfig::codeTouche(k.nom), k.code) << k.nom << " in " << int(k.langue);
    }
    partage_.langue = 1;
    commun::TnumeroPhrase erreur = 0;
    // A code of 0 means no such key. This reader turns it into an error and quotes the name as
    // written.
    EXPECT_EQ(volfig::lisTouche("CTRL-B", erreur), 0);
    EXPECT_EQ(erreur, volfig::erreurNomTouche);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "CTRL-B");
}

TEST(NomsObjetsVX, QuestionOuiNonModaleSansLegende) {
    tests::InterfaceEnregistreuse ui;
    // The recorded answers are used in order: yes for the first question, no for the second.
    ui.reponses = {IDYES, IDNO};
    const std::string longue(100, 'x');
    EXPECT_TRUE(volfig::questionOuiNon(longue));
    EXPECT_FALSE(volfig::questionOuiNon("Redefine?"));
    ASSERT_EQ(ui.boites.size(), 2u);
    // The question is cut to its first 80 characters; the hundred written here show the limit.
    EXPECT_EQ(ui.boites[0].texte, std::string(80, 'x'));
    EXPECT_EQ(ui.boites[0].titre, "");
    // The mask keeps only the two flags under test, so other flags of the box may change freely.
    EXPECT_EQ(ui.boites[0].drapeaux & (MB_YESNO | MB_TASKMODAL), MB_YESNO | MB_TASKMODAL);
    EXPECT_TRUE(ui.boites[0].rendFocus);
}

}  // namespace
