#pragma once
// The table of values of a table command (construction 127), without its
// window: the first column runs through values of the command's first
// parent, the others show the values of the other parents for each of them.
// A filling sets the variable in the figure's value table, recomputes only
// the objects between the variable and the shown ones, writes the cells and
// puts the figure back as it was; the alignment, the decimal comma and the
// text of a copy are both engines' (commun/TableauValeurs.h). The paging is
// this engine's own.
#include <cstdint>

#include "commun/TableauValeurs.h"

namespace flatfig {

struct TfigureFlatfig;

using commun::basculeVirguleTableau;
using commun::lignesMaxTableauValeurs;
using commun::TcolonneTableau;
using commun::texteCopieTableau;
using commun::TtableauValeurs;

// Reads the command object's settings, the columns and the recompute list,
// and writes the headers; false when the object is no table command with at
// least one parent.
bool initialiseTableauValeurs(const TfigureFlatfig& f, int commande, TtableauValeurs& t);
// Fills rows 1..n for the current shift, aligns them and centres the
// headers; the figure's values are as before when it returns.
void remplitTableauValeurs(TfigureFlatfig& f, TtableauValeurs& t);

// What a key of the grid does on a row (1..n): true when the shift changed
// and the table must be filled again.
enum class TtoucheTableau : std::uint8_t { pageHaut, pageBas, haut, bas };
bool decaleTableauValeurs(TtableauValeurs& t, TtoucheTableau touche, int ligne);

}  // namespace flatfig
