#pragma once
// The indexes both engines build at compile time from their construction
// catalogues: the row of each construction number, the constructions whose
// sentence has a second form naming a unit of length (the phrase just below
// their own), and the construction each sentence phrase states. Each engine
// passes its own rows (any struct with `construction` and `phrase`
// members), in increasing construction number; a row out of order, a phrase
// out of the engine's range or a phrase claimed by two constructions and
// not settled among the imposed phrases stops the build.
#include <array>
#include <cstddef>
#include <cstdint>

#include "commun/BaseType.h"

namespace commun {

inline constexpr int nombreNumerosConstruction = 256;  // 0..255

// A phrase shared by several rows, or a second sentence, and the
// construction it is read as.
struct PhraseImposee {
    TnumeroPhrase phrase;
    std::uint8_t construction;
};

using EnsembleConstructions = std::array<bool, nombreNumerosConstruction>;
// Row + 1 of each construction number, 0 when it has none.
using IndexConstructions = std::array<std::uint8_t, nombreNumerosConstruction>;

template <class Ligne, std::size_t N>
consteval IndexConstructions construitIndexConstructions(const Ligne (&catalogue)[N], TnumeroPhrase premiere,
                                                         TnumeroPhrase derniere) {
    static_assert(N < 255, "row positions are kept in one byte");
    IndexConstructions index{};
    int precedente = -1;
    for (std::size_t i = 0; i < N; ++i) {
        const Ligne& l = catalogue[i];
        if (l.construction >= nombreNumerosConstruction || static_cast<int>(l.construction) <= precedente)
            throw "catalogue out of order, repeated or out of range";
        if (l.phrase < premiere || l.phrase > derniere) throw "sentence phrase out of range";
        index[l.construction] = static_cast<std::uint8_t>(i + 1);
        precedente = l.construction;
    }
    return index;
}

// Each construction an engine names in its code (any struct with
// `construction` and `genre` members) has a row making that kind.
template <class Ligne, std::size_t N, class Nommee, std::size_t M>
consteval bool nomsAccordesAuCatalogue(const Ligne (&catalogue)[N], const IndexConstructions& index,
                                       const Nommee (&nommees)[M]) {
    for (const Nommee& n : nommees) {
        if (n.construction >= nombreNumerosConstruction || index[n.construction] == 0) return false;
        if (catalogue[index[n.construction] - 1].genre != n.genre) return false;
    }
    return true;
}

template <class Construction, std::size_t N>
consteval EnsembleConstructions construitFormesUniteLongueur(const Construction (&avecForme)[N],
                                                             const IndexConstructions& index) {
    EnsembleConstructions e{};
    for (Construction c : avecForme) {
        if (c >= nombreNumerosConstruction || index[c] == 0) throw "a long form needs a row";
        e[c] = true;
    }
    return e;
}

// Construction of each phrase premiere..derniere, 0 for a phrase that
// states none.
template <TnumeroPhrase premiere, TnumeroPhrase derniere, class Ligne, std::size_t N, std::size_t M>
consteval std::array<std::uint8_t, derniere - premiere + 1> construitIndexPhrases(
    const Ligne (&catalogue)[N], const EnsembleConstructions& formesUniteLongueur,
    const PhraseImposee (&imposees)[M], const IndexConstructions& index) {
    std::array<std::uint8_t, derniere - premiere + 1> phrases{};
    auto imposee = [&](TnumeroPhrase p) {
        for (const PhraseImposee& i : imposees)
            if (i.phrase == p) return true;
        return false;
    };
    auto place = [&](int p, std::uint8_t c) {
        if (p < premiere || p > derniere) throw "phrase out of range";
        std::uint8_t& cible = phrases[static_cast<std::size_t>(p - premiere)];
        if (cible != 0 && cible != c && !imposee(static_cast<TnumeroPhrase>(p))) throw "phrase of two constructions";
        if (cible == 0) cible = c;
    };
    for (const Ligne& l : catalogue) {
        const auto c = static_cast<std::uint8_t>(l.construction);
        place(l.phrase, c);
        if (formesUniteLongueur[c]) place(l.phrase - 1, c);
    }
    for (const PhraseImposee& i : imposees) {
        if (i.phrase < premiere || i.phrase > derniere) throw "imposed phrase out of range";
        if (index[i.construction] == 0) throw "imposed phrase of a construction without a row";
        phrases[i.phrase - premiere] = i.construction;
    }
    return phrases;
}

}  // namespace commun
