// The expression compiler and its services on a small fixture figure: the
// built-in objects of the empty figure plus hand-made objects of every kind a
// formula can name. Expected values are worked out by hand (or with the
// short Python line quoted), never taken from the compiler itself.
#include "flatfig/langage/FXctExpr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/modele/FXprogrammeFigure.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXfonction.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
constexpr double precision = 1e-12;

std::string octets(std::initializer_list<int> liste) {
    std::string s;
    for (int c : liste) s += static_cast<char>(c);
    return s;
}
const std::string mu = octets({181});
const std::string carre = octets({178});

class Fixture {
public:
    Fixture() : f(std::make_unique<TfigureFlatfig>()) {
        initialiseFigureVide(*f);
        a = ajoute(G::reel, "a", {2});
        b = ajoute(G::reel, "b", {3});
        c = ajoute(G::reel, "c", {5});
        A = ajoute(G::point, "A", {1, 2});
        B = ajoute(G::point, "B", {4, 6});
        z = ajoute(G::complexe, "z", {1, 2});
        u = ajoute(G::vecteur, "u", {3, 4});
        ajoute(G::vecteur, "w", {1, 1});
        w = ajoute(G::reel, "w", {10});  // a real and a vector named w: the real is read
        ajoute(G::reel, "k", {1});
        k = ajoute(G::reel, "k", {7});  // two reals named k: the later one
        nd = ajoute(G::reel, "nd", {1});
        f->objets[nd].indefini = true;
        pr = ajoute(G::reel, "pr", {4});
        f->objets[pr].etat = etatAccesInterdit;
        g = ajoute(G::fonctionComplexe, "g", {});
        h = ajoute(G::fonction, "h", {});
        s = ajoute(G::suite, "s", {});
    }
    int ajoute(G genre, const std::string& nom, std::initializer_list<double> valeurs) {
        const int n = ++f->nombreObjets;
        TobjetFlatfig& o = f->objets[n];
        o.genre = genre;
        o.positionNom = static_cast<std::uint16_t>(f->texteNoms.size() + 1);
        o.longueurNom = static_cast<std::uint8_t>(nom.size());
        f->texteNoms += nom;
        o.premiereValeur = static_cast<std::uint16_t>(f->valeursUtilisees + 1);
        for (double v : valeurs) f->valeurs[++f->valeursUtilisees] = v;
        o.nombreValeurs = static_cast<std::uint8_t>(valeurs.size());
        return n;
    }
    std::unique_ptr<TfigureFlatfig> f;
    int a, b, c, A, B, z, u, w, k, nd, pr, g, h, s;
};

// Compiles like a definition: variables from the "x;" prefix, mode 4.
struct Resultat {
    TnumeroPhrase erreur = 0;
    std::unique_ptr<TexpressionCompilee> e;
};
Resultat compile(const Fixture& fx, const std::string& texte, G genre = G::reel, std::uint8_t mode = 4) {
    Resultat r;
    r.e = compileTexteAvecVariables(*fx.f, texte, mode, r.erreur, genre);
    return r;
}

std::vector<int> programme(const TexpressionCompilee& e) {
    return {e.programme.begin(), e.programme.begin() + e.longueurProgramme};
}

TEST(FXctExpr, OctetsDesProgrammes) {
    Fixture fx;
    struct Cas {
        std::string texte;
        G genre;
        std::vector<int> octets;
        std::vector<double> constantes;
    } cas[] = {
        // sin(x)+sin(x): one sine read twice.
        {"x;sin(x)+sin(x)", G::reel, {8, 0, 1, 8, 13, 83, 4, 31, 1, 83, 83}, {}},
        {"x;x^2", G::reel, {8, 0, 1, 8, 3, 1, 4}, {}},
        {"x;x" + carre, G::reel, {8, 0, 1, 8, 3, 1, 4}, {}},
        {"x;x^3", G::reel, {8, 0, 1, 8, 4, 1, 4}, {}},
        {"x;x^4", G::reel, {8, 0, 1, 8, 41, 1, 4, 13}, {4}},
        {"x;x^0.5", G::reel, {8, 0, 1, 8, 42, 1, 4, 13}, {0.5}},
        {"x;x^12", G::reel, {8, 0, 1, 8, 42, 1, 4, 13}, {12}},
        // (-1) is folded only after the power is chosen: the general power.
        {"x;x^(-1)", G::reel, {8, 0, 1, 8, 42, 1, 4, 13}, {-1}},
        {"x;x", G::reel, {8, 0, 1, 1}, {}},
        {"xy;y", G::reel, {8, 0, 2, 2}, {}},
        {"a", G::reel, {8, 1, 0, fx.a}, {}},
        // a-b+c is (a-b)+c.
        {"a-b+c", G::reel, {8, 3, 0, fx.a, fx.b, fx.c, 32, 83, 41, 42, 31, 1, 83, 43}, {}},
        // -x^2 is the negation of x^2.
        {"x;-x^2", G::reel, {8, 0, 1, 8, 3, 83, 4, 1, 1, 83}, {}},
        // 2x + 1: implicit product.
        {"x;2x+1", G::reel, {8, 0, 1, 8, 33, 83, 13, 4, 31, 1, 83, 14}, {2, 1}},
        // Folding: 2*3 becomes the constant 6, the literals 2 and 3 go.
        {"x;x+2*3", G::reel, {8, 0, 1, 8, 31, 1, 4, 13}, {6}},
        // a<b<c: one relation, b read once.
        {"a<b<c", G::relation, {18, 3, 0, fx.a, fx.b, fx.c, 38, 83, 41, 42, 38, 84, 42, 43, 47, 1, 83, 84}, {}},
        // Two points side by side are their distance.
        {"AB", G::reel, {8, 2, 0, fx.A, fx.B, 116, 1, 41, 43}, {}},
        {"vec(A,B)", G::vecteur, {14, 2, 0, fx.A, fx.B, 122, 1, 41, 43}, {}},
        {"vec(u)", G::vecteur, {14, 1, 0, fx.u}, {}},
        // A real argument of a function of C into C is made complex first, and
        // stays so although it is a constant; then "+0*i" keeps the kind.
        {"g(2)", G::complexe, {35, 1, 0, fx.g, 94, 83, 13, 201, 85, 2, 83, 84, 57, 87, 14, 81, 53, 1, 85, 87}, {2, 0}},
        // A call of the second object read has opcode 202.
        {"x;a*h(x)", G::reel, {8, 2, 1, fx.a, fx.h, 8, 202, 83, 1, 4, 33, 1, 41, 83}, {}},
    };
    for (const Cas& c : cas) {
        const Resultat r = compile(fx, c.texte, c.genre);
        ASSERT_EQ(r.erreur, 0) << c.texte;
        EXPECT_FALSE(r.e->estConstante) << c.texte;
        EXPECT_EQ(programme(*r.e), c.octets) << c.texte;
        ASSERT_EQ(r.e->dernierRegistreConstant, 12 + c.constantes.size()) << c.texte;
        for (std::size_t i = 0; i < c.constantes.size(); ++i) EXPECT_EQ(r.e->constantes[i], c.constantes[i]) << c.texte;
    }
}

TEST(FXctExpr, ExpressionsConstantes) {
    Fixture fx;
    struct Cas {
        const char* texte;
        double valeur;
    } cas[] = {{"2+3", 5}, {"pi", std::numbers::pi}, {"-2", -2}, {"+2", 2}, {"(7)", 7}, {"2*3+4*5", 26},
               {"sqrt(16)", 4}, {"5!", 120}, {"2^10", 1024}};
    for (const Cas& c : cas) {
        const Resultat r = compile(fx, c.texte);
        ASSERT_EQ(r.erreur, 0) << c.texte;
        EXPECT_TRUE(r.e->estConstante) << c.texte;
        EXPECT_EQ(r.e->dernierRegistreConstant, 13) << c.texte;
        EXPECT_NEAR(r.e->constantes[0], c.valeur, precision) << c.texte;
        EXPECT_EQ(r.e->longueurProgramme, 0) << c.texte;
    }
}

double valeur(const Fixture& fx, const std::string& texte, TnumeroPhrase& erreur) {
    double v = -1;
    erreur = 0;
    valeurExpressionTexte(*fx.f, texte, 1, erreur, v);
    return v;
}

TEST(FXctExpr, ValeursReelles) {
    Fixture fx;  // a = 2, b = 3, c = 5, A(1, 2), B(4, 6), u = (3, 4), k = 7, w = 10
    const double e = std::exp(1.0);
    struct Cas {
        std::string texte;
        double valeur;
    } cas[] = {
        {"a-b+c", 4}, {"a*b/c", 1.2}, {"(a/b)*c", 10.0 / 3}, {"-a^2", -4}, {"a^b", 8}, {"c!", 120},
        {"a" + carre, 4}, {"2a", 4}, {"2(a+1)", 6}, {"(a)(b)", 6}, {"a b", 6}, {"2sin(pi/6)", 1},
        {"sqrt(a+14)", 4}, {"rac(a+14)", 4}, {"abs(a-c)", 3}, {"cos(a-2)", 1}, {"tan(pi/4)", 1},
        {"exp(a)", e * e}, {"int(a+0.5)", 2}, {"int(-a-0.5)", -3}, {"ln(exp(b))", 3},
        {"arccos(a-2)", std::numbers::pi / 2}, {"arcsin(a-1)", std::numbers::pi / 2},
        {"arctan(a-1)", std::numbers::pi / 4}, {"min(a,b)", 2}, {"max(a,b)", 3}, {"Anp(c,a)", 20},
        {"cnp(c,a)", 10}, {"cosh(a-2)", 1}, {"sinh(a-2)", 0}, {"tanh(a-2)", 0}, {"arccosh(a-1)", 0},
        {"arcsinh(a-2)", 0}, {"arctanh(a-2)", 0},
        // python: math.asinh(2) = 1.4436354751788103
        {"arcsinh(a)", 1.4436354751788103},
        {"a/b", 2.0 / 3}, {"b^(-1)", 1.0 / 3},
        {mu + "(a<b<c)", 1}, {mu + "(a<c<b)", 0}, {mu + "(a<=a<b)", 1}, {mu + "(c>b>=b)", 1},
        {mu + "(a<b et b<c)", 1}, {mu + "(a>b ou b<c)", 1}, {mu + "(non(a<b))", 0}, {mu + "(a=2)", 1},
        {mu + "(a<>2)", 0},
        // Names: the longest first, kinds in order, the later of two reals.
        {"w", 10}, {"k", 7}, {"2k", 14}, {"time+1", 1},
        // Vectors and points, in the unit 1.
        {"AB", 5}, {"dist(A,B)", 5}, {"norm(vec(u))", 5}, {"vec(u)&vec(u)", 25}, {"vec(u)" + carre, 25},
        {"vec(u)^2", 25}, {"norm(vec(A,B))", 5}, {"vec(i)&vec(j)", 0}, {"norm(vec(i))", 1},
        {"norm(vec(u)+vec(A,B))", 10}, {"norm(2*vec(u))", 10}, {"norm(vec(u)/2)", 2.5}, {"norm(-vec(u))", 5},
        {"re(z)", 1}, {"im(z)", 2}, {"abs(z)", std::sqrt(5.0)}, {"arg(z)", std::atan2(2.0, 1.0)},
        {"re(z*z)", -3}, {"im(z*z)", 4},
    };
    for (const Cas& c : cas) {
        TnumeroPhrase erreur = 0;
        const double v = valeur(fx, c.texte, erreur);
        EXPECT_EQ(erreur, 0) << c.texte;
        EXPECT_NEAR(v, c.valeur, 1e-12) << c.texte;
    }
}

TEST(FXctExpr, ValeursComplexes) {
    Fixture fx;  // z = 1 + 2i
    struct Cas {
        std::string texte;
        double re, im;
    } cas[] = {
        {"z*z", -3, 4}, {"z+1", 2, 2}, {"1-z", 0, -2}, {"conj(z)", 1, -2}, {"2i", 0, 2}, {"i*i", -1, 0},
        {"z/z", 1, 0}, {"1/z", 0.2, -0.4}, {"z/2", 0.5, 1}, {"-z", -1, -2}, {"z" + carre, -3, 4},
        {"z^2", -3, 4}, {"exp(i*pi)", -1, 0}, {"abs(z)", std::sqrt(5.0), 0}, {"a", 2, 0}, {"z", 1, 2},
        {"(1+i)(1-i)", 2, 0},
        // python: cmath.cos(1+2j) = (2.0327230070196656-3.0518977991518j)
        {"cos(z)", 2.0327230070196656, -3.0518977991518},
    };
    for (const Cas& c : cas) {
        TnumeroPhrase erreur = 0;
        double re = -1, im = -1;
        valeurComplexeExpressionTexte(*fx.f, c.texte, 1, erreur, im, re);
        EXPECT_EQ(erreur, 0) << c.texte;
        EXPECT_NEAR(re, c.re, 1e-12) << c.texte;
        EXPECT_NEAR(im, c.im, 1e-12) << c.texte;
    }
}

TEST(FXctExpr, Refus) {
    Fixture fx;
    struct Cas {
        std::string texte;
        G genre;
        TnumeroPhrase erreur;
        const char* cite;  // argumentMessage1 after the error, or null
    } cas[] = {
        {"a/b*c", G::reel, 571, nullptr},
        {"a/b/c", G::reel, 572, nullptr},
        {"a^b^c", G::reel, 573, nullptr},
        {"a<b<c<a", G::relation, 570, nullptr},
        {"a<b>c", G::relation, 570, nullptr},
        {"vec(u)*a", G::vecteur, 570, nullptr},
        {"2*-3", G::reel, 547, nullptr},
        {"x;x^-1", G::reel, 547, nullptr},
        {"", G::reel, 547, nullptr},
        {"+", G::reel, 547, nullptr},
        {"*", G::reel, 547, nullptr},
        {"a+", G::reel, 547, nullptr},
        {"1.2.3", G::reel, 547, nullptr},
        {"a non b", G::relation, 547, nullptr},
        {"ha", G::reel, 564, nullptr},
        {"min(a)", G::reel, 577, nullptr},
        {"min(a,b,c)", G::reel, 578, nullptr},
        {"a,b", G::reel, 578, nullptr},
        {"1/0", G::reel, 550, nullptr},
        {"a/0", G::reel, 550, nullptr},
        {"ln(0)", G::reel, 550, nullptr},
        {"(a+b", G::reel, 646, nullptr},
        {"a+b)", G::reel, 646, nullptr},
        {"u+a", G::reel, 568, "u"},
        // A variable of kind vector written bare: its own letter is quoted.
        {"v;v", G::vecteur, 568, "v"},
        {"yy", G::reel, 521, "yy"},
        {"eeeeeeeeeee", G::reel, 521, "eeeeeeeeeee"},
        {"x+1", G::reel, 521, "x"},
        {"X;x+1", G::reel, 615, "x"},
        {"XY;X+y", G::reel, 552, "y"},
        {"pr+1", G::reel, 584, "pr"},
        // "§" is no operator of the plane: it is left inside a name or a
        // number (547), or after a call, which is then malformed (564).
        {"a" + octets({167}) + "b", G::reel, 547, nullptr},
        {"2" + octets({167}) + "3", G::reel, 547, nullptr},
        {"vec(u)" + octets({167}) + "vec(u)", G::vecteur, 564, nullptr},
        {"sin(a)" + octets({167}) + "b", G::reel, 564, nullptr},
        {"sin(a<b)", G::reel, 574, nullptr},
        {mu + "(a)", G::reel, 575, nullptr},
        {"vec(a)", G::vecteur, 576, nullptr},
        {"a<b", G::reel, 555, nullptr},
        {"a", G::vecteur, 554, nullptr},
        {"a+1", G::relation, 606, nullptr},
        {"wxyz;w", G::reel, 547, nullptr},
        // Seventeen distinct numbers.
        {"1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17", G::reel, 549, nullptr},
        // An undefined object read by a checking caller: a warning, no record.
        {"nd+1", G::reel, 421, nullptr},
    };
    for (const Cas& c : cas) {
        argumentMessage1.clear();
        const Resultat r = compile(fx, c.texte, c.genre);
        EXPECT_EQ(r.erreur, c.erreur) << c.texte;
        EXPECT_EQ(r.e, nullptr) << c.texte;
        if (c.cite != nullptr) {
            EXPECT_EQ(argumentMessage1.texte(), c.cite) << c.texte;
        }
    }
    // Mode 1 reads forbidden objects; an undefined one makes the value fail.
    TnumeroPhrase erreur = 0;
    EXPECT_EQ(valeur(fx, "pr+1", erreur), 5);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(valeur(fx, "nd+1", erreur), 0);
    EXPECT_EQ(erreur, 550);
    EXPECT_EQ(valeur(fx, "nd", erreur), 0);
    EXPECT_EQ(erreur, 550);
}

TEST(FXctExpr, SuiteEnCoursDeDefinition) {
    Fixture fx;
    constructionSuiteEnCours = 102;
    nomSuiteEnCours = 's';
    Resultat r = compile(fx, "n;s(n)+1");
    EXPECT_EQ(r.erreur, 566);
    EXPECT_EQ(argumentMessage1.texte(), "s");
    constructionSuiteEnCours = 103;
    nomSuiteEnCours = 't';  // not yet an object
    r = compile(fx, "n;t(n)");
    EXPECT_EQ(r.erreur, 567);
    constructionSuiteEnCours = 0;
    nomSuiteEnCours = 0;
}

TEST(FXctExpr, LimitesDeTaille) {
    Fixture fx;
    std::vector<int> reels, points;
    for (int i = 1; i <= 27; ++i) reels.push_back(fx.ajoute(G::reel, "r" + std::to_string(i), {1}));
    for (int i = 1; i <= 21; ++i) points.push_back(fx.ajoute(G::point, "q" + std::to_string(i), {0, 0}));
    auto somme = [](const std::string& prefixe, int n, const std::string& suffixe) {
        std::string t;
        for (int i = 1; i <= n; ++i) t += (i > 1 ? "+" : "") + prefixe + std::to_string(i) + suffixe;
        return t;
    };
    // 26 names are accepted, the 27th is refused; 21 points overflow 41..80.
    EXPECT_EQ(compile(fx, somme("r", 26, "")).erreur, 0);
    EXPECT_EQ(compile(fx, somme("r", 27, "")).erreur, 545);
    EXPECT_EQ(compile(fx, somme("q", 21, "")).erreur, 545);
    // 26 factorials and 25 sums: 51 instructions for a work form of 40.
    EXPECT_EQ(compile(fx, somme("r", 26, "!")).erreur, 545);
    // A letter text of 80 characters compiles; of 81 it is refused, not cut.
    std::string t79 = "a", t81 = "a";
    for (int i = 0; i < 39; ++i) t79 += "+a";
    for (int i = 0; i < 40; ++i) t81 += "+a";
    TnumeroPhrase erreur = 0;
    EXPECT_EQ(valeur(fx, t79, erreur), 80);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(compile(fx, t81).erreur, 547);
    // Read as a complex number the same text gains "+0*i" for its kind: the
    // limit is the written text's, not the addition's.
    // a + 0...01 = 3, in 80 and 81 characters.
    double re = -1, im = -1;
    valeurComplexeExpressionTexte(*fx.f, "a+" + std::string(77, '0') + "1", 1, erreur, im, re);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(re, 3);
    EXPECT_EQ(im, 0);
    valeurComplexeExpressionTexte(*fx.f, "a+" + std::string(78, '0') + "1", 1, erreur, im, re);
    EXPECT_EQ(erreur, 547);
    // An argument of more than 80 characters inside a function.
    EXPECT_EQ(compile(fx, "sin(" + t81 + ")").erreur, 547);
    // Nested 200 deep, 1,000 characters, a lone operator: an error, no crash.
    const std::string profond = std::string(200, '(') + "a" + std::string(200, ')');
    EXPECT_GT(compile(fx, profond).erreur, 516);
    EXPECT_EQ(valeur(fx, profond, erreur), 0);
    EXPECT_GT(erreur, 516);
    std::string mille;
    while (mille.size() < 1000) mille += "time+";
    mille += "1";
    EXPECT_EQ(valeur(fx, mille, erreur), 0);
    EXPECT_EQ(erreur, 547);
    for (const std::string& seul : {std::string("-"), std::string("!"), std::string("^"), std::string("<"),
                                    std::string("("), std::string(")"), std::string(","), std::string("."),
                                    std::string("/"), carre, octets({246})})
        EXPECT_GT(compile(fx, seul).erreur, 516) << seul;
}

TEST(FXctExpr, FormeLettresApresCompilation) {
    Fixture fx;
    Resultat r = compile(fx, "x;2x+sin(a)+b" + carre);
    ASSERT_EQ(r.erreur, 0);
    // The variables' letters, then the letter form with names written out.
    EXPECT_EQ(r.e->texteExpression.texte(), "x2A+sin(B)+C" + carre);
    EXPECT_TRUE(!r.e->uniteLongueurRequise);
    r = compile(fx, "AB+1");
    ASSERT_EQ(r.erreur, 0);
    EXPECT_TRUE(r.e->uniteLongueurRequise);
    EXPECT_EQ(r.e->operateurPrincipal, '+');
}

// A real and points named A and B: 2AB reads the real.
TEST(FXctExpr, NomLePlusLongDAbord) {
    Fixture fx;
    const int ab = fx.ajoute(G::reel, "AB", {0.25});
    const Resultat r = compile(fx, "2AB");
    ASSERT_EQ(r.erreur, 0);
    EXPECT_EQ(r.e->nombreObjets, 1);
    EXPECT_EQ(r.e->objetsReferences[0], ab);
    EXPECT_FALSE(r.e->uniteLongueurRequise);
    // A variable x and an object xy: xy is the object, x alone the variable.
    const int xy = fx.ajoute(G::reel, "xy", {3});
    const Resultat r2 = compile(fx, "x;xy*x");
    ASSERT_EQ(r2.erreur, 0);
    EXPECT_EQ(r2.e->objetsReferences[0], xy);
    EXPECT_EQ(programme(*r2.e), (std::vector<int>{8, 1, 1, xy, 8, 33, 1, 41, 4}));
}

// The calls of a figure program reach the record of the user function.
TEST(FXctExpr, AppelsDeFonctionsUtilisateur) {
    Fixture fx;
    TnumeroPhrase erreur = 0;
    double re = 0, im = 0;
    // An object without function record cannot be called.
    valeurComplexeExpressionTexte(*fx.f, "g(2)", 1, erreur, im, re);
    EXPECT_EQ(erreur, 550);
    // g(z) = z²: head kind 35, no object, one complex variable; 69 squares registers 4, 5 into 1, 2.
    const int emplacement = creeFonctionPourObjet(*fx.f, 188);
    ASSERT_NE(emplacement, 0);
    fx.f->objets[fx.g].fonction = static_cast<std::uint8_t>(emplacement);
    TfonctionNumerique& g = *fx.f->tableFonctions->fonctions[emplacement];
    const std::uint8_t programme[] = {35, 0, 1, 35, 69, 1, 4};
    ASSERT_TRUE(chargeProgramme(g.calcul, programme, sizeof programme));
    g.resultatComplexe = true;
    erreur = 0;
    valeurComplexeExpressionTexte(*fx.f, "g(2)", 1, erreur, im, re);
    EXPECT_EQ(erreur, 0);
    EXPECT_NEAR(re, 4, precision);
    EXPECT_NEAR(im, 0, precision);
    valeurComplexeExpressionTexte(*fx.f, "g(z)", 1, erreur, im, re);
    EXPECT_NEAR(re, -3, precision);
    EXPECT_NEAR(im, 4, precision);
    // The second cos(z) merges into the first: the call must read both parts
    // of the first one. python: c = cmath.cos(1+2j); 2*c + c*c
    //   = (-1.1166713391611998-18.511121341120692j)
    valeurComplexeExpressionTexte(*fx.f, "2*cos(z)+g(cos(z))", 1, erreur, im, re);
    EXPECT_EQ(erreur, 0);
    EXPECT_NEAR(re, -1.1166713391611998, 1e-12);
    EXPECT_NEAR(im, -18.511121341120692, 1e-12);
}

TEST(FXctExpr, EquationsDeDroites) {
    Fixture fx;
    std::array<TexpressionCompilee, 4> codes;
    std::array<double, 40> valeurs{};
    std::uint16_t etat = 0;
    TnumeroPhrase erreur = 0;
    compileEquationDroite(*fx.f, 145, "2X+3Y=6;d", 1, codes, valeurs, etat, erreur);
    ASSERT_EQ(erreur, 0);
    EXPECT_TRUE(codes[1].estConstante && codes[2].estConstante && codes[3].estConstante);
    EXPECT_EQ(valeurs[4], -4);
    EXPECT_EQ(valeurs[5], -3);
    EXPECT_EQ(valeurs[6], -6);
    // An equation reading an object: f(1,0) = a - 1 stays a program.
    compileEquationDroite(*fx.f, 145, "X-Y=a", 1, codes, valeurs, etat, erreur);
    ASSERT_EQ(erreur, 0);
    const auto p = creeProgrammeCalcul(*fx.f, codes[1]);
    executeProgrammeFigure(*p, p->erreur);
    EXPECT_EQ(p->calcul.registres[1], -1);

    // Fourteen more reals r1..r14 = 1..14: with X and Y they take the letters
    // A to P, so r14r7 is written PI in the letter text: still r14 times r7
    // for the three coefficients, not pi. f = X + (1 + ... + 13) + 14*7 - Y.
    {
        Fixture fr;
        std::string gauche = "X";
        for (int i = 1; i <= 14; ++i) fr.ajoute(G::reel, "r" + std::to_string(i), {static_cast<double>(i)});
        for (int i = 1; i <= 13; ++i) gauche += "+r" + std::to_string(i);
        erreur = 0;
        compileEquationDroite(*fr.f, 145, gauche + "+r14r7=Y", 1, codes, valeurs, etat, erreur);
        ASSERT_EQ(erreur, 0);
        const double attendus[3] = {1 + 91 + 98, 91 + 98 - 1, 91 + 98};
        for (std::size_t r = 1; r < 4; ++r) {
            const auto q = creeProgrammeCalcul(*fr.f, codes[r]);
            executeProgrammeFigure(*q, q->erreur);
            EXPECT_EQ(q->erreur, 0) << r;
            EXPECT_EQ(q->calcul.registres[1], attendus[r - 1]) << r;
        }
    }

    // Sides up to 80 characters: a right side "0" adds nothing to the left
    // one, and X and Y given their values do not lengthen it past the limit.
    struct Long {
        std::string texte;
        TnumeroPhrase erreur;
        double f10, f01, f00;
    } longues[] = {
        // 0...01 is 1: f = X + 1.
        {"X+" + std::string(74, '0') + "1=0", 0, 2, 1, 1},
        // f = 19X + Y - 1 written as 19 terms in X: 19 - 1, 1 - 1, -1.
        {[] {
             std::string t = "X";
             for (int i = 0; i < 18; ++i) t += "+X";
             return t + "+Y-1=0";
         }(),
         0, 18, 0, -1},
        {"X+" + std::string(78, '0') + "1=0", 547, 0, 0, 0},
        // A leading '+' on a variable keeps the first degree.
        {"+X+Y=1", 0, 0, 0, -1},
        {"Y=+X", 0, -1, 1, 0},
    };
    for (const Long& l : longues) {
        erreur = 0;
        valeurs.fill(0);
        compileEquationDroite(*fx.f, 145, l.texte, 1, codes, valeurs, etat, erreur);
        EXPECT_EQ(erreur, l.erreur) << l.texte;
        EXPECT_EQ(valeurs[4], l.f10) << l.texte;
        EXPECT_EQ(valeurs[5], l.f01) << l.texte;
        EXPECT_EQ(valeurs[6], l.f00) << l.texte;
    }

    struct Cas {
        TnumeroConstruction construction;
        const char* texte;
        TnumeroPhrase erreur;
        std::uint16_t etat;
    } cas[] = {
        {145, "X*Y=1", 594, 0},       {145, "X<1", 617, 0},          {145, "X+1", 617, 0},
        {145, "sin(X)+Y=0", 594, 0},  {145, "1/X=2", 594, 0},         {174, "X+Y>1", 0, etatModeAlternatif},
        {174, "X+Y<1", 0, 0},         {174, "X>=Y", 0, etatModeAlternatif | etatPilotageInterdit},
        {174, "X<=Y", 0, etatPilotageInterdit}, {174, "X*Y<1", 616, 0}, {174, "X+Y=1", 618, 0},
        {174, "X+Y", 618, 0},
    };
    for (const Cas& c : cas) {
        erreur = 0;
        etat = etatModeAlternatif | etatPilotageInterdit;
        if (c.erreur != 0 && c.construction == 145) etat = 0;
        compileEquationDroite(*fx.f, c.construction, c.texte, 1, codes, valeurs, etat, erreur);
        EXPECT_EQ(erreur, c.erreur) << c.texte;
        if (c.erreur == 0 || c.erreur == 616) {
            EXPECT_EQ(etat, c.etat) << c.texte;
        }
    }
}

TEST(FXctExpr, RemplacementDesVal) {
    Fixture fx;
    struct Cas {
        const char* texte;
        const char* attendu;
        bool echec;
    } cas[] = {
        {"x=val(1/3,2)!", "x=0.33!", false},
        {"val(2)", "2", false},
        {"val(a+b) et val(c/2,1)", "5 et 2.5", false},
        {"val(1/3,11)", "val(1/3,11)", true},
        {"val()", "val()", false},
        {"val(1,)", "val(1,)", false},
        {"val(1/0)", "val(1/0)", true},
        {"val(2", "val(2", false},
    };
    for (const Cas& c : cas) {
        Chaine255 t(c.texte);
        bool echec = false;
        remplaceValDansTexte(*fx.f, t, 255, echec);
        EXPECT_EQ(t.texte(), c.attendu) << c.texte;
        EXPECT_EQ(echec, c.echec) << c.texte;
    }
}

TEST(FXctExpr, FormesMathematiques) {
    Fixture fx;
    struct Cas {
        std::string texte;
        std::string attendu;
    } cas[] = {
        {"x;2x+a", "\\2x+a;s:x,a\\"},
        {"x;h(x)+k", "\\h(x)+k;s:x,k;f:h\\"},
        {"conj(z)", "\\bar(z)\\"},
        {"Anp(5,2)*a", "\\Anp(5,2)*a;s:a\\"},
        {";uu(n-1)+1", "\\u_(n-1)+1;s:u,n\\"},
        {"x;x" + carre, "\\x^2;s:x\\"},
    };
    for (const Cas& c : cas) {
        Chaine255 t(c.texte);
        TnumeroPhrase erreur = 0;
        texteMathDefinition(*fx.f, t, 255, erreur);
        EXPECT_EQ(erreur, 0) << c.texte;
        EXPECT_EQ(t.texte(), c.attendu) << c.texte;
    }
    // A text in error is left as it was.
    Chaine255 t("yy+1");
    TnumeroPhrase erreur = 0;
    texteMathDefinition(*fx.f, t, 255, erreur);
    EXPECT_EQ(erreur, 521);
    EXPECT_EQ(t.texte(), "yy+1");

    Chaine255 m("\\val(a)\\ et val(a+1,2)");
    remplaceValEtSeparateurs(*fx.f, m, 255);
    EXPECT_EQ(m.texte(), "\\\xABval(a)\xBB\\ et val(\\a+1;s:a\\,\\2\\)");
    // An empty val() stops the replacement there, as in a display text.
    Chaine255 vide("val() val(a)");
    remplaceValEtSeparateurs(*fx.f, vide, 255);
    EXPECT_EQ(vide.texte(), "val() val(a)");
    // A text past the capacity it is given: the decimals' form is cut away
    // with the expression behind it, and nothing is read past the end.
    Chaine255 long_(std::string(140, 'x') + "val(a,2)");
    remplaceValEtSeparateurs(*fx.f, long_, 100);
    EXPECT_EQ(long_.texte(), std::string(100, 'x'));
}

}  // namespace
}  // namespace flatfig
