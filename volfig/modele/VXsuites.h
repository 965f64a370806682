#pragma once
// The sequences of a space figure: explicit ones, u(n) given by a formula in
// n, and recurrent ones, u(n) given from u(n-1) (and u(n-2) for those with
// two first terms), with the cache that makes a run of increasing indexes
// cost one program run per new index. Their records live in the figure's
// function table (VXfonctions.h).
#include <cstdint>

#include "volfig/modele/VXfonctions.h"

namespace volfig {

// The most terms computed from the first index: the search of a first zero
// term stops there, and a recurrent sequence asked an index further than
// that from its first answers not computable rather than run for minutes on
// the interface thread, whatever indexes were asked before.
inline constexpr std::int32_t limiteTermesSuite = 1048320;

// Refresh the record from the object: its first index (the first value,
// rounded), its body (the second code entry), and for a recurrent sequence
// its first terms (the sixth value, and the seventh for construction 103)
// with the cache set back on them and no failing index.
void prepareSuiteExplicite(TfigureVolfig& f, int objet);
void prepareSuiteRecurrente(TfigureVolfig& f, int objet);

// The term of index x: not computable (erreur set) when x is not within
// 1e-6 of an integer at least the first index, or the body fails.
void termeSuiteExplicite(TfonctionNumerique& r, std::uint8_t& erreur, double& resultat, double x);
// The same for a recurrent sequence, from its cache (not computable beyond
// limiteTermesSuite terms after the first index); a failing term is kept
// as the first failing index, and every index from it on fails without a
// run until the next preparation.
void termeSuiteRecurrente(TfonctionNumerique& r, std::uint8_t& erreur, double& resultat, double x);

// The first index whose term is below 1e-10 in magnitude, searched up to
// index 1048320; erreur set when none is found, a term fails, or the object
// is not a sequence.
void premierTermeNul(const TfigureVolfig& f, int objet, std::uint8_t& erreur, std::int32_t& indice);

}  // namespace volfig
