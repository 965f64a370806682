#pragma once
// The compilation of a space object's definition from its creation request:
// so far the defining formula of a sequence (constructions 101 to 103).
#include "volfig/language/VXdemandeCreation.h"

namespace volfig {

struct TfigureVolfig;

inline constexpr TnumeroPhrase erreurTeteSuite = 559;  // "... doit commencer par #1(n)= ."
inline constexpr TnumeroPhrase erreurNomSuite = 579;
// The bytes that stand for u(n-1) and u(n-2) in a recurrent sequence's formula.
inline constexpr char variableTermePrecedent = static_cast<char>(251);
inline constexpr char variableTermeAvantPrecedent = static_cast<char>(252);

// The defining expression of a sequence, taken off the request's list (what
// is left: "expression;name"): written "u(n)=..." in a sentence (559
// otherwise), compiled into formula 2 with the variable n and, for a
// recurrent sequence, the previous terms u(n-1) (102, 103) and u(n-2) (103)
// as variables; a constant goes to value slot 2. The name is left on the
// list; 579 when it is not one letter other than n.
void compileSuite(const TfigureVolfig& f, TdemandeCreation& d);

}  // namespace volfig
