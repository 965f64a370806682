#pragma once
// A function defined by values stored into a figure from an edited table:
// the object of that name gets the table (a function already defined by
// values keeps its number and only takes the new points), or a new object of
// construction 128 is made, or the object of that name of another
// construction becomes one. Each change is one undo step of the figure.
#include <string_view>

#include "commun/BaseType.h"
#include "commun/CouplesValeurs.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;

using commun::TresultatFonctionValeurs;
using commun::TtablePoints;

// The name is cut to 10 characters and trimmed; the interpolation flag goes
// into the stored table. A name in use by another kind gives 522; a new
// object beyond the last number, or no free function record, 519; the
// figure is then unchanged.
TresultatFonctionValeurs appliqueFonctionParValeurs(TfigureFlatfig& f, std::string_view nom,
                                                    const TtablePoints& table, bool interpolation);

}  // namespace flatfig
