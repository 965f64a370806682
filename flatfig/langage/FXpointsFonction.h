#pragma once
// Points of a function defined by values given as text: the list of points
// "(x, y) (x, y), ..." that the figure text and the table of values add, and
// the list of abscissas and intervals "a, b..c, -inf..d" whose points they
// delete. The values are formulas while lines run in a living figure and
// plain numbers while a figure text is installed.
#include <string_view>

#include "commun/BaseType.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;

// Adds the points of the text to the function record in slot `emplacement`
// (1..100) of the figure's table, item by item, until the text ends or the
// error word holds an error above 515: 547 for an item that is not "(x, y)",
// 523 for "()", 608 (its text in "#1") for a value that cannot be read, 519
// when the table is full. Nothing happens for a slot without a function
// defined by values.
void lisValeursFonction(TfigureFlatfig& f, int emplacement, std::string_view texte, TnumeroPhrase& erreur);

// Deletes from that record the points of each comma-separated item: one
// abscissa, or an interval "a..b" whose bounds may be -inf and +inf (the
// first and last abscissas). The first evaluation error stops the reading and
// is left in the error word.
void effacePointsTableFonction(TfigureFlatfig& f, int emplacement, std::string_view texte, TnumeroPhrase& erreur);

}  // namespace flatfig
