// The services of the space formula compiler: the math-text form of a
// definition, plane equations, and val() in display texts.
#include "volfig/langage/VXservicesFormules.h"

#include <gtest/gtest.h>

#include <string>

#include "test/volfig/langage/FigureFormulesEssai.h"
#include "volfig/langage/VXcompilateurFormules.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXtype.h"

namespace {

using commun::TgenreObjet;
using G = commun::TgenreObjet;
using tests::Figure;
using volfig::TcontexteFormule;

TEST(ServicesFormules, TexteMath) {
    const Figure fig;
    struct Cas {
        const char* texte;
        const char* attendu;
        commun::TnumeroPhrase erreur;
    };
    const Cas cas[] = {
        {"2a+b", "\\2a+b;s:a,b\\", 0},
        {"x;x²+AB&vec(u)", "\\x^2+vec(A,B)&vec(u);s:x\\", 0},
        {"f(a)*sin(c)", "\\f(a)*sin(c);s:a,c;f:f\\", 0},
        // The type is not checked: a relation is written too.
        {"a<b", "\\a<b;s:a,b\\", 0},
        {"a+", "a+", 547},
        {"a+nul", "a+nul", 521},
    };
    for (const Cas& k : cas) {
        commun::Chaine255 t(k.texte);
        commun::TnumeroPhrase erreur = 0;
        volfig::texteMathDefinition(*fig.f, t, 255, erreur);
        EXPECT_EQ(erreur, k.erreur) << k.texte;
        EXPECT_EQ(t.vue(), k.attendu) << k.texte;
    }
    EXPECT_TRUE(volfig::controleTypeFormule);
}

TEST(ServicesFormules, EquationPlan) {
    const Figure fig;
    struct Cas {
        const char* definition;
        commun::TnumeroPhrase erreur;
        std::array<double, 4> valeurs;  // f(1,0,0), f(0,1,0), f(0,0,1), f(0,0,0) of L-(R)
    };
    const Cas cas[] = {
        {"2X+Y-Z=3; plan", 0, {-1, -2, -4, -3}},
        {" X+Y = Z ", 0, {1, 1, -1, 0}},
        {"X/2=0", 0, {0.5, 0, 0, 0}},
        {"X*Y=1", 669, {}},
        {"sin(X)=0", 669, {}},
        {"1/X=1", 669, {}},
        {"2X+Y", 617, {}},
        {"X<1", 617, {}},
        {"x+Y=1", 615, {}},
        {"X+Y=Z=1", 570, {}},
        // A leading '+' on a variable keeps the first degree.
        {"+X+Y+Z=1", 0, {0, 0, 0, -1}},
        {"Z=+X", 0, {-1, 0, 1, 0}},
        {"+X*Y=1", 669, {}},
    };
    for (const Cas& k : cas) {
        volfig::TequationPlanCompilee e;
        commun::TnumeroPhrase erreur = 0;
        volfig::compileEquationPlan(*fig.f, k.definition, 1, e, erreur);
        EXPECT_EQ(erreur, k.erreur) << k.definition;
        if (k.erreur != 0) continue;
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(e.valeursConstantes[i]) << k.definition << " " << i;
            EXPECT_DOUBLE_EQ(e.valeurs[i], k.valeurs[i]) << k.definition << " " << i;
        }
        EXPECT_EQ(e.formules[0].typeAttendu, G::relation);
    }
    EXPECT_FALSE(volfig::controleLinearite);
    EXPECT_TRUE(volfig::controleTypeFormule);

    // An equation that reads an object runs later: its points are programs.
    volfig::TequationPlanCompilee e;
    commun::TnumeroPhrase erreur = 0;
    volfig::compileEquationPlan(*fig.f, "a*X+Z=b", 1, e, erreur);
    ASSERT_EQ(erreur, 0);
    EXPECT_FALSE(e.valeursConstantes[0]);
    EXPECT_GT(e.formules[1].longueurProgramme, 0);
    EXPECT_EQ(volfig::valeurExpressionTexte(*fig.f, "a*1+0-(b)", 1, erreur), -2);

    // The command dialog's fields: on after success, the field at fault after
    // a failure of the first-degree compile, untouched when the text is no equation.
    volfig::TdialogueCommande d;
    d.ligneArgumentCourante = 2;
    erreur = 0;
    volfig::compileEquationPlan(*fig.f, "X=1", 1, e, erreur, &d);
    EXPECT_EQ(d.ligneArgumentCourante, 3);
    erreur = 0;
    volfig::compileEquationPlan(*fig.f, "X*X=1", 1, e, erreur, &d);
    EXPECT_EQ(d.ligneEnFaute, 3);
    d.ligneEnFaute = 0;
    erreur = 0;
    volfig::compileEquationPlan(*fig.f, "X+1", 1, e, erreur, &d);
    EXPECT_EQ(erreur, 617);
    EXPECT_EQ(d.ligneEnFaute, 0);
    EXPECT_EQ(d.ligneArgumentCourante, 3);
}

TEST(ServicesFormules, Val) {
    const Figure fig;
    struct Cas {
        const char* texte;
        const char* attendu;
        bool echec;
    };
    const Cas cas[] = {
        {"val(pi,2)", "3.14", false},
        {"x = val(pi) cm", "x = 3 cm", false},
        {"val(a/b,1) et val(2*a)", "0.6 et 6", false},
        {"val(pi,11) reste", "val(pi,11) reste", true},
        {"a val(1/0) b val(2)", "a val(1/0) b val(2)", true},
        {"val(pi", "val(pi", false},
        {"val() val(2)", "val() val(2)", false},
        {"val(,2)", "val(,2)", false},
        {"val(i) val(2+3i,1)", "i 2+3i", false},
        // A point or a vector has no single value to show.
        {"val(vec(u)) val(2)", "val(vec(u)) val(2)", true},
        {"val(A)", "val(A)", true},
    };
    for (const Cas& k : cas) {
        commun::Chaine255 t(k.texte);
        bool echec = false;
        volfig::remplaceValDansTexte(*fig.f, t, 255, echec);
        EXPECT_EQ(t.vue(), k.attendu) << k.texte;
        EXPECT_EQ(echec, k.echec) << k.texte;
    }
}

// val() prepared for writing: math texts with their ';' kept apart, or a
// protected zone inside a formula.
TEST(ServicesFormules, ValPourEcriture) {
    const Figure fig;
    struct Cas {
        const char* texte;
        const char* attendu;
    };
    const Cas cas[] = {
        {"a = val(a+b,2) cm", "a = val(\\a+b;s:a,b\\,\\2\\) cm"},
        {"\\x+val(a)\\ et val(b,1)", "\\x+\xabval(a)\xbb\\ et val(\\b;s:b\\,\\1\\)"},
        {"val(a)", "val(a)"},
        {"val(a+,2)", "val(a+,\\2\\)"},
        {"val(a", "val(a"},
        {"val(,2) val(a,1)", "val(,2) val(a,1)"},
    };
    for (const Cas& k : cas) {
        commun::Chaine255 t(k.texte);
        volfig::remplaceValEtSeparateurs(*fig.f, t, 255);
        EXPECT_EQ(t.vue(), k.attendu) << k.texte;
    }
    commun::Chaine255 t("val(a,2)");
    volfig::remplaceValGuillemets(*fig.f, t, 255);
    EXPECT_EQ(t.vue(), "val(\\a\xffs:a\\,\\2\\)");
    // A replacement that would pass the limit is not made.
    commun::Chaine255 court("val(a,2)");
    volfig::remplaceValGuillemets(*fig.f, court, 12);
    EXPECT_EQ(court.vue(), "val(a,\\2\\)");
}

}  // namespace
