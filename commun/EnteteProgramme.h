#pragma once
// The head of a compiled formula's program: what the compiler writes in front
// of the instructions, and what the calculation machine, the code store and
// the dependencies of an object read back. Bytes are numbered from 1, as the
// machine's code area numbers them:
//   1            value kind of the result (reel, vecteur, relation or complexe)
//   2            f, the number of objects the formula reads
//   3            g, the number of variables
//   4 .. 3+f     the objects read, in order of first reference; the k-th is
//                the one a call instruction 200 + k calls
//   4+f .. 3+f+g the value kind of each variable (reel or complexe)
//   from f+g+4   the instructions.
// A formula without instruction is 4 bytes long: the three counts and one
// operand byte, the single object read (f = 1) or the number 1..3 of the
// variable it copies (f = 0). Its lists are not written, whatever f and g say.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "commun/GenreObjet.h"

namespace commun {

inline constexpr std::size_t longueurEnteteFixe = 3;               // bytes 1..3
inline constexpr std::size_t longueurProgrammeSansInstruction = 4;
inline constexpr int nombreMaxObjetsLus = 26;  // one letter each, call slots 1..26
inline constexpr int nombreMaxVariables = 3;

struct TenteteProgramme {
    TgenreObjet genreResultat = TgenreObjet::reel;
    std::uint8_t nombreObjets = 0;
    std::uint8_t nombreVariables = 0;
    std::array<std::uint8_t, nombreMaxObjetsLus> objets{};
    std::array<TgenreObjet, nombreMaxVariables> genresVariables{};

    bool operator==(const TenteteProgramme&) const = default;
};

// Bytes the head takes: 3 + f + g.
std::size_t longueurEntete(const TenteteProgramme& entete);
// Writes the head at the start of `destination` and answers its length; 0, and
// nothing written, when a count is above its maximum or the head does not fit.
std::size_t ecritEnteteProgramme(const TenteteProgramme& entete, std::span<std::uint8_t> destination);
// Writes the 4-byte form of a formula without instruction; 0, and nothing
// written, when a count is above its maximum or 4 bytes do not fit.
std::size_t ecritProgrammeSansInstruction(const TenteteProgramme& entete, std::uint8_t operande,
                                          std::span<std::uint8_t> destination);

// Reads the head of a whole program. False, and the head left as it was, for
// fewer than 4 bytes or counts above their maxima. List entries that the
// program does not hold read as 0 (objects) and aucun (kinds); in the 4-byte
// form the operand counts as the object read when f is 1 or more.
bool litEnteteProgramme(std::span<const std::uint8_t> programme, TenteteProgramme& entete);
// The objects the program reads, cut to the bytes the program holds; empty for
// fewer than 3 bytes. Whatever f says, the list never runs past the program.
std::span<const std::uint8_t> objetsLus(std::span<const std::uint8_t> programme);
// The same list, for renumbering the objects of a stored program in place.
std::span<std::uint8_t> objetsLusModifiables(std::span<std::uint8_t> programme);
// Position (from 1) of the first instruction, f + g + 4; past the end of a
// program without instruction. 0 for fewer than 3 bytes.
std::size_t positionPremiereInstruction(std::span<const std::uint8_t> programme);

}  // namespace commun
