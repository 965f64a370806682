#include "commun/Machine.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>
#include <vector>

#include "commun/EnteteProgramme.h"
#include "commun/GardeFlottant.h"

#if defined(_WIN32)
#include <float.h>
#endif

namespace commun {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double temoin = 777.0;  // held by registers that must not be written

// ---- A tiny assembler ----

// Head (a real result, the parents, no variable) then each instruction as its bytes.
std::vector<std::uint8_t> octetsProgramme(const std::vector<std::vector<int>>& instructions,
                                          const std::vector<int>& parents = {}) {
    TenteteProgramme entete;
    for (int parent : parents) entete.objets[entete.nombreObjets++] = static_cast<std::uint8_t>(parent);
    std::vector<std::uint8_t> octets(longueurEntete(entete));
    EXPECT_EQ(ecritEnteteProgramme(entete, octets), octets.size());
    for (const auto& instruction : instructions)
        for (int octet : instruction) octets.push_back(static_cast<std::uint8_t>(octet));
    return octets;
}

// A record ready to run: imaginary unit, length unit 1, the program loaded.
TprogrammeCalcul assemble(const std::vector<std::vector<int>>& instructions, const std::vector<int>& parents = {}) {
    TprogrammeCalcul p;
    initialiseRegistres(p);
    p.registres[registreUnite] = 1.0;
    const std::vector<std::uint8_t> octets = octetsProgramme(instructions, parents);
    EXPECT_TRUE(chargeProgramme(p, octets.data(), octets.size()));
    return p;
}

// A head naming objects 1..26: every call slot is then taken.
const std::vector<int> vingtSixObjets = [] {
    std::vector<int> objets;
    for (int k = 1; k <= 26; ++k) objets.push_back(k);
    return objets;
}();

std::uint8_t execute(TprogrammeCalcul& p, const TresolveurAppels& resolveur = {}) {
    std::uint8_t erreur = 0;
    executeProgramme(p, erreur, resolveur);
    return erreur;
}

void attendsProche(double obtenu, double attendu) {
    EXPECT_NEAR(obtenu, attendu, 1e-12 * std::max(1.0, std::fabs(attendu)));
}

// ---- Every operation, one instruction at a time ----

enum Issue { reussit, echoue };

// Operand A sits in registers 41 (42), B in 43 (44); the instruction writes to
// register 100 (101). An empty expected list with `reussit` means that the
// operation writes nothing; one value means that register 101 keeps its value.
struct CasOperation {
    int code;
    std::vector<double> a, b, attendu;
    Issue issue = reussit;
    double unite = 1.0;
};

TEST(Machine, ChaqueOperation) {
    const double e1 = std::exp(1.0);
    const std::vector<CasOperation> cas = {
        // Real, one operand.
        {1, {2.5}, {}, {-2.5}},
        {2, {4}, {}, {0.25}}, {2, {1e-101}, {}, {}, echoue}, {2, {0}, {}, {}, echoue},
        {3, {-3}, {}, {9}}, {3, {2e150}, {}, {}, echoue},
        {4, {-2}, {}, {-8}}, {4, {2e100}, {}, {}, echoue},
        {5, {0}, {}, {1}}, {5, {5}, {}, {120}}, {5, {4.0000005}, {}, {24}},
        {5, {170}, {}, {7.257415615307994e306}}, {5, {171}, {}, {}, echoue},
        {5, {2.5}, {}, {}, echoue}, {5, {-1}, {}, {}, echoue}, {5, {1001}, {}, {}, echoue},
        {6, {1}, {}, {0}}, {6, {0}, {}, {1}},
        {7, {5}, {}, {}}, {8, {5}, {}, {}}, {9, {5}, {}, {}}, {10, {5}, {}, {}},
        {11, {9}, {}, {3}}, {11, {-1e-300}, {}, {}, echoue},
        {12, {0}, {}, {1}}, {13, {pi / 2}, {}, {1}}, {14, {pi / 4}, {}, {1}},
        {15, {0.5}, {}, {pi / 3}}, {15, {-1}, {}, {pi}}, {15, {1.0000001}, {}, {}, echoue},
        {16, {1}, {}, {pi / 2}}, {16, {-0.5}, {}, {-pi / 6}}, {16, {-1.5}, {}, {}, echoue},
        {17, {1}, {}, {pi / 4}},
        {18, {1}, {}, {e1}}, {18, {-25}, {}, {0}}, {18, {-20}, {}, {0}}, {18, {100}, {}, {std::exp(100.0)}},
        {18, {101}, {}, {}, echoue},
        {19, {e1}, {}, {1}}, {19, {0}, {}, {}, echoue}, {19, {-1}, {}, {}, echoue},
        {20, {-2.5}, {}, {-3}}, {20, {2.9999999995}, {}, {3}}, {20, {-0.0000000004}, {}, {0}},
        {20, {2.999999}, {}, {2}},
        {21, {-4}, {}, {4}},
        {22, {1}, {}, {std::sinh(1.0)}}, {22, {1000}, {}, {}, echoue},
        {23, {0}, {}, {1}}, {23, {-1000}, {}, {}, echoue},
        {24, {1}, {}, {std::tanh(1.0)}},
        {25, {1}, {}, {0}}, {25, {0.5}, {}, {}, echoue},
        {26, {0}, {}, {0}},
        {27, {0.5}, {}, {std::atanh(0.5)}}, {27, {1}, {}, {}, echoue}, {27, {-1.5}, {}, {}, echoue},
        {80, {3}, {}, {3}}, {81, {3}, {}, {0}},

        // Real, two operands.
        {31, {1}, {2}, {3}}, {31, {1e308}, {1e308}, {}, echoue},
        {32, {1}, {2}, {-1}},
        {33, {3}, {4}, {12}}, {33, {1e200}, {1e200}, {}, echoue},
        {34, {1}, {4}, {0.25}}, {34, {1}, {0}, {}, echoue}, {34, {0}, {0}, {}, echoue},
        {34, {1e300}, {1e-300}, {}, echoue},
        {35, {2}, {2}, {1}}, {35, {2}, {3}, {0}}, {36, {2}, {3}, {1}}, {36, {2}, {2}, {0}},
        {37, {3}, {2}, {1}}, {38, {3}, {2}, {0}}, {39, {2}, {2}, {1}}, {40, {3}, {2}, {0}},
        {41, {2}, {-3}, {0.125}}, {41, {-2}, {3}, {-8}}, {41, {2}, {2.4}, {4}}, {41, {0}, {0}, {}, echoue},
        {41, {0}, {-1}, {}, echoue}, {41, {-1}, {31}, {-1}}, {41, {2}, {40}, {1099511627776.0}},
        {41, {0}, {40}, {0}}, {41, {10}, {400}, {}, echoue}, {41, {10}, {-400}, {}, echoue},
        {42, {0}, {0}, {}, echoue}, {42, {0}, {2.5}, {0}}, {42, {-8}, {1.0 / 3}, {}, echoue},
        {42, {2}, {-3}, {0.125}}, {42, {4}, {0.5}, {2}}, {42, {0}, {-0.5}, {}, echoue},
        {42, {2}, {3.0000000001}, {8}}, {42, {-2}, {3}, {-8}}, {42, {10}, {400.5}, {}, echoue},
        {43, {1}, {2}, {1}}, {43, {2}, {1}, {1}}, {44, {1}, {2}, {2}}, {44, {2}, {1}, {2}},
        {45, {5}, {2}, {20}}, {45, {5}, {0}, {1}}, {45, {2}, {5}, {}, echoue}, {45, {5.5}, {2}, {}, echoue},
        {45, {1001}, {1}, {}, echoue}, {45, {-1}, {0}, {}, echoue}, {45, {1000}, {1000}, {}, echoue},
        {45, {4.9999999}, {5}, {}, echoue}, {45, {5}, {4.9999999}, {120}},
        {46, {5}, {2}, {10}}, {46, {5}, {3}, {10}}, {46, {7}, {7}, {1}}, {46, {30}, {15}, {155117520}},
        {46, {2}, {5}, {}, echoue}, {46, {5}, {-1}, {}, echoue}, {46, {5}, {2.5}, {}, echoue},
        {46, {5}, {5.0000005}, {}, echoue}, {46, {5.0000005}, {5}, {1}},
        {47, {1}, {1}, {1}}, {47, {1}, {0.5}, {0}}, {48, {0.5}, {0}, {0}}, {48, {0}, {1}, {1}},

        // Complex: A = a + ib, B = c + id.
        {51, {1}, {3, 4}, {4, 4}}, {52, {1, 2}, {3}, {4, 2}}, {53, {1, 2}, {3, 4}, {4, 6}},
        {54, {1}, {3, 4}, {-2, -4}}, {55, {1, 2}, {3}, {-2, 2}}, {56, {1, 2}, {3, 4}, {-2, -2}},
        {57, {2}, {3, 4}, {6, 8}}, {58, {1, 2}, {3}, {3, 6}}, {59, {1, 2}, {3, 4}, {-5, 10}},
        {60, {3}, {3, 0}, {1}}, {60, {3}, {3, 1}, {0}}, {61, {3, 0}, {3}, {1}}, {61, {3, 1}, {3}, {0}},
        {62, {1, 2}, {1, 2}, {1}}, {62, {1, 2}, {1, 3}, {0}},
        {63, {3}, {3, 0}, {0}}, {63, {3}, {3, 1}, {1}}, {64, {3, 1}, {3}, {1}}, {64, {3, 0}, {3}, {0}},
        {65, {1, 2}, {1, 2}, {0}}, {65, {1, 2}, {2, 2}, {1}},
        {66, {1}, {0, 1}, {0, -1}}, {66, {1}, {0, 0}, {}, echoue},
        {67, {2, 4}, {2}, {1, 2}}, {67, {1, 1}, {0}, {}, echoue},
        {68, {1, 2}, {3, 4}, {0.44, 0.08}}, {68, {1, 2}, {0, 0}, {}, echoue},
        {68, {1, 1}, {1e200, 1e200}, {}, echoue},
        {69, {1, 2}, {}, {-3, 4}}, {70, {1, 2}, {}, {-1, -2}},
        {71, {0, 2}, {2}, {-4, 0}}, {71, {-1, 0}, {0.5}, {0, 1}}, {71, {0, 0}, {2}, {0, 0}},
        {71, {0, 0}, {0}, {}, echoue}, {71, {0, 0}, {-1}, {}, echoue}, {71, {10, 0}, {400}, {}, echoue},
        {72, {1, 2}, {}, {1}}, {73, {1, 2}, {}, {2}}, {74, {1, 2}, {}, {1, -2}}, {75, {3, 4}, {}, {5}},
        {76, {0, -1}, {}, {-pi / 2}}, {76, {-1, 0}, {}, {pi}}, {76, {1, 1}, {}, {pi / 4}},
        {76, {0, 0}, {}, {}, echoue},
        {77, {0, pi}, {}, {-1, 0}}, {77, {1000, 0}, {}, {}, echoue},
        {78, {3}, {}, {3, 0}}, {94, {3}, {}, {3, 0}},
        {79, {2}, {}, {0}}, {79, {-2}, {}, {pi}}, {79, {0}, {}, {}, echoue},
        {82, {0, 1}, {}, {std::cosh(1.0), 0}}, {82, {0, 1000}, {}, {}, echoue},
        {83, {0, 1}, {}, {0, std::sinh(1.0)}},
        {84, {0, 1}, {}, {0, std::tanh(1.0)}}, {84, {pi / 4, 0}, {}, {1, 0}},
        {88, {0, pi}, {}, {-1, 0}}, {89, {0, pi / 2}, {}, {0, 1}}, {90, {0, pi / 4}, {}, {0, 1}},

        // Vectors; results in the length unit of register 0.
        {111, {6, 8}, {}, {10}}, {111, {6, 8}, {}, {5}, reussit, 2}, {111, {6, 8}, {}, {}, echoue, 0},
        {112, {6, 8}, {}, {25}, reussit, 2}, {112, {1, 1}, {}, {}, echoue, 0},
        {113, {1, 2}, {3, 4}, {11}}, {113, {1, 2}, {3, 4}, {2.75}, reussit, 2},
        {113, {1, 2}, {3, 4}, {}, echoue, 0},
        {114, {1, 2}, {1, 2}, {1}}, {114, {1, 2}, {1, 3}, {0}}, {114, {1, 2}, {0, 2}, {0}},
        {115, {1, 2}, {1, 2}, {0}}, {115, {1, 2}, {1, 3}, {1}}, {115, {1, 2}, {0, 2}, {1}},
        {116, {1, 1}, {4, 5}, {5}}, {116, {1, 1}, {4, 5}, {2.5}, reussit, 2}, {116, {1, 1}, {4, 5}, {}, echoue, 0},
        {117, {1, -2}, {}, {-1, 2}},
        {118, {2}, {3, 4}, {6, 8}}, {118, {1e200}, {1e200, 0}, {}, echoue},
        {119, {6, 8}, {2}, {3, 4}}, {119, {6, 8}, {1e-11}, {}, echoue},
        {120, {1, 2}, {3, 4}, {4, 6}}, {121, {1, 2}, {3, 4}, {-2, -2}}, {122, {1, 2}, {3, 4}, {2, 2}},
        {134, {1, 2}, {3, 4}, {}, echoue},
    };
    for (const CasOperation& c : cas) {
        SCOPED_TRACE(testing::Message() << "opcode " << c.code << " a=" << c.a[0]);
        std::vector<int> instruction = {c.code, 100, 41};
        if (!c.b.empty()) instruction.push_back(43);
        TprogrammeCalcul p = assemble({instruction});
        p.registres[registreUnite] = c.unite;
        for (std::size_t i = 0; i < c.a.size(); ++i) p.registres[41 + i] = c.a[i];
        for (std::size_t i = 0; i < c.b.size(); ++i) p.registres[43 + i] = c.b[i];
        p.registres[100] = temoin;
        p.registres[101] = temoin;
        const std::uint8_t erreur = execute(p);
        EXPECT_EQ(erreur, c.issue == echoue ? 1 : 0);
        if (!c.attendu.empty()) attendsProche(p.registres[100], c.attendu[0]);
        else EXPECT_EQ(p.registres[100], temoin);
        if (c.attendu.size() == 2) attendsProche(p.registres[101], c.attendu[1]);
        else EXPECT_EQ(p.registres[101], temoin);
    }
}

// ---- Whole programs ----

TEST(Machine, ProgrammeCompletEtReexecution) {
    // sqrt(x² + 1) * sin(x) + 2, x in register 4, constants 1 and 2 in 13 and 14.
    TprogrammeCalcul p = assemble({{3, 83, 4}, {31, 84, 83, 13}, {11, 85, 84}, {13, 86, 4}, {33, 87, 85, 86},
                                   {31, 1, 87, 14}});
    const double constantes[] = {1.0, 2.0};
    ASSERT_TRUE(chargeConstantes(p, constantes, 2));
    for (double x : {2.0, -0.5, 0.0}) {
        p.registres[registrePremierArgument] = x;
        ASSERT_EQ(execute(p), 0);
        attendsProche(p.registres[registreResultat], std::sqrt(x * x + 1) * std::sin(x) + 2);
    }
}

TEST(Machine, UneErreurArreteLaSuite) {
    // 13 + 13, then 13 / x with x = 0, then a last instruction that must not run.
    TprogrammeCalcul p = assemble({{31, 83, 13, 13}, {34, 84, 13, 4}, {31, 1, 13, 13}});
    p.registres[13] = 1.0;
    p.registres[4] = 0.0;
    p.registres[84] = temoin;
    p.registres[1] = temoin;
    EXPECT_EQ(execute(p), 1);
    EXPECT_EQ(p.registres[83], 2.0);  // earlier results stay
    EXPECT_EQ(p.registres[84], temoin);
    EXPECT_EQ(p.registres[1], temoin);

    // A flag already set on entry runs nothing.
    TprogrammeCalcul q = assemble({{31, 1, 13, 13}});
    q.registres[1] = temoin;
    std::uint8_t erreur = 1;
    executeProgramme(q, erreur, {});
    EXPECT_EQ(erreur, 1);
    EXPECT_EQ(q.registres[1], temoin);
}

TEST(Machine, ProgrammeSansInstruction) {
    // The 4-byte form: one parent, no instruction; its host reads the value.
    TprogrammeCalcul p = assemble({}, {9});
    const TprogrammeCalcul avant = p;
    EXPECT_EQ(execute(p), 0);
    EXPECT_EQ(p.registres, avant.registres);

    // f(x, y) = x: two variables announced, but only the operand byte follows.
    TenteteProgramme deuxVariables;
    deuxVariables.nombreVariables = 2;
    std::uint8_t copie[4] = {};
    ASSERT_EQ(ecritProgrammeSansInstruction(deuxVariables, 1, copie), 4u);
    TprogrammeCalcul q;
    ASSERT_TRUE(chargeProgramme(q, copie, 4));
    EXPECT_EQ(q.debut, 6) << "past the end: nothing runs";
    EXPECT_EQ(execute(q), 0);
}

// Malformed programs are refused at load, and the record keeps the program it
// held: nothing is ever run from bytes the load did not check.
TEST(Machine, ProgrammesMalFormes) {
    struct CasMalForme {
        const char* nom;
        std::vector<std::uint8_t> octets;
    };
    const std::vector<CasMalForme> cas = {
        {"opcode 0", octetsProgramme({{0, 1, 13}})},
        {"opcode 28", octetsProgramme({{28, 1, 13}})},
        {"opcode 49", octetsProgramme({{49, 1, 13, 13}})},
        {"opcode 85", octetsProgramme({{85, 1, 41}})},
        {"opcode 93", octetsProgramme({{93, 1, 41}})},
        {"opcode 110", octetsProgramme({{110, 1, 41}})},
        {"opcode 123", octetsProgramme({{123, 1, 41, 43}})},
        {"opcode 200", octetsProgramme({{200, 1, 1, 13}}, {9})},
        {"opcode 227", octetsProgramme({{227, 1, 1, 13}}, {9})},
        {"opcode 255", octetsProgramme({{255, 1, 13}})},
        {"destination 181", octetsProgramme({{31, 181, 13, 13}})},
        {"paire en 180", octetsProgramme({{53, 180, 41, 43}})},
        {"operande 181", octetsProgramme({{31, 1, 181, 13}})},
        {"operande 255", octetsProgramme({{31, 1, 13, 255}})},
        {"operande paire en 180", octetsProgramme({{53, 1, 180, 41}})},
        {"instruction tronquee", octetsProgramme({{31, 1, 13, 13}, {31, 1, 13}})},
        {"octet seul a la fin", octetsProgramme({{31, 1, 13, 13}, {1}})},
        {"appel sans argument", octetsProgramme({{201, 90, 0, 13}}, {9})},
        {"appel a 4 arguments", octetsProgramme({{201, 90, 4, 13, 13, 13, 13}}, {9})},
        {"appel tronque", octetsProgramme({{201, 90, 3, 13, 13}}, {9})},
        {"appel vers 180", octetsProgramme({{201, 180, 1, 13}}, {9})},
        {"argument 200", octetsProgramme({{201, 90, 1, 200}}, {9})},
        {"emplacement absent de l'en-tete", octetsProgramme({{203, 90, 1, 41}}, {9, 12})},
        {"en-tete plus long que le programme", {8, 5, 0, 9, 9, 9}},
        {"trop d'objets lus", {8, 27, 0, 31, 1, 13, 13}},
    };
    for (const CasMalForme& c : cas) {
        SCOPED_TRACE(c.nom);
        TprogrammeCalcul p = assemble({{31, 1, 13, 13}});
        EXPECT_FALSE(chargeProgramme(p, c.octets.data(), c.octets.size()));
        p.registres[13] = 2;
        EXPECT_EQ(execute(p), 0);
        EXPECT_EQ(p.registres[1], 4.0) << "the program loaded before runs";
    }

    // What the load checked cannot be changed by hand; the cursor can, and the
    // run does not depend on it.
    TprogrammeCalcul p = assemble({{31, 1, 13, 13}});
    static_assert(!std::is_assignable_v<decltype((p.fin)), int>);
    static_assert(!std::is_assignable_v<decltype((p.debut)), int>);
    static_assert(!std::is_assignable_v<decltype((p.code[1])), int>);
    static_assert(!std::is_assignable_v<decltype((*p.code.data())), int>);
    p.position = 0;
    p.registres[13] = 3;
    EXPECT_EQ(execute(p), 0);
    EXPECT_EQ(p.registres[1], 6.0);
}

// Nothing may crash or leave a non-finite register, whatever the opcode and
// operand bytes and however extreme the register contents: the load refuses
// or the run fails.
TEST(Machine, BalayageDesOpcodes) {
    const int registres[] = {0, 1, 41, 42, 100, 179, 180, 181, 255};
    const TresolveurAppels resolveur{
        [](void*, const TprogrammeCalcul&, int, std::uint8_t&, double x, double, double, double& re, double& im) {
            re = x * 1e300;
            im = 0;
        }};
    for (int code = 0; code < 256; ++code) {
        for (int r : registres) {
            const std::vector<std::vector<int>> formes = {
                {code, r, 41, r}, {code, 100, r, 42}, {code, r, 1, 42}, {code, 90, 2, r, 41}};
            for (const auto& forme : formes) {
                TprogrammeCalcul p;
                const std::vector<std::uint8_t> octets = octetsProgramme({forme}, {9});
                chargeProgramme(p, octets.data(), octets.size());
                for (int i = 0; i < nombreRegistres; ++i)
                    p.registres[i] = (i % 3 == 0) ? 1e308 : (i % 3 == 1 ? -1e-308 : 0.0);
                std::uint8_t erreur = 0;
                executeProgramme(p, erreur, resolveur);
                for (double v : p.registres) ASSERT_TRUE(std::isfinite(v)) << "opcode " << code << " registre " << r;
            }
        }
    }
}

// ---- Calls ----

struct AppelNote {
    int emplacement = 0;
    double x = -1, y = -1, z = -1;
    int nombre = 0;
    int appels = 0;
};

void appelNote(void* hote, const TprogrammeCalcul& p, int emplacement, std::uint8_t&, double x, double y, double z,
               double& re, double& im) {
    auto& note = *static_cast<AppelNote*>(hote);
    note = {emplacement, x, y, z, p.nombreArgumentsAppel, note.appels + 1};
    re = x + 10 * y + 100 * z;
    im = emplacement;
}

TEST(Machine, AppelsPassentArgumentsEtResultat) {
    struct CasAppel {
        int code, nombre;
        double x, y, z;  // arguments the function receives
    };
    const CasAppel cas[] = {
        {201, 1, 1, 0, 0},
        {203, 2, 1, 2, 0},  // the third argument is 0.0, whatever register 43 holds
        {226, 3, 1, 2, 3},
    };
    for (const CasAppel& c : cas) {
        SCOPED_TRACE(c.code);
        std::vector<int> appel = {c.code, 90, c.nombre, 41, 42, 43};
        appel.resize(3 + c.nombre);
        // A copy into register 90 just before the call, whose result then
        // replaces a value the run has just written; then an instruction that
        // reads the call's pair.
        TprogrammeCalcul p = assemble({{80, 90, 43}, appel, {31, 1, 90, 91}}, vingtSixObjets);
        p.registres[41] = 1;
        p.registres[42] = 2;
        p.registres[43] = 3;
        AppelNote note;
        std::array<double, 2> paireHote{};
        EXPECT_EQ(execute(p, {appelNote, &note, &paireHote}), 0);
        EXPECT_EQ(note.appels, 1);
        EXPECT_EQ(note.emplacement, c.code - 200);
        EXPECT_EQ(note.nombre, c.nombre);
        EXPECT_EQ(note.x, c.x);
        EXPECT_EQ(note.y, c.y);
        EXPECT_EQ(note.z, c.z);
        const double attendu = c.x + 10 * c.y + 100 * c.z;
        EXPECT_EQ(p.registres[90], attendu);
        EXPECT_EQ(p.registres[91], c.code - 200);
        EXPECT_EQ(paireHote[0], attendu);  // held where the host keeps its pair
        EXPECT_EQ(p.registres[1], attendu + c.code - 200);
    }
}

TEST(Machine, AppelsQuiEchouent) {
    struct CasEchec {
        const char* nom;
        TappelFonction appelle;
    };
    const CasEchec cas[] = {
        {"sans resolveur", nullptr},
        {"fonction en erreur",
         [](void*, const TprogrammeCalcul&, int, std::uint8_t& erreur, double, double, double, double& re, double&) {
             re = 5;
             erreur = 1;
         }},
        {"resultat non fini",
         [](void*, const TprogrammeCalcul&, int, std::uint8_t&, double, double, double, double& re, double& im) {
             re = std::numeric_limits<double>::quiet_NaN();
             im = 0;
         }},
        {"partie imaginaire infinie",
         [](void*, const TprogrammeCalcul&, int, std::uint8_t&, double, double, double, double& re, double& im) {
             re = 0;
             im = std::numeric_limits<double>::infinity();
         }},
    };
    for (const CasEchec& c : cas) {
        SCOPED_TRACE(c.nom);
        TprogrammeCalcul p = assemble({{201, 90, 1, 41}, {31, 1, 13, 13}}, {9});
        p.registres[90] = temoin;
        p.registres[91] = temoin;
        p.registres[1] = temoin;
        EXPECT_EQ(execute(p, {c.appelle}), 1);
        EXPECT_EQ(p.registres[90], temoin);
        EXPECT_EQ(p.registres[91], temoin);
        EXPECT_EQ(p.registres[1], temoin);
    }
}

TEST(Machine, FlagsLaissesParLaFonctionAppelee) {
    // The called function succeeds but leaves a fault in the status flags (a
    // host computing outside the machine): the call still counts as done.
    const TresolveurAppels resolveur{
        [](void*, const TprogrammeCalcul&, int, std::uint8_t&, double, double, double, double& re, double& im) {
            std::feraiseexcept(FE_DIVBYZERO);
            re = 4;
            im = 0;
        }};
    TprogrammeCalcul p = assemble({{201, 90, 1, 41}, {11, 1, 90}}, {9});
    EXPECT_EQ(execute(p, resolveur), 0);
    EXPECT_EQ(p.registres[1], 2.0);
}

TEST(Machine, ObjetAppeleSelonLEnTete) {
    // The figure host finds the called object at header position 3 + k.
    TprogrammeCalcul p = assemble({{202, 1, 1, 41}}, {9, 12});
    EXPECT_EQ(objetAppele(p, 1), 9);
    EXPECT_EQ(objetAppele(p, 2), 12);
    EXPECT_EQ(objetAppele(p, 3), 0);  // the header names two parents only
    EXPECT_EQ(objetAppele(p, 0), 0);
    EXPECT_EQ(objetAppele(p, 26), 0);

    struct Figure {
        double valeurs[256] = {};
    } figure;
    figure.valeurs[12] = 3.0;
    const TresolveurAppels resolveur{
        [](void* hote, const TprogrammeCalcul& programme, int emplacement, std::uint8_t& erreur, double x, double,
           double, double& re, double& im) {
            const int objet = objetAppele(programme, emplacement);
            if (objet == 0) {
                erreur = 1;
                return;
            }
            re = static_cast<Figure*>(hote)->valeurs[objet] * x;
            im = 0;
        },
        &figure};
    p.registres[41] = 5;
    EXPECT_EQ(execute(p, resolveur), 0);
    EXPECT_EQ(p.registres[1], 15.0);
}

// A host that runs another record (or the same one) for each call.
struct HoteImbrique {
    TprogrammeCalcul* appele = nullptr;
    TresolveurAppels resolveur;  // for the calls of the called record
    int appels = 0;
};

void appelleProgramme(void* h, const TprogrammeCalcul&, int, std::uint8_t& erreur, double x, double, double,
                      double& re, double& im) {
    HoteImbrique& hote = *static_cast<HoteImbrique*>(h);
    ++hote.appels;
    hote.appele->registres[registrePremierArgument] = x;
    executeProgramme(*hote.appele, erreur, hote.resolveur);
    re = hote.appele->registres[registreResultat];
    im = 0;
}

TEST(Machine, AppelsImbriques) {
    // g(x) = 2x called from f(x) = g(x) + 1.
    TprogrammeCalcul g = assemble({{31, 1, 4, 4}});
    TprogrammeCalcul f = assemble({{201, 90, 1, 4}, {31, 1, 90, 13}}, {9});
    f.registres[13] = 1;
    f.registres[4] = 3;
    HoteImbrique hoteG{&g, {}};
    EXPECT_EQ(execute(f, {appelleProgramme, &hoteG}), 0);
    EXPECT_EQ(f.registres[1], 7.0);

    // A record whose call runs the very same record again, down to x = 0:
    // h(x) = h(x - 1) + 1, h(0) = 1. The call must resume after its own bytes,
    // not where the inner run left the cursor.
    TprogrammeCalcul h = assemble({{201, 90, 1, 4}, {31, 1, 90, 13}}, {9});
    h.registres[13] = 1;
    struct Descente {
        TprogrammeCalcul* programme;
        static void appelle(void* d, const TprogrammeCalcul&, int, std::uint8_t& erreur, double x, double, double,
                            double& re, double& im) {
            TprogrammeCalcul& p = *static_cast<Descente*>(d)->programme;
            re = 0;
            im = 0;
            if (x <= 0) return;
            p.registres[registrePremierArgument] = x - 1;
            executeProgramme(p, erreur, {appelle, d});
            re = p.registres[registreResultat];
        }
    } descente{&h};
    const TresolveurAppels recursif{Descente::appelle, &descente};
    h.registres[4] = 2;
    EXPECT_EQ(execute(h, recursif), 0);
    EXPECT_EQ(h.registres[1], 3.0);

    // A cycle: the record calls itself without end. It fails, without a crash.
    TprogrammeCalcul boucle = assemble({{201, 1, 1, 4}}, {9});
    HoteImbrique hoteBoucle{&boucle, {}};
    hoteBoucle.resolveur = {appelleProgramme, &hoteBoucle};
    EXPECT_EQ(execute(boucle, hoteBoucle.resolveur), 1);
    EXPECT_GT(hoteBoucle.appels, 1);
    EXPECT_LE(hoteBoucle.appels, 256);

    // A callee that loads another program into the record being run: the run
    // stops at the call instead of reading the new bytes from its old place.
    TprogrammeCalcul recharge = assemble({{201, 90, 1, 4}, {31, 1, 90, 13}}, {9});
    recharge.registres[1] = temoin;
    const TresolveurAppels rechargeant{
        [](void* hote, const TprogrammeCalcul&, int, std::uint8_t&, double, double, double, double& re, double& im) {
            const std::vector<std::uint8_t> autre = octetsProgramme({{1, 2, 13, 1, 2, 13}});
            chargeProgramme(*static_cast<TprogrammeCalcul*>(hote), autre.data(), autre.size());
            re = 1;
            im = 0;
        },
        &recharge};
    EXPECT_EQ(execute(recharge, rechargeant), 1);
    EXPECT_EQ(recharge.registres[1], temoin);
}

// A non-finite operand fails every operation, even those whose result would
// be finite (a comparison, 1/inf, a real part, exp(-inf)): no value computed
// from one is stored as defined.
TEST(Machine, OperandesNonFinis) {
    const double nonFinis[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    int operations = 0;
    for (int code = 1; code < premierCodeAppel; ++code) {
        const std::vector<std::uint8_t> octets = octetsProgramme({{code, 100, 41, 43}});
        TprogrammeCalcul p = assemble({{31, 100, 13, 13}});
        if (!chargeProgramme(p, octets.data(), octets.size())) {
            // Operations of one operand take three bytes.
            const std::vector<std::uint8_t> court = octetsProgramme({{code, 100, 41}});
            if (!chargeProgramme(p, court.data(), court.size())) continue;
        }
        ++operations;
        for (double v : nonFinis) {
            SCOPED_TRACE(testing::Message() << "opcode " << code << " operandes " << v);
            for (int r = 41; r <= 44; ++r) p.registres[r] = v;
            p.registres[100] = temoin;
            p.registres[101] = temoin;
            EXPECT_EQ(execute(p), 1);
            EXPECT_EQ(p.registres[100], temoin);
            EXPECT_EQ(p.registres[101], temoin);
        }
        // A length unit that is not finite fails the vector operations reading it.
        if (code == 111 || code == 112 || code == 113 || code == 116) {
            SCOPED_TRACE(testing::Message() << "opcode " << code << " unite infinie");
            for (int r = 41; r <= 44; ++r) p.registres[r] = 1;
            p.registres[registreUnite] = std::numeric_limits<double>::infinity();
            EXPECT_EQ(execute(p), 1);
            EXPECT_EQ(p.registres[100], temoin);
        }
    }
    EXPECT_EQ(operations, 96) << "every operation of the machine was tried";
}

// ---- Floating-point environment ----

TEST(Machine, EnvironnementFlottantDeLAppelant) {
    // A flag the caller raised before the run neither fails the run nor is lost.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_DIVBYZERO);
    TprogrammeCalcul p = assemble({{31, 1, 13, 13}});
    p.registres[13] = 2;
    EXPECT_EQ(execute(p), 0);
    EXPECT_EQ(p.registres[1], 4.0);
    EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);

    // A faulting run reports through its flag and leaves the caller's flags alone.
    std::feclearexcept(FE_ALL_EXCEPT);
    TprogrammeCalcul q = assemble({{33, 1, 13, 13}});
    q.registres[13] = 1e200;
    EXPECT_EQ(execute(q), 1);
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0);
}

TEST(Machine, RunDansUneEvaluationEnglobante) {
    // Runs inside an evaluation's guard: the evaluation's own pending fault is
    // neither taken for the run's nor lost, and a run's fault goes to its flag
    // only, so the evaluation does not see it as one of its own.
    TprogrammeCalcul bon = assemble({{31, 1, 13, 13}});
    bon.registres[13] = 2;
    TprogrammeCalcul faute = assemble({{68, 1, 41, 43}});  // (1 + i) / (1e200 + 1e200 i): the modulus overflows
    faute.registres[41] = 1;
    faute.registres[42] = 1;
    faute.registres[43] = 1e200;
    faute.registres[44] = 1e200;
    faute.registres[1] = temoin;
    std::feclearexcept(FE_ALL_EXCEPT);
    bool fauteDeLEvaluationGardee = false, fauteDuRunVisible = true;
    std::uint8_t erreurBon = 9, erreurFaute = 9;
    {
        const GardeEvaluation evaluation;
        volatile double zero = 0;
        volatile double q = 1 / zero;
        (void)q;
        erreurBon = execute(bon);
        fauteDeLEvaluationGardee = fauteLevee();
        effaceFautes();
        erreurFaute = execute(faute);
        fauteDuRunVisible = fauteLevee();
    }
    EXPECT_EQ(erreurBon, 0);
    EXPECT_EQ(bon.registres[1], 4.0);
    EXPECT_TRUE(fauteDeLEvaluationGardee);
    EXPECT_EQ(erreurFaute, 1);
    EXPECT_EQ(faute.registres[1], temoin);
    EXPECT_FALSE(fauteDuRunVisible);
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0) << "the caller's flags came back";
}

#if defined(_WIN32)
// Some hosts unmask floating-point exceptions; the machine must still read
// faults as flags instead of taking them as traps.
TEST(Machine, PasDePiegeQuandLHoteDemasqueLesExceptions) {
    const unsigned int ancien = _controlfp(0, 0);
    _clearfp();
    _controlfp(ancien & ~static_cast<unsigned int>(_EM_ZERODIVIDE | _EM_INVALID | _EM_OVERFLOW), _MCW_EM);
    TprogrammeCalcul p = assemble({{33, 1, 13, 13}});  // 1e200 * 1e200
    p.registres[13] = 1e200;
    const std::uint8_t erreurProduit = execute(p);
    TprogrammeCalcul q = assemble({{111, 1, 41}});  // a norm with a length unit of 0
    q.registres[registreUnite] = 0;
    q.registres[41] = 3;
    const std::uint8_t erreurNorme = execute(q);
    double d = 5;
    std::uint8_t erreurRepliement = 0;
    opereUnaire(22, d, erreurRepliement, 1000);  // sinh(1000)
    std::uint8_t erreurImbrique = 0;
    {
        const GardeEvaluation evaluation;  // the runs inside it set nothing aside
        erreurImbrique = execute(p);
    }
    const unsigned int pendant = _controlfp(0, 0);
    _clearfp();
    _controlfp(ancien, _MCW_EM);
    EXPECT_EQ(erreurProduit, 1);
    EXPECT_EQ(erreurNorme, 1);
    EXPECT_EQ(erreurRepliement, 1);
    EXPECT_EQ(erreurImbrique, 1);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(pendant & _MCW_EM, (ancien & ~static_cast<unsigned int>(_EM_ZERODIVIDE | _EM_INVALID | _EM_OVERFLOW)) & _MCW_EM);
}
#endif

// ---- Single operations for the compiler ----

TEST(Machine, OperationsReellesPourLeCompilateur) {
    struct CasOpere {
        int code;
        std::vector<double> arguments;  // one: opereUnaire, two: opereBinaire
        double attendu;                 // temoin: destination left as it was
        Issue issue = reussit;
    };
    const CasOpere cas[] = {
        {11, {4}, 2},
        {11, {-1}, temoin, echoue},
        {2, {0}, temoin, echoue},
        {22, {1000}, temoin, echoue},
        {7, {3}, temoin},               // no operation: nothing written
        {78, {3}, temoin, echoue},      // complex result: not a real operation
        {79, {3}, temoin, echoue},
        {31, {3}, temoin, echoue},      // two operands
        {42, {2, 10}, 1024},
        {41, {0, 0}, temoin, echoue},
        {34, {1, 0}, temoin, echoue},
        {33, {1e200, 1e200}, temoin, echoue},
        {46, {5, 2}, 10},
        {11, {4, 4}, temoin, echoue},   // one operand
        {53, {1, 2}, temoin, echoue},
        {113, {1, 2}, temoin, echoue},
        {201, {1, 2}, temoin, echoue},
        {31, {std::numeric_limits<double>::infinity(), 1}, temoin, echoue},
    };
    for (const CasOpere& c : cas) {
        SCOPED_TRACE(c.code);
        double destination = temoin;
        std::uint8_t erreur = 0;
        if (c.arguments.size() == 1) opereUnaire(static_cast<std::uint8_t>(c.code), destination, erreur, c.arguments[0]);
        else opereBinaire(static_cast<std::uint8_t>(c.code), destination, erreur, c.arguments[0], c.arguments[1]);
        EXPECT_EQ(erreur, c.issue == echoue ? 1 : 0);
        attendsProche(destination, c.attendu);
    }
}

TEST(Machine, NombreOperandes) {
    struct CasOperandes {
        int code, operandes;
    };
    const CasOperandes cas[] = {
        {0, 0},   {1, 1},   {27, 1},  {28, 0},  {30, 0},  {31, 2},  {48, 2},   {50, 2},   {68, 2},
        {69, 1},  {70, 1},  {71, 2},  {72, 1},  {84, 1},  {85, 0},  {88, 1},   {90, 1},   {91, 0},
        {94, 1},  {95, 0},  {111, 1}, {112, 1}, {113, 2}, {116, 2}, {117, 1},  {118, 2},  {122, 2},
        {123, 0}, {134, 2}, {135, 0}, {201, 0}, {255, 0},
    };
    for (const CasOperandes& c : cas) EXPECT_EQ(nombreOperandes(static_cast<std::uint8_t>(c.code)), c.operandes) << c.code;
}

TEST(Machine, InstructionSeuleALaPosition) {
    TprogrammeCalcul p = assemble({{31, 1, 13, 13}, {120, 90, 41, 43}});
    p.registres[13] = 2;
    p.registres[41] = 1;
    p.registres[43] = 3;
    p.codeOperation = 31;
    p.position = 5;  // destination byte of the first instruction, after the 3-byte header
    std::uint8_t erreur = 0;
    executeInstructionScalaire(p, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(p.registres[1], 4.0);
    EXPECT_EQ(p.position, 5);

    p.codeOperation = 120;
    p.position = 9;
    executeInstructionScalaire(p, erreur);  // a vector operation is not scalar
    EXPECT_EQ(erreur, 1);
    erreur = 0;
    executeInstruction(p, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(p.registres[90], 4.0);
}

// ---- Numeric operations called directly ----

TEST(Machine, PuissancesExtremes) {
    std::uint8_t erreur = 0;
    EXPECT_EQ(puissanceEntiere(erreur, 1, std::numeric_limits<std::int64_t>::min()), 1.0);
    EXPECT_EQ(puissanceEntiere(erreur, -1, std::numeric_limits<std::int64_t>::min()), 1.0);
    EXPECT_EQ(puissanceEntiere(erreur, -1, std::numeric_limits<std::int64_t>::max()), -1.0);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(puissanceEntiere(erreur, 2, std::numeric_limits<std::int64_t>::min()), 0.0);
    EXPECT_EQ(erreur, 1);
    erreur = 0;
    EXPECT_EQ(puissanceEntiere(erreur, 1e-200, -2), 0.0);  // 1 / 1e-400
    EXPECT_EQ(erreur, 1);

    erreur = 0;
    double re = 9, im = 9;
    puissanceComplexe(erreur, 0, 0, -1, re, im);
    EXPECT_EQ(erreur, 1);
    EXPECT_EQ(re, 0.0);
    EXPECT_EQ(im, 0.0);
    erreur = 0;
    puissanceComplexe(erreur, 1, 1, 2, re, im);  // (1 + i)^2 = 2i
    EXPECT_EQ(erreur, 0);
    EXPECT_NEAR(re, 0, 1e-15);
    EXPECT_NEAR(im, 2, 1e-15);
}

// ---- Bounded loading ----

TEST(Machine, ChargementBorne) {
    TprogrammeCalcul p;
    // One parent, then additions filling the code area exactly (4 + 49 x 4 bytes).
    std::vector<std::vector<int>> additions(49, {31, 1, 13, 13});
    std::vector<std::uint8_t> octets = octetsProgramme(additions, {9});
    ASSERT_EQ(octets.size(), 200u);
    octets.push_back(0);
    EXPECT_FALSE(chargeProgramme(p, octets.data(), 201));
    EXPECT_FALSE(chargeProgramme(p, octets.data(), 3));
    EXPECT_FALSE(chargeProgramme(p, nullptr, 10));
    EXPECT_EQ(p.fin, 0);
    EXPECT_TRUE(chargeProgramme(p, octets.data(), 200));
    EXPECT_EQ(p.fin, 200);
    EXPECT_EQ(p.debut, 5);

    // A header naming more parents than the code holds starts past the end.
    const std::uint8_t entete[] = {8, 255, 3, 9};
    ASSERT_TRUE(chargeProgramme(p, entete, 4));
    EXPECT_EQ(p.debut, 255);
    EXPECT_EQ(execute(p), 0);

    std::vector<double> constantes(29, 5.0);
    p.registres[41] = temoin;
    EXPECT_FALSE(chargeConstantes(p, constantes.data(), 29));
    EXPECT_EQ(p.registres[13], 0.0);
    EXPECT_TRUE(chargeConstantes(p, constantes.data(), 28));
    EXPECT_EQ(p.registres[40], 5.0);
    EXPECT_EQ(p.registres[41], temoin);
    EXPECT_FALSE(chargeConstantes(p, nullptr, 1));

    initialiseRegistres(p);
    std::uint8_t registre = premierRegistreParent;
    int charges = 0;
    while (chargeValeurParent(p, registre, 3.0)) ++charges;
    EXPECT_EQ(charges, 40);
    EXPECT_EQ(p.registres[80], 3.0);
    EXPECT_EQ(p.registres[81], 0.0);  // the imaginary unit stays
    EXPECT_EQ(p.registres[82], 1.0);
    std::uint8_t avant = 12;
    EXPECT_FALSE(chargeValeurParent(p, avant, 3.0));
    EXPECT_EQ(p.registres[12], 0.0);
}

}  // namespace
}  // namespace commun
