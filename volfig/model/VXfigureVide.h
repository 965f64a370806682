#pragma once
// The empty space figure: the first set-up of a new record and the reset
// that brings a record back to the 13 built-in objects, the default view and
// every setting at its default. The reset runs before a figure text is read
// into a figure, before undo or redo re-run a snapshot and when a text fails
// to load.
#include "volfig/model/VXtype.h"

namespace volfig {

// Forgets every pointer a freshly allocated record holds (work buffer, side
// tables, drawing tables, drag state, dialog record, auxiliary block,
// comment, view history, shared variables); frees nothing.
void effacePointeursFigure(TfigureVolfig& f);
// First set-up of a new record: a 491 x 263 window, no pointers, a white
// window, the time stopped, no text kept from a failed load, no caption, no
// names, no background picture, the record its own owner; then the reset.
void initialiseFigureVide(TfigureVolfig& f);
// The reset. It keeps the window size, the figure number, the window
// handles, the file path, the host's window colour, the background picture,
// the caption, the drawing tables and view history of the window layer, the
// ticked commands, whether the time runs, the text kept from a failed load
// and the owner; the side tables are freed with their records; everything
// else takes its empty-figure value. Callers that
// hold kept lines, a pop-up menu or shared variables release them first.
void reinitialiseFigure(TfigureVolfig& f);
// Frees the side tables the objects own (functions, solids, polygon frames,
// meshes) and the figure's prototypes, and forgets them: what a figure holds besides its window's resources.
void libereTablesFigure(TfigureVolfig& f);

}  // namespace volfig
