#include "flatfig/modele/FXdetruitObjets.h"

#include <algorithm>

#include "flatfig/modele/FXcodesFigure.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXvariablesPartagees.h"

namespace flatfig {

namespace {

// The widening pass. With the protection check, the first protected
// dependant stops it: the answer is that dependant, and the set may then hold
// some of the dependants met before it. 0 when the pass went through.
int elargitAuxDependants(const TfigureFlatfig& f, TensembleObjets& ensemble, bool verifieProtection) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        const std::size_t ia = static_cast<std::size_t>(a);
        if (ensemble.test(ia)) continue;
        TensembleObjets dependances;
        ensembleDependances(f, a, dependances);
        if ((dependances & ensemble).none()) continue;
        const TobjetFlatfig& o = f.objets[ia];
        if (verifieProtection && (etatBit1(o) || etatBit6(o))) return a;
        ensemble.set(ia);
    }
    return 0;
}

// Shows 557 naming the first object asked for, from 8 upwards, that the
// protected object depends on, directly or through other objects: the user
// asked to delete that object, not the intermediate ones.
void signaleDependantProtege(const TfigureFlatfig& f, int protege, const TensembleObjets& demande) {
    TensembleObjets ascendants;
    ensembleDependances(f, protege, ascendants);
    // Dependencies have lower numbers: one downward pass closes the set.
    for (int b = protege - 1; b >= 1; --b) {
        if (!ascendants.test(static_cast<std::size_t>(b))) continue;
        TensembleObjets dependances;
        ensembleDependances(f, b, dependances);
        ascendants |= dependances;
    }
    ascendants &= demande;
    argumentMessage1.clear();
    for (std::size_t b = nombreObjetsPredefinis; b < ascendants.size(); ++b) {
        if (!ascendants.test(b)) continue;
        Chaine80 nom;
        nomEcritObjet(f, static_cast<int>(b), nom);
        argumentMessage1 = nom.vue();
        break;
    }
    afficheErreurParNumero(fenetreFigure(f), erreurSuppressionObjetProtege);
}

// The removal shared by both deletions, on a set already widened.
void supprimeEnsembleElargi(TfigureFlatfig& f, const TensembleObjets& ensemble) {
    // A frame about to go stops limiting drawings before anything moves.
    for (int a = objetRepere; a <= f.nombreObjets; ++a) {
        TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
        if (objetDessinable(o) && ensemble.test(o.objetDessinLie)) o.objetDessinLie = 0;
    }
    // From the top down: dependants have higher numbers and go first, and the
    // numbers of the members still to remove do not move.
    for (int n = f.nombreObjets; n >= premierObjetUtilisateur; --n)
        if (ensemble.test(static_cast<std::size_t>(n))) supprimeObjet(f, n);
    if (!contientAffichage(f)) f.hauteurZoneAffichages = 0;
}

}  // namespace

void ajouteDependants(const TfigureFlatfig& f, TensembleObjets& ensemble) { elargitAuxDependants(f, ensemble, false); }

void supprimeObjet(TfigureFlatfig& f, int n) {
    if (n < premierObjetUtilisateur || n > f.nombreObjets) return;
    supprimeCodeObjet(f, n);
    // The entry leaves before the references are renumbered: its slices are
    // gone from the pools, and its stale starts would point into other
    // objects' slices.
    const auto debut = f.objets.begin();
    std::move(debut + n + 1, debut + f.nombreObjets + 1, debut + n);
    f.objets[f.nombreObjets] = TobjetFlatfig{};
    --f.nombreObjets;

    TrenumerotationObjets nouveau;
    for (int k = 0; k < nombreEntreesObjets; ++k)
        nouveau[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k < n ? k : k == n ? 0 : k - 1);
    renumeroteReferences(f, nouveau);
}

bool prepareSuppression(TfigureFlatfig& f, TensembleObjets& ensemble) {
    if (ensemble.none()) return false;
    const TensembleObjets demande = ensemble;
    if (const int protege = elargitAuxDependants(f, ensemble, true); protege != 0) {
        signaleDependantProtege(f, protege, demande);
        ensemble = demande;
        return false;
    }
    return true;
}

void supprimeEnsemblePrepare(TfigureFlatfig& f, const TensembleObjets& ensemble) {
    const bool importe = f.importationActive;
    if (importe) desinscritVariablesFigure(f);
    supprimeEnsembleElargi(f, ensemble);
    if (importe) inscritVariablesFigure(f);
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) calculeObjet(f, a);
    f.figureModifiee = true;
}

bool supprimeEnsembleObjets(TfigureFlatfig& f, TensembleObjets ensemble) {
    if (!prepareSuppression(f, ensemble)) return false;
    supprimeEnsemblePrepare(f, ensemble);
    return true;
}

void supprimeEnsembleObjetsDirect(TfigureFlatfig& f, TensembleObjets ensemble) {
    if (ensemble.none()) return;
    ajouteDependants(f, ensemble);
    supprimeEnsembleElargi(f, ensemble);
}

bool changeAttributEnsembleObjets(TfigureFlatfig& f, const TensembleObjets& ensemble, bool protege) {
    if (ensemble.none()) return false;
    f.figureModifiee = true;
    for (int a = 1; a <= f.nombreObjets; ++a)
        if (ensemble.test(static_cast<std::size_t>(a))) fixeBitsEtat(f.objets[static_cast<std::size_t>(a)], etatProtege, protege);
    return true;
}

}  // namespace flatfig
