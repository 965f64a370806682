#pragma once
// Figure text handed by a host to a living figure: a whole text that replaces
// the figure, host lines run like sentences typed by the user, the directive
// lines (activate, background picture, figure-text notices, language, menu
// command), and the direct-execution box.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "commun/FXexecligCommun.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

struct ResultatApplication {
    bool succes = false;
    std::uint16_t resultat = 0;  // the installation's result (0, or the failing line)
};

// Replaces the figure by the text (without confirmation unless asked): the
// previous figure is kept as an undo snapshot on success and restored on
// failure. The host is told on success.
ResultatApplication appliqueTexteFigure(TfigureFlatfig& f, const char* texte, bool confirmation);

// Runs the host lines in figure n, stopping at the first error (a box with
// the line); at the end recomputes what they assigned, repaints when asked
// and tells the host.
void executeLignesFigure(std::int32_t n, const char* texte, bool repeindre);

// The directive of a host text (FXexecligCommun.h), "Image=", "BitMap=" and
// "Dialog:" by their leading keyword: a sentence that merely contains "DE" or
// "Image=" runs as a sentence.
Tdirective directiveDuTexte(const char* texte);

// The direct-execution box for figure n: the line typed (at most 255
// characters) goes to FXExecuteLigneFigEtRedessine; cancelled, nothing runs.
void executionDirecte(std::int32_t n);

}  // namespace flatfig

extern "C" {
// stdcall exports for any host; a number of no living figure and a null text do nothing.
// Replaces the figure by the text.
void FX_STDCALL FXExecuterTexte(std::int16_t numeroFigure, const char* texte);
// Runs the lines and recomputes what they assigned; no repaint, no directive.
void FX_STDCALL FXExecuteLigneFig(std::int16_t numeroFigure, const char* texte);
// A directive, a whole figure text, or lines with a full repaint.
void FX_STDCALL FXExecuteLigneFigEtRedessine(std::int16_t numeroFigure, const char* texte);
}
