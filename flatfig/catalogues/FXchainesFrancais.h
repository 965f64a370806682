#pragma once
// French phrase catalogue of the plane engine: the reference language, whose
// numbers every other catalogue follows.
#include <cstdint>
#include <span>

#include "flatfig/catalogues/FXtablePhrases.h"

namespace flatfig {

inline constexpr const char* defautFrancais = "numero de phrase non présent sur la liste";

// Text of phrase n in French; the default text when the catalogue holds no text for n.
const char* chaineFrancaise(std::uint16_t numero);

// The rows of the catalogue in increasing number, for checks over the whole catalogue.
std::span<const EntreePhrase> tableFrancaise();

// The catalogue as the common lookup reads it.
extern const CataloguePhrases catalogueFrancais;

}  // namespace flatfig
