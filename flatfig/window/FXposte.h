#pragma once
// The figure's message dispatcher: one window event (TMessageFigure) at a
// time, from the figure form or from a host. Keys become key codes, key codes
// and menu commands run their actions, timers drive the clock and the
// repetition commands, mouse events go to the mouse unit.
//
// The key, character, key-code and menu-command tables are data in
// FXposte.cpp. What an action does that belongs to a unit above the
// dispatcher (menus, mouse, command objects, dialogs) goes through
// `renvoisFigure` below: each entry is filled by the unit that owns
// the routine, at its start-up; an entry still null does nothing and the
// action answers 0.
#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"
#include "flatfig/model/FXtype.h"
#include "commun/FXmessages.h"

namespace flatfig {

// Routines of later units that the dispatcher calls, by the unit that fills them.
struct TrenvoisFigure {
    // Mouse: picking, dragging and panning. Answer: handled.
    std::uint8_t (*sourisDeplacee)(TfigureFlatfig&, const TMessageFigure&) = nullptr;
    std::uint8_t (*sourisGaucheEnfoncee)(TfigureFlatfig&, const TMessageFigure&) = nullptr;
    std::uint8_t (*sourisGaucheRelachee)(TfigureFlatfig&, const TMessageFigure&) = nullptr;
    std::uint8_t (*sourisDroiteEnfoncee)(TfigureFlatfig&, const TMessageFigure&) = nullptr;
    std::uint8_t (*sourisDroiteRelachee)(TfigureFlatfig&, const TMessageFigure&) = nullptr;

    // Drawing block, transform and repaint (FXpreDes), filled at its start-up.
    // The dispatcher and the mother window reach them here so that their tests
    // can watch each call; other callers call FXpreDes directly.
    void (*fenetreRedimensionnee)(TfigureFlatfig&) = nullptr;
    void (*rafraichitFigure)(TfigureFlatfig&) = nullptr;  // render and invalidate the drawing window
    std::uint8_t (*zoomeVue)(TfigureFlatfig&, double facteur) = nullptr;
    std::uint8_t (*decaleVue)(TfigureFlatfig&, double dx, double dy) = nullptr;  // base units
    std::uint8_t (*basculeNoms)(TfigureFlatfig&) = nullptr;
    std::uint8_t (*basculeRepere)(TfigureFlatfig&) = nullptr;
    void (*arrangeEtiquettes)(TfigureFlatfig&) = nullptr;
    void (*vueInitiale)(TfigureFlatfig&) = nullptr;
    void (*basculeTraitsEpais)(TfigureFlatfig&) = nullptr;
    void (*recalculeEtRepeint)(TfigureFlatfig&) = nullptr;

    // The mobile: keyboard moves and notices.
    std::uint8_t (*deplaceMobileClavier)(TfigureFlatfig&, std::uint8_t codeFleche) = nullptr;
    // Multiplies the mobile's step; answers whether it changed.
    bool (*multipliePasMobile)(TfigureFlatfig&, double facteur) = nullptr;
    double (*pasClavierMobile)(const TfigureFlatfig&) = nullptr;
    void (*signaleMouvementMobile)(TfigureFlatfig&, TcauseMouvement) = nullptr;
    void (*choisitMobile)(TfigureFlatfig&, std::uint8_t objet) = nullptr;
    void (*appliqueMouvementImporte)(TfigureFlatfig&) = nullptr;

    // Command objects and object timers. Answers: one ran.
    bool (*executeTimerObjet)(TfigureFlatfig&, std::uint32_t id) = nullptr;
    bool (*executeCommandesTouche)(TfigureFlatfig&, std::uint8_t code) = nullptr;
    void (*arreteTousLesTemps)(TfigureFlatfig&) = nullptr;

    // Pop-up menus.
    void (*afficheMenu)(std::int32_t numeroFigure) = nullptr;  // at the cursor
    void (*miseAJourMenuFigure)(TfigureFlatfig&) = nullptr;

    // Dialogs, editors and annex windows. ouvreDialogueCommande answers
    // whether the dialog opened.
    std::uint8_t (*ouvreDialogueCommande)(TfigureFlatfig&, std::int32_t commande) = nullptr;
    void (*ouvreFenetreRappels)(TfigureFlatfig&, std::int32_t commande) = nullptr;  // the chooser
    void (*afficheRappels)(std::int32_t numeroFigure) = nullptr;        // the reminders window
    void (*afficheCommentaire)(std::int32_t numeroFigure) = nullptr;
    void (*afficheEditeurFigure)(std::int32_t numeroFigure) = nullptr;
    void (*ouvreFenetreStyle)(TfigureFlatfig&) = nullptr;
    void (*ouvreFiltreMenus)(TfigureFlatfig&) = nullptr;
    void (*ouvreEditeurCommentaire)(TfigureFlatfig&) = nullptr;
    void (*ouvreFenetreValFon)(TfigureFlatfig&) = nullptr;
    void (*executionDirecte)(std::int32_t numeroFigure) = nullptr;  // the direct-execution box

    // Undo store. Answers: done.
    bool (*annuleDerniereAction)(TfigureFlatfig&) = nullptr;
    bool (*refaitAction)(TfigureFlatfig&) = nullptr;

    // Pictures: copy of the figure to the clipboard in that mode.
    void (*copieImageFigure)(TfigureFlatfig&, std::int32_t mode) = nullptr;

    // Model: deletion of objects with their dependants, and the protection
    // attribute of a set of objects.
    void (*supprimeEnsembleObjets)(TfigureFlatfig&, const TensembleObjets&) = nullptr;
    void (*changeAttributEnsembleObjets)(TfigureFlatfig&, const TensembleObjets&, bool proteger) = nullptr;
};
extern TrenvoisFigure renvoisFigure;

// Modifier keys held, read from the keyboard at every dispatched message.
extern bool toucheControle, toucheMajuscule, toucheAlt;
// Set by Enter: the CR character that follows is dropped.
extern bool ignoreRetourChariot;

// The dispatcher: 1 when the message was handled (see traiteMessageFXParNumero).
std::uint8_t traiteMessageFigure(TfigureFlatfig& f, const TMessageFigure& message);
// A virtual key pressed; its answer.
std::uint8_t traiteToucheEnfoncee(TfigureFlatfig& f, std::uint32_t touche);
// A character typed; its answer.
std::uint8_t traiteCaractere(TfigureFlatfig& f, std::uint32_t caractere);
// The key code of a key or character; its answer.
std::uint8_t traiteCodeTouche(TfigureFlatfig& f, std::uint8_t code);
// One menu command of the figure (also from the pop-up menu and text execution).
std::uint8_t executeCommandeMenu(TfigureFlatfig& f, std::int32_t commande);
// Applies the pending selection command (commandeCourante) to objetsDesignes,
// as the reminders chooser accepted them; answers the command.
std::int32_t appliqueCommandeSelection(TfigureFlatfig& f);

// Kills the figure's clock timer 271 and sets it again with periodeHorloge,
// on the window the figure's timers run on; nothing while the clock is off.
void regleHorlogeFigure(TfigureFlatfig& f);

// Start-up: the undo store's routines, the clock and the view after a restore
// lent to the engine core.
void demarreFXposte();

// The sets of menu commands that open a command dialog or the reminders chooser.
bool commandeDeDialogue(std::int32_t commande);
bool commandeDeRappels(std::int32_t commande);

}  // namespace flatfig

extern "C" {
// The dispatcher for hosts (register convention): 1 when the message was
// handled; a number of no figure, or a null record, answers 1 and does nothing.
std::uint8_t FX_REGISTRE traiteMessageFXParNumero(std::int16_t numeroFigure, FXMessageFigure* message);
}
