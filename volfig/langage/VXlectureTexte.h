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
// The coded form of the last line answered 98; empty at load.
extern commun::Chaine255 derniereLigneRefusee;

}  // namespace volfig
