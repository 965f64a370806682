#pragma once
#include <cstdint>
#include <span>
#include "flatfig/catalogues/FXtablePhrases.h"

namespace flatfig {

inline constexpr const char* defautAnglais = "phrase number not in the list";

// Text of phrase n in English; the default text when the catalogue holds no text for n.
const char* chaineAnglaise(std::uint16_t numero);

// The rows of the catalogue in increasing number, for checks over the whole catalogue.
std::span<const EntreePhrase> tableAnglaise();

// The catalogue as the common lookup reads it.
extern const CataloguePhrases catalogueAnglais;

}  // namespace flatfig
