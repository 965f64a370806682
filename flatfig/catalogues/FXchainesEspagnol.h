#pragma once
// Spanish phrase catalogue of the plane engine. It holds only the figure header
// names, so under Spanish every other number reads as the default text.
#include <cstdint>
#include <span>

#include "flatfig/catalogues/FXtablePhrases.h"

namespace flatfig {

inline constexpr const char* defautEspagnol = "numero de phrase non présent sur la liste";

// Text of phrase n in Spanish; the default text when the catalogue holds no text for n.
const char* chaineEspagnole(std::uint16_t numero);

// The rows of the catalogue in increasing number, for checks over the whole catalogue.
std::span<const EntreePhrase> tableEspagnole();

// The catalogue as the common lookup reads it.
extern const CataloguePhrases catalogueEspagnol;

}  // namespace flatfig
