#pragma once
// Evaluation of numbers, functions and sequences, complex numbers, displays of
// values, sampled curves and graphs, and commands. The measures, the equation
// of a line and the samplers are the routines of FXconstr; this unit says
// which construction runs which, with the checks and stores around the call.
#include "flatfig/modele/FXcalculObjet.h"

namespace flatfig {

// The constructions calculeNombre computes. Free reals and integers without
// an interval (74, 75) compute nothing of their own; neither do the commands
// without values, texts and functions defined by values.
inline constexpr TnumeroConstruction constructionsNombres[] = {
    22,  23,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  59,  60,  101, 102, 103, 113, 127, 129,
    131, 154, 163, 164, 165, 166, 167, 168, 170, 171, 172, 175, 177, 180, 181, 183, 184, 185, 186, 187, 188,
    189, 190, 216, 217,
};

// Values (work cells, function record) of object n, which the propagation
// found defined.
void calculeNombre(TfigureFlatfig& f, int n);

}  // namespace flatfig
