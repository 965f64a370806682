#pragma once
// The process's table of atoms: a key text maps to a small number and back.
// Equal keys give equal numbers; a key never added (or whose every addition
// was taken back) is not found. Each addition is counted, so a user that takes
// back exactly what it added leaves other users of the same key untouched.
// Keys are compared byte for byte. User-interface thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace commun {

using Tatome = std::uint16_t;  // 0: no atom

// Longest key the table holds.
inline constexpr std::size_t longueurMaxAtome = 255;
// Numbers are handed out from here on, like the system's string atoms.
inline constexpr Tatome premierAtome = 0xC000;

// Number of the key, added (or counted once more); 0 for an empty or too long
// key, or when every number is taken.
Tatome ajouteAtome(std::string_view cle);
// Number of the key; 0 when it is not in the table.
Tatome trouveAtome(std::string_view cle);
// Takes one addition back; the key leaves the table with its last one.
void supprimeAtome(Tatome atome);
// Key of a number; empty for a number not in use.
std::string nomAtome(Tatome atome);

}  // namespace commun
