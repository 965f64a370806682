#pragma once
// Command objects (kind 20): objects that draw nothing and act when their key
// is pressed, when a host runs them by name, when the figure text asks, or
// when a repetition's timer ticks. Each construction fixes what one does:
//   22  repeat its parent commands with a timer (values: count, delay in ms,
//       counter)
//   61  copy objects iteratively (the entry's premiereCellule holds how many
//       of its parents are the objects to copy; then come the objects
//       replaced and their replacements)
//   62  show or hide its parents at once; 63 show them one at a time
//   64  trace its parents; 72 trace them on demand; 76 leave a trace mode
//   65  assign values (an expression, or a source point, per target)
//   66  restore the positions stored in its values
//   67  assign random values
//   73  make its parent the keyboard mobile
//   127 open the table of values (asked of the window layer: ouvreTableauValeurs)
//   172 zoom on a point by the ratio in its value 1
// Commands refuse silently: in a trace mode, beyond the pools, out of range.
// What a command asks of the windows (redraws, timers, menus, the trace
// block) is recorded as window actions (TactionFenetreFigure), applied by
// the window layer after the call. A repetition's timer (id = its object
// number, 1..270) runs on the figure's own window, never on a host's.
#include <cstdint>
#include <span>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Runs command object c by its construction; anything else does nothing.
void executeCommande(TfigureFlatfig& f, int c);
// Runs the commands in turn; false when a command's notice to the host took
// the figure away (destroyed, or another put in its slot): the rest do not run.
bool executeCommandesSuivies(TfigureFlatfig& f, std::span<const int> commandes);
// Runs, in increasing number, every command object of that key; false when
// there is none (the figure is then left unmarked).
bool executeCommandesTouche(TfigureFlatfig& f, std::uint8_t touche);
// A tick of object timer `id`: false when id names no repetition command.
bool executeTimerObjet(TfigureFlatfig& f, std::uint32_t id);
// Starts repetition c, or stops it when it runs; nothing for a figure without
// a window of its own.
void basculeRepetition(TfigureFlatfig& f, int c);
// Some repetition command runs.
bool repetitionEnCours(const TfigureFlatfig& f);
// Stops the clock and every repetition.
void arreteTousLesTemps(TfigureFlatfig& f);

// The copies of command c's objects, appended, with c then working on them.
void creationIterative(TfigureFlatfig& f, int c);
// The first name from `nom` on that no object bears: its trailing number
// counts up ("1" appended to a name without one); a vector's is looked up as
// "vec(...)". False when the name would pass the 4 characters of an object
// name (longueurMaxNomObjet), which the figure text could not read back.
bool nomSuivantLibre(const TfigureFlatfig& f, std::string_view nom, bool vecteur, Chaine10& suivant);

// The trace modes as the figure text and the trace commands switch them: on
// when none is on and something is selected for trace, off when one is on;
// the trace block and the menus follow as window actions.
void entreModeTraceFigure(TfigureFlatfig& f, bool aLaDemande);
void quitteModeTraceFigure(TfigureFlatfig& f);

}  // namespace flatfig
