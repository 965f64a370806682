#pragma once
// The records of one property test of a space figure: the request (the
// figure, the test kind, the tolerance percentage and the argument text),
// the outcome the elementary tests write, and the argument list the engine
// resolves from the text for them. Shared by the predicates, the elementary
// tests and the engine, so that none of them depends on a unit above it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "commun/ChaineCourte.h"

namespace volfig {

struct TfigureVolfig;

// Longest argument text a runner keeps.
inline constexpr std::size_t longueurMaxTexteTest = 80;
// Random trials of a test in trial mode (the current state is tested first).
inline constexpr int nombreEssais = 50;
// Object entries of an argument list, and its numbers.
inline constexpr int capaciteEntreesTest = 20;
inline constexpr int nombreNombresTest = 3;
// An entry that holds no object (empty, or a number written as a literal).
inline constexpr std::uint8_t entreeVide = 255;
// A number no literal has written.
inline constexpr double nombreAbsent = 255.0;
// numeroArgument of a numeric parameter (bound, count) undefined or out of range.
inline constexpr std::uint8_t parametreInutilisable = 255;

struct TdemandeTest {
    TfigureVolfig* figure = nullptr;
    std::uint8_t genreTest = 0;          // 1..71
    std::uint8_t tolerancePourcent = 0;  // 1..100, 0 = the predicates' defaults
    commun::ChaineCourte<longueurMaxTexteTest> texte;
};

// A fresh result: the arguments read, the property not (yet) holding.
struct TresultatTest {
    std::uint8_t verifie = 0;
    std::uint8_t argumentsLus = 1;
    std::uint8_t indetermine = 0;
    std::uint8_t argumentSignale = 0;
    std::uint8_t numeroArgument = 0;
};

// The resolved arguments: entries 1..nombre (object numbers; 0 after a line,
// half-line or plane object that carries its own; 255 empty), and numbers
// 1..3 (255.0 when no literal wrote them). Whether a literal wrote a number
// is told apart from its value, so that a literal 255 is a number like any.
struct TargumentsTest {
    int nombre = 0;
    std::array<std::uint8_t, capaciteEntreesTest + 1> objets{};
    std::array<double, nombreNombresTest + 1> nombres{};
    std::array<bool, nombreNombresTest + 1> nombresLus{};
    TargumentsTest() {
        objets.fill(entreeVide);
        nombres.fill(nombreAbsent);
    }
};

}  // namespace volfig
