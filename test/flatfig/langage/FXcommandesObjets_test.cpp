// Command objects run on a figure made from its text: step and block
// drawing, iterative creation with its names and its limit, assignments that
// fail, the zoom's range, the repetitions' timers asked of the window layer.
#include "flatfig/langage/FXcommandesObjets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXensembles.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/TestFigureTexte.h"

namespace flatfig {
namespace {

class Commandes : public tests::TestFigureTexte {
protected:
    TobjetFlatfig& o(const char* nom) { return f->objets[static_cast<std::size_t>(numero(nom))]; }
    double v(const char* nom, int j) const { return valeurN(*f, numero(nom), j); }
    double& ref(const char* nom, int j) {
        return f->valeurs[static_cast<std::size_t>(o(nom).premiereValeur + j - 1)];
    }
    bool visible(const char* nom) { return (o(nom).style.motStyle & styleCache) == 0; }
    void lance(const char* nom) { executeCommande(*f, numero(nom)); }
};

// Each run shows the next hidden object; once all show, the next hides them all.
TEST_F(Commandes, DessinParEtapesPuisEnBloc) {
    installe("Figure Flatfig\r\nA point libre\r\nB point libre\r\nC point libre\r\n"
             "e (touche E) dessin par étapes de A B C\r\nb (touche F) dessin en bloc de A C\r\n");
    for (const char* nom : {"A", "B", "C"}) o(nom).style.motStyle |= styleCache;
    const std::vector<std::vector<bool>> attendus{
        {true, false, false}, {true, true, false}, {true, true, true}, {false, false, false}};
    for (const std::vector<bool>& attendu : attendus) {
        EXPECT_TRUE(executeCommandesTouche(*f, 'E'));
        EXPECT_EQ((std::vector<bool>{visible("A"), visible("B"), visible("C")}), attendu);
    }
    EXPECT_TRUE(f->figureModifiee);
    lance("b");
    EXPECT_TRUE(visible("A") && !visible("B") && visible("C")) << "each one switched";
    EXPECT_FALSE(executeCommandesTouche(*f, 'Z')) << "no command of that key";

    // Nothing in a trace mode.
    f->modeTrace = true;
    lance("b");
    EXPECT_TRUE(visible("A"));
}

// Each run copies the image of the last copy; the names follow; the command
// then copies its own copies. A figure at 252 objects gets none.
TEST_F(Commandes, CreationIterative) {
    installe("Figure Flatfig\r\nO point libre\r\nObjet libre O, paramètres: 0, 0\r\n"
             "P1 point libre\r\nObjet libre P1, paramètres: 1, 0\r\n"
             "r rotation de centre O et d'angle 90 (degré)\r\nP2 image de P1 par la transformation r\r\n"
             "it (touche I) itération: P2 en remplaçant P1 respectivement par P2\r\n");
    ASSERT_EQ(numero("P3"), 0);
    lance("it");
    ASSERT_NE(numero("P3"), 0);
    EXPECT_NEAR(v("P3", 1), -1, 1e-12);
    EXPECT_NEAR(v("P3", 2), 0, 1e-12);
    lance("it");
    ASSERT_NE(numero("P4"), 0);
    EXPECT_NEAR(v("P4", 1), 0, 1e-12);
    EXPECT_NEAR(v("P4", 2), -1, 1e-12);
    // The copies follow their originals.
    ref("P1", 2) = 1;
    recalculeEnsemble(*f, TensembleObjets().set(static_cast<std::size_t>(numero("P1"))));
    EXPECT_NEAR(v("P4", 1), 1, 1e-12);
    EXPECT_NEAR(v("P4", 2), -1, 1e-12);

    for (int i = f->nombreObjets + 1; i <= dernierObjetUtilisateur; ++i)
        ASSERT_EQ(executePhraseFigure(*f, Chaine255("v" + std::to_string(i) + " réel libre")), 0);
    ASSERT_EQ(f->nombreObjets, dernierObjetUtilisateur);
    lance("it");
    EXPECT_EQ(numero("P5"), 0);
    EXPECT_EQ(f->nombreObjets, dernierObjetUtilisateur);
}

TEST_F(Commandes, NomSuivantLibre) {
    installe("Figure Flatfig\r\nA point libre\r\nA1 point libre\r\nB point libre\r\nB9 point libre\r\n"
             "vec(u) = vec(A,B)\r\nu1 point libre\r\nP999 point libre\r\n");
    const struct {
        const char* nom;
        bool vecteur;
        const char* suivant;
    } cas[] = {
        {"A", false, "A2"},  // A1 is taken
        {"B9", false, "B10"},
        {"C", false, "C1"},
        {"u", true, "u1"},   // a vector is looked up as vec(u1), which nothing bears
        {"u", false, "u2"},
        {"D5", false, "D5"},             // a name nothing bears stays
        {"P999", false, nullptr},  // taken, and P1000 could not be read back: names have 4 characters
    };
    for (const auto& c : cas) {
        Chaine10 suivant;
        EXPECT_EQ(nomSuivantLibre(*f, c.nom, c.vecteur, suivant), c.suivant != nullptr) << c.nom;
        if (c.suivant != nullptr) {
            EXPECT_EQ(suivant.texte(), c.suivant) << c.nom;
        }
    }
}

// An assignment whose expression cannot be evaluated assigns nothing, to any
// of its targets; it assigns once the expression can be evaluated again.
TEST_F(Commandes, AffectationQuiEchoueNAffecteRien) {
    installe("Figure Flatfig\r\nk réel libre\r\nObjet libre k, paramètre: 0\r\n"
             "u réel libre\r\nObjet libre u, paramètre: 7\r\nw réel libre\r\nObjet libre w, paramètre: 8\r\n"
             "P point libre\r\nQ point libre\r\nObjet libre Q, paramètres: 2, 3\r\n"
             "a (touche A) valeur(s) de 4 1/k Q affectée(s) à w u P\r\n");
    lance("a");
    EXPECT_EQ(v("u", 1), 7);
    EXPECT_EQ(v("w", 1), 8);
    EXPECT_FALSE(o("a").indefini) << "the command itself stays usable";
    ref("k", 1) = 2;
    lance("a");
    EXPECT_EQ(v("u", 1), 0.5);
    EXPECT_EQ(v("w", 1), 4);
    EXPECT_EQ(v("P", 1), 2);
    EXPECT_EQ(v("P", 2), 3);
    EXPECT_EQ(f->dernierLibreBouge, numero("P"));
}

// The zoom stays within 1e-10 .. 1e10; the point comes to the centre.
TEST_F(Commandes, Zoom) {
    installe("Figure Flatfig\r\nP point libre\r\nObjet libre P, paramètres: 3, -2\r\n"
             "z (touche Z) zoom sur le point P, rapport 2\r\n");
    const double zoom = f->zoom;
    ref("z", 1) = 0;
    lance("z");
    EXPECT_EQ(f->zoom, zoom) << "ratio 0";
    f->fenetre.etat.actionsDemandees.clear();
    ref("z", 1) = 2;
    lance("z");
    EXPECT_EQ(f->zoom, 2 * zoom);
    EXPECT_EQ(f->decalageX, -3 * 2 * zoom);
    EXPECT_EQ(f->decalageY, -2 * 2 * zoom);
    EXPECT_EQ(f->fenetre.etat.actionsDemandees,
              std::vector<TactionFenetreFigure>{TactionFenetreFigure::recalculeVue});
}

// A repetition asks for its timer and counts its ticks; it stops itself after
// its count, at a second run, or with every timer; without a window of its
// own a figure has no timer to run.
TEST_F(Commandes, Repetitions) {
    installe("Figure Flatfig\r\nn réel libre\r\nObjet libre n, paramètre: 0\r\n"
             "c (touche C) valeur(s) de n+1 affectée(s) à n\r\n"
             "r (touche R) répéter 3 fois: c (délai 20 ms)\r\n");
    const auto r = static_cast<std::size_t>(numero("r"));
    lance("r");
    EXPECT_FALSE(f->fenetre.repetitionsEnCours.test(r)) << "no window";
    f->fenetre.fenetreDessin = reinterpret_cast<HWND>(0x1234);

    lance("r");
    EXPECT_TRUE(f->fenetre.repetitionsEnCours.test(r));
    EXPECT_TRUE(f->fenetre.etat.animationEnCours);
    EXPECT_TRUE(repetitionEnCours(*f));
    const auto& actions = f->fenetre.etat.actionsDemandees;
    EXPECT_NE(std::find(actions.begin(), actions.end(), TactionFenetreFigure::regleTimersObjets), actions.end());
    for (int tick = 1; tick <= 3; ++tick) {
        EXPECT_TRUE(executeTimerObjet(*f, static_cast<std::uint32_t>(r)));
        EXPECT_EQ(v("n", 1), tick);
    }
    EXPECT_FALSE(f->fenetre.repetitionsEnCours.test(r)) << "stopped after 3";
    EXPECT_FALSE(f->fenetre.etat.animationEnCours);
    EXPECT_TRUE(executeTimerObjet(*f, static_cast<std::uint32_t>(r))) << "a stray tick is taken";
    EXPECT_EQ(v("n", 1), 3) << "and runs nothing";
    EXPECT_FALSE(executeTimerObjet(*f, static_cast<std::uint32_t>(numero("c")))) << "not a repetition";

    lance("r");
    lance("r");
    EXPECT_FALSE(f->fenetre.repetitionsEnCours.test(r)) << "a second run stops it";
    lance("r");
    f->fenetre.horlogeActive = true;
    arreteTousLesTemps(*f);
    EXPECT_FALSE(f->fenetre.repetitionsEnCours.any());
    EXPECT_FALSE(f->fenetre.horlogeActive);
    EXPECT_FALSE(f->fenetre.etat.animationEnCours);

    // A new figure text keeps no repetition of the objects gone.
    lance("r");
    reinitialiseFigure(*f);
    EXPECT_FALSE(f->fenetre.repetitionsEnCours.any());
    EXPECT_EQ(f->fenetre.etat.actionsDemandees,
              std::vector<TactionFenetreFigure>{TactionFenetreFigure::regleTimersObjets});
}

// The table of values is a window of the dialogs layer: the command asks the
// window layer for it, naming itself, and does nothing else.
TEST_F(Commandes, TableauDeValeursDemande) {
    installe("Figure Flatfig\r\nx r\xE9" "el libre\r\ny = 2*x\r\n"
             "t (touche T) tableau de (x, 2) (y, 3) \xE0 partir de 0 (pas 1) (5 lignes)\r\n");
    f->fenetre.etat.actionsDemandees.clear();
    lance("t");
    EXPECT_EQ(f->fenetre.etat.actionsDemandees,
              std::vector<TactionFenetreFigure>{TactionFenetreFigure::ouvreTableauValeurs});
    EXPECT_EQ(f->fenetre.etat.tableauValeursDemande, f->nombreObjets);
}

}  // namespace
}  // namespace flatfig

namespace flatfig {
namespace {

// Random values stay in their objects' ranges; an integer variable over an
// interval too wide to draw from refuses the whole command before any value
// changes, so nothing is left assigned and not recomputed.
TEST_F(Commandes, AffectationAleatoire) {
    installe("Figure Flatfig\r\nx réel libre de [0 10]\r\nObjet libre x, paramètre: 5\r\n"
             "n entier libre de [2 4]\r\nA point libre\r\nB point libre\r\ns segment [AB]\r\n"
             "M point libre sur le segment s\r\nI milieu du segment [AM]\r\n"
             "h (touche H) affectation aléatoire de x n M\r\n"
             "w entier libre de [0 40000]\r\ng (touche G) affectation aléatoire de x w\r\n");
    fixeGraineHasard(7);
    for (int i = 0; i < 20; ++i) {
        lance("h");
        EXPECT_TRUE(v("x", 1) >= 0 && v("x", 1) <= 10);
        EXPECT_TRUE(v("n", 1) == 2 || v("n", 1) == 3 || v("n", 1) == 4) << v("n", 1);
        EXPECT_TRUE(v("M", 3) >= 0 && v("M", 3) < 1);
        EXPECT_DOUBLE_EQ(v("I", 1), (v("A", 1) + v("M", 1)) / 2) << "recomputed with its dependants";
    }
    EXPECT_EQ(f->dernierLibreBouge, numero("M"));
    const double x = v("x", 4);
    lance("g");
    EXPECT_EQ(v("x", 4), x);
}

}  // namespace
}  // namespace flatfig
