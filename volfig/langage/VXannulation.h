#pragma once
// The undo store of the space library: up to 30 snapshots of figure texts
// for all space figures together, the common undo store
// (commun/PileAnnulation.h) on the space figure record. A snapshot is the
// figure's text written in creation order, so that executing it again gives
// every object its former number; undo and redo reset the figure and execute
// a snapshot with the start-up commands deferred. What the window does
// around them (the pop-up menu, the clock's timer, the repaint, the notice
// to the host) is recorded in the figure's window requests.
#include <cstddef>

namespace volfig {

struct TfigureVolfig;

inline constexpr int nombreMaxEtats = 30;
// A snapshot's block: a zero-ended figure text.
inline constexpr std::size_t tailleBlocEtat = 65536;

// Records the text of source (the figure itself, or a copy taken before a
// change) as the figure's newest snapshot, the figure's redo snapshot
// forgotten, and sets its undo flag. False, nothing stored, when no block
// could be had even after evicting or the text does not fit one.
bool memoriseEtatFigure(TfigureVolfig& figure, const TfigureVolfig& source);
// Records the figure's current text, its flags left alone.
bool memoriseEtatCourant(TfigureVolfig& figure);
// Undo: the figure's newest snapshot (its redo snapshot passed over) is
// restored after the current text was recorded for the redo. The double
// frame, large characters and whether the time runs stay the figure's own,
// whatever the snapshot says; the period is the snapshot's. False when there is nothing to
// undo.
bool annuleDerniereAction(TfigureVolfig& f);
// Redo of the last undo; false when there is nothing to redo.
bool refaitAction(TfigureVolfig& f);
// Removes every snapshot of the figure (it is being freed).
void oublieEtatsFigure(const TfigureVolfig& f);
int nombreEtatsFigure(const TfigureVolfig& f);
// The entry of the figure's newest snapshot, 0 when none.
int dernierEtatFigure(const TfigureVolfig& f);
// Frees entry i and closes the gap; nothing for 0 or above the count.
void retireEtat(int i);
// Snapshots in the store, and entry i's text and figure (null outside).
int nombreEtats();
const char* texteEtat(int i);
const TfigureVolfig* figureEtat(int i);
// The store emptied, as at load.
void videAnnulation();

}  // namespace volfig
