// Sets of reals: texts read into boundaries, written back, checked, compared,
// turned into conditions, with points tested for membership.
#include "flatfig/formule/Partiesr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flatfig {
namespace {

// Boundaries printed as value, then "p" when the point belongs and "s" when
// the part after it does; "<" first when the part before the first belongs.
std::string bornes(const TensembleReels& e) {
    // A set may reach down from minus infinity without any boundary: R prints as "<" alone, and
    // the empty set as "".
    std::string s = e.depuisMoinsInfini ? "<" : "";
    for (std::size_t i = 0; i < e.nombreBornes; ++i) {
        const TborneEnsemble& b = e.bornes[i];
        // The boundary's text is printed rather than its value, so sqrt(2) can be matched as
        // written. For [1,2[ the result is "1ps 2": 1 belongs and so does what follows it, while
        // neither holds for 2.
        s += (i > 0 ? " " : "") + b.texteBorne.texte() + (b.pointInclus ? "p" : "") + (b.suiteIncluse ? "s" : "");
    }
    return s;
}

TensembleReels lit(const std::string& texte) {
    // The error code is shared state. It is cleared first so that the code seen after the read
    // belongs to this text and not to an earlier case.
    erreurEnsemble = 0;
    return lisEnsemble(prepareTexteEnsemble(texte));
}

// Each text is read into boundaries, rewritten in canonical form and checked, and then points are
// tested against the set that was read. Bounds given in reverse are swapped with their own
// brackets: in ]3,1] the 3 is open and the 1 closed, which gives [1,3[. An intersection binds
// before a union, so [0,1]U[2,3]inter[2.5,4] keeps [0,1] whole and cuts only [2,3].
TEST(EnsemblesReels, LectureEcritureEtAppartenance) {
    const struct {
        const char* texte;
        const char* bornes;
        const char* canonique;
        std::uint8_t verification;
        std::vector<double> dedans, dehors;
    } cas[] = {
        {"[1,2[", "1ps 2", "[1,2[", 0, {1, 1.5}, {0.5, 2}},
        {"[1, 2]", "1ps 2p", "[1,2]", 0, {1, 2}, {0.99, 2.01}},
        {"\\]1,2]\\", "1s 2p", "]1,2]", 0, {1.5}, {1}},
        {"R", "<", "R", 0, {-1e30, 0, 1e30}, {}},
        {"]-inf,+inf[", "<", "R", 0, {0}, {}},
        {"vide", "", "vide", 0, {}, {0}},
        {"[1,1]", "1p", "{1}", 0, {1}, {0.999999, 1.000001}},
        {"{3,1,2}", "1p 2p 3p", "{1,2,3}", 0, {2}, {1.5}},
        {"{1;2}", "1p 2p", "{1,2}", 0, {1, 2}, {3}},
        {"[3,1]", "1ps 3p", "[1,3]", 0, {1, 3}, {0}},
        {"]3,1]", "1ps 3", "[1,3[", 0, {1}, {3}},
        {"[-inf,2]", "<2p", "]-inf,2]", 0, {-5, 2}, {3}},
        {"[0,inf]", "", "", 71, {}, {}},  // infinity needs its sign
        {"]0,+inf]", "0s", "]0,+inf[", 0, {1e9}, {0}},
        {"[0,1]U[1,2]", "0ps 2p", "[0,2]", 79, {1}, {2.5}},
        {"[0,2]", "0ps 2p", "[0,2]", 0, {}, {}},
        {"{1,1}", "1p", "{1}", 79, {1}, {}},
        {"[0,+inf[U{5}", "0ps", "[0,+inf[", 79, {5, 7}, {-1}},
        {"[1,2]U{5}", "1ps 2p 5p", "[1,2]U{5}", 0, {5}, {3}},
        {"R-{0}", "<0s", "]-inf,0[U]0,+inf[", 0, {-1, 1}, {0}},
        {"[0,4]-]1,2[", "0ps 1p 2ps 4p", "[0,1]U[2,4]", 0, {1, 2}, {1.5}},
        {"[0,2]inter[1,3]", "1ps 2p", "[1,2]", 79, {1, 2}, {0.5, 2.5}},
        {"[0,1]U[2,3]inter[2.5,4]", "0ps 1p 2.5ps 3p", "[0,1]U[2.5,3]", 79, {2.75}, {2.25}},
        {"([0,1]U[2,3])-[2.5,4]", "0ps 1p 2ps 2.5", "[0,1]U[2,2.5[", 79, {2}, {2.5}},
        {"]0,1[U]1,2[", "0s 1s 2", "]0,1[U]1,2[", 0, {0.5}, {1}},
        {"{sqrt(2),pi/2,-3}", "-3p sqrt(2)p pi/2p", "{-3,sqrt(2),pi/2}", 0, {-3}, {0}},
        {"[x,1]", "xps 1p", "[x,1]", 0, {0}, {-0.5}},  // a variable bound is 0
        {"[0,1]U]2,3]U{4}U]5,+inf[", "0ps 1p 2s 3p 4p 5s", "[0,1]U]2,3]U{4}U]5,+inf[", 0, {4, 6}, {5}},
        {"]-inf,0]U{2,3}U[4,5[", "<0p 2p 3p 4ps 5", "]-inf,0]U{2,3}U[4,5[", 0, {-9, 3}, {1, 5}},
        {"{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15}", "1p 2p 3p 4p 5p 6p 7p 8p 9p 10p 11p 12p 13p 14p 15p",
         "{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15}", 0, {15}, {16}},
    };
    for (const auto& c : cas) {
        const TensembleReels e = lit(c.texte);
        EXPECT_EQ(bornes(e), c.bornes) << c.texte;
        EXPECT_EQ(normaliseEnsemble(c.texte), c.canonique) << c.texte;
        // A check other than 0 does not mean that the reading failed: [0,1]U[1,2] gives 79 and
        // still reads as [0,2].
        EXPECT_EQ(verifieEnsemble(c.texte), c.verification) << c.texte;
        // Points taken on the bounds themselves pin the brackets down: for [1,2[, 1 is inside and
        // 2 outside. For the single point {1}, a millionth to either side is already outside.
        for (double x : c.dedans) EXPECT_TRUE(appartient(e, x)) << c.texte << " " << x;
        for (double x : c.dehors) EXPECT_FALSE(appartient(e, x)) << c.texte << " " << x;
        // The canonical text reads back to itself.
        if (*c.canonique != '\0') {
            // An empty text is a reading error in its own right, so the row without a canonical
            // form takes no part in this second pass.
            EXPECT_EQ(normaliseEnsemble(c.canonique), c.canonique) << c.texte;
            // Whatever the first text's check was, the canonical one must give 0: [0,1]U[1,2] has
            // 79, but its rewriting [0,2] has none.
            EXPECT_EQ(verifieEnsemble(c.canonique), 0) << c.canonique;
        }
    }
}

// Sixteen boundaries are one too many, whether they come from sixteen points or from eight
// separate intervals; fifteen pass in the table of good readings. A difference must be the only
// operator at its level: [0,1]-[2,3]-[4,5] is refused, while a union in parentheses may stand
// before the minus sign.
TEST(EnsemblesReels, ErreursDeLecture) {
    const struct {
        const char* texte;
        std::int32_t erreur;
    } cas[] = {
        {"", erreurDebutOperande},
        {"1,2", erreurDebutOperande},
        {"[1,2]x", erreurOperateurAttendu},
        {"[1,2])", erreurOperateurAttendu},
        {"[12]", erreurVirguleIntervalle},
        {"[1/0,2]", erreurBorneIncalculable},
        {"[1+,2]", erreurBorneIncalculable},
        {"[,2]", erreurBorneVide},
        {"{1,}", erreurBorneVide},
        {"[1,2,3]", erreurBorneAvecVirgule},
        {"]1,1]", erreurIntervalleDegenere},
        {"[1234567890123456,2]", erreurBorneTropLongue},
        {"([1,2]", erreurParentheses},
        {"{1,2", erreurAccoladeFermante},
        {"[1,2", erreurCrochetFermant},
        {"[0,1]U[2,3]-[2.5,4]", erreurOperateursMelanges},
        {"[0,1]-[2,3]-[4,5]", erreurOperateursMelanges},
        {"[0,1]-[2,3]U[4,5]", erreurOperateursMelanges},
        {"[1\xEC,2]", erreurBorneOctetEC},
        {"{1inter2}", erreurInterDansIntervalle},
        {"{vide}", erreurVideDansIntervalle},
        {"{1U2}", erreurUnionDansIntervalle},
        {"{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16}", erreurTropDeBornes},
        {"[0,1]U[2,3]U[4,5]U[6,7]U[8,9]U[10,11]U[12,13]U[14,15]", erreurTropDeBornes},
    };
    for (const auto& c : cas) {
        const TensembleReels e = lit(c.texte);
        // The code is looked at straight after the read, because the calls below work from the
        // text again and may set it anew.
        EXPECT_EQ(erreurEnsemble, c.erreur) << c.texte;
        // No boundaries is not in itself a sign of failure, since R and the empty set have none
        // either. Only the code tells them from a text that could not be read.
        EXPECT_EQ(e.nombreBornes, 0) << c.texte;
        EXPECT_EQ(normaliseEnsemble(c.texte), "") << c.texte;
        EXPECT_EQ(verifieEnsemble(c.texte), premierInvalide) << c.texte;
        EXPECT_EQ(ensembleEnCondition("x", c.texte), "???") << c.texte;
    }
}

// Sets with the same bound values that differ only in their brackets get answers of their own,
// apart from plain inclusion: [1,2[ against [1,2] is not reported like [0,1] against [0,2]. With t
// at 5, 1.04 still counts as 1 and 1.06 does not; with t at 0, 1.000001 does and 1.0001 does not.
TEST(EnsemblesReels, Comparaisons) {
    const struct {
        const char* a;
        const char* b;
        std::uint8_t t;
        std::uint8_t reponse;
    } cas[] = {
        {"[1,2]", "[1, 2]", 0, ensemblesEgaux},
        {"[1,2]", "[1,2[", 0, memesIntervallesSecondInclus},
        {"[1,2[", "[1,2]", 0, memesIntervallesPremierInclus},
        {"[1,2[", "]1,2]", 0, memesIntervallesSansInclusion},
        {"[0,1]", "[0,2]", 0, premierInclus},
        {"[0,2]", "[0,1]", 0, secondInclus},
        {"[0,1]", "[2,3]", 0, sansInclusion},
        {"[0,1]U[1,2]", "[0,2]", 0, ensemblesEgaux},
        {"R-{0}", "]-inf,0[U]0,+inf[", 0, ensemblesEgaux},
        {"vide", "{1}", 0, premierInclus},
        {"R", "vide", 0, secondInclus},
        {"[0,1]", "[0,1.04]", 5, ensemblesEgaux},
        {"[0,1]", "[0,1.06]", 5, premierInclus},
        {"[0,1]", "[0,1.000001]", 0, ensemblesEgaux},
        {"[0,1]", "[0,1.0001]", 0, premierInclus},
        {"[1,0", "[0,1]", 0, premierInvalide},
        {"[0,1]", "{", 0, secondInvalide},
    };
    for (const auto& c : cas) {
        // The cast makes t print as a number; a std::uint8_t would go to the stream as a
        // character.
        EXPECT_EQ(compareEnsembles(c.a, c.b, c.t), c.reponse) << c.a << " / " << c.b << " t=" << int(c.t);
        // The tolerance is shared by later calls, so a row with t at 5 must not leave its wider
        // value behind for the next one.
        EXPECT_EQ(toleranceEnsembles, 1e-6) << "the comparison leaves its tolerance at 1e-6";
    }
}

// A single interval is written bare, while the parts of a union each get parentheses and are
// joined by "ou". The form also depends on this: alone, ]3,+inf[ gives "x>3", but as a part of a
// union ]1,+inf[ gives "(1<x)". The line without one point has its own short form, "x<>3".
TEST(EnsemblesReels, EnConditions) {
    const struct {
        const char* texte;
        const char* condition;
    } cas[] = {
        {"]-inf,3]", "x<=3"},
        {"]-inf,3[", "x<3"},
        {"R-{3}", "x<>3"},
        {"[3,+inf[", "x>=3"},
        {"]3,+inf[", "x>3"},
        {"{3}", "x=3"},
        {"R", "1>0"},
        {"vide", "1<0"},
        {"[1,2[", "1<=x<2"},
        {"[1,2]U{5}", "(1<=x<=2)ou(x=5)"},
        {"]-inf,0[U]1,+inf[", "(x<0)ou(1<x)"},
        {"[0,2]-{1}", "(0<=x<1)ou(1<x<=2)"},
        {"{1,2}", "(x=1)ou(x=2)"},
        {"[0,", "???"},
    };
    for (const auto& c : cas) EXPECT_EQ(ensembleEnCondition("x", c.texte), c.condition) << c.texte;
}

// Sets stand between backslashes in the input. In the output the brackets move out into plain text
// and each finite bound becomes a small formula of its own, while infinity and the set operators
// become "~" and one character. A formula that is no set, such as x^2, is kept as it is.
TEST(EnsemblesReels, FormeAffichage) {
    const struct {
        const char* texte;
        const char* affichage;
        bool correcte;
    } cas[] = {
        {"a \\[1,2]U{5}\\ b", "a [\\1\\,\\2\\] ~\xC8 {\\5\\} b", true},
        {"\\]-inf,3]\\", "]-~\xA5 ,\\3\\]", true},
        {"\\[0,+inf[\\", "[\\0\\,+~\xA5 [", true},
        {"\\R-{0}\\", "R -{\\0\\}", true},
        {"\\[0,2]inter[1,3]\\", "[\\0\\,\\2\\] ~\xC7 [\\1\\,\\3\\]", true},
        {"\\x^2\\ et \\vide\\", "\\x^2\\ et ~\xC6", true},
        // The first invalid set stops the rewriting: the rest stays as written.
        {"\\[1,\\ puis \\[2,3]\\", "\\[1,\\ puis \\[2,3]\\", false},
        {"\\[1,2]", "\\[1,2]", true},   // a formula left open
        {"[1,2] \\x\\", "[1,2] \\x\\", true},
        {"", "", true},
    };
    for (const auto& c : cas) {
        // The flag starts at true, so the false expected for the broken set has to come from the
        // call.
        bool correcte = true;
        EXPECT_EQ(formeAffichageEnsembles(c.texte, correcte), c.affichage) << c.texte;
        EXPECT_EQ(correcte, c.correcte) << c.texte;
    }
}

}  // namespace
}  // namespace flatfig
