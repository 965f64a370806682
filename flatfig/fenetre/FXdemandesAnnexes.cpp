/*
 * Keeps one style code for the whole process, aucunStylePalette until one is set.
 */
#include "flatfig/fenetre/FXdemandesAnnexes.h"

namespace flatfig {

namespace {

std::int32_t codeStyle = aucunStylePalette;

}  // namespace

std::int32_t stylePalette() { return codeStyle; }
void fixeStylePalette(std::int32_t code) { codeStyle = code; }

}  // namespace flatfig
