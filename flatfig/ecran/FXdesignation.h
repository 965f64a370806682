#pragma once
// Hit testing: which object of a figure lies under a pixel of its window.
// Each family of objects is measured by its own distance in pixels, and the
// families are weighed against each other with a preference for points, two
// early exits and, when nothing is near, the half-planes holding the cursor.
// Pure arithmetic on the figure's values and its drawing block: it runs
// natively and is fuzzed there.
#include <cstdint>

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "flatfig/modele/FXBase.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// The pick tolerance in pixels from the width of the desktop's client area:
// 3 % of it, rounded to the nearest (halves to even). 0 for a width that is
// not positive.
std::int32_t toleranceDeLargeurBureau(std::int32_t largeurBureau);
// The pick tolerance of this process, which every hit test of a click uses:
// the window layer sets it once at load (toleranceDeLargeurBureau of the
// desktop); 0 until then.
void fixeToleranceSelection(std::int32_t tolerance);
std::int32_t toleranceSelection();

// The object under the pixel (x, y) of the figure window among the objects
// of `eligibles` (the set the current selection request admits), with the
// pick tolerance `tolerance` in pixels; 0 for none. Only objects that are
// drawn (a record in the drawing block) and, for those limited to a frame,
// whose frame holds the cursor are considered; a figure without a drawing
// block answers 0.
std::uint8_t objetSousCurseurParmi(const TfigureFlatfig& f, std::int16_t x, std::int16_t y,
                                   const TensembleObjets& eligibles, std::int32_t tolerance);

// The distance in pixels from the pixel (x, y) to object a by the rule of its
// kind's family; not-a-number when the object cannot be measured (a kind no
// family holds, too few values, non-finite values, a direction without
// length, a polygon or curve without its record, no drawing block).
double distanceDesignation(const TfigureFlatfig& f, int a, std::int16_t x, std::int16_t y, std::int32_t tolerance);

// Annex windows whose open request a click in their figure answers.
inline constexpr TgenreAnnexe annexeDialogueCommande = 1;
inline constexpr TgenreAnnexe annexePaletteStyles = 4;

// The kind of the annex window bound to the window figure f draws into, as
// the shared record holds it; 0 for none (or no record).
TgenreAnnexe annexeDeLaFigure(const TfigureFlatfig& f);

// The request a click in figure f answers: with an annex window bound to the
// window the figure draws into, the command dialog's current field or the
// styles palette's style code `codeStyle` (the palette's own state) decides;
// otherwise (and for any other annex) the plain designation, 17.
TgenreDemande demandeDesignation(const TfigureFlatfig& f, std::int32_t codeStyle);

// The hit test for request `demande`, on the objects it admits to a click,
// with the process's pick tolerance.
std::uint8_t objetSousCurseur(const TfigureFlatfig& f, std::int16_t x, std::int16_t y, TgenreDemande demande);

// Pixel distance from P to the segment AB (to A when A = B).
double distanceSegmentEcran(double px, double py, double ax, double ay, double bx, double by);

}  // namespace flatfig
