#pragma once
// The lines of the space objects chooser, as data: the objects of a figure
// that may answer a request, each with its marked description, in
// increasing number; for the keyboard-driven object's command (77) first the
// line "aucun", the driven object's line chosen and one line only; for the
// trace command (84) the traced objects chosen. Every line a full figure
// needs is kept: "aucun" and 255 objects make 256 lines.
#include <cstdint>
#include <vector>

#include "commun/LignesChoix.h"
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

}  // namespace volfig
