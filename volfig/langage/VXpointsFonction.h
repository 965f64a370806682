#pragma once
// The texts of a space function defined by values: the points
// "(x1,y1) (x2,y2) ..." the figure text and the function-by-values window
// add, and the abscissas and intervals "a..b, c, -inf..d, e..+inf" whose
// points they delete. A coordinate is a plain number while a figure text is
// installed, and may be a formula while lines are executed directly.
#include <string_view>

#include "commun/BaseType.h"

namespace volfig {

struct TfigureVolfig;

// Adds the points of the text to the record of function slot `emplacement`
// (1..100) group by group until the text ends or an error stops it: 547 a
// group that is not "(x, y)", 523 "()", 608 a value that does not convert
// (the group in argumentMessage1), 519 the table full. Nothing for a slot
// without a function defined by values.
void lisPointsTableFonction(TfigureVolfig& f, int emplacement, std::string_view texte, commun::TnumeroPhrase& erreur);

// Deletes from that record the points of each comma-separated item: one
// abscissa, or an interval "a..b" whose bounds may be -inf and +inf (the
// first and last abscissas); bounds are formulas. The first bound that does
// not evaluate stops the work with its error in the error word.
void effacePointsTableFonction(TfigureVolfig& f, int emplacement, std::string_view texte,
                               commun::TnumeroPhrase& erreur);

}  // namespace volfig
