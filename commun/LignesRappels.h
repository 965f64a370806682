#pragma once
// The lines of the reminders window both engines build (each with its own
// groups and texts): the chooser's line records (commun/LignesChoix.h), the
// heading of the created objects and the window's two warnings. Lines are
// kept in a vector: a full figure's lines all fit.
#include <vector>

#include "commun/LignesChoix.h"

namespace commun {

struct TlignesFigure {
    std::vector<TligneRappel> lignes;
    // Index of the heading of the created objects; -1 when there are none.
    int ligneObjetsCrees = -1;
    bool nonValide = false;      // some listed object is undefined
    bool indisponible = false;   // some listed free object is forbidden to drive
};

}  // namespace commun
