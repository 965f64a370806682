#pragma once
// Settings a host or the mouse sets beside a figure's text, checked the same
// way in the loss tables of both libraries: what the text then holds reads
// back the same. The library's exports come in as its table (ExportsHote.h),
// its figures made in the host window `hote`.
#include <windows.h>

#include <cstdint>
#include <functional>

#include "test/support/ExportsHote.h"

namespace tests {

// The width of an adjusted copy (`copie`: FXCopierDessinAjuste or
// VXCopierDessinAjuste) becomes the figure's reference length: a width the
// figure text holds (1..900 mm) is kept and reads back; any other is
// refused, the figure unchanged. `figure` is a figure text in French.
void verifieLargeursCopieRelues(const ExportsFigures& x, HWND hote,
                                const std::function<void(std::int16_t, std::int16_t)>& copie, const char* figure);

// The displays band and the sides of the double frame (menu command 121)
// dragged through the dispatcher export (`traite`) to the edges of `hote`'s
// drawing, or past them, in a figure with a display and a band 40 pixels
// high: the text changes, and reads back the same in that window, whether it
// replaces a living figure's text or makes a new figure, from the text or
// from a file (a band taller than a new figure's default drawing allows
// included). `entete` is the French figure header.
void verifieTiragesRelus(const ExportsFigures& x, HWND hote,
                         const std::function<void(std::int16_t, FXMessageFigure&)>& traite, const char* entete);

}  // namespace tests
