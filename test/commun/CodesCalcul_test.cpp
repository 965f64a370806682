/*
 * Checks how names in a formula become one-byte codes and back, and how such codes then get an
 * opcode and a result kind. The text functions rewrite a Chaine255 in place, and the tests compare
 * its texte() afterwards. The typing functions answer through references: opcode, result kind and
 * a phrase number that stays 0 when the operands are accepted. Both halves share the byte values:
 * sin is encoded as 20, and 20 is typed on a complex argument.
 */
#include "commun/CodesCalcul.h"

#include <gtest/gtest.h>

#include <string>

namespace commun {
namespace {

using G = TgenreObjet;

std::string code(std::string texte) {
    Chaine255 t(texte);
    codeNomsCalcul(t);
    return t.texte();
}

std::string octets(std::initializer_list<int> liste) {
    std::string s;
    for (int c : liste) s += static_cast<char>(c);
    return s;
}

// The longest name wins: sinh gives 134, not 20 followed by h. Names are found inside words too,
// so the letters rac of trace become 14 between t and e. Capitals count as well: COS gives 19 like
// cos.
TEST(CodesCalcul, EncodageDesNoms) {
    struct Cas {
        const char* texte;
        std::string attendu;
    } cas[] = {
        {"sin(x)+sinh(x)", octets({20, '(', 'x', ')', '+', 134, '(', 'x', ')'})},
        // A cos without "(" stops the name: the later cos( stays text too.
        {"cos x+cos(x)", "cos x+cos(x)"},
        {"cos(x)+cos x+cos(y)", octets({19}) + "(x)+cos x+cos(y)"},
        {"arccosh(x)", octets({136}) + "(x)"},
        {"Anp(5,2)", octets({25}) + "(5,2)"},
        {"COS(x)", octets({19}) + "(x)"},
        // Names encoded wherever they stand.
        {"trace", octets({'t', 14, 'e'})},
        {"2pi", octets({'2', 227})},
        {"a et b ou non c", octets({'a', ' ', 244, ' ', 'b', ' ', 245, ' ', 246, ' ', 'c'})},
        {"a<=b>=c<>d", octets({'a', 243, 'b', 242, 'c', 165, 'd'})},
        {"vec(u)", octets({27}) + "(u)"},
    };
    for (const Cas& c : cas) EXPECT_EQ(code(c.texte), c.attendu) << c.texte;
}

TEST(CodesCalcul, SeulsLesQuatreVingtPremiersCaracteresSontEncodes) {
    const std::string aCheval(78, '1');  // "sin" on characters 79..81
    EXPECT_EQ(code(aCheval + "sin(x)"), aCheval + "sin(x)");
    const std::string loin(80, '1');
    EXPECT_EQ(code(loin + "sin(x)"), loin + "sin(x)");
    // After 77 digits the name sits on characters 78 to 80, the last place where it is encoded.
    // One digit more puts its n on 81 and the whole name stays text.
    const std::string pres(77, '1');
    EXPECT_EQ(code(pres + "sin(x)"), pres + octets({20}) + "(x)");
}

TEST(CodesCalcul, DecodageEtReecritures) {
    Chaine255 t(octets({25, '(', '5', ',', '2', ')', '+', 31, '(', 'A', ',', 'B', ')', '+', 227}));
    decodeNomsCalcul(t);
    EXPECT_EQ(t.texte(), "Anp(5,2)+vec(A,B)+pi");

    Chaine255 carre(octets({'x', 178, '+', 'y', 178}));
    carreEnPuissance(carre);
    EXPECT_EQ(carre.texte(), "x^2+y^2");

    Chaine255 i(octets({'2', 228}));
    uniteImaginaireEnI(i);
    EXPECT_EQ(i.texte(), "2i");

    Chaine255 barre("conj(z)+conj(w)");
    conjEnBarre(barre);
    EXPECT_EQ(barre.texte(), "bar(z)+bar(w)");

    // Insertions are cut at the capacity.
    Chaine255 court(octets({227, 227, 227}));
    // Each 227 grows from one byte to two letters, so a capacity of 4 holds two of them and the
    // third is lost.
    decodeNomsCalcul(court, 4);
    EXPECT_EQ(court.texte(), "pipi");
}

// An indexed name is wrapped in parentheses when ^ or ! follows it, so that the operator bears on
// a_(2) as a whole. A base already wrapped is left alone, so a second pass adds nothing, and a
// closing parenthesis without its opening changes nothing.
TEST(CodesCalcul, ParentheseBaseIndicee) {
    struct Cas {
        const char* texte;
        const char* attendu;
    } cas[] = {
        {"a_(2)^2", "(a_(2))^2"},
        {"x_(n+1)!", "(x_(n+1))!"},
        {"(a_(2))^2", "(a_(2))^2"},
        {"a_(2)^2+b_(n)!", "(a_(2))^2+(b_(n))!"},
        {"(x+1)^2", "(x+1)^2"},
        {")^", ")^"},
    };
    for (const Cas& c : cas) {
        Chaine255 t(c.texte);
        parentheseBaseIndicee(t);
        EXPECT_EQ(t.texte(), c.attendu) << c.texte;
    }
}

TEST(CodesCalcul, AvanceAuMotSuivant) {
    // Positions count from 0: the search from 0 passes 2 and + and stops on byte 251 at 2, and
    // from 3 it passes * and stops on x at 4. Position 5 is the length, where no word is left.
    const std::string t = "2+" + octets({251}) + "*x";
    std::size_t p = 0;
    ASSERT_TRUE(avanceAuMotSuivant(t, p));
    EXPECT_EQ(p, 2u);
    p = 3;
    ASSERT_TRUE(avanceAuMotSuivant(t, p));
    EXPECT_EQ(p, 4u);
    p = 5;
    EXPECT_FALSE(avanceAuMotSuivant(t, p));
}

TEST(CodesCalcul, TypageBinaire) {
    struct Cas {
        G a, b;
        // An int, so that a failure prints the code as a number; a std::uint8_t would be streamed
        // as a character.
        int operateur;
        int opcode;  // 0: refused with 570
        G resultat;
    } cas[] = {
        {G::reel, G::reel, 15, 43, G::reel},          {G::reel, G::reel, 26, 46, G::reel},
        {G::point, G::point, 29, 116, G::reel},       {G::point, G::point, 31, 122, G::vecteur},
        {G::vecteur, G::vecteur, '&', 113, G::reel},  {G::reel, G::vecteur, '*', 118, G::vecteur},
        {G::vecteur, G::reel, '*', 0, G::vecteur},    {G::complexe, G::complexe, '*', 59, G::complexe},
        {G::reel, G::complexe, '+', 51, G::complexe}, {G::vecteur, G::vecteur, '-', 121, G::vecteur},
        {G::reel, G::complexe, '/', 66, G::complexe}, {G::vecteur, G::reel, '/', 119, G::vecteur},
        {G::reel, G::reel, '<', 38, G::relation},     {G::reel, G::reel, 243, 40, G::relation},
        {G::complexe, G::reel, '=', 61, G::relation}, {G::vecteur, G::vecteur, 165, 115, G::relation},
        {G::vecteur, G::reel, '^', 42, G::reel},      {G::complexe, G::reel, '^', 71, G::complexe},
        {G::reel, G::complexe, '^', 0, G::reel},      {G::relation, G::relation, 244, 47, G::relation},
        {G::reel, G::reel, 245, 0, G::reel},          {G::point, G::point, '+', 0, G::point},
        {G::reel, G::reel, 'C', 203, G::reel},
    };
    for (const Cas& c : cas) {
        std::uint8_t opcode = 0;
        G resultat = G::aucun;
        TnumeroPhrase erreur = 0;
        typeOperationBinaire(c.a, c.b, static_cast<std::uint8_t>(c.operateur), opcode, resultat, erreur);
        if (c.opcode == 0) {
            EXPECT_EQ(erreur, 570) << c.operateur;
        } else {
            EXPECT_EQ(erreur, 0) << c.operateur;
            EXPECT_EQ(opcode, c.opcode) << c.operateur;
        }
        // Checked on refusal too: the result is then the kind of the left operand, so vecteur *
        // reel gives 570 and vecteur. The order matters, as reel * vecteur is accepted with 118.
        EXPECT_EQ(resultat, c.resultat) << c.operateur;
    }
}

TEST(CodesCalcul, TypageDesFonctions) {
    struct Cas {
        G argument;
        int code;
        int opcode;  // 0: refused with 547
        G resultat;
    } cas[] = {
        {G::reel, 12, 16, G::reel},          {G::reel, 14, 11, G::reel},         {G::complexe, 18, 75, G::reel},
        {G::complexe, 20, 83, G::complexe},  {G::complexe, 22, 77, G::complexe}, {G::vecteur, 28, 111, G::reel},
        {G::reel, 28, 0, G::reel},           {G::reel, '!', 5, G::reel},         {G::vecteur, '+', 7, G::vecteur},
        {G::vecteur, '-', 117, G::vecteur},  {G::complexe, '-', 70, G::complexe}, {G::reel, 129, 78, G::reel},
        {G::reel, 130, 79, G::reel},         {G::complexe, 130, 76, G::reel},    {G::reel, 132, 81, G::reel},
        {G::complexe, 135, 90, G::complexe}, {G::reel, 137, 26, G::reel},        {G::vecteur, 178, 112, G::reel},
        {G::complexe, 178, 69, G::complexe}, {G::relation, 246, 6, G::relation}, {G::reel, 246, 0, G::reel},
        {G::point, 19, 0, G::point},         {G::reel, 'B', 202, G::reel},       {G::complexe, 'B', 0, G::complexe},
    };
    for (const Cas& c : cas) {
        std::uint8_t opcode = 0;
        G resultat = G::aucun;
        TnumeroPhrase erreur = 0;
        typeFonction(c.argument, static_cast<std::uint8_t>(c.code), opcode, resultat, erreur);
        if (c.opcode == 0) {
            EXPECT_EQ(erreur, 547) << c.code;
        } else {
            EXPECT_EQ(erreur, 0) << c.code;
            EXPECT_EQ(opcode, c.opcode) << c.code;
        }
        // A refused argument keeps its own kind: reel under 28 gives 547 and reel. The opcode
        // depends on the kind too, 130 giving 79 for a real and 76 for a complex.
        EXPECT_EQ(resultat, c.resultat) << c.code;
    }
    // A warning already in the word is kept.
    std::uint8_t opcode = 0;
    G resultat = G::aucun;
    TnumeroPhrase erreur = 421;
    // The earlier 421 does not stop the typing: opcode 12 is still delivered, so a non-zero number
    // alone does not mean a refusal.
    typeFonction(G::reel, 19, opcode, resultat, erreur);
    EXPECT_EQ(erreur, 421);
    EXPECT_EQ(opcode, 12);
}

// For < and 243 these are the opcodes 38 and 40 that typeOperationBinaire gives on two reals. The
// = sign gets 0 here, although the typing accepts it.
TEST(CodesCalcul, CodeComparaison) {
    EXPECT_EQ(codeComparaison('<'), 38);
    EXPECT_EQ(codeComparaison('>'), 37);
    EXPECT_EQ(codeComparaison(242), 39);
    EXPECT_EQ(codeComparaison(243), 40);
    EXPECT_EQ(codeComparaison('Z'), 226);
    EXPECT_EQ(codeComparaison('='), 0);
}

}  // namespace
}  // namespace commun
