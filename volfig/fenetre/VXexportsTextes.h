#pragma once
// The texts of a space figure for hosts: the whole figure text, the answer
// of a query sentence, the phrases of the current language, and the lines a
// host sends a living figure with its directives. Every export answers a
// number of no living figure (0, negative, above 64, an empty slot) with its
// neutral value (0, an empty text) and does nothing else.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace volfig {

// The direct-execution box for figure n (a Ctrl+Shift click on its form, or
// VXMouseDown's action 3): the line typed (at most 255 characters) goes to
// VXExecuteLigneFigEtRedessine; cancelled, nothing runs.
void executionDirecte(std::int32_t n);

}  // namespace volfig

extern "C" {
// The whole figure text in the current language copied with its zero into
// the buffer, or only measured when the buffer is null; its length. The
// host's buffer must hold 65,537 bytes. A figure whose text cannot be
// written answers 0 with the buffer emptied.
std::int32_t FX_STDCALL VXTexteFigure(std::int16_t numeroFigure, char* tampon);
// Runs the query sentence (its first 255 characters) and copies its answer
// into the buffer (65,537 bytes): the length; 0 with the buffer emptied when
// the sentence gave any other code than 0 (a wrong sentence is shown under
// "Phrase incorrecte."). A null buffer or sentence: 0 and nothing done.
std::int32_t FX_STDCALL VXfournitTexte(std::int16_t numeroFigure, const char* phrase, char* tampon);
// Replaces the figure by the whole text when it runs without error (the
// former figure kept for undo, the host told); otherwise the figure stays as
// it was and "texte incorrect non appliqué." is shown.
void FX_STDCALL VXExecuterTexte(std::int16_t numeroFigure, const char* texte);
// Runs the lines in the figure and recomputes what they changed, without
// repainting; the host is told. The first wrong line stops the run with a
// box, and nothing is recomputed nor told.
void FX_STDCALL VXExecuteLigneFig(std::int16_t numeroFigure, const char* texte);
// A host directive, or else the lines as VXExecuteLigneFig with a repaint.
void FX_STDCALL VXExecuteLigneFigEtRedessine(std::int16_t numeroFigure, const char* texte);

// For hosts built with the same tools (register convention): phrase n of the
// current language (the plane catalogues above 10000) into the short string;
// nothing for a null one.
void FX_REGISTRE VXPhraseDeNumero(std::uint16_t numero, FXChaine255* texte);
}
