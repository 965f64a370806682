#pragma once
// The parameters of a free object from a wanted position in space: where a
// drag, a placing command or a random trial wants a free point, number or
// integer, the parameters that put it there (or as near as its support
// allows), or the refusal when none does.
#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

inline constexpr TnumeroPhrase erreurObjetNonLibre = 588;        // "L'objet #1 n'est pas libre."
inline constexpr TnumeroPhrase erreurAffectationImpossible = 589;  // "Affectation impossible"

// The parameters t1, t2, t3 of free object n that place it at (x, y, z):
// 588 in erreur for an object that is not free, 589 when the position cannot
// be reached (off its support, outside its interval, a degenerate support,
// an undefined object, a position that is not a finite number). "#1" of the
// message is n's name. Nothing once erreur holds a stopping error.
void positionSurObjet(TfigureVolfig& f, std::uint8_t n, double x, double y, double z, TnumeroPhrase& erreur,
                      double& t1, double& t2, double& t3);

// The integers of object a's interval [value 2, value 3] (bounds in either
// order): their count (0 for none) and the first of them.
double nombreEntiersIntervalle(const TfigureVolfig& f, std::uint8_t a, double& premier);

// A parameter within 1e-6 of [0, 1] is clamped into it (false); any other is
// refused (true) and left as it was.
bool borneZeroUn(double& t);

}  // namespace volfig
