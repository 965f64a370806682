// Math-text forms: dialog fields rewritten as math text, and stored formulas
// given back with the object names in math text and in plain written form.
#include "flatfig/langage/FXformesMath.h"

#include <gtest/gtest.h>

#include <string>

#include "test/support/FigureParLignes.h"

namespace flatfig {
namespace {

const std::string ff(1, static_cast<char>(255));  // ";" inside a stored math text

class FormesMathTest : public ::testing::Test {
protected:
    FormesMathTest() {
        EXPECT_TRUE(t.cree(132, "A B"));
        EXPECT_TRUE(t.cree(53, "2;x"));
        EXPECT_TRUE(t.cree(101, "0;u(n)=2*n;u"));
        EXPECT_TRUE(t.cree(54, "t;t*t+x;g"));
    }
    // The first stored formula of the object.
    std::string forme(const std::string& nom, bool math) {
        Chaine255 r;
        texteDefinitionMathObjet(*t.f, t.objet(nom).premierCode, math, r);
        return std::string(r.vue());
    }

    tests::AvecTablePartagee table;
    tests::FigureParLignes t;
};

// Each stored formula in plain written form (the names as typed) and in
// math text: two points written together become their distance, a sequence
// name is followed by "_", conj and ² take their math forms, and the names
// read are listed as subscripted names or functions.
TEST_F(FormesMathTest, FormulesStockees) {
    struct Cas {
        const char* definition;
        const char* nom;
        std::string simple, math;
    };
    const Cas cas[] = {
        {"AB*x;d", "d", "AB*x", "\\dist(A,B)*x" + ff + "s:x\\"},
        {"u(3)+g(x)^2;e", "e", "u(3)+g(x)^2", "\\u_(3)+g(x)^2" + ff + "s:u,x" + ff + "f:g\\"},
        {"x\xB2+sin(x);h", "h", "x\xB2+sin(x)", "\\x^2+sin(x)" + ff + "s:x\\"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.definition);
        ASSERT_TRUE(t.cree(53, c.definition));
        EXPECT_EQ(forme(c.nom, false), c.simple);
        EXPECT_EQ(forme(c.nom, true), c.math);
    }
    // The imaginary unit is an i, listed first among the subscripted names.
    ASSERT_TRUE(t.cree(187, "conj(2+3i)*x;z"));
    EXPECT_EQ(forme("z", false), "conj(2+3i)*x");
    EXPECT_EQ(forme("z", true), "\\bar(2+3i)*x" + ff + "s:i,x\\");
    // A renamed object is written with its new name.
    t.f->texteNoms.replace(t.objet("x").positionNom - 1u, 1, "y");
    EXPECT_EQ(forme("d", false), "AB*y");
    // An entry outside the directory gives an empty text.
    Chaine255 r("x");
    texteDefinitionMathObjet(*t.f, 0, true, r);
    EXPECT_TRUE(r.empty());
    texteDefinitionMathObjet(*t.f, capaciteCodes + 1, false, r);
    EXPECT_TRUE(r.empty());
}

// Dialog fields rewritten as math text, or left as typed with the error.
TEST_F(FormesMathTest, ChampsEnTexteMath) {
    using Reecriture = void (*)(const TfigureFlatfig&, Chaine255&, std::size_t, TnumeroPhrase&);
    struct Cas {
        Reecriture reecrit;
        const char* champ;
        TnumeroPhrase erreur;
        std::string attendu;  // the field afterwards
    };
    const Cas cas[] = {
        {texteMathPointsPonderes, "(A,2) , (B,x)", 0, " (\\A;s:A\\,\\2\\) (\\B;s:B\\,\\x;s:x\\)"},
        {texteMathPointsPonderes, "(A,(x+1)*2)", 0, " (\\A;s:A\\,\\(x+1)*2;s:x\\)"},
        // The first group was rewritten, the second lacks its comma: nothing changes.
        {texteMathPointsPonderes, "(A,2) (B)", 547, "(A,2) (B)"},
        {texteMathPointsPonderes, "(A,2) B,3", 547, "(A,2) B,3"},
        {texteMathPointsPonderes, "(A,2) ()", 523, "(A,2) ()"},
        {texteMathPointsPonderes, "", 523, ""},
        {texteMathPointsPonderes, "(x,2)", 580, "(x,2)"},
        {texteMathPointsPonderes, "(A,2+)", 0, ""},  // the formula's own error, checked below
        {texteMathCouplesVariables, "(x,2)", 0, " (\\x;s:x\\,\\2\\)"},
        {texteMathCouplesVariables, "(A,2)", 580, "(A,2)"},
        {texteMathListePointsEtExpressions, "A, x+1  B", 0, " \\A;s:A\\ \\x+1;s:x\\ \\B;s:B\\"},
        {texteMathListePointsEtExpressions, "max(x,1)", 0, " \\max(x,1);s:x\\"},
        {texteMathListePointsEtExpressions, " , ", 523, " , "},
        {texteMathListeExpressions, "x,2*x", 0, " \\x;s:x\\ \\2*x;s:x\\"},
        {texteMathListeExpressions, "x q", 521, "x q"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        Chaine255 champ(c.champ);
        TnumeroPhrase erreur = 999;
        c.reecrit(*t.f, champ, 255, erreur);
        if (c.attendu.empty() && c.champ[0] != '\0') {
            EXPECT_GT(erreur, 516);
            EXPECT_EQ(champ.vue(), c.champ);
            continue;
        }
        EXPECT_EQ(erreur, c.erreur);
        EXPECT_EQ(champ.vue(), c.attendu);
    }
    // The result is cut to the field's length.
    Chaine255 champ("(A,2)");
    TnumeroPhrase erreur = 0;
    texteMathPointsPonderes(*t.f, champ, 6, erreur);
    EXPECT_EQ(champ.vue(), " (\\A;s");
}

TEST_F(FormesMathTest, ChampVecteur) {
    struct Cas {
        const char* champ;
        TnumeroPhrase erreur;
        const char* attendu;
    };
    const Cas cas[] = {
        {"vec(u)", 0, "\\vec(u);s:u\\"},
        {"VEC(w1)", 0, "\\vec(w1);s:w1\\"},
        {"u", 568, "u"},
        {"vec(1u)", 622, "vec(1u)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        Chaine255 champ(c.champ);
        TnumeroPhrase erreur = 0;
        texteMathVecteur(champ, 80, erreur);
        EXPECT_EQ(erreur, c.erreur);
        EXPECT_EQ(champ.vue(), c.attendu);
    }
}

}  // namespace
}  // namespace flatfig
