// Dispatch and recompute: propagation of undefinedness, the passes after a
// free object moved or the view changed, and the fault policy of one object.
#include "flatfig/modele/FXcalculObjet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "flatfig/modele/FXconstructions.h"
#include "test/support/CasCalcul.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
using tests::FigureEvaluee;
using tests::marqueur;

TEST(FXcalculObjet, UnDeplacementRecalculeExactementSesDependants) {
    FigureEvaluee t;
    const int a = t.point(0, 0), b = t.point(4, 0), c = t.point(0, 3);
    const int ab = t.objet(30, {a, b});
    const int bc = t.objet(34, {b, c});
    const int m = t.objet(15, {a, b});           // depends on a
    const int h = t.objet(142, {ab, 0, c});      // perpendicular to (ab) through c: on a through ab
    const int k = t.objet(10, {ab, 0, h, 0});    // foot of h on (ab)
    const int n = t.objet(15, {b, c});           // not on a
    t.calculeTout();
    ASSERT_EQ(t.etat(k), 0);
    EXPECT_EQ(t.v(k, 1), 0);

    // Marks show what the pass did not write.
    t.place(n, {marqueur, marqueur});
    t.place(bc, {marqueur});
    t.place(a, {2, 2});
    TensembleObjets recalcules;
    recalculeDependants(*t.f, a, recalcules);

    TensembleObjets attendus;
    for (int o : {a, ab, m, h, k}) attendus.set(o);
    EXPECT_EQ(recalcules, attendus);
    // (ab) is now x + y = 4; the foot of (0,3) on it is (0,3) + s (1,1) with
    // 2 s + 3 = 4: (0.5, 3.5).
    EXPECT_NEAR(t.v(m, 1), 3, 1e-12);
    EXPECT_NEAR(t.v(m, 2), 1, 1e-12);
    EXPECT_NEAR(t.v(k, 1), 0.5, 1e-12);
    EXPECT_NEAR(t.v(k, 2), 3.5, 1e-12);
    EXPECT_EQ(t.v(n, 1), marqueur);
    EXPECT_EQ(t.v(bc, 1), marqueur);
}

TEST(FXcalculObjet, UnAntecedentNonValideDonne421) {
    FigureEvaluee t;
    const int a = t.point(1, 1), b = t.point(1, 1);
    const int d = t.objet(30, {a, b});            // 438: the points coincide
    const int p = t.objet(141, {d, 0, t.point(5, 5)});
    const int q = t.objet(136, {t.point(0, 0), p, 0});
    t.calculeTout();
    EXPECT_EQ(t.etat(d), 438);
    EXPECT_EQ(t.etat(p), 421);
    EXPECT_EQ(t.etat(q), 421);
    EXPECT_EQ(t.v(p, 1), marqueur);  // values left as they were

    // Through a formula and through a length unit as well.
    const int r = t.objet(146, {t.point(0, 0)});
    t.lit(r, p);
    const int distance = t.reel(1), origine = t.point(2, 1);
    const int u = t.objet(9, {a, origine});
    t.f->objets[u].uniteLongueur = static_cast<std::uint8_t>(d);
    t.lit(u, distance);
    t.calculeTout();
    EXPECT_EQ(t.etat(r), 421);
    EXPECT_EQ(t.etat(u), 421);

    // Defined again once the antecedent is.
    t.place(b, {3, 1});
    TensembleObjets recalcules;
    recalculeDependants(*t.f, b, recalcules);
    EXPECT_EQ(t.etat(d), 0);
    EXPECT_EQ(t.etat(p), 0);
    EXPECT_EQ(t.etat(q), 0);
    EXPECT_NEAR(t.v(q, 2), 5, 1e-12);  // the foot of (0,0) on y = 5
}

TEST(FXcalculObjet, CasParticuliersDeLaPropagation) {
    FigureEvaluee t;
    const int a = t.point(1, 1), b = t.point(1, 1);
    const int d = t.objet(30, {a, b});  // undefined
    // A trace command never becomes undefined through what it traces.
    const int trace = t.objet(constructions::commandeTrace, {d});
    // A table of values ignores its own parents, not the objects its formulas
    // read. Its formulas: start 0, step 1, 10 rows, 2 decimals for the column.
    const int tableau = t.avecReels(constructions::tableauValeurs, {d}, {0, 1, 10, 2}, {0, 0, 0, 0});
    const int tableauLu = t.avecReels(constructions::tableauValeurs, {a}, {0, 1, 10, 2}, {0, 0, 0, 0});
    t.lit(tableauLu, d);
    // A given object of a prototype's figure is undefined whenever it is
    // evaluated, its reason unchanged.
    const int donne = t.objet(225, {});
    t.f->objets[donne].erreur = 0;
    // A shared free real taken from another figure keeps the import's flag.
    const int importe = t.reel(2);
    t.f->objets[importe].indefini = true;
    t.f->importationActive = true;
    t.f->listeVariablesPartagees = std::make_unique<TlisteVariablesPartagees>();
    t.f->listeVariablesPartagees->nombreListe = 1;
    t.f->listeVariablesPartagees->objetsListe[1] = static_cast<std::uint8_t>(importe);
    const int libre = t.reel(3);
    t.f->objets[libre].indefini = true;
    t.calculeTout();
    EXPECT_EQ(t.etat(trace), 0);
    EXPECT_EQ(t.etat(tableau), 0);
    EXPECT_EQ(t.etat(tableauLu), 421);
    EXPECT_TRUE(t.indefini(donne));
    EXPECT_EQ(t.raison(donne), 0);
    EXPECT_TRUE(t.indefini(importe));
    EXPECT_FALSE(t.indefini(libre));
}

TEST(FXcalculObjet, UneFauteGardeLaRaisonPrecedente) {
    // Undefined through its antecedent first (421), then faulting once the
    // antecedent is back: the flag is set and the phrase stays the earlier one.
    FigureEvaluee t;
    const int a = t.point(std::nan(""), 0), b = t.point(1.5e308, 0);
    const int m = t.objet(15, {a, b});
    t.calculeTout();
    ASSERT_EQ(t.etat(m), 421);
    t.place(a, {1.5e308, 0});
    t.calculeTout();
    EXPECT_EQ(t.etat(a), 0);
    EXPECT_EQ(t.etat(m), 421);
}

TEST(FXcalculObjet, ApresUnZoomSeulsLesObjetsLiesALaVue) {
    FigureEvaluee t;
    const int a = t.point(0, 0), b = t.point(1, 0), c = t.point(0, 1);
    const int poly = t.objet(155, {a, b, c});
    TobjetFlatfig& o = t.f->objets[poly];
    o.premiereCellule = 1;
    o.nombreCellules = 3;
    t.f->cellulesUtilisees = 3;
    const int m = t.objet(15, {a, b});
    t.calculeTout();
    // 400 x 400 pixels, zoom 20: the origin at pixel (200, 200), 40 pixels a unit.
    EXPECT_EQ(t.f->tamponTravail[2].x, 240);
    EXPECT_EQ(t.f->tamponTravail[3].y, 160);

    t.place(m, {marqueur, marqueur});
    t.f->zoom = 40;
    calculeTransformationEcran(*t.f);
    recalculeObjetsDependantDeLaFenetre(*t.f);
    EXPECT_EQ(t.f->tamponTravail[2].x, 280);
    EXPECT_EQ(t.f->tamponTravail[3].y, 120);
    EXPECT_EQ(t.v(m, 1), marqueur);
}

TEST(FXcalculObjet, NumerosHorsDesObjetsUtilisateurs) {
    FigureEvaluee t;
    const int a = t.point(1, 2);
    const double vovi = t.v(objetRepere, 3);
    TensembleObjets recalcules;
    for (int n : {-1, 0, objetRepere, a + 1, 255, 1000}) {
        calculeObjet(*t.f, n);
        recalculeDependants(*t.f, n, recalcules);
        EXPECT_TRUE(recalcules.none()) << n;
    }
    EXPECT_EQ(t.v(objetRepere, 3), vovi);
}

}  // namespace
}  // namespace flatfig
