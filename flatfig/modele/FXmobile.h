#pragma once
// The mobile: the free object of a figure that the arrow keys drive and whose
// moves are told to the host. Choosing it marks its dependants (status bit 9),
// which a move recomputes in one forward pass; its arrow map follows its
// carrier, so a key moves it the way the arrow points; its keyboard step is
// its last value, read in the unit of its construction. A keyboard step
// changes values only: what must be redrawn afterwards is asked of the window
// layer as data (TactionFenetreFigure), as is every other effect on windows.
//
// What a free object keeps, by construction (values are 1-based):
//   132 free point            x, y, step (3)
//   133 free point in frame   fractions 3 (horizontal) and 4 (vertical), step (5)
//   2   integer coordinates   coordinates 3 and 4, step (5)
//   1, 3..7 on a carrier      parameter 3, step (4)
//   44, 45 in an interval     value 1, ends 2 and 3, position 4, step (5)
//   74, 75 free number        value 1, step (2)
#include <cstdint>

#include "commun/Messages.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Arrow codes of the key tables and what the arrow map holds for each.
inline constexpr std::uint8_t flecheHaut = 2, flecheBas = 3, flecheDroite = 4, flecheGauche = 5;
inline constexpr std::uint8_t augmentePremier = 2, diminuePremier = 3, augmenteSecond = 4, diminueSecond = 5;

// When n is defined, it becomes the mobile, with its dependants and arrow
// map; an undefined n (or a number that names no object) changes nothing.
void choisitMobile(TfigureFlatfig& f, int n);
// Status bit 9 on the mobile and on every object that depends on it, cleared
// on the other user objects. A locus driven by the mobile itself is left out:
// it does not move with its own driving point.
void calculeDependantsMobile(TfigureFlatfig& f);
// Recomputes the mobile and its dependants (status bit 9), in object order.
void recalculeApresMobile(TfigureFlatfig& f);
// The arrow map (carteFleches) for the mobile's construction and carrier; an
// undefined mobile, or another construction, leaves it as it was.
void carteFlechesMobile(TfigureFlatfig& f);
// The mobile's keyboard step in the unit of its construction (1 without a
// mobile, or for an undefined one).
double pasClavierMobile(const TfigureFlatfig& f);
// Multiplies the mobile's step (integer steps stay whole and at least 1);
// false, with nothing changed, without a mobile, when its step is fixed
// (status bit 5), or when the step did not change.
bool multipliePasMobile(TfigureFlatfig& f, double facteur);
// One keyboard step of the mobile by an arrow code 2..5; false when nothing
// moved. Asks the window layer for the redraw and tells the host (kind 1).
bool deplaceMobileClavier(TfigureFlatfig& f, std::uint8_t fleche);
// The objects to redraw after the mobile moved: the mobile with its
// dependants, and the free points stuck to one of them that could follow,
// with their own dependants (those points are moved and recomputed here).
void ensembleApresMouvement(TfigureFlatfig& f, TensembleObjets& ensemble);
// WM_KEYUP 1032 + cause sent to the host window with the mobile's number;
// then, except for the grab of a point, the shared variables are published.
void signaleMouvementMobile(TfigureFlatfig& f, TcauseMouvement cause);
// On 0x81A: the shared values other figures published and this one imports
// are taken over, recomputed with their dependants, and their redraw asked.
void appliqueMouvementImporte(TfigureFlatfig& f);

}  // namespace flatfig
