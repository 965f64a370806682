#pragma once
// The empty figure: eight built-in objects, a fresh work buffer, no user
// object, the default view and settings. Every figure starts from it, and a
// living figure goes back to it before its whole text is executed again.
#include <cstdint>

#include "flatfig/model/FXtype.h"

namespace flatfig {

// Names text of the built-in objects: Uoxy 1-4, o 2, ox 2-3, oy 5-6, i 7, j 8,
// Vovi 9-12, time 13-16.
inline constexpr const char* texteNomsPredefinis = "UoxyoyijVovitime";
// Value-pool slots the built-in objects share.
inline constexpr int valeursPredefinies = 17;

// Empty figure of a record just allocated: its drawing-block pointer is taken
// as empty, not freed. Prototypes are served by the figure itself.
void initialiseFigureVide(TfigureFlatfig& f);
// Empty figure of a living record: frees what the figure owns and resets it,
// keeping its number, windows, drawing block, file name, title, background
// picture and window colour. The clock's timer is left running. The reset
// calls nothing of the window layer: the window layer destroys the figure's
// pop-up menu first, then calls it. It unregisters the shared variables
// (through their seam in Crochets.h) and frees them, empties the function
// table, computes the view again (calculeTransformationEcran) and then frees
// the prototypes with their table, in that order.
void reinitialiseFigure(TfigureFlatfig& f);

}  // namespace flatfig
