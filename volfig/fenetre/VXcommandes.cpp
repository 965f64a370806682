/*
 * Runs the command objects of a figure. executeCommande picks the action from the construction
 * number; lists of commands come from a key, through executeCommandesTouche, or from a timer tick,
 * through avanceRepetition, and both pass through executeListeCommandes. A running repetition is
 * known by its debutCellules, which holds its timer id, by the ids in timersPoses and by the
 * repetitionsEnCours flag, and these must change together. Work for the window, such as menu
 * updates, is queued in demandesFenetre and carried out after the command; VXExecuteCommande does
 * this itself. A command may renumber objects or lose the figure, hence the trackers held around
 * each list.
 */
#include "volfig/fenetre/VXcommandes.h"

#include <windows.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>

#include "commun/FXBasCal.h"
#include "commun/GardeExport.h"
#include "commun/Messages.h"
#include "commun/OrdreObjets.h"
#include "volfig/ecran/VXpreDessins.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXcommandesObjets.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/modele/VXpositionsLibres.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXecranObjets.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXmobile.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXprimitivesDessin.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXvue.h"
#include "vcl/DemandesAnnexes.h"

namespace volfig {

namespace {

using G = TgenreObjet;

// The causes of the moves command objects make, told to the host as the plane engine's.
constexpr int mouvementAffectation = static_cast<int>(commun::TcauseMouvement::affectationsDirectes),
              mouvementPositions = static_cast<int>(commun::TcauseMouvement::affectationsMemorisees),
              mouvementAleatoire = static_cast<int>(commun::TcauseMouvement::affectationsAleatoires);
constexpr int styleCacher = 45, styleMontrer = 46;
constexpr std::size_t longueurNomCommande = 10;

// Each list of commands being run follows the objects' new numbers when a
// command (the iterative creation) puts them in a new order.
struct TsuiviNumeros {
    // nouveau[i] is the present number of the object that had number i when the tracker was made;
    // it starts as the identity.
    commun::TrenumerotationObjets nouveau{};
    TsuiviNumeros* precedent = nullptr;
    static inline TsuiviNumeros* dernier = nullptr;
    TsuiviNumeros() {
        for (std::size_t i = 0; i < nouveau.size(); ++i) nouveau[i] = static_cast<std::uint8_t>(i);
        precedent = dernier;
        dernier = this;
    }
    // The trackers form a chain of local variables, each pointing to the one made before it. They
    // must end in the reverse order of their making, which nested scopes ensure.
    ~TsuiviNumeros() { dernier = precedent; }
    TsuiviNumeros(const TsuiviNumeros&) = delete;
    TsuiviNumeros& operator=(const TsuiviNumeros&) = delete;
    std::uint8_t operator()(std::uint8_t n) const { return nouveau[n]; }
    static void renumerote(const commun::TrenumerotationObjets& pas) {
        // Every live tracker is updated, as a list may be running inside another. Steps add up: if
        // 12 became 15 earlier and 15 now becomes 17, nouveau[12] goes from 15 to 17.
        for (TsuiviNumeros* s = dernier; s != nullptr; s = s->precedent)
            for (std::uint8_t& n : s->nouveau) n = pas[n];
    }
};

bool fenetreCible(const TfigureVolfig& f) { return f.fenetre.fenetreDessin != nullptr; }

// The repetition timers set on each figure window, so that a tick of one
// whose repetition is gone (a new figure text, an undo) stops it instead of
// ticking on for ever.
std::map<HWND, std::bitset<nombreMaxObjets + 1>>& timersPoses() {
    static std::map<HWND, std::bitset<nombreMaxObjets + 1>> poses;
    return poses;
}

bool poseTimer(HWND w, std::uint8_t id, UINT delai) {
    // The id is noted after SetTimer has succeeded, so that the table lists timers really set.
    // Setting an id already in use on the window replaces that timer.
    if (w == nullptr || SetTimer(w, id, delai, nullptr) == 0) return false;
    timersPoses()[w].set(id);
    return true;
}

void tueTimer(HWND w, std::uint16_t id) {
    // Id 0 means that no timer is running, and ids beyond the object numbers are not repetition
    // timers and have no bit in the set.
    if (w == nullptr || id == 0 || id > nombreMaxObjets) return;
    KillTimer(w, id);
    const auto p = timersPoses().find(w);
    if (p == timersPoses().end()) return;
    p->second.reset(id);
    // A window with no timer left is dropped from the table, so closed windows do not pile up in
    // it once their repetitions are stopped here.
    if (p->second.none()) timersPoses().erase(p);
}

// A tick of a timer this unit set for a repetition that no longer runs.
bool timerPerime(HWND w, std::uint32_t id) {
    const auto p = timersPoses().find(w);
    // The range is checked before the bit, because test throws on a position outside the set.
    return id >= 1 && id <= static_cast<std::uint32_t>(nombreMaxObjets) && p != timersPoses().end() &&
           p->second.test(id);
}

// Carried out by the window's request applier once the command has run.
void demande(TfigureVolfig& f, TactionFenetreVolfig action) {
    TdemandeFenetreVolfig d;
    d.action = action;
    f.fenetre.etat.demandesFenetre.push_back(std::move(d));
}

void miseAJourMenus(TfigureVolfig& f) {
    demande(f, TactionFenetreVolfig::miseAJourMenus);
}

bool estRepetition(const TfigureVolfig& f, int n) {
    // The bounds come first, so callers may pass any number, even one read from a list that has
    // become out of date.
    return n >= premierObjetUtilisateur && n <= f.nombreObjets &&
           f.objets[static_cast<std::size_t>(n)].genre == G::commande &&
           f.objets[static_cast<std::size_t>(n)].construction == 22;
}

// A repetition runs while its timer id is its own number.
bool repetitionEnCours(const TfigureVolfig& f, int n) {
    // A repetition moved to a new number does not count as running here until
    // renumeroteRepetitions has given its timer that number.
    return estRepetition(f, n) && f.objets[static_cast<std::size_t>(n)].debutCellules == n;
}

std::vector<std::uint8_t> parentsCommande(const TfigureVolfig& f, std::uint8_t n) {
    // Empty or out of range parents are left out, so the result can be shorter than nombreParents
    // and its positions can shift; affecteValeurs checks for this.
    std::vector<std::uint8_t> p;
    const TobjetVolfig& o = f.objets[n];
    for (int k = 1; k <= o.nombreParents; ++k)
        if (const std::uint8_t b = parent(f, n, k); b != 0 && b <= f.nombreObjets) p.push_back(b);
    return p;
}

// The delay of a repetition in milliseconds, as a timer takes it.
UINT delaiRepetition(const TfigureVolfig& f, std::uint8_t n) {
    // Value 2 of the command, rounded half to even: 20.5 gives 20. The negated comparison also
    // catches a value that is not a number, which then takes the shortest delay.
    const double d = commun::arrondiDemiPair(valeur2(f, n));
    if (!(d >= USER_TIMER_MINIMUM)) return USER_TIMER_MINIMUM;
    return d > USER_TIMER_MAXIMUM ? USER_TIMER_MAXIMUM : static_cast<UINT>(d);
}

// Step 2 of the toggle: repetition n stopped.
void arreteRepetition(TfigureVolfig& f, std::uint8_t n) {
    // The timer is killed while debutCellules still holds its id. The flag is computed after the
    // id is cleared, since uneRepetitionTourne reads those ids.
    tueTimer(fenetreFigure(f), f.objets[n].debutCellules);
    f.objets[n].debutCellules = 0;
    f.repetitionsEnCours = uneRepetitionTourne(f) ? 1 : 0;
    if (f.repetitionsEnCours == 0) {
        // KillTimer does not remove ticks already in the queue, so they are taken out once nothing
        // repeats any more.
        videTicksFigure(f);
        miseAJourMenus(f);
    }
}

void basculeRepetition(TfigureVolfig& f, std::uint8_t n) {
    if (!fenetreCible(f)) return;
    if (f.objets[n].debutCellules != 0) {
        arreteRepetition(f, n);
        return;
    }
    // The object's own number serves as timer id, which is how a tick finds its repetition. If no
    // timer can be set, the repetition stays stopped.
    if (!poseTimer(fenetreFigure(f), n, delaiRepetition(f, n))) return;
    f.objets[n].debutCellules = n;
    if (f.repetitionsEnCours == 0) {
        f.repetitionsEnCours = 1;
        miseAJourMenus(f);
    }
    // Value 3 counts the ticks done; avanceRepetition compares it with value 1, so each start
    // begins again at 0.
    ecritValeur(f, n, 3, 0);
}

// After the objects took new numbers, each running repetition's timer takes
// its repetition's new number: the old ids killed first, then the new set.
void renumeroteRepetitions(TfigureVolfig& f) {
    const HWND w = fenetreFigure(f);
    std::vector<std::uint8_t> deplacees;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        if (!estRepetition(f, n) || o.debutCellules == 0 || o.debutCellules == n) continue;
        // With repetitions moved from 12 to 13 and from 13 to 14, setting 13 at once for the first
        // would be undone by killing 13, the old id of the second. So both old ids go before any
        // new one is set.
        tueTimer(w, o.debutCellules);
        deplacees.push_back(static_cast<std::uint8_t>(n));
    }
    // A timer that cannot be set again leaves 0, that is, a stopped repetition, and the flag is
    // then worked out afresh.
    for (std::uint8_t n : deplacees) f.objets[n].debutCellules = poseTimer(w, n, delaiRepetition(f, n)) ? n : 0;
    if (!deplacees.empty()) f.repetitionsEnCours = uneRepetitionTourne(f) ? 1 : 0;
}

// The screen data after objects were shown, hidden or redrawn: everything
// when an opaque solid changed (the hidden parts with it), else each
// object's own.
void redessineObjets(TfigureVolfig& f, const std::vector<std::uint8_t>& objets) {
    // The callers clear solidesModifies before they touch any object, so a non-zero value here
    // comes from their own changes.
    if (f.solidesModifies != 0) {
        prepareSolidesMasquants(f);
        construitDessinsFigure(f);
    } else {
        for (std::uint8_t p : objets) prepareDessinObjet(f, p);
    }
    rafraichitFigure(f);
}

void nouveauDessin(TfigureVolfig& f, std::uint8_t p) {
    if (f.objets[p].genre == G::affichage) prepareDessinObjet(f, p);
    else preDessineObjet(f, p);
}

void montre(TfigureVolfig& f, std::uint8_t p, int style) {
    // Serves for hiding as well as showing, according to the style command. The new style is
    // applied first because the next test depends on it: a curve is calculated again when it ends
    // up visible, before its drawing is prepared.
    appliqueCommandeStyle(f.objets[p].style, style);
    if (objetVisible(f.objets[p].style) && f.objets[p].genre == G::courbe) calculeObjet(f, p);
    nouveauDessin(f, p);
}

void dessinEnBloc(TfigureVolfig& f, std::uint8_t n) {
    const std::vector<std::uint8_t> parents = parentsCommande(f, n);
    f.solidesModifies = 0;
    // Each parent is toggled on its own: with one visible and one hidden, the two swap. The screen
    // is refreshed once, after the last.
    for (std::uint8_t p : parents) montre(f, p, objetVisible(f.objets[p].style) ? styleCacher : styleMontrer);
    redessineObjets(f, parents);
}

void dessinParEtapes(TfigureVolfig& f, std::uint8_t n) {
    const std::vector<std::uint8_t> parents = parentsCommande(f, n);
    f.solidesModifies = 0;
    for (std::uint8_t p : parents) {
        // Each run shows the first parent still hidden and stops there. With three hidden parents,
        // runs one to three show them in list order, and the fourth, finding all visible, hides
        // them all below.
        if (objetVisible(f.objets[p].style)) continue;
        montre(f, p, styleMontrer);
        redessineObjets(f, {p});
        return;
    }
    for (std::uint8_t p : parents) {
        appliqueCommandeStyle(f.objets[p].style, styleCacher);
        nouveauDessin(f, p);
    }
    redessineObjets(f, parents);
}

void traces(TfigureVolfig& f, std::uint8_t n, bool permanente) {
    // Neither trace mode may be on already; construction 76 has to leave it before another
    // selection can be traced.
    if (f.modeTrace != 0 || f.traceALaDemande != 0) return;
    f.selectionTrace.reset();
    for (std::uint8_t p : parentsCommande(f, n)) f.selectionTrace.set(p);
    if (permanente) entreModeTrace(f);
    else entreModeTraceALaDemande(f);
    miseAJourMenus(f);
}

// The object becomes the last free object moved (what VXDernierLibreBouge
// answers); the notice carries the mobile, as every move notice does.
void signaleDernier(TfigureVolfig& f, std::uint8_t dernier, int mouvement) {
    f.dernierObjetDeplace = dernier;
    signaleMouvementMobile(f, mouvement);
}

// Construction 65: targets T1..Tk, then a source point for each target that
// is a point; the other targets take the command's formulas in turn.
void affecteValeurs(TfigureVolfig& f, std::uint8_t n) {
    const TobjetVolfig& o = f.objets[n];
    const std::vector<std::uint8_t> p = parentsCommande(f, n);
    // A parent left out by parentsCommande would shift the targets and sources that follow, so the
    // command is dropped.
    if (p.size() != o.nombreParents) return;
    // Each target has one source, a point among the parents or a formula, so parents plus formulas
    // make twice the number of targets. With three targets, two of them points, there are 5
    // parents and 1 formula: (5 + 1) / 2 = 3.
    const int k = std::min<int>((o.nombreParents + o.nombreCodes) / 2, o.nombreParents);
    // Gathers the parameters of all the targets before any is assigned, so that one failing target
    // ends the command with none of them moved. A target listed twice keeps its last values.
    std::map<std::uint8_t, std::vector<double>> parametres;
    std::size_t source = static_cast<std::size_t>(k);
    int formule = 1;
    std::uint8_t dernier = 0;
    for (int i = 0; i < k; ++i) {
        const std::uint8_t t = p[static_cast<std::size_t>(i)];
        double x = 0, y = 0, z = 0;
        if (f.objets[t].genre == G::point) {
            if (source >= p.size()) return;
            const std::uint8_t s = p[source++];
            x = valeur1(f, s);
            y = valeur2(f, s);
            z = valeur3(f, s);
        } else {
            x = valeurFormuleObjet(f, n, formule, formule);
            ++formule;
            if (f.objets[n].indefini != 0) {
                // The undefined mark left by the failed formula is taken off, so that the command
                // can be run again.
                f.objets[n].indefini = 0;
                return;
            }
        }
        TnumeroPhrase erreur = 0;
        double t1 = 0, t2 = 0, t3 = 0;
        positionSurObjet(f, t, x, y, z, erreur, t1, t2, t3);
        if (erreur != 0) return;
        const int nombre = parametresObjetLibre(f.objets[t].construction)[1];
        const double valeurs[3] = {t1, t2, t3};
        parametres[t].assign(valeurs, valeurs + nombre);
        dernier = t;
    }
    if (parametres.empty()) return;
    TensembleObjets ensemble;
    std::vector<double> valeurs;
    // The map goes through the targets in increasing object number, so the values are joined in
    // that order whatever the order of the list; dernier, however, is the last target of the list.
    for (const auto& [t, v] : parametres) {
        ensemble.set(t);
        valeurs.insert(valeurs.end(), v.begin(), v.end());
    }
    if (!affecteValeursEnsemble(f, ensemble, valeurs, true)) return;
    signaleDernier(f, dernier, mouvementAffectation);
}

// Construction 66: the command keeps its parents' parameters in list order.
void positionsMemorisees(TfigureVolfig& f, std::uint8_t n) {
    const TobjetVolfig& o = f.objets[n];
    TensembleObjets ensemble;
    int k = 1;
    std::uint8_t dernier = 0;
    for (std::uint8_t p : parentsCommande(f, n)) {
        const auto [premier, nombre] = parametresObjetLibre(f.objets[p].construction);
        // k is the place, counted from 1, of the next stored value. Parents with 2 and 3
        // parameters read values 1 to 2, then 3 to 5. The first parent lacking its full share ends
        // the loop, and those before it keep their new values.
        if (k + nombre - 1 > o.nombreValeurs) break;
        for (int j = 0; j < nombre; ++j) ecritValeur(f, p, premier + j, valeur(f, n, k + j));
        k += nombre;
        ensemble.set(p);
        dernier = p;
    }
    // No parent was written, so there is nothing to update or to announce.
    if (dernier == 0) return;
    metAjourDependants(f, ensemble);
    signaleDernier(f, dernier, mouvementPositions);
}

void valeursAleatoires(TfigureVolfig& f, std::uint8_t n) {
    f.placementsAleatoires.reset();
    if (!tireParametresAleatoires(f, n, f.placementsAleatoires) || f.placementsAleatoires.none()) {
        f.placementsAleatoires.reset();
        return;
    }
    const TensembleObjets ensemble = f.placementsAleatoires;
    // The flag is up during this update alone, and the set of random placements is emptied
    // afterwards, so that later updates are ordinary ones.
    f.placementAleatoire = 1;
    metAjourDependants(f, ensemble);
    f.placementAleatoire = 0;
    f.placementsAleatoires.reset();
    signaleDernier(f, parent(f, n, f.objets[n].nombreParents), mouvementAleatoire);
}

void iteration(TfigureVolfig& f, std::uint8_t n) {
    commun::TrenumerotationObjets nouveau{};
    if (!reproduitObjets(f, n, nouveau)) return;
    // The command lists under way come first, then the timers, then the keyboard's object, which
    // is chosen again. All of this must precede the drawing, as everything after uses the new
    // numbers.
    TsuiviNumeros::renumerote(nouveau);
    renumeroteRepetitions(f);
    if (f.objetClavier != 0) choisitMobile(f, f.objetClavier);
    // The copies and whatever the order moved lie from the command's old
    // place on.
    f.solidesModifies = 0;
    std::vector<std::uint8_t> objets;
    // The counter is an int because a byte would go from 255 back to 0 and the loop would not end
    // with 255 objects.
    for (int p = n; p <= f.nombreObjets; ++p) {
        preDessineObjet(f, static_cast<std::uint8_t>(p));
        objets.push_back(static_cast<std::uint8_t>(p));
    }
    if (f.solidesModifies == 0) calculeZonesDessin(f);
    redessineObjets(f, objets);
    f.modifiee = 1;
}

// The view commands use the command's values; nothing while it is undefined.
void commandeVue(TfigureVolfig& f, std::uint8_t n) {
    const TobjetVolfig& o = f.objets[n];
    if (o.indefini != 0) return;
    const auto v = [&](int k) { return valeur(f, n, k); };
    switch (o.construction) {
        case 149:
            fixeAnglesEtEmpile(f, v(1), v(2), v(3));
            break;
        case 145: tourneVueHistorique(f, v(1), v(2), v(3), v(4)); break;
        case 169: {
            // A zero angle leaves the view alone and adds nothing to its history.
            if (v(4) == 0) break;
            // The world axis carried into the frame of the view.
            Tvecteur m1, m2, m3;
            matriceDeRotation(f.rotations[0], f.rotations[1], f.rotations[2], m1, m2, m3);
            // The axis is the sum of m1, m2 and m3 weighted by the three values: (0, 0, 1) gives
            // m3 itself.
            const double a1 = v(1), a2 = v(2), a3 = v(3);
            tourneVueEtRedessine(f, a1 * m1.x + a2 * m2.x + a3 * m3.x, a1 * m1.y + a2 * m2.y + a3 * m3.y,
                                 a1 * m1.z + a2 * m2.z + a3 * m3.z, v(4));
            demande(f, TactionFenetreVolfig::empileVueHistorique);
            break;
        }
        case 154: {
            TdemandeFenetreVolfig d;
            d.action = TactionFenetreVolfig::tourneVueVersDirection;
            const double etapes = commun::arrondiDemiPair(v(4));
            // The rounded step count is held within 16 bits before the conversion: -2 gives 0 and
            // 70000 gives 65535.
            d.fois = static_cast<std::uint16_t>(std::clamp(etapes, 0.0, 65535.0));
            d.direction = {v(1), v(2), v(3)};
            f.fenetre.etat.demandesFenetre.push_back(d);
            // Queued behind the turn, so that the requests are met in that order and the history
            // entry follows the turn.
            demande(f, TactionFenetreVolfig::empileVueHistorique);
            break;
        }
        case 196:
            // Two zero values return to the ordinary projection; any other pair sets the oblique
            // one. In both cases a turn by angle 0 follows, which leaves the direction of view
            // unchanged.
            if (v(1) == 0 && v(2) == 0) {
                if (f.projectionOblique != 0) f.projectionOblique = 0;
                tourneVueEtRedessine(f, 1, 0, 0, 0);
                miseAJourMenus(f);
            } else {
                // The menus change when the mode is entered, not when its parameters alone do. The
                // request is just queued, so it may come before the flag is set.
                if (f.projectionOblique == 0) miseAJourMenus(f);
                f.projectionOblique = 1;
                f.parametresObliques = {v(1), v(2)};
                tourneVueEtRedessine(f, 1, 0, 0, 0);
            }
            break;
        default: break;
    }
}

}  // namespace

void videTicksFigure(const TfigureVolfig& f) {
    const HWND w = fenetreFigure(f);
    if (w == nullptr) return;
    MSG m;
    // Removes every waiting timer message of the window, whatever its id, so a tick of the clock
    // can go too; a timer still set will send others.
    while (PeekMessageA(&m, w, WM_TIMER, WM_TIMER, PM_REMOVE) != FALSE) {
    }
}

bool uneRepetitionTourne(const TfigureVolfig& f) {
    // A zero flag answers at once without looking at the objects, so it must not be cleared while
    // a repetition still has to be found through this function.
    if (f.repetitionsEnCours == 0) return false;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        if (estRepetition(f, n) && f.objets[static_cast<std::size_t>(n)].debutCellules != 0) return true;
    return false;
}

void executeCommande(TfigureVolfig& f, std::uint8_t n) {
    // Numbers that are out of range or belong to something other than a command are ignored, so
    // lists may hold any object.
    if (n < premierObjetUtilisateur || n > f.nombreObjets || f.objets[n].genre != G::commande) return;
    switch (f.objets[n].construction) {
        case 22: basculeRepetition(f, n); break;
        case 61: iteration(f, n); break;
        case 62: dessinEnBloc(f, n); break;
        case 63: dessinParEtapes(f, n); break;
        case 64: traces(f, n, true); break;
        case 72: traces(f, n, false); break;
        case 65: affecteValeurs(f, n); break;
        case 66: positionsMemorisees(f, n); break;
        case 67: valeursAleatoires(f, n); break;
        case 73: if (const std::uint8_t p = parent1(f, n); p != 0 && p <= f.nombreObjets) choisitMobile(f, p); break;
        case 76:
            if (f.modeTrace == 0 && f.traceALaDemande == 0) break;
            quitteModeTrace(f);
            miseAJourMenus(f);
            break;
        case 127:
            // The window is the dialogs layer's: asked of it as data.
            vcl::demandeAnnexe({vcl::TgenreDemandeAnnexe::tableauValeurs, identiteFigure(f), n, nullptr});
            break;
        case 145: case 149: case 154: case 169: case 196: commandeVue(f, n); break;
        default: break;
    }
}

void executeListeCommandes(TfigureVolfig& f, const std::vector<std::uint8_t>& liste) {
    const FigureSuivie suivie(f);
    const TsuiviNumeros suivi;
    for (std::uint8_t c : liste) {
        if (suivie.perdue()) return;
        // The list keeps the numbers it was made with, and each is translated just before use: if
        // running 12 moved object 14 to 17, the next call gets 17.
        executeCommande(f, suivi(c));
    }
}

bool executeCommandesTouche(TfigureVolfig& f, std::uint8_t touche) {
    const std::vector<std::uint8_t> liste = commandesDeTouche(f, touche);
    if (liste.empty()) return false;
    // Marked before the commands run, since the figure may be gone when they return. False above
    // tells the caller that the key has no command here.
    f.modifiee = 1;
    executeListeCommandes(f, liste);
    return true;
}

bool avanceRepetition(TfigureVolfig& f, std::uint32_t t) {
    // True means that the tick was a repetition's and has been dealt with. One whose repetition
    // has gone stops its timer; one whose id is not in the table is left to the caller with false.
    if (t > static_cast<std::uint32_t>(f.nombreObjets) || !repetitionEnCours(f, static_cast<int>(t))) {
        const HWND w = fenetreFigure(f);
        if (!timerPerime(w, t)) return false;
        tueTimer(w, static_cast<std::uint16_t>(t));
        f.repetitionsEnCours = uneRepetitionTourne(f) ? 1 : 0;
        return true;
    }
    // Needed besides the tracker of the list below, which ends with that list, whereas the
    // repetition's own number is looked up afterwards.
    const TsuiviNumeros suivi;
    const auto r = static_cast<std::uint8_t>(t);
    const std::vector<std::uint8_t> liste = parentsCommande(f, r);
    for (std::uint8_t c : liste)
        if (c != r && repetitionEnCours(f, c)) return true;
    const FigureSuivie suivie(f);
    executeListeCommandes(f, liste);
    if (suivie.perdue()) return true;
    const std::uint8_t ici = suivi(r);
    if (!estRepetition(f, ici)) return true;
    ecritValeur(f, ici, 3, valeur3(f, ici) + 1);
    // The test follows the commands: with value 1 at 5, the fifth counted tick brings the counter
    // to 5 and stops the timer, and with 0 the list still runs once. The commands may have stopped
    // the repetition themselves, hence the second condition.
    if (valeur3(f, ici) >= valeur1(f, ici) && f.objets[ici].debutCellules != 0) arreteRepetition(f, ici);
    return true;
}

void arreteTousLesTemps(TfigureVolfig& f) {
    const HWND w = fenetreFigure(f);
    if (f.tempsActif != 0 && fenetreCible(f)) {
        if (w != nullptr) KillTimer(w, commun::timerHorloge);
        f.tempsActif = 0;
        miseAJourMenus(f);
    }
    if (f.repetitionsEnCours != 0) {
        for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
            TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
            if (!estRepetition(f, n) || o.debutCellules == 0) continue;
            tueTimer(w, o.debutCellules);
            o.debutCellules = 0;
        }
    }
    f.repetitionsEnCours = 0;
    // Done after all the timers are killed, since ticks already queued would otherwise still
    // arrive.
    videTicksFigure(f);
    miseAJourMenus(f);
}

}  // namespace volfig

using namespace volfig;

void FX_STDCALL VXExecuteCommande(std::int16_t numeroFigure, const char* nom) {
    commun::appelGarde([&] {
        TfigureVolfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || nom == nullptr) return;
        // At most 10 characters are read, so a field filled to its end needs no closing zero, and
        // a longer name is searched by its first 10.
        const std::string_view texte(nom, ::strnlen(nom, longueurNomCommande));
        const std::uint8_t n = chercheObjetParNom(*f, texte, G::commande);
        if (n == 0) return;
        // As any command, it first ends the view's animated turn at its target.
        termineTourAnime(*f);
        const FigureSuivie suivie(*f);
        executeCommande(*f, n);
        // The requests queued by the command lie in the figure's own record, so they are carried
        // out if that record is still there.
        if (!suivie.perdue()) appliqueDemandesFenetre(*f);
    });
}
