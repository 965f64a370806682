#pragma once
// Figures created through the exports of one library in host windows of any
// size, checked the same way for both libraries: what a figure reads at its
// creation it writes back, whatever the window; and a figure changed by the
// host while another figure is being created behaves as at any other time.
// The library's exports come in as its table (ExportsHote.h).
#include "test/support/ExportsHote.h"

namespace tests {

// A figure created from its text over a host window of 300 x 150 or
// 1000 x 700, whose displays band and display place need more than a small
// window's drawing (a band of 200 and a display at x = 400, or 442 and 800),
// has its whole text read again by every path that does so: undo after a
// host's new text, then redo; the figure-text editor's Apply; the host's
// whole text through FXExecuterTexte (VXExecuterTexte) and through the lines
// export with a repaint. Each gives back the figure it read: the same text,
// and the same picture as the host paints it.
void verifieRelecturesDansFenetres(const ExportsFigures& x, const char* entete);

// A figure created from its text over a host window, with a displays band
// and display place its window's drawing holds (a band of 442 and a display
// at x = 800 in 1000 x 700, 200 and 400 in 300 x 150), is changed by the
// host's new text before or after the host makes its window smaller or
// larger and tells the library (`taille`: FXSize or VXSize): the new text
// keeps the band and place it gives. Undo brings back the text
// the figure had, band and place included, and its picture is that of the
// same figure created in the first size and resized alike; redo brings back
// the changed text; neither changes when the window takes its first size
// again.
void verifieAnnulationApresRedimensionnement(const ExportsFigures& x, const std::function<void(std::int16_t)>& taille,
                                             const char* entete);

// A figure text whose double frame (the line `cadre`) is narrower, in a
// 300 x 150 window, than the pixel minimum of a frame set by a line: read
// whole in that window (created from the text or from a file, the host's
// whole text, undo) it is kept as written, with no box; the same line on its
// own from the host is refused with "Valeur incorrecte" in that window and
// taken in a 1000 x 700 one.
void verifieDoubleCadreRelu(const ExportsFigures& x, const char* entete, const char* cadre);

// A figure whose displays band and display place need more than a small
// window's drawing (a band of 200 and a display at x = 400, or 442 and 800)
// is created from its text and from a file, over a host window and in a
// window of the caller's own, in windows of 1 x 1 up to 1000 x 700 pixels:
// each writes back the band and the place it was given, and where the window
// shows something, its picture holds the display inside the window.
// `entete` is the French figure header.
void verifieCreationsDansFenetres(const ExportsFigures& x, const char* entete);

// While a figure is being created from a text that fails, the box that says
// so being up, the host replaces the text of another figure, painted before,
// whose window it has made larger: that figure is at once fitted to its
// window and painted anew (its picture is that of a figure made from the new
// text in a window of that size), and its host is told it changed.
void verifieAutreFigurePendantCreation(const ExportsFigures& x, const char* entete);

}  // namespace tests
