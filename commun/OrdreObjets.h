#pragma once
// The dependency order of a figure's objects, which both engines keep alike:
// every object comes after the objects it depends on, so one forward pass
// evaluates a figure. Worked out here on the objects' direct dependency sets
// alone; each engine reads the sets from its own record, renumbers the
// references its record holds and moves its entries along the plan.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "commun/BaseType.h"
#include "commun/baseProc.h"

namespace commun {

inline constexpr int nombreNumerosObjets = 256;  // object numbers 0..255; 0 = none

inline constexpr TnumeroPhrase erreurDependancesCroisees = 520;
inline constexpr TnumeroPhrase erreurAutoDefinition = 546;

// Old object number -> new object number, for every number 0..255.
using TrenumerotationObjets = std::array<std::uint8_t, nombreNumerosObjets>;
// Direct dependency sets by object number (index 0 unused).
using TdependancesObjets = std::array<TensembleObjets, nombreNumerosObjets>;

// The number a stored reference r takes when object a moves to place b:
// a becomes b, the objects between shift by one towards a's old place,
// every other number (0 included) stays.
std::uint8_t renumeroteReference(std::uint8_t r, int a, int b);
// The same for every number at once.
TrenumerotationObjets renumerotationDeplacement(int a, int b);
// A set of objects renumbered member by member, numbers below `premier`
// left out; a member mapped to 0 leaves the set.
TensembleObjets renumeroteEnsemble(const TensembleObjets& ensemble, const TrenumerotationObjets& nouveau,
                                   std::size_t premier = 1);

// True when moving object a to place b keeps every object after its
// dependencies: downwards, a depends on none of b..a; upwards, none of
// a..b depends on a.
bool peutDeplacer(const TdependancesObjets& dependances, int a, int b);

// The moves that put objects premier..nombre in dependency order, or why
// they cannot be: 546 for an object that depends on itself (cite1 its
// number), 520 for objects that depend on each other (cite1 the later,
// cite2 the earlier). The numbers quoted are the objects' numbers before
// any move; on failure no move is kept, so a caller that applies the plan
// only on success leaves the figure as it was.
struct TplanOrdre {
    TnumeroPhrase erreur = 0;
    std::vector<std::pair<int, int>> deplacements;  // (object, place), in the order to make them
    int cite1 = 0, cite2 = 0;
};
// Each repair moves the highest object below the later member of the first
// misplaced pair that may go behind it, as far as that member's place.
TplanOrdre planifieOrdre(const TdependancesObjets& dependances, int premier, int nombre);

}  // namespace commun
