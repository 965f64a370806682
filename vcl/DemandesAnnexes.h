#pragma once
// What an engine's window layer asks of its dialogs layer, as data. The
// dispatcher, the mouse, the window actions and the mother window record each
// request (a command dialog, the reminders, the comment window, an editor,
// the styles palette, the menu filter, a table of values, closing or showing
// again the open annex window, the field of the open dialog to focus, the
// open dialog laid out again for another object) in this
// queue and post messageDemandesAnnexes once to the library's mother window;
// the dialogs layer, which watches that window, takes the queue when the
// message arrives, after the handler that asked has returned, and serves each
// request in order. Each library has its own queue (this unit is linked into
// each).
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commun/IdentiteFigure.h"

namespace vcl {

enum class TgenreDemandeAnnexe : std::uint8_t {
    dialogueCommande,    // argument: the command (301 the print dialog)
    choixRappels,        // the reminders chooser for the command in argument
    rappels,             // the reminders window
    commentaire,         // the comment window
    editeurFigure,       // the figure-text editor
    paletteStyles,       // the styles palette
    filtreMenus,         // the menu filter
    editeurCommentaire,  // the comment editor
    fonctionParValeurs,  // the function by values
    tableauValeurs,      // the table of values of command object `argument`
    fermeAnnexe,         // close annex window `fenetre` of kind `argument`
    remontreAnnexe,      // show annex window `fenetre` of kind `argument` again
    focaliseChamp,       // the focus to field `argument` (1..n) of the open dialog
    redefinition,        // the open command dialog laid out again for the figure's object to redefine
};

struct TdemandeAnnexe {
    TgenreDemandeAnnexe genre = TgenreDemandeAnnexe::rappels;
    // The figure the request is for, by identity: a request served after the
    // host destroyed it, or put another figure in its slot, is dropped
    // rather than served on the slot's new figure (demandePourFigure).
    commun::IdentiteFigure figure;
    std::int32_t argument = 0;
    HWND fenetre = nullptr;
};

// Whether the request is for its figure: every kind but the close and the
// show-again of an annex window, which name the window and are served even
// once its figure went (the close of a destroyed figure's annex waits for
// the message loop when the annex's own handler runs).
constexpr bool demandePourFigure(TgenreDemandeAnnexe genre) {
    return genre != TgenreDemandeAnnexe::fermeAnnexe && genre != TgenreDemandeAnnexe::remontreAnnexe;
}

// When a window of the dialogs layer goes: once the message loop runs
// again (the close a window or a figure's handler asks for), or before the
// call returns (the figure it shows is about to go).
enum class TmomentFermeture : std::uint8_t { differee, immediate };

// Requests beyond this many, while the mother window has not run, are
// dropped: a flood of keys must not grow the queue without end.
inline constexpr std::size_t capaciteDemandesAnnexes = 64;
// The wParam of messageDemandesAnnexes that carries one request to serve at
// once; the posted message that takes the queue has 0.
inline constexpr WPARAM demandeAnnexeImmediate = 1;

// Records a request and, unless one is on its way, posts
// messageDemandesAnnexes to the mother window; false when the queue is full.
bool demandeAnnexe(const TdemandeAnnexe& demande);
// Has the dialogs layer serve this one request now, before the call returns
// (messageDemandesAnnexes sent with wParam 1 and the request's address):
// for a close that must be done before what the window shows goes away.
// Called from a handler of the window the request names, it is recorded as
// demandeAnnexe does instead. False, nothing done, when there is no mother
// window to send it to.
bool sertDemandeAnnexeMaintenant(const TdemandeAnnexe& demande);
// The window that message goes to: the mother window's, set by the mother
// window for its lifetime; none before and after.
void fixeDestinataireDemandes(HWND fenetre);
// Takes every recorded request, in order, and empties the queue.
std::vector<TdemandeAnnexe> prendDemandesAnnexes();

}  // namespace vcl
