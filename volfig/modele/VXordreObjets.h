#pragma once
// The dependency order of a space figure's objects: every object after the
// objects it depends on (its unit of length, its parents and the objects its
// formulas read), so that computing and recomputing are single forward
// passes. After a definition changes, the order is restored by moving
// objects to later places and renumbering every reference the record holds.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/OrdreObjets.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// The new number of one stored reference after object a moves to place b;
// 0 (no object) stays 0.
using commun::renumeroteReference;

// Gives every object number the record holds the number the table maps it
// to: the trace selection and the record's other sets of objects (random
// placements, direct execution, alternate directions, free objects given
// values; a member mapped to 0 leaves its set), the keyboard object, the
// last moved object, the default unit and frame, the front and isolated
// planes, the command object being given parameters (its count of values
// cleared when it maps to 0), and for each object its unit of length,
// limiting convex, colour drivers, stuck-to point, parents and the objects
// its stored programs read. Entries do not move.
void renumeroteReferences(TfigureVolfig& f, const commun::TrenumerotationObjets& nouveau);

// Moves user object a to place b (both in 14..count); the objects between
// shift by one place towards a's old place. Every object number the record
// holds follows (renumeroteReferences). An entry keeps its pool runs.
void deplaceObjet(TfigureVolfig& f, int a, int b);

// True when moving object a to place b keeps every object after its
// dependencies.
bool peutDeplacer(const TfigureVolfig& f, int a, int b);

// Restores the dependency order. When the dependencies form a cycle,
// erreur becomes 546 for an object defined from itself (argument1 its
// written name) or 520 for objects defined from each other (argument1 the
// later, argument2 the earlier), and the figure is left exactly as it was:
// the moves are worked out first and made only when all succeed. Does
// nothing once erreur holds a stopping error (517 and above). With
// `nouveauxNumeros`, it receives every old number's new one.
void reordonneObjets(TfigureVolfig& f, TnumeroPhrase& erreur, commun::Chaine255& argument1,
                     commun::Chaine255& argument2, commun::TrenumerotationObjets* nouveauxNumeros = nullptr);

}  // namespace volfig
