/*
 * Evaluates the objects of a figure one at a time, or in passes that run by increasing object
 * number. Each evaluation first decides whether the object is undefined because of something it
 * depends on, then a table indexed by construction number hands it to the routine of its family.
 * The family routines come back here to read parents, run expressions and store values.
 * Floating-point fault flags are shared by a whole pass, so they are cleared before each object
 * and read after it. The undefined flag and reason on each object carry the outcome to the objects
 * evaluated later.
 */
#include "flatfig/modele/FXcalculObjet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "flatfig/modele/FXcalculLieux.h"
#include "flatfig/modele/FXcalculLignes.h"
#include "flatfig/modele/FXcalculNombres.h"
#include "flatfig/modele/FXcalculPoints.h"
#include "flatfig/modele/FXcalculTransformations.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXconstructions.h"
#include "commun/EnteteProgramme.h"
#include "commun/GardeFlottant.h"

namespace flatfig {

using namespace commun;
namespace {

namespace c = constructions;

using TableCalculs = std::array<RoutineCalcul, derniereConstruction + 1>;

// Construction number to routine.
consteval TableCalculs construitTableCalculs() {
    // Value initialization leaves every entry null, which marks a construction with no routine and
    // lets the duplicate check below work.
    TableCalculs table{};
    auto place = [&table](std::span<const TnumeroConstruction> famille, RoutineCalcul routine) {
        for (const TnumeroConstruction construction : famille) {
            // The function is consteval, so reaching either throw stops the build instead of
            // raising an exception at run time.
            if (construction > derniereConstruction) throw "construction out of range";
            if (table[construction] != nullptr) throw "construction claimed by two families";
            table[construction] = routine;
        }
    };
    place(constructionsPoints, calculePoint);
    place(constructionsLignes, calculeLigne);
    place(constructionsTransformations, calculeTransformation);
    place(constructionsNombres, calculeNombre);
    place(constructionsLieux, calculeLieu);
    return table;
}

constexpr TableCalculs tableCalculs = construitTableCalculs();

// Built-in objects come first in the numbering and are never recomputed by the entries below.
bool objetUtilisateur(const TfigureFlatfig& f, int n) { return n > nombreObjetsPredefinis && n <= f.nombreObjets; }

// True when `test` holds for one of the objects n depends on: its length
// unit, its parents and the objects its formulas read, each below n (object 0
// and anything not before n are no dependency). `sansParents` leaves the
// parents out, and any listed object that is also a parent.
template <class Test>
bool uneDependance(const TfigureFlatfig& f, int n, bool sansParents, Test test) {
    const TobjetFlatfig& o = f.objets[n];
    auto compte = [&](int b) { return b >= 1 && b < n && test(b); };
    const std::size_t premierParent = o.premierParent;
    // The parent slice is cut at the end of the shared list, so a count running past it reads
    // nothing outside.
    const std::size_t finParents = std::min<std::size_t>(premierParent + o.nombreParents, f.listeParents.size());
    auto estParent = [&](int b) {
        for (std::size_t i = premierParent; i < finParents; ++i)
            if (f.listeParents[i] == b) return true;
        return false;
    };
    // With `sansParents`, a length unit that is also a parent is skipped too; otherwise the parent
    // would come back in by this route.
    if (o.uniteLongueur != 0 && !(sansParents && estParent(o.uniteLongueur)) && compte(o.uniteLongueur)) return true;
    if (!sansParents)
        for (std::size_t i = premierParent; i < finParents; ++i)
            if (compte(f.listeParents[i])) return true;
    for (int k = 0; k < o.nombreCodes; ++k) {
        const std::size_t d = static_cast<std::size_t>(o.premierCode) + k;
        // Directory entry 0 stands for no code, and entries are consecutive, so the first index
        // outside the table ends the search.
        if (d == 0 || d >= f.repertoireCodes.size()) break;
        const TentreeCode& e = f.repertoireCodes[d];
        const std::size_t debut = e.debutProgramme;
        // An entry with an empty program, or one overrunning the code bytes, is passed over while
        // later expressions are still examined.
        if (e.longueurProgramme == 0 || debut == 0 || debut + e.longueurProgramme > f.octetsCode.size()) continue;
        for (const std::uint8_t b : objetsLus(std::span(f.octetsCode).subspan(debut, e.longueurProgramme)))
            if (!(sansParents && estParent(b)) && compte(b)) return true;
    }
    return false;
}

// A free real the figure takes from a shared variable: its undefined flag is
// the one the import gave it.
bool reelImporte(const TfigureFlatfig& f, int n) {
    if (f.objets[n].construction != c::reelLibre || !f.importationActive || !f.listeVariablesPartagees) return false;
    const TlisteVariablesPartagees& liste = *f.listeVariablesPartagees;
    // The shared list is read from index 1, and its count is capped by the list's capacity.
    const int nombre = std::min<int>(liste.nombreListe, capaciteListePartagee);
    for (int i = 1; i <= nombre; ++i)
        if (liste.objetsListe[static_cast<std::size_t>(i)] == n) return true;
    return false;
}

// An object without values passes, since there is nothing to test.
bool valeursFinies(const TfigureFlatfig& f, int n) {
    const TobjetFlatfig& o = f.objets[n];
    const std::size_t debut = o.premiereValeur;
    const std::size_t fin = std::min<std::size_t>(debut + o.nombreValeurs, f.valeurs.size());
    for (std::size_t i = debut; i < fin; ++i)
        if (!std::isfinite(f.valeurs[i])) return false;
    return true;
}

// Steps of calculeObjet for user object n, inside a guard the caller holds.
void calculeSousGarde(TfigureFlatfig& f, int n) {
    TobjetFlatfig& o = f.objets[n];
    // Flags are sticky: without this, a division by zero in one object would also make the next
    // object of the pass undefined.
    effaceFautes();
    try {
        if (o.prototype != 0) {
            calculeObjetPrototype(f, n);
        } else {
            calculeObjetParConstruction(f, n);
            // A free object that carries expressions has its last one run into its last value,
            // after the routine. With 2 expressions and 4 values, expression 2 goes into value 4.
            if (!o.indefini && objetLibre(o) && o.nombreCodes > 0 && o.nombreValeurs > 0) {
                double derniere;
                evalueExpression(f, n, o.nombreCodes, o.nombreValeurs, derniere);
            }
        }
    } catch (...) {
        // An exception ends this object only; the pass goes on, and `erreur` keeps its previous
        // content.
        o.indefini = true;
    }
    // An object already undefined keeps the reason it was given, even if a fault flag was raised
    // on the way.
    if (o.indefini) return;
    if (fauteLevee()) {
        // The reason stays what it was; an object that never had one gets 425.
        o.indefini = true;
        if (o.erreur == 0) o.erreur = raisons::calculImpossible;
    } else if (!valeursFinies(f, n)) {
        rendIndefini(f, n, raisons::calculImpossible);
    }
}

}  // namespace

// Reads the flags of the dependencies as they stand, so these must have been evaluated first.
// `erreur` is not cleared when the object becomes defined again: it has meaning only while
// `indefini` is set.
void propageNonValidite(TfigureFlatfig& f, int n) {
    TobjetFlatfig& o = f.objets[n];
    if (objetDonne(o)) {
        o.indefini = true;
        return;
    }
    // Must come before the flag is cleared, or the state set by the import would be lost.
    if (reelImporte(f, n)) return;
    o.indefini = false;
    // These two commands stay defined even when a parent is undefined.
    if (o.construction == c::commandeTrace || o.construction == c::commandeTraceALaDemande) return;
    // A table of values ignores its parents' state, but its length unit and the other objects its
    // formulas read still count.
    const bool sansParents = o.construction == c::tableauValeurs;
    o.indefini = uneDependance(f, n, sansParents, [&f](int b) { return f.objets[b].indefini; });
    // A locus traces its point over the pilot's whole range, wherever the
    // point is undefined for the pilot's current position.
    if (o.indefini && o.construction == c::lieu && o.prototype == 0 && f.objets[parent1(f, n)].indefini)
        o.indefini = false;
    if (o.indefini) o.erreur = raisons::antecedentNonValide;
}

void calculeObjetParConstruction(TfigureFlatfig& f, int n) {
    propageNonValidite(f, n);
    if (f.objets[n].indefini) return;
    const TnumeroConstruction construction = f.objets[n].construction;
    // The table has exactly `derniereConstruction` + 1 entries, so a larger number must stop here
    // before the lookup.
    if (construction > derniereConstruction) return;
    const RoutineCalcul routine = tableCalculs[construction];
    if (routine != nullptr) routine(f, n);
}

void calculeObjet(TfigureFlatfig& f, int n) {
    if (!objetUtilisateur(f, n)) return;
    const GardeFautes garde;
    calculeSousGarde(f, n);
}

// The start set is a separate local because the other overload empties `recalcules` before it
// reads `depart`; one set passed as both would lose its content.
void recalculeDependants(TfigureFlatfig& f, int n, TensembleObjets& recalcules) {
    recalcules.reset();
    if (!objetUtilisateur(f, n)) return;
    TensembleObjets depart;
    depart.set(static_cast<std::size_t>(n));
    recalculeDependants(f, depart, recalcules);
}

void recalculeDependants(TfigureFlatfig& f, const TensembleObjets& depart, TensembleObjets& recalcules) {
    recalcules.reset();
    // Nothing before the first object of the set can depend on the pass.
    int premier = nombreObjetsPredefinis + 1;
    while (premier <= f.nombreObjets && !depart.test(static_cast<std::size_t>(premier))) ++premier;
    if (premier > f.nombreObjets) return;
    const GardeFautes garde;
    // One pass is enough because dependencies have smaller numbers. If 12 reads 10 and 15 reads
    // 12, starting from 10 recomputes 10, 12 and 15 and skips unrelated objects between them.
    for (int a = premier; a <= f.nombreObjets; ++a) {
        if (!depart.test(static_cast<std::size_t>(a)) &&
            !uneDependance(f, a, false, [&recalcules](int b) { return recalcules.test(static_cast<std::size_t>(b)); }))
            continue;
        // Recorded whether or not the evaluation succeeds, so that dependants of an object turned
        // undefined are revisited too.
        recalcules.set(static_cast<std::size_t>(a));
        calculeSousGarde(f, a);
    }
}

void recalculeObjetsDependantDeLaFenetre(TfigureFlatfig& f) {
    if (f.nombreObjets <= nombreObjetsPredefinis) return;
    const GardeFautes garde;
    // Dependencies are not followed here: an object is recomputed only if `objetLieALaVue` holds
    // for it.
    for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a)
        if (objetLieALaVue(f.objets[a])) calculeSousGarde(f, a);
}

void calculeSelonTable(std::span<const TcalculConstruction> table, TfigureFlatfig& f, int n) {
    const TnumeroConstruction construction = f.objets[n].construction;
    // The binary search needs rows in increasing construction order; it yields the first row not
    // below the number sought, hence the equality test after it.
    const auto ligne = std::lower_bound(table.begin(), table.end(), construction,
                                        [](const TcalculConstruction& l, TnumeroConstruction c) { return l.construction < c; });
    if (ligne != table.end() && ligne->construction == construction) ligne->routine(f, n);
}

std::uint8_t parentNumero(const TfigureFlatfig& f, int n, int k) {
    const TobjetFlatfig& o = f.objets[n];
    if (k < 1 || k > o.nombreParents) return 0;
    const std::size_t i = static_cast<std::size_t>(o.premierParent) + k - 1;
    return i < f.listeParents.size() ? f.listeParents[i] : 0;
}

bool ecritValeursObjet(TfigureFlatfig& f, int n, int premier, std::initializer_list<double> valeurs) {
    const TobjetFlatfig& o = f.objets[n];
    const std::size_t debut = static_cast<std::size_t>(o.premiereValeur) + premier - 1;
    // The first bound keeps the write inside the object's own slice, the second inside the shared
    // array. With 4 values, writing 2 from value 3 fits (2 + 2 = 4), but from value 4 does not (3
    // + 2 = 5).
    const bool dansTranche = premier >= 1 && premier - 1 + static_cast<int>(valeurs.size()) <= o.nombreValeurs &&
                             debut + valeurs.size() <= f.valeurs.size();
    if (!dansTranche) {
        rendIndefini(f, n, raisons::calculImpossible);
        return false;
    }
    std::copy(valeurs.begin(), valeurs.end(), f.valeurs.begin() + static_cast<std::ptrdiff_t>(debut));
    return true;
}

// Success is read from the undefined flag, so n must be defined on entry; `valeur` is assigned
// even on failure and should then be ignored.
bool evalueExpression(TfigureFlatfig& f, int n, int e, int k, double& valeur) {
    valeur = calculeExpressionObjet(f, n, e, k);
    return !f.objets[n].indefini;
}

// With the degrees bit set, 180 gives pi; otherwise the angle is returned unchanged.
double angleEnRadians(const TfigureFlatfig& f, int n, double angle) {
    return etatContient(f.objets[n], etatDegres) ? angle * (std::numbers::pi / 180) : angle;
}

}  // namespace flatfig
