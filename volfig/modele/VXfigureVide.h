#pragma once
// The empty space figure: the first set-up of a new record and the reset
// that brings a record back to the 13 built-in objects, the default view and
// every setting at its default. The reset runs before a figure text is read
// into a figure, before undo or redo re-run a snapshot and when a text fails
// to load.
#include "volfig/modele/VXtype.h"

namespace volfig {

// First set-up of a new record: a 491 x 263 window, a white window, the time
// stopped, no text kept from a failed load, no caption, no background
// picture, the record its own owner; then the reset. The window handles set
// before stay.
void initialiseFigureVide(TfigureVolfig& f);
// The reset: a default-built record assigned over the figure. The window
// part stays (the window size, handles and colour, the pop-up menu, the
// background picture, the drawing tables and view history), but for its
// state (window requests, last event, request buffer, drag); the record
// keeps the figure number, the file path, the caption, the ticked commands,
// whether the time runs, the text kept from a failed load, the owner and the
// registered shared variables; the side tables are freed with their records;
// everything else takes its empty-figure value. Callers that hold kept lines
// or a pop-up menu release them first.
void reinitialiseFigure(TfigureVolfig& f);
// Frees the side tables the objects own (functions, solids, polygon frames,
// meshes), the figure's prototypes, its drawing records and traces, and
// forgets them: what a figure holds besides its window's resources.
void libereTablesFigure(TfigureVolfig& f);

}  // namespace volfig
