/*
 * Carries out the commands built into a figure: showing and hiding, traces, assignments, zoom,
 * iterated copies and timed repetitions. executeCommande picks the routine by the command's
 * construction; a key reaches it through executeCommandesTouche and a timer tick through
 * executeTimerObjet, both by way of executeCommandesSuivies, which stops once the figure is lost.
 * A command's operands are its parents, values and codes, laid out differently from one command to
 * another. The routines share the trace mode, the set of running repetitions and the animation
 * flag, and ask the window layer for redraws, timers and menus.
 */
#include "flatfig/langage/FXcommandesObjets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "commun/EnteteProgramme.h"
#include "commun/Messages.h"
#include "commun/baseProc.h"
#include "flatfig/langage/FXnomsObjets.h"
#include "flatfig/langage/FXparametresObjetLibre.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXcodesFigure.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXensembles.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXmobile.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;
namespace {

namespace k = constructions;

constexpr TnumeroConstruction repetition = 22, iteration = 61, dessinBloc = 62, dessinEtapes = 63,
                              valeursAffectees = 65, positionsMemorisees = 66, affectationHasard = 67,
                              pilotageClavier = 73, quitteTrace = 76, zoomPoint = 172;
constexpr int styleCacher = 40, styleMontrer = 41;
// The zoom a command may reach.
constexpr double zoomMin = 1e-10, zoomMax = 1e10;
// Random integers are drawn only over intervals within these ends.
constexpr double borneHasardEntier = 30000;

// Indexes without a check: a must come from the figure's own lists or have passed objetExiste.
TobjetFlatfig& objet(TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }
const TobjetFlatfig& objet(const TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }
// j counts from 1 within the object's own run of values: with premiereValeur 10, j = 3 reaches
// f.valeurs[12]. j is not checked against nombreValeurs, so callers must know the layout of the
// construction.
double& valeur(TfigureFlatfig& f, int a, int j) {
    return f.valeurs[static_cast<std::size_t>(objet(f, a).premiereValeur + j - 1)];
}
bool objetExiste(const TfigureFlatfig& f, int n) { return n >= 1 && n <= f.nombreObjets; }
bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

// The parents of object n in list order.
std::vector<int> parents(const TfigureFlatfig& f, int n) {
    std::vector<int> liste;
    for (int j = 1; j <= objet(f, n).nombreParents; ++j) liste.push_back(parentNumero(f, n, j));
    return liste;
}

// Order and duplicates are lost; 0 or a number beyond the set is dropped rather than refused.
TensembleObjets ensembleDe(const std::vector<int>& liste) {
    TensembleObjets e;
    for (int a : liste)
        if (a > 0 && a < nombreEntreesObjets) e.set(static_cast<std::size_t>(a));
    return e;
}

void menus(TfigureFlatfig& f) { demandeActionFenetre(f, TactionFenetreFigure::miseAJourMenus); }

// The records of objects whose visibility changed: rebuilt and shown when
// the figure draws into its own window; otherwise (it draws into its host's
// window) the whole view is rebuilt.
void redessine(TfigureFlatfig& f, const TensembleObjets& e) {
    if (fenetreFigure(f) != nullptr && fenetreFigure(f) == f.fenetre.fenetreDessin)
        demandeRedessinEnsemble(f, TactionFenetreFigure::redessineEnsemble, e);
    else
        demandeActionFenetre(f, TactionFenetreFigure::recalculeVue);
}

// The objects of a set changed their parameters: recomputed with their
// dependants now, their redraw asked.
void metAJour(TfigureFlatfig& f, const TensembleObjets& e) {
    demandeRedessinEnsemble(f, TactionFenetreFigure::redessineDependants, recalculeEnsemble(f, e));
}

bool cache(const TobjetFlatfig& o) { return (o.style.motStyle & styleCache) != 0; }

// Shows an object, recomputing a curve, which is not sampled while hidden.
void montre(TfigureFlatfig& f, int a) {
    // The hidden bit must go first, or calculeObjet would still find the curve hidden and leave it
    // unsampled.
    appliqueCommandeStyle(objet(f, a).style, styleMontrer);
    if (objet(f, a).genre == TgenreObjet::courbe) calculeObjet(f, a);
}

// Each object is switched from its own state, not to a common one: a visible A and a hidden B
// become a hidden A and a visible B.
void dessinEnBloc(TfigureFlatfig& f, int c) {
    if (enModeTrace(f)) return;
    const std::vector<int> liste = parents(f, c);
    for (int a : liste) {
        if (cache(objet(f, a)))
            montre(f, a);
        else
            appliqueCommandeStyle(objet(f, a).style, styleCacher);
    }
    redessine(f, ensembleDe(liste));
}

// Each run shows the first hidden object of the list and stops there; a run that finds none hides
// them all. With three hidden objects, three runs show them one by one and the fourth hides the
// lot.
void dessinParEtapes(TfigureFlatfig& f, int c) {
    if (enModeTrace(f)) return;
    const std::vector<int> liste = parents(f, c);
    for (int a : liste) {
        if (!cache(objet(f, a))) continue;
        montre(f, a);
        redessine(f, ensembleDe({a}));
        return;
    }
    for (int a : liste) appliqueCommandeStyle(objet(f, a).style, styleCacher);
    redessine(f, ensembleDe(liste));
}

void commandeTrace(TfigureFlatfig& f, int c, bool aLaDemande) {
    if (enModeTrace(f)) return;
    // Filled before entreModeTraceFigure is called, because that function does not enter the mode
    // with an empty selection.
    f.selectionTrace = ensembleDe(parents(f, c));
    f.selectionTrace.reset(0);
    entreModeTraceFigure(f, aLaDemande);
}

// The targets of an assignment with, for each, its source point or the
// number of its expression.
struct Tcible {
    int objet = 0;
    int source = 0;      // a point's source point
    int expression = 0;  // another object's expression, 1-based
};

// The parents hold the targets first, then one source point for each target that is a point; the
// other targets take the command's expressions in turn. Results are gathered before any target is
// written, so a failed evaluation leaves the targets' values as they were.
void affecteValeursCommande(TfigureFlatfig& f, int c) {
    const std::vector<int> liste = parents(f, c);
    // Each target brings either a source point or an expression, so parents plus codes make twice
    // the targets. Two points and one number give 5 parents and 1 code: (5 + 1) / 2 = 3 targets,
    // and the sources start at index 3.
    const int nombreCibles = (static_cast<int>(liste.size()) + objet(f, c).nombreCodes) / 2;
    std::vector<Tcible> cibles;
    int source = nombreCibles, expression = 0;
    for (int i = 0; i < nombreCibles && i < static_cast<int>(liste.size()); ++i) {
        Tcible t{liste[static_cast<std::size_t>(i)]};
        if (objet(f, t.objet).genre == TgenreObjet::point) {
            if (source >= static_cast<int>(liste.size())) return;
            t.source = liste[static_cast<std::size_t>(source++)];
        } else {
            t.expression = ++expression;
            if (expression > objet(f, c).nombreCodes || expression > objet(f, c).nombreValeurs) return;
        }
        cibles.push_back(t);
    }
    if (cibles.empty()) return;
    // Taken before the sort, while back() is still the last target in the command's own order.
    f.dernierLibreBouge = static_cast<std::uint8_t>(cibles.back().objet);
    // ecritParametresEnsemble receives a set, which carries no list order, so the parameters are
    // packed by increasing object number.
    std::sort(cibles.begin(), cibles.end(), [](const Tcible& a, const Tcible& b) { return a.objet < b.objet; });
    TlisteParametres parametres{};
    int place = 1;
    TensembleObjets ensemble;
    for (const Tcible& t : cibles) {
        // A target named twice takes its place once; a second batch of parameters would shift
        // those of the objects after it.
        if (ensemble.test(static_cast<std::size_t>(t.objet))) continue;
        double x = 0, y = 0;
        if (t.source != 0) {
            x = valeur1(f, t.source);
            y = valeur2(f, t.source);
        } else {
            // The command's own flag tells whether its expression could be
            // evaluated: a failure assigns nothing at all.
            TobjetFlatfig& commande = objet(f, c);
            const bool indefiniAvant = commande.indefini;
            const TnumeroPhrase erreurAvant = commande.erreur;
            // Cleared so that the flag read after the evaluation comes from this expression alone.
            // The command's former flag and error are put back whether it succeeds or not.
            commande.indefini = false;
            x = calculeExpressionObjet(f, c, t.expression, t.expression);
            const bool echec = commande.indefini;
            commande.indefini = indefiniAvant;
            commande.erreur = erreurAvant;
            if (echec) return;
        }
        double p1 = 0, p2 = 0;
        TnumeroPhrase erreur = 0;
        // Turns the wished position or value into the target's free parameters. y is passed before
        // x, and stays 0 for a target that takes an expression.
        calculeParametresObjetLibre(f, t.objet, p1, erreur, p2, y, x);
        if (erreur != 0) return;
        const TnumeroConstruction construction = objet(f, t.objet).construction;
        const bool deux = construction == k::pointLibreCoordonneesEntieres || construction == k::pointLibre ||
                          construction == k::pointLibreDansCadre;
        // Places start at 1. A target with two parameters needs place and place + 1, so it is
        // refused when just the last place is left, where a single parameter would still fit.
        if (place + (deux ? 1 : 0) > dernierePlaceParametres) return;
        parametres[static_cast<std::size_t>(place++)] = p1;
        if (deux) parametres[static_cast<std::size_t>(place++)] = p2;
        ensemble.set(static_cast<std::size_t>(t.objet));
    }
    if (!ecritParametresEnsemble(f, ensemble, parametres)) return;
    metAJour(f, ensemble);
    signaleMouvementMobile(f, TcauseMouvement::affectationsDirectes);
}

// Replays the command's values as one stream over its parents in list order, each taking as many
// as its construction needs. A free point followed by a free integer reads values 1 and 2 for the
// point and 3 for the integer, so a changed count would misalign all that follows.
void restaurePositionsMemorisees(TfigureFlatfig& f, int c) {
    if (enModeTrace(f)) return;
    const std::vector<int> liste = parents(f, c);
    const int nombre = objet(f, c).nombreValeurs;
    int lu = 0;
    // The next stored value; false past the command's values.
    const auto suivante = [&](double& v) {
        if (lu >= nombre) return false;
        v = valeurN(f, c, ++lu);
        return true;
    };
    // Writes as it reads: an object with two parameters keeps the first new one if the stream ends
    // between them.
    const auto range = [&](int a, int premier, int compte) {
        for (int j = 0; j < compte; ++j) {
            double v = 0;
            if (!suivante(v)) return false;
            valeur(f, a, premier + j) = v;
        }
        return true;
    };
    for (int a : liste) {
        bool complet = true;
        if (a == objetRepere) {
            double z = 0, dx = 0, dy = 0;
            // The three values are consumed even when z is then refused, which keeps the stream
            // aligned for the next parent. A zoom of 0 or below leaves the view as it was.
            complet = suivante(z) && suivante(dx) && suivante(dy);
            if (complet && z > 0) {
                f.zoom = z;
                f.decalageX = dx;
                f.decalageY = dy;
            }
        } else {
            // The second argument of range is the place of the first free parameter among the
            // object's values, and the third is how many there are. A construction not listed here
            // reads nothing from the stream.
            switch (objet(f, a).construction) {
                case k::pointAbscisseEntiere:
                case k::pointLibreSurSegment:
                case k::pointLibreSurDemiDroite:
                case k::pointLibreSurDroite:
                case k::pointLibreSurCercle:
                case k::pointLibreSurArc: complet = range(a, 3, 1); break;
                case k::pointLibreCoordonneesEntieres:
                case k::pointLibreDansCadre: complet = range(a, 3, 2); break;
                case k::entierLibreIntervalle:
                case k::reelLibreIntervalle: complet = range(a, 4, 1); break;
                case k::reelLibre:
                case k::entierLibre: complet = range(a, 1, 1); break;
                case k::pointLibre: complet = range(a, 1, 2); break;
                default: break;
            }
        }
        // Objects already restored keep their new values, and the recomputation below still covers
        // the whole list.
        if (!complet) break;
    }
    if (liste.empty()) return;
    f.dernierLibreBouge = static_cast<std::uint8_t>(liste.back());
    metAJour(f, ensembleDe(liste));
    signaleMouvementMobile(f, TcauseMouvement::affectationsMemorisees);
}

// A random pixel of the drawing below the band of displays, in world coordinates.
void pixelAuHasard(const TfigureFlatfig& f, double& x, double& y) {
    const double r = hasard(), r2 = hasard();
    // For r from 0 to 1 the column stays between 10 and 90 percent of the width, so 50 to 450 for
    // a width of 500. The line does the same within the height left below the band, which is then
    // added back.
    const double colonne = std::nearbyint((0.8 * r + 0.1) * f.largeurDessin);
    const double ligne = std::nearbyint((0.8 * r2 + 0.1) * (f.hauteurDessin - f.hauteurZoneAffichages)) +
                         f.hauteurZoneAffichages;
    x = abscisseEcran(f, colonne);
    y = ordonneeEcran(f, ligne);
}

void affectationAleatoire(TfigureFlatfig& f, int c) {
    const std::vector<int> liste = parents(f, c);
    // An integer variable over too wide an interval refuses the whole
    // command before anything is drawn, so nothing is left half assigned.
    for (int a : liste)
        if (objet(f, a).construction == k::entierLibreIntervalle &&
            (std::fabs(valeur2(f, a)) > borneHasardEntier || std::fabs(valeur3(f, a)) > borneHasardEntier))
            return;
    // Draws go straight into the parents' values, and a single recomputation follows the loop. A
    // parent of another construction is passed over here but still belongs to the recomputed set.
    for (int a : liste) {
        switch (objet(f, a).construction) {
            case k::pointAbscisseEntiere: valeur(f, a, 3) = std::nearbyint(3 * hasard() - 3); break;
            case k::pointLibreCoordonneesEntieres: {
                double x = 0, y = 0;
                pixelAuHasard(f, x, y);
                const int repere = parent1(f, a);
                // The change of frame comes before the rounding; the other way round, the integers
                // would belong to objetRepere and not to the point's own frame.
                if (repere != objetRepere) coordonneesDansRepere(f, repere, x, y, x, y);
                valeur(f, a, 3) = std::nearbyint(x);
                valeur(f, a, 4) = std::nearbyint(y);
                break;
            }
            case k::pointLibreSurSegment:
            case k::pointLibreSurDemiDroite:
            case k::pointLibreSurDroite:
            case k::pointLibreSurArc: valeur(f, a, 3) = hasard(); break;
            case k::pointLibreSurCercle: valeur(f, a, 3) = 2 * std::numbers::pi * hasard(); break;
            case k::entierLibreIntervalle: {
                const double lo = std::min(valeur2(f, a), valeur3(f, a)), hi = std::max(valeur2(f, a), valeur3(f, a));
                // The integer is stored as a fraction of the interval: with ends 2 and 7, a draw
                // of 3 is kept as 3 / 5 = 0.6. Equal ends store 0, which avoids a division by
                // zero. The test before the loop limits hi - lo to 60000, which fits the cast.
                valeur(f, a, 4) = hi == lo ? 0
                                           : hasardEntier(static_cast<std::int32_t>(std::nearbyint(hi - lo)) + 1) /
                                                 (hi - lo);
                break;
            }
            case k::reelLibreIntervalle: valeur(f, a, 4) = hasard(); break;
            case k::pointLibre: {
                double x = 0, y = 0;
                pixelAuHasard(f, x, y);
                valeur(f, a, 1) = x;
                valeur(f, a, 2) = y;
                break;
            }
            case k::pointLibreDansCadre:
                valeur(f, a, 3) = hasard();
                valeur(f, a, 4) = hasard();
                break;
            default: break;
        }
    }
    if (liste.empty()) return;
    f.dernierLibreBouge = static_cast<std::uint8_t>(liste.back());
    metAJour(f, ensembleDe(liste));
    signaleMouvementMobile(f, TcauseMouvement::affectationsAleatoires);
}

void commandePilotageClavier(TfigureFlatfig& f, int c) {
    if (objet(f, c).nombreParents == 0) return;
    // Remembered as well as passed on, because creationIterative has to select it again after
    // renumbering the objects.
    f.objetPiloteClavier = parent1(f, c);
    choisitMobile(f, f.objetPiloteClavier);
}

void commandeZoom(TfigureFlatfig& f, int c) {
    if (enModeTrace(f) || objet(f, c).nombreParents == 0 || objet(f, c).nombreValeurs == 0) return;
    const double zoom = f.zoom * valeur1(f, c);
    // Written as a negated range test so that a NaN product is refused too, since its comparisons
    // are false.
    if (!(zoom >= zoomMin && zoom <= zoomMax)) return;
    const int point = parent1(f, c);
    f.zoom = zoom;
    // Both offsets use the new zoom, with opposite signs on the two axes: a point at (2, 3) with
    // zoom 50 gives -100 and 150.
    f.decalageX = -valeur1(f, point) * zoom;
    f.decalageY = valeur2(f, point) * zoom;
    demandeActionFenetre(f, TactionFenetreFigure::recalculeVue);
}

// ------------------------------------------------------ iterative creation

// What the copies of a list of objects take from each pool.
struct Tbesoins {
    int valeurs = 0, parents = 0, codes = 0, cellules = 0, constantes = 0, octets = 0, objets = 0;
};

// Adds up the demands of the whole list so that placePourCopies can settle them in one test before
// the first append. Constants and program bytes are counted through the code directory, as the
// object itself does not hold them.
Tbesoins besoinsCopies(const TfigureFlatfig& f, const std::vector<int>& aCopier) {
    Tbesoins b;
    for (int a : aCopier) {
        const TobjetFlatfig& o = objet(f, a);
        b.valeurs += o.nombreValeurs;
        b.parents += o.nombreParents;
        b.codes += o.nombreCodes;
        b.cellules += o.nombreCellules;
        for (int j = 0; j < o.nombreCodes; ++j) {
            const TentreeCode& e = f.repertoireCodes[static_cast<std::size_t>(o.premierCode + j)];
            b.constantes += e.nombreConstantes;
            b.octets += e.longueurProgramme;
        }
        ++b.objets;
    }
    return b;
}

// The counters are compared as last places used, so filling a pool exactly to its capacity is
// accepted.
bool placePourCopies(const TfigureFlatfig& f, const Tbesoins& b) {
    return f.valeursUtilisees + b.valeurs <= capaciteValeurs && f.codesUtilises + b.codes <= capaciteCodes &&
           f.parentsUtilises + b.parents <= capaciteParents && f.cellulesUtilisees + b.cellules <= capaciteCellules &&
           f.nombreObjets + b.objets <= dernierObjetUtilisateur &&
           f.constantesUtilisees + b.constantes <= capaciteConstantes &&
           f.octetsCodeUtilises + b.octets <= capaciteOctetsCode;
}

std::string nomDe(const TfigureFlatfig& f, int a) {
    const TobjetFlatfig& o = objet(f, a);
    // Positions count from 1, and 0 stands for no name. A name at position 5 with length 2 needs
    // at least 6 characters of text; one that runs past the end is treated as absent.
    if (o.longueurNom == 0 || o.positionNom == 0 ||
        static_cast<std::size_t>(o.positionNom) + o.longueurNom - 1 > f.texteNoms.size())
        return {};
    return f.texteNoms.substr(o.positionNom - 1u, o.longueurNom);
}

bool nomOccupe(const TfigureFlatfig& f, std::string_view nom, bool vecteur,
               const std::vector<std::string>& reserves) {
    // These names were chosen for earlier copies of the same command and are not in the figure
    // yet; without this test two copies could take the same one.
    if (std::find(reserves.begin(), reserves.end(), nom) != reserves.end()) return true;
    return chercheObjetParNomEcrit(f, vecteur ? "vec(" + std::string(nom) + ")" : std::string(nom)) != 0;
}

// Counts up from the number that ends the name. "A9" tries "A9" itself, which is taken as long as
// its owner exists, then "A10"; "M" has no number and starts at "M1". Returns false when no name
// can be made.
bool nomSuivant(const TfigureFlatfig& f, std::string_view nom, bool vecteur, const std::vector<std::string>& reserves,
                std::string& suivant) {
    std::size_t debut = nom.size();
    while (debut > 0 && nom[debut - 1] >= '0' && nom[debut - 1] <= '9') --debut;
    const std::string racine(nom.substr(0, debut));
    // Leading zeros of the number are not kept: "A09" is followed by "A10".
    std::uint64_t numero = 0;
    if (debut == nom.size()) {
        numero = 1;
    } else {
        for (std::size_t i = debut; i < nom.size(); ++i) {
            numero = numero * 10 + static_cast<std::uint64_t>(nom[i] - '0');
            // Stops long before numero could overflow its 64 bits, however many digits the name
            // has.
            if (numero > 1'000'000'000) return false;
        }
    }
    // The loop ends because numero keeps growing: either a free name turns up or the text gets
    // longer than longueurMaxNomObjet.
    for (;;) {
        suivant = racine + std::to_string(numero);
        // A longer name could not be read back from the figure text.
        if (suivant.size() > longueurMaxNomObjet) return false;
        if (!nomOccupe(f, suivant, vecteur, reserves)) return true;
        ++numero;
    }
}

// Old object number -> copy, for the objects replaced and copied so far.
using Tcorrespondance = std::array<std::uint8_t, nombreEntreesObjets>;

// An entry of 0 means not mapped, and the object then stands for itself, so copies go on sharing
// the parents that are neither replaced nor copied.
std::uint8_t image(const Tcorrespondance& m, int a) {
    const std::uint8_t b = m[static_cast<std::size_t>(a)];
    return b != 0 ? b : static_cast<std::uint8_t>(a);
}

// Appends the copy of object a as the next object, its references mapped.
void copieObjet(TfigureFlatfig& f, int a, const std::string& nom, Tcorrespondance& m) {
    // Appends without testing the capacities, which creationIterative has checked beforehand for
    // the whole list. A reference to an object copied later in the list still leads to the
    // original, since m gains its entry at the end of each copy.
    const int n = f.nombreObjets + 1;
    const TobjetFlatfig source = objet(f, a);
    TobjetFlatfig copie = source;
    if (copie.uniteLongueur != 0) copie.uniteLongueur = image(m, copie.uniteLongueur);
    copie.longueurNom = 0;
    copie.positionNom = 0;
    if (!nom.empty()) {
        // Computed before the name is appended: after 12 characters of text, the new name starts
        // at position 13.
        copie.positionNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
        copie.longueurNom = static_cast<std::uint8_t>(nom.size());
        f.texteNoms += nom;
    }
    copie.premierParent = static_cast<std::uint16_t>(f.parentsUtilises + 1);
    for (int j = 1; j <= source.nombreParents; ++j)
        f.listeParents[static_cast<std::size_t>(++f.parentsUtilises)] = image(m, parentNumero(f, a, j));
    copie.premiereValeur = static_cast<std::uint16_t>(f.valeursUtilisees + 1);
    for (int j = 1; j <= source.nombreValeurs; ++j)
        f.valeurs[static_cast<std::size_t>(++f.valeursUtilisees)] = valeurN(f, a, j);
    // Cells are reserved for the copy, but the contents of the original's cells are not carried
    // over here.
    if (source.nombreCellules != 0) {
        copie.premiereCellule = static_cast<std::uint16_t>(f.cellulesUtilisees + 1);
        f.cellulesUtilisees = static_cast<std::uint16_t>(f.cellulesUtilisees + source.nombreCellules);
    }
    copie.premierCode = static_cast<std::uint16_t>(f.codesUtilises + 1);
    objet(f, n) = copie;
    f.nombreObjets = static_cast<std::uint8_t>(n);
    for (int j = 0; j < source.nombreCodes; ++j) {
        const TentreeCode e = f.repertoireCodes[static_cast<std::size_t>(source.premierCode + j)];
        const int d = ++f.codesUtilises;
        f.repertoireCodes[static_cast<std::size_t>(d)] = TentreeCode{};
        // debutSource counts from 1, whereas the starts of the program and constants index their
        // pools directly. Each piece is taken into its own string or vector, so it no longer
        // depends on the pools while rangeCodeObjet stores the new code.
        const std::string texte = f.texteCodes.substr(std::min<std::size_t>(e.debutSource > 0 ? e.debutSource - 1u : 0,
                                                                            f.texteCodes.size()),
                                                      e.longueurSource);
        const std::size_t debut = std::min<std::size_t>(e.debutProgramme, f.octetsCode.size());
        std::vector<std::uint8_t> programme(
            f.octetsCode.begin() + static_cast<std::ptrdiff_t>(debut),
            f.octetsCode.begin() + static_cast<std::ptrdiff_t>(std::min(debut + e.longueurProgramme, f.octetsCode.size())));
        // The program refers to the objects it reads by number; left unmapped, the copy's
        // expression would go on following the originals.
        if (!programme.empty())
            for (std::uint8_t& lu : objetsLusModifiables(programme)) lu = image(m, lu);
        const std::size_t premiere = std::min<std::size_t>(e.premiereConstante, f.constantes.size());
        const std::vector<double> constantes(
            f.constantes.begin() + static_cast<std::ptrdiff_t>(premiere),
            f.constantes.begin() + static_cast<std::ptrdiff_t>(std::min(premiere + e.nombreConstantes, f.constantes.size())));
        TcodeARanger code;
        code.source = texte;
        code.constante = e.constante;
        code.programme = programme;
        code.constantes = constantes;
        TnumeroPhrase erreur = 0;
        rangeCodeObjet(f, d, code, erreur);
    }
    // Registered before the next copy starts, so an object built on a is attached to its copy. The
    // computation comes last because it needs the parents, values and codes in place.
    m[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(n);
    calculeObjet(f, n);
}

}  // namespace

bool nomSuivantLibre(const TfigureFlatfig& f, std::string_view nom, bool vecteur, Chaine10& suivant) {
    std::string s;
    // No names are reserved here, so the figure alone decides; suivant keeps its content on
    // failure.
    if (!nomSuivant(f, nom, vecteur, {}, s)) return false;
    suivant = s;
    return true;
}

void creationIterative(TfigureFlatfig& f, int c) {
    if (enModeTrace(f)) return;
    const std::vector<int> liste = parents(f, c);
    // The parents are the objects to copy, then those to replace, then as many replacements; the
    // command's premiereCellule carries the first count. With 7 parents and a count of 3, (7 - 3)
    // / 2 = 2, so indices 3 and 4 give way to 5 and 6.
    const std::size_t nombreACopier = std::min<std::size_t>(objet(f, c).premiereCellule, liste.size());
    const std::size_t remplaces = (liste.size() - nombreACopier) / 2;
    if (nombreACopier == 0) return;
    const std::vector<int> aCopier(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(nombreACopier));
    Tbesoins besoins = besoinsCopies(f, aCopier);
    // The names first: a copy whose name cannot be made refuses the whole
    // command before anything is appended.
    std::vector<std::string> noms;
    for (int a : aCopier) {
        // A copy would share the function record of its original: not copied.
        if (objet(f, a).fonction != 0 || genreAFonction(objet(f, a).genre)) return;
        const std::string nom = nomDe(f, a);
        std::string suivant;
        if (!nom.empty() && !nomSuivant(f, nom, objet(f, a).genre == TgenreObjet::vecteur, noms, suivant)) return;
        // A nameless object adds an empty string, which keeps noms in step with aCopier.
        noms.push_back(suivant);
    }
    std::size_t longueurNoms = 0;
    for (const std::string& nom : noms) longueurNoms += nom.size();
    if (!placePourCopies(f, besoins) || f.texteNoms.size() + longueurNoms > 65535) return;

    Tcorrespondance m{};
    // The replacements are mapped before the first copy, because copieObjet looks them up as it
    // goes.
    for (std::size_t i = 0; i < remplaces; ++i)
        m[static_cast<std::size_t>(liste[nombreACopier + i])] =
            static_cast<std::uint8_t>(liste[nombreACopier + remplaces + i]);
    for (std::size_t i = 0; i < aCopier.size(); ++i) copieObjet(f, aCopier[i], noms[i], m);
    // The command now works on the copies: its key copies them in turn.
    const TobjetFlatfig& commande = objet(f, c);
    // Each entry is mapped once and not followed further. With the list {M, A, M}, copying M with
    // A replaced by M, the copy M1 is built on M and the list becomes {M1, M, M1}: the next run
    // copies M1 with M replaced by M1.
    for (int j = 0; j < commande.nombreParents; ++j) {
        std::uint8_t& p = f.listeParents[static_cast<std::size_t>(commande.premierParent + j)];
        p = image(m, p);
    }
    TnumeroPhrase erreur = 0;
    // The copies were appended after the command, which now has them as parents, so the objects
    // are put back in order. From here on, c may no longer be the command's number.
    reordonneObjets(f, erreur);
    if (f.objetPiloteClavier != 0) choisitMobile(f, f.objetPiloteClavier);
    TensembleObjets nouveaux;
    // Starts at the command's old number, because the renumbering may have moved copies down to
    // it.
    for (int a = std::min(c, static_cast<int>(f.nombreObjets)); a <= f.nombreObjets; ++a)
        nouveaux.set(static_cast<std::size_t>(a));
    redessine(f, nouveaux);
}

// ------------------------------------------------------------ timers

bool repetitionEnCours(const TfigureFlatfig& f) {
    // The flag is one of the conditions, so basculeRepetition must call this while it is still
    // true and store the answer afterwards.
    if (!f.fenetre.etat.animationEnCours) return false;
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (objet(f, a).construction == repetition && f.fenetre.repetitionsEnCours.test(static_cast<std::size_t>(a)))
            return true;
    return false;
}

void basculeRepetition(TfigureFlatfig& f, int c) {
    // Without a window, or for a number above dernierTimerObjet, nothing changes. Below, the
    // repetition's bit is changed before the timers are asked to be set, both when stopping and
    // when starting.
    if (fenetreFigure(f) == nullptr || !objetExiste(f, c) || c > static_cast<int>(dernierTimerObjet)) return;
    TfenetreFigure& w = f.fenetre;
    const auto i = static_cast<std::size_t>(c);
    if (w.repetitionsEnCours.test(i)) {
        w.repetitionsEnCours.reset(i);
        demandeActionFenetre(f, TactionFenetreFigure::regleTimersObjets);
        w.etat.animationEnCours = repetitionEnCours(f);
        if (!w.etat.animationEnCours) {
            // Ticks already queued would otherwise still arrive after the last repetition has
            // stopped.
            videMessagesEnAttente(f, WM_TIMER);
            menus(f);
        }
        return;
    }
    w.repetitionsEnCours.set(i);
    demandeActionFenetre(f, TactionFenetreFigure::regleTimersObjets);
    if (!w.etat.animationEnCours) {
        w.etat.animationEnCours = true;
        menus(f);
    }
    // The third value counts the ticks done, so a restart begins a full series again.
    if (objet(f, c).nombreValeurs >= 3) valeur(f, c, 3) = 0;
}

bool executeTimerObjet(TfigureFlatfig& f, std::uint32_t id) {
    // false tells the caller that id is not a repetition's timer; the later exits return true even
    // when nothing was run.
    if (id == 0 || id > f.nombreObjets || objet(f, static_cast<int>(id)).construction != repetition) return false;
    const int c = static_cast<int>(id);
    // A tick left over from a repetition already stopped (its timer is being
    // killed): nothing runs, and its timer is killed once more.
    if (!f.fenetre.repetitionsEnCours.test(id)) {
        demandeActionFenetre(f, TactionFenetreFigure::regleTimersObjets);
        return true;
    }
    const std::vector<int> liste = parents(f, c);
    // A repetition that drives others waits while one of them is running. The tick is not counted,
    // so the inner series finishes before the outer one advances.
    for (int a : liste)
        if (objet(f, a).construction == repetition && f.fenetre.repetitionsEnCours.test(static_cast<std::size_t>(a)))
            return true;
    // The figure was lost during a command, so f must not be touched again, not even to count the
    // tick.
    if (!executeCommandesSuivies(f, liste)) return true;
    // With no third value there is no count, and the repetition goes on until it is switched off.
    if (objet(f, c).nombreValeurs < 3) return true;
    valeur(f, c, 3) += 1;
    // The bit is tested again because a command just run may have stopped this repetition, and
    // toggling would then start it anew. With valeur1 at 3, the third tick brings the count to 3
    // and stops it.
    if (valeur(f, c, 3) >= valeur1(f, c) && f.fenetre.repetitionsEnCours.test(id)) basculeRepetition(f, c);
    return true;
}

void arreteTousLesTemps(TfigureFlatfig& f) {
    if (f.fenetre.horlogeActive && fenetreFigure(f) != nullptr) {
        demandeActionFenetre(f, TactionFenetreFigure::arreteHorloge);
        f.fenetre.horlogeActive = false;
    }
    if (f.fenetre.etat.animationEnCours || f.fenetre.repetitionsEnCours.any()) {
        f.fenetre.repetitionsEnCours.reset();
        demandeActionFenetre(f, TactionFenetreFigure::regleTimersObjets);
    }
    f.fenetre.etat.animationEnCours = false;
    videMessagesEnAttente(f, WM_TIMER);
    menus(f);
}

// ------------------------------------------------------------ commands

void entreModeTraceFigure(TfigureFlatfig& f, bool aLaDemande) {
    // A mode already on is not replaced by the other one, and an empty selection does not enter
    // either; the menus are refreshed in any case.
    if (!enModeTrace(f) && f.selectionTrace.any()) {
        (aLaDemande ? f.modeTraceALaDemande : f.modeTrace) = true;
        // Permanent traces mark their objects now, as leaving the mode clears
        // them now: a later sentence of the same text sees the marks.
        if (!aLaDemande) marqueObjetsTraces(f);
        demandeActionFenetre(f, aLaDemande ? TactionFenetreFigure::entreModeTraceALaDemande
                                           : TactionFenetreFigure::entreModeTrace);
    }
    menus(f);
}

void quitteModeTraceFigure(TfigureFlatfig& f) {
    if (!enModeTrace(f)) return;
    f.modeTrace = false;
    f.modeTraceALaDemande = false;
    // The marks go whichever of the two modes was on, while selectionTrace is left as it was.
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        objet(f, n).style.motStyle = static_cast<std::uint16_t>(objet(f, n).style.motStyle & ~styleTrace);
    demandeActionFenetre(f, TactionFenetreFigure::quitteModeTrace);
    menus(f);
}

void executeCommande(TfigureFlatfig& f, int c) {
    // A number that is not a command is ignored without an error, so a caller may pass a parent
    // list unfiltered, as executeTimerObjet does.
    if (!objetExiste(f, c) || objet(f, c).genre != TgenreObjet::commande) return;
    switch (objet(f, c).construction) {
        case repetition: basculeRepetition(f, c); return;
        case iteration: creationIterative(f, c); return;
        case dessinBloc: dessinEnBloc(f, c); return;
        case dessinEtapes: dessinParEtapes(f, c); return;
        case k::commandeTrace: commandeTrace(f, c, false); return;
        case k::commandeTraceALaDemande: commandeTrace(f, c, true); return;
        case quitteTrace: quitteModeTraceFigure(f); return;
        case valeursAffectees: affecteValeursCommande(f, c); return;
        case positionsMemorisees: restaurePositionsMemorisees(f, c); return;
        case affectationHasard: affectationAleatoire(f, c); return;
        case pilotageClavier: commandePilotageClavier(f, c); return;
        case k::tableauValeurs:
            // Its window is the dialogs layer's: asked of the window layer.
            f.fenetre.etat.tableauValeursDemande = c;
            demandeActionFenetre(f, TactionFenetreFigure::ouvreTableauValeurs);
            return;
        case zoomPoint: commandeZoom(f, c); return;
        default: return;
    }
}

bool executeCommandesSuivies(TfigureFlatfig& f, std::span<const int> commandes) {
    // Made while f is still valid, then asked after each command and before f is used again. Once
    // this function returns false, the caller must leave the figure alone.
    const FigureSuivie suivie(f);
    for (int c : commandes) {
        executeCommande(f, c);
        if (suivie.perdue()) return false;
    }
    return true;
}

bool executeCommandesTouche(TfigureFlatfig& f, std::uint8_t touche) {
    // Collected before any is run, because a command may append or renumber objects and upset the
    // scan.
    std::vector<int> commandes;
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (objet(f, a).genre == TgenreObjet::commande && toucheObjet(objet(f, a)) == touche) commandes.push_back(a);
    if (commandes.empty()) return false;
    // Set before the commands run, as the figure may be gone afterwards. The result is true even
    // then, since the key did have a command.
    f.figureModifiee = true;
    executeCommandesSuivies(f, commandes);
    return true;
}

}  // namespace flatfig
