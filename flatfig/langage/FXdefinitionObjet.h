#pragma once
// Analysis of an object definition: the definition text of a creation request
// is read argument by argument in the way its construction demands (a table of
// steps, FXanobj for each step), the formulas are compiled, constant values
// checked against their ranges, free objects given initial values (random ones
// from the process-wide source), and the request's parents, expression
// records, value slots and entry template filled. The same analysis serves a
// figure-text sentence (mode 1) and a command dialog (mode 4, which also
// checks more and asks questions).
#include <cstdint>

#include "commun/BaseType.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;
struct TdemandeCreation;

// Reads the request's definition. The request's error tells the outcome: 0 or
// a warning up to 515 is success, above that failure (518: the user refused a
// question, nothing more is shown); the reporter's "#1" and "#2" hold what the
// message quotes. The entry template must hold the construction's sizes.
void compileDefinitionObjet(TfigureFlatfig& f, TdemandeCreation& d);

// The length-unit argument, after which the request records that a unit was read.
void lisUniteLongueurArgument(TfigureFlatfig& f, TdemandeCreation& d);

}  // namespace flatfig
