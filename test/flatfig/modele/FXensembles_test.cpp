#include "flatfig/modele/FXensembles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "test/support/EnsembleDe.h"
#include "test/support/FigureParLignes.h"

namespace flatfig {
namespace {

using tests::FigureParLignes;

using tests::ensembleDe;

// Free objects of every parameter layout, and a midpoint that depends on A.
class Parametres : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(t.cree(132, "A B"));
        ASSERT_TRUE(t.cree(15, "[AB];I"));
        ASSERT_TRUE(t.cree(147, "A;B;c"));
        ASSERT_TRUE(t.cree(6, "c;M"));
        ASSERT_TRUE(t.cree(74, "n"));
        ASSERT_TRUE(t.cree(44, "0 10;k"));
        ASSERT_TRUE(t.cree(45, "0 1;x"));
        t.place("A", {1, 2});
        t.place("B", {3, 4});
    }
    int n(const std::string& nom) const { return t.numero(nom); }
    FigureParLignes t;
};

// Each free object gives and takes the values of its parameters only, in
// increasing object number.
TEST_F(Parametres, ListRoundTripsInObjectOrder) {
    const TensembleObjets e = ensembleDe({n("A"), n("M"), n("n"), n("k"), n("x")});
    TlisteParametres liste{};
    std::uint8_t nombre = 0;
    valeursEnsemble(*t.f, e, liste, nombre);
    ASSERT_EQ(nombre, 6);
    EXPECT_EQ(liste[1], 1);
    EXPECT_EQ(liste[2], 2);
    EXPECT_EQ(liste[3], t.v("M", 3));  // the angle of a point on a circle is its third value
    EXPECT_EQ(liste[4], t.v("n", 1));
    EXPECT_EQ(liste[5], t.v("k", 4));  // the value of a variable in an interval is its fourth
    EXPECT_EQ(liste[6], t.v("x", 4));

    const TlisteParametres nouvelle{0, 5, 6, 0.5, 7, 3, 0.25};
    ASSERT_TRUE(ecritParametresEnsemble(*t.f, e, nouvelle));
    recalculeAvecDependants(*t.f, e);
    valeursEnsemble(*t.f, e, liste, nombre);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(liste[k], nouvelle[k]) << "place " << k;
    // Recomputed with its dependants.
    EXPECT_DOUBLE_EQ(t.v("I", 1), 4);
    EXPECT_DOUBLE_EQ(t.v("I", 2), 5);
}

// The count read: a list stops after the object that takes it past place 39.
TEST(ListeParametres, CountStopsPastPlace39) {
    FigureParLignes t;
    const std::string noms = "ABCDEFGHJKLMNPQRSTUV";
    TensembleObjets points;
    for (char c : noms) {
        ASSERT_TRUE(t.cree(132, std::string(1, c)));
        points.set(static_cast<std::size_t>(t.numero(std::string(1, c))));
    }
    ASSERT_TRUE(t.cree(74, "z"));
    TlisteParametres liste{};
    for (int k = 1; k <= placesParametres; ++k) liste[k] = k;
    EXPECT_FALSE(ecritParametresEnsemble(*t.f, points, liste));
    EXPECT_EQ(t.v("A", 1), 1);
    EXPECT_EQ(t.v("V", 2), 40);

    struct Cas {
        const char* quoi;
        bool avecV, avecZ;
        int nombre;
    };
    for (const Cas& c : {Cas{"20 points: 40 places", true, false, 39},
                         Cas{"19 points and a real: 39 places, past 39 after the real", false, true, 39},
                         Cas{"19 points: 38 places", false, false, 38}}) {
        TensembleObjets e = points;
        e.set(static_cast<std::size_t>(t.numero("V")), c.avecV);
        e.set(static_cast<std::size_t>(t.numero("z")), c.avecZ);
        std::uint8_t nombre = 0;
        valeursEnsemble(*t.f, e, liste, nombre);
        EXPECT_EQ(nombre, c.nombre) << c.quoi;
    }
}

TEST_F(Parametres, ClosureRecomputesDependantsOnly) {
    ASSERT_TRUE(t.cree(134, "Vovi;n;1;U"));
    t.recalcule();
    const double avant = t.v("U", 1);
    t.f->valeurs[t.objet("A").premiereValeur] = 9;
    t.f->valeurs[t.objet("n").premiereValeur] = avant + 5;  // U depends on n only: it stays
    const TensembleObjets e = recalculeEnsemble(*t.f, ensembleDe({n("A")}));
    EXPECT_EQ(e, ensembleDe({n("A"), n("I"), n("c"), n("M")}));
    EXPECT_DOUBLE_EQ(t.v("I", 1), (9 + 3) / 2.0);
    EXPECT_EQ(t.v("U", 1), avant);
}

// A free point stuck to a point of the changed set goes onto it, with its own
// dependants; it stays while the target is undefined and follows it again
// once the target is back.
TEST(StickToPoint, FollowsItsTargetWhenDefined) {
    FigureParLignes t;
    ASSERT_TRUE(t.cree(74, "n"));
    ASSERT_TRUE(t.cree(134, "Vovi;1/n;2;U"));
    ASSERT_TRUE(t.cree(132, "P B"));
    ASSERT_TRUE(t.cree(15, "[PB];J"));
    t.place("B", {4, 4});
    t.objet("P").objetAttache = static_cast<std::uint8_t>(t.numero("U"));
    struct Cas {
        double n;
        double x, y;  // where P ends
        bool suit;
    };
    for (const Cas& c : {Cas{0, -4, -4, false}, Cas{2, 0.5, 2, true}}) {
        t.place("P", {-4, -4});
        t.f->valeurs[t.objet("n").premiereValeur] = c.n;
        const TensembleObjets e = recalculeEnsemble(*t.f, ensembleDe({t.numero("n")}));
        EXPECT_EQ(t.v("P", 1), c.x) << "n = " << c.n;
        EXPECT_EQ(t.v("P", 2), c.y) << "n = " << c.n;
        EXPECT_EQ(e.test(t.numero("P")), c.suit) << "n = " << c.n;
        EXPECT_EQ(e.test(t.numero("J")), c.suit) << "n = " << c.n;
        EXPECT_DOUBLE_EQ(t.v("J", 1), (c.x + 4) / 2) << "n = " << c.n;
    }
}

TEST(StickToPointBack, TargetThatFollowsThePointIsNeverReached) {
    FigureParLignes t;
    ASSERT_TRUE(t.cree(132, "A P"));
    ASSERT_TRUE(t.cree(15, "[AP];G"));  // G moves with P: P can only meet it on A
    t.place("A", {0, 0});
    t.place("P", {4, 2});
    t.objet("P").objetAttache = static_cast<std::uint8_t>(t.numero("G"));
    const TensembleObjets e = recalculeEnsemble(*t.f, ensembleDe({t.numero("A")}));
    EXPECT_EQ(t.v("P", 1), 4);
    EXPECT_EQ(t.v("P", 2), 2);
    EXPECT_DOUBLE_EQ(t.v("G", 1), 2) << "P's dependants recomputed at its restored place";
    EXPECT_FALSE(e.test(t.numero("P")));
}

// With Vovi changed, the constructions sampled over the window are left to
// the full redraw that follows.
TEST(ClosureOfVovi, LeavesWindowSampledObjectsOut) {
    FigureParLignes t;
    ASSERT_TRUE(t.cree(45, "0 1;x"));
    ASSERT_TRUE(t.cree(134, "Vovi;x;1;P"));
    ASSERT_TRUE(t.cree(37, "x;P;50;L"));
    t.recalcule();
    const TensembleObjets e = recalculeEnsemble(*t.f, ensembleDe({objetRepere}));
    EXPECT_TRUE(e.test(t.numero("P")));
    EXPECT_FALSE(e.test(t.numero("L")));
}

}  // namespace
}  // namespace flatfig
