#pragma once
// Evaluation of the constructions that produce a point: free points and
// points placed by a parameter, intersections, centres of a triangle,
// barycentres, and images of a point by a symmetry, homothety, rotation,
// similarity, translation, projection or an existing transformation. Values 1
// and 2 of the object receive x and y.
#include "flatfig/modele/FXcalculObjet.h"

namespace flatfig {

// The constructions calculePoint computes.
inline constexpr TnumeroConstruction constructionsPoints[] = {
    1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  11,  12,  13,  14,  15,  16,  17, 18,
    19, 20, 21, 24, 25, 26, 27, 28, 29, 105, 132, 133, 134, 135, 136, 137, 138, 139, 140, 176,
};

// Values 1, 2 of point n, which the propagation found defined.
void calculePoint(TfigureFlatfig& f, int n);

}  // namespace flatfig
