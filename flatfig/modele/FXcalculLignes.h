#pragma once
// Evaluation of the objects drawn as lines: lines, rays and segments, circles
// and arcs, half-planes, rectangles and polygons.
#include "flatfig/modele/FXcalculObjet.h"

namespace flatfig {

// The constructions calculeLigne computes.
inline constexpr TnumeroConstruction constructionsLignes[] = {
    30,  31,  32,  33,  34,  35,  36,  71,  125, 130, 141, 142, 143, 144, 145, 146,
    147, 148, 149, 150, 151, 152, 153, 155, 156, 157, 158, 169, 173, 174, 182,
};

// Values (or work cells) of object n, which the propagation found defined.
void calculeLigne(TfigureFlatfig& f, int n);

}  // namespace flatfig
