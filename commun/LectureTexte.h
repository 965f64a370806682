#pragma once
// What the two engines' figure-text readers do alike: the quotes around a
// line, the whole-line search of a phrase in a text, where a text stops
// being executed (before its end line, and before an empty comment part),
// and what a whole text refused is answered.
// Each engine gives the texts of its own phrases in its current language.
#include <cstddef>
#include <string_view>
#include <utility>

#include "commun/ChaineCourte.h"

namespace commun {

// A line that begins with a double quote or an apostrophe loses it, and
// then its last character when that is one too; every pair of apostrophes
// left becomes one double quote.
void oteGuillemets(Chaine255& ligne);

// The line as the recognizer compares it: blanks and tabs off both ends,
// blanks normalised, a..z upper-cased. False for a line too long to be a
// phrase.
bool ligneNormalisee(std::string_view ligne, Chaine255& resultat);

// Start and end (0-based, end exclusive) of the first line of the text (the
// last one with `derniere`) whose whole normalised content is the phrase;
// npos when there is none. A phrase met inside a longer line (a comment, a
// display) does not count.
std::pair<std::size_t, std::size_t> ligneDePhrase(std::string_view texte, std::string_view phrase,
                                                  bool derniere = false);

// Just after the last character before `position` that is not CR, LF or
// blank.
std::size_t apresDernierSignificatif(std::string_view texte, std::size_t position);

// Where the text stops being executed: before its end line, and before an
// empty comment part that ends there; the whole text without an end line.
// The comment is the user's free text and may hold a line that reads as the
// end line: once a comment line comes before the first end line, the text
// ends at the last end line, the one the writer puts after the comment, so
// that a saved comment is read back whole rather than cut at its own line.
std::size_t positionCoupure(std::string_view texte, std::string_view finFigure, std::string_view commentaire);

// True for a text of blanks, tabs and line ends only, or none: it holds no
// line, so no figure. A reader refuses it as a whole text, like any other
// text that is not a figure, rather than take it for the empty figure.
bool texteSansLigne(std::string_view texte);

// The lines of a text as the readers number them: 1, and one more for each
// CR. A whole text refused after it ran (its figure could not be written
// back) is answered with its last line.
int nombreLignes(std::string_view texte);

}  // namespace commun
