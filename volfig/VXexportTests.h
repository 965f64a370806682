#pragma once
// The host's export of the space property tests.
#include <cstdint>

#include "commun/ConventionAppel.h"

extern "C" {
// The answer byte of the test phrase in the figure (VXphrasesTest.h); what
// the test asked of the window (the drawing rebuilt after random trials, a
// repaint) is carried out before it returns.
std::uint8_t FX_STDCALL VXTestParTexte(std::int16_t numeroFigure, const char* phrase);
}
