#pragma once
// Shared shape of the phrase catalogues: each language is a constant table of
// (number, text) rows in increasing number, and a compile-time index turns a
// number into its row in constant time. Texts are Windows-1252 bytes (the
// project compiles string literals with that execution character set).
#include <array>
#include <cstddef>
#include <cstdint>

namespace flatfig {

struct EntreePhrase {
    std::uint16_t numero;
    const char* texte;
};

// Highest phrase number any plane catalogue holds; every number above reads as
// the catalogue's default text.
inline constexpr std::uint16_t dernierNumeroPhrase = 11452;

using IndexPhrases = std::array<std::uint16_t, dernierNumeroPhrase + 1>;

// Index of a table: for each number, its row + 1, or 0 when the table lacks it.
// Evaluated at compile time; a table out of order or with a repeated number
// does not compile.
template <std::size_t N>
consteval IndexPhrases construitIndexPhrases(const EntreePhrase (&table)[N]) {
    static_assert(N < 65535, "row numbers are kept in 16 bits");
    IndexPhrases index{};
    std::uint16_t precedent = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint16_t n = table[i].numero;
        if (n == 0 || n > dernierNumeroPhrase || n <= precedent)
            throw "phrase table out of order, repeated or out of range";
        index[n] = static_cast<std::uint16_t>(i + 1);
        precedent = n;
    }
    return index;
}

// Text of number n in a table with its index, or the default text.
template <std::size_t N>
constexpr const char* textePhrase(const EntreePhrase (&table)[N], const IndexPhrases& index,
                                  std::uint16_t n, const char* texteParDefaut) {
    if (n > dernierNumeroPhrase || index[n] == 0)
        return texteParDefaut;
    return table[index[n] - 1].texte;
}

}  // namespace flatfig
