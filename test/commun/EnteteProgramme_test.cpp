#include "commun/EnteteProgramme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace commun {
namespace {

using enum TgenreObjet;

TenteteProgramme entete(TgenreObjet genre, std::vector<std::uint8_t> objets, std::vector<TgenreObjet> variables) {
    TenteteProgramme e;
    e.genreResultat = genre;
    e.nombreObjets = static_cast<std::uint8_t>(objets.size());
    e.nombreVariables = static_cast<std::uint8_t>(variables.size());
    // Counts above the capacity stay as given (the writer must refuse them);
    // the lists keep what fits.
    std::copy_n(objets.begin(), std::min(objets.size(), e.objets.size()), e.objets.begin());
    std::copy_n(variables.begin(), std::min(variables.size(), e.genresVariables.size()), e.genresVariables.begin());
    return e;
}

// Written then read back, with an instruction after the head: the same head,
// its objects in order and the first instruction right after it.
TEST(EnteteProgramme, AllerRetour) {
    std::vector<std::uint8_t> vingtSix(26);
    for (std::size_t k = 0; k < vingtSix.size(); ++k) vingtSix[k] = static_cast<std::uint8_t>(252 - k);
    const TenteteProgramme cas[] = {
        entete(reel, {}, {}),
        entete(reel, {9}, {reel}),
        entete(complexe, {12, 9, 40}, {complexe, reel, reel}),
        entete(vecteur, {200}, {}),
        entete(relation, {}, {reel, reel}),
        entete(reel, vingtSix, {reel, reel, reel}),
    };
    for (const TenteteProgramme& e : cas) {
        std::array<std::uint8_t, 40> octets;
        octets.fill(0xAA);
        const std::size_t longueur = ecritEnteteProgramme(e, octets);
        ASSERT_EQ(longueur, 3u + e.nombreObjets + e.nombreVariables);
        EXPECT_EQ(longueur, longueurEntete(e));
        EXPECT_EQ(octets[longueur], 0xAA) << "nothing written past the head";
        // One instruction (a negation into register 1) after the head.
        const std::uint8_t instruction[] = {1, 1, 13};
        std::copy(std::begin(instruction), std::end(instruction), octets.begin() + longueur);
        const std::span<const std::uint8_t> programme(octets.data(), longueur + 3);

        TenteteProgramme lu = entete(suite, {1, 2, 3, 4}, {suite});
        ASSERT_TRUE(litEnteteProgramme(programme, lu));
        EXPECT_EQ(lu, e) << int(e.nombreObjets) << " objects";
        EXPECT_TRUE(std::ranges::equal(objetsLus(programme), std::span(e.objets).first(e.nombreObjets)));
        EXPECT_EQ(positionPremiereInstruction(programme), longueur + 1);
        EXPECT_EQ(programme[positionPremiereInstruction(programme) - 1], 1) << "the opcode";
    }
}

TEST(EnteteProgramme, EcritureRefusee) {
    std::array<std::uint8_t, 40> octets;
    octets.fill(0xAA);
    const std::vector<std::uint8_t> vingtSept(27, 9);
    EXPECT_EQ(ecritEnteteProgramme(entete(reel, vingtSept, {}), octets), 0u);
    EXPECT_EQ(ecritEnteteProgramme(entete(reel, {}, {reel, reel, reel, reel}), octets), 0u);
    const TenteteProgramme e = entete(reel, {9, 10}, {reel});
    EXPECT_EQ(ecritEnteteProgramme(e, std::span(octets).first(5)), 0u) << "6 bytes do not fit in 5";
    EXPECT_EQ(ecritProgrammeSansInstruction(e, 9, std::span(octets).first(3)), 0u);
    EXPECT_EQ(ecritProgrammeSansInstruction(entete(reel, vingtSept, {}), 9, octets), 0u);
    EXPECT_TRUE(std::ranges::all_of(octets, [](std::uint8_t o) { return o == 0xAA; })) << "nothing written";
}

// A formula without instruction holds its operand where the lists would be.
TEST(EnteteProgramme, ProgrammeSansInstruction) {
    std::array<std::uint8_t, 4> octets{};
    // f(x) = A: one object read, one variable whose kind is not written.
    ASSERT_EQ(ecritProgrammeSansInstruction(entete(reel, {17}, {reel}), 17, octets), 4u);
    EXPECT_EQ(octets, (std::array<std::uint8_t, 4>{8, 1, 1, 17}));
    TenteteProgramme lu;
    ASSERT_TRUE(litEnteteProgramme(octets, lu));
    EXPECT_EQ(lu, entete(reel, {17}, {aucun})) << "object read from the operand; kind of x not held";
    ASSERT_EQ(objetsLus(octets).size(), 1u);
    EXPECT_EQ(objetsLus(octets)[0], 17);
    EXPECT_EQ(positionPremiereInstruction(octets), 6u) << "past the end";

    // f(x, y) = y: no object, the operand names the second variable.
    ASSERT_EQ(ecritProgrammeSansInstruction(entete(complexe, {}, {complexe, reel}), 2, octets), 4u);
    EXPECT_EQ(octets, (std::array<std::uint8_t, 4>{35, 0, 2, 2}));
    ASSERT_TRUE(litEnteteProgramme(octets, lu));
    EXPECT_EQ(lu.genreResultat, complexe);
    EXPECT_EQ(lu.genresVariables[0], aucun) << "the operand is no variable kind";
    EXPECT_TRUE(objetsLus(octets).empty());
}

// Heads that claim more than the program holds, as a damaged code pool could.
TEST(EnteteProgramme, ListesCoupeesAuProgramme) {
    const std::uint8_t troisSurCinq[] = {8, 5, 0, 9, 10};  // five objects claimed, two held
    EXPECT_EQ(objetsLus(troisSurCinq).size(), 2u);
    TenteteProgramme lu;
    ASSERT_TRUE(litEnteteProgramme(troisSurCinq, lu));
    EXPECT_EQ(lu.objets[1], 10);
    EXPECT_EQ(lu.objets[2], 0) << "not held: 0";

    const std::uint8_t trop[] = {8, 255, 3, 9};
    EXPECT_EQ(objetsLus(trop).size(), 1u);
    EXPECT_EQ(positionPremiereInstruction(trop), 262u);
    lu = entete(reel, {1}, {});
    EXPECT_FALSE(litEnteteProgramme(trop, lu)) << "more objects than call slots";
    EXPECT_EQ(lu, entete(reel, {1}, {})) << "left as it was";

    const std::uint8_t court[] = {8, 1, 0};
    EXPECT_FALSE(litEnteteProgramme(court, lu));
    EXPECT_TRUE(objetsLus(court).empty());
    EXPECT_TRUE(objetsLus(std::span(court).first(2)).empty());
    EXPECT_EQ(positionPremiereInstruction(std::span(court).first(2)), 0u);
}

// The code store renumbers the objects of a stored program in place.
TEST(EnteteProgramme, ObjetsRenumerotesEnPlace) {
    std::uint8_t octets[] = {8, 2, 1, 12, 15, 8, 31, 1, 41, 43};
    for (std::uint8_t& objet : objetsLusModifiables(octets)) objet = objet == 15 ? 12 : objet + 1;
    const std::uint8_t attendus[] = {8, 2, 1, 13, 12, 8, 31, 1, 41, 43};
    EXPECT_TRUE(std::ranges::equal(octets, attendus));
}

}  // namespace
}  // namespace commun
