// The space formula compiler: exact program bytes of typical formulas, the
// refusals with their phrase numbers, the capacities checked before anything
// is written.
#include "volfig/langage/VXcompilateurFormules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commun/EnteteProgramme.h"
#include "test/volfig/langage/FigureFormulesEssai.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXtype.h"

namespace {

using commun::TgenreObjet;
using G = commun::TgenreObjet;
using volfig::TcontexteFormule;

using tests::Figure;

struct Resultat {
    commun::TnumeroPhrase erreur = 0;
    TcontexteFormule c;
};

// Compiles `texte` ("xyz;" head for free variables) expecting `attendu`.
Resultat compile(const volfig::TfigureVolfig& f, std::string_view texte, G attendu = G::reel) {
    Resultat r;
    r.c.typeAttendu = attendu;
    const std::size_t pv = texte.find(';');
    if (pv != std::string_view::npos) {
        for (const char l : texte.substr(0, pv)) {
            r.c.lettresVariables[r.c.nombreVariables] = l;
            r.c.genresVariables[r.c.nombreVariables++] = G::reel;
        }
        texte.remove_prefix(pv + 1);
    }
    r.c.texte = texte;
    volfig::compileExpressionObjet(f, r.c, false, r.erreur);
    return r;
}

std::vector<int> octets(const TcontexteFormule& c) { return {c.programme.begin(), c.programme.begin() + c.longueurProgramme}; }

TEST(CompilateurFormules, OctetsExacts) {
    const Figure fig;
    const int a = fig.a, b = fig.b, c = fig.c;
    struct Cas {
        const char* texte;
        G attendu;
        std::vector<int> programme;
        std::vector<double> constantes;
    };
    const Cas cas[] = {
        {"2a+b", G::reel, {8, 2, 0, a, b, 33, 83, 13, 41, 31, 1, 83, 42}, {2.0}},
        // Left-associative: (a-b)-c.
        {"a-b-c", G::reel, {8, 3, 0, a, b, c, 32, 83, 41, 42, 32, 1, 83, 43}, {}},
        // -(a^2): the square of a real is one operand (3), then the negation.
        {"-a^2", G::reel, {8, 1, 0, a, 3, 83, 41, 1, 1, 83}, {}},
        // 0<x et x<1, x computed once.
        {"x;0<x<1", G::relation, {18, 0, 1, 8, 38, 83, 13, 4, 38, 84, 4, 14, 47, 1, 83, 84}, {0.0, 1.0}},
        // A repeated instruction is computed once; a constant part is folded.
        {"sin(a)+sin(a)*(2+3)", G::reel, {8, 1, 0, a, 13, 83, 41, 33, 84, 83, 13, 31, 1, 83, 84}, {5.0}},
        // One object: the 4-byte form; a free variable: its register minus 3.
        {"a", G::reel, {8, 1, 0, a}, {}},
        {"x;x", G::reel, {8, 0, 1, 1}, {}},
        // Vector of two points side by side, its norm.
        {"norm(AB)", G::reel, {8, 2, 0, fig.A, fig.B, 122, 83, 41, 44, 111, 1, 83}, {}},
        // vec(u)^2 is the square of the norm; 2*vec(u) a vector of three registers.
        {"vec(u)^2", G::reel, {8, 1, 0, fig.u, 112, 1, 41}, {}},
        {"2*vec(u)+vec(u)", G::vecteur, {14, 1, 0, fig.u, 118, 83, 13, 41, 120, 1, 83, 41}, {2.0}},
        {"vec(i)§vec(j)", G::vecteur, {14, 2, 0, 4, 5, 134, 1, 41, 44}, {}},
    };
    for (const Cas& k : cas) {
        const Resultat r = compile(*fig.f, k.texte, k.attendu);
        ASSERT_EQ(r.erreur, 0) << k.texte;
        EXPECT_FALSE(r.c.constante) << k.texte;
        EXPECT_EQ(octets(r.c), k.programme) << k.texte;
        ASSERT_EQ(r.c.constantes.dernierRegistre, 12 + k.constantes.size()) << k.texte;
        for (std::size_t i = 0; i < k.constantes.size(); ++i) EXPECT_EQ(r.c.constantes.valeurs[i], k.constantes[i]);
    }
}

TEST(CompilateurFormules, ConstantesEtTexteRendu) {
    const Figure fig;
    const Resultat r = compile(*fig.f, "2*pi+3");
    ASSERT_EQ(r.erreur, 0);
    EXPECT_TRUE(r.c.constante);
    EXPECT_DOUBLE_EQ(r.c.constantes.valeurs[0], 2 * 3.141592653589793 + 3);
    // The text afterwards: letters decoded back, the free variables in front.
    const Resultat s = compile(*fig.f, "x;sin(x)+a");
    ASSERT_EQ(s.erreur, 0);
    EXPECT_EQ(s.c.texte.vue(), "xsin(A)+B");
}

TEST(CompilateurFormules, Refus) {
    const Figure fig;
    struct Cas {
        const char* texte;
        G attendu;
        commun::TnumeroPhrase erreur;
    };
    const Cas cas[] = {
        {"2^3^2", G::reel, 573},       {"a/b*c", G::reel, 571},      {"a/b/c", G::reel, 572},
        {"a=b=c", G::relation, 570},   {"vec(u)*2", G::vecteur, 570}, {"vec(u)^3", G::reel, 547},
        {"vec(u)^a", G::reel, 547},    {"A B", G::vecteur, 547},      {"vec(u+w)", G::vecteur, 576},
        {"u", G::vecteur, 568},        {"3.", G::reel, 547},          {"'.5'", G::reel, 547},
        {".5", G::reel, 547},          {"1.2.3", G::reel, 547},       {"a*-1", G::reel, 547},
        {"a^-2", G::reel, 547},        {"X;x+1", G::reel, 615},       {"f+1", G::reel, 564},
        {"XYZ;z", G::reel, 675},       {"XY;y", G::reel, 552},        {"zz+1", G::reel, 521},
        {"a/0", G::reel, 550},         {"(a", G::reel, 646},          {"a)", G::reel, 646},
        {"a,b", G::reel, 578},         {"min(a)", G::reel, 577},      {"f(a", G::reel, 646},
        {"sin()", G::reel, 547},       {"µ(a)", G::reel, 575},        {"sin(a<b)", G::reel, 574},
        {"a+", G::reel, 547},          {"a<b", G::reel, 555},         {"a", G::vecteur, 554},
        {"a+1", G::relation, 606},     {"ln(0)", G::reel, 550},       {"vec(a)", G::vecteur, 576},
        // A user function takes reals only.
        {"g(A,1)", G::reel, 555},      {"g(1,vec(u))+1", G::reel, 555}, {"h(a,A,b)", G::reel, 555},
        {"f(A)", G::reel, 547},
    };
    for (const Cas& k : cas) {
        const Resultat r = compile(*fig.f, k.texte, k.attendu);
        EXPECT_EQ(r.erreur, k.erreur) << k.texte;
    }
    // The name quoted by "#1".
    EXPECT_EQ(compile(*fig.f, "2*u").erreur, 568);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "u");
    EXPECT_EQ(compile(*fig.f, "g(a,b)+h(a,b,c)").erreur, 0);
    EXPECT_EQ(compile(*fig.f, "a+qq2").erreur, 521);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "qq2");
}

TEST(CompilateurFormules, Admis) {
    const Figure fig;
    struct Cas {
        const char* texte;
        G attendu;
        double valeur;
    };
    // Checked by value: an implicit product, parentheses that lift an ambiguity.
    const Cas cas[] = {
        {"(a/b)*c", G::reel, 3.0 / 5 * 7}, {"a*(-1)", G::reel, -3}, {"2pi", G::reel, 2 * 3.141592653589793},
        {"3(a+1)", G::reel, 12},           {"a^(-2)", G::reel, 1.0 / 9}, {"2^10", G::reel, 1024},
        {"µ(a<b)+µ(b<a)", G::reel, 1},     {"min(a,b)*max(a,b)", G::reel, 15}, {"dist(A,B)", G::reel, 5},
        {"vec(A,B)&vec(A,B)", G::reel, 25}, {"a²+1", G::reel, 10},
    };
    for (const Cas& k : cas) {
        commun::TnumeroPhrase erreur = 0;
        EXPECT_DOUBLE_EQ(volfig::valeurExpressionTexte(*fig.f, k.texte, 1, erreur), k.valeur) << k.texte;
        EXPECT_EQ(erreur, 0) << k.texte;
    }
}

// A formula whose coded text passes 80 characters is refused as a whole,
// never compiled from its first 80; a longer text whose words code it within
// 80 is compiled whole.
TEST(CompilateurFormules, QuatreVingtsCaracteres) {
    const Figure fig;
    std::string long81 = "a";
    while (long81.size() < 79) long81 += "+a";
    long81 += "+1";  // 81 characters: its first 80 would be a valid formula
    ASSERT_EQ(long81.size(), 81u);
    EXPECT_EQ(compile(*fig.f, long81).erreur, 547);

    std::string mots;  // 89 characters, 44 once "arccos" is coded
    for (int i = 0; i < 9; ++i) mots += i == 0 ? "arccos(0)" : "+arccos(0)";
    ASSERT_GT(mots.size(), 80u);
    commun::TnumeroPhrase erreur = 0;
    EXPECT_NEAR(volfig::valeurExpressionTexte(*fig.f, mots, 1, erreur), 9 * 3.141592653589793 / 2, 1e-12);
    EXPECT_EQ(erreur, 0);
}

// Each capacity is checked before it is written: the error, and no program.
TEST(CompilateurFormules, Capacites) {
    const Figure fig;
    // One instruction per "!": 40 fit, the 41st does not.
    EXPECT_EQ(compile(*fig.f, "x;x" + std::string(40, '!')).erreur, 0);
    const Resultat r41 = compile(*fig.f, "x;x" + std::string(41, '!'));
    EXPECT_EQ(r41.erreur, 545);
    EXPECT_EQ(r41.c.longueurProgramme, 0);
    // 28 distinct numbers fit, a 29th does not.
    std::string constantes = "x";
    for (int i = 1; i <= 29; ++i) constantes += "+" + std::to_string(i);
    ASSERT_LE(constantes.size(), 80u);
    const Resultat c29 = compile(*fig.f, "x;" + constantes);
    EXPECT_EQ(c29.erreur, 549);
    EXPECT_EQ(c29.c.longueurProgramme, 0);
    EXPECT_EQ(compile(*fig.f, "x;" + constantes.substr(0, constantes.rfind('+'))).erreur, 0);
}

// Object registers end at 80: thirteen points fit (41..79), a fourteenth does
// not; and no more than 26 letters.
TEST(CompilateurFormules, RegistresObjets) {
    auto f = tests::figureVideVolfig();
    for (char n = 'A'; n <= 'N'; ++n) tests::ajoutePoint(*f, std::string(1, n), n, 0, 0);
    const std::string treize = "dist(A,B)+dist(C,D)+dist(E,F)+dist(G,H)+dist(I,J)+dist(K,L)+dist(M,A)";
    EXPECT_EQ(compile(*f, treize).erreur, 0);
    const Resultat r = compile(*f, treize + "+dist(M,N)");
    EXPECT_EQ(r.erreur, 545);
    EXPECT_EQ(r.c.longueurProgramme, 0);

    auto g = tests::figureVideVolfig();
    std::string lettres;
    for (int i = 0; i < 27; ++i) {
        const std::string nom = "r" + std::to_string(i);
        tests::ajoute(*g, G::reel, 1, nom, {1.0});
        lettres += (i ? "+" : "") + nom;
    }
    EXPECT_EQ(compile(*g, lettres).erreur, 545);
}

TEST(CompilateurFormules, ModesEtObjetsNonCalculables) {
    Figure fig;
    fig.f->objets[fig.b].indefini = 1;
    Resultat r;
    r.c.mode = volfig::modeChargementFichier;
    r.c.texte = "a+b";
    volfig::compileExpressionObjet(*fig.f, r.c, false, r.erreur);
    EXPECT_EQ(r.erreur, 421);  // a warning: the program is there
    EXPECT_GT(r.c.longueurProgramme, 0);
    commun::TnumeroPhrase erreur = 0;
    EXPECT_EQ(volfig::valeurExpressionTexte(*fig.f, "a+b", 1, erreur), 0);
    EXPECT_EQ(erreur, 550);
    erreur = 0;
    EXPECT_EQ(volfig::compileTexteExpression(*fig.f, "a+b", 2, erreur, G::reel), nullptr);
    EXPECT_EQ(erreur, 421);

    fig.f->objets[fig.c].etat |= 1u << 2;  // access forbidden
    Resultat interdit;
    interdit.c.mode = volfig::modeChargementFichier;
    interdit.c.texte = "a+c";
    volfig::compileExpressionObjet(*fig.f, interdit.c, false, interdit.erreur);
    EXPECT_EQ(interdit.erreur, 584);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "c");
    EXPECT_EQ(compile(*fig.f, "a+c").erreur, 0);  // mode 1 reads it
}

}  // namespace

namespace {

// The compile of a recurrent sequence's definition, as the definition
// compiler frames it: the sequence's construction and name set around it.
struct SuiteEnDefinition {
    SuiteEnDefinition(volfig::TnumeroConstruction construction, char nom) {
        volfig::suiteEnDefinition = construction;
        volfig::nomSuiteEnDefinition = nom;
    }
    ~SuiteEnDefinition() {
        volfig::suiteEnDefinition = 0;
        volfig::nomSuiteEnDefinition = 0;
    }
    SuiteEnDefinition(const SuiteEnDefinition&) = delete;
    SuiteEnDefinition& operator=(const SuiteEnDefinition&) = delete;
};

// The terms u(n-1) and u(n-2), coded 251 and 252, are free variables like
// any letter: they compile to the same program as letters in their place.
TEST(CompilateurFormules, TermesPrecedentsDUneSuite) {
    const Figure fig;
    struct Cas {
        volfig::TnumeroConstruction construction;
        const char* code;
        const char* lettres;
    };
    const Cas cas[] = {
        {102, "n\xfb;\xfb+1", "nm;m+1"},
        {102, "n\xfb;2*\xfb-n^2", "nm;2*m-n^2"},
        {103, "n\xfb\xfc;\xfb+\xfc*a", "nmk;m+k*a"},
        {103, "n\xfb\xfc;(\xfc-\xfb)/n", "nmk;(k-m)/n"},
    };
    for (const Cas& k : cas) {
        const SuiteEnDefinition suite(k.construction, 'v');
        const Resultat code = compile(*fig.f, k.code), lettres = compile(*fig.f, k.lettres);
        ASSERT_EQ(code.erreur, 0) << k.lettres;
        ASSERT_EQ(lettres.erreur, 0) << k.lettres;
        EXPECT_EQ(octets(code.c), octets(lettres.c)) << k.lettres;
    }
}

// Any other use of the sequence's own name is refused: 566 for a sequence
// of one previous term, 567 for two, the name in "#1"; an object of another
// kind bearing that name must be called with its argument in brackets.
TEST(CompilateurFormules, NomDeLaSuiteEnDefinition) {
    Figure fig;
    tests::ajoute(*fig.f, G::suite, 102, "s", std::vector<double>(8, 0.0));
    struct Cas {
        volfig::TnumeroConstruction construction;
        char nom;
        const char* texte;
        commun::TnumeroPhrase erreur;
    };
    const Cas cas[] = {
        // No object of that name.
        {102, 'v', "n\xfb;v(n-2)+1", 566},
        {103, 'v', "n\xfb\xfc;v+\xfb", 567},
        // A sequence of that name.
        {102, 's', "n\xfb;s(n)+\xfb", 566},
        {103, 's', "n\xfb\xfc;2*s", 567},
        // The vector u bears the name: a call only, which fails later.
        {102, 'u', "n\xfb;u+\xfb", 564},
        {102, 'u', "n\xfb;\xfb+u(n", 547},
        {102, 'u', "n\xfb;u(n)+1", 547},
    };
    for (const Cas& k : cas) {
        const SuiteEnDefinition suite(k.construction, k.nom);
        volfig::argumentMessage1 = "?";
        const Resultat r = compile(*fig.f, k.texte);
        EXPECT_EQ(r.erreur, k.erreur) << k.texte;
        if (k.erreur == 566 || k.erreur == 567) {
            EXPECT_EQ(volfig::argumentMessage1, std::string(1, k.nom)) << k.texte;
        }
    }
    // Outside a sequence's definition the same names are ordinary.
    EXPECT_EQ(compile(*fig.f, "n;v+1").erreur, 521);
    EXPECT_EQ(compile(*fig.f, "n;vec(u)&vec(u)").erreur, 0);
}

}  // namespace
