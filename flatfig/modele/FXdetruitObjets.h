#pragma once
// Deleting objects from a figure, and protecting them. Objects are deleted by
// sets: a set is first widened to every object that depends on one of its
// members, then its members are removed one at a time from the highest number
// down. Object numbers are positions in the entry table, so every reference
// to an object number in the figure record is renumbered after each removal.
// Built-in objects 1..8 are never removed.
#include "commun/BaseType.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

inline constexpr TnumeroPhrase erreurSuppressionObjetProtege = 557;

// Adds to the set, in one forward pass over the user objects 9..count, every
// object whose dependency set (ensembleDependances) meets it. Because objects
// follow dependency order, the pass reaches indirect dependants as well.
void ajouteDependants(const TfigureFlatfig& f, TensembleObjets& ensemble);

// Removes user object n (9..count; other numbers do nothing): its storage
// leaves the pools, the entries above it move down by one, and every
// reference above n is decremented while a reference to n itself becomes 0.
// One step of the deletions below, which remove dependants first.
void supprimeObjet(TfigureFlatfig& f, int n);

// The interactive deletion, in two steps so that a caller can take its undo
// snapshot between them (supprimeObjetsAvecAnnulation, FXfrigo.h).
// First the check: false for an empty set, and false after showing 557
// ("#1" the written name of the first member the protected object depends
// on) when a protected dependant (etatProtege or etatProtegeSaufRedefinition)
// would go; the figure and the set are then unchanged. Otherwise the set is
// widened to its dependants: true.
bool prepareSuppression(TfigureFlatfig& f, TensembleObjets& ensemble);
// Then the removal of a set prepareSuppression widened: the shared variables
// unregistered around it and registered again when the figure imports them,
// every object recomputed and the modified flag set. Repainting is left to
// the caller's window layer.
void supprimeEnsemblePrepare(TfigureFlatfig& f, const TensembleObjets& ensemble);
// Both steps, without an undo point: false when the check refused.
bool supprimeEnsembleObjets(TfigureFlatfig& f, TensembleObjets ensemble);

// The deletion of the figure-text sentence "Supprimer": the set and all its
// dependants go, with no protection check, undo snapshot, shared-variable
// bookkeeping, recompute or repaint. An empty set does nothing.
void supprimeEnsembleObjetsDirect(TfigureFlatfig& f, TensembleObjets ensemble);

// Sets (protege) or clears the protection of every object 1..count of the
// set, which also clears etatProtegeSaufRedefinition; sets the modified flag.
// False for an empty set. The undo point is the caller's
// (protegeObjetsAvecAnnulation, FXfrigo.h).
bool changeAttributEnsembleObjets(TfigureFlatfig& f, const TensembleObjets& ensemble, bool protege);

}  // namespace flatfig
