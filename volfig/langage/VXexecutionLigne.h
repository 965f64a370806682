#pragma once
// One line of a space figure text carried out on a figure: recognised, then
// dispatched by its phrase number to the creation of an object, a setting or
// command sentence, a query answered into the host's buffer, or a signal to
// the text reader (prototype block, comment, start-up command kept for
// later). It does not redraw: its callers recompute and repaint once done.
//
// A property test line is run by the property tests, which stand above this
// layer and install their runner at start-up (executeurLignesTest); without
// it the line is handed back to the caller (signalLigneTest, its text in
// derniereLigneTest).
#include <cstdint>
#include <string_view>

#include "commun/ChaineCourte.h"

namespace volfig {

struct TfigureVolfig;

// Answers of a line besides 0 (done), 600 (no template), 547 (a creation
// refused) and the error phrases of the handlers. 96, 97, 98, 99 and 644 are
// signals between the line executor and the text reader, never shown.
inline constexpr std::uint16_t reponseHorsQuestion = 1;  // query mode, and the line is no query
inline constexpr std::uint16_t signalLigneTest = 96;
inline constexpr std::uint16_t signalDebutPrototype = 97;
inline constexpr std::uint16_t signalLigneDifferee = 98;
inline constexpr std::uint16_t signalCommentaire = 99;
inline constexpr std::uint16_t signalDescriptionInterface = 644;

// The largest text a query writes into the host's buffer, its zero included.
inline constexpr std::size_t tailleTamponRequete = 65536;

// The last line that answered signalLigneTest, as the property tests read it.
extern commun::Chaine255 derniereLigneTest;

// Runs a test line in the figure at its place (its answer is not used: a
// test line only shows its messages); the line then answers 0. Null while
// the property tests are not installed.
using TexecuteurLigneTest = void (*)(TfigureVolfig& f, std::string_view ligne);
extern TexecuteurLigneTest executeurLignesTest;

// Carries out one line in the figure with the argument analysis's checking
// mode (2 while a file is loaded, 1 otherwise); answers as above.
std::uint16_t executePhraseFigure(TfigureVolfig& f, const commun::Chaine255& ligne, std::uint8_t mode);
// The same, showing the line under "Phrase incorrecte." for every answer but
// 0, 96, 99 and 644.
std::uint16_t executeLigneEtSignale(TfigureVolfig& f, const commun::Chaine255& ligne, std::uint8_t mode);

// The line under "Phrase incorrecte." in the information box.
void montreLigneIncorrecte(std::string_view ligne);

}  // namespace volfig
