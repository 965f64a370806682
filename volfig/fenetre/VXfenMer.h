#pragma once
// The space library's mother window TFenetreMereDLL: one hidden window made
// at start-up and kept for the library's life, whose handle the shared
// record publishes as the space engine's. The plane library, the annex
// windows and the figures ask work of the space engine through it: a
// figure's deferred lines about a second after they were asked for (0x81F,
// counted down on 100 ms timers), closing and showing again the open space
// annex window (0x81D, 0x81C), the space figures' shared values (0x81B) and
// a language (0x822).
#include <windows.h>

#include <array>
#include <cstdint>

#include "commun/IdentiteFigure.h"
#include "commun/Messages.h"
#include "volfig/modele/VXtype.h"
#include "vcl/DemandesAnnexes.h"
#include "vcl/Fenetre.h"
#include "vcl/TableMinuteries.h"

namespace volfig {

inline constexpr int capaciteTempsMere = 100;
inline constexpr UINT periodeTravailDiffere = 100;  // ms
// Deferred lines run on the tenth tick: never before the host had time to
// paint the new figure.
inline constexpr std::int32_t ticksAvantLignesDifferees = 10;

class TFenetreMereDLL final : public vcl::FenetreMessages {
public:
    // Timer identifiers (figure number * 65536 + action), 0 = free slot.
    vcl::TableMinuteries<capaciteTempsMere> tableTemps;
    // Ticks left before the deferred lines, by figure number 1..64.
    std::array<std::int32_t, nombreMaxFigures + 1> comptesARebours{};

    // Starts the timer in the slot that already holds it, else in the first
    // free one; false, nothing started, when all 100 slots are taken.
    bool ajouteTemps(UINT_PTR identifiant, UINT periodeMs) { return tableTemps.ajoute(*this, identifiant, periodeMs); }
    // Clears the slot that holds it and kills the timer; nothing when none.
    void oteTemps(UINT_PTR identifiant) { tableTemps.ote(*this, identifiant); }
    // Kills and clears every slot.
    void tueTousLesTemps() { tableTemps.tueTout(*this); }

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    // Work asked with the figure's serial in `serie`: dropped when the slot
    // holds another figure now, or none.
    void travailDiffere(WPARAM serie, LPARAM parametre);
    void tick(UINT_PTR identifiant);

    // The figure whose deferred lines count down, by figure number: a tick
    // after the host destroyed it, or put another figure in its slot, ends
    // the countdown.
    std::array<commun::IdentiteFigure, nombreMaxFigures + 1> figuresLignes_{};
};

// The mother window; null before the start-up's window phase and after the stop.
TFenetreMereDLL* fenetreMereVX();

// Asks the mother window to run the figure's deferred lines in about a
// second (0x81F posted with n * 65536 + 1 and the figure's serial), for this
// figure alone; nothing without the mother window.
void demandeLignesDifferees(const TfigureVolfig& f);

using vcl::TmomentFermeture;
// Closes the open space annex window by its kind; nothing when none, or the
// plane library's is open.
void fermeFenetreAnnexe(TmomentFermeture moment = TmomentFermeture::differee);

// Start-up: the window is made at the first export call (no window is made
// under the loader lock) and its handle published, and the engine takes the
// shared record's language, which the plane library may have changed alone
// before; the stop kills its timers,
// withdraws the handle, frees it and this library's window classes.
void demarreVXfenMerDiffere();
void arreteVXfenMer();

}  // namespace volfig
