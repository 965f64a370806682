#pragma once
// Parameters of a free object for a wanted value: the free parameters (the
// place of a free point, the abscissa of a point on a line, the angle of a
// point on a circle, the fraction along a segment or an arc, the value of a
// free variable) that bring the object to a wanted position or value.
// Assignments, command objects, random trials and the figure-text interpreter
// start from what they want and store what this answers into the object's
// values; nothing here changes the object.
#include <cstdint>

#include "commun/BaseType.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;

inline constexpr TnumeroPhrase erreurObjetNonLibre = 588;      // "L'objet #1 n'est pas libre."
inline constexpr TnumeroPhrase erreurAffectationImpossible = 589;  // "Affectation impossible"

// The parameters of object n for the wanted x (the value of a number, the
// abscissa of a point) and y (the ordinate of a point), in world coordinates.
// argumentMessage1 gets n's name first. An undefined object, or a wanted place
// the object cannot reach, gives 589, and so does a place or a parameter the
// figure text could not write back (valeurEcrivable); a construction that is
// not free, 588.
// A refusal leaves the parameters as they were when it came (a refused clamp
// has already written the unclamped value).
void calculeParametresObjetLibre(const TfigureFlatfig& f, int n, double& parametre1, TnumeroPhrase& erreur,
                                 double& parametre2, double y, double x);

// Refuses (true, t unchanged) a value below -1e-6 or above 1.000001, or one
// that is not a number; otherwise clamps it into [0, 1] and answers false.
bool rameneEntreZeroEtUn(double& t);

// The number of integers between the bounds of variable n (its second and
// third values, either order), 0 when there is none, and the first of them.
std::int64_t nombreEntiersIntervalle(const TfigureFlatfig& f, int n, std::int64_t& premier);

}  // namespace flatfig
