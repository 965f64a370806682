#pragma once
// The list of shared variables a space figure publishes: its free reals, in
// increasing number, each under the first four characters of its name, with
// its object number and current value. The list has room for 50 entries:
// a figure with more publishes its first 50 free reals.
#include <memory>

#include "volfig/modele/VXtype.h"

namespace volfig {

// The construction of a free real number.
inline constexpr TnumeroConstruction constructionReelLibre = 74;

// A new list for the figure, notifying `fenetre`; null when the figure has
// no free real.
std::unique_ptr<commun::TlisteVariablesPartagees> construitListeVariables(const TfigureVolfig& f, HWND fenetre);

}  // namespace volfig
