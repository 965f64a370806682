#pragma once
// The tree of sentence templates both figure-text editors show beside the
// text, as data: a node record (depth, phrase, whether the node is a single
// word), the checks that a table in tree order reads as a tree (usable in a
// static_assert), the text a node shows given its phrase's text, the
// background-colour sentence that ends with the start of its colour, and what
// a press on a leaf puts into the text. Each engine keeps its own table and
// reads its own phrases.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "commun/BaseType.h"

namespace commun {

struct TnoeudArbrePhrases {
    std::uint8_t niveau = 0;  // 0 for a root
    TnumeroPhrase phrase = 0;
    bool mot = false;  // a single word of a sentence, shown between "..."
};

// A table in tree order reads as a tree: it is not empty, starts at a root,
// and each node is at most one level below the node before it.
constexpr bool arbreBienForme(std::span<const TnoeudArbrePhrases> noeuds) {
    if (noeuds.empty() || noeuds.front().niveau != 0) return false;
    for (std::size_t i = 1; i < noeuds.size(); ++i)
        if (noeuds[i].niveau > noeuds[i - 1].niveau + 1) return false;
    return true;
}

constexpr std::size_t nombreRacines(std::span<const TnoeudArbrePhrases> noeuds) {
    std::size_t n = 0;
    for (const TnoeudArbrePhrases& noeud : noeuds) n += noeud.niveau == 0 ? 1 : 0;
    return n;
}

// The text a node shows for its phrase's text: without "&", each "#" and the
// parameter number after it turned into " ? ", a word between "..." and "...".
std::string texteNoeudArbre(std::string_view phrase, bool mot);

// The background-colour sentence as its node shows it: its first "#" and the
// parameter number after it left out, the start of a colour ("couleur RVB(")
// put at the end in its place.
std::string phraseCouleurFondArbre(std::string_view phrase, std::string_view debutCouleur);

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

}  // namespace commun
