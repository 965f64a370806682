/*
 * Computes objects of a figure one at a time and evaluates the formulas they carry. A computation
 * checks the antecedents, picks a routine from the construction number, then tests for faults and
 * non-finite values; failure shows up in the object's undefined flag, sometimes with an error
 * phrase. The recomputation passes take objects in rising number, because an object is judged only
 * on antecedents numbered below it. Every state lives in the figure: objects, formulas and
 * instructions refer to ranges of its shared arrays. The evaluation guard is taken once by the
 * public entry points and must be held while the inner computation runs.
 */
#include "volfig/modele/VXcalculObjet.h"

#include <algorithm>
#include <cmath>

#include "commun/GardeFlottant.h"
#include "volfig/modele/VXcalculPrototype.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXexecutionProgramme.h"
#include "volfig/modele/VXlieux.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {
namespace {

using u8 = std::uint8_t;
using G = TgenreObjet;

// calculeSousGarde sends both loci to their own sweep instead of the construction tables, unless a
// prototype made them.
constexpr TnumeroConstruction lieuPoint = 37;
constexpr TnumeroConstruction lieuSurface = 219;
constexpr TnumeroConstruction commandeTableau = 127;
constexpr TnumeroConstruction segmentParSesPoints = 34;
constexpr TnumeroConstruction courbeParametree = 23;
constexpr TnumeroConstruction courbeYFonctionDeX = 131;

// Given objects of a prototype's inner figure: their values come from the
// object the prototype makes, never from a computation.
bool objetDonne(TnumeroConstruction c) { return (c >= 225 && c <= 237) || (c >= 242 && c <= 250); }

bool indefini(const TfigureVolfig& f, u8 a) { return f.objets[a].indefini != 0; }

// The end is clamped to the shared array, so a range running past it is checked only as far as it
// exists. An object without values passes.
bool valeursFinies(const TfigureVolfig& f, u8 n) {
    const TobjetVolfig& o = f.objets[n];
    const std::size_t debut = o.debutValeurs;
    const std::size_t fin = std::min<std::size_t>(debut + o.nombreValeurs, f.valeurs.size());
    for (std::size_t i = debut; i < fin; ++i)
        if (!std::isfinite(f.valeurs[i])) return false;
    return true;
}

// The construction's row in its family, and after it the keyboard step of
// a free object.
void calculeParFamille(TfigureVolfig& f, u8 n) {
    // The order of the tests matters: points are recognised by their genre, and 34 also belongs to
    // the list in constructionLigneOuCourbe, so it must be caught before that branch.
    TobjetVolfig& o = f.objets[n];
    const TnumeroConstruction c = o.construction;
    if (o.genre == G::point) {
        const TcalculConstruction* ligne = ligneCalcul(calculsPoints(), c);
        if (ligne == nullptr) {
            // Only a point becomes undefined when its construction has no row, and with phrase 0
            // it keeps its previous phrase. In the other families a missing row leaves the object
            // as it is and skips the formula step below.
            rendIndefini(f, n, 0);
            return;
        }
        ligne->routine(f, n);
    } else if (c == segmentParSesPoints) {
        return;  // drawn from its two parents; its values are not used
    } else if (constructionLigneOuCourbe(c)) {
        const TcalculConstruction* ligne = ligneCalcul(calculsLignesEtCourbes(), c);
        if (ligne == nullptr) return;
        ligne->routine(f, n);
        // The disc follows the circle's own values, so it is skipped when the routine has just
        // made the circle undefined.
        if (o.indefini == 0 && o.genre == G::cercle) calculeDisque(f, n);
    } else {
        const TcalculConstruction* ligne = ligneCalcul(calculsAutresObjets(), c);
        if (ligne == nullptr) return;
        ligne->routine(f, n);
    }
    // The last formula feeds the last value: with 3 codes and 4 values, formula 3 is written to
    // value 4. This runs after the routine, so the new value serves at the next computation.
    if (o.indefini == 0 && objetLibre(o) && o.nombreCodes > 0 && o.nombreValeurs > 0)
        valeurFormuleObjet(f, n, o.nombreCodes, o.nombreValeurs);
}

// calculeObjet inside an evaluation guard the caller holds.
void calculeSousGarde(TfigureVolfig& f, u8 n) {
    TobjetVolfig& o = f.objets[n];
    // Declared before the try block, so that it covers the whole computation, whichever branch
    // runs.
    commun::SuiviFautes suivi;
    try {
        if (o.prototype != 0) {
            calculeObjetPrototype(f, n);
        } else if (o.construction == lieuPoint && !objetVisible(o.style)) {
            // A hidden point locus is not swept: it keeps its points, count
            // and flag (its dependencies unchecked, as it is not computed).
        } else if (o.construction == lieuPoint || o.construction == lieuSurface) {
            // A locus sweeps its drivers once its dependencies are checked.
            controleAntecedents(f, n);
            if (o.indefini != 0) o.phraseErreur = phraseAntecedentNonValide;
            else if (o.construction == lieuPoint) calculeLieuPoint(f, n);
            else calculeLieuSurface(f, n);
        } else {
            // This path checks the antecedents itself, which is why only the locus branch calls
            // controleAntecedents directly.
            calculeObjetSelonConstruction(f, n);
        }
    } catch (...) {
        // An exception stays confined to this object, so a pass over several objects goes on. No
        // phrase is set here.
        o.indefini = 1;
    }
    // Faults are tested first, so the general phrase is given only when non-finite values are the
    // sole sign of failure. A hidden locus goes through these tests too, on the values it kept.
    if (suivi.fautesFinales()) {
        o.indefini = 1;  // the phrase stays what it was
    } else if (o.indefini == 0 && !valeursFinies(f, n)) {
        rendIndefini(f, n, phraseCalculImpossible);
    }
}

}  // namespace

// ------------------------------------------------------------ dispatch

const TcalculConstruction* ligneCalcul(std::span<const TcalculConstruction> table, TnumeroConstruction construction) {
    // The binary search needs the table sorted by rising construction. It stops at the first row
    // not below the number sought, so equality must still be tested: seeking 40 among 38 and 44
    // stops at 44 and gives null.
    const auto ligne = std::lower_bound(table.begin(), table.end(), construction,
                                        [](const TcalculConstruction& l, TnumeroConstruction c) { return l.construction < c; });
    return ligne != table.end() && ligne->construction == construction ? &*ligne : nullptr;
}

bool constructionLigneOuCourbe(TnumeroConstruction c) {
    // Must stay in rising order for the binary search; a number inserted out of place could be
    // missed.
    static constexpr TnumeroConstruction liste[] = {23,  30,  31,  32,  33,  34,  35,  36,  37,  71,  125, 130,
                                                    131, 135, 138, 141, 142, 144, 146, 147, 151, 153, 155, 156,
                                                    162, 173, 182, 184, 209, 210, 218, 219, 227, 249};
    return std::binary_search(std::begin(liste), std::end(liste), c);
}

// Phrase 0 means "keep the phrase already there"; the flag is set either way.
void rendIndefini(TfigureVolfig& f, u8 n, TnumeroPhrase p) {
    f.objets[n].indefini = 1;
    if (p != 0) f.objets[n].phraseErreur = p;
}

// Ranks start at 1, and those outside 1..nombreValeurs are skipped silently. Writing three values
// from rank 3 in an object of 4 values fills 3 and 4 and drops the last, which protects the next
// object's range in the shared array.
void ecritValeurs(TfigureVolfig& f, u8 n, int premier, std::initializer_list<double> valeurs) {
    const TobjetVolfig& o = f.objets[n];
    int k = premier;
    for (double v : valeurs) {
        if (k >= 1 && k <= o.nombreValeurs) f.valeurs[static_cast<std::size_t>(o.debutValeurs + k - 1)] = v;
        ++k;
    }
}

void controleAntecedents(TfigureVolfig& f, u8 n) {
    TobjetVolfig& o = f.objets[n];
    // The flag starts afresh at each check, so an object recovers once its antecedents are defined
    // again.
    o.indefini = 0;
    if (objetDonne(o.construction)) {
        o.indefini = 1;
        return;
    }
    if (o.construction == commandeTableau) {
        // Its tabulated objects (its parents) are not antecedents.
        TensembleObjets parents;
        for (int k = 1; k <= o.nombreParents; ++k) parents.set(parent(f, n, k));
        o.indefini = uneDependance(f, n, [&](u8 b) { return b < n && !parents.test(b) && indefini(f, b); });
    } else {
        // Only lower numbers count: in a rising pass their flags are already up to date, whereas a
        // higher number's flag may date from the previous pass.
        o.indefini = uneDependance(f, n, [&](u8 b) { return b < n && indefini(f, b); });
    }
    // A locus is swept over its driver's range whatever the traced point's
    // state at the driver's current position; the sweep judges the driver.
    if (o.indefini != 0 && o.construction == lieuPoint && o.prototype == 0 && indefini(f, parent1(f, n)))
        o.indefini = 0;
    // One undefined parent among the first two is enough to lift the flag, as the surface locus is
    // swept from both.
    if (o.indefini != 0 && o.construction == lieuSurface) {
        if (indefini(f, parent1(f, n)) || indefini(f, parent2(f, n))) o.indefini = 0;
    }
    if (o.indefini != 0) o.phraseErreur = phraseAntecedentNonValide;
}

// A given object leaves the check undefined but without a phrase; it receives the antecedent
// phrase here.
void calculeObjetSelonConstruction(TfigureVolfig& f, u8 n) {
    controleAntecedents(f, n);
    if (f.objets[n].indefini != 0) {
        f.objets[n].phraseErreur = phraseAntecedentNonValide;
        return;
    }
    calculeParFamille(f, n);
}

// Numbers outside the user objects are ignored, without any error reported.
void calculeObjet(TfigureVolfig& f, u8 n) {
    if (n < premierObjetUtilisateur || n > f.nombreObjets) return;
    const commun::GardeEvaluation garde;
    calculeSousGarde(f, n);
}

void recalculeObjetsLiesALaVue(TfigureVolfig& f) {
    if (f.nombreObjets < premierObjetUtilisateur) return;
    const commun::GardeEvaluation garde;
    // The counter is an int so that it can go past 255 and end the loop, where a byte would wrap
    // to 0. Objects that depend on these curves are not recomputed here.
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        const TnumeroConstruction c = f.objets[a].construction;
        if (c == courbeParametree || c == lieuPoint || c == courbeYFonctionDeX) calculeSousGarde(f, static_cast<u8>(a));
    }
}

// One rising pass is enough, since each recomputed object joins the set tested by the following
// ones: from 5, if 7 reads 5 and 9 reads 7, then 7 is added and 9 after it. The two sets must be
// distinct, because the result is emptied before the start set is read.
void recalculeDependants(TfigureVolfig& f, const TensembleObjets& depart, TensembleObjets& recalcules) {
    recalcules.reset();
    int premier = premierObjetUtilisateur;
    while (premier <= f.nombreObjets && !depart.test(static_cast<std::size_t>(premier))) ++premier;
    if (premier > f.nombreObjets) return;
    const commun::GardeEvaluation garde;
    for (int a = premier; a <= f.nombreObjets; ++a) {
        const auto n = static_cast<u8>(a);
        if (!depart.test(n) && !uneDependance(f, n, [&recalcules](u8 b) { return recalcules.test(b); })) continue;
        recalcules.set(n);
        calculeSousGarde(f, n);
    }
}

// ------------------------------------------------------------ formulas

bool evalueFormuleObjet(const TfigureVolfig& f, u8 n, int entree, std::span<const double> variables,
                        std::array<double, 3>& resultat) {
    // Cleared first, so every failing return leaves three zeros.
    resultat = {0, 0, 0};
    if (entree < 1 || entree > capaciteCodes) return false;
    const TfigureVolfig::TentreeCode& e = f.codes[static_cast<std::size_t>(entree)];
    const std::size_t longueur = e.nombreInstructions;
    const std::size_t debut = e.debutInstructions;
    // The three header bytes must exist and the last byte must lie inside the array: a start of 10
    // and a length of 5 read up to index 14. Start 0 is refused.
    if (longueur < 3 || debut < 1 || debut + longueur - 1 >= f.instructions.size()) return false;
    const u8* octets = &f.instructions[debut];
    const G type = static_cast<G>(octets[0]);
    // After the result type come the object count, the variable count, the object numbers, then
    // one genre byte per variable.
    const int nombreObjets = octets[1];
    const int nombreVariables = octets[2];
    if (longueur < static_cast<std::size_t>(3 + nombreObjets)) return false;
    const int largeurResultat = type == G::vecteur || type == G::point ? 3 : 1;

    // With one object and no variable, any length under 6 is a bare operand. Passing this test
    // also ensures that the variable genre bytes read below exist.
    if (longueur < static_cast<std::size_t>(nombreObjets + nombreVariables + 5)) {
        // A bare operand: one object's value, without a run.
        if (nombreObjets != 1) return false;
        const u8 a = octets[3];
        if (a == 0 || a > f.nombreObjets || indefini(f, a)) return false;
        for (int j = 0; j < largeurResultat; ++j) resultat[static_cast<std::size_t>(j)] = valeur(f, a, j + 1);
        return true;
    }

    TprogrammeEspace p;
    p.figure = &f;
    if (!chargeProgrammeEspace(p.calcul, octets, longueur)) return false;
    auto& r = p.calcul.registres;
    // Object n gives only its unit to the run; the operands come from the lists in the
    // instructions.
    r[commun::registreUnite] = valeurUnite(f, n);
    for (std::size_t k = 0; k < e.nombreConstantes; ++k) {
        const std::size_t source = e.debutConstantes + k;
        const std::size_t registre = commun::premierRegistreConstante + k;
        if (source >= f.constantes.size() || registre >= r.size()) return false;
        r[registre] = f.constantes[source];
    }
    // Free variables from register 4, in their order and widths.
    std::size_t registre = commun::registrePremierArgument;
    std::size_t lue = 0;
    const std::size_t debutGenres = 3 + static_cast<std::size_t>(nombreObjets);
    for (int v = 0; v < nombreVariables; ++v) {
        const int largeur = tailleValeur(static_cast<G>(octets[debutGenres + static_cast<std::size_t>(v)]));
        // Variables the caller did not supply read as 0, which is how valeurFormuleObjet can pass
        // none.
        for (int j = 0; j < largeur; ++j, ++registre) r[registre] = lue < variables.size() ? variables[lue++] : 0.0;
    }
    // The objects read, from register 41, in their order and widths.
    registre = premierRegistreObjet;
    for (int k = 0; k < nombreObjets; ++k) {
        const u8 a = octets[3 + static_cast<std::size_t>(k)];
        if (a == 0 || a > f.nombreObjets) return false;
        // An undefined operand only raises the mark here; the formula is refused after the loop,
        // before the program runs.
        if (indefini(f, a)) p.entreeNonCalculable = 1;
        const int largeur = tailleValeur(f.objets[a].genre);
        for (int j = 0; j < largeur && registre < r.size(); ++j, ++registre) r[registre] = valeur(f, a, j + 1);
    }
    if (p.entreeNonCalculable != 0) return false;
    commun::initialiseRegistres(p.calcul);
    u8 erreur = 0;
    executeProgramme(p, erreur);
    if (erreur != 0) return false;
    for (int j = 0; j < largeurResultat; ++j)
        resultat[static_cast<std::size_t>(j)] = r[static_cast<std::size_t>(commun::registreResultat + j)];
    return true;
}

// k is the rank of the formula among the object's codes and v the rank of the first value it
// fills, both from 1. On failure the object becomes undefined, its stored values stay untouched
// and the old value v is returned.
double valeurFormuleObjet(TfigureVolfig& f, u8 n, int k, int v) {
    TobjetVolfig& o = f.objets[n];
    const auto stockee = [&](int i) {
        return i >= 1 && i <= o.nombreValeurs ? f.valeurs[static_cast<std::size_t>(o.debutValeurs + i - 1)] : 0.0;
    };
    if (k < 1 || k > o.nombreCodes) {
        rendIndefini(f, n, phraseCalculImpossible);
        return stockee(v);
    }
    const int entree = o.debutCodes + k - 1;
    const TfigureVolfig::TentreeCode& e = f.codes[static_cast<std::size_t>(entree)];
    // A constant formula is not run again; its stored value stands.
    if (e.formuleConstante != 0) return stockee(v);
    std::array<double, 3> resultat{};
    if (!evalueFormuleObjet(f, n, entree, {}, resultat)) {
        rendIndefini(f, n, phraseCalculImpossible);
        return stockee(v);
    }
    // Only a vector result fills three consecutive values from v. The return value is the first
    // component in both cases.
    const bool vecteur = e.nombreInstructions >= 1 &&
                         static_cast<G>(f.instructions[static_cast<std::size_t>(e.debutInstructions)]) == G::vecteur;
    if (vecteur) ecritValeurs(f, n, v, {resultat[0], resultat[1], resultat[2]});
    else ecritValeurs(f, n, v, {resultat[0]});
    return resultat[0];
}

}  // namespace volfig
