#pragma once
// The arithmetic of the mouse on a figure, in pixels and world units: which
// free point, page-frame side, band line or display box a press grabs; the
// values a drag of a free point needs, taken once at the grab; and the
// parameters of the dragged point for a cursor position, by its
// construction, with the stick-to rule of a drag step. The window layer
// keeps the capture, the cursors and the messages, and shows what this unit
// decides.
#include <cstdint>

#include "flatfig/modele/FXensembles.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

// What a drag of a free point reads of its carrier, taken at the grab
// (the carrier does not move while its point is dragged).
struct TpreparationGlissement {
    std::uint8_t point = 0;
    TnumeroConstruction construction = 0;
    // Constructions 1, 3, 4, 5: the parameter is read on the axis the
    // carrying line leans towards (x when |dx| > |dy|), from the first
    // carrying point, in units of the carrying vector on that axis.
    bool surAxeX = true;
    double origine = 0, diviseur = 0;
    // Construction 2: the coordinate system's origin and axis vectors.
    double origineX = 0, origineY = 0, axe1X = 0, axe1Y = 0, axe2X = 0, axe2Y = 0;
    // Constructions 6 and 7: the centre; 7 also the start angle and the
    // sweep in radians (sweep in 0..2pi), and the gap limit sweep / 2 + pi.
    double centreX = 0, centreY = 0, debut = 0, balayage = 0, limiteEcart = 0;
    // Construction 133: the frame's corner and size.
    double x0 = 0, y0 = 0, largeur = 0, hauteur = 0;
    // The parameters as they stand: values 1 and 2 for construction 132,
    // values 3 and 4 for 2 and 133, value 3 and 0 for the others. Stored
    // again after every accepted step.
    double dernierP = 0, dernierQ = 0;
};

// The set-up values of free point `point` (1..count) as it stands.
TpreparationGlissement preparationGlissement(const TfigureFlatfig& f, int point);
// The last parameters of `point` read again from its values (as above).
void derniersParametres(const TfigureFlatfig& f, TpreparationGlissement& g);

// The parameters that put the dragged point at the world position (X, Y):
// clamped to the segment (0..1), the ray (0 and more) or the frame; rounded
// to the nearest node for the integer constructions; on an arc, beyond its
// end the nearer end (1 within half the missing turn past the end, else 0).
// Where nothing can be computed (the cursor on a circle's centre, a
// coordinate system whose axes are parallel, a carrier without length) the
// last parameters, so that the step does nothing.
void parametresSelonCurseur(const TpreparationGlissement& g, double X, double Y, double& p, double& q);

// A drag step moves the point only inside the margins: 2 pixels from the
// sides and the bottom, 2 pixels below the band of displays.
bool dansMargesGlissement(const TfigureFlatfig& f, std::int32_t x, std::int32_t y);

// The free point a press at (x, y) grabs, 0 for none: among the defined,
// visible points 9..count that are free and not forbidden to drive, less
// than 5 pixels from the press; a later one replaces the candidate when it
// is strictly nearer, or when the two are less than 4 pixels apart (then the
// later wins whatever the distances). A point on a segment or an arc whose
// ends are less than 10 pixels apart cannot be grabbed: it could not be
// dragged along its carrier.
std::uint8_t pointLibreSousCurseur(const TfigureFlatfig& f, std::int32_t x, std::int32_t y);

// The side of the page frame a press at (x, y) grabs (1 top, 2 left, 3
// bottom, 4 right), 0 for none or without the page frame; a few pixels on
// either side of the line, tested in that order.
std::uint8_t coteCadreSousCurseur(const TfigureFlatfig& f, std::int32_t x, std::int32_t y);

// A press within 2 pixels of the line under the band of displays.
bool surLigneBandeau(const TfigureFlatfig& f, std::int32_t y);

// The display (kind 17) whose text box strictly holds the press, searched
// from the last object down to 9, so that the box drawn on top wins; 0 for
// none (and without a drawing block).
std::uint8_t affichageSousCurseur(const TfigureFlatfig& f, std::int32_t x, std::int32_t y);
// The top-left corner of a display's text box (its drawing record); false
// without one.
bool coinBoiteAffichage(const TfigureFlatfig& f, int objet, std::int32_t& x, std::int32_t& y);

// What the window shows after a drag step of the dragged point (pasGlissement).
enum class TsuiteGlissement : std::uint8_t {
    // A point stuck to its target stays while the target is out of sight or
    // undefined: its old place is back, nothing to show, the step not ended.
    retenu,
    // No target: the point was recomputed with its dependants (ensemble).
    dependants,
    // Moved freely: what moves with the mobile is redrawn.
    variables,
    // Snapped onto its target: what the move changed (ensemble) is redrawn,
    // the cursor put on the point when it lies inside the window's bounds.
    colle,
};
struct TpasGlissement {
    TsuiteGlissement suite = TsuiteGlissement::retenu;
    TensembleObjets ensemble;
    bool curseurSurPoint = false;
};
// A drag step of the keyboard-driven point: its new parameters (p, q) stored
// by its construction and the figure recomputed. A free point (132) stuck to
// another (S) snaps onto it while S is defined and inside the drag margins;
// a point that was on S does not leave while S is out of them.
TpasGlissement pasGlissement(TfigureFlatfig& f, double p, double q);

}  // namespace flatfig
