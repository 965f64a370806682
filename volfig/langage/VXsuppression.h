#pragma once
// Deleting objects from a space figure, and protecting them. Objects go by
// sets: a set is first closed by every object that depends on one of its
// members, then its members are removed one at a time from the highest
// number down, so that the object table stays dense (objects 1..count,
// parents before dependants) and every object number the record holds is
// renumbered after each removal. Built-in objects 1..13 never go.
//
// What the window must do afterwards (repaint, pop-up menu marks, shared
// variables registered again) is recorded in the figure's window requests.
#include "commun/BaseType.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

inline constexpr TnumeroPhrase erreurSuppressionObjetProtege = 557;

// Adds to the set, in one forward pass over the user objects 14..count,
// every object whose direct dependencies meet it; the pass reaches indirect
// dependants too, since dependants follow the objects they depend on. No
// protection is checked (the selection commands of the window close their
// sets with it too).
void ajouteDependants(const TfigureVolfig& f, TensembleObjets& ensemble);

// The same pass with the protection check: when an object protected
// (status bit 1) or protected except against redefinition (bit 6) would
// have to go, 557 is shown with "#1" the written name of the lowest object
// from 8 up of the set given that the protected object depends on, directly
// or through others; the set is then given back as it came and the answer
// is false. True when the set was closed.
bool etendSuppression(const TfigureVolfig& f, TensembleObjets& ensemble);

// Removes user object n (14..count; other numbers do nothing): the front
// and isolated planes by default that use it are cleared (the isolation
// ends and the menu marks are asked for), the keyboard object, default
// frame and default unit are cleared when they are n, its storage leaves
// the pools and side tables, the entries above move down one place, and
// every reference above n is decremented while any left to n becomes 0.
// Its dependants must be gone already.
void supprimeObjet(TfigureVolfig& f, int n);

// The deletion of the selection command: false for an empty set, after 557
// when a protected object would go, or when no undo snapshot could be taken
// (the figure then unchanged); otherwise the closed set is deleted, the
// display zone's height becomes 0 when no display is left, every object is
// recomputed, the figure marked modified, and the repaint (and, when the
// figure imports shared variables, their registration under the new
// numbers) asked of the window. The caller's set is never changed.
bool supprimeEnsembleObjets(TfigureVolfig& f, const TensembleObjets& ensemble);

// The deletion of the figure-text sentence: the set closed by its
// dependants and deleted as above, with no protection check, undo snapshot,
// recompute or repaint. An empty set does nothing.
void supprimeEnsembleObjetsDirect(TfigureVolfig& f, const TensembleObjets& ensemble);

// Protects (protege) or unprotects every object of the set, which also ends
// the protection except against redefinition, after an undo snapshot; the
// figure is marked modified. False for an empty set.
bool changeAttributEnsembleObjets(TfigureVolfig& f, const TensembleObjets& ensemble, bool protege);

}  // namespace volfig
