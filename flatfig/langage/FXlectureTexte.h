#pragma once
// Reading a whole figure text into a figure (a file, a text applied or given
// by the host, an undo snapshot, a prototype's block): whether the line
// running is one of its lines, and the drawing it is read in.
#include "commun/TailleLecture.h"
#include "flatfig/modele/FXtableFigures.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

// True while a line of a whole figure text runs, false for a line on its own
// (a host's line, the direct-execution box): a setting the text's author
// saved, perhaps in a larger window, is then taken as written where a line
// on its own is held to the current window (the double frame's pixel
// minimum). False at load.
extern bool lectureTexteEntier;

// The figure's drawing as a whole-text reading sees it.
extern const commun::DessinFigure<TfigureFlatfig> dessinFigure;
// For its lifetime, the figure's drawing is the reading's: the one the
// figure's objects were placed for or the undo snapshot's, never below the
// default size
// (commun::LectureDansDessin).
using TailleLectureTexte = commun::LectureDansDessin<TfigureFlatfig, dessinFigure, FigureSuivie>;

}  // namespace flatfig
