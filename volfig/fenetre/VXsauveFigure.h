#pragma once
// Saving a space figure: its text written to a figure file, the figure named
// after the file and marked unmodified; the save dialog; the modified flag
// for hosts.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Writes the figure's text to the file and, when written, takes the file's
// path, bare name and caption and clears its modified flag: 0, or 1 with the
// figure unchanged (a text too long, the file not written, the plane
// library's exports missing). A standalone figure keeps the file's folder in
// the shared record.
std::uint8_t sauveFigureSousNom(TfigureVolfig& f, std::string_view nomFichier);

}  // namespace volfig

// Exports for hosts built with the same tools (register convention).
extern "C" {
// Saves figure n under that zero-ended name (its first 255 characters): 0,
// or 1 with nothing written (no figure n, a null name) or nothing changed.
std::int32_t FX_REGISTRE VXsauveFigure(std::int32_t numeroFigure, const char* nomFichier);
// The save dialog, shown again after a failed save: the zero-ended name
// saved to, or an empty text when the user cancelled. The text stays valid
// until the next call.
const char* FX_REGISTRE VXsauveFigureSous(std::int32_t numeroFigure, const FXChaine255* nomPropose);
// 1 when figure n exists and changed since it was loaded or saved, else 0.
std::int32_t FX_REGISTRE VXfigureModifiee(std::int32_t numeroFigure);
}
