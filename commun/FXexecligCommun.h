#pragma once
// What both engines do alike with the text a host sends a living figure: the
// reading of its lines, and the recognition of the host's directives, each
// engine passing its own table of directive words.
//
// A directive is recognised only as the whole text (blanks and line ends
// around it left out) or, for the directives that carry an argument, as the
// text's leading keyword. A sentence that merely contains a directive word,
// such as a text object reading "English", runs as a sentence.
#include <cstdint>
#include <span>
#include <string_view>

#include "commun/ChaineCourte.h"

namespace commun {

// The directive of a host text, or none (the text then runs as lines).
enum class Tdirective : std::uint8_t {
    aucune,
    texteFigure,          // a whole figure text (it holds a header phrase)
    activer,              // "Activer la figure"
    image,                // "Image=..." or "BitMap=..."
    proprieteTexte,       // this figure's host re-reads the figure text
    toutesProprietes,     // every host re-reads its figure's text
    francais,
    anglais,
    allemand,
    dialogue,             // "Dialog:" and a menu path
};

struct LigneDirective {
    std::string_view texte;
    Tdirective directive;
};


// The text without the blanks, tabs and line ends around it.
std::string_view sansBlancs(std::string_view texte);

// The directive the text makes: the words both engines know ("Activer la
// figure", the figure-text notices, the language words in French, German and
// English, and the leading keywords "Image=", "BitMap=", "Dialog:"), or one
// of the engine's own whole-text words; none when it makes none. The
// figure-text header is the engine's own test, made before.
Tdirective directiveDeTexte(std::string_view texte, std::span<const LigneDirective> motsDuMoteur = {});

// The next line of a host text from `position` (left after it): blanks and
// line ends skipped, the line up to its end, trailing blanks dropped, cut at
// 255 characters, comment lines ("%" first) skipped and the part from a "%"
// on dropped with the blanks before it. Empty at the end of the text.
void lisLigneSuivante(const char*& position, Chaine255& ligne);

}  // namespace commun
