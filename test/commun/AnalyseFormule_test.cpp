// The calls both formula compilers read alike: the shape of a call, the
// splitting of its arguments at the commas furthest right, the opcode of a
// user function's letter, the relation rule of µ, and the call nodes the
// common builder emits.
#include "commun/AnalyseFormule.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "commun/CodesCalcul.h"

namespace {

using namespace commun;
using G = TgenreObjet;

// A call here is one name character followed by a parenthesised group that closes at the very end
// of the text. "s(a)(b)" fails because its first group closes too early, "s()" because nothing
// stands inside.
TEST(AnalyseAppels, FormeAppel) {
    struct Cas {
        std::string_view texte;
        bool appel;
    };
    constexpr Cas cas[] = {
        {"s(a)", true},      {"s((a),(b))", true}, {"s(a,b)", true},  {"s()", false},   {"s(a)b", false},
        {"s(a)(b)", false},  {"sa)", false},       {"s((a)", false},  {"s(a))", false}, {"s", false},
        {"", false},         {"(a)", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(estFormeAppel(c.texte), c.appel) << c.texte;
    // Only the name and the outer pair of parentheses go; the inner pair around b must survive,
    // since the splitting relies on it to hide commas.
    EXPECT_EQ(interieurAppel("s(a,(b))"), "a,(b)");
}

// Splitting works from the right: "a,b,c,d" asked for three arguments gives "d", then "c", and
// whatever is left, "a,b", is the first. Too few visible commas give 577 when two arguments are
// wanted and 649 when three are.
TEST(AnalyseAppels, SeparationArguments) {
    struct Cas {
        std::string_view interieur;
        // The number of arguments asked for, not the number of commas present.
        std::size_t nombre;
        TnumeroPhrase erreur;
        std::vector<std::string_view> arguments;
    };
    const Cas cas[] = {
        {"a,b", 1, 0, {"a,b"}},                 // one argument takes the whole text
        {"a,b", 2, 0, {"a", "b"}},
        {"a,b,c", 2, 0, {"a,b", "c"}},          // the comma furthest left stays in the first
        {"a,(b,c)", 2, 0, {"a", "(b,c)"}},      // commas in parentheses are not seen
        {"f(a,b),c", 2, 0, {"f(a,b)", "c"}},
        {",b", 2, 0, {"", "b"}},                // empty arguments are left to the compiler
        {"a,", 2, 0, {"a", ""}},
        {"a", 2, 577, {}},
        {"(a,b)", 2, 577, {}},
        {"a,b,c", 3, 0, {"a", "b", "c"}},
        {"(a,b),c,d", 3, 0, {"(a,b)", "c", "d"}},
        {"a,b,c,d", 3, 0, {"a,b", "c", "d"}},
        {"a,b", 3, 649, {}},                    // one comma of two
        {"a", 3, 649, {}},
        {"a,(b,c)", 3, 649, {}},
    };
    for (const Cas& c : cas) {
        // The slots start as "?" so that a slot the split never wrote cannot pass for an empty
        // argument, which is a valid result.
        std::array<std::string_view, 3> arguments{"?", "?", "?"};
        EXPECT_EQ(separeArguments(c.interieur, c.nombre, arguments), c.erreur) << c.interieur << " / " << c.nombre;
        // The bound is the expected list, so the slots past the count asked for, and those of a
        // refused split, are left unchecked.
        for (std::size_t i = 0; i < c.arguments.size(); ++i)
            EXPECT_EQ(arguments[i], c.arguments[i]) << c.interieur << " / " << c.nombre << ", argument " << i;
    }
}

// With three free variables, E is the fifth letter and so the second object: 200 + 2 = 202. C is
// then still a variable and gives 67 + 136 = 203.
TEST(AnalyseAppels, OpcodeAppelEtRelations) {
    struct CasOpcode {
        char lettre;
        int variables;
        std::uint8_t opcode;
    };
    // Behind the free variables, the k-th object read is 200 + k; a variable
    // keeps its letter's code + 136.
    constexpr CasOpcode opcodes[] = {{'A', 0, 201}, {'D', 0, 204}, {'Z', 0, 226}, {'B', 1, 201},
                                     {'C', 2, 201}, {'E', 3, 202}, {'A', 1, 'A' + 136}, {'C', 3, 'C' + 136}};
    for (const CasOpcode& c : opcodes)
        EXPECT_EQ(opcodeAppel(static_cast<std::uint8_t>(c.lettre), c.variables), c.opcode) << c.lettre << c.variables;

    struct CasRelation {
        std::uint8_t code;
        G genre;
        TnumeroPhrase erreur;
    };
    // The rule works both ways: mu accepts nothing but a relation (575 otherwise), and a relation
    // given to another call is refused with 574, user function letters such as F included.
    constexpr CasRelation relations[] = {{codes::mu, G::relation, 0}, {codes::mu, G::reel, 575},
                                         {codes::mu, G::vecteur, 575}, {codes::sin, G::relation, 574},
                                         {codes::sin, G::reel, 0},     {'F', G::relation, 574},
                                         {codes::vec, G::relation, 574}};
    // The code is widened to int so that a failure prints its number; a std::uint8_t would be
    // streamed as a character.
    for (const CasRelation& c : relations)
        EXPECT_EQ(erreurArgumentRelation(c.code, c.genre), c.erreur) << int{c.code} << " " << static_cast<int>(c.genre);
}

// ------------------------------------------------------------------ call nodes

constexpr TformatCompilation formatEssai = formatCompilation(3, 1, dernierRegistre, dernierRegistreConstante);

// A builder on a fresh list, with one free variable (letter A, register 4)
// that varies while `suivi` is set; the letters after A are objects.
struct Noeuds {
    // Members are built in declaration order, whatever the order written here, so the builder has
    // to stay declared last: it is handed the list, the constants, the flag and the error.
    explicit Noeuds(const TdescriptionNoeuds& d, bool suiviVariation = false)
        : suivi(suiviVariation), b(d, liste, constantes, suivi, erreur) {
        // Register 4 is declared as that of the single free variable. The node constant `variable`
        // carries the same 4, and the two must change together or the variation tests would no
        // longer see a varying argument.
        b.commenceFormule({4}, 1);
    }
    TconstantesFormule constantes;
    TlisteInstructions liste{formatEssai, constantes};
    bool suivi;
    // Zero means no error. The builder reports refusals here rather than by a return value, so the
    // tests read it after each call.
    TnumeroPhrase erreur = 0;
    TconstructeurNoeuds b;
};

// 594 is the error a varying argument gets while the variation is followed; the last flag, set in
// the next description, restricts user function calls to reals.
constexpr TdescriptionNoeuds descriptionEssai = {594, false, false};
constexpr TdescriptionNoeuds appelsReels = {594, false, true};  // calls take reals only

// The sample arguments sit in distinct registers (41, 83, 44 and 4), so an operand check also
// proves which argument was used.
constexpr TnoeudFormule reel{41, G::reel, 'n', 0};
constexpr TnoeudFormule relation{83, G::relation, codes::inferieur, 42};
constexpr TnoeudFormule vecteur{44, G::vecteur, 'C', 0};
constexpr TnoeudFormule variable{4, G::reel, 'A', 0};

// An accepted call either emits one instruction or, for mu and vec, none at all, the argument's
// own node being taken over under a new class.
TEST(NoeudsAppels, UnArgument) {
    struct Cas {
        const char* nom;
        TnoeudFormule argument;
        std::uint8_t code;
        // Says that the argument was written as a single name. In this table it decides only for
        // vec: the same vector passes with true and gets 576 with false.
        bool nomSeul;
        TnumeroPhrase erreur;
        int instructions;
        std::uint8_t opcode;
        G genre;
    };
    const Cas cas[] = {
        {"sin(x)", reel, codes::sin, false, 0, 1, 13, G::reel},
        {"norm(u)", vecteur, codes::norm, false, 0, 1, 111, G::reel},
        {"user function C(x), its 2nd object", reel, 'C', false, 0, 1, 202, G::reel},
        {"mu of a relation: no instruction", relation, codes::mu, false, 0, 0, 0, G::reel},
        {"vec(u): u itself", vecteur, codes::vec, true, 0, 0, 0, G::vecteur},
        {"vec of a vector not written as one name", vecteur, codes::vec, false, 576, 0, 0, G::reel},
        {"vec of a real", reel, codes::vec, true, 576, 0, 0, G::reel},
        {"vec of a relation: the relation rule first", relation, codes::vec, true, 574, 0, 0, G::reel},
        {"mu of a real", reel, codes::mu, false, 575, 0, 0, G::reel},
        {"sin of a relation", relation, codes::sin, false, 574, 0, 0, G::reel},
        {"sin of a vector", vecteur, codes::sin, false, 547, 0, 0, G::reel},
        {"user function of a vector", vecteur, 'C', false, 547, 0, 0, G::reel},
    };
    for (const Cas& c : cas) {
        // A fresh builder for each case keeps an earlier error or instruction out of the next one,
        // which is why index 0 below is the instruction of this very call.
        Noeuds n(descriptionEssai);
        TnoeudFormule r;
        n.b.fonction(c.argument, c.code, c.nomSeul, r);
        EXPECT_EQ(n.erreur, c.erreur) << c.nom;
        EXPECT_EQ(n.liste.nombre(), c.instructions) << c.nom;
        // After a refusal the result node is not read; only the error and the empty list count.
        if (c.erreur != 0) continue;
        EXPECT_EQ(r.genre, c.genre) << c.nom;
        EXPECT_EQ(r.classe, c.code) << c.nom;
        if (c.instructions == 0) {
            // With no instruction there is no new destination, so the value must stay where it
            // was: vec(u) answers register 44, that of u.
            EXPECT_EQ(r.registre, c.argument.registre) << c.nom;
            continue;
        }
        EXPECT_EQ(n.liste[0].opcode, c.opcode) << c.nom;
        EXPECT_EQ(n.liste[0].operandes[0], c.argument.registre) << c.nom;
        EXPECT_EQ(r.registre, n.liste[0].destination) << c.nom;
    }
}

// Two-argument calls are table-driven; the three-argument form follows on its own, once with
// untyped calls and once with reals only.
TEST(NoeudsAppels, DeuxEtTroisArguments) {
    struct Cas {
        const char* nom;
        TdescriptionNoeuds description;
        TnoeudFormule a, b;
        std::uint8_t code;
        TnumeroPhrase erreur;
        std::uint8_t opcode;
        G genre;
    };
    // The first point shares register 44 and class 'C' with the sample vector, so only the kind
    // separates them in the cases below.
    constexpr TnoeudFormule point1{44, G::point, 'C', 0}, point2{47, G::point, 'D', 0};
    const Cas cas[] = {
        {"min(x,y)", descriptionEssai, reel, reel, codes::min, 0, 43, G::reel},
        {"dist(A,B)", descriptionEssai, point1, point2, codes::dist, 0, 116, G::reel},
        {"vec(A,B)", descriptionEssai, point1, point2, codes::vecDeuxPoints, 0, 122, G::vecteur},
        {"min of a point", descriptionEssai, point1, reel, codes::min, 570, 0, G::reel},
        // A user function's two arguments are not typed: the call takes its
        // first argument's kind, or, where the engine says so, takes reals
        // only (its body would read a point or a vector as its x alone).
        {"C(u,x)", descriptionEssai, vecteur, reel, 'C', 0, 202, G::vecteur},
        {"C(x,x), calls real", appelsReels, reel, reel, 'C', 0, 202, G::reel},
        {"C(u,x), calls real", appelsReels, vecteur, reel, 'C', 555, 0, G::reel},
        {"C(x,A), calls real", appelsReels, reel, point1, 'C', 555, 0, G::reel},
    };
    for (const Cas& c : cas) {
        Noeuds n(c.description);
        TnoeudFormule r;
        n.b.fonction(c.a, c.b, c.code, r);
        EXPECT_EQ(n.erreur, c.erreur) << c.nom;
        if (c.erreur != 0) {
            EXPECT_EQ(n.liste.nombre(), 0) << c.nom;
            continue;
        }
        ASSERT_EQ(n.liste.nombre(), 1) << c.nom;
        EXPECT_EQ(n.liste[0].opcode, c.opcode) << c.nom;
        // The instruction and the node both carry the kind of the result, and the two have to
        // agree.
        EXPECT_EQ(n.liste[0].genre, c.genre) << c.nom;
        EXPECT_EQ(n.liste[0].operandes[0], c.a.registre) << c.nom;
        EXPECT_EQ(n.liste[0].operandes[1], c.b.registre) << c.nom;
        EXPECT_EQ(r.genre, c.genre) << c.nom;
        EXPECT_EQ(r.classe, c.code) << c.nom;
    }

    // E is the fifth letter and one variable, A, comes before it, so it is the fourth object and
    // its opcode is 204.
    Noeuds n(descriptionEssai);
    TnoeudFormule r;
    n.b.fonction(reel, variable, relation, 'E', r);
    EXPECT_EQ(n.erreur, 0);
    ASSERT_EQ(n.liste.nombre(), 1);
    EXPECT_EQ(n.liste[0].opcode, 204);
    EXPECT_EQ(n.liste[0].nombreOperandes, 3);
    // Operands keep the order in which the arguments are written: the real, the variable, then the
    // relation.
    EXPECT_EQ(n.liste[0].operandes, (std::array<std::uint8_t, 3>{41, 4, 83}));
    EXPECT_EQ(r.genre, G::reel);
    EXPECT_EQ(r.classe, 'E');
    // Three arguments where calls take reals only: a relation is refused too.
    Noeuds m(appelsReels);
    // The first two arguments are reals, so the 555 can come only from the relation in third
    // place.
    m.b.fonction(reel, variable, relation, 'E', r);
    EXPECT_EQ(m.erreur, 555);
    EXPECT_EQ(m.liste.nombre(), 0);
}

// A norm and a distance measure lengths; while the variation is followed an
// argument that varies is refused with the engine's error, whichever call.
TEST(NoeudsAppels, LongueursEtPremierDegre) {
    {
        // One builder serves all three calls: the need for a length unit must stay off through sin
        // and max, then come on with norm.
        Noeuds n(descriptionEssai);
        TnoeudFormule r;
        n.b.fonction(reel, codes::sin, false, r);
        n.b.fonction(reel, reel, codes::max, r);
        EXPECT_FALSE(n.b.uniteLongueurRequise());
        n.b.fonction(vecteur, codes::norm, false, r);
        EXPECT_TRUE(n.b.uniteLongueurRequise());
    }
    {
        // A new builder, so that the flag seen for dist cannot be left over from norm.
        Noeuds n(descriptionEssai);
        TnoeudFormule r;
        n.b.fonction(TnoeudFormule{44, G::point, 'C', 0}, TnoeudFormule{47, G::point, 'D', 0}, codes::dist, r);
        EXPECT_TRUE(n.b.uniteLongueurRequise());
    }
    for (const bool suivi : {false, true}) {
        // 594 comes from descriptionEssai, the description given to all four builders below.
        const TnumeroPhrase attendue = suivi ? 594 : 0;
        TnoeudFormule r;
        Noeuds un(descriptionEssai, suivi);
        un.b.fonction(variable, codes::sin, false, r);
        EXPECT_EQ(un.erreur, attendue) << "sin(X)";
        Noeuds mu(descriptionEssai, suivi);
        // The relation is made to vary by giving it register 4, that of the free variable.
        mu.b.fonction(TnoeudFormule{4, G::relation, codes::inferieur, 0}, codes::mu, false, r);
        EXPECT_EQ(mu.erreur, attendue) << "mu of a varying relation";
        Noeuds deux(descriptionEssai, suivi);
        deux.b.fonction(reel, variable, codes::min, r);
        EXPECT_EQ(deux.erreur, attendue) << "min(a,X)";
        Noeuds trois(descriptionEssai, suivi);
        // The varying argument stands last here and second in the min call, so a check limited to
        // the first argument would fail.
        trois.b.fonction(reel, reel, variable, 'E', r);
        EXPECT_EQ(trois.erreur, attendue) << "E(a,a,X)";
        // Followed, each call is refused before it emits anything; otherwise sin, min and E emit
        // one instruction each, hence 3. The mu builder is left out because mu emits none in
        // either case.
        EXPECT_EQ(un.liste.nombre() + deux.liste.nombre() + trois.liste.nombre(), suivi ? 0 : 3);
    }
}

// The arguments are compiled from the left, each once, and the first error
// stops the others; a missing comma compiles none.
TEST(NoeudsAppels, CompilationDesArguments) {
    struct Cas {
        std::string_view appel;
        std::size_t nombre;
        std::string_view faux;  // the argument the compile refuses
        TnumeroPhrase erreur;
        std::vector<std::string_view> compiles;
    };
    const Cas cas[] = {
        {"h(a,b,c)", 3, "", 0, {"a", "b", "c"}},
        {"h(a,b,c)", 3, "b", 547, {"a", "b"}},
        {"g(a,(b,c))", 2, "", 0, {"a", "(b,c)"}},
        {"g(a)", 2, "", 577, {}},
        {"h(a,b)", 3, "", 649, {}},
        {"s(a,b)", 1, "", 0, {"a,b"}},
    };
    for (const Cas& c : cas) {
        Noeuds n(descriptionEssai);
        std::vector<std::string_view> compiles;
        std::array<TnoeudFormule, 3> arguments;
        // Stands in for an engine's compiler of one argument. It notes the text before it may
        // fail, so a refused argument still shows in the journal, and numbers the registers by
        // order of call: 41, 42, 43.
        const auto compileUn = [&](std::string_view t, TnoeudFormule& a) {
            compiles.push_back(t);
            a.registre = static_cast<std::uint8_t>(40 + compiles.size());
            if (t == c.faux) n.erreur = 547;
        };
        // The callback returns nothing, so the shared error member is the only way
        // compileArguments can learn that an argument failed and stop there.
        const bool compile = n.b.compileArguments(c.appel, c.nombre, arguments, compileUn);
        EXPECT_EQ(compile, c.erreur == 0) << c.appel;
        EXPECT_EQ(n.erreur, c.erreur) << c.appel;
        EXPECT_EQ(compiles, c.compiles) << c.appel;
        if (!compile) continue;
        // Register 41 + i in slot i proves that each argument was compiled in its turn and stored
        // in its own place.
        for (std::size_t i = 0; i < c.nombre; ++i) EXPECT_EQ(arguments[i].registre, 41 + i) << c.appel;
    }
}

}  // namespace
