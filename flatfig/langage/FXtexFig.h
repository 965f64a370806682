#pragma once
// The figure-text writer: a figure record written back as its figure text, in
// the current language, with its prototype blocks, its objects in order and
// its option sections; the reader is the interpreter (FXexeTex).
//
// Every line written is one the reader takes: at most 250 characters (lists
// of names, values and parameters are wrapped, their phrase repeated on the
// next line), and the whole text at most 65,536 characters. A figure that
// cannot be written within those bounds is refused as a whole rather than
// cut: a cut text would read back as another figure, or not at all.
#include <cstddef>
#include <string>

#include "commun/baseProc.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

struct TprototypeFigure;

// Longest figure text (the callers' buffers hold it and the zero).
inline constexpr std::size_t longueurMaxTexteFigure = 65536;

// The bounds of a value the text keeps (valeurEcrivable) are the common
// layer's (baseProc.h): the space engine's texts write numbers alike.

// True for normal writing: displays and commands are written in their own
// sections after the other objects. The undo store clears it while it writes
// a snapshot, so that they stay in object order, and sets it back afterwards.
extern bool affichagesEnFin;

// Writes the whole text of the figure into `texte`: true when written. False,
// with `texte` left empty, when the text would pass longueurMaxTexteFigure
// characters or one of its lines the reader's limit (an object's sentence too
// long to be read back): "too long". Nothing else changes.
bool ecritTexteFigure(const TfigureFlatfig& f, std::string& texte);

// Appends the block of prototype p (its title line, the sentences of its
// private figure, its interface, its end line) to a text being written,
// each line ended by CR LF.
void ecritPrototype(const TprototypeFigure& p, std::string& texte);

}  // namespace flatfig
