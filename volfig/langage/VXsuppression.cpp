#include "volfig/langage/VXsuppression.h"

#include <algorithm>

#include "volfig/langage/VXannulation.h"
#include "volfig/langage/VXreglagesCommuns.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXordreObjets.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using reglages::demandeFenetre;

// Objects from here up may be named by the refusal: the built-in axes and
// planes may be asked for too, the frame, units and origin are never cut.
constexpr int premierObjetCite = 8;
// The first object that may draw limited to a convex.
constexpr int premierObjetDessine = 7;

std::uint8_t u8(int n) { return static_cast<std::uint8_t>(n); }

// The closing pass. With the protection check the first protected
// dependant stops it and is the answer (the set may then hold some of the
// dependants met before it); 0 when the pass went through.
int fermeParDependants(const TfigureVolfig& f, TensembleObjets& ensemble, bool verifieProtection) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        const std::size_t ia = static_cast<std::size_t>(a);
        if (ensemble.test(ia)) continue;
        if ((ensembleDependances(f, u8(a)) & ensemble).none()) continue;
        const TobjetVolfig& o = f.objets[ia];
        if (verifieProtection && (etatBit1(o) || etatBit6(o))) return a;
        ensemble.set(ia);
    }
    return 0;
}

// Shows 557 naming the lowest object the user asked to delete that the
// protected object depends on, directly or through the objects between
// them: the user chose that object, not the intermediate ones.
void signaleDependantProtege(const TfigureVolfig& f, int protege, const TensembleObjets& demande) {
    TensembleObjets ascendants = ensembleDependances(f, u8(protege));
    // Dependencies have lower numbers: one downward pass closes the set.
    for (int b = protege - 1; b >= 1; --b)
        if (ascendants.test(static_cast<std::size_t>(b))) ascendants |= ensembleDependances(f, u8(b));
    ascendants &= demande;
    argumentMessage1.clear();
    for (int b = premierObjetCite; b <= f.nombreObjets; ++b) {
        if (!ascendants.test(static_cast<std::size_t>(b))) continue;
        argumentMessage1 = nomEcritObjet(f, u8(b)).vue();
        break;
    }
    afficheErreurParNumero(erreurSuppressionObjetProtege);
}

// The removal shared by both deletions, on a closed set.
void supprimeEnsembleFerme(TfigureVolfig& f, const TensembleObjets& ensemble) {
    // A convex about to go stops limiting drawings before anything moves.
    for (int a = premierObjetDessine; a <= f.nombreObjets; ++a) {
        TobjetVolfig& o = f.objets[static_cast<std::size_t>(a)];
        if (genreObjetDansTable(o.construction) && ensemble.test(o.convexeLimitant)) o.convexeLimitant = 0;
    }
    // From the top down: dependants have higher numbers and go first, and
    // the numbers of the members still to remove do not move.
    for (int n = f.nombreObjets; n >= premierObjetUtilisateur; --n)
        if (ensemble.test(static_cast<std::size_t>(n))) supprimeObjet(f, n);
    if (!contientAffichage(f)) f.hauteurZoneAffichage = 0;
}

bool utilise(const std::array<std::uint8_t, 3>& objets, int n) {
    return std::find(objets.begin(), objets.end(), u8(n)) != objets.end();
}

}  // namespace

void ajouteDependants(const TfigureVolfig& f, TensembleObjets& ensemble) { fermeParDependants(f, ensemble, false); }

bool etendSuppression(const TfigureVolfig& f, TensembleObjets& ensemble) {
    const TensembleObjets demande = ensemble;
    const int protege = fermeParDependants(f, ensemble, true);
    if (protege == 0) return true;
    signaleDependantProtege(f, protege, demande);
    ensemble = demande;
    return false;
}

void supprimeObjet(TfigureVolfig& f, int n) {
    if (n < premierObjetUtilisateur || n > f.nombreObjets) return;
    if (utilise(f.planFrontal, n)) f.planFrontal = {};
    if (utilise(f.planIsoleObjets, n)) {
        f.planIsoleObjets = {};
        f.planIsole = 0;
        demandeFenetre(f, TactionFenetreVolfig::miseAJourMenus);
    }
    for (std::uint8_t* k : {&f.objetClavier, &f.repereParDefaut, &f.uniteParDefaut})
        if (*k == n) *k = 0;

    supprimeCodeObjet(f, n);
    // The entry leaves before the references are renumbered: its runs are
    // gone from the pools, and its stale starts would point into other
    // objects' runs.
    const auto debut = f.objets.begin();
    std::move(debut + n + 1, debut + f.nombreObjets + 1, debut + n);
    f.objets[f.nombreObjets] = TobjetVolfig{};
    --f.nombreObjets;

    commun::TrenumerotationObjets nouveau{};
    for (int k = 0; k < commun::nombreNumerosObjets; ++k)
        nouveau[static_cast<std::size_t>(k)] = u8(k < n ? k : k == n ? 0 : k - 1);
    renumeroteReferences(f, nouveau);
}

bool supprimeEnsembleObjets(TfigureVolfig& f, const TensembleObjets& ensemble) {
    if (ensemble.none()) return false;
    TensembleObjets ferme = ensemble;
    if (!etendSuppression(f, ferme)) return false;
    if (!memoriseEtatFigure(f, f)) return false;
    supprimeEnsembleFerme(f, ferme);
    // The shared-variable list holds object numbers: registering again
    // withdraws the old list and publishes the survivors under their new
    // numbers.
    if (f.importationActive != 0) demandeFenetre(f, TactionFenetreVolfig::inscritVariables);
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) calculeObjet(f, u8(a));
    f.modifiee = 1;
    demandeFenetre(f, TactionFenetreVolfig::redessineFigure);
    return true;
}

void supprimeEnsembleObjetsDirect(TfigureVolfig& f, const TensembleObjets& ensemble) {
    if (ensemble.none()) return;
    TensembleObjets ferme = ensemble;
    ajouteDependants(f, ferme);
    supprimeEnsembleFerme(f, ferme);
}

bool changeAttributEnsembleObjets(TfigureVolfig& f, const TensembleObjets& ensemble, bool protege) {
    if (ensemble.none()) return false;
    // Unlike a deletion, a change of protection goes on without its undo
    // point: nothing is lost, and the user may change it back.
    static_cast<void>(memoriseEtatFigure(f, f));
    f.modifiee = 1;
    for (int a = 1; a <= f.nombreObjets; ++a)
        if (ensemble.test(static_cast<std::size_t>(a)))
            fixeBitsEtat(f.objets[static_cast<std::size_t>(a)], etatProtegeMasque, protege);
    return true;
}

}  // namespace volfig
