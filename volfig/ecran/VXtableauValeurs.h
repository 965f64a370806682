#pragma once
// The table of values of a space table command (construction 127), without
// its window: the first column runs through values of the command's first
// parent, the others show the first values of the other parents for each of
// them. A filling sets the variable's first value, recomputes only the
// objects between the variable and the shown ones, writes the cells and puts
// the figure back as it was; the alignment, the decimal comma and the text of
// a copy are both engines' (commun/TableauValeurs.h).
#include "commun/TableauValeurs.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Characters 10 pixels wide, or 40 with the figure's large characters.
inline constexpr int largeurCaractereTableau = 10, largeurCaractereTableauGrand = 40;

// Reads the command object's start (value 1), step (2), rows (3, rounded)
// and each column's decimals (values 4 and on), the columns' names and the
// recompute list; false when the object is no table command whose first
// parent has a value.
bool initialiseTableauValeursVX(const TfigureVolfig& f, int commande, commun::TtableauValeurs& t);
// Fills rows 1..n, aligns them and centres the headers; the variable has its
// former value and not-computable state when it returns, and the swept
// objects are computed again from them.
void remplitTableauValeursVX(TfigureVolfig& f, commun::TtableauValeurs& t);

}  // namespace volfig
