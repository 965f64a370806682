/*
 * Checks what follows a change of values in a figure: a parameter list written into a set of
 * points, and the update of the objects that depend on a changed real. The first test compares
 * coordinates and a dependent value after the write. The fixture of the second builds a small
 * figure with its drawing records, so that comparing addresses tells which records were kept.
 */
#include "flatfig/fenetre/FXapresChangement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/fenetre/FXpreDes.h"
#include "test/support/EnsembleDe.h"
#include "test/support/FigureEssai.h"
#include "test/support/FigureParLignes.h"

namespace flatfig {
namespace {

using tests::FigureParLignes;

using tests::ensembleDe;

// A list that runs past place 39 writes what it reached and recomputes
// nothing: 20 free points need 40 places.
TEST(ParametresLongs, PastPlace39WritesAndStops) {
    FigureParLignes t;
    const std::string noms = "ABCDEFGHJKLMNPQRSTUV";
    TensembleObjets points;
    for (char c : noms) {
        ASSERT_TRUE(t.cree(132, std::string(1, c)));
        points.set(static_cast<std::size_t>(t.numero(std::string(1, c))));
    }
    ASSERT_TRUE(t.cree(15, "[AV];W"));
    ASSERT_TRUE(t.cree(74, "z"));
    t.recalcule();
    const double avant = t.v("W", 1);
    TlisteParametres liste{};
    // Each place holds its own number, so a coordinate tells which place it was read from: A, the
    // first point, takes 1 and 2, and V, the twentieth, takes 39 and 40.
    for (int k = 1; k <= placesParametres; ++k) liste[k] = k;
    affecteValeursEnsemble(*t.f, points, liste, true);
    EXPECT_EQ(t.v("A", 1), 1);
    EXPECT_EQ(t.v("V", 1), 39);
    EXPECT_EQ(t.v("V", 2), 40);
    // W is created from [AV], whose two ends have just been written, yet it keeps the value of the
    // recalculation above.
    EXPECT_EQ(t.v("W", 1), avant) << "nothing recomputed";
}

// ------------------------------------------------------------ partial redraws

// x drives A and the segment [AB]; B, C and the line (BC) do not depend on it.
class Redessin : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(t.cree(74, "x"));
        ASSERT_TRUE(t.cree(134, "Vovi;x;1;A"));
        ASSERT_TRUE(t.cree(134, "Vovi;-2;-1;B"));
        // The segment is created without a name, right after A and B, so the test reaches it as
        // A's number plus 2. Another object created in between would break that.
        ASSERT_TRUE(t.cree(34, "A,B"));
        ASSERT_TRUE(t.cree(134, "Vovi;3;-2;C"));
        ASSERT_TRUE(t.cree(30, "B,C"));
        t.recalcule();
        calculeTransformationEcran(*t.f);
        nouveauBlocDessin(t.f->fenetre.blocDessin);
        construitDessinsFigure(*t.f);
        for (int a = t.numero("A"); a <= t.f->nombreObjets; ++a) ASSERT_NE(dessin(a), nullptr) << a;
        // Cleared so that the flag, once raised, can only come from the update under test.
        t.f->figureModifiee = false;
    }
    void TearDown() override { libereBlocDessin(t.f->fenetre.blocDessin); }
    const TdessinObjet* dessin(int a) const { return t.f->fenetre.blocDessin->dessins[static_cast<std::size_t>(a)].get(); }
    FigureParLignes t;
};

// Only the records of the changed real's dependants are rebuilt: the others
// are the very same records.
TEST_F(Redessin, ChangedRealRebuildsItsDependantsOnly) {
    const int x = t.numero("x"), a = t.numero("A"), s = a + 2;
    std::vector<const TdessinObjet*> avant;
    for (int k = premierObjetUtilisateur; k <= t.f->nombreObjets; ++k) avant.push_back(dessin(k));
    // Copied now, because the update replaces A's record and the saved pointer must not be
    // followed afterwards.
    const std::int32_t colonneA = avant[a - premierObjetUtilisateur]->c1;

    EXPECT_EQ(metAjourDependants(*t.f, {}), 1);
    EXPECT_FALSE(t.f->figureModifiee) << "an empty set touches nothing";

    t.f->valeurs[t.objet("x").premiereValeur] = 2;
    EXPECT_EQ(metAjourDependants(*t.f, ensembleDe({x})), 1);
    EXPECT_TRUE(t.f->figureModifiee);
    for (int k = premierObjetUtilisateur; k <= t.f->nombreObjets; ++k) {
        const bool reconstruit = k == a || k == s;
        // Nothing is asserted on the addresses of A and the segment: a new record could land where
        // the old one was. Their columns, compared below, show the change instead.
        if (!reconstruit) EXPECT_EQ(dessin(k), avant[k - premierObjetUtilisateur]) << "object " << k;
    }
    EXPECT_NE(dessin(a)->c1, colonneA) << "A's record follows x";
    EXPECT_EQ(dessin(s)->c1, dessin(a)->c1) << "[AB] starts on A's new place";
}

}  // namespace
}  // namespace flatfig
