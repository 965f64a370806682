#pragma once
// The one entry by which a space object is computed: the dependency check,
// the dispatch by construction into the three families of computations
// (points; lines, circles and curves; everything else), the run of an
// object's compiled formulas into its values, and the recomputations of a
// set of objects in increasing number. A failure is data: the object's
// undefined flag and error phrase; nothing here raises, and the
// floating-point faults of one object's computation are read from the
// status flags around it.
#include <array>
#include <cstdint>
#include <span>

#include "volfig/modele/VXtype.h"

namespace volfig {

// The phrases this unit writes.
inline constexpr TnumeroPhrase phraseAntecedentNonValide = 421;  // "Au moins un des antecedents est non valide."
inline constexpr TnumeroPhrase phraseCalculImpossible = 425;     // "Un calcul est impossible."

// Recomputes object n (a user object, or any object of a prototype's inner
// figure) from the current values of what it depends on. The outcome is in
// the object's entry: its values, undefined flag and error phrase.
void calculeObjet(TfigureVolfig& f, std::uint8_t n);

// The dependency check: clears the undefined flag, then sets it when an
// object n depends on is undefined (with the exceptions of the table
// command, the point locus and the surface locus), and then writes 421.
// The given objects of a prototype's inner figure are never computable:
// flag set, no phrase.
void controleAntecedents(TfigureVolfig& f, std::uint8_t n);

// The computation by construction of an object that is neither made by a
// prototype nor a locus: the dependency check, then its family's row; after
// a row that succeeds, a free object's keyboard step formula.
void calculeObjetSelonConstruction(TfigureVolfig& f, std::uint8_t n);

// Formula k (1-based in n's run of code entries) evaluated into value v
// (and v+1, v+2 for a vector); returns the first component. A constant
// formula is not run: value v is returned as stored. On failure n becomes
// undefined with 425 and its values are left as they were; the return is
// then value v as stored.
double valeurFormuleObjet(TfigureVolfig& f, std::uint8_t n, int k, int v);

// Runs code directory entry `entree` for object n with the values of the
// formula's free variables (registers from 4 on, in their order): the
// three components of the result, and false when it cannot be computed.
bool evalueFormuleObjet(const TfigureVolfig& f, std::uint8_t n, int entree, std::span<const double> variables,
                        std::array<double, 3>& resultat);

// Recomputes, in increasing number, the objects whose stored samples depend
// on the view: curves of a parameter (23), point loci (37), curves y = f(x)
// (131).
void recalculeObjetsLiesALaVue(TfigureVolfig& f);

// Recomputes every object of `depart` and every object depending on one of
// them or on one recomputed before it, in increasing number, in one pass;
// `recalcules` gets the objects recomputed.
void recalculeDependants(TfigureVolfig& f, const TensembleObjets& depart, TensembleObjets& recalcules);

// ------------------------------------------------------- family tables

// One computation row: the routine of a construction. Each family keeps
// its rows sorted by construction number, checked at compile time. (Whether
// a routine defined in another unit is null is not a constant expression
// for every compiler, so the check leaves the routines alone.)
using RoutineCalcul = void (*)(TfigureVolfig& f, std::uint8_t n);
struct TcalculConstruction {
    TnumeroConstruction construction;
    RoutineCalcul routine;
};

constexpr bool tableTriee(std::span<const TcalculConstruction> table) {
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i - 1].construction >= table[i].construction) return false;
    return true;
}

// The rows of the three families (their own units).
std::span<const TcalculConstruction> calculsPoints();
std::span<const TcalculConstruction> calculsLignesEtCourbes();
std::span<const TcalculConstruction> calculsAutresObjets();

// The row of `construction` in a family; nullptr when it has none.
const TcalculConstruction* ligneCalcul(std::span<const TcalculConstruction> table, TnumeroConstruction construction);

// Constructions computed by the lines-and-curves family.
bool constructionLigneOuCourbe(TnumeroConstruction construction);

// ------------------------------------------------------ row helpers

// Marks n undefined with phrase p (0: the phrase is left as it was).
void rendIndefini(TfigureVolfig& f, std::uint8_t n, TnumeroPhrase p);
// Writes values premier, premier+1, ... of n.
void ecritValeurs(TfigureVolfig& f, std::uint8_t n, int premier, std::initializer_list<double> valeurs);

}  // namespace volfig
