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
// What remains are seams toward units of higher layers (menus, command
// objects, the mouse) that fill them at start-up. One still null means that
// its owner is absent from this library, and nothing of that kind exists in
// any figure. A hook whose owner stands in the same or a lower layer is a
// direct call instead.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commun/BaseType.h"
#include "commun/baseProc.h"

namespace flatfig {

struct TfigureFlatfig;

// --------------------------------------- required: checked at start-up

// The user interface (InterfaceUtilisateur.h). Filled by the window layer's
// start-up step (flatfig/window/InterfaceWindows.h).

// The repaints a change from a dialog or a live sentence asks of the drawing
// block, and the area a picture copies. Filled by the drawing block's start-up
// (flatfig/window/FXpreDes.h).
// Drops and rebuilds every drawing record, then repaints.
extern void (*crochetRecalculeEtRepeint)(TfigureFlatfig& f);
// Repaints, keeping the traces in trace mode.
extern void (*crochetRepeintSelonMode)(TfigureFlatfig& f);
// The area of the figure to print, in pixels of its drawing (left, top,
// width, height), from the page frame or the frame object.
extern void (*crochetCalculeCadreCopie)(const TfigureFlatfig& f, int& gauche, int& haut, int& largeur, int& hauteur);

// ------------------------------------------ seams of the empty-figure reset
// Called by reinitialiseFigure (FXfrigo.h) in this order.

// Unregisters the figure's shared variables from the shared record; the
// figure's list itself is freed by its owning pointer afterwards. Filled at
// start-up by the shared-variables unit (desinscritVariablesFigure,
// FXvariablesPartagees.h).
extern void (*crochetDesinscritVariablesFigure)(TfigureFlatfig& f);

// ------------------------------------------ seam of the backup's rollback
// Called by restaureFigure (FXsauvegardeFigure.h) when the restored figure
// imports shared variables and has no registered list: builds and registers
// its list again. Filled at start-up by the shared-variables unit
// (inscritVariablesFigure).
extern void (*crochetInscritVariablesFigure)(TfigureFlatfig& f);

// ---------------------------------------------------- seams of the undo store
// What a push of the undo store answers.
enum class TinstantaneFigure : std::uint8_t {
    pris,       // the snapshot is stored
    tropLong,   // the figure's text does not fit a snapshot: nothing stored
    sansPlace,  // no block could be had: nothing stored
};
// Pushes the figure text of source (the figure itself, or the backup copy
// taken before a change) as the undo snapshot of figure. Filled at start-up
// by the undo store (instantaneFigure, FXfrigo.h); while it is null nothing
// is pushed and callers go on as after a successful push.
extern TinstantaneFigure (*crochetMemoriseEtatFigure)(TfigureFlatfig& figure, const TfigureFlatfig& source);

// After the undo store executed a snapshot into a living figure: the view
// computed again from the window and the figure repainted. Filled at start-up
// by the window layer, which hands it to the painter's routine for a resized
// window; nothing is done while there is no painter.
extern void (*crochetVueRecalculee)(TfigureFlatfig& f);

// ------------------------------------------ seams of the dialogs applied
// Called by FXappliqueDialogue.h for what a change from a dialog or a live
// sentence asks of the figure's window, its painter, its printing and the
// shared variables. Filled later by the window layer and the shared-variables
// unit; while one is null that work is not done (there is no window, painter
// or registration to serve yet) and the change itself goes on.

// Kills timer 271 of the window the figure draws into and sets it again with
// periodeHorloge. Filled at start-up by the window layer (also used by undo).
extern void (*crochetRegleHorlogeFigure)(TfigureFlatfig& f);
// Gives the keyboard focus to edit field `champ` (1..n) of the open dialog.
extern void (*crochetFocaliseChampDialogue)(TfigureFlatfig& f, int champ);
// Replaces the stored print picture by one drawn from the figure's back buffer.
extern void (*crochetRemplitBitmapImpressionCopie)(TfigureFlatfig& f);
// Publishes the changed values of the figure's shared free objects. Filled
// by the shared-variables unit at start-up.
extern void (*crochetPublieVariablesPartagees)(TfigureFlatfig& f);

// ------------------------------------------ seams of the language change
// Called by FXappliqueLangue (FXlangue.h) before the language changes, while
// menus and the annex window still speak the old one. Filled later by the
// window layer's menus and annex window; once they exist, the window layer
// does this work itself before it calls the change, and these go.

extern void (*appelDetruitTousLesMenus)();
extern void (*appelFermeFenetreAnnexe)();

// ------------------------------------------ seams of the phrase handlers
// Option and command sentences of the figure text set the figure record's
// fields themselves; what they ask of windows, menus, timers and the painter,
// and of the deletion of objects goes through these.
// Each is filled later by the unit that owns the work; while one is null the
// work is not done. The window layer's dispatcher fills crochetActionFenetre
// and so far serves the trace modes' and the clock's actions.
enum class TactionFenetreFigure : std::uint8_t {
    miseAJourMenus,            // grey and check the pop-up menu for the current modes
    detruitMenu,               // destroy the pop-up menu; it is built again on the next request
    demarreHorloge,            // timer 271 on the drawing window, with periodeHorloge
    arreteHorloge,             // timer 271 killed
    entreModeTrace,            // modeTrace was just set: trace buffers
    entreModeTraceALaDemande,  // modeTraceALaDemande was just set
    quitteModeTrace,           // both modes were just cleared: free the traces, repaint
    afficheCommentaire,        // open the comment window of the figure
};
// Filled at start-up by the dispatcher (flatfig/window/FXposte), which runs
// the clock actions itself and hands the trace actions to the traces unit.
extern void (*crochetActionFenetre)(TfigureFlatfig& f, TactionFenetreFigure action);
// Runs one command object; runs every command object of a key.
extern void (*crochetExecuteCommande)(TfigureFlatfig& f, int commande);
extern void (*crochetExecuteCommandesTouche)(TfigureFlatfig& f, std::uint8_t touche);
// Removes (autorise false) or adds the command or submenu named by a menu
// path in the set; an unknown path leaves 611 in the error word.
extern void (*crochetOptionMenu)(std::string_view chemin, std::bitset<256>& commandes, bool autorise,
                                 TnumeroPhrase& erreur);
// The menu path of a command code (positions joined by "-", such as
// "2-1-3"), empty for a code the menu does not hold. Used by the writer for
// the forbidden options of a figure; while it is null no such line is written.
extern std::string (*crochetCheminMenuDeCommande)(int commande);
// ------------------------------------------ seam of the property tests
// After a test with random trials has restored the figure (FXTest.h), its
// drawing records are built again from the restored values. Filled at
// start-up by the host interface (FXinterf), which hands the figure to the
// drawing records' builder (FXpreDes); while null (a core run
// without windows) there are no drawing records to rebuild.
extern void (*crochetConstruitDessinsFigure)(TfigureFlatfig& f);
// ------------------------------------------------------- start-up check

// Names of what the library cannot run without and finds missing: a required
// hook unset, or no shared record. Empty when all is in place.
std::vector<std::string> manquesAuDemarrage();

}  // namespace flatfig
