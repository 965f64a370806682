#pragma once
// The reminders window's lines of a space figure, as data: the objects that
// are not access-forbidden in four groups (predefined objects, created
// objects, displays, commands), each group that is not empty under its
// heading, every object as its marked description. The dialogs layer
// measures and draws them; every line a full figure needs is kept.
#include "commun/LignesRappels.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

commun::TlignesFigure lignesRappelsFigureVX(const TfigureVolfig& f);

}  // namespace volfig
