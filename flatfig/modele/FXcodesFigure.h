#pragma once
// The figure's code store and the order of its objects. A figure keeps the
// compiled formulas of all its objects in shared pools of its record, and its
// objects in dependency order, so that one forward pass evaluates it. This
// unit replaces one stored formula, removes an object's storage from every
// pool, and moves objects so that each comes after the objects it is built
// from, renumbering every reference. Two small services of the figure windows
// sit here too: the test for display objects and the flushing of pending
// messages.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"
#include "commun/CodesFigure.h"
#include "commun/OrdreObjets.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Replaces the content of directory entry d (1..1000) by the formula: its old
// constants, source and program are removed first. 519 in the error word when
// the program bytes or the constants would pass their pools, or d lies outside
// the directory; the entry then keeps what was written before (its source, and
// for a constants overflow its program), never a slice outside a pool.
void rangeCodeObjet(TfigureFlatfig& f, int d, const TcodeARanger& code, TnumeroPhrase& erreur);

// Removes object n's values, code entries (with their constants, programs and
// sources), parents, name and work cells from the pools, shifting the other
// objects' start indices; n's own entry is left for the caller. A function or
// sequence object's function record is freed (libereFonctionObjet, FXfonction).
void supprimeCodeObjet(TfigureFlatfig& f, int n);

// Gives every reference to an object held by the figure record the number
// the table maps it to: the user entries' (9..count) parents, length units,
// linked frames, attached objects and colour drivers, the object lists of
// every stored program, the figure's single references and its sets of
// objects (a member mapped to 0 leaves its set). Entries do not move.
void renumeroteReferences(TfigureFlatfig& f, const TrenumerotationObjets& nouveau);

// Moves object m to position j, renumbering every reference to the objects
// between them: the entries' parents, length units, linked frames, attached
// objects and colour drivers, the object lists of every stored program, the
// figure's single references and its sets of objects. Objects keep their pool
// slices. Numbers outside 9..count are left alone.
void deplaceObjet(TfigureFlatfig& f, int m, int j);

// Puts the objects back into dependency order. True when that is impossible:
// 546 for an object defined from itself ("#1" its name), 520 for two objects
// defined from each other ("#1" the later, "#2" the earlier). The order is
// worked out first on the dependency sets alone, so a failure leaves the
// figure exactly as it was: no move is made.
bool reordonneObjets(TfigureFlatfig& f, TnumeroPhrase& erreur);

// The same test for a definition not placed yet: true when giving object n
// (an existing object, or count + 1 for a new one) these direct dependencies
// would make the order impossible, with the same errors. Nothing changes, so
// a caller can refuse before it places the entry.
bool reordreImpossibleAvec(const TfigureFlatfig& f, int n, const TensembleObjets& dependances,
                           TnumeroPhrase& erreur);

// True when a user object (9..count) is a display (kind 17).
bool contientAffichage(const TfigureFlatfig& f);

// Removes every pending message of that number for the figure's window.
void videMessagesEnAttente(const TfigureFlatfig& f, UINT message);

}  // namespace flatfig
