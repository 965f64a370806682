#pragma once
// Every function-pointer hook that still joins the engine's layers, with who
// fills it, and the start-up check that refuses a library with a required
// hook unset.
//
// The higher layer drives the lower one: the window layer frees a figure's
// window parts (its pop-up menu, the annex window it owns) and then asks the
// model to reset or drop the figure; it destroys its menus and closes the
// annex window before the language changes; the unit that will own the
// expression window frees it in its own stop step, which runs before the
// shared record's. The view transform is model arithmetic
// (calculeTransformationEcran in FXtype.h), called directly.
//
// What remains are seams toward Parts that are not built yet. Each is null
// until its unit lands and fills it at start-up; null means "nothing of that
// kind exists yet", which is true while the unit is missing. When the unit
// lands, its hook becomes a direct call (same or lower layer) or joins the
// required list below.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace flatfig {

struct TfigureFlatfig;
struct TtableFonctions;
struct TtablePrototypes;

// --------------------------------------- required: checked at start-up

// The user interface (InterfaceUtilisateur.h). Filled by the window layer's
// start-up step (flatfig/window/InterfaceWindows.h).

// ------------------------------------------ seams of the empty-figure reset
// Called by reinitialiseFigure (FXfrigo.h) in this order.

// Unregisters the figure's shared variables from the shared record; the
// figure's list itself is freed by its owning pointer afterwards. Filled
// later by the shared-variables unit.
extern void (*crochetDesinscritVariablesFigure)(TfigureFlatfig& f);
// A new empty table of 100 slots. Filled later by the user-functions unit;
// while null the figure has no table.
extern TtableFonctions* (*crochetNouvelleListeFonctions)();

// ------------------------------------------ seams of the owning pointers
// The deleters of the figure's function table and prototype table
// (FXtype.h) call these. Only their units make such tables, and they fill
// these at start-up.

// Frees the table and every function record it owns.
extern void (*crochetLibereListeFonctions)(TtableFonctions* table);
// Frees every prototype and the table.
extern void (*crochetLiberePrototypes)(TtablePrototypes* table);

// ------------------------------------------ seams of the code store
// Called by supprimeCodeObjet (FXcodesFigure.h) for an object of a function
// or sequence kind, whose function record the user-functions unit owns. Filled
// by that unit at start-up; while it is missing no object has a record.
extern void (*crochetLibereFonctionObjet)(TfigureFlatfig& f, int objet);

// ------------------------------------------ seams of the language change
// Called by FXappliqueLangue (FXlangue.h) before the language changes, while
// menus and the annex window still speak the old one. Filled later by the
// window layer's menus and annex window; once they exist, the window layer
// does this work itself before it calls the change, and these go.

extern void (*appelDetruitTousLesMenus)();
extern void (*appelFermeFenetreAnnexe)();

// ------------------------------------------- seams of the calculation machine

// Runs the user function or sequence `objet` of the figure on up to three
// arguments and leaves its result pair (value or real part, imaginary part)
// in `resultat`, or sets erreur to 1. The call instructions of figure
// programs (executeProgrammeFigure, FXmachine.h) go through it. Filled later
// by the user-functions unit; while null, every call fails.
extern void (*crochetAppelleFonctionUtilisateur)(const TfigureFlatfig& f, int objet, std::uint8_t& erreur, double x,
                                                 double y, double z, std::array<double, 2>& resultat);

// ------------------------------------------------------- start-up check

// Names of what the library cannot run without and finds missing: a required
// hook unset, or no shared record. Empty when all is in place.
std::vector<std::string> manquesAuDemarrage();

}  // namespace flatfig
