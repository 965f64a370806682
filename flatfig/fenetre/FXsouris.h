#pragma once
// The mouse on an active figure: a left press grabs a free point, a side of
// the page frame, the band line or a display box (or, with Ctrl, shows the
// object's description; with the styles palette open, applies its style;
// with a command dialog open, picks the object for it); moves drag what was
// grabbed; the right button pans the view. The window that receives the
// figure's mouse (the drawing window: the form over the host while the
// figure is active, the host window while a host forwards its own messages)
// holds the capture for the length of a drag, so both routes behave alike.
// The arithmetic is FXglissement's; one figure drags at a time.
#include <cstdint>

#include "commun/Messages.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// The dispatcher's mouse messages; each answers 1 (handled).
std::uint8_t sourisGaucheEnfoncee(TfigureFlatfig& f, const TMessageFigure& m);
std::uint8_t sourisDeplacee(TfigureFlatfig& f, const TMessageFigure& m);
std::uint8_t sourisGaucheRelachee(TfigureFlatfig& f);
std::uint8_t sourisDroiteEnfoncee(TfigureFlatfig& f, const TMessageFigure& m);
std::uint8_t sourisDroiteRelachee(TfigureFlatfig& f);

// One step of a drag of the mobile towards the pixel (x, y): its new
// parameters by construction, stored with the stick-to rule, its dependants
// recomputed and redrawn, the host told (1032). Nothing outside the margins,
// at the last position, or when the parameters do not change.
void deplaceMobileVers(TfigureFlatfig& f, std::int32_t x, std::int32_t y);

// At load: the drag state cleared, the two hand cursors loaded from the
// library's resources and the pick tolerance taken from the desktop's width.
void demarreFXsouris();

}  // namespace flatfig
