#pragma once
// A function defined by values stored into a space figure from an edited
// table: the function of that name defined by values (construction 128)
// takes the new table, or a new object of construction 128 is made, or the
// object of that name of another construction becomes one. Each change is
// one undo step of the figure; the objects after it are computed again.
#include <string_view>

#include "commun/CouplesValeurs.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// The name is cut to 10 characters and trimmed; the interpolation flag goes
// into the stored table. A name refused by numeroObjetADefinir (mode 4: a
// redefinition is asked first, No giving 518) gives its error; a new object
// beyond number 250, or no free function slot, 519; the figure is then
// unchanged.
commun::TresultatFonctionValeurs appliqueFonctionParValeursVX(TfigureVolfig& f, std::string_view nom,
                                                              const commun::TtablePoints& table, bool interpolation);

}  // namespace volfig
