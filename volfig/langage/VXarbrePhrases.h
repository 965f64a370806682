#pragma once
// The tree of sentence templates the space figure-text editor shows beside
// the text: its 389 nodes in five roots as a table, and the text each node
// shows in the current language. The node record, the shape checks and what
// a press on a leaf inserts are the common layer's (commun/ArbrePhrases.h).
#include <array>
#include <cstddef>
#include <string>

#include "commun/ArbrePhrases.h"
#include "commun/BaseType.h"

namespace volfig {

using commun::TnumeroPhrase;

inline constexpr std::size_t nombreNoeudsArbrePhrases = 389;
// The nodes in tree order: each node is followed by its children, one level deeper.
extern const std::array<commun::TnoeudArbrePhrases, nombreNoeudsArbrePhrases> arbrePhrases;

// The text node p shows: the phrase without "&", each "#" and the parameter
// number after it turned into " ? ", a word between "..." and "...". The
// background-colour sentence (2274) ends with the start of its colour
// instead of its "#1". Numbers above 10000 are the plane library's phrases.
std::string texteNoeudPhrase(TnumeroPhrase p, bool mot);

}  // namespace volfig
