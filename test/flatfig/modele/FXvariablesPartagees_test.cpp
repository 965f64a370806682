#include "flatfig/modele/FXvariablesPartagees.h"

#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <memory>
#include <string>
#include <vector>

#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXsauvegardeFigure.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

using tests::fenetreFictive;
using tests::MessageTransmis;
using Recus = std::vector<MessageTransmis>;

MessageTransmis notice(HWND fenetre) { return {fenetre, messageFigureImportations, 0, 0, true}; }

// Figures of this library made from figure texts, each in its slot of
// tableDesFigures with a window of its own, as the window layer leaves them.
class PartageTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& f : figures_) {
            desinscritVariablesFigure(*f);
            tests::reprendPlace(static_cast<std::size_t>(f->numeroFigure));
        }
    }

    TfigureFlatfig& figure(int numero, const std::string& texte) {
        auto f = tests::figureTexte();
        EXPECT_EQ(tests::installeTexte(*f, texte), 0) << texte;
        f->numeroFigure = numero;
        f->fenetre.fenetreDessin = fenetreFictive(static_cast<std::uintptr_t>(numero));
        tests::pretePlace(static_cast<std::size_t>(numero), f.get());
        figures_.push_back(std::move(f));
        return *figures_.back();
    }
    static int numero(const TfigureFlatfig& f, const char* nom) { return chercheObjetParNomEcrit(f, nom); }
    static double valeur(const TfigureFlatfig& f, const char* nom) { return valeur1(f, numero(f, nom)); }
    static bool indefini(const TfigureFlatfig& f, const char* nom) { return f.objets[numero(f, nom)].indefini; }
    // A drag of the free real: its value changes and its dependants follow.
    static void change(TfigureFlatfig& f, const char* nom, double v) {
        const int a = numero(f, nom);
        f.valeurs[f.objets[a].premiereValeur] = v;
        TensembleObjets recalcules;
        recalculeDependants(f, a, recalcules);
    }
    static HWND fenetre(const TfigureFlatfig& f) { return fenetreFigure(f); }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    TtableDesVariablesPartagees& partage = *tablePartagee();

private:
    std::vector<std::unique_ptr<TfigureFlatfig>> figures_;
};

// The road of one shared real "k" between two figures: one variable after both
// register, with the value of the lower slot; a change in either reaches the
// other through 0x81A and the take-over, never the figure that made it.
TEST_F(PartageTest, DeuxFiguresPartagentK) {
    TfigureFlatfig& a = figure(1, "k réel libre\r\n");
    change(a, "k", 1);
    EXPECT_TRUE(activeImportation(a));
    // Made after a registered: the gathering that a's registration started
    // (the table grew) has not read b's k.
    TfigureFlatfig& b = figure(2, "k réel libre\r\nm = 2*k\r\n");
    change(b, "k", 5);
    ASSERT_NEAR(valeur(b, "m"), 10, 1e-12);
    EXPECT_TRUE(activeImportation(b));
    EXPECT_FALSE(activeImportation(b)) << "already on: nothing to do";
    ASSERT_EQ(partage.nombrePartages, 1);
    EXPECT_EQ(partage.nomsPartages[1].vue(), "k");
    EXPECT_EQ(partage.valeursPartagees[1], 1);
    ASSERT_NE(a.listeVariablesPartagees, nullptr);
    ASSERT_NE(b.listeVariablesPartagees, nullptr);
    EXPECT_EQ(a.listeVariablesPartagees->emplacement, 1);
    EXPECT_EQ(b.listeVariablesPartagees->emplacement, 2);
    EXPECT_EQ(partage.dernierInscrit, 2);
    const TlisteVariablesPartagees& listeB = *b.listeVariablesPartagees;
    EXPECT_EQ(listeB.nombreListe, 1);
    EXPECT_EQ(listeB.objetsListe[1], numero(b, "k"));
    EXPECT_EQ(listeB.indicesListe[1], 1);
    EXPECT_EQ(listeB.valeursListe[1], 1) << "the entry takes the lower slot's value";
    EXPECT_EQ(listeB.fenetreListe, fenetre(b));
    EXPECT_TRUE(ui.messages.empty());

    change(a, "k", 3);
    publieVariablesPartagees(a);
    EXPECT_EQ(partage.valeursPartagees[1], 3);
    EXPECT_EQ(ui.messages, Recus{notice(fenetre(b))});
    EXPECT_TRUE(listeB.objetsModifies.test(static_cast<std::size_t>(numero(b, "k"))));

    TensembleObjets recalcules;
    integreValeursImportees(b, recalcules);
    EXPECT_EQ(valeur(b, "k"), 3);
    EXPECT_NEAR(valeur(b, "m"), 6, 1e-12);
    EXPECT_TRUE(recalcules.test(static_cast<std::size_t>(numero(b, "m"))));
    EXPECT_TRUE(listeB.objetsModifies.none());

    // And back: b publishes, a takes over.
    ui.messages.clear();
    change(b, "k", -2);
    publieVariablesPartagees(b);
    EXPECT_EQ(ui.messages, Recus{notice(fenetre(a))});
    integreValeursImportees(a, recalcules);
    EXPECT_EQ(valeur(a, "k"), -2);

    // Publishing what the table already holds tells nobody.
    ui.messages.clear();
    publieVariablesPartagees(b);
    publieVariablesPartagees(a);
    EXPECT_TRUE(ui.messages.empty());
}

// Unregistering or resetting one figure leaves the other's variable in the
// table, with its value, and the remaining figure's changes go nowhere.
TEST_F(PartageTest, UneFigureQuiPartLaisseLAutreIntacte) {
    TfigureFlatfig& a = figure(1, "k réel libre\r\nt réel libre\r\n");
    change(a, "k", 4);
    activeImportation(a);
    TfigureFlatfig& b = figure(2, "k réel libre\r\n");
    activeImportation(b);
    ASSERT_EQ(partage.nombrePartages, 2);

    // The empty-figure reset drops the registration.
    reinitialiseFigure(a);
    EXPECT_EQ(a.listeVariablesPartagees, nullptr);
    EXPECT_EQ(partage.listesInscrites[1], nullptr);
    ASSERT_EQ(partage.listesInscrites[2], b.listeVariablesPartagees.get());
    ASSERT_EQ(partage.nombrePartages, 1) << "t had no other list";
    EXPECT_EQ(partage.nomsPartages[1].vue(), "k");
    EXPECT_EQ(partage.valeursPartagees[1], 4);
    EXPECT_EQ(b.listeVariablesPartagees->indicesListe[1], 1);

    change(b, "k", 8);
    publieVariablesPartagees(b);
    EXPECT_EQ(partage.valeursPartagees[1], 8);
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_TRUE(desactiveImportation(b));
    EXPECT_FALSE(desactiveImportation(b));
    EXPECT_EQ(b.listeVariablesPartagees, nullptr);
    EXPECT_EQ(partage.nombrePartages, 0);
    EXPECT_FALSE(existeListeInscrite(partage));
}

// A change rolled back: the backup drops the figure's registration and the
// rollback registers it again, so the figure shares as before.
TEST_F(PartageTest, UnRetourArriereInscritDeNouveau) {
    TfigureFlatfig& a = figure(1, "k réel libre\r\n");
    activeImportation(a);
    TfigureFlatfig& b = figure(2, "k réel libre\r\n");
    activeImportation(b);
    sauvegardeFigure(a);
    EXPECT_EQ(a.listeVariablesPartagees, nullptr);
    EXPECT_EQ(partage.listesInscrites[1], nullptr);
    restaureFigure(a);
    ASSERT_NE(a.listeVariablesPartagees, nullptr);
    EXPECT_EQ(partage.listesInscrites[1], a.listeVariablesPartagees.get());
    EXPECT_EQ(partage.nombrePartages, 1);

    change(b, "k", 9);
    publieVariablesPartagees(b);
    EXPECT_EQ(ui.recusPar(fenetre(a)), Recus{notice(fenetre(a))});
    TensembleObjets recalcules;
    integreValeursImportees(a, recalcules);
    EXPECT_EQ(valeur(a, "k"), 9);
}

// A change of the undefined flag alone is passed on; the receiving object
// keeps its value, and its dependants become undefined with it.
TEST_F(PartageTest, SeulLeDrapeauIndefiniPasse) {
    TfigureFlatfig& a = figure(1, "k réel libre\r\n");
    change(a, "k", 2);
    activeImportation(a);
    TfigureFlatfig& b = figure(2, "k réel libre\r\nm = 2*k\r\n");
    change(b, "k", 2);
    activeImportation(b);

    a.objets[numero(a, "k")].indefini = true;
    a.valeurs[a.objets[numero(a, "k")].premiereValeur] = 99;  // stale
    publieVariablesPartagees(a);
    EXPECT_TRUE(partage.indefinisPartages[1]);
    EXPECT_EQ(partage.valeursPartagees[1], 2);
    EXPECT_EQ(ui.messages, Recus{notice(fenetre(b))});
    TensembleObjets recalcules;
    integreValeursImportees(b, recalcules);
    EXPECT_TRUE(indefini(b, "k"));
    EXPECT_EQ(valeur(b, "k"), 2);
    EXPECT_TRUE(indefini(b, "m"));
    EXPECT_EQ(b.objets[numero(b, "m")].erreur, 421);

    // Defined again: the value follows.
    a.objets[numero(a, "k")].indefini = false;
    change(a, "k", 7);
    publieVariablesPartagees(a);
    integreValeursImportees(b, recalcules);
    EXPECT_FALSE(indefini(b, "m"));
    EXPECT_NEAR(valeur(b, "m"), 14, 1e-12);
}

// One notice per figure whatever the number of entries that changed; a figure
// that forbids export publishes nothing; without the take-over, a later
// change wakes the figure again.
TEST_F(PartageTest, UneNoticeParFigure) {
    TfigureFlatfig& c = figure(3, "u réel libre\r\n");
    activeImportation(c);
    TfigureFlatfig& a = figure(1, "k réel libre\r\nt réel libre\r\n");
    activeImportation(a);
    TfigureFlatfig& b = figure(2, "t réel libre\r\nk réel libre\r\n");
    activeImportation(b);
    ASSERT_EQ(partage.nombrePartages, 3);

    a.exportationAutorisee = false;
    change(a, "k", 11);
    publieVariablesPartagees(a);
    EXPECT_TRUE(ui.messages.empty());

    a.exportationAutorisee = true;
    change(a, "t", 12);
    publieVariablesPartagees(a);
    EXPECT_EQ(ui.messages, Recus{notice(fenetre(b))}) << "c holds neither name";
    change(a, "t", 13);
    publieVariablesPartagees(a);
    EXPECT_EQ(ui.recusPar(fenetre(b)).size(), 2u);
    TensembleObjets recalcules;
    integreValeursImportees(b, recalcules);
    EXPECT_EQ(valeur(b, "k"), 11);
    EXPECT_EQ(valeur(b, "t"), 13);
}

// When a registration adds variables, the values of the other figures of the
// library are gathered, the space engine asked for its own (sent), and the
// lists that differ are woken.
TEST_F(PartageTest, UneInscriptionQuiAjouteRelitLesFigures) {
    TfigureFlatfig& a = figure(1, "k réel libre\r\n");
    change(a, "k", 1);
    activeImportation(a);
    change(a, "k", 2);  // not published
    TfigureFlatfig& b = figure(2, "k réel libre\r\nt réel libre\r\n");
    TfigureFlatfig& c = figure(3, "k réel libre\r\n");  // does not import, but is read
    change(c, "k", 6);
    partage.fenetreMereEspace = fenetreFictive(99);
    activeImportation(b);
    EXPECT_EQ(ui.recusPar(fenetreFictive(99)),
              (Recus{{fenetreFictive(99), messageRelitPartagesEspace, 0, 0, false}}));
    EXPECT_EQ(partage.valeursPartagees[1], 6) << "later figures overwrite earlier ones";
    EXPECT_EQ(ui.recusPar(fenetre(a)), Recus{notice(fenetre(a))});
    EXPECT_EQ(ui.recusPar(fenetre(b)), Recus{notice(fenetre(b))});
    EXPECT_TRUE(ui.recusPar(fenetre(c)).empty());
    TensembleObjets recalcules;
    integreValeursImportees(b, recalcules);
    EXPECT_EQ(valeur(b, "k"), 6);
    partage.fenetreMereEspace = nullptr;
}

// A figure without free reals keeps no list; registering twice keeps one slot;
// the exports ignore what names no list.
TEST_F(PartageTest, InscriptionsIgnorees) {
    TfigureFlatfig& a = figure(1, "A point de coordonnées (4,0) dans le repère Vovi\r\n");
    activeImportation(a);
    EXPECT_TRUE(a.importationActive);
    EXPECT_EQ(a.listeVariablesPartagees, nullptr);
    EXPECT_FALSE(existeListeInscrite(partage));

    TfigureFlatfig& b = figure(2, "k réel libre\r\n");
    inscritVariablesFigure(b);
    inscritVariablesFigure(b);
    EXPECT_EQ(b.listeVariablesPartagees->emplacement, 1);
    EXPECT_EQ(partage.listesInscrites[2], nullptr);

    TlisteVariablesPartagees vide{};
    inscription(nullptr);
    inscription(versHote(&vide));
    EXPECT_EQ(vide.emplacement, 0);
    for (std::int32_t s : {0, -1, 2, 101}) desinscription(s);
    EXPECT_EQ(partage.listesInscrites[1], b.listeVariablesPartagees.get());
    EXPECT_EQ(partage.nombrePartages, 1);
}

// ------------------------------------------------------------- capacities

// A list of `noms` names, each "<prefix><n>", registered through the export
// as the space engine registers its figures' lists.
std::unique_ptr<TlisteVariablesPartagees> liste(const std::string& prefixe, int noms, HWND fenetre) {
    auto l = std::make_unique<TlisteVariablesPartagees>();
    l->fenetreListe = fenetre;
    l->nombreListe = static_cast<std::uint8_t>(noms);
    for (int i = 1; i <= noms; ++i) {
        l->nomsListe[static_cast<std::size_t>(i)] = prefixe + std::to_string(i);
        l->objetsListe[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(8 + i);
        l->valeursListe[static_cast<std::size_t>(i)] = i;
    }
    return l;
}

TEST_F(PartageTest, CinquanteEtUnReelsLibres) {
    std::string texte;
    for (int i = 1; i <= 51; ++i) texte += "v" + std::to_string(i) + " réel libre\r\n";
    TfigureFlatfig& a = figure(1, texte);
    ASSERT_EQ(a.nombreObjets, nombreObjetsPredefinis + 51);
    activeImportation(a);
    ASSERT_NE(a.listeVariablesPartagees, nullptr);
    EXPECT_EQ(a.listeVariablesPartagees->nombreListe, capaciteListePartagee);
    EXPECT_EQ(a.listeVariablesPartagees->nomsListe[50].vue(), "v50");
    EXPECT_EQ(partage.nombrePartages, 50) << "the 51st is not shared";
}

TEST_F(PartageTest, CentListesPuisRefus) {
    std::vector<std::unique_ptr<TlisteVariablesPartagees>> listes;
    for (int s = 1; s <= nombreEmplacementsListes; ++s) {
        listes.push_back(liste("x", 1, fenetreFictive(static_cast<std::uintptr_t>(100 + s))));
        inscription(versHote(listes.back().get()));
        ASSERT_EQ(listes.back()->emplacement, s);
    }
    auto refusee = liste("y", 1, fenetreFictive(300));
    inscription(versHote(refusee.get()));
    EXPECT_EQ(refusee->emplacement, 0);
    EXPECT_EQ(partage.nombrePartages, 1) << "y was not merged";

    // A figure whose registration is refused shares nothing, and the
    // record never points to a list it freed.
    TfigureFlatfig& a = figure(1, "k réel libre\r\n");
    activeImportation(a);
    EXPECT_EQ(a.listeVariablesPartagees, nullptr);
    desinscription(100);
    inscritVariablesFigure(a);
    ASSERT_NE(a.listeVariablesPartagees, nullptr);
    EXPECT_EQ(a.listeVariablesPartagees->emplacement, 100);
    desinscritVariablesFigure(a);
    for (int s = 1; s < nombreEmplacementsListes; ++s) desinscription(s);
    EXPECT_FALSE(existeListeInscrite(partage));
}

// Six lists of 50 distinct names: the table stops at 250, the entries beyond
// keep index 0 and no change reaches them; a list whose count lies is read
// up to its capacity only.
TEST_F(PartageTest, DeuxCentCinquanteVariables) {
    std::vector<std::unique_ptr<TlisteVariablesPartagees>> listes;
    for (int s = 1; s <= 6; ++s) {
        listes.push_back(liste(std::string(1, static_cast<char>('a' + s - 1)), 50,
                               fenetreFictive(static_cast<std::uintptr_t>(s))));
        inscription(versHote(listes.back().get()));
    }
    EXPECT_EQ(partage.nombrePartages, capaciteTablePartagee);
    EXPECT_EQ(partage.nomsPartages[250].vue(), "e50");
    EXPECT_EQ(listes[4]->indicesListe[50], 250);
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(listes[5]->indicesListe[static_cast<std::size_t>(i)], 0);

    auto menteuse = liste("a", 50, fenetreFictive(7));
    menteuse->nombreListe = 255;
    inscription(versHote(menteuse.get()));
    EXPECT_EQ(partage.nombrePartages, capaciteTablePartagee);
    for (int k = 1; k <= capaciteTablePartagee; ++k) partage.valeursPartagees[static_cast<std::size_t>(k)] = -1;
    signaleImportationsAintegrer(partage, fenetreFictive(1));
    EXPECT_EQ(listes[5]->valeursListe[1], 1) << "an entry left out of the table takes nothing";
    EXPECT_TRUE(listes[5]->objetsModifies.none());
    EXPECT_EQ(listes[4]->valeursListe[50], -1);
    EXPECT_EQ(ui.recusPar(fenetreFictive(6)), Recus{}) << "nothing changed for the sixth list";
    EXPECT_EQ(ui.recusPar(fenetreFictive(7)), Recus{notice(fenetreFictive(7))});
    for (std::int32_t s = 1; s <= 7; ++s) desinscription(s);
}

}  // namespace
}  // namespace flatfig
