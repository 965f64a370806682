// The undo store on real figures: each change pushes the figure's text, undo
// and redo execute a stored text again. The 30 snapshots are shared by every
// figure of the table, the eviction picks its loser among them, a figure's
// clock survives a restore, and a text that does not fit a snapshot is
// refused cleanly.
#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <memory>
#include <string>
#include <vector>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/modele/FXsauvegardeFigure.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

constexpr double precision = 1e-12;
constexpr WPARAM avisModifiee = 1025, avisSecond = 1088;

class AnnulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        demarreAnnulation();
        for (int n : {1, 2}) {
            figures[n - 1]->numeroFigure = n;
            tests::pretePlace(static_cast<std::size_t>(n), figures[n - 1].get());
        }
    }
    void TearDown() override {
        for (auto& f : figures) oublieEtatsFigure(*f);
        oublieEtatsFigure(*horsTable);
        tests::reprendPlace(1);
        tests::reprendPlace(2);
    }

    // One change as the commands make it: the state before is pushed, then
    // a new number k<i> = i is created.
    void change(TfigureFlatfig& f, int i) {
        memoriseEtatFigure(f, f);
        const Chaine255 ligne("k" + std::to_string(i) + " = " + std::to_string(i));
        ASSERT_EQ(executePhraseFigure(f, ligne), 0) << ligne.texte();
    }
    // User objects of the figure.
    static int nombre(const TfigureFlatfig& f) { return f.nombreObjets - nombreObjetsPredefinis; }
    // Owners of the snapshots, oldest first: 'A', 'B' or '?' for another figure.
    std::string proprietaires() const {
        std::string s;
        for (int i = 1; i <= nombreEtats(); ++i)
            s += figureEtat(i) == &a() ? 'A' : figureEtat(i) == &b() ? 'B' : '?';
        return s;
    }
    TfigureFlatfig& a() const { return *figures[0]; }
    TfigureFlatfig& b() const { return *figures[1]; }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    std::unique_ptr<TfigureFlatfig> figures[2] = {tests::figureTexte(), tests::figureTexte()};
    // A figure no slot of the table holds, like a scratch copy.
    std::unique_ptr<TfigureFlatfig> horsTable = tests::figureTexte();
};

// 31 changes: the store keeps the 30 most recent snapshots. An undo's redo
// snapshot then takes the place of the oldest, so 29 undos lead back, one
// change at a time, to the state after the second change.
TEST_F(AnnulationTest, TrenteEtUnChangementsPuisAnnulationsEtRetablissement) {
    for (int i = 1; i <= 31; ++i) change(a(), i);
    ASSERT_EQ(nombreEtatsFigure(a()), 30);
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_EQ(nombre(a()), 30);
    ASSERT_TRUE(refaitAction(a()));
    EXPECT_EQ(nombre(a()), 31);
    for (int fait = 1; fait <= 29; ++fait) {
        ASSERT_TRUE(annuleDerniereAction(a())) << fait;
        ASSERT_EQ(nombre(a()), 31 - fait);
        const int k = chercheObjetParNomEcrit(a(), "k" + std::to_string(31 - fait));
        ASSERT_NE(k, 0);
        EXPECT_NEAR(valeur1(a(), k), 31 - fait, precision);
        EXPECT_TRUE(a().retablissementPossible);
        EXPECT_TRUE(a().figureModifiee);
    }
    EXPECT_FALSE(annuleDerniereAction(a()));
    EXPECT_EQ(nombre(a()), 2);
    EXPECT_FALSE(refaitAction(a()));
    EXPECT_EQ(nombreEtats(), 0);
}

TEST_F(AnnulationTest, AnnulerPuisRetablir) {
    for (int i = 1; i <= 3; ++i) change(a(), i);
    ASSERT_TRUE(annuleDerniereAction(a()));
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_EQ(nombre(a()), 1);
    ASSERT_TRUE(refaitAction(a()));
    EXPECT_EQ(nombre(a()), 2);
    EXPECT_FALSE(refaitAction(a())) << "one level of redo";
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_EQ(nombre(a()), 1);
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_EQ(nombre(a()), 0);
}

// A host is told twice, as after every change of a living figure.
TEST_F(AnnulationTest, HotePrevenuApresAnnulationEtRetablissement) {
    a().fenetre.fenetreHote = tests::fenetreFictive(7);
    change(a(), 1);
    ui.messages.clear();
    ASSERT_TRUE(annuleDerniereAction(a()));
    ASSERT_TRUE(refaitAction(a()));
    const tests::MessageTransmis modifiee{a().fenetre.fenetreHote, WM_KEYUP, avisModifiee, 0, false};
    const tests::MessageTransmis second{a().fenetre.fenetreHote, WM_KEYUP, avisSecond, 0, false};
    EXPECT_EQ(ui.recusPar(a().fenetre.fenetreHote), (std::vector{modifiee, second, modifiee, second}));
}

TEST_F(AnnulationTest, ChangementApresAnnulationOublieLeRetablissement) {
    change(a(), 1);
    change(a(), 2);
    ASSERT_TRUE(annuleDerniereAction(a()));
    change(a(), 3);
    EXPECT_FALSE(refaitAction(a()));
    EXPECT_EQ(nombre(a()), 2);
    EXPECT_EQ(nombreEtatsFigure(a()), 2) << "the redo snapshot went with the new change";
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_EQ(chercheObjetParNomEcrit(a(), "k3"), 0);
    EXPECT_NE(chercheObjetParNomEcrit(a(), "k1"), 0);
}

// The second undo finds only the redo snapshot: it drops it and answers false.
TEST_F(AnnulationTest, DeuxAnnulationsApresUnSeulChangement) {
    change(a(), 1);
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_FALSE(annuleDerniereAction(a()));
    EXPECT_EQ(nombre(a()), 0);
    EXPECT_FALSE(a().annulationPossible);
    EXPECT_FALSE(refaitAction(a()));
    EXPECT_EQ(nombreEtats(), 0);
}

// A full store makes room for a push: the figure of the table holding most
// snapshots loses its oldest, unless it holds few and the pushing figure many.
// When no figure of the table holds any, the oldest entry goes.
TEST_F(AnnulationTest, EvictionDansUnMagasinPlein) {
    struct Cas {
        int pourA, pourB, pourHorsTable;
        const char* avant;
        std::string apres;
    };
    const Cas cas[] = {
        {10, 20, 0, "A holds fewer: B's oldest goes", std::string(10, 'A') + std::string(19, 'B') + "A"},
        {25, 5, 0, "B holds under 7 and A over 8: A's oldest goes", std::string(24, 'A') + std::string(5, 'B') + "A"},
        {8, 6, 16, "B holds under 7 but A only 8: B loses", std::string(8, 'A') + "BBBBB" + std::string(16, '?') + "A"},
        {9, 6, 15, "B holds under 7 and A 9: A loses", std::string(8, 'A') + "BBBBBB" + std::string(15, '?') + "A"},
        {0, 0, 30, "only a figure outside the table: its oldest goes", std::string(29, '?') + "A"},
        {30, 0, 0, "no other figure holds any: A loses", std::string(30, 'A')},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.avant);
        demarreAnnulation();
        for (int i = 0; i < c.pourA; ++i) memoriseEtatFigure(a(), a());
        for (int i = 0; i < c.pourB; ++i) memoriseEtatFigure(b(), b());
        for (int i = 0; i < c.pourHorsTable; ++i) memoriseEtatFigure(*horsTable, *horsTable);
        ASSERT_EQ(nombreEtats(), 30);
        EXPECT_TRUE(memoriseEtatFigure(a(), a()));
        EXPECT_EQ(nombreEtats(), 30);
        EXPECT_EQ(proprietaires(), c.apres);
    }
}

// Two figures change in turns; each undoes its own changes, in order.
TEST_F(AnnulationTest, DeuxFiguresPartagentLeMagasin) {
    for (int i = 1; i <= 20; ++i) {
        change(a(), i);
        change(b(), 100 + i);
    }
    EXPECT_EQ(nombreEtatsFigure(a()) + nombreEtatsFigure(b()), 30);
    EXPECT_EQ(nombreEtatsFigure(a()), 15);
    for (int fait = 1; fait <= 15; ++fait) {
        ASSERT_TRUE(annuleDerniereAction(b())) << fait;
        EXPECT_EQ(nombre(b()), 20 - fait);
        EXPECT_NE(chercheObjetParNomEcrit(b(), "k" + std::to_string(120 - fait)), 0);
    }
    EXPECT_FALSE(annuleDerniereAction(b()));
    EXPECT_EQ(nombre(a()), 20) << "A is left as it was";
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_EQ(nombre(a()), 19);
}

TEST_F(AnnulationTest, FigureOublieeLesAutresGardentLeurOrdre) {
    change(a(), 1);
    change(b(), 2);
    change(a(), 3);
    change(b(), 4);
    const std::string derniereDeB = texteEtat(4);
    oublieEtatsFigure(a());
    EXPECT_EQ(proprietaires(), "BB");
    EXPECT_EQ(texteEtat(2), derniereDeB);
}

// A change made between a backup copy and its snapshot, as a dialog makes
// it: the copy leaves the prototypes with the figure, the snapshot still
// holds them, and the object a prototype made comes back on undo.
TEST_F(AnnulationTest, InstantaneDUneCopieGardeLesPrototypes) {
    const std::string texte =
        "A point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
        "M point de coordonn\xE9" "es (3,2) dans le rep\xE8re Vovi\r\n"
        "D\xE9" "but de [Sym]\r\nP point donn\xE9\r\nO point donn\xE9\r\n"
        "S image de P par la sym\xE9trie de centre O\r\nDescription de l'interface\r\n"
        "S sym de P par rapport \xE0 O\r\nPoint:\r\nCentre:\r\nImage:\r\nLe sym\xE9trique.\r\nFin de [Sym]\r\n"
        "J sym de M par rapport \xE0 A\r\n";
    ASSERT_EQ(tests::installeTexte(a(), texte), 0);
    sauvegardeFigure(a());
    ASSERT_EQ(executePhraseFigure(a(), Chaine255("k = 1")), 0);
    ASSERT_TRUE(memoriseEtatFigure(a(), *figureSauvegardee()));
    libereSauvegardeFigure();
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_EQ(chercheObjetParNomEcrit(a(), "k"), 0);
    const int j = chercheObjetParNomEcrit(a(), "J");
    ASSERT_NE(j, 0);
    EXPECT_NE(a().objets[static_cast<std::size_t>(j)].prototype, 0);
    EXPECT_NEAR(valeur1(a(), j), -1, precision);
    EXPECT_NEAR(valeur2(a(), j), 2, precision);
}

// The clock runs at 500 ms; the restored text says 200 ms: the clock keeps
// running with 200 (its timer is the window layer's, set again after the
// undo). The big-characters start flag and the thick-lines switch stay the
// figure's.
TEST_F(AnnulationTest, HorlogeApresAnnulation) {
    a().periodeHorloge = 200;
    memoriseEtatFigure(a(), a());
    a().periodeHorloge = 500;
    a().fenetre.horlogeActive = true;
    a().demarrerGrosCaracteres = true;
    a().traitsEpais = true;
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_EQ(a().periodeHorloge, 200);
    EXPECT_TRUE(a().fenetre.horlogeActive);
    EXPECT_TRUE(a().demarrerGrosCaracteres);
    EXPECT_TRUE(a().traitsEpais);

    // The redo brings 500 ms back.
    ASSERT_TRUE(refaitAction(a()));
    EXPECT_EQ(a().periodeHorloge, 500);
    EXPECT_TRUE(a().fenetre.horlogeActive);
    a().fenetre.horlogeActive = false;
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_EQ(a().periodeHorloge, 200);
    EXPECT_FALSE(a().fenetre.horlogeActive);
}

// The deletion of chosen objects takes its undo point between the check and
// the removal: a refused deletion pushes nothing, an accepted one is undone
// whole, shared-variable registration included; a text too long for any
// snapshot deletes without an undo point.
TEST_F(AnnulationTest, SuppressionAvecPointDAnnulation) {
    for (const char* ligne : {"A point libre", "B point libre", "s segment [AB]", "k réel libre"})
        ASSERT_EQ(executePhraseFigure(a(), Chaine255(ligne)), 0) << ligne;
    const auto ensemble = [&](const char* nom) {
        TensembleObjets e;
        e.set(static_cast<std::size_t>(chercheObjetParNomEcrit(a(), nom)));
        return e;
    };
    fixeBitsEtat(a().objets[static_cast<std::size_t>(chercheObjetParNomEcrit(a(), "s"))], etatProtege, true);
    EXPECT_FALSE(supprimeObjetsAvecAnnulation(a(), ensemble("A"))) << "s is protected";
    EXPECT_EQ(nombreEtatsFigure(a()), 0);
    EXPECT_FALSE(supprimeObjetsAvecAnnulation(a(), TensembleObjets{}));
    EXPECT_EQ(nombreEtatsFigure(a()), 0);

    a().importationActive = true;
    ASSERT_TRUE(supprimeObjetsAvecAnnulation(a(), ensemble("k")));
    EXPECT_EQ(chercheObjetParNomEcrit(a(), "k"), 0);
    EXPECT_EQ(nombreEtatsFigure(a()), 1);
    EXPECT_EQ(a().listeVariablesPartagees, nullptr) << "no free real left to share";
    ASSERT_TRUE(annuleDerniereAction(a()));
    EXPECT_NE(chercheObjetParNomEcrit(a(), "k"), 0);

    // Protection too takes its undo point.
    demarreAnnulation();
    ASSERT_TRUE(protegeObjetsAvecAnnulation(a(), ensemble("B"), true));
    EXPECT_EQ(nombreEtatsFigure(a()), 1);
    EXPECT_FALSE(protegeObjetsAvecAnnulation(a(), TensembleObjets{}, true));

    // Too long for a snapshot: deleted all the same, with nothing to undo to.
    a().texteCommentaire = std::string(tailleBlocEtat, 'c');
    demarreAnnulation();
    ASSERT_TRUE(supprimeObjetsAvecAnnulation(a(), ensemble("k")));
    EXPECT_EQ(chercheObjetParNomEcrit(a(), "k"), 0);
    EXPECT_EQ(nombreEtatsFigure(a()), 0);
    EXPECT_FALSE(a().annulationPossible);
    desinscritVariablesFigure(a());
}

// Texts around the size of a snapshot's block, made long by the comment: a
// text that fits is stored and comes back whole; one that does not stores
// nothing, answers false and forgets the redo (the figure is about to change).
TEST_F(AnnulationTest, TexteAuxAbordsDeLaTailleDUnBloc) {
    std::string vide;
    ASSERT_TRUE(ecritTexteFigure(a(), vide));
    // Lines of 100 characters; the last is cut to reach the wanted length.
    const auto commentaire = [&](std::size_t longueur) {
        std::string c;
        for (std::size_t reste = longueur - vide.size(); c.size() < reste;) c += std::string(98, 'c') + "\r\n";
        c.resize(longueur - vide.size());
        if (c.back() == '\r') c.back() = 'c';
        return c;
    };
    struct Cas {
        std::size_t longueur;
        bool stocke;
    };
    for (const Cas& c : {Cas{tailleBlocEtat - 1, true}, Cas{tailleBlocEtat, false}, Cas{tailleBlocEtat + 10, false}}) {
        SCOPED_TRACE(c.longueur);
        demarreAnnulation();
        // The redo of another figure: only the figure pushed loses its redo.
        change(b(), 1);
        ASSERT_TRUE(annuleDerniereAction(b()));
        change(a(), 1);
        ASSERT_TRUE(annuleDerniereAction(a()));
        ASSERT_TRUE(a().retablissementPossible);
        a().texteCommentaire = commentaire(c.longueur);
        const int avant = nombreEtats();
        EXPECT_EQ(instantaneFigure(a(), a()), c.stocke ? TinstantaneFigure::pris : TinstantaneFigure::tropLong);
        EXPECT_EQ(nombreEtats(), avant - (c.stocke ? 0 : 1));
        EXPECT_FALSE(a().retablissementPossible);
        EXPECT_EQ(a().annulationPossible, c.stocke) << "nothing older to undo";
        EXPECT_TRUE(b().retablissementPossible);
        if (c.stocke) {
            std::string attendu;
            ASSERT_TRUE(ecritTexteFigure(a(), attendu));
            ASSERT_EQ(attendu.size(), c.longueur);
            a().texteCommentaire.clear();
            ASSERT_TRUE(annuleDerniereAction(a()));
            std::string rendu;
            ASSERT_TRUE(ecritTexteFigure(a(), rendu));
            EXPECT_EQ(rendu, attendu);
        }
        a().texteCommentaire.clear();
    }
}

}  // namespace
}  // namespace flatfig
