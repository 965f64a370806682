/*
 * Carries out the window work that a figure has asked for and left as a list in its window state.
 * appliqueActionsFenetre empties the list in rounds, and appliqueAction sends each request to the
 * traces, the menus, the comment window, the clock timer or the drawing builder. Requests run in
 * the order they were added.
 */
#include "flatfig/window/FXactionsFenetre.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "commun/FXmessages.h"
#include "flatfig/model/Crochets.h"
#include "flatfig/window/FXmenuFigure.h"
#include "flatfig/model/FXtype.h"
#include "flatfig/window/FXpreDes.h"
#include "flatfig/window/FXtraces.h"

namespace flatfig {

namespace {

void appliqueAction(TfigureFlatfig& f, TactionFenetreFigure action) {
    // The trace unit is asked first; the switch sees what it did not take and ignores values it
    // does not list.
    if (actionTraceFenetre(f, action)) return;
    switch (action) {
        case TactionFenetreFigure::miseAJourMenus: miseAJourMenuFigure(f); return;
        case TactionFenetreFigure::detruitMenu: detruitMenuFigure(f); return;
        case TactionFenetreFigure::afficheCommentaire:
            couture<TcoutureAnnexes>().afficheCommentaire(f.numeroFigure);
            return;
        case TactionFenetreFigure::demarreHorloge:
            if (HWND fenetre = fenetreFigure(f); fenetre != nullptr)
                SetTimer(fenetre, timerHorloge, f.periodeHorloge, nullptr);
            return;
        case TactionFenetreFigure::arreteHorloge:
            if (HWND fenetre = fenetreFigure(f); fenetre != nullptr) KillTimer(fenetre, timerHorloge);
            return;
        case TactionFenetreFigure::construitDessins: construitDessinsFigure(f); return;
        default: return;
    }
}

}  // namespace

void appliqueActionsFenetre(TfigureFlatfig& f) {
    // Taken out first: an action that ends up asking for another one finds
    // the list empty, and the new one is applied in the next round.
    std::vector<TactionFenetreFigure> actions;
    while (!f.fenetre.etat.actionsDemandees.empty()) {
        // The swap turns this vector into the new request list, so it must be empty or the
        // previous round's actions would run again.
        actions.clear();
        std::swap(actions, f.fenetre.etat.actionsDemandees);
        for (TactionFenetreFigure action : actions) appliqueAction(f, action);
    }
}

}  // namespace flatfig
