#pragma once
// Objects made by a prototype, computed through the prototype's inner
// figure: the object's arguments are handed to the inner given objects, the
// inner figure is recomputed, and its last object (the result) is copied
// back into the object: values, work cells, function record, solid or mesh
// record, driven colour. A prototype with dummy variables makes a function
// instead: the object's function record keeps a private copy of the inner
// figure, in which each call sets the variables and recomputes what varies.
// A failure is data: the object's undefined flag and phrase, or the
// caller's error flag for a function call.
#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

struct TfonctionNumerique;

// Object n of f (its prototype field not 0), inside the evaluation guard of
// calculeObjet. The dependency check first (421); a prototype that is
// missing, still being read, without inner figure, or already being
// computed further up (a prototype reaching itself) gives 425; the inner
// result's phrase is passed on when the result fails.
void calculeObjetPrototype(TfigureVolfig& f, std::uint8_t n);

// The value of a function made by a prototype at (x, y, z): the arguments
// become the private figure's variables 1..m, the per-call objects are
// recomputed in increasing number, and the value is the private figure's
// at the result index. Not computable (erreur set) without private figure,
// with a variable or result index outside its value pool, or when its last
// object is undefined.
void valeurFonctionPrototype(TfonctionNumerique& r, std::uint8_t& erreur, double& resultat, double x, double y,
                             double z);

}  // namespace volfig
