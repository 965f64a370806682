#pragma once
// Shape of the space phrase catalogues: the common tables and index
// (commun/FxNumeroCommun.h) up to the space engine's highest own number, a
// language's table put together at compile time from several tables of rows
// (the figure-text language and the interface texts), and the plane
// library's text of a number, which every catalogue answers for the numbers
// it lacks.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/FxNumeroCommun.h"

namespace volfig {

using commun::CataloguePhrases;
using commun::EntreePhrase;
using commun::TnumeroPhrase;

// Every number a space catalogue holds is at most this; any higher number is
// the plane library's.
inline constexpr std::uint16_t dernierNumeroPhraseVX = 10000;

using IndexPhrasesVX = commun::IndexPhrasesJusqua<dernierNumeroPhraseVX>;

// The rows of all the tables in increasing number. Evaluated at compile time;
// a number held by two tables stops the build when the index is made.
template <std::size_t... N>
consteval std::array<EntreePhrase, (N + ...)> fusionnePhrases(const EntreePhrase (&... tables)[N]) {
    std::array<EntreePhrase, (N + ...)> lignes{};
    std::size_t k = 0;
    ((std::copy(tables, tables + N, lignes.begin() + static_cast<std::ptrdiff_t>(k)), k += N), ...);
    std::sort(lignes.begin(), lignes.end(), [](const EntreePhrase& a, const EntreePhrase& b) { return a.numero < b.numero; });
    return lignes;
}

template <std::size_t N>
consteval IndexPhrasesVX construitIndexPhrasesVX(const std::array<EntreePhrase, N>& lignes) {
    return commun::construitIndexJusqua<dernierNumeroPhraseVX>(lignes);
}

// The plane library's text of n in its current language (which follows the
// same language word of the shared record), cut to 255 characters. Empty
// where no plane library is loaded in the process (the native build).
void phrasePlane(TnumeroPhrase numero, commun::Chaine255& texte);

// The catalogue's text of n, or the plane library's when it lacks n.
void phraseDuCatalogue(const CataloguePhrases& catalogue, TnumeroPhrase numero, commun::Chaine255& texte);

}  // namespace volfig
