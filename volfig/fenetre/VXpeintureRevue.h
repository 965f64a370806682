#pragma once
// Two things the painter adds over a figure: the keyboard notice (the step
// of the mobile or of the view's rotation, in a box at the top left) and,
// in the step-by-step review, the band at the bottom that describes the
// object of the step shown.
#include <windows.h>

#include "volfig/modele/VXtype.h"

namespace volfig {

// The notice counts as not shown; when one is to be drawn (and no metafile
// is recorded) it is drawn and counts as shown. Nothing is left to draw.
void peintNoticeClavier(TfigureVolfig& f, HDC dc);
// The review's band; nothing outside the review.
void peintBandeEtape(TfigureVolfig& f, HDC dc);

}  // namespace volfig
