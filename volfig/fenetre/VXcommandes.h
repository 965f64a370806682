#pragma once
// The command objects of a space figure run: one by its number, every one
// of a key, and the repetitions with their timers (one per running
// repetition, its id the repetition's object number, always on the figure's
// own window), stopped one by one or all at once with the clock.
#include <cstdint>
#include <vector>

#include "commun/ConventionAppel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Runs command object n by its construction; nothing for any other object.
void executeCommande(TfigureVolfig& f, std::uint8_t n);
// Every command object of the key, in number order; false when there is none.
bool executeCommandesTouche(TfigureVolfig& f, std::uint8_t touche);
// Each command object of the list in order (the numbers followed when a
// command renumbers the objects); numbers of no command object are skipped.
void executeListeCommandes(TfigureVolfig& f, const std::vector<std::uint8_t>& liste);
// One tick of timer t: true when t is a running repetition's, which then ran.
bool avanceRepetition(TfigureVolfig& f, std::uint32_t t);
// The clock and every repetition stopped, their pending ticks dropped.
void arreteTousLesTemps(TfigureVolfig& f);
// Some repetition command has its timer running.
bool uneRepetitionTourne(const TfigureVolfig& f);
// Every tick still queued for the figure's own window dropped (the window
// its timers are set on; a hosted figure draws into its host's window,
// whose own ticks are the host's).
void videTicksFigure(const TfigureVolfig& f);

}  // namespace volfig

extern "C" {
void FX_STDCALL VXExecuteCommande(std::int16_t numeroFigure, const char* nom);
}
