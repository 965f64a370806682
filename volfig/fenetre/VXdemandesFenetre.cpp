/*
 * Carries out the window requests recorded in a figure: menus, timers, traces, key commands,
 * dialogs, redrawing and messages to the host. appliqueDemandesFenetre empties the list, then
 * hands the requests one by one to applique in the order they were recorded. A single FigureSuivie
 * watches the figure throughout, since a request can run host code that destroys it. A false
 * result tells the caller that its reference to the figure is dead.
 */
#include "volfig/fenetre/VXdemandesFenetre.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "commun/Messages.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/ecran/VXtraces.h"
#include "volfig/fenetre/VXcommandes.h"
#include "volfig/fenetre/VXdemandesAnnexes.h"
#include "volfig/fenetre/VXecranObjets.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXmenuFigure.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXmobile.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXprimitivesDessin.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXvariablesPartagees.h"
#include "volfig/fenetre/VXvue.h"
#include "volfig/modele/VXtableFigures.h"
#include "vcl/DemandesAnnexes.h"

namespace volfig {

namespace {

// Menu commands the figure's window answers itself: large characters and
// the view history.
constexpr WPARAM commandeGrandsCaracteres = 117;
constexpr WPARAM commandeHistorique = 94;

// Posted rather than sent, so the command is handled when the message loop next turns and not in
// the middle of the current request. Without a window it is dropped.
void poste(HWND fenetre, WPARAM commande) {
    if (fenetre != nullptr) PostMessageA(fenetre, WM_COMMAND, commande, 0);
}

// A request that runs the host's code more than once (commands repeated,
// a movement told) stops as soon as the figure is gone.
void applique(TfigureVolfig& f, const TdemandeFenetreVolfig& d, const FigureSuivie& suivie) {
    switch (d.action) {
        case TactionFenetreVolfig::miseAJourMenus:
            miseAJourMenuFigure(f);
            break;
        case TactionFenetreVolfig::detruitMenu:
            detruitMenuFigure(f);
            break;
        case TactionFenetreVolfig::redessineFigure:
            recalculeEtRedessineFigure(f);
            break;
        case TactionFenetreVolfig::grandsCaracteres:
            poste(fenetreFigure(f), commandeGrandsCaracteres);
            break;
        case TactionFenetreVolfig::historique:
            poste(fenetreFigure(f), commandeHistorique);
            break;
        case TactionFenetreVolfig::demarreTemps:
            // Setting a timer again with the same window and id replaces it, so a second start
            // only brings in the present period, in milliseconds.
            if (HWND fenetre = fenetreFigure(f); fenetre != nullptr)
                SetTimer(fenetre, commun::timerHorloge, f.periodeTemps, nullptr);
            break;
        case TactionFenetreVolfig::arreteTemps:
            if (HWND fenetre = fenetreFigure(f); fenetre != nullptr) KillTimer(fenetre, commun::timerHorloge);
            break;
        case TactionFenetreVolfig::entreModeTrace:
            demarreTraces(f, true);
            break;
        case TactionFenetreVolfig::entreModeTraceALaDemande:
            demarreTraces(f, false);
            break;
        case TactionFenetreVolfig::quitteModeTrace:
            arreteTraces(f);
            break;
        case TactionFenetreVolfig::afficheCommentaire:
            // The queue is given the figure's identity and not a reference, as the request is
            // served later, when the figure may be gone.
            vcl::demandeAnnexe({vcl::TgenreDemandeAnnexe::commentaire, identiteFigure(f), 0, nullptr});
            break;
        case TactionFenetreVolfig::inscritVariables:
            inscritVariablesPartagees(f);
            break;
        case TactionFenetreVolfig::desinscritVariables:
            desinscritVariablesPartagees(f);
            break;
        case TactionFenetreVolfig::mobileClavier:
            choisitMobile(f, f.objetClavier);
            break;
        case TactionFenetreVolfig::executeCommandesTouche:
            // The figure is tested before each pass, so a command that destroys it ends the
            // repetition. A count of zero or less runs nothing.
            for (int i = 0; i < d.fois && !suivie.perdue(); ++i) executeCommandesTouche(f, d.touche);
            break;
        case TactionFenetreVolfig::executeCommandes:
            for (int i = 0; i < d.fois && !suivie.perdue(); ++i) executeListeCommandes(f, d.objets);
            break;
        case TactionFenetreVolfig::tourneVueVersDirection:
            // Here d.fois is handed on as an argument of the turn and does not repeat the call.
            tourneVueVersDirection(f, d.fois, d.direction[0], d.direction[1], d.direction[2]);
            break;
        case TactionFenetreVolfig::empileVueHistorique:
            empileVueApresTour(f);
            break;
        case TactionFenetreVolfig::objetAModifier:
            // The open dialog is laid out again for the object's own command.
            if (!d.objets.empty() && d.objets[0] != 0 && d.objets[0] <= f.nombreObjets) {
                // Objects are numbered from 1, and the number is compared with the present count
                // because an earlier request may have changed the objects.
                f.objetARedefinir = d.objets[0];
                vcl::demandeAnnexe({vcl::TgenreDemandeAnnexe::redefinition, identiteFigure(f), d.objets[0], nullptr});
            }
            break;
        case TactionFenetreVolfig::dialogueCommande:
            // For this action d.fois holds the command number, not a count.
            demandeDialogueCommande(f, d.fois);
            break;
        case TactionFenetreVolfig::prepareTraces:
            prepareTraces(f);
            break;
        case TactionFenetreVolfig::reconstruitDessins:
            prepareSolidesMasquants(f);
            construitDessinsFigure(f);
            // The refresh comes last so that the window shows the drawings just rebuilt.
            rafraichitFigure(f);
            break;
        case TactionFenetreVolfig::remplitImageImpression:
            // The export rectangle first, then the back buffer (painted
            // first when the figure never was) into the shared picture slot.
            if (const auto remplit = exportsPlans().remplitImageImpression; remplit != nullptr) {
                ecritCadreCopie(f);
                remplit(imageFigure(f));
            }
            break;
        case TactionFenetreVolfig::previentHote:
            previentHote(f.numeroFigure, true);
            break;
        case TactionFenetreVolfig::publieVariables:
            publieVariablesPartagees(f);
            break;
        case TactionFenetreVolfig::signaleMouvement:
            // The object moved is the one the host is told of.
            if (!d.objets.empty() && d.objets[0] != 0 && d.objets[0] <= f.nombreObjets) {
                // The keyboard's object is borrowed for the call: with object 7 on the keyboard
                // and object 12 moved, f.objetClavier is 12 while the host is told and 7 again
                // afterwards. It is put back only if the figure survived, since writing to a
                // destroyed one would touch freed memory.
                const std::uint8_t mobile = f.objetClavier;
                f.objetClavier = d.objets[0];
                signaleMouvementMobile(f, d.mouvement);
                if (!suivie.perdue()) f.objetClavier = mobile;
            }
            break;
    }
}

}  // namespace

// Callers must stop using f when this returns false. An empty list still goes through the
// synchronising of shared variables.
bool appliqueDemandesFenetre(TfigureVolfig& f) {
    const FigureSuivie suivie(f);
    // Taken out first: a request may run code that records new ones, which
    // wait for the next call.
    const std::vector<TdemandeFenetreVolfig> demandes = std::exchange(f.fenetre.etat.demandesFenetre, {});
    for (const TdemandeFenetreVolfig& d : demandes) {
        applique(f, d, suivie);
        // The requests left are dropped with the figure, and the return comes before anything else
        // reads f.
        if (suivie.perdue()) return false;
    }
    // Done once after the whole batch, so it sees the variables as the last request left them; the
    // figure is tested once more after it.
    synchroniseVariablesPartagees(f);
    return !suivie.perdue();
}

}  // namespace volfig
