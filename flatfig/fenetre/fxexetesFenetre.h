#pragma once
// The property test export: the test of one phrase (fxexetes.h), then what
// the test asked of the window (the drawing records built again after its
// random trials restored the figure) applied by this layer.
#include <cstdint>

#include "commun/ConventionAppel.h"

extern "C" {
// The test of one phrase (zero-ended, current language) in a figure. A
// number of no figure answers '3' (object not found): no property of a
// missing figure holds. A null phrase counts as an empty one.
std::uint8_t FX_STDCALL FXTestParTexte(std::int16_t numeroFigure, const char* phrase);
}
