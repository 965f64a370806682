// Formula values and derivatives. Values are worked out by hand; every
// derivative is checked against a central finite difference of the same
// formula without its prime, computed here.
#include "flatfig/formule/EVANA.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace flatfig {
namespace {

struct Evaluation {
    double valeur;
    bool evaluee;
    std::int32_t erreur;
};

// The formula with its variables x and a set (others at 0).
Evaluation evalue(const std::string& formule, double x = 0, double a = 0) {
    TanalyseFormule analyse(formule);
    analyseFormule(analyse);
    EXPECT_EQ(analyse.erreur, 0) << formule;
    if (const int i = indiceVariable(analyse, "x"); i >= 0) analyse.valeursVariables[static_cast<std::size_t>(i)] = x;
    if (const int i = indiceVariable(analyse, "a"); i >= 0) analyse.valeursVariables[static_cast<std::size_t>(i)] = a;
    const ResultatEvaluation r = evalueAnalyse(analyse);
    return {r.valeur, r.evaluee, erreurCalcul};
}

constexpr double pi = std::numbers::pi;

TEST(EvaluationFormule, ValeursEtErreurs) {
    const struct {
        const char* formule;
        double valeur;
        std::int32_t erreur;
    } cas[] = {
        {"2+3*4-10/4", 11.5, 0},
        {"-x", 0, 0},
        {"pi", pi, 0},
        {"2pi", 2 * pi, 0},
        {"1/0", 0, erreurQuotient},
        {"0/0", 0, erreurQuotient},
        {"10^20*10^20", 0, erreurProduit},
        {"9*10^36+9*10^36", 0, erreurSomme},
        {"-9*10^36-9*10^36", 0, erreurSomme},
        {"sqrt(-1)", 0, erreurRacine},
        {"sqrt(2.25)", 1.5, 0},
        {"ln(0)", 0, erreurLogarithme},
        {"exp(86)", 0, erreurExponentielle},
        {"exp(-86)", 0, 0},
        {"arccos(1.5)", 0, erreurArccos},
        {"arcsin(-2)", 0, erreurArcsin},
        {"arccos(-1)", pi, 0},
        {"arccos(0.5)", pi / 3, 0},
        {"arcsin(-1)", -pi / 2, 0},
        {"arcsin(0.5)", pi / 6, 0},
        {"arctan(1)", pi / 4, 0},
        {"tan(pi/4)", 1, 0},
        {"(-8)^(1/3)", 0, erreurPuissance},
        {"root(3,-8)", -2, 0},
        {"root(2,-4)", 0, erreurRacinePaire},
        {"root(2.5,4)", 0, 0},
        {"root(0,4)", 0, 0},
        {"0^0", 0, erreurPuissance},
        {"0^2.5", 0, 0},
        {"0^(0-1)", 0, erreurPuissance},
        {"(-2)^3", -8, 0},
        {"(-1)^1234567891", -1, 0},
        {"2^(0-2)", 0.25, 0},
        {"4^0.5", 2, 0},
        {"10^36", 1e36, 0},
        {"10^37", 0, erreurPuissance},  // the last product reaches 1e37
        {"2^122", 5316911983139663491615228241121378304.0, 0},
        {"2^123", 0, erreurPuissance},
        // A large exponent costs no loop of products.
        {"1.0000001^1000000000", 0, erreurPuissance},
        {"0.5^100000", 0, 0},
        {"3.7!", 6, 0},
        {"0!", 1, 0},
        {"(-1)!", 0, erreurFactorielle},
        {"33!", 8683317618811886495518194401280000000.0, 0},
        {"34!", 0, erreurProduit},
        {"999999999!", 0, erreurProduit},
        {"int(-2.5)+abs(-2)", -1, 0},
        {"min(3,2)+max(3,2)*10", 32, 0},
        {"2<3", 1, 0},
        {"1=1.00000000001", 1, 0},
        {"1<>1.00000000001", 0, 0},
        {"1<2<3", 1, 0},
        {"3>2>1", 1, 0},
        {"1<3<2", 0, 0},
        {"1<=1<=2", 1, 0},
        {"1<3>2", 1, 0},  // a mixed chain holds when each link does
        {"(2<1)+(1<2)*5", 5, 0},
        {"\xB5(2>1)", 1, 0},
        {"cosh(1)", 0, 0},
        {"(1/0)<5", 0, erreurQuotient},
        {"vec(AB)", 0, erreurSansValeur},
        {"sigma(k=1,3,k)", 0, erreurSansValeur},
        {"integrale(x,0,1,x)", 0, erreurSansValeur},
        {"1+sqrt(-1)+ln(0)", 0, erreurRacine},  // the first fault met is kept
    };
    for (const auto& c : cas) {
        const Evaluation e = evalue(c.formule);
        EXPECT_EQ(e.erreur, c.erreur) << c.formule;
        EXPECT_EQ(e.evaluee, c.erreur == 0) << c.formule;
        EXPECT_NEAR(e.valeur, c.valeur, 1e-12 * std::max(1.0, std::fabs(c.valeur))) << c.formule;
    }
}

TEST(EvaluationFormule, EvalueTexte) {
    double valeur = -1;
    bool analysee = false, evaluee = false;
    evalueTexte("x", valeur, analysee, evaluee);
    EXPECT_TRUE(analysee && evaluee);
    EXPECT_EQ(valeur, 0);
    evalueTexte("pi", valeur, analysee, evaluee);
    EXPECT_EQ(valeur, 3.141592653589793);
    evalueTexte("sqrt(-1)", valeur, analysee, evaluee);
    EXPECT_TRUE(analysee);
    EXPECT_FALSE(evaluee);
    valeur = 7;
    evaluee = true;
    evalueTexte("2*", valeur, analysee, evaluee);
    EXPECT_FALSE(analysee);
    EXPECT_TRUE(evaluee && valeur == 7) << "an unparsed formula leaves the value alone";
}

// Derivatives against (f(x+h) - f(x-h)) / 2h, h = 1e-5: the difference's
// own error is about h^2 f''' (1e-10 here) plus rounding (1e-11), well under
// the stated tolerance of 1e-6.
TEST(EvaluationFormule, DeriveesContreDifferencesFinies) {
    const struct {
        const char* fonction;
        double x;
    } cas[] = {
        {"x^3", 1.5},          {"x^2.5", 2},           {"2^x", 1.3},          {"x^x", 1.7},
        {"sin(x)*cos(x)", 0.7}, {"x/(1+x*x)", 0.8},    {"exp(2x)", 0.4},      {"ln(x)", 2},
        {"sqrt(x)", 3},        {"tan(x)", 0.4},        {"arctan(x)", 0.3},    {"arcsin(x)", 0.3},
        {"arccos(x)", -0.3},   {"abs(x)", -2},         {"min(x,2)", 1},       {"min(x,2)", 3},
        {"max(x*x,2)", 1},     {"max(x*x,2)", 2},      {"root(3,x)", 2},      {"-x^2+pi*x", 1.1},
        {"(x+1)/(x-1)", 3},    {"exp(sin(x))^2", 0.9},
    };
    const double h = 1e-5;
    for (const auto& c : cas) {
        const std::string f = c.fonction;
        const double attendu = (evalue(f, c.x + h).valeur - evalue(f, c.x - h).valeur) / (2 * h);
        const Evaluation d = evalue("(" + f + ")'", c.x);
        EXPECT_TRUE(d.evaluee) << f << " error " << d.erreur;
        EXPECT_NEAR(d.valeur, attendu, 1e-6 * std::max(1.0, std::fabs(attendu))) << f << " at " << c.x;
    }
}

TEST(EvaluationFormule, VariableDeDerivationEtDeriveesSuccessives) {
    EXPECT_EQ(evalue("(x+pi)'", 5).valeur, 1) << "pi is a constant";
    EXPECT_EQ(evalue("(2x)'", 5).valeur, 2);
    EXPECT_EQ(evalue("(x^3)''", 2).valeur, 12);
    EXPECT_EQ(evalue("(x^3)'''", 2).valeur, 6);
    EXPECT_EQ(evalue("(pi^2)'").valeur, 0) << "no variable: every derivative is 0";
    // Two variables: the prime derives by the first one written.
    EXPECT_EQ(evalue("(a*x^2)'", 2, 3).valeur, 4);
    EXPECT_EQ(evalue("(x^2*a)'", 2, 3).valeur, 12);
}

TEST(EvaluationFormule, DeriveeImpossible) {
    for (const char* formule : {"(cosh(x))'", "(sigma(k=1,3,k))'", "(dist(AB))'", "(sin(x,1))'"}) {
        const Evaluation e = evalue(formule, 1);
        EXPECT_EQ(e.erreur, erreurSansValeur) << formule;
        EXPECT_EQ(e.valeur, 0) << formule;
    }
    // ln's derivative is divided by (u > 0)·u: it fails where u <= 0.
    EXPECT_EQ(evalue("(ln(x))'", -1).erreur, erreurQuotient);
    // Each prime may double the tree it derives: forty of them over a product
    // spend the node budget and fail instead of building 2^40 nodes.
    std::string primes(40, '\'');
    EXPECT_EQ(evalue("(x*x*x*x)" + primes, 1.5).erreur, erreurSansValeur);
}

TEST(EvaluationFormule, FauteFlottanteNonGardee) {
    // A variable given a value outside the numbers: the comparisons of the
    // guards raise the invalid flag, read after the evaluation.
    const Evaluation e = evalue("x+1", std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(e.evaluee);
    EXPECT_EQ(e.valeur, 0);
    EXPECT_EQ(e.erreur, erreurFauteFlottante);
    EXPECT_TRUE(evalue("x+1", 2).evaluee) << "the next evaluation starts clean";
}

}  // namespace
}  // namespace flatfig
