#pragma once
// The lines of the two windows that list a figure's objects by their
// definitions, as data: the chooser of objects that may answer a request
// (with the line "aucun" and the lines chosen beforehand for some commands),
// and the reminders window's four groups under their headings.
// The dialogs layer measures and draws the lines; every line a full figure
// needs is kept (no fixed count of lines). The line records and the
// window's size in its host are both engines' (commun/LignesChoix.h,
// commun/LignesRappels.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "commun/LignesRappels.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using commun::TligneRappel;
using commun::TlignesChoix;
using commun::TlignesFigure;
using commun::TtailleClient;
using commun::tailleDansHote;

inline constexpr std::int32_t commandePiloterClavier = 77, commandeSelectionTrace = 84;

// The chooser's lines for `commande` and request `demande`: for command 77
// first the line "aucun"; then each admissible object in increasing number
// with its marked description. Command 77 selects the line of the figure's
// keyboard-driven object ("aucun" when none) and allows one line only;
// command 84 selects the traced objects.
TlignesChoix lignesChoixRappels(const TfigureFlatfig& f, std::int32_t commande, TgenreDemande demande);
// The lines of a new request while the chooser stays open: the admissible
// objects only, nothing selected.
std::vector<TligneRappel> lignesDemandeRappels(const TfigureFlatfig& f, TgenreDemande demande);

// The reminders window's lines: the objects that are not access-forbidden
// in four groups (built-in objects, created objects, displays, commands),
// each group that is not empty under its heading.
TlignesFigure lignesRappelsFigure(const TfigureFlatfig& f);

}  // namespace flatfig
