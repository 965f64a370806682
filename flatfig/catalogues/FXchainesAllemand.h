#pragma once
// German phrase catalogue of the plane engine: the French numbers less 2377 and
// the further construction names.
#include <cstdint>
#include <span>

#include "flatfig/catalogues/FXtablePhrases.h"

namespace flatfig {

inline constexpr const char* defautAllemand = "Satznummer nicht in der Liste";

// Text of phrase n in German; the default text when the catalogue holds no text for n.
const char* chaineAllemande(std::uint16_t numero);

// The rows of the catalogue in increasing number, for checks over the whole catalogue.
std::span<const EntreePhrase> tableAllemande();

// The catalogue as the common lookup reads it.
extern const CataloguePhrases catalogueAllemand;

}  // namespace flatfig
