// The run of space programs: the three-component operations with the length
// unit of register 0, the fall back on the machine's step for real and
// complex operations, and the failures that make a value not computable.
#include "volfig/modele/VXexecutionProgramme.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using volfig::TprogrammeEspace;

struct Essai {
    TprogrammeEspace p;
    std::uint8_t erreur = 0;
    // A program of result kind `genre` without object or variable, then `instructions`.
    explicit Essai(std::uint8_t genre, std::vector<std::uint8_t> instructions, double unite = 1) {
        std::vector<std::uint8_t> octets{genre, 0, 0};
        octets.insert(octets.end(), instructions.begin(), instructions.end());
        EXPECT_TRUE(volfig::chargeProgrammeEspace(p.calcul, octets.data(), octets.size()));
        p.calcul.registres[0] = unite;
        commun::initialiseRegistres(p.calcul);
    }
    void vecteur(int r, double x, double y, double z) {
        p.calcul.registres[r] = x;
        p.calcul.registres[r + 1] = y;
        p.calcul.registres[r + 2] = z;
    }
    std::array<double, 3> resultat() const {
        return {p.calcul.registres[1], p.calcul.registres[2], p.calcul.registres[3]};
    }
    void lance() { volfig::executeProgramme(p, erreur); }
};

TEST(ExecutionProgramme, OperationsEspace) {
    struct Cas {
        const char* nom;
        std::vector<std::uint8_t> instructions;
        double unite;
        std::array<double, 3> attendu;  // a real result in the first component
    };
    // u = (6, 0, 0) in 41, A = (1, 2, 3) in 44, B = (4, 6, 3) in 47, i, j, k in 50, 53, 56; 2 in 13.
    const Cas cas[] = {
        {"norm u, L=2", {111, 1, 41}, 2, {3, 0, 0}},
        {"u^2, L=2", {112, 1, 41}, 2, {9, 0, 0}},
        {"u&AB, L=2", {122, 83, 44, 47, 113, 1, 41, 83}, 2, {4.5, 0, 0}},
        {"dist(A,B)", {116, 1, 44, 47}, 1, {5, 0, 0}},
        {"-u", {117, 1, 41}, 1, {-6, 0, 0}},
        {"2u", {118, 1, 13, 41}, 1, {12, 0, 0}},
        {"u/2", {119, 1, 41, 13}, 1, {3, 0, 0}},
        {"u+A", {120, 1, 41, 44}, 1, {7, 2, 3}},
        {"u-A", {121, 1, 41, 44}, 1, {5, -2, -3}},
        {"vec(A,B)", {122, 1, 44, 47}, 1, {3, 4, 0}},
        {"norm vec(A,B)", {122, 83, 44, 47, 111, 1, 83}, 1, {5, 0, 0}},
        {"i x j", {134, 1, 50, 53}, 1, {0, 0, 1}},
        {"(i x j)/L, L=2", {134, 1, 50, 53}, 2, {0, 0, 0.5}},
        // The product written over one of its operands.
        {"u x (i x j)", {134, 83, 50, 53, 134, 83, 41, 83, 117, 1, 83}, 1, {0, 6, 0}},
        // Vectors that differ in z only are not equal.
        {"u = u", {114, 1, 41, 41}, 1, {1, 0, 0}},
        {"u = u+k", {120, 83, 41, 56, 114, 1, 41, 83}, 1, {0, 0, 0}},
        {"u <> u+k", {120, 83, 41, 56, 115, 1, 41, 83}, 1, {1, 0, 0}},
        // Real operations go to the machine: 2 + sqrt(norm u + 3) with 3 = 2 + 1.
        {"machine", {111, 83, 41, 31, 84, 83, 13, 11, 85, 84, 31, 1, 85, 13}, 1, {2 + std::sqrt(8.0), 0, 0}},
    };
    for (const Cas& c : cas) {
        Essai e(8, c.instructions, c.unite);
        e.vecteur(41, 6, 0, 0);
        e.vecteur(44, 1, 2, 3);
        e.vecteur(47, 4, 6, 3);
        e.vecteur(50, 1, 0, 0);
        e.vecteur(53, 0, 1, 0);
        e.vecteur(56, 0, 0, 1);
        e.p.calcul.registres[13] = 2;
        e.lance();
        ASSERT_EQ(e.erreur, 0) << c.nom;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(e.resultat()[k], c.attendu[k], 1e-12) << c.nom << " " << k;
    }
}

TEST(ExecutionProgramme, NonCalculable) {
    struct Cas {
        const char* nom;
        std::vector<std::uint8_t> instructions;
        double diviseur;
        bool echec;
    };
    const Cas cas[] = {
        {"u/1e-11", {119, 1, 41, 13}, 1e-11, true},
        {"u/0.001", {119, 1, 41, 13}, 0.001, false},
        {"u/0", {119, 1, 41, 13}, 0, true},
        {"a user function", {201, 1, 1, 13}, 1, true},
        {"sqrt(-1) in the machine", {1, 83, 13, 11, 1, 83}, 1, true},
    };
    for (const Cas& c : cas) {
        std::vector<std::uint8_t> octets{8, 1, 0, 20};
        octets.insert(octets.end(), c.instructions.begin(), c.instructions.end());
        TprogrammeEspace p;
        ASSERT_TRUE(volfig::chargeProgrammeEspace(p.calcul, octets.data(), octets.size())) << c.nom;
        p.calcul.registres[0] = 1;
        p.calcul.registres[13] = c.diviseur;
        p.calcul.registres[41] = 6;
        std::uint8_t erreur = 0;
        volfig::executeProgramme(p, erreur);
        EXPECT_EQ(erreur != 0, c.echec) << c.nom;
    }
    // A length unit of 0 makes a norm infinite: not computable.
    Essai e(8, {111, 1, 41}, 0);
    e.vecteur(41, 6, 0, 0);
    e.lance();
    EXPECT_NE(e.erreur, 0);
    // A flag already set: nothing runs.
    Essai f(8, {117, 1, 41});
    f.erreur = 1;
    f.p.calcul.registres[1] = 42;
    f.lance();
    EXPECT_EQ(f.p.calcul.registres[1], 42);
}

// The load checks three registers for each vector: 178 holds a vector, 179 not.
TEST(ExecutionProgramme, ChargementEspace) {
    const std::uint8_t bon[] = {14, 0, 0, 117, 1, 178};
    const std::uint8_t mauvais[] = {14, 0, 0, 117, 1, 179};
    const std::uint8_t destination[] = {14, 0, 0, 117, 179, 41};
    commun::TprogrammeCalcul p;
    EXPECT_TRUE(volfig::chargeProgrammeEspace(p, bon, sizeof bon));
    EXPECT_FALSE(volfig::chargeProgrammeEspace(p, mauvais, sizeof mauvais));
    EXPECT_FALSE(volfig::chargeProgrammeEspace(p, destination, sizeof destination));
    // The plane layout takes a pair there.
    EXPECT_TRUE(commun::chargeProgramme(p, mauvais, sizeof mauvais));
}

// One instruction alone, every register checked.
TEST(ExecutionProgramme, OperationSeule) {
    commun::TprogrammeCalcul p;
    const std::uint8_t octets[] = {14, 0, 0, 134, 83, 41, 44};
    ASSERT_TRUE(volfig::chargeProgrammeEspace(p, octets, sizeof octets));
    p.registres[0] = 1;
    p.registres[41] = 1;
    p.registres[45] = 1;
    p.codeOperation = 134;
    p.position = 5;
    std::uint8_t erreur = 0;
    volfig::operationEspace(p, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(p.registres[85], 1);  // i x j = k
    p.codeOperation = 31;  // a real sum goes to the machine
    volfig::operationEspace(p, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(p.registres[83], 1);
    p.position = 200;  // outside the program
    p.codeOperation = 134;
    volfig::operationEspace(p, erreur);
    EXPECT_NE(erreur, 0);
}

}  // namespace
