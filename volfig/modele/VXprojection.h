#pragma once
// From space to window pixels: the figure's integer coordinates, the
// projection through the view's two rows, the bound tests of the view and
// the window, and the screen-position record in 1/32 pixel that the drawing
// tables keep. Pure arithmetic on the figure record.
#include <cstdint>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// A window position in 1/32 pixel. Flags: bit 0 pen up (no line from the
// previous position), bit 1 hidden by an opaque solid, bit 7 a position was
// stored.
inline constexpr std::uint8_t plumeLeveeBit = 1, cacheeBit = 2, definieBit = 128;
struct TpositionEcran {
    std::uint8_t drapeaux = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The view's fields that follow from its size, unit ratio, origin position
// and the window size: the bounds ±size / 2 / ratio, the integer scale
// 5.12e5 / upper bound, the fine step 0.035 / ratio, the screen centre and
// the pixels per unit (smaller window side × ratio). False, nothing
// changed, unless the size and the ratio are positive and finite.
bool calculeEchellesVue(TfigureVolfig& f);
// The whole camera: the fields of calculeEchellesVue, then the projection
// rows from the three rotations (matriceDeRotation; the rows are its second
// and third columns, skewed along the first in oblique projection, times
// pixels per integer unit, y downwards), the view direction (towards the
// viewer, without the skew), the depth direction (normal to the two skewed
// screen axes) and the isolated plane's constant in integer units. Called
// after every change of the size, the ratio, the rotations, the origin's
// position, the oblique settings, the window size or the isolated plane.
// Nothing changes when the size or the ratio is unusable.
void calculeParametresPerspective(TfigureVolfig& f);

// The direction the picture is drawn along, towards the viewer: the unit
// normal to the two projection rows, which the projection flattens to a
// point. The view direction itself, unless the projection is oblique: what
// the drawing hides and the outlines it draws follow this one.
Tvecteur normaleEcran(const TfigureVolfig& f);

// The integer scale × value, to the nearest integer (halves to even),
// clamped to ±2,000,000,000.
std::int32_t echelle(const TfigureVolfig& f, double valeur);
// Above the upper bound of the view, or not at least its lower bound.
bool horsLimitesVue(const TfigureVolfig& f, double valeur);
// Window pixel of integer coordinates P: a projection row · P + the screen
// centre, to the nearest integer (halves to even).
std::int32_t projeteX(const TfigureVolfig& f, const TpointEntier& p);
std::int32_t projeteY(const TfigureVolfig& f, const TpointEntier& p);
// Outside the window; its edges (x = width, y = height) are inside.
bool horsFenetre(const TfigureVolfig& f, std::int32_t x, std::int32_t y);
// On the isolated plane within 10 integer units; false while that plane is
// undefined.
bool pointDansPlanIsole(const TfigureVolfig& f, std::int32_t x, std::int32_t y, std::int32_t z);

bool positionPlumeLevee(const TpositionEcran& p);
bool positionCachee(const TpositionEcran& p);
bool positionDefinie(const TpositionEcran& p);
void fixePositionCachee(TpositionEcran& p, bool cachee);
// Whole pixels, halves to even.
std::int32_t pixelX(const TpositionEcran& p);
std::int32_t pixelY(const TpositionEcran& p);
double positionX(const TpositionEcran& p);
double positionY(const TpositionEcran& p);
// Stores x and y (pixels) in 1/32 pixel, clamped to ±1048320 (±32760
// pixels); the flags become pen up or nothing.
void fixePosition(TpositionEcran& p, bool plumeLevee, double x, double y);
// Flags 0 for an undefined position (x and y kept); else 128 and x, y stored.
void fixePositionDefinie(TpositionEcran& p, bool indefinie, double x, double y);

}  // namespace volfig
