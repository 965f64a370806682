#pragma once
// Italian phrase catalogue of the plane engine: menu captions, messages,
// dialog texts, and the sentence templates and keywords of figure texts
// written in Italian.
#include <cstdint>
#include <span>

#include "flatfig/catalogues/FXtablePhrases.h"

namespace flatfig {

// Answer for a number the catalogue does not hold (the same text as French).
inline constexpr const char* defautItalien = "numero de phrase non présent sur la liste";

// Text of phrase n in Italian; defautItalien when the catalogue holds no text for n.
const char* chaineItalienne(std::uint16_t numero);

// The rows of the catalogue in increasing number, for checks over the whole catalogue.
std::span<const EntreePhrase> tableItalienne();

// The catalogue as the common lookup reads it.
extern const CataloguePhrases catalogueItalien;

}  // namespace flatfig
