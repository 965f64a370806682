#pragma once
// The mobile of a space figure: the one free object the keyboard drives
// (and a mouse drag while it lasts). Choosing it and marking what depends on
// it, its keyboard moves by construction with their steps, the step of the
// keyboard view rotation, the notices to the host after a move, and the
// shared variables published to and imported from other figures.
#include <cstdint>

#include "commun/ConventionAppel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Move kinds of the host notices (WM_KEYUP, wParam 1032 + kind).
inline constexpr int mouvementSouris = 0;
inline constexpr int mouvementClavier = 1;
inline constexpr int mouvementHorloge = 5;
inline constexpr int mouvementSaisie = 16;

// n becomes the mobile (nothing when it is undefined or not an object of
// the figure) and its dependants are marked.
void choisitMobile(TfigureVolfig& f, std::uint8_t n);
// Status bit 9 on the mobile and on every later object that depends on a
// marked one (a locus driven by the mobile excepted); cleared elsewhere.
void calculeDependantsMobile(TfigureVolfig& f);
// The marked objects recomputed from the mobile on, then the marked curves.
void recalculeApresMobile(TfigureVolfig& f);
// The objects moved with the mobile: it, its dependants, and the points
// stuck to one of them that could follow (put on their partner, with their
// dependants recomputed). Redrawn by redessineMouvement.
TensembleObjets fermetureMobile(TfigureVolfig& f);
// WM_KEYUP (1032 + kind, the mobile) to the host window of a hosted figure;
// then, unless the kind is 16, the shared variables published.
void signaleMouvementMobile(TfigureVolfig& f, int genre);
// The figure's exported values copied into the shared record when they
// changed; the importing figures are told (0x81A).
void publieVariablesPartagees(TfigureVolfig& f);
// Every figure's exported values copied into the shared record, as the
// plane library asks when it gathers them (but the figure whose list it is
// registering); nobody is told.
void actualiseVariablesPartagees();
// The shared values changed elsewhere written into the figure's objects,
// which are recomputed and redrawn.
void importeMouvement(TfigureVolfig& f);

// The step of the mobile, by its construction.
double pasDuMobile(const TfigureVolfig& f);
// One keyboard move of the mobile (code 2 Up, 3 Down, 4 Right, 5 Left,
// 6 Page Up, 7 Page Down): true when it moved.
bool deplaceMobileAuClavier(TfigureVolfig& f, int code);
// The mobile's step times the factor (2 or 0.5): true when it changed.
bool changePasMobile(TfigureVolfig& f, double facteur);
// The keyboard rotation step one rung up (246) or down (any other code) of
// its ladder; a step on no rung becomes 5.
bool changePasRotation(TfigureVolfig& f, int code);

}  // namespace volfig

extern "C" {
void FX_REGISTRE VXimporteMouvement(std::int32_t numeroFigure);
}
