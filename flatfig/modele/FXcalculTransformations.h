#pragma once
// Evaluation of transformations, frames, vectors and length units. A
// transformation holds x' = [1] x + [2] y + [3], y' = [4] x + [5] y + [6]
// in its values 1..6; the constant coefficients of translations, symmetries
// and homotheties are set when the object is created, and only the others
// are written here.
#include "flatfig/modele/FXcalculObjet.h"

namespace flatfig {

// The constructions calculeTransformation computes.
inline constexpr TnumeroConstruction constructionsTransformations[] = {
    38, 39, 40, 41, 42, 43, 55, 56, 57, 58, 104, 159, 160, 161, 162,
};

// Values of object n, which the propagation found defined.
void calculeTransformation(TfigureFlatfig& f, int n);

// Shared with the images of a point. Each leaves n undefined with its reason
// and answers false when the map cannot be made.

// Ratio k of the homothety of centre C taking M to M' (C, M, M' aligned).
bool rapportHomothetieTransformant(TfigureFlatfig& f, int n, int centre, int m, int mImage, double& k);
// k cos t and k sin t (t the angle) of the similarity of centre C taking M to M'.
bool similitudeTransformant(TfigureFlatfig& f, int n, int centre, int m, int mImage, double& a, double& b);

}  // namespace flatfig
