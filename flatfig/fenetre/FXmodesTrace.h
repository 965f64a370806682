#pragma once
// The trace modes (permanent, or on demand) switched on and off: the trace
// block made with the records it stamps from, the traced objects marked, and
// the view repainted when the modes end.
#include "flatfig/modele/FXtype.h"

namespace flatfig {

// A new trace block for the figure (an older one is freed first): every
// object gets a current record to stamp later, and the bitmap of the drawing
// size starts as the figure's background.
void creeBlocTraces(TfigureFlatfig& f);

// Permanent traces on, when off and something is selected for trace: the
// trace block is made and the selected objects marked traced.
void entreModeTrace(TfigureFlatfig& f);
// Traces on demand on, when off and something is selected for trace: the
// trace block is made; each request marks the objects to stamp once.
void entreModeTraceALaDemande(TfigureFlatfig& f);
// Both modes off, when either is on: no object stays traced, the trace block
// goes and the figure is rebuilt and repainted.
void quitteModeTrace(TfigureFlatfig& f);
// The selection for trace becomes the parents of a trace command object.
void ensembleTraceDeCommande(TfigureFlatfig& f, int objet);
// The trace part of the window actions a sentence recorded once it had
// switched a trace flag and marked or cleared the traced objects itself
// (appliqueActionsFenetre, FXactionsFenetre.h):
// true for the three trace actions, done; false for any other action.
bool actionTraceFenetre(TfigureFlatfig& f, TactionFenetreFigure action);

}  // namespace flatfig
