#pragma once
// Phrases of the plane engine in the current language.
#include <cstdint>

#include "flatfig/model/ChaineCourte.h"

namespace flatfig {

using TnumeroPhrase = std::uint16_t;

// Text of phrase n in the current language of the shared record (French for
// any code outside 2..5, and before the record exists).
void phraseDeNumero(TnumeroPhrase numero, ChaineCourte<255>& texte);
// The same as a constant zero-ended text of the catalogue.
const char* textePhraseDeNumero(TnumeroPhrase numero);

}  // namespace flatfig
