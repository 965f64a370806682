/*
 * Works out how to renumber a figure's objects so that each comes after those it depends on.
 * planifieOrdre permutes places while the dependency sets stay in the original numbers, and
 * records each repair as a move. The moves have to be made in plan order, since each one names
 * places as the earlier moves left them. renumerotationDeplacement turns one move into a table,
 * which renumeroteEnsemble applies to a set.
 */
#include "commun/OrdreObjets.h"

#include <algorithm>

namespace commun {

// With a = 5 and b = 2, 5 becomes 2 and 2, 3, 4 become 3, 4, 5; with a = 2 and b = 5, 2 becomes 5
// and 3, 4, 5 become 2, 3, 4.
std::uint8_t renumeroteReference(std::uint8_t r, int a, int b) {
    if (r == 0) return r;
    if (r == a) return static_cast<std::uint8_t>(b);
    if (a > b && r >= b && r < a) return static_cast<std::uint8_t>(r + 1);
    if (a < b && r > a && r <= b) return static_cast<std::uint8_t>(r - 1);
    return r;
}

TrenumerotationObjets renumerotationDeplacement(int a, int b) {
    TrenumerotationObjets nouveau;
    for (int k = 0; k < nombreNumerosObjets; ++k)
        nouveau[static_cast<std::size_t>(k)] = renumeroteReference(static_cast<std::uint8_t>(k), a, b);
    return nouveau;
}

TensembleObjets renumeroteEnsemble(const TensembleObjets& ensemble, const TrenumerotationObjets& nouveau,
                                   std::size_t premier) {
    TensembleObjets resultat;
    for (std::size_t k = premier; k < ensemble.size(); ++k)
        if (ensemble.test(k)) resultat.set(nouveau[k]);
    // Number 0 means no object, so a member mapped to it must not survive as a bit.
    return resultat.reset(0);
}

bool peutDeplacer(const TdependancesObjets& dependances, int a, int b) {
    if (a < 1 || b < 1 || a >= nombreNumerosObjets || b >= nombreNumerosObjets) return false;
    const auto dependDe = [&dependances](int i, int j) {
        return dependances[static_cast<std::size_t>(i)].test(static_cast<std::size_t>(j));
    };
    if (b < a) {
        // The range includes a itself, so an object that depends on itself is refused in either
        // direction.
        for (int k = b; k <= a; ++k)
            if (dependDe(a, k)) return false;
        return true;
    }
    for (int i = a; i <= b; ++i)
        if (dependDe(i, a)) return false;
    return true;
}

namespace {

// The order being worked out: place p holds the object first numbered ordre[p].
struct Ordre {
    const TdependancesObjets& dependances;
    std::array<std::uint8_t, nombreNumerosObjets> ordre{};

    bool depend(int p, int q) const {
        return dependances[ordre[static_cast<std::size_t>(p)]].test(ordre[static_cast<std::size_t>(q)]);
    }
};

}  // namespace

TplanOrdre planifieOrdre(const TdependancesObjets& dependances, int premier, int nombre) {
    TplanOrdre plan;
    premier = std::max(premier, 1);
    nombre = std::min(nombre, nombreNumerosObjets - 1);
    Ordre o{dependances};
    for (int a = 0; a < nombreNumerosObjets; ++a) o.ordre[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a);

    int depart = premier;
    // Every move puts the first misplaced pair's later object one place
    // lower; the bound only guards against a graph no figure can hold.
    const std::size_t maximum = static_cast<std::size_t>(nombreNumerosObjets) * nombreNumerosObjets;
    for (;;) {
        // Places start at 1, so j == 0 can stand for no misplaced pair found.
        int i = 0, j = 0;
        for (int p = depart; p <= nombre && j == 0; ++p) {
            if (o.depend(p, p)) {
                plan.erreur = erreurAutoDefinition;
                plan.cite1 = o.ordre[static_cast<std::size_t>(p)];
                plan.deplacements.clear();
                return plan;
            }
            for (int q = p + 1; q <= nombre; ++q) {
                if (o.depend(p, q)) {
                    i = p;
                    j = q;
                    break;
                }
            }
        }
        if (j == 0) return plan;
        int m = j - 1;
        // The search may go below i. If 1 depends on 3 alone, the first pass moves 2 to place 3
        // (order 1, 3, 2), the next moves 1 to place 2 (order 3, 1, 2). If 1 and 2 depend on each
        // other, no m is free and the plan fails.
        for (; m >= premier; --m) {
            bool libre = true;
            for (int p = m; p <= j && libre; ++p) libre = !o.depend(p, m);
            if (libre) break;
        }
        if (m < premier || plan.deplacements.size() >= maximum) {
            plan.erreur = erreurDependancesCroisees;
            plan.cite1 = o.ordre[static_cast<std::size_t>(j)];
            plan.cite2 = o.ordre[static_cast<std::size_t>(i)];
            plan.deplacements.clear();
            return plan;
        }
        const auto debut = o.ordre.begin();
        // The object at m lands at j and those at m + 1 to j drop one place, the same shift
        // renumeroteReference makes for (m, j).
        std::rotate(debut + m, debut + m + 1, debut + j + 1);
        plan.deplacements.emplace_back(m, j);
        // Places below both m and i are unchanged and already in order.
        depart = std::max(premier, std::min(m, i) - 1);
    }
}

}  // namespace commun
