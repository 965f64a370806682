#pragma once
// The tree of sentence templates the figure-text editor shows beside the
// text: its 366 nodes in five roots as a table (depth, phrase, whether the
// node is a single word), the text each node shows in the current language,
// and what a press on a leaf puts into the text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/BaseType.h"

namespace flatfig {

using namespace commun;

struct TnoeudArbrePhrases {
    std::uint8_t niveau = 0;  // 0 for a root
    TnumeroPhrase phrase = 0;
    bool mot = false;  // a single word of a sentence, shown between "..."
};

inline constexpr std::size_t nombreNoeudsArbrePhrases = 366;
// The nodes in tree order: each node is followed by its children, one level deeper.
extern const std::array<TnoeudArbrePhrases, nombreNoeudsArbrePhrases> arbrePhrases;

// The text node p shows: the phrase without "&", each "#" and the parameter
// number after it turned into " ? ", a word between "..." and "...". The
// background-colour sentence ends with the start of its colour instead.
std::string texteNoeudPhrase(TnumeroPhrase p, bool mot);

// What a press on a leaf showing `texteNoeud` puts into the text: nothing
// (a comment node, "%" first), a word at the caret, or a whole line above
// the caret's line. The part from a "%" on is left out; a word is cut to
// longueurMaxMotInsere characters.
enum class TgenreInsertion : std::uint8_t { aucune, mot, ligne };
struct TinsertionArbre {
    TgenreInsertion genre = TgenreInsertion::aucune;
    std::string texte;
};
inline constexpr std::size_t longueurMaxMotInsere = 80;
TinsertionArbre insertionDuNoeud(std::string_view texteNoeud);

}  // namespace flatfig
