#pragma once
// Shape of the plane's phrase catalogues: the common tables and index
// (commun/FxNumeroCommun.h) up to the plane's highest phrase number.
#include <cstddef>
#include <cstdint>

#include "commun/FxNumeroCommun.h"

namespace flatfig {

using namespace commun;

// Highest phrase number any plane catalogue holds; every number above reads as
// the catalogue's default text.
inline constexpr std::uint16_t dernierNumeroPhrase = 11452;

using IndexPhrases = IndexPhrasesJusqua<dernierNumeroPhrase>;

template <std::size_t N>
consteval IndexPhrases construitIndexPhrases(const EntreePhrase (&table)[N]) {
    return construitIndexJusqua<dernierNumeroPhrase>(table);
}

}  // namespace flatfig
