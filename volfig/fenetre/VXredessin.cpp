/*
 * Keeps a figure's drawing in step with its objects, in stages that must run in order: object
 * values are computed, 3D records rebuilt from them, screen data prepared from the records, then
 * the figure repainted. After a move, the entry points do the first stages for the objects
 * concerned and hand over to one shared template, which decides between rebuilding the screen data
 * of every drawable object and that of a chosen few. Sets of object numbers carry the work from
 * stage to stage and grow on the way, as dependants, stuck points and bounded objects join.
 * Toggles and trace modes change a flag or style in the figure first, then rebuild what depends on
 * it.
 */
#include "volfig/fenetre/VXredessin.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "commun/GardeExport.h"
#include "volfig/langage/VXsuppression.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/ecran/VXpreDessins.h"
#include "volfig/ecran/VXtraces.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/fenetre/VXecranObjets.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXprimitivesDessin.h"
#include "volfig/fenetre/VXtailleFenetre.h"

namespace volfig {

namespace {

// The construction number of the points that colleAuxPointsDeplaces may move; their values 1 to 3
// are written as coordinates there.
constexpr TnumeroConstruction pointLibreEspace = 132;
constexpr int commandeNomsPoints = 80;
constexpr int commandeRepere = 178;
constexpr int styleCacher = 45, styleMontrer = 46;

// The values of a free object that are its parameters (1-based), by its
// construction.
std::vector<int> parametres(TnumeroConstruction c) {
    // Writer and reader of sets both walk these lists, so their order fixes the layout of the flat
    // value vector. With object 12 of construction 2 and object 15 of construction 132, entries 0
    // to 2 go to values 4, 5, 6 of object 12 and entries 3 to 5 to values 1, 2, 3 of object 15. A
    // construction not listed takes no entry.
    switch (c) {
        case 1: case 3: case 4: case 5: case 6: case 7: case 44: case 45: return {4};
        case 2: return {4, 5, 6};
        case 74: case 75: return {1};
        case pointLibreEspace: return {1, 2, 3};
        case 148: case 189: case 206: return {4, 5};
        default: return {};
    }
}

bool contientVal(const TfigureVolfig& f, int n) {
    return secondMotNomObjet(f, static_cast<std::uint8_t>(n)).vue().find("val(") != std::string_view::npos;
}

bool dessinable(const TfigureVolfig& f, int n) {
    return genreObjetDansTable(f.objets[static_cast<std::size_t>(n)].construction);
}

// True when an object of the set drives one of the colour components. Such an object needs new
// screen data although its geometry did not move; number 0 means that no object drives the
// component.
bool couleurPiloteeDans(const TobjetVolfig& o, const TensembleObjets& m) {
    for (std::uint8_t p : {o.style.objetRouge, o.style.objetVert, o.style.objetBleu})
        if (p != 0 && m.test(p)) return true;
    return false;
}

// The 3D record comes first because the screen data is prepared from it. Nothing is repainted
// here: callers rebuild several objects, then repaint once.
void reconstruitObjet(TfigureVolfig& f, int n) {
    preDessineObjet(f, n);
    prepareDessinObjet(f, n);
}

void prepareTousLesDessins(TfigureVolfig& f) {
    for (int n = premierObjetDessine; n <= f.nombreObjets; ++n)
        if (dessinable(f, n)) prepareDessinObjet(f, n);
}

// Once the 3D records of what moved were rebuilt (and the isolated plane
// recomputed with them): the screen data brought up to date, then the
// repaint. A move of the isolated plane changes which objects lie in it,
// and an opaque surface that changed the hidden parts, of objects that did
// not move: every object's screen data is rebuilt then. Otherwise only the
// objects the caller chooses, and the last trace items.
template <class Choisi>
void redessineApresPreDessin(TfigureVolfig& f, Choisi choisi) {
    // Both fields are needed: a plane isolated but unmoved falls through to the selective branch
    // at the end, even when solids changed, since the hidden-part branch requires that no plane be
    // isolated.
    if (f.planIsole != 0 && f.planIsoleModifie != 0) {
        projetteTraces(f);
        prepareTousLesDessins(f);
        rafraichitFigure(f);
        return;
    }
    if (f.solidesModifies != 0 && f.planIsole == 0) {
        // The masking solids are prepared before any object's screen data, whose hidden pieces
        // depend on them.
        prepareSolidesMasquants(f);
        projetteTraces(f);
        prepareTousLesDessins(f);
    } else {
        // The caller's choice counts in this branch alone; the two above rebuild every drawable
        // object whatever it answers.
        projetteDerniereTrace(f);
        for (int n = premierObjetDessine; n <= f.nombreObjets; ++n)
            if (dessinable(f, n) && choisi(n)) prepareDessinObjet(f, n);
    }
    rafraichitFigure(f);
    f.modifiee = 1;
}

// A displayed "val(" that is shown: its text follows every move.
bool valeurAffichee(const TfigureVolfig& f, int n) {
    return contientVal(f, n) && objetVisible(f.objets[static_cast<std::size_t>(n)].style);
}

}  // namespace

void recalculeEtRedessineFigure(TfigureVolfig& f) {
    // The old 3D records and screen data are released before the recomputation makes new ones.
    // Either store may not exist yet, hence the two tests.
    if (f.tableDessins != nullptr)
        for (int n = premierObjetDessine; n <= f.nombreObjets; ++n)
            rendsDessin3D(*f.tableDessins, f.tableDessins->reference(n));
    if (f.fenetre.blocDessin != nullptr) libereDessinsObjets(*f.fenetre.blocDessin);
    recalculeFigureEtDessins(f);
    rafraichitFigure(f);
}

// Relies on the bit 9 marks the caller left on moved objects. An unmarked object is still
// refreshed when it shows a "val(" text or when an object driving its colour is marked.
void redessineObjetsModifies(TfigureVolfig& f) {
    preDessineModifies(f);
    redessineApresPreDessin(f, [&f](int n) {
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        if (etatBit9(o) || valeurAffichee(f, n)) return true;
        for (std::uint8_t p : {o.style.objetRouge, o.style.objetVert, o.style.objetBleu})
            if (p != 0 && etatBit9(f.objets[p])) return true;
        return false;
    });
}

void redessineMouvement(TfigureVolfig& f, const TensembleObjets& ensemble) {
    preDessineEnsemble(f, ensemble);
    redessineApresPreDessin(f, [&](int n) {
        return ensemble.test(static_cast<std::size_t>(n)) ||
               couleurPiloteeDans(f.objets[static_cast<std::size_t>(n)], ensemble) || valeurAffichee(f, n);
    });
}

// The set grows during the walk: a point moved here can pull along a higher-numbered point stuck
// to it in the same pass, but a lower-numbered one already passed is not visited again.
void colleAuxPointsDeplaces(TfigureVolfig& f, TensembleObjets& m, std::uint8_t sauf) {
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        const auto p = static_cast<std::uint8_t>(n);
        const TobjetVolfig& o = f.objets[p];
        const std::uint8_t t = o.pointColle;
        if (p == sauf || o.construction != pointLibreEspace || t == 0 || !m.test(t) || f.objets[t].indefini != 0)
            continue;
        if (pointsConfondus(f, p, t)) continue;
        const double sauve[3] = {valeur1(f, p), valeur2(f, p), valeur3(f, p)};
        // The dependants are gathered without the point itself, whose values are written directly;
        // the same set serves the trial and, if that fails, the way back.
        TensembleObjets d;
        d.set(p);
        ajouteDependants(f, d);
        d.reset(p);
        ecritValeurs(f, p, 1, {valeur1(f, t), valeur2(f, t), valeur3(f, t)});
        // One pass in increasing number, which gives right values only if objects are numbered
        // after those they are built on.
        const auto recalcule = [&] {
            for (int k = premierObjetUtilisateur; k <= f.nombreObjets; ++k)
                if (d.test(static_cast<std::size_t>(k))) calculeObjet(f, static_cast<std::uint8_t>(k));
        };
        recalcule();
        // Tested again because recomputing the dependants may have moved the target. If p is at
        // (0,0,0) and t is the midpoint of p and (4,0,0), p goes to (2,0,0), t then moves to
        // (3,0,0), and p is put back at the origin.
        if (f.objets[t].indefini == 0 && pointsConfondus(f, p, t)) {
            m |= d;
            m.set(p);
        } else {
            ecritValeurs(f, p, 1, {sauve[0], sauve[1], sauve[2]});
            recalcule();
        }
    }
}

// The set is taken by value: it is widened at nearly every step below, and the caller's copy stays
// as it was.
int metAjourDependants(TfigureVolfig& f, TensembleObjets m) {
    if (m.none()) return 1;
    ajouteDependants(f, m);
    // Shown displays containing "val(" join before the computation, so that their values are
    // recomputed too, even without a declared dependence on what moved.
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        if (!m.test(static_cast<std::size_t>(n)) && o.genre == TgenreObjet::affichage && valeurAffichee(f, n))
            m.set(static_cast<std::size_t>(n));
    }
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        if (m.test(static_cast<std::size_t>(n))) calculeObjet(f, static_cast<std::uint8_t>(n));
    colleAuxPointsDeplaces(f, m, 0);
    // Cleared before the records are rebuilt, so that a change of solids seen later by
    // redessineApresPreDessin was noted during this update.
    f.solidesModifies = 0;
    if (f.planIsole != 0) calculePlanIsole(f);
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        if (!dessinable(f, n)) continue;
        // An object bounded by a convex one is rebuilt when that one moved, even if it is no
        // dependant. It then joins the set, so that its screen data follows and objects bounded by
        // it, further on, are caught as well.
        const std::uint8_t limite = f.objets[static_cast<std::size_t>(n)].convexeLimitant;
        if (m.test(static_cast<std::size_t>(n)) || (limite != 0 && m.test(limite))) {
            preDessineObjet(f, n);
            m.set(static_cast<std::size_t>(n));
        }
    }
    prepareTraces(f);
    // Points whose shown name contains "val(" join only now: their text changes but not their
    // position, so they need new screen data and no new 3D record.
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        if (!m.test(static_cast<std::size_t>(n)) && o.genre == TgenreObjet::point && valeurAffichee(f, n))
            m.set(static_cast<std::size_t>(n));
    }
    calculeZonesDessin(f);
    redessineApresPreDessin(f, [&](int n) {
        return n >= premierObjetUtilisateur &&
               (m.test(static_cast<std::size_t>(n)) || couleurPiloteeDans(f.objets[static_cast<std::size_t>(n)], m));
    });
    // Needed here because redessineApresPreDessin returns before setting it when the isolated
    // plane moved.
    f.modifiee = 1;
    return 0;
}

bool affecteValeursEnsemble(TfigureVolfig& f, const TensembleObjets& s, const std::vector<double>& valeurs,
                            bool miseAJourComplete) {
    if (s.none()) return true;
    // Counted first: a set needing more values than the 39 of the walk, or
    // than given, is refused whole, so that no written value is left with
    // stale dependants.
    std::size_t besoin = 0;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        if (s.test(static_cast<std::size_t>(n)))
            besoin += parametres(f.objets[static_cast<std::size_t>(n)].construction).size();
    // Thirteen free points in space need 13 × 3 = 39 values and pass; a fourteenth makes 42 and
    // nothing is written. Values given beyond the need are ignored.
    if (besoin > nombreMaxValeursEnsemble || besoin > valeurs.size()) return false;
    std::size_t k = 0;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        if (!s.test(static_cast<std::size_t>(n))) continue;
        for (int j : parametres(f.objets[static_cast<std::size_t>(n)].construction))
            ecritValeur(f, static_cast<std::uint8_t>(n), j, valeurs[k++]);
    }
    if (miseAJourComplete) {
        metAjourDependants(f, s);
    } else {
        // The closure includes the set itself. Unlike the full update, this path neither moves
        // stuck points nor touches any drawing data, so the caller must see to the redraw.
        TensembleObjets ferme = s;
        ajouteDependants(f, ferme);
        for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
            if (ferme.test(static_cast<std::size_t>(n))) calculeObjet(f, static_cast<std::uint8_t>(n));
    }
    return true;
}

std::vector<double> valeursEnsemble(const TfigureVolfig& f, const TensembleObjets& s) {
    std::vector<double> v;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        if (!s.test(static_cast<std::size_t>(n))) continue;
        for (int j : parametres(f.objets[static_cast<std::size_t>(n)].construction)) {
            // The limit can fall inside an object: after 38 values, a free point in space gives
            // only its first coordinate. Such a set is too large for affecteValeursEnsemble, which
            // refuses it.
            if (static_cast<int>(v.size()) >= nombreMaxValeursEnsemble) return v;
            v.push_back(valeur(f, static_cast<std::uint8_t>(n), j));
        }
    }
    return v;
}

void fenetreRedimensionnee(TfigureVolfig& f) {
    litTailleFenetre(f);
    // The 3D records are skipped only in permanent tracing; when the on-demand flag is set as
    // well, they are rebuilt. The new size is read first in both cases.
    if (!(f.modeTrace != 0 && f.traceALaDemande == 0)) {
        preDessineTout(f);
        prepareSolidesMasquants(f);
    }
    construitDessinsFigure(f);
    rafraichitFigure(f);
}

void fixeHauteurAffichages(TfigureVolfig& f, std::int32_t hauteur) {
    if (placeHauteurZoneAffichages(f, hauteur)) recalculeEtRedessineFigure(f);
}

void deplaceAffichage(TfigureVolfig& f, int objet, std::int32_t x, std::int32_t y) {
    if (f.fenetre.blocDessin == nullptr || objet < premierObjetDessine || objet > nombreMaxObjets) return;
    TdessinEcran* d = f.fenetre.blocDessin->dessinsObjets[static_cast<std::size_t>(objet)].get();
    if (d == nullptr || d->classe != TclasseDessin::affichage) return;
    // The lower bound is applied last and wins when the display is wider than the window. With a
    // window of 800 and a width of 120, x = 750 becomes 680 and x = -5 becomes 2; with a window of
    // 100, x is 2.
    x = std::max(2, std::min(x, f.fenetre.largeurFenetre - d->largeur));
    y = std::max(1, std::min(y, f.hauteurZoneAffichage - d->hauteur));
    if (x == d->x && y == d->y) return;
    d->x = x;
    d->y = y;
    f.modifiee = 1;
    rafraichitFigure(f);
}

void redimensionneDoubleCadre(TfigureVolfig& f, std::int32_t x, std::int32_t y, int cote) {
    if (placeCoteDoubleCadre(f, x, y, cote)) recalculeEtRedessineFigure(f);
}

bool basculeNomsPoints(TfigureVolfig& f) {
    if (!f.commandesAutorisees.test(commandeNomsPoints)) return false;
    f.nomsPointsAffiches = f.nomsPointsAffiches != 0 ? 0 : 1;
    for (int n = premierObjetDessine; n <= f.nombreObjets; ++n) {
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        if (o.genre == TgenreObjet::point && objetVisible(o.style) && styleSansBit11(o.style)) reconstruitObjet(f, n);
    }
    rafraichitFigure(f);
    f.modifiee = 1;
    return true;
}

int basculeAffichageRepere(TfigureVolfig& f) {
    if (!f.commandesAutorisees.test(commandeRepere)) return 0;
    // The style of object 1 holds the state of the toggle, so each call reads what the previous
    // one left; the objects rebuilt for it are 7 to 10.
    TstyleObjet& s = f.objets[1].style;
    appliqueCommandeStyle(s, objetVisible(s) ? styleCacher : styleMontrer);
    for (int n = 7; n <= 10; ++n) reconstruitObjet(f, n);
    f.modifiee = 1;
    rafraichitFigure(f);
    return 1;
}

void basculeGrandsCaracteres(TfigureVolfig& f) {
    f.grandsCaracteres = f.grandsCaracteres != 0 ? 0 : 1;
    recalculeEtRedessineFigure(f);
}

void marqueObjetsTraces(TfigureVolfig& f) {
    if (f.selectionTrace.none()) return;
    for (int n = 1; n <= f.nombreObjets; ++n)
        if (f.selectionTrace.test(static_cast<std::size_t>(n)))
            fixeStyleBit12(f.objets[static_cast<std::size_t>(n)].style, true);
}

// The trace table and the projected traces are emptied together, so that no old screen trace
// outlives the items it came from.
void demarreTraces(TfigureVolfig& f, bool marquer) {
    creeTableTraces(f.tableTraces);
    if (f.fenetre.blocDessin != nullptr)
        for (auto& t : f.fenetre.blocDessin->tracesEcran) t.clear();
    if (marquer) marqueObjetsTraces(f);
}

// Marks are cleared on every user object rather than on the current selection, which may differ
// from the one marked. The selection itself is kept, so a trace mode can be entered again with it.
void arreteTraces(TfigureVolfig& f) {
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        fixeStyleBit12(f.objets[static_cast<std::size_t>(n)].style, false);
    libereTableTraces(f.tableTraces);
    if (f.fenetre.blocDessin != nullptr)
        for (auto& t : f.fenetre.blocDessin->tracesEcran) t.clear();
    rafraichitFigure(f);
}

void entreModeTrace(TfigureVolfig& f) {
    if (f.modeTrace != 0 || f.selectionTrace.none()) return;
    f.modeTrace = 1;
    demarreTraces(f, true);
}

// No object is marked on entry, unlike in the permanent mode: marking is left to a later call of
// marqueObjetsTraces.
void entreModeTraceALaDemande(TfigureVolfig& f) {
    if (f.traceALaDemande != 0 || f.selectionTrace.none()) return;
    f.traceALaDemande = 1;
    demarreTraces(f, false);
}

void quitteModeTrace(TfigureVolfig& f) {
    if (f.modeTrace == 0 && f.traceALaDemande == 0) return;
    // Both flags are cleared before arreteTraces, whose repaint must already find the figure out
    // of trace mode.
    f.modeTrace = 0;
    f.traceALaDemande = 0;
    arreteTraces(f);
}

}  // namespace volfig

using namespace volfig;

void FX_STDCALL VXRedessineBrutal(std::int16_t numeroFigure) {
    commun::appelGarde([&] {
        // A number that matches no figure does nothing.
        if (TfigureVolfig* f = figureDeNumero(numeroFigure)) recalculeEtRedessineFigure(*f);
    });
}
