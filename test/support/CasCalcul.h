#pragma once
// Tables of construction cases for evaluation tests, on FigureEvaluee.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "test/support/FigureEvaluee.h"

namespace tests {

// One row of a construction table: the figure it builds (answering the object
// under test), the reason expected (0: defined) and the values 1.. expected
// when defined. A row with `change` then changes the figure, recomputes it and
// expects the object defined again with `apres`: recovery after undefined.
struct CasCalcul {
    const char* nom;
    std::function<int(FigureEvaluee&)> construit;
    commun::TnumeroPhrase raison;
    std::vector<double> attendu;
    std::function<void(FigureEvaluee&)> change = {};
    std::vector<double> apres = {};
};

inline void verifieValeurs(const FigureEvaluee& t, int n, const std::vector<double>& attendu, double precision,
                           const char* nom) {
    for (std::size_t j = 0; j < attendu.size(); ++j)
        EXPECT_NEAR(t.v(n, static_cast<int>(j + 1)), attendu[j], precision) << nom << ", value " << j + 1;
}

inline void verifieCas(const std::vector<CasCalcul>& cas, double precision) {
    for (const CasCalcul& c : cas) {
        FigureEvaluee t;
        const int n = c.construit(t);
        t.calculeTout();
        EXPECT_EQ(t.etat(n), c.raison) << c.nom;
        if (c.raison == 0) verifieValeurs(t, n, c.attendu, precision, c.nom);
        if (!c.change) continue;
        c.change(t);
        t.calculeTout();
        EXPECT_EQ(t.etat(n), 0) << c.nom << ", after the change";
        verifieValeurs(t, n, c.apres, precision, c.nom);
    }
}

}  // namespace tests
