#pragma once
// What holds while a whole figure text is read into a figure (a file, a text
// applied or given by the host, an undo snapshot, a prototype's block): the
// smallest drawing it is read in, and whether the line running is one of
// its lines.
#include <cstdint>

#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

// A new figure's drawing size until the window it draws into gives it its
// own; a whole figure text is never read in a smaller drawing.
inline constexpr std::int32_t largeurFigureDefaut = 491;
inline constexpr std::int32_t hauteurFigureDefaut = 263;

// For its lifetime, the figure's drawing is at least the default size, the
// view computed for it: a whole text read meanwhile is read at the size a
// creation reads it at, so that a window smaller than that cuts nothing the
// text says (the displays band, the displays' places), which every later
// save would keep. Then the figure takes back the drawing size it had, the
// view and the objects bound to the window computed again, as after a
// resize. A figure the host took away meanwhile (from a box of the
// reading) is left alone.
class TailleLectureTexte {
public:
    explicit TailleLectureTexte(TfigureFlatfig& f);
    ~TailleLectureTexte();
    TailleLectureTexte(const TailleLectureTexte&) = delete;
    TailleLectureTexte& operator=(const TailleLectureTexte&) = delete;

private:
    TfigureFlatfig& figure_;
    FigureSuivie suivie_;
    std::int32_t largeur_, hauteur_;
};

// True while a line of a whole figure text runs, false for a line on its own
// (a host's line, the direct-execution box): a setting the text's author
// saved, perhaps in a larger window, is then taken as written where a line
// on its own is held to the current window (the double frame's pixel
// minimum). False at load.
extern bool lectureTexteEntier;

}  // namespace flatfig
