// The common back half of the formula compilers: capacities checked before
// anything is written, and the program bytes written whole or not at all.
#include "commun/ListeInstructions.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace commun;
using G = TgenreObjet;

constexpr TformatCompilation formatTrois = [] {
    TformatCompilation f;
    f.registresGenre[static_cast<std::size_t>(G::reel)] = 1;
    f.registresGenre[static_cast<std::size_t>(G::vecteur)] = 3;
    f.registreMax = 179;
    for (int op = 31; op <= 48; ++op) f.repliable[static_cast<std::size_t>(op)] = true;
    return f;
}();

TEST(ListeInstructions, Capacites) {
    TconstantesFormule constantes;
    TlisteInstructions liste(formatTrois, constantes);
    TnumeroPhrase erreur = 0;
    // Vectors from 83: the 32nd would end at 178, a 33rd at 181.
    for (int i = 0; i < 32; ++i) ASSERT_NE(liste.ajoute(117, G::vecteur, {41}, erreur), 0);
    EXPECT_EQ(liste.ajoute(117, G::vecteur, {41}, erreur), 0);
    EXPECT_EQ(erreur, 545);
    EXPECT_EQ(liste.nombre(), 32);
    // A real still fits in 179.
    erreur = 0;
    EXPECT_EQ(liste.ajoute(1, G::reel, {4}, erreur), 179);
    EXPECT_EQ(erreur, 0);

    TconstantesFormule c2;
    TlisteInstructions reels(formatTrois, c2);
    for (int i = 0; i < 40; ++i) ASSERT_NE(reels.ajoute(1, G::reel, {4}, erreur), 0);
    EXPECT_EQ(reels.ajoute(1, G::reel, {4}, erreur), 0);
    EXPECT_EQ(erreur, 545);
    EXPECT_EQ(reels.nombre(), 40);

    erreur = 0;
    for (int i = 0; i < 28; ++i) ASSERT_EQ(reels.ajouteConstante(i, erreur), 13 + i);
    EXPECT_EQ(reels.ajouteConstante(5, erreur), 18);  // an equal value shares its register
    EXPECT_EQ(reels.ajouteConstante(99, erreur), 0);
    EXPECT_EQ(erreur, 549);
    EXPECT_EQ(c2.dernierRegistre, 40);
}

TEST(ListeInstructions, EcritureEntiereOuRien) {
    TconstantesFormule constantes;
    TlisteInstructions liste(formatTrois, constantes);
    TnumeroPhrase erreur = 0;
    for (int i = 0; i < 10; ++i) liste.ajoute(31, G::reel, {4, static_cast<std::uint8_t>(i == 0 ? 4 : 82 + i)}, erreur);
    TenteteProgramme entete;
    entete.nombreVariables = 1;
    // 3 + 1 head bytes and 10 instructions of 4: 44 bytes.
    std::array<std::uint8_t, 43> court{};
    EXPECT_EQ(liste.ecrit(entete, 0, court, erreur), 0u);
    EXPECT_EQ(erreur, 545);
    EXPECT_EQ(court, (std::array<std::uint8_t, 43>{}));
    erreur = 0;
    std::array<std::uint8_t, 44> juste{};
    EXPECT_EQ(liste.ecrit(entete, 0, juste, erreur), 44u);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(juste[41], 1);  // the last instruction writes register 1
}

// Folding: a constant subtree becomes one constant, an only instruction the
// constant formula; a failing fold is 550.
TEST(ListeInstructions, Repliage) {
    TconstantesFormule constantes;
    TlisteInstructions liste(formatTrois, constantes);
    TnumeroPhrase erreur = 0;
    const std::uint8_t deux = liste.ajouteConstante(2, erreur), trois = liste.ajouteConstante(3, erreur);
    const std::uint8_t somme = liste.ajoute(31, G::reel, {deux, trois}, erreur);
    std::uint8_t racine = liste.ajoute(33, G::reel, {somme, 4}, erreur);
    liste.optimise(racine, erreur);
    EXPECT_EQ(erreur, 0);
    ASSERT_EQ(liste.nombre(), 1);
    EXPECT_EQ(liste[0].operandes[0], 13);
    EXPECT_EQ(constantes.dernierRegistre, 13);
    EXPECT_EQ(constantes.valeurs[0], 5);

    TconstantesFormule c2;
    TlisteInstructions seule(formatTrois, c2);
    const std::uint8_t zero = seule.ajouteConstante(0, erreur), un = seule.ajouteConstante(1, erreur);
    racine = seule.ajoute(34, G::reel, {un, zero}, erreur);
    seule.optimise(racine, erreur);
    EXPECT_EQ(erreur, 550);
}

}  // namespace
