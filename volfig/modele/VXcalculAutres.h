#pragma once
// What the computations of transformations, numbers, measures, frames,
// planes, spheres, solids, functions, sequences and command objects share:
// a formula run into the computed object's values, and the line and plane
// arguments read from its parent bytes, each marking the object undefined
// with its phrase when it fails. The rows themselves are in
// VXcalculTransformations, VXcalculPlans and VXcalculNombres; the table
// that dispatches to them, and the solid rows, in VXcalculAutres.cpp.
#include <cstdint>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Formula k of n evaluated into value v; false when it cannot be run (n is
// then undefined with 425 and its values are as they were).
bool formuleEnValeur(TfigureVolfig& f, std::uint8_t n, int k, int v, double& x);
// The same for a vector formula, written as values v, v + 1, v + 2.
bool formuleEnVecteur(TfigureVolfig& f, std::uint8_t n, int k, int v, Tvecteur& w);

// The line of n's parent bytes k, k + 1 (the line followed by 0, or two
// points); false, n undefined with `echec` (438 unless said), when its
// direction is null. These helpers serve the points' and lines' rows too.
bool droiteArgument(TfigureVolfig& f, std::uint8_t n, int k, Tdroite& d,
                    TnumeroPhrase echec = phraseFormule::droiteNonValide);
// The plane of n's parent bytes k, k + 1, k + 2 (the plane followed by two
// 0, or three points), with a unit normal; false, n undefined with 478,
// when the three points are aligned.
bool planArgument(TfigureVolfig& f, std::uint8_t n, int k, Tplan& p);

}  // namespace volfig
