#pragma once
// Reading a whole space figure text into a figure (a file, a text applied
// or given by the host, an undo snapshot, a prototype's block): whether
// start-up commands may run now and the last one refused, whether the line
// running is one of its lines, and the drawing it is read in.
#include "commun/ChaineCourte.h"
#include "commun/TailleLecture.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// False while a figure text is being installed: start-up commands then
// answer 98 and are kept. False at load, so that it stays false until the
// first installing run ends.
extern bool commandesDemarrageAutorisees;
// True while a line of a whole figure text runs, false for a line on its
// own (a host's line, the direct-execution box): a setting the text's
// author saved is then taken as written where a line on its own is held to
// the current window (the double frame's pixel minimum). False at load.
extern bool lectureTexteEntier;
// The coded form of the last line answered 98; empty at load.
extern commun::Chaine255 derniereLigneRefusee;

// The figure's drawing (its window's size) as a whole-text reading sees it.
extern const commun::DessinFigure<TfigureVolfig> dessinFigure;
// For its lifetime, the figure's drawing is the reading's: the one the
// figure's objects were placed for or the undo snapshot's, never below the
// default size
// (commun::LectureDansDessin).
using TailleLectureTexte = commun::LectureDansDessin<TfigureVolfig, dessinFigure, FigureSuivie>;

}  // namespace volfig
