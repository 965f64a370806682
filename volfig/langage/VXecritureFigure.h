#pragma once
// The figure-text writer: a space figure written back as its k3f text, in
// the current language: the header and version, the view, the objects in
// number order with their values, keyboard steps and styles, then the
// sections of displays, command objects, locks, protections, trace, print
// and view settings, the kept lines, the comment and the end line. Read back
// into an empty figure, the text rebuilds the same objects with the values,
// styles and settings it holds.
//
// Lists of names and values are spread over several lines of their
// sentence, so that no list makes a line longer than the reader takes; the
// whole text with its zero fits in 65,536 bytes, the size of the callers'
// buffers and of the undo store's blocks. A figure whose text would not fit
// is refused whole: a cut text would read back as another figure.
#include <cstddef>
#include <string>
#include <string_view>

#include "commun/BaseType.h"

namespace volfig {

struct TfigureVolfig;

// The most bytes a figure text takes, its terminating zero included.
inline constexpr std::size_t tailleMaxTexteFigure = 65536;
// Phrase 519, the structure is full: the answer when the text does not fit.
inline constexpr commun::TnumeroPhrase erreurTexteTropLong = 519;

// The writer's mode, one for all figures. True (at load): the displays and
// the command objects are written in their own sections after every other
// object. False: every object is written in number order, so that reading
// the text back gives each its former number; the undo store clears it for
// the time of its own call.
extern bool ecritureGroupee;

// Writes the text of f, zero-ended, at the start of `tampon`, which holds
// `taille` bytes: 0 when written. When the text and its zero would pass
// `taille` or tailleMaxTexteFigure bytes: 519, with `tampon` holding the
// empty text. A null buffer or a size of 0 answers 519 and is left alone.
// The figure is only read.
commun::TnumeroPhrase ecritTexteFigure(const TfigureVolfig& f, char* tampon, std::size_t taille);
// The same into a string (empty when refused).
commun::TnumeroPhrase ecritTexteFigure(const TfigureVolfig& f, std::string& texte);

// A kept line in its written form: a coded line ";\;n;\;a" becomes sentence
// n of the current language with its arguments, any other line is kept as
// it is.
std::string ligneGardeeEcrite(std::string_view ligne);

}  // namespace volfig
