// Layout of parsed formulas: extents in cells, rows and columns of the
// children, the parentheses shown, and the measure of math texts in pixels.
// Every expected number is derived by hand from the layout rules; the
// derivation stands beside the row.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/desText.h"

namespace {

using namespace flatfig;

constexpr double precision = 1e-9;  // cells: sums of a few decimal fractions

// A laid-out formula and its nodes by path: "" the root, "1" its fils 1,
// "12" fils 2 of fils 1.
class Dispose {
public:
    // The layout runs only after a parse that produced a root; colonne is the column where the
    // root starts. After a failed parse the object exists but has no nodes, so a test must check
    // analysee() before it calls noeud.
    explicit Dispose(const char* formule, double colonne = 0) : analyse_(formule) {
        analyseFormule(analyse_);
        if (analyse_.racine != nullptr) disposeArbre(analyse_, colonne);
    }
    bool analysee() const { return analyse_.racine != nullptr; }
    // Each character of the path is a child number counted from 1, so '1' becomes index 0 of fils.
    // Nothing checks that the child exists: a path must fit the tree of its formula. The reference
    // is valid as long as the Dispose object.
    const TnoeudFormule& noeud(const std::string& chemin = "") const {
        const TnoeudFormule* n = analyse_.racine;
        for (char c : chemin) n = n->fils[static_cast<std::size_t>(c - '1')];
        return *n;
    }

private:
    TanalyseFormule analyse_;
};

// The origin is the top of the formula's own line and values grow downwards, so dessus is zero or
// negative and the height is dessous - dessus. For a/b that is 1.65 + 0.6 = 2.25 cells. In the
// derivations T and B are these two values, L and R the first and second operand, C1 to C4 the
// children.
struct CasMesure {
    const char* formule;
    double largeur, dessus, dessous;
    const char* derivation;
};

// Names declared after ";s:" change how the formula is read. Undeclared, a1 is a product of two
// letters, 2.1 cells wide; x1, declared, is a single name 2 cells wide whose bottom goes down to
// 1.5 for the lowered digit.
TEST(DispositionFormules, MesuresEnCellules) {
    const CasMesure table[] = {
        {"x", 1, 0, 1, "one letter"},
        {"12", 2, 0, 1, "two digits"},
        {"a/b", 2, -0.6, 1.65, "max(1,1)+1; 0-1+0.4; 1-0+0.65"},
        {"x^2", 2, -0.5, 1, "1+1; 0+0-1+0.5; L.B"},
        {"x_1", 2, 0, 1.5, "1+1; L.T; 1-0+1-0.5"},
        {"2*3", 3.2, 0, 1, "two numbers: cross sign, 1+1+1.2"},
        {"2*x", 2.1, 0, 1, "plain product, 1+1+0.1"},
        {"a+b", 3.2, 0, 1, "1+1+1.2"},
        {"a<b", 3.4, 0, 1, "relation: 1+1+1.4"},
        {"a<b et c<d", 3.4 + 3.4 + 2.4, 0, 1, "3.4+3.4+2.4"},
        {"(a+b)*c", 3.2 + 2 + 1 + 0.1, -0.05, 1.05, "parentheses shown: 3.2+2, then *c +1+0.1; T-0.05, B+0.05"},
        {"(a*b)*c", 2.1 + 1 + 0.1, 0, 1, "no parentheses: 2.1+1+0.1"},
        {"(a+b)^2", 5.2 + 1, -0.05 - 0.5, 1.05, "(a+b) 5.2 wide, T -0.05, B 1.05; ^: T=-0.05+0-1+0.5"},
        {"x^(2)", 2, -0.5, 1, "exponent without parentheses"},
        {"sin(x)", 3 + 3 + 0.1, -0.05, 1.05, "name 3, argument x in parentheses 1+2, +0.1"},
        {"sqrt(x)", 0.5 + 1 + 0.1, -0.25, 1, "n=(1-0)*0.5; T=0-0.25"},
        {"abs(x)", 2 + 1 + 0.1, -0.125, 1.125, "bars: n=2; T-0.125, B+0.125"},
        {"sin(x)*y", 6.1 + 2 + 1 + 0.1, -0.1, 1.1,
         "the call is followed by a factor: parentheses around it, 6.1+2; then +1+0.1; T -0.05-0.05"},
        {"integrale(,,,)", 1, -1, 1.5, "four empty arguments: the sign alone"},
        {"integrale(0,1,x,x)", 1 + 2.5 + 1, 0 + 0 - 1 - 0.5, 1 + 1 - 0 + 0.5,
         "max(0+1... 1+1, 1+1.5, 1+2.5+1); min(0,0)+0-1-0.5; max(1,1)+1-0+0.5"},
        {"sigma(k=1,n,k)", 4.7, 0 - 1 + 0 - 0.25, 1 - 0 + 1 + 0.25,
         "m=max(1,3.4/2)=1.7; max(3.4, 1, 1.7+2+1); C2.T-C2.B+C3.T-0.25; C1.B-C1.T+C3.B+0.25"},
        {"min(a,b)", 3 + 3 + 1 + 1, 0, 1, "n+3+1+1"},
        {"root(3,x)", 1 + 1 + 1.5, 0 + 0 - 1 + 0.5, 1, "1+1+1.5; C2.T+C1.T-C1.B+0.5"},
        {"cnp(2,n)", 2, -0.5, 1.5, "max(1,1)+1; 0-1+0.5; 1-0+0.5"},
        {"x'", 2, 0, 1, "postfix sign: 1+1"},
        {"-x", 2, 0, 1, "sign: 1+1"},
        {"a1", 2.1, 0, 1, "a letter and a digit are a product: 1+1+0.1"},
        {"x1;s:x1", 2, 0, 1.5, "section name x1: length 2, bottom 1.5"},
        {"x'1+x;s:x'1,x", 2 + 1 + 1.2, 0, 1.5, "x'1: length - 1 = 2, bottom 1.5"},
        {"~a", 1, 0, 1, "a Greek letter is one cell"},
        {"vec(AB)", 2, -0.2, 1.5, "named vector: length 2, room for the arrow"},
        {"vec(u)", 1, -0.2, 1, "one letter"},
        {"dist(A,B)", 2, 0, 1, "A,B: three characters with a comma: 3-1"},
        {"2*vec(AB)", 3.1, -0.2, 1.5, "number times vector: 1+2+0.1; min(0,-0.2); max(1,1.5)"},
        {"vec(AB)+vec(BC)", 5.2, -0.2, 1.5, "vector sum: 2+2+1.2"},
        {"vec(u)\xA7vec(v)", 3.4, -0.2, 1, "vector product: 1+1+1.2+0.2"},
        {"vec(AB)&vec(BC)", 5.2, -0.2, 1.5, "scalar product: 2+2+1.2"},
        {"vec(AB)/2", 3, -1.7, 1.65, "vector over a number: max(2,1)+1; L.T-L.B; R.B-R.T+0.65"},
        {"-vec(u)", 2, -0.2, 1, "sign before a vector: 1+1"},
        {"lim(x,0,y)", 5, 0, 2, "1+1+2+1; C3.T; max(max(1,1)+1, 1)"},
        {"angle(A,B)", 3, -1.2, 1, "1+1+1; min(0,0)-1.2"},
        {"x!", 2, 0, 1, "postfix sign: 1+1"},
        {"\xB5(x>0)", 1 + 5.4 + 0.1, -0.05, 1.05, "name 1; x>0 in parentheses 1+1.4+1+2; +0.1"},
    };
    for (const CasMesure& c : table) {
        const Dispose d(c.formule);
        // The test must stop here when the parse failed, because noeud would follow a null root.
        ASSERT_TRUE(d.analysee()) << c.formule;
        // Fractions such as 0.1 or 0.05 have no exact binary form, so sums of them are compared
        // within a tolerance.
        EXPECT_NEAR(d.noeud().largeur, c.largeur, precision) << c.formule << ": " << c.derivation;
        EXPECT_NEAR(d.noeud().dessus, c.dessus, precision) << c.formule << ": " << c.derivation;
        EXPECT_NEAR(d.noeud().dessous, c.dessous, precision) << c.formule << ": " << c.derivation;
    }
}

TEST(DispositionFormules, SommeAvecSesBornes) {
    // sigma(k=1,n,k^2): C1 "k=1" 3.4 wide; C2 "n"; C3 "k^2" 2 wide, T -0.5.
    // m = max(1, 3.4/2) = 1.7; W = max(3.4, 1, 1.7 + 2 + 2) = 5.7.
    // T = C2.T - C2.B + C3.T - 0.25 = 0 - 1 - 0.5 - 0.25 = -1.75.
    // B = C1.B - C1.T + C3.B + 0.25 = 1 - 0 + 1 + 0.25 = 2.25.
    const Dispose d("sigma(k=1,n,k^2)", 3);
    // The starting column 3 has no part in these three values: extents are relative to the
    // formula, and only the columns below are shifted by it.
    EXPECT_NEAR(d.noeud().largeur, 5.7, precision);
    EXPECT_NEAR(d.noeud().dessus, -1.75, precision);
    EXPECT_NEAR(d.noeud().dessous, 2.25, precision);
    // Limits centred on the sign: X + m - W/2; the summand at X + m + 2.
    EXPECT_NEAR(d.noeud("1").colonne, 3 + 1.7 - 1.7, precision);
    // The upper limit is 1 cell wide, so it starts half a cell before the centre of the sign: 4.7
    // - 0.5 = 4.2. The lower limit is the widest part and starts at column 3 itself, and the
    // summand starts at 6.7.
    EXPECT_NEAR(d.noeud("2").colonne, 3 + 1.7 - 0.5, precision);
    EXPECT_NEAR(d.noeud("3").colonne, 3 + 1.7 + 2, precision);
    // Upper limit against the top, lower against the bottom.
    EXPECT_NEAR(d.noeud("2").ligne, -1.75 - 0, precision);
    // A child's ligne is the top of its own line, so its bottom is added to find where it ends:
    // 1.25 + 1 = 2.25, the bottom of the whole sum.
    EXPECT_NEAR(d.noeud("1").ligne, 2.25 - 1, precision);
}

TEST(DispositionFormules, LignesEtColonnesDesEnfants) {
    struct Cas {
        const char* formule;
        const char* chemin;
        double ligne, colonne;
        const char* derivation;
    };
    const Cas table[] = {
        {"a/b", "1", -0.6, 0, "numerator against the top: 0 + -0.6 - 0"},
        {"a/b", "2", 0.65, 0, "denominator against the bottom: 1.65 - 1"},
        {"x^2", "2", -0.5, 1, "exponent: T - R.T = -0.5, after x"},
        {"x_1", "2", 0.5, 1, "index: B - R.B = 1.5 - 1"},
        {"a+b", "2", 0, 2.2, "1 + 1.2"},
        {"a<b", "2", 0, 2.4, "1 + 1.4"},
        {"2*x", "2", 0, 1.1, "1 + 0.1"},
        {"sin(x)", "1", 0, 3.1, "name 3 + 0.1; the argument's own parentheses are inside its width"},
        {"abs(x)", "1", 0, 1, "after the bar"},
        {"-x", "1", 0, 1, "after the sign"},
        {"min(a,b)", "1", 0, 4, "name 3 + 1"},
        {"min(a,b)", "2", 0, 6, "4 + 1 + 1"},
        {"root(3,x)", "1", -0.5, 0.5, "the index raised: T - C1.T"},
        {"root(3,x)", "2", 0, 2, "1 + 1"},
        {"cnp(2,n)", "1", 0.5, 1, "below: B - C1.B = 1.5 - 1"},
        {"cnp(2,n)", "2", -0.5, 1, "above: T - C2.T"},
        {"integrale(0,1,x,t)", "4", 0, 1.5 + 1 + 1, "after the integrand and the d"},
    };
    for (const Cas& c : table) {
        const Dispose d(c.formule);
        ASSERT_TRUE(d.analysee()) << c.formule;
        EXPECT_NEAR(d.noeud(c.chemin).ligne, c.ligne, precision) << c.formule << " " << c.chemin << ": " << c.derivation;
        EXPECT_NEAR(d.noeud(c.chemin).colonne, c.colonne, precision)
            << c.formule << " " << c.chemin << ": " << c.derivation;
    }
}

TEST(DispositionFormules, ParenthesesMontreesEtSigneCroix) {
    // Typed parentheses are a node of their own, and the mark is set on the expression inside
    // them. In "(a+b)*c" the path "1" is that node and "11" is a+b. A function's argument has no
    // such node, so for "sin(x)" the path is simply "1".
    struct Cas {
        const char* formule;
        const char* chemin;
        int parentheses;
    };
    // Parentheses are shown where the drawing would otherwise read differently: a-(b+c) keeps them
    // and a+(b*c) loses them. A fraction bar, a root sign, bars or a raised exponent already group
    // their content, so a/(b+c), sqrt(x), abs(x) and x^(2) show none.
    const Cas table[] = {
        {"(a+b)*c", "11", 1}, {"(a*b)*c", "11", 0}, {"(a+b)^2", "11", 1}, {"x^(2)", "21", 0},
        {"sin(x)", "1", 1},   {"sqrt(x)", "1", 0},  {"abs(x)", "1", 0},   {"sin(x)*y", "1", 1},
        {"sin(x)", "", 0},    {"a-(b+c)", "21", 1}, {"a-(-b)", "21", 1},  {"a+(b*c)", "21", 0},
        {"((a))", "11", 1},   {"-(a+b)", "11", 1},  {"a/(b+c)", "21", 0}, {"exp(a+b)", "1", 1},
        {"conj(a/b)", "1", 0}, {"ln(a/b)", "1", 1},
    };
    for (const Cas& c : table) {
        const Dispose d(c.formule);
        ASSERT_TRUE(d.analysee()) << c.formule;
        EXPECT_EQ(d.noeud(c.chemin).parentheses, c.parentheses) << c.formule << " " << c.chemin;
    }
    // The cross is chosen when two numbers would otherwise stand side by side. It also applies to
    // (2)*3^2, where the parentheses vanish and the power begins with a number, but not to x*3.
    // Each temporary Dispose lives until its code has been read.
    EXPECT_EQ(Dispose("2*3").noeud().code, codeCroix);
    EXPECT_EQ(Dispose("2*x").noeud().code, '*');
    EXPECT_EQ(Dispose("(2)*3^2").noeud().code, codeCroix);
    EXPECT_EQ(Dispose("x*3").noeud().code, '*');
}

// Measures in pixels, in the size the caller set.
class MesurePixels : public testing::Test {
protected:
    // The cell size is shared by all the measuring functions, so it is set again before each test
    // and does not depend on what ran earlier.
    void SetUp() override { appliqueTailleEtType(0, 0); }  // cell 8 x 15
};

TEST_F(MesurePixels, FormuleEtTexteSimple) {
    Encombrement e;
    EXPECT_TRUE(mesureFormule("a/b", e));
    // -0.6 x 15 = -9; 1.65 x 15 = 24.75 -> 25; 2 x 8.
    EXPECT_EQ(e.dessus, -9);
    EXPECT_EQ(e.dessous, 25);
    EXPECT_EQ(e.largeur, 16);
    // A formula that does not parse gives false but still fills e, with the size of its characters
    // as plain text. The same e is used again so that the values of a/b, -9 and 25, would show if
    // they were not replaced.
    EXPECT_FALSE(mesureFormule("1+", e));
    EXPECT_EQ(e.largeur, 16) << "two characters of plain text";
    EXPECT_EQ(e.dessus, 0);
    EXPECT_EQ(e.dessous, 15);
}

TEST_F(MesurePixels, LignesDeTexteMath) {
    // The result goes in and out through the same variable. A text without a formula leaves it
    // alone, which is why the row "ab" starts with false and must end with false; a formula that
    // is recognised as one overwrites it.
    struct Cas {
        const char* texte;
        bool resultatAvant;
        std::int32_t dessus, dessous, largeur;
        bool resultat;
        const char* derivation;
    };
    // The top comes from the first line, and each further line adds its whole height to the
    // bottom. For a/b followed by x^2 the first line runs from -9 to 25 and the second is 15 + 8 =
    // 23 high, so the bottom is 48. The literal with 0xB6 is cut in two because a hexadecimal
    // escape would take the b that follows as another digit.
    const Cas table[] = {
        {"", true, 0, 15, 1, true, "an empty line is 1 pixel wide, one cell high"},
        {"ab", false, 0, 15, 16, false, "no formula: the result stays as set"},
        {"a$gb~p", true, 0, 15, 24, true, "texteSansMarques: a b p"},
        {"\\1+\\", true, 0, 15, 16, false, "a formula that does not parse: its two characters"},
        {"x=\\a/b\\", true, -9, 25, 16 + 16, true, "2 cells of text, then a/b"},
        {"\\a/b\\ \\1+\\", true, -9, 25, 16 + 8 + 16, false, "the last formula's result"},
        {"\\1+\\ \\x\\", true, 0, 15, 16 + 8 + 8, true, "a later formula that parses hides the earlier"},
        {"a\\x^2", true, 0, 15, 8 + 8 * 3, true, "no closing backslash: the rest is plain text"},
        {"a\rb", true, 0, 30, 8, true, "two lines: the height of both"},
        {"a\n\xB6" "b", true, 0, 30, 8, true, "LF deleted, 0xB6 a CR"},
        {"\\a/b\\\r\\x^2\\", true, -9, 25 + (15 + 8), 16, true, "second line: 15 - (-7.5 -> -8)"},
        {"a\r", true, 0, 30, 8, true, "a trailing CR adds one empty line"},
        {"\\[1,2]\\", true, 0, 15, 5 * 8, true, "set notation: [ 1 , 2 ] as text and bounds, five cells"},
        {"x \\{1/2}\\", true, -9, 25, 2 * 8 + 8 + 16 + 8, true, "a finite set: { then 1/2 then }"},
        {"\\{a/b}\\", true, 0, 15, 5 * 8, false, "not a set (a bound that is not a number): plain text"},
    };
    for (const Cas& c : table) {
        bool resultat = c.resultatAvant;
        const Encombrement e = encombrementTexteMaths(c.texte, resultat);
        EXPECT_EQ(e.dessus, c.dessus) << c.derivation;
        EXPECT_EQ(e.dessous, c.dessous) << c.derivation;
        EXPECT_EQ(e.largeur, c.largeur) << c.derivation;
        EXPECT_EQ(resultat, c.resultat) << c.derivation;
    }
}

TEST_F(MesurePixels, TexteTermineParZero) {
    // No result is returned here, only the extents. A tab moves to the next tab column, so the x
    // after it occupies the ninth cell and the width is 9 x 8 = 72 pixels.
    struct Cas {
        const char* texte;
        std::int32_t dessus, dessous, largeur;
        const char* derivation;
    };
    // In the row with two formulas, x^2 gives -8 and 15, then a/b adds its height of 25 + 9 = 34,
    // for a bottom of 49. Each line is rounded to whole pixels before it is added.
    const Cas table[] = {
        {"ab", 0, 15, 16, "one line"},
        {"a\r\nbcd", 0, 30, 24, "CR LF is one line end"},
        {"a\r\r\nb", 0, 45, 8, "the second CR of a run is an empty line"},
        {"a\n\nb", 0, 30, 8, "LF adds nothing"},
        {"\\x^2\\\r\\a/b\\", -8, 15 + (25 + 9), 16, "x^2 -7.5 -> -8 (ties to even); a/b adds 25 - -9"},
        {"\tx", 0, 15, 9 * 8, "tab to column 9"},
    };
    for (const Cas& c : table) {
        const Encombrement e = encombrementTexteZ(c.texte);
        EXPECT_EQ(e.dessus, c.dessus) << c.derivation;
        EXPECT_EQ(e.dessous, c.dessous) << c.derivation;
        EXPECT_EQ(e.largeur, c.largeur) << c.derivation;
    }
}

TEST_F(MesurePixels, TexteZeroDeTropDeLignesGardeUneHauteurPositive) {
    // A host text of 8,500,000 line ends in cells of 255 pixels (the highest
    // cell) is 2,167,500,000 pixels high, past the largest 32-bit height: the
    // height stops at that largest value instead of running over into a
    // negative one.
    fixeCellule(8, 255);
    const std::string texte = "a" + std::string(8'500'000, '\r') + "b";
    const Encombrement e = encombrementTexteZ(texte.c_str());
    // The normal cell is restored as soon as the measure is taken, before the checks, since e no
    // longer depends on it.
    appliqueTailleEtType(0, 0);
    EXPECT_EQ(e.dessus, 0);
    EXPECT_EQ(e.dessous, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(e.largeur, 8);
}

TEST(TexteSansMarques, RetireTildesEtInterrupteurs) {
    // A "$" goes together with the letter after it, while "~" goes alone and its letter stays:
    // "$g" vanishes and "~p" leaves p. The last "$" has no letter after it and is simply dropped.
    EXPECT_EQ(texteSansMarques("a$gb~pc$"), "abpc");
    EXPECT_EQ(texteSansMarques(""), "");
    // The text is changed in place. CR LF becomes CR, 0xB6 becomes CR, and the final LF disappears
    // without leaving an empty line. The literal is cut before the c, which would otherwise be
    // read as a hexadecimal digit.
    std::string t = "a\r\nb\xB6" "c\n";
    normaliseFinsDeLigne(t);
    EXPECT_EQ(t, "a\rb\rc");
}

}  // namespace
