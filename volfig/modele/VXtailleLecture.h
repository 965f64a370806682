#pragma once
// The drawing a whole space figure text is read in (a file, a text applied
// or given by the host, an undo snapshot): never smaller than a new figure's.
#include <cstdint>

#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXtableFigures.h"

namespace volfig {

// A new figure's drawing size until the window it draws into gives it its
// own; a whole figure text is never read in a smaller drawing.
inline constexpr std::int32_t largeurFigureDefaut = 491;
inline constexpr std::int32_t hauteurFigureDefaut = 263;

// For its lifetime, the figure's drawing is at least the default size, the
// camera computed for it: a whole text read meanwhile is read at the size a
// creation reads it at, so that a window smaller than that cuts nothing the
// text says (the displays band, the displays' places), which every later
// save would keep. Then the figure takes back the size it had, the camera
// and the objects bound to the view computed again, as after a resize. A
// figure the host took away meanwhile (from a box of the reading) is left
// alone.
class TailleLectureTexte {
public:
    explicit TailleLectureTexte(TfigureVolfig& f);
    ~TailleLectureTexte();
    TailleLectureTexte(const TailleLectureTexte&) = delete;
    TailleLectureTexte& operator=(const TailleLectureTexte&) = delete;

private:
    TfigureVolfig& figure_;
    FigureSuivie suivie_;
    std::int32_t largeur_, hauteur_;
};

}  // namespace volfig
