#include "flatfig/catalogues/FXchainesEspagnol.h"

namespace flatfig {

namespace {

// The header names as the French catalogue writes them, so that the first line
// of a figure text still tells its language under Spanish. 2235 is not among them.
constexpr EntreePhrase table[] = {
    {2232, "Figure Flatfig"},
    {2233, "Flatfig figure (English)"},
    {2234, "Flatfig Figur (Deutsch)"},
    {2236, "Figura Flatfig (Español)"},
};

constexpr IndexPhrases index = construitIndexPhrases(table);

}  // namespace

const CataloguePhrases catalogueEspagnol = {table, index, defautEspagnol};

const char* chaineEspagnole(std::uint16_t numero) {
    const char* texte = texteDuCatalogue(catalogueEspagnol, numero);
    return texte != nullptr ? texte : catalogueEspagnol.texteAbsent;
}

std::span<const EntreePhrase> tableEspagnole() {
    return table;
}

}  // namespace flatfig
