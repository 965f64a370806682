#pragma once
// The lines of the two space windows that list a figure's objects by their
// definitions, as data, every object as its marked description:
// - the objects chooser: the objects of a figure that may answer a request,
//   in increasing number; for the keyboard-driven object's command (77)
//   first the line "aucun", the driven object's line chosen and one line
//   only; for the trace command (84) the traced objects chosen;
// - the reminders window: the objects that are not access-forbidden in four
//   groups (predefined objects, created objects, displays, commands), each
//   group that is not empty under its heading.
// The dialogs layer measures and draws them. Every line a full figure needs
// is kept: "aucun" and 255 objects make 256 lines.
#include <cstdint>
#include <vector>

#include "commun/LignesChoix.h"
#include "commun/LignesRappels.h"
#include "volfig/modele/VXselectionObjets.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

using commun::TligneRappel;
using commun::TlignesChoix;

inline constexpr std::int32_t commandePiloterClavierVX = 77, commandeSelectionTraceVX = 84;

TlignesChoix lignesChoixRappelsVX(const TfigureVolfig& f, std::int32_t commande, TgenreDemande demande);
// The lines of a new request while the chooser stays open: the eligible
// objects only, nothing chosen.
std::vector<TligneRappel> lignesDemandeRappelsVX(const TfigureVolfig& f, TgenreDemande demande);

commun::TlignesFigure lignesRappelsFigureVX(const TfigureVolfig& f);

}  // namespace volfig
