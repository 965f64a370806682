// The sequences of a space figure: the index refused off the integers and
// below the first index, the two-term and alternating recurrences, the cache
// (an earlier index recomputes from the first term, the next index runs the
// body once), the failing index kept until the next preparation, the far
// index refused, and the search of the first zero term.
#include "volfig/modele/VXsuites.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test/volfig/modele/FigureFonctionsEssai.h"

namespace {

using G = commun::TgenreObjet;

// An explicit sequence from s: values s and the constant value.
std::uint8_t explicite(tests::FigureFonctions& fig, double s, const char* corps, double constante = 0) {
    return fig.fonction("u", 101, G::suite, {s, constante}, {"0", corps});
}
// A recurrent sequence from s with u(s) = u0 (and u(s+1) = u1 for two terms):
// its body in n, v = u(n-1), w = u(n-2).
std::uint8_t recurrente(tests::FigureFonctions& fig, double s, const char* corps, double u0, double u1 = 0,
                        bool deuxTermes = false) {
    return fig.fonction("u", deuxTermes ? 103 : 102, G::suite, {s, 0, 0, 0, 0, u0, u1}, {"0", corps});
}

struct Terme {
    double indice;
    bool calculable;
    double valeur;
};

void verifie(const tests::FigureFonctions& fig, std::uint8_t u, std::initializer_list<Terme> termes,
             const char* nom) {
    for (const Terme& t : termes) {
        double v = -12345;
        const bool ok = fig.appelle(u, v, t.indice);
        EXPECT_EQ(ok, t.calculable) << nom << " at " << t.indice;
        if (ok && t.calculable) {
            EXPECT_NEAR(v, t.valeur, 1e-9 * (1 + std::fabs(t.valeur))) << nom << " at " << t.indice;
        } else if (!ok) {
            EXPECT_EQ(v, 0) << nom << " at " << t.indice;
        }
    }
}

TEST(SuitesNumeriques, Explicites) {
    tests::FigureFonctions fig;
    const std::uint8_t u = explicite(fig, 0, "n;n^2+1");
    verifie(fig, u,
            {{2.5, false, 0}, {-1, false, 0}, {2.0000001, true, 5}, {1.9999995, true, 5}, {0, true, 1},
             {3e9, false, 0}, {NAN, false, 0}, {INFINITY, false, 0}},
            "n^2+1");
    const std::uint8_t n = explicite(fig, -3, "n;n");
    verifie(fig, n, {{-3, true, -3}, {-4, false, 0}, {7, true, 7}}, "n");
    const std::uint8_t k = explicite(fig, 1, "n;5", 2.5);  // a constant entry: the second value
    verifie(fig, k, {{1, true, 2.5}, {0, false, 0}}, "constant");
}

TEST(SuitesNumeriques, Recurrentes) {
    tests::FigureFonctions fig;
    // u(n) = u(n-2) from 0 with u0 = 1, u1 = 5: the alternating shortcut.
    const std::uint8_t alt = recurrente(fig, 0, "nvw;w", 1, 5, true);
    EXPECT_TRUE(fig.record(alt).alternee);
    verifie(fig, alt, {{10, true, 1}, {11, true, 5}, {0, true, 1}, {1, true, 5}}, "u(n-2)");
    // Fibonacci from 1, checked against the closed form.
    const std::uint8_t fib = recurrente(fig, 1, "nvw;v+w", 1, 1, true);
    const auto binet = [](int n) {
        const double phi = (1 + std::sqrt(5.0)) / 2;
        return std::round(std::pow(phi, n) / std::sqrt(5.0));
    };
    verifie(fig, fib, {{1, true, 1}, {2, true, 1}, {30, true, binet(30)}, {29, true, binet(29)}, {0, false, 0},
                       {10, true, binet(10)}}, "fibonacci");
    // One term: u(n) = 2u(n-1) + n from 2, u(2) = 1.
    const std::uint8_t lin = recurrente(fig, 2, "nvw;2*v+n", 1);
    verifie(fig, lin, {{2, true, 1}, {3, true, 5}, {5, true, 2 * (2 * 5 + 4) + 5}}, "2u+n");
    // Bodies without instruction: n, u(n-1).
    verifie(fig, recurrente(fig, 0, "nvw;n", 4), {{0, true, 4}, {6, true, 6}}, "n");
    verifie(fig, recurrente(fig, 0, "nvw;v", 4, 9, true), {{0, true, 4}, {1, true, 9}, {8, true, 9}}, "u(n-1)");
}

// The cache: after u(100), u(101) runs the body once from the cached term,
// u(50) starts again from u0. A first term changed behind the cache shows
// which way each was computed.
TEST(SuitesNumeriques, Cache) {
    tests::FigureFonctions fig;
    const std::uint8_t u = recurrente(fig, 0, "nvw;v+1", 0);
    verifie(fig, u, {{100, true, 100}}, "u(100)");
    volfig::TfonctionNumerique& r = fig.record(u);
    EXPECT_EQ(r.indiceCache, 100);
    r.premierTerme = 1000;
    verifie(fig, u, {{101, true, 101}}, "from the cache");
    verifie(fig, u, {{50, true, 1050}, {101, true, 1101}}, "from the first term");
    // A far index is refused at once rather than computed term by term.
    verifie(fig, u, {{2e9, false, 0}}, "far");
    verifie(fig, u, {{102, true, 1102}}, "after the far index");
}

// How far a recurrent sequence is computed is a property of the index alone:
// limiteTermesSuite terms after the first index, whatever was asked before.
TEST(SuitesNumeriques, IndiceLointain) {
    tests::FigureFonctions fig;
    constexpr double limite = volfig::limiteTermesSuite;
    const std::uint8_t u = recurrente(fig, 0, "nvw;v+1", 0);
    verifie(fig, u, {{limite + 1, false, 0}, {limite, true, limite}, {limite + 1, false, 0}, {2e6, false, 0}},
            "from 0");
    // Counted from the first index.
    const std::uint8_t v = recurrente(fig, -1000, "nvw;v+1", 0);
    verifie(fig, v, {{limite - 999, false, 0}, {limite - 1000, true, limite}}, "from -1000");
}

// A failing term at 37 fails every later index without a run, until the
// object is prepared again.
TEST(SuitesNumeriques, IndiceEchec) {
    tests::FigureFonctions fig;
    const std::uint8_t u = recurrente(fig, 0, "nvw;v+1+0*sqrt(36-n)", 0);
    verifie(fig, u, {{36, true, 36}, {40, false, 0}}, "first");
    volfig::TfonctionNumerique& r = fig.record(u);
    EXPECT_EQ(r.indiceEchec, 37);
    EXPECT_EQ(r.indiceCache, 36);
    r.premierTerme = 1000;
    verifie(fig, u, {{38, false, 0}, {37, false, 0}, {36, true, 36}}, "kept");
    EXPECT_EQ(r.indiceCache, 36);  // no term computed past it
    fig.prepare(u);
    EXPECT_EQ(r.indiceEchec, 0);
    verifie(fig, u, {{36, true, 36}, {39, false, 0}}, "prepared again");
}

TEST(SuitesNumeriques, PremierTermeNul) {
    tests::FigureFonctions fig;
    struct Cas {
        const char* nom;
        std::uint8_t objet;
        bool trouve;
        std::int32_t indice;
    };
    const Cas cas[] = {
        {"explicit n-5 from 0", explicite(fig, 0, "n;n-5"), true, 5},
        {"explicit n from -2", explicite(fig, -2, "n;n"), true, 0},
        {"explicit n from 1", explicite(fig, 1, "n;n"), false, 0},
        {"explicit 0 from 4", explicite(fig, 4, "n;0", 0), true, 4},
        {"explicit 1 from 4", explicite(fig, 4, "n;1", 1), false, 0},
        {"explicit failing", explicite(fig, 0, "n;1/(n-3)"), false, 0},
        {"recurrent u0 = 0", recurrente(fig, 3, "nvw;v-1", 0), true, 3},
        {"recurrent u1 = 0", recurrente(fig, 3, "nvw;v+w", 1, 0, true), true, 4},
        {"recurrent v-1 from 7", recurrente(fig, 0, "nvw;v-1", 7), true, 7},
        {"recurrent v+1 never", recurrente(fig, 0, "nvw;v+1", 1), false, 0},
        {"recurrent failing", recurrente(fig, 0, "nvw;sqrt(v-2)", 11), false, 0},
        {"alternating", recurrente(fig, 0, "nvw;w", 1, 2, true), false, 0},
        {"a function", fig.fonction("f", 54, G::fonction, {0}, {"x;x"}), false, 0},
    };
    for (const Cas& c : cas) {
        std::uint8_t erreur = 0;
        std::int32_t indice = -1;
        volfig::premierTermeNul(*fig.f, c.objet, erreur, indice);
        EXPECT_EQ(erreur == 0, c.trouve) << c.nom;
        if (c.trouve) {
            EXPECT_EQ(indice, c.indice) << c.nom;
        }
    }
    // The zero found is in the cache.
    const std::uint8_t u = recurrente(fig, 0, "nvw;v-2", 10);
    std::uint8_t erreur = 0;
    std::int32_t indice = 0;
    volfig::premierTermeNul(*fig.f, u, erreur, indice);
    EXPECT_EQ(indice, 5);
    EXPECT_EQ(fig.record(u).indiceCache, 5);
}

}  // namespace
