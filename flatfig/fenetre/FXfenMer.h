#pragma once
// The mother window TFenetreMereDLL: the engine's one hidden window, made at
// start-up and kept for the library's life. Work that must not run inside
// the current handler is posted to it: closing or showing again the one open
// annex window, a figure's deferred start-up lines a moment after its
// creation (messageTravailDiffere), closing the expression window. It also
// carries the printer set-up dialog and the font that measures combo texts.
//
// Annex kinds: the annex windows live in the dialogs layer; closing or
// showing one again is a request recorded for it (FXdemandesAnnexes.h), and
// the shared record forgets a closed annex at once. The dialogs layer serves
// the requests when messageDemandesAnnexes reaches this window, which it
// watches from its start-up on.
#include <windows.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "commun/ConventionAppel.h"
#include "commun/IdentiteFigure.h"
#include "flatfig/modele/FXtype.h"
#include "commun/Messages.h"
#include "vcl/Fenetre.h"
#include "vcl/TableMinuteries.h"

namespace flatfig {

using namespace commun;

// Annex kinds of the plane engine (the space engine's add annexeEspace).
enum TgenreAnnexePlan : TgenreAnnexe {
    annexeAucune = 0,
    annexeDialogue = 1,
    annexeChoixRappels = 2,
    annexeRappels = 3,
    annexeStyle = 4,
    annexeFiltreMenus = 5,
    annexeEditeurFigure = 6,
    // 7 is not used
    annexeCommentaire = 8,
    annexeTableauValeurs = 9,
    annexeValFon = 10,
    annexeEditeurCommentaire = 11,
};
inline constexpr int dernierGenreAnnexe = 11;

inline constexpr int capaciteTimersMere = 100;
inline constexpr UINT periodeTravailDiffere = 100;  // ms
inline constexpr std::int32_t ticksAvantLignesDifferees = 10;

class TFenetreMereDLL final : public vcl::FenetreMessages {
public:
    // Timer ids (figure number * 65536 + action); 0 = free.
    vcl::TableMinuteries<capaciteTimersMere> tableTimers;
    // Countdown of the deferred lines by figure number 1..64.
    std::array<std::int32_t, nombreMaxFigures + 1> comptesARebours{};

    // Starts the 100 ms timer `id` in the first free slot; false when full.
    bool demarreTimer(UINT_PTR id) { return tableTimers.ajoute(*this, id, periodeTravailDiffere); }
    // Ends timer `id` when the table holds it.
    void termineTimer(UINT_PTR id) { tableTimers.ote(*this, id); }
    void termineTousLesTimers() { tableTimers.tueTout(*this); }

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    // Work asked with the figure's serial in `serie`: dropped when the slot
    // holds another figure now, or none.
    void travailDiffere(WPARAM serie, LPARAM parametre);
    void tick(UINT_PTR id);
    // The figure the work of that timer id is for; null for an id outside
    // the figures' numbers and the actions.
    IdentiteFigure* figureDuTravail(UINT_PTR id);

    // The figure each running piece of work was asked for, by figure number
    // and action: a tick after the host destroyed it, or put another figure
    // in its slot, ends the work.
    std::array<std::array<IdentiteFigure, actionRepeintJusquAuPeintre + 1>, nombreMaxFigures + 1> figuresTravail_{};
};

// The mother window of this library; null before start-up and after shut-down.
TFenetreMereDLL* fenetreMere();

// Closes the open annex window, whatever its kind; nothing when none is open.
// The shared record knows none from then on; the window goes when the
// dialogs layer serves the request, at once for an immediate close unless
// the window is handling a message of its own.
void fermeFenetreAnnexe(TmomentFermeture moment = TmomentFermeture::differee);

// The width of largeurCombo for a ";"-separated list of items.
std::int32_t largeurComboTexte(std::string_view items);
// Takes over the printer whose context is given: its printable page size in
// millimetres goes to the shared record.
void prendImprimante(HDC imprimante);

// Start-up steps: the window is made in the deferred phase (windows are not
// made under the loader lock) and its handle stored in the shared record as
// the plane mother window; the stop kills its timers and frees it.
void demarreFXfenMerDiffere();
void arreteFXfenMer();

}  // namespace flatfig

extern "C" {
// Shows the printer set-up dialog, then takes over the chosen printer.
void FX_STDCALL FXconfigureImprimante();
// Width in dialog units of a combo box that shows the widest of the
// ";"-separated items (register convention).
std::int32_t FX_REGISTRE largeurCombo(const FXChaine255* items);
}
