// The formula parser: formula texts against the shape of their tree, printed
// in a compact form, or against the error code of the first fault.
//   (a+b)    operation (genre 0), relations and "et"/"ou" spelt out
//   {x}      parentheses written in the formula (genre 5)
//   sin[x]   call of a function of one to four arguments; "?" an empty argument
//   (-x) (x!) (x') (non x)   unary nodes
//   dist[AB] the literal argument of dist
//   vec[AB]  a vector given by name; the other vector kinds print as V and
//            their genre byte: V252[2,vec[u]], V254+[..], V255-[..], V251[..], V250[..]
#include "flatfig/formule/Arbana.h"

#include <gtest/gtest.h>

#include <string>

namespace flatfig {
namespace {

std::string forme(const TanalyseFormule& a, const TnoeudFormule* n);

std::string operateur(std::uint8_t code) {
    switch (code) {
    case codeSuperieurOuEgal: return ">=";
    case codeInferieurOuEgal: return "<=";
    case codeDifferent: return "<>";
    case codeEt: return " et ";
    case codeOu: return " ou ";
    case codeProduitScalaire: return "&";
    case codeProduitVectoriel: return "\xA7";
    default: return std::string(1, static_cast<char>(code));
    }
}

std::string arguments(const TanalyseFormule& a, const TnoeudFormule* n, int nombre) {
    std::string s = "[";
    for (int i = 0; i < nombre; ++i) s += (i > 0 ? "," : "") + forme(a, n->fils[static_cast<std::size_t>(i)]);
    return s + "]";
}

std::string forme(const TanalyseFormule& a, const TnoeudFormule* n) {
    if (n == nullptr) return "<nil>";
    const std::string nom = std::string(nomDeFonction(a, n->code));
    switch (n->genre) {
    case genreOperation: return "(" + forme(a, n->fils[0]) + operateur(n->code) + forme(a, n->fils[1]) + ")";
    case genreFonction1: return nom + arguments(a, n, 1);
    case genreFonction2: return nom + arguments(a, n, 2);
    case genreFonction3: return nom + arguments(a, n, 3);
    case genreFonction4: return nom + arguments(a, n, 4);
    case genreVariable: return n->code == codeArgumentVide ? "?" : nomDeVariable(a, n->code);
    case genreNombre: return n->texte.texte();
    case genreUnaire:
        if (n->code == '!' || n->code == '\'') return "(" + forme(a, n->fils[0]) + operateur(n->code) + ")";
        if (n->code == codeNon) return "(non " + forme(a, n->fils[0]) + ")";
        return "(" + operateur(n->code) + forme(a, n->fils[0]) + ")";
    case genreParentheses: return "{" + forme(a, n->fils[0]) + "}";
    case genreArgumentDist: return "dist[" + n->texte.texte() + "]";
    case genreVecteurNomme: return "vec[" + n->texte.texte() + "]";
    case genreSigneVecteur:
    case genreOperationVecteurs:
        return "V" + std::to_string(n->genre & 0xFF) + operateur(n->code) +
               arguments(a, n, n->genre == genreSigneVecteur ? 1 : 2);
    case genreParenthesesVecteur: return "V251" + arguments(a, n, 1);
    default: return "V" + std::to_string(n->genre & 0xFF) + arguments(a, n, 2);
    }
}

struct Cas {
    const char* formule;
    const char* arbre;  // null when the parse fails
    int erreur;
};

// Every operator, function, bracket form and markup of the notation.
const Cas casAnalyse[] = {
    // operators and their grouping
    {"a+b-c", "((a+b)-c)", 0},
    {"-a+b", "((-a)+b)", 0},
    {"+a", "(+a)", 0},
    {"a*b/c", "((a*b)/c)", 0},
    {"a/b*c", nullptr, 14},
    {"a/b/c", nullptr, 14},
    {"a+b*c^2", "(a+(b*(c^2)))", 0},
    {"a_1", "(a_1)", 0},
    {"x^2^3", nullptr, 14},
    {"a_1^2", nullptr, 14},
    {"x^-1", nullptr, 121},
    {"x^(a<b)", nullptr, 29},
    {"x!", "(x!)", 0},
    {"3!x", "((3!)*x)", 0},
    {"f''", "((f')')", 0},
    {"(a+b)'", "({(a+b)}')", 0},
    {"x'!", nullptr, 17},
    // relations, chains and logic
    {"x<y<z", "((x<y)<z)", 0},
    {"a>=b", "(a>=b)", 0},
    {"a<=b", "(a<=b)", 0},
    {"a<>b", "(a<>b)", 0},
    {"a=b", "(a=b)", 0},
    {"a<b et c<d ou e=f", "((a<b) et ((c<d) ou (e=f)))", 0},
    {"a<b ET c", nullptr, 28},
    {"a<b non (c<d)", "(a<b)", 0},
    {"a<b non c", nullptr, 29},
    {"non (a<b)", nullptr, 121},
    // implicit products
    {"2x", "(2*x)", 0},
    {"2(a+b)", "(2*{(a+b)})", 0},
    {"(a)(b)", "({a}*{b})", 0},
    {"x sin(t)", "(x*sin[t])", 0},
    {"sin x", "(((s*i)*n)*x)", 0},
    {"(a)2", "({a}*2)", 0},
    {"23", "23", 0},
    // function names, keywords and letters
    {"SIN(x)+Sin(x)", "(sin[x]+sin[x])", 0},
    {"PI+Pi+~p", "((~p+~p)+~p)", 0},
    {"2pi", "(2*~p)", 0},
    {"inf+INFINI", "(~\xA5+~\xA5)", 0},
    {"~a~b", "(~a*~b)", 0},
    {"rac(x)", "sqrt[x]", 0},
    {"x\xB2", "(x^2)", 0},
    {"sin", "((s*i)*n)", 0},
    // every built-in function, each in the argument form it takes
    {"arccosh(x)+arcsinh(x)+arctanh(x)", "((arccosh[x]+arcsinh[x])+arctanh[x])", 0},
    {"arccos(x)+arcsin(x)+arctan(x)", "((arccos[x]+arcsin[x])+arctan[x])", 0},
    {"abs(x)+cosh(x)+sinh(x)+tanh(x)", "(((abs[x]+cosh[x])+sinh[x])+tanh[x])", 0},
    {"cos(x)+tan(x)+exp(x)+int(x)+ln(x)", "((((cos[x]+tan[x])+exp[x])+int[x])+ln[x])", 0},
    {"sqrt(x)+norm(x)+bar(x)+fleche(x)", "(((sqrt[x]+norm[x])+bar[x])+fleche[x])", 0},
    {"hat(x)+arcor(x)+arc(x)+arg(x)+re(x)+im(x)+conj(x)",
     "((((((hat[x]+arcor[x])+arc[x])+arg[x])+re[x])+im[x])+conj[x])", 0},
    {"min(a,b)+max(a,b)", "(min[a,b]+max[a,b])", 0},
    {"anp(n,p)cnp(n,p)", "(anp[n,p]*cnp[n,p])", 0},
    {"root(3,x)", "root[3,x]", 0},
    {"angle(u,v)", "angle[u,v]", 0},
    {"dist(AB)", "dist[AB]", 0},
    {"dist(ABCDEFGHIJKL)", "dist[ABCDEFGHIJ]", 0},
    {"sigma(k=1,n,k^2)", "sigma[(k=1),n,(k^2)]", 0},
    {"sigma(k=1,,k^2)", "sigma[(k=1),?,(k^2)]", 0},
    {"prod(k=1,n,k)", "prod[(k=1),n,k]", 0},
    {"lim(x,0,f)", "lim[x,0,f]", 0},
    {"lim(x,,f)", nullptr, 9},
    {"integrale(f,a,b,x)", "integrale[f,a,b,x]", 0},
    {"integrale(,,,)", "integrale[?,?,?,?]", 0},
    {"sin(a,b)", "sin[a,b]", 0},
    {"sin(a,b,c)", "sin[a,b,c]", 0},
    {"\xB5(x>0)", "\xB5[(x>0)]", 0},
    {"\xB5(x)", nullptr, 7},
    // function argument errors
    {"sin(a,b,c,d)", nullptr, 33},
    {"sin(a b", nullptr, 1},
    {"sin(a<b)", nullptr, 35},
    {"sin((a<b))", nullptr, 30},
    {"min(a)", nullptr, 8},
    {"min((a<b),c)", nullptr, 31},
    {"root(2,x", nullptr, 1},
    {"sigma(k=1,n,(k<2))", nullptr, 33},
    {"sigma(k=1 n)", nullptr, 8},
    {"integrale((a<b),,,)", nullptr, 34},
    {"integrale(a,b,c)", nullptr, 8},
    // parentheses and the end of the formula
    {"(a+b", nullptr, 1},
    {"a)(b", nullptr, 17},
    {"((a))", "{{a}}", 0},
    {"(a<b)", "{(a<b)}", 0},
    {"", nullptr, 2},
    {"   ", nullptr, 2},
    {"x+", nullptr, 121},
    {"x\xFFy", nullptr, 17},
    {"$a", nullptr, 121},
    {".5", nullptr, 121},
    // numbers
    {"123456789012345", "1234567890", 0},
    {"1234567890123456", nullptr, 3},
    {"1.2.3", nullptr, 4},
    {"1.25", "1.25", 0},
    // vectors
    {"vec(AB)+vec(BC)", "V254+[vec[AB],vec[BC]]", 0},
    {"vecteur(AB)-vec(u)", "V254-[vec[AB],vec[u]]", 0},
    {"-vec(u)", "V255-[vec[u]]", 0},
    {"vec(AB)*vec(BC)", nullptr, -3},
    {"vec(AB)&vec(BC)", "(vec[AB]&vec[BC])", 0},
    {"vec(u)\xA7vec(v)", "V254\xA7[vec[u],vec[v]]", 0},
    {"2*vec(AB)", "V252[2,vec[AB]]", 0},
    {"2vec(AB)", "V252[2,vec[AB]]", 0},
    {"vec(AB)/2", "V250[vec[AB],2]", 0},
    {"2/vec(AB)", nullptr, -3},
    {"(vec(u))", "V251[vec[u]]", 0},
    {"vec(u)^2", "(vec[u]^2)", 0},
    {"vec(u)^3", nullptr, -2},
    {"x^vec(u)", nullptr, -2},
    {"vec(u)+x", nullptr, -4},
    {"vec(u)=vec(v)", "(vec[u]=vec[v])", 0},
    {"vec(u)<vec(v)", nullptr, -4},
    {"x=vec(v)", nullptr, -4},
    {"norm(vec(u))", "norm[vec[u]]", 0},
    {"sin(vec(u))", nullptr, -1},
    {"vec AB", nullptr, 57},
    {"vec(ABCDEFGHIJKL)", "vec[ABCDEFGHIJ]", 0},
    // protected zones and sections
    {"\xAB" "A B\xBB+1", "(\xF9" "A B\xFA+1)", 0},
    {"\xAB" "x\xAB" "y\xBB\xBBz", "(\xF9x\xF9y\xFA\xFA*z)", 0},
    {"\xAB$b\xBB", "\xF9$b\xFA", 0},
    {"f(t)+k;s:t,k;f:f", "(f[t]+k)", 0},
    {"f(t)+k;f:f;s:t,k", "(f[t]+k)", 0},
    {"ab+x;s:ab", nullptr, 121},
    {"ab+c;s:ab,c", "(ab+c)", 0},
    {"x;comment", nullptr, 121},
    {"f+1;f:f", nullptr, 6},
    // All fifteen user functions can be called, the last one entered too
    // (code 181); a sixteenth is not entered.
    {"a(x)+o(x);s:x;f:a,b,c,d,e,f,g,h,i,j,k,l,m,n,o", "(a[x]+o[x])", 0},
    {"p(x);s:x;f:a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p", nullptr, 121},
};

TEST(AnalyseFormule, TableDesFormes) {
    for (const Cas& c : casAnalyse) {
        TanalyseFormule a(c.formule);
        analyseFormule(a);
        if (c.arbre != nullptr) {
            EXPECT_EQ(a.erreur, 0) << c.formule;
            EXPECT_EQ(forme(a, a.racine), c.arbre) << c.formule;
        } else {
            EXPECT_EQ(a.erreur, c.erreur) << c.formule;
            EXPECT_EQ(a.racine, nullptr) << c.formule;
        }
        EXPECT_EQ(a.texte, std::string_view(c.formule)) << "the workspace's text was changed";
    }
}

// The logic flags the layout and the evaluation read.
TEST(AnalyseFormule, NoeudsLogiques) {
    TanalyseFormule b("(a<b)");
    analyseFormule(b);
    ASSERT_EQ(b.erreur, 0);
    EXPECT_EQ(b.racine->genre, genreParentheses);
    EXPECT_EQ(b.racine->logique, 1);
    EXPECT_EQ(b.racine->fils[0]->logique, 1);
    TanalyseFormule c("-(a<b)");
    analyseFormule(c);
    ASSERT_EQ(c.erreur, 0);
    EXPECT_EQ(c.racine->logique, 0);
}

// a+(a+(a+ ... (a) ... )) keeps one operand pending per level.
std::string imbrication(int niveaux) {
    std::string f;
    for (int i = 0; i < niveaux; ++i) f += "a+(";
    return f + "a" + std::string(static_cast<std::size_t>(niveaux), ')');
}

TEST(AnalyseFormule, ImbricationBornee) {
    for (int niveaux = 1; niveaux <= 63; ++niveaux) {
        TanalyseFormule a(imbrication(niveaux));
        analyseFormule(a);
        if (niveaux < static_cast<int>(capacitePileAnalyse)) EXPECT_EQ(a.erreur, 0) << niveaux;
        else EXPECT_EQ(a.erreur, erreurImbricationExcessive) << niveaux;
    }
    // Longer texts are cut to 255 characters: 300 levels of parentheses lose their closing half.
    TanalyseFormule a(std::string(300, '(') + "x" + std::string(300, ')'));
    analyseFormule(a);
    EXPECT_EQ(a.erreur, 1);
}

TEST(AnalyseFormule, ListeDesVariables) {
    const struct {
        const char* formule;
        const char* liste;
    } cas[] = {
        {"a+b", "b;a;"},  // equal lengths in reverse order of appearance
        {"x;s:x,y", "y;x;"},
        {"2*pi", ""},
        {"\xAB" "A B\xBB+xy", "\xF9" "A B\xFA;y;x;"},
        {"~a+inf", "~\xA5;~a;"},
        {"dist(AB)+x", "x;"},  // names of points are no variables
        {"vec(AB)&vec(CD)", ""},
        {"sin(", "Erreur"},
        {"", "Erreur"},
    };
    for (const auto& c : cas) EXPECT_EQ(listeDesVariables(c.formule), c.liste) << c.formule;

    // A zone of 248 characters and four letters: a list longer than 255.
    const std::string zone = "\xAB" + std::string(246, 'z') + "\xBB";
    EXPECT_EQ(listeDesVariables(zone + "abcd").size(), 249u + 4 * 2);
}

TEST(AnalyseFormule, SyntaxeDesFormulesDUnTexte) {
    const struct {
        const char* texte;
        bool correcte;
    } cas[] = {
        {"", false},
        {"sans formule", true},
        {"a \\x+1\\ b", true},
        {"a \\x+1\\ b \\2*\\ c", false},  // the second formula fails
        {"a \\x+1", false},                  // no closing backslash: an empty formula
        {"\\\\", false},
        {"\\x\\\\y<1\\", true},
    };
    for (const auto& c : cas) EXPECT_EQ(syntaxeCorrecte(c.texte), c.correcte) << c.texte;
}

}  // namespace
}  // namespace flatfig
