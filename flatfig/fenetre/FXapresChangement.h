#pragma once
// What follows a change of objects: after objects changed, only the affected
// drawing records are rebuilt and the figure repainted; objects are stored
// in dependency order (parents have lower numbers), so one forward pass
// closes a set over its dependants. The free objects of a set give and take
// their parameters as a list of numbers (FXensembles.h); setting them here
// also redraws.
#include <cstdint>

#include "flatfig/modele/FXensembles.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

// Rebuilds the records of the objects that move with the mobile (status bit
// 9, or a frame or colour object with it, or a text with values), then the
// block's layout; redessineVariables also repaints.
void redessineObjetsVariables(TfigureFlatfig& f);
void redessineVariables(TfigureFlatfig& f);
// Redraws after the objects of a set changed (their values already current):
// the whole view when a frame object changed or every visible drawable object
// is in the set outside trace modes, else only the affected records.
void redessineEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble);
// Recomputes the objects of a set and their dependants (recalculeEnsemble),
// then redraws what changed; a change of the coordinate system Vovi redraws
// the whole view. Answers 1 (also at once for an empty set).
std::uint8_t metAjourDependants(TfigureFlatfig& f, const TensembleObjets& ensemble);
// The redraw part of metAjourDependants, for a set already recomputed with
// its dependants (recalculeEnsemble): nothing for an empty set.
void redessineDependants(TfigureFlatfig& f, TensembleObjets e);

// Writes the parameters of the set's free objects from the list; then, unless
// the list ran past place 39, recomputes them and their dependants and, with
// redessine, redraws them (metAjourDependants).
void affecteValeursEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble, const TlisteParametres& liste,
                            bool redessine);

}  // namespace flatfig
