#pragma once
// The space figure's code store: the directory of compiled formulas with its
// constant, instruction and text pools, filled from a compiled formula,
// emptied entry by entry or object by object while every pool stays packed,
// and read back as the definition's text with object names, plain or in
// math-writing form.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/CodesFigure.h"
#include "commun/OrdreObjets.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// One compiled formula as the store takes it: its source text (each object
// it refers to written as one capital letter, "A" for the first object of
// the program's head), its instruction bytes (head first), its constant flag
// and its constants (the values of registers 13 onwards).
using commun::TcodeARanger;
using commun::TrenumerotationObjets;

// Removes entry e's text from the code text; its text length becomes 0.
void retireTexteCode(TfigureVolfig& f, int e);
// Removes entry e's constants, text and instruction bytes from their pools;
// the entry stays in the directory with zero counts.
void videEntreeCode(TfigureVolfig& f, int e);

// Empties entry e (1..500), then stores the formula into it: the text at the
// end of the code text, the instruction bytes at the end of their pool, the
// constants (none for a constant formula) at the end of theirs. 519 in
// erreur when the instructions or the constants do not fit, or e lies
// outside the directory: the pool that refused is left as it was, and the
// entry counts only what was written (its text, and for a constants
// overflow its instructions); the caller abandons the request.
void rangeCodeObjet(TfigureVolfig& f, int e, const TcodeARanger& code, TnumeroPhrase& erreur);

// Removes everything user object n owns in the pools: values, code entries
// (with their constants, texts and instructions), parents, name and work
// cells; every other object's starts follow. Then frees its record in the
// polygon table, the mesh table or the solid store (its side-table slot
// cleared) and its function record (libereFonctionObjet), clearing the two slots of n's
// entry; the rest of the entry, counts included, is left for the caller to
// remove or renumber.
void supprimeCodeObjet(TfigureVolfig& f, int n);

// Gives the objects listed in the head of every stored program the number
// the table maps them to.
void renumeroteObjetsCodes(TfigureVolfig& f, const TrenumerotationObjets& nouveau);

// Entry e's text with its letters turned into the names of the objects they
// stand for. With formeMath, the math-writing form: "²" as "^2", two points
// written side by side as "dist(A,B)", a sequence's name followed by "_",
// the reals and sequences read listed after ";s:" and the functions after
// ";f:" (";" written as byte 255), the whole between backslashes. A text
// whose entry has no instructions keeps its letters. Cut to 255 characters;
// empty for an entry outside the directory.
void texteDefinitionMathObjet(const TfigureVolfig& f, int e, bool formeMath, commun::Chaine255& resultat);

}  // namespace volfig
