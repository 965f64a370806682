#pragma once
// State shared by the readers of space figure texts: whether start-up
// commands may run now, and the last one refused while a text was being
// installed (kept by the whole-text reader and run later).
#include "commun/ChaineCourte.h"

namespace volfig {

// False while a figure text is being installed: start-up commands then
// answer 98 and are kept. False at load, so that it stays false until the
// first installing run ends.
extern bool commandesDemarrageAutorisees;
// True while a line of a whole figure text runs (a file, a text applied or
// given by the host, an undo snapshot, a prototype's block), false for a
// line on its own (a host's line, the direct-execution box): a setting the
// text's author saved is then taken as written where a line on its own is
// held to the current window (the double frame's pixel minimum).
extern bool lectureTexteEntier;
// The coded form of the last line answered 98; empty at load.
extern commun::Chaine255 derniereLigneRefusee;

}  // namespace volfig
