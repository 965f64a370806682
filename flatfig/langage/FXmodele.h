#pragma once
// Prototypes: constructions a user defines inside a figure text. A prototype
// declares given objects, builds its result from them with ordinary sentences
// in a private figure, and describes a sentence of its own (the pattern) by
// which the result is then created from objects of the figure. This unit
// reads prototype blocks into the figure's table (whose records are the
// model's, FXprototype.h) and offers lines to them. It runs figure text
// itself (a block's sentences build its private figure), so it and the
// interpreter (FXexeTex) call each other: that recursion is the algorithm.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "flatfig/modele/FXBase.h"
#include "flatfig/catalogues/FXreconnaissance.h"
#include "flatfig/modele/FXprototype.h"
#include "commun/ChaineCourte.h"
#include "commun/Prototypes.h"
#include "flatfig/modele/FXobjet.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Errors of prototype blocks and of the prototype dialog: commun/Prototypes.h.

// Reads the block whose first line ("Début de [title]") starts at the cursor
// into the first free slot of the figure's table: the slot number, or 0 after
// reporting the error (519 when the 50 slots are taken) with the slot
// emptied. The cursor moves past the block's end line and the line number
// counts its lines; on failure the line number is the failing line's. A box
// that let the host take f away leaves the table untouched (it went with f):
// the caller checks f's identity.
int ajoutePrototype(TtablePrototypes& table, TfigureFlatfig& f, const char*& curseur, int& numeroLigne);
// Reads one block at the cursor into the record, whose owner figure is set.
// On failure: false, the error, whether it is still to be reported (a
// failing line of the block was reported by the text reader), and the
// number of the failing line given the block's first line number.
bool litPrototype(TprototypeFigure& p, const char*& curseur, TnumeroPhrase& erreur, bool& nonSignalee,
                  int numeroLigne, int& ligneEnEchec);
// Offers the line to the prototypes of the figure that serves f: true when
// one of them took it, its creation's result then in ligne.erreur (0, or 547).
bool appelPrototype(TfigureFlatfig& f, TphraseAnalysee& ligne);
// The objects between the given objects and the result that the result
// needs (neither givens nor the result in `necessaires`); answers 0, or the
// first given object the result does not use.
int ensembleConstructionResultat(const TfigureFlatfig& f, int resultat, const TensembleObjets& donnees,
                                 TensembleObjets& necessaires);
// A prototype from the prototype dialog of the figure (fields 1..4: title,
// given objects, result, pattern phrase): its block is written and read into
// the first free slot. False after reporting the error, the field at fault
// in the dialog's champEnErreur, nothing kept.
bool definitPrototypeDialogue(TfigureFlatfig& f);

}  // namespace flatfig
