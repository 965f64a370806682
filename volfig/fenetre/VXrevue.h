#pragma once
// The step-by-step review of a space figure (menu command 94, Escape, "+",
// "-"): turned on and off, walked forward and back; at each step the
// hiding solids and the screen data are rebuilt and the figure repainted,
// the painter drawing only the objects up to the step's object with the
// band that describes it. Leaving the isolated plane (Escape, command 199)
// rebuilds and repaints alike.
#include "volfig/modele/VXtype.h"

namespace volfig {

// On: off again, repainted with every object (nothing rebuilt), menus
// refreshed. Off: on at step 1, or, without any step, the "Aucun objet
// disponible" box and nothing else.
void basculeHistorique(TfigureVolfig& f);
// Nothing outside the review or at the last (first) step.
void etapeSuivante(TfigureVolfig& f);
void etapePrecedente(TfigureVolfig& f);
// The isolated plane off, the hiding solids and every screen datum rebuilt,
// the figure repainted; the caller refreshes the menus.
void quittePlanIsole(TfigureVolfig& f);

}  // namespace volfig
