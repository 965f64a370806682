// The space code store on figures built by hand: formulas stored, replaced
// and removed with the pools kept packed, overflows refused, and the
// definition text read back with object names.
#include "volfig/modele/VXcodesFigure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test/volfig/modele/FigureCodesEssai.h"

namespace volfig {
namespace {

using tests::ajoute;
using tests::ajouteFormules;
using tests::references;
constexpr TnumeroConstruction calcul = 53;

TEST(VXcodesFigure, FormuleConstanteSansInstructionNiConstante) {
    auto f = tests::figureVideVolfig();
    const int a = ajoute(*f, TgenreObjet::reel, calcul, "a", {2});
    ajouteFormules(*f, a, {{}});
    const int d = f->objets[a].debutCodes;
    // A constant is handed over on purpose: with the constant flag set, the entry must keep only
    // its text, and the count of constants must stay 0.
    const std::vector<double> registre13 = {2.0};
    TnumeroPhrase erreur = 0;
    // This replaces the formula that ajouteFormules stored in the same entry. The pools at zero
    // and the text "2" alone show that what the old formula held was released.
    rangeCodeObjet(*f, d, {"2", {}, true, registre13}, erreur);
    EXPECT_EQ(erreur, 0);
    const auto& e = f->codes[d];
    EXPECT_EQ(e.nombreInstructions, 0);
    EXPECT_EQ(e.nombreConstantes, 0);
    EXPECT_EQ(e.formuleConstante, 1);
    EXPECT_EQ(f->constantesUtilisees, 0);
    EXPECT_EQ(f->instructionsUtilisees, 0);
    EXPECT_EQ(f->texteCodes, "2");
    EXPECT_EQ(references(*f, a).sources, (std::vector<std::string>{"2"}));
}

// Removing the object whose run sits in the middle of the directory: every
// other entry still reads its own text, instructions and constants, the
// later object's run starts lower, and each pool is shorter by exactly what
// the object held.
TEST(VXcodesFigure, SuppressionDUnObjetAuMilieu) {
    auto f = tests::figureVideVolfig();
    const int a = ajoute(*f, TgenreObjet::reel, calcul, "a", {1});
    const int b = ajoute(*f, TgenreObjet::reel, calcul, "bb", {2, 3}, {static_cast<std::uint8_t>(a)});
    const int c = ajoute(*f, TgenreObjet::reel, calcul, "c", {4}, {static_cast<std::uint8_t>(a)});
    const int d = ajoute(*f, TgenreObjet::reel, calcul, "zz", {5});
    ajouteFormules(*f, a, {{}});
    // The directory then holds one entry for a, two for b and one for c, so removing b has to
    // close a gap of two in front of c.
    ajouteFormules(*f, b, {{a}, {a}});
    ajouteFormules(*f, c, {{b, a}});
    // Cells are laid out by hand: cell 1 belongs to b, cells 2 and 3 to c. The 42 marks the first
    // cell of c, so its move can be followed.
    f->objets[c].nombreCellules = 2;
    f->objets[b].nombreCellules = 1;
    f->objets[b].debutCellules = 1;
    f->objets[c].debutCellules = 2;
    f->cellules[2].octets[0] = 42;
    f->cellulesUtilisees = 3;
    // These snapshots hold what each object refers to rather than where it is stored, so they can
    // be compared after the pools have shifted.
    const auto ra = references(*f, a), rc = references(*f, c), rd = references(*f, d);
    const auto valeurs = f->valeursUtilisees, parents = f->parentsUtilises, codes = f->codesUtilises,
               constantes = f->constantesUtilisees, instructions = f->instructionsUtilisees;
    const std::size_t noms = f->texteNoms.size(), texte = f->texteCodes.size();
    // The start is copied now because the removal changes it in the object itself.
    const int debutCodesC = f->objets[c].debutCodes;

    supprimeCodeObjet(*f, b);

    EXPECT_EQ(references(*f, a), ra);
    EXPECT_EQ(references(*f, d), rd);
    // c's parent and formula still name a; the one that named b now reads
    // b's left-over entry, which the caller removes.
    EXPECT_EQ(references(*f, c).sources, rc.sources);
    EXPECT_EQ(references(*f, c).valeurs, rc.valeurs);
    EXPECT_EQ(references(*f, c).constantes, rc.constantes);
    EXPECT_EQ(references(*f, c).parents, rc.parents);
    // The two entries of b are gone from in front of c, and its cells start one lower, with the 42
    // now found in cell 1.
    EXPECT_EQ(f->objets[c].debutCodes, debutCodesC - 2);
    EXPECT_EQ(f->objets[c].debutCellules, 1);
    EXPECT_EQ(f->cellules[1].octets[0], 42);
    EXPECT_EQ(f->valeursUtilisees, valeurs - 2);
    EXPECT_EQ(f->parentsUtilises, parents - 1);
    EXPECT_EQ(f->codesUtilises, codes - 2);
    // Each of the two formulas of b held two constants and five instructions.
    EXPECT_EQ(f->constantesUtilisees, constantes - 4);
    EXPECT_EQ(f->instructionsUtilisees, instructions - 2 * 5);
    EXPECT_EQ(f->cellulesUtilisees, 2);
    // The name "bb" gives back two characters and its two formula texts five each, ten in all.
    EXPECT_EQ(f->texteNoms.size(), noms - 2);
    EXPECT_EQ(f->texteCodes.size(), texte - 2 * std::string("bb=f0").size());
    // The name "zz" is stored after "bb", so it reads correctly only if its start was moved down
    // with the text.
    EXPECT_EQ(nomObjet(*f, static_cast<std::uint8_t>(d)), "zz");
    // b's own entry is the caller's.
    EXPECT_EQ(f->objets[b].nombreCodes, 2);
}

TEST(VXcodesFigure, EntreeSansTexteEtTexteRetire) {
    auto f = tests::figureVideVolfig();
    const int a = ajoute(*f, TgenreObjet::reel, calcul, "a", {1});
    const int b = ajoute(*f, TgenreObjet::reel, calcul, "b", {1});
    ajouteFormules(*f, a, {{}, {}});
    ajouteFormules(*f, b, {{a}});
    const int premiere = f->objets[a].debutCodes;
    TnumeroPhrase erreur = 0;
    // The entry now has a program but an empty text, while the next entry and the one of b still
    // have theirs.
    rangeCodeObjet(*f, premiere, {"", tests::programmeLisant({}), false, {}}, erreur);
    ASSERT_EQ(erreur, 0);
    const std::string texte = f->texteCodes;
    // Emptying an entry without text must not take characters from its neighbours, so the common
    // text has to stay identical.
    videEntreeCode(*f, premiere);
    EXPECT_EQ(f->texteCodes, texte);
    // Taking out the second entry's text moves b's text down.
    retireTexteCode(*f, premiere + 1);
    EXPECT_EQ(f->codes[premiere + 1].longueurTexte, 0);
    EXPECT_EQ(f->texteCodes, "b=f0");
    EXPECT_EQ(references(*f, b).sources, (std::vector<std::string>{"b=f0"}));
    // Only text was taken out: the formula of b still has its instructions and still reads a.
    EXPECT_EQ(references(*f, b).lus, (std::vector<std::string>{"a"}));
}

// A refused formula leaves the pool that refused exactly as it was, and the
// entry never counts what was not written.
TEST(VXcodesFigure, DebordementsRefusesPar519) {
    // The sizes are set against the free room below: 100 instructions meet 99 free places, and 28
    // constants meet 27.
    const std::vector<std::uint8_t> programme(100, 1);
    const std::vector<double> constantes(28, 1.5);
    struct Cas {
        const char* titre;
        int instructions, constantes, entree;
        int instructionsStockees;  // the entry's count after the refusal
    };
    // In the constants case the instructions fit and are stored before the constants are refused,
    // which is why the entry then counts 100 instructions. In entree, 0 stands for the object's
    // own entry and -1 for entry 0; other values are used as they are.
    for (const Cas& c : {Cas{"instructions", capaciteInstructions - 99, 0, 0, 0},
                         Cas{"constantes", 0, capaciteConstantes - 27, 0, 100},
                         Cas{"entree hors du repertoire", 0, 0, capaciteCodes + 1, 0},
                         Cas{"entree 0", 0, 0, -1, 0}}) {
        auto f = tests::figureVideVolfig();
        const int a = ajoute(*f, TgenreObjet::reel, calcul, "a", {1});
        ajouteFormules(*f, a, {{}});
        const int d = f->objets[a].debutCodes;
        // The entry is emptied first so that the fill levels set by hand below are not mixed with
        // an earlier formula.
        videEntreeCode(*f, d);
        // Fill the pools up to the case's level with recognisable data.
        for (int k = 1; k <= c.instructions; ++k) f->instructions[k] = 0xAB;
        for (int k = 1; k <= c.constantes; ++k) f->constantes[k] = k;
        f->instructionsUtilisees = static_cast<std::uint16_t>(c.instructions);
        f->constantesUtilisees = static_cast<std::uint16_t>(c.constantes);
        // Whole pools are copied, so a write beyond the used part would show as well as a changed
        // counter.
        const auto instructionsAvant = f->instructions;
        const auto constantesAvant = f->constantes;
        const auto utilisees = f->instructionsUtilisees;
        const auto constantesUtilisees = f->constantesUtilisees;
        const int entree = c.entree == 0 ? d : c.entree == -1 ? 0 : c.entree;
        TnumeroPhrase erreur = 0;
        rangeCodeObjet(*f, entree, {"source", programme, false, constantes}, erreur);
        EXPECT_EQ(erreur, 519) << c.titre;
        EXPECT_EQ(f->constantes, constantesAvant) << c.titre;
        EXPECT_EQ(f->constantesUtilisees, constantesUtilisees) << c.titre;
        // When the constants are the ones refused, the instruction pool has already grown, so it
        // is compared only in the cases that store no instruction.
        if (c.instructionsStockees == 0) {
            EXPECT_EQ(f->instructions, instructionsAvant) << c.titre;
            EXPECT_EQ(f->instructionsUtilisees, utilisees) << c.titre;
        }
        // The other cases aim outside the directory and have no entry of their own to look at.
        if (entree == d) {
            EXPECT_EQ(f->codes[d].nombreInstructions, c.instructionsStockees) << c.titre;
            EXPECT_EQ(f->codes[d].nombreConstantes, 0) << c.titre;
        }
        // A stopping error already set is kept.
        erreur = 600;
        // This entry alone would give 519, yet the 600 set beforehand must survive.
        rangeCodeObjet(*f, capaciteCodes + 1, {}, erreur);
        EXPECT_EQ(erreur, 600) << c.titre;
    }
    // Exactly full is accepted.
    auto f = tests::figureVideVolfig();
    const int a = ajoute(*f, TgenreObjet::reel, calcul, "a", {1});
    ajouteFormules(*f, a, {{}});
    const int d = f->objets[a].debutCodes;
    videEntreeCode(*f, d);
    // Exactly 100 instruction places and 28 constant places are left, one more of each than in the
    // refused cases, so both pools end at their capacity.
    f->instructionsUtilisees = capaciteInstructions - 100;
    f->constantesUtilisees = capaciteConstantes - 28;
    TnumeroPhrase erreur = 0;
    rangeCodeObjet(*f, d, {"source", programme, false, constantes}, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(f->instructionsUtilisees, capaciteInstructions);
    EXPECT_EQ(f->constantesUtilisees, capaciteConstantes);
}

// The definition text with names: plain and math-writing forms.
TEST(VXcodesFigure, TexteDefinitionAvecNoms) {
    auto f = tests::figureVideVolfig();
    const int m = tests::ajoutePoint(*f, "M", 0, 0, 0);
    const int n = tests::ajoutePoint(*f, "N", 1, 0, 0);
    const int u = ajoute(*f, TgenreObjet::suite, 1, "u", {0});
    const int g = ajoute(*f, TgenreObjet::fonction, 1, "g", {0});
    const int r = ajoute(*f, TgenreObjet::reel, calcul, "r", {0});
    const int x = ajoute(*f, TgenreObjet::reel, calcul, "x", {0});
    // Character 255 opens each list added after the math text: "s:" and "f:" followed by object
    // names.
    const std::string pv(1, static_cast<char>(255));
    struct Cas {
        std::string source;
        std::vector<int> lus;
        bool sansInstruction;
        std::string simple, math;
    };
    // Letters stand for the objects read, in order: with {r, m, g}, A is r and C is g, while E has
    // no fourth object and stays E. Two points side by side become a distance in math form, but a
    // point and a real do not. An argument of the sequence u becomes a subscript, with parentheses
    // around it when a power follows. Without instructions the letters are left alone.
    const Cas cas[] = {
        {"AB*2", {m, n}, false, "MN*2", "\\dist(M,N)*2\\"},
        {"A(1)+B", {u, r}, false, "u(1)+r", "\\u_(1)+r" + pv + "s:u,r\\"},
        {"C(A)\xB2+E", {r, m, g}, false, "g(r)\xB2+E", "\\g(r)^2+E" + pv + "s:r" + pv + "f:g\\"},
        {"AB", {m, r}, false, "Mr", "\\Mr" + pv + "s:r\\"},
        {"A(B-1)^2", {u, x}, false, "u(x-1)^2", "\\(u_(x-1))^2" + pv + "s:u,x\\"},
        {"AB+2", {}, true, "AB+2", "\\AB+2\\"},
    };
    for (const Cas& c : cas) {
        const int a = ajoute(*f, TgenreObjet::reel, calcul, "", {0});
        // This first formula only gives the object an entry; rangeCodeObjet then replaces it with
        // the source of the case.
        ajouteFormules(*f, a, {c.lus});
        const int d = f->objets[a].debutCodes;
        TnumeroPhrase erreur = 0;
        // The program reads the objects of lus in the same order as the letters of the source,
        // which ties A to the first one.
        const std::vector<std::uint8_t> programme =
            c.sansInstruction ? std::vector<std::uint8_t>{} : tests::programmeLisant(c.lus);
        rangeCodeObjet(*f, d, {c.source, programme, false, {}}, erreur);
        ASSERT_EQ(erreur, 0);
        commun::Chaine255 texte;
        texteDefinitionMathObjet(*f, d, false, texte);
        EXPECT_EQ(texte.vue(), c.simple) << c.source;
        // The same text variable is used again, so the math form has to replace the plain one
        // rather than follow it.
        texteDefinitionMathObjet(*f, d, true, texte);
        EXPECT_EQ(texte.vue(), c.math) << c.source;
    }
    // The variable starts filled so that leaving it untouched would be noticed: entry numbers just
    // outside the directory, 0 and capaciteCodes + 1, must empty it.
    commun::Chaine255 texte("garbage");
    texteDefinitionMathObjet(*f, 0, true, texte);
    EXPECT_TRUE(texte.vue().empty());
    texteDefinitionMathObjet(*f, capaciteCodes + 1, false, texte);
    EXPECT_TRUE(texte.vue().empty());
}

}  // namespace
}  // namespace volfig
