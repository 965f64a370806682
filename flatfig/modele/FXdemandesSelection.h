#pragma once
// Selection requests: the objects of a figure that may answer a request kind
// (a dialog field, the reminders chooser, the styles palette, a click in the
// figure), and the two tables that turn a menu command and a style code of
// the styles palette into a request kind.
#include <cstdint>

#include "commun/baseProc.h"
#include "flatfig/modele/FXBase.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// The request of a click in the figure when no dialog or palette asks.
inline constexpr TgenreDemande demandeDesignationLibre = 17;

// The objects that may answer request `demande` in figure f. Kinds without a
// rule of their own, and kinds above 115, admit every number 1..255 (as 0
// does); 97 admits none. Access-forbidden objects are then removed, except
// for requests 17 and 82. `modeDesignation` is true only for the hit test.
TensembleObjets objetsSelectionnables(const TfigureFlatfig& f, TgenreDemande demande, bool modeDesignation);

// True when request `demande` admits no object (outside the hit test).
bool ensembleSelectionVide(const TfigureFlatfig& f, std::uint8_t demande);

// The request of the reminders chooser opened by a menu command.
TgenreDemande genreDemandeSelonCommande(std::int32_t commande);
// The request of a style code of the styles palette.
TgenreDemande genreDemandeSelonStyle(std::int32_t codeStyle);

}  // namespace flatfig
