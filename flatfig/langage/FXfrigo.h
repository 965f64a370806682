#pragma once
// The empty figure: eight built-in objects, a fresh work buffer, no user
// object, the default view and settings. Every figure starts from it, and a
// living figure goes back to it before its whole text is executed again.
//
// The undo store: before a change, the figure text as it was is kept as a
// snapshot; undo empties the figure and executes that text again. One store
// of 30 snapshots serves every figure of the library: the common undo store
// (commun/PileAnnulation.h) on the plane's description and figure table.
#include <cstddef>
#include <cstdint>

#include "commun/baseProc.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Names text of the built-in objects: Uoxy 1-4, o 2, ox 2-3, oy 5-6, i 7, j 8,
// Vovi 9-12, time 13-16.
inline constexpr const char* texteNomsPredefinis = "UoxyoyijVovitime";
// Value-pool slots the built-in objects share.
inline constexpr int valeursPredefinies = 17;

// Empty figure of a record just allocated; the window part is left as it is
// (empty in a new record, the windows and blocks of a living one). Prototypes
// are served by the figure itself.
void initialiseFigureVide(TfigureFlatfig& f);
// Empty figure of a living record: a default-built record with the empty
// figure's settings assigned over it, which frees what the figure owns. It
// keeps its number, file name, title, background picture, drawing size and
// the figure serving its prototypes, and the window part (windows, drawing
// block, window colour); the window state of the figure shown (history, step
// box, last event) is emptied. The clock's timer is left running. The reset
// calls nothing of the window layer: the window layer destroys the figure's
// pop-up menu first, then calls it. It unregisters the shared variables
// (FXvariablesPartagees.h), frees the function table, then the rest of what
// the figure owned (the shared variables, the prototypes with their table,
// the dialog, the work cells) with the record assigned over, and computes
// the view again (calculeTransformationEcran).
void reinitialiseFigure(TfigureFlatfig& f);

// ------------------------------------------------------------ undo store

inline constexpr int nombreMaxEtats = 30;
// A snapshot's block: a zero-ended figure text, so at most 65,535 characters.
inline constexpr std::size_t tailleBlocEtat = 65536;

// What a push answers.
enum class TinstantaneFigure : std::uint8_t {
    pris,       // the snapshot is stored
    tropLong,   // the figure's text does not fit a snapshot: nothing stored
    sansPlace,  // no block could be had: nothing stored
};
// Pushes the text of source (the figure itself, or its backup copy taken
// before the change) as a snapshot of figure. Nothing is stored when the
// text does not fit a block or no block can be had, and the answer says
// which; the figure's redo snapshot is forgotten all the same, since the
// figure is about to change.
TinstantaneFigure instantaneFigure(TfigureFlatfig& figure, const TfigureFlatfig& source);
// The same, true when the snapshot is stored.
bool memoriseEtatFigure(TfigureFlatfig& figure, const TfigureFlatfig& source);
// Undo: the figure's most recent snapshot executed into the emptied figure;
// false when there is nothing to undo. The window layer then sets the view
// and the clock's timer again (the restored period may differ).
bool annuleDerniereAction(TfigureFlatfig& f);
// Redo of the last undo; false when there is nothing to redo.
bool refaitAction(TfigureFlatfig& f);
// Removes every snapshot of the figure (it is being destroyed).
void oublieEtatsFigure(const TfigureFlatfig& f);
// Snapshots the store holds for the figure.
int nombreEtatsFigure(const TfigureFlatfig& f);
// Snapshot i (1 the oldest .. nombreEtats()) and the figure it belongs to.
int nombreEtats();
const char* texteEtat(int i);
const TfigureFlatfig* figureEtat(int i);

// The deletion of objects with an undo point: prepareSuppression
// (FXdetruitObjets.h), then the snapshot, then the removal. False when the
// check refused, or when the store had no room for the snapshot (a text too
// long for any snapshot deletes without one); the figure, its shared-variable
// registration included, is then unchanged.
bool supprimeObjetsAvecAnnulation(TfigureFlatfig& f, TensembleObjets ensemble);
// The protection of a set changed after an undo snapshot, which it does not
// wait for; false for an empty set.
bool protegeObjetsAvecAnnulation(TfigureFlatfig& f, const TensembleObjets& ensemble, bool protege);

// The store emptied, as at load.
void demarreAnnulation();

}  // namespace flatfig
