#pragma once
// Saving a figure: its text written to a figure file, the figure named after
// the file and marked unmodified; the save dialog; the modified flag for hosts.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Writes the figure's text to the file: 0 on success, 1 when the text passes
// what a figure file holds (nothing is written then) or the write failed. A
// figure without host window keeps the file's folder in the shared record.
std::uint8_t sauveFigureDansFichier(const Chaine255& nomFichier, const TfigureFlatfig& f);

}  // namespace flatfig

// Exports for the space library and hosts built with the same tools
// (register convention).
extern "C" {
// Saves figure n under that zero-ended name and names the figure after it: 0,
// or 1 with nothing changed (no figure n, a null name or one past 255
// characters, a text too long, a write failure).
std::uint8_t FX_REGISTRE FXsauveFigure(std::int16_t numeroFigure, const char* nomFichier);
// The save dialog, shown again after a failed save: the zero-ended name saved
// to, or an empty text when the user cancelled (also for no figure n). The
// text stays valid until the next call.
const char* FX_REGISTRE FXsauveFigureSous(std::int16_t numeroFigure, const FXChaine255* nomPropose);
// Whether figure n changed since it was last saved; false for no figure n.
bool FX_REGISTRE FXfigureModifiee(std::int16_t numeroFigure);
}
