#pragma once
// A figure to review with solids: a unit cube (object 14), a point (15) and
// a second cube away from the first (16), the two cubes drawn with a line
// style so that they hide what is behind them.
#include <vector>

#include "test/volfig/modele/FigureSolidesEssai.h"

namespace tests {

inline void deuxCubesEtUnPoint(volfig::TfigureVolfig& f) {
    constexpr std::uint16_t traitSimple = 1u << 4;
    polyedreObjet(f, cube(1), false, traitSimple);
    ajoutePoint(f, "A", 5, 5, 5);
    std::vector<Tvecteur> loin = cube(1);
    for (Tvecteur& p : loin) p = p + Tvecteur{3, 3, 3};
    polyedreObjet(f, loin, false, traitSimple);
}

}  // namespace tests
