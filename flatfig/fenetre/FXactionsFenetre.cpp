/*
 * Empties a figure's list of pending window actions, round after round, until a round asks for
 * nothing more. Each action is offered to the trace modes first and otherwise goes to the menus,
 * the annex windows, the timers or the redrawing units. Arguments of an action, such as the
 * objects to redraw, wait in the same window state and are taken out when it is applied.
 */
#include "flatfig/fenetre/FXactionsFenetre.h"

#include <windows.h>

#include <cmath>
#include <utility>
#include <vector>

#include "commun/Messages.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/modele/FXtableFigures.h"
#include "flatfig/modele/FXtype.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXapresChangement.h"
#include "flatfig/fenetre/FXmodesTrace.h"

namespace flatfig {

using namespace commun;

namespace {

// Brings the object timers set on the figure's own window to the repetitions
// the core marked as running: each runs at its command's delay (value 2, in
// ms). Never on a host's window, so a host never sees these ticks.
void regleTimersObjets(TfigureFlatfig& f) {
    TfenetreFigure& w = f.fenetre;
    HWND fenetre = fenetreFigure(f);
    if (fenetre == nullptr) return;
    // The timer's identifier is the object's number, so the loop stops at the last identifier
    // reserved for objects as well as at the end of the bit sets.
    for (int id = 1; id <= static_cast<int>(dernierTimerObjet) && id < nombreEntreesObjets; ++id) {
        const auto i = static_cast<std::size_t>(id);
        const bool voulu = w.repetitionsEnCours.test(i), pose = w.timersObjetsPoses.test(i);
        if (voulu && !pose) {
            const double delai = id <= f.nombreObjets ? valeur2(f, id) : 0;
            // A delay of 250.4 gives 250 ms; one of 0.5 or 70000, or an object number past the
            // last object, gives 1. A timer already set is not touched, so it keeps the period
            // read when it started.
            const UINT periode = delai >= 1 && delai <= 60000 ? static_cast<UINT>(std::lround(delai)) : 1;
            // The bit is set only when the platform granted the timer, so a refused one is tried
            // again at the next call.
            if (SetTimer(fenetre, static_cast<UINT_PTR>(id), periode, nullptr) != 0) w.timersObjetsPoses.set(i);
        } else if (!voulu && pose) {
            KillTimer(fenetre, static_cast<UINT_PTR>(id));
            w.timersObjetsPoses.reset(i);
        }
    }
}

void appliqueAction(TfigureFlatfig& f, TactionFenetreFigure action) {
    // A true answer means the trace unit has dealt with the action, and the switch is skipped.
    if (actionTraceFenetre(f, action)) return;
    switch (action) {
        case TactionFenetreFigure::miseAJourMenus: miseAJourMenuFigure(f); return;
        case TactionFenetreFigure::detruitMenu: detruitMenuFigure(f); return;
        case TactionFenetreFigure::afficheCommentaire:
            demandeAnnexe({TgenreDemandeAnnexe::commentaire, identiteFigure(f), 0, nullptr});
            return;
        case TactionFenetreFigure::ouvreTableauValeurs:
            // Reading the object number also resets it to 0, so the same request is not served
            // twice.
            demandeAnnexe({TgenreDemandeAnnexe::tableauValeurs, identiteFigure(f),
                           std::exchange(f.fenetre.etat.tableauValeursDemande, 0), nullptr});
            return;
        case TactionFenetreFigure::demarreHorloge:
            // Setting a timer whose identifier already runs on the window replaces it, so a
            // repeated start just takes up the current period.
            if (HWND fenetre = fenetreFigure(f); fenetre != nullptr)
                SetTimer(fenetre, timerHorloge, f.periodeHorloge, nullptr);
            return;
        case TactionFenetreFigure::arreteHorloge:
            if (HWND fenetre = fenetreFigure(f); fenetre != nullptr) KillTimer(fenetre, timerHorloge);
            return;
        case TactionFenetreFigure::construitDessins: construitDessinsFigure(f); return;
        case TactionFenetreFigure::redessineVariables: redessineVariables(f); return;
        case TactionFenetreFigure::redessineEnsemble:
            // The set is emptied before the redraw begins: objects asked for meanwhile gather in a
            // fresh set and are not lost.
            redessineEnsemble(f, std::exchange(f.fenetre.etat.objetsARedessiner, {}));
            return;
        case TactionFenetreFigure::redessineDependants:
            redessineDependants(f, std::exchange(f.fenetre.etat.objetsRecalcules, {}));
            return;
        case TactionFenetreFigure::recalculeVue: recalculeVue(f); return;
        case TactionFenetreFigure::regleTimersObjets: regleTimersObjets(f); return;
        default: return;
    }
}

}  // namespace

void appliqueActionsFenetre(TfigureFlatfig& f) {
    // Taken out first: an action that ends up asking for another one finds
    // the list empty, and the new one is applied in the next round.
    std::vector<TactionFenetreFigure> actions;
    while (!f.fenetre.etat.actionsDemandees.empty()) {
        actions.clear();
        std::swap(actions, f.fenetre.etat.actionsDemandees);
        // If the list holds A then B and A asks for C, B still runs before C, which waits for the
        // next round.
        for (TactionFenetreFigure action : actions) appliqueAction(f, action);
    }
}

}  // namespace flatfig
