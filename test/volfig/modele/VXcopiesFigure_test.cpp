// Full copies of a space figure: push, change, restore gives the figure back
// with its values, names, function records and solids; a dropped copy
// leaves the change; nested pushes restore in order; a full stack refuses a
// push rather than drop a copy; a temporary copy owns its work buffer and
// tables. The sanitizers check that no table is shared or leaked.
#include "volfig/modele/VXcopiesFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <variant>

#include "test/volfig/modele/FigureAutresEssai.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXmaillages.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using volfig::TfigureVolfig;

struct CopiesFigure : tests::FigureAutres {
    void TearDown() override {
        while (volfig::nombreCopiesFigure() > 0) volfig::libereSauvegardeFigure();
        FigureAutres::TearDown();
    }
    // What a restore must give back.
    struct Etat {
        int objets;
        std::string noms;
        std::vector<double> valeurs;
        std::vector<int> fonctions, solides;
    };
    Etat etat() const {
        Etat e{fig.nombreObjets, fig.texteNoms, {}, {}, {}};
        e.valeurs.assign(fig.valeurs.begin(), fig.valeurs.begin() + fig.valeursUtilisees + 1);
        for (int n = 1; n <= fig.nombreObjets; ++n) {
            const auto a = static_cast<std::uint8_t>(n);
            e.fonctions.push_back(volfig::fonctionDeObjet(fig, a) != nullptr ? fig.objets[a].emplacementFonction : 0);
            e.solides.push_back(fig.objets[a].emplacementAnnexe != 0 &&
                                        volfig::solideDePlace(fig, fig.objets[a].emplacementAnnexe) != nullptr
                                    ? fig.objets[a].emplacementAnnexe
                                    : 0);
        }
        return e;
    }
    static void egaux(const Etat& a, const Etat& b) {
        EXPECT_EQ(a.objets, b.objets);
        EXPECT_EQ(a.noms, b.noms);
        EXPECT_EQ(a.valeurs, b.valeurs);
        EXPECT_EQ(a.fonctions, b.fonctions);
        EXPECT_EQ(a.solides, b.solides);
    }
    // Adds a point, a function defined by values and a sphere.
    void change(const char* nom, double x) {
        const std::uint8_t p = tests::ajoutePoint(fig, nom, x, 0, 0);
        objet(128, {});
        objet(volfig::constructionDePhrase(2118), {p}, {"2"});
    }
};

TEST_F(CopiesFigure, SauverChangerRestaurer) {
    change("A", 1);
    const Etat avant = etat();
    ASSERT_TRUE(volfig::sauvegardeFigure(fig));
    change("B", 2);
    volfig::ecritValeur(fig, 14, 1, 9.5);
    volfig::restaureFigure(fig);
    egaux(etat(), avant);
    EXPECT_EQ(volfig::nombreCopiesFigure(), 0);
    // The figure's tables are its own again: a change after the restore works.
    change("C", 3);
    EXPECT_EQ(fig.nombreObjets, avant.objets + 3);
}

TEST_F(CopiesFigure, SauverChangerAbandonner) {
    ASSERT_TRUE(volfig::sauvegardeFigure(fig));
    change("A", 1);
    const Etat apres = etat();
    volfig::libereSauvegardeFigure();
    egaux(etat(), apres);
    EXPECT_EQ(volfig::nombreCopiesFigure(), 0);
    // Nothing on an empty stack.
    volfig::restaureFigure(fig);
    volfig::libereSauvegardeFigure();
    egaux(etat(), apres);
}

TEST_F(CopiesFigure, OnzeSauvegardesImbriquees) {
    std::vector<Etat> etats;
    for (int k = 0; k < 11; ++k) {
        etats.push_back(etat());
        ASSERT_TRUE(volfig::sauvegardeFigure(fig));
        change(("P" + std::to_string(k)).c_str(), k);
    }
    EXPECT_EQ(volfig::nombreCopiesFigure(), 11);
    for (int k = 10; k >= 0; --k) {
        volfig::restaureFigure(fig);
        egaux(etat(), etats[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(volfig::nombreCopiesFigure(), 0);
}

TEST_F(CopiesFigure, PilepleineRefuse) {
    for (int k = 0; k < volfig::nombreMaxCopies; ++k) ASSERT_TRUE(volfig::sauvegardeFigure(fig));
    change("A", 1);
    EXPECT_FALSE(volfig::sauvegardeFigure(fig));
    EXPECT_EQ(volfig::nombreCopiesFigure(), volfig::nombreMaxCopies);
    // The newest copy is still the state of the last push that succeeded.
    volfig::restaureFigure(fig);
    EXPECT_EQ(fig.nombreObjets, volfig::nombreObjetsDeBase);
}

TEST_F(CopiesFigure, CopieTemporaireIndependante) {
    change("A", 1);
    std::unique_ptr<TfigureVolfig> copie;
    volfig::copieTemporaireFigure(fig, copie);
    volfig::copieTemporaireFigure(fig, copie);  // the first copy is freed
    ASSERT_NE(copie, nullptr);
    EXPECT_NE(copie->cellules.data(), fig.cellules.data());
    EXPECT_EQ(copie->cellules.size(), fig.cellules.size());
    EXPECT_NE(copie->tableSolides, fig.tableSolides);
    EXPECT_NE(copie->tableFonctions, fig.tableFonctions);
    EXPECT_EQ(copie->texteNoms, fig.texteNoms);
}

// A copy taken into a copy held from before (as a backup before each line
// does) equals a full copy of the figure: its records follow the figure's
// slot by slot whatever the copy held there (another kind, a slot the
// figure does not use, a stale record of the same kind, kept where it
// stands), and the figure keeps its own table and records.
TEST_F(CopiesFigure, CopieDansUneCopieGardeeEgaleUneCopieComplete) {
    change("A", 1);
    auto copie = volfig::copieCompleteFigure(fig);
    change("B", 2);
    volfig::ecritValeur(fig, 14, 1, 7.25);
    auto& places = volfig::tableSolides(fig)->places;
    ASSERT_NE(places[1], nullptr);
    ASSERT_NE(places[2], nullptr);
    std::get<volfig::TsolideSphere>(*places[1]).rayon = 3.5;
    auto& gardees = volfig::tableSolides(*copie)->places;
    ASSERT_TRUE(volfig::alloueSolide(volfig::TgenreSolide::polyedre, gardees[2]));
    ASSERT_TRUE(volfig::alloueSolide(volfig::TgenreSolide::disque, gardees[9]));
    const volfig::Tsolide* gardeeUn = gardees[1].get();
    const volfig::TtableSolides* tableFigure = volfig::tableSolides(fig);
    const volfig::Tsolide* recordFigure = places[1].get();
    volfig::tableSolides(*copie)->listeOpaques[0] = 42;
    // Work cells: the figure's in use, the copy's written further.
    std::uint16_t debut = 0;
    ASSERT_EQ(volfig::reserveCellules(fig, 10, debut), 0);
    for (int k = 0; k < 10; ++k) fig.cellules[static_cast<std::size_t>(debut + k)].octets.fill(static_cast<std::uint8_t>(k + 1));
    ASSERT_EQ(volfig::reserveCellules(*copie, 60, debut), 0);
    for (int k = 0; k < 60; ++k) copie->cellules[static_cast<std::size_t>(debut + k)].octets.fill(0xAB);

    volfig::copieFigureDans(fig, *copie);
    const auto complete = volfig::copieCompleteFigure(fig);
    EXPECT_EQ(volfig::tableSolides(fig), tableFigure);
    EXPECT_EQ(places[1].get(), recordFigure);
    EXPECT_EQ(gardees[1].get(), gardeeUn);
    EXPECT_NE(volfig::tableSolides(*copie), tableFigure);
    EXPECT_EQ(volfig::tableSolides(*copie)->listeOpaques, volfig::tableSolides(*complete)->listeOpaques);
    for (std::size_t p = 0; p < places.size(); ++p) {
        const auto& attendu = volfig::tableSolides(*complete)->places[p];
        const auto& obtenu = gardees[p];
        ASSERT_EQ(obtenu == nullptr, attendu == nullptr) << p;
        if (attendu == nullptr) continue;
        ASSERT_EQ(obtenu->index(), attendu->index()) << p;
        // Spheres hold only doubles: their bytes are their fields.
        const auto& a = std::get<volfig::TsolideSphere>(*attendu);
        const auto& o = std::get<volfig::TsolideSphere>(*obtenu);
        EXPECT_EQ(std::memcmp(&a, &o, sizeof a), 0) << p;
    }
    EXPECT_DOUBLE_EQ(std::get<volfig::TsolideSphere>(*gardees[1]).rayon, 3.5);
    EXPECT_EQ(copie->nombreObjets, fig.nombreObjets);
    EXPECT_EQ(copie->texteNoms, fig.texteNoms);
    ASSERT_EQ(copie->cellules.size(), complete->cellules.size());
    EXPECT_EQ(std::memcmp(copie->cellules.data(), complete->cellules.data(),
                          copie->cellules.size() * sizeof(volfig::TcelluleTravail)),
              0);
    EXPECT_EQ(copie->cellulesUtilisees, fig.cellulesUtilisees);
    EXPECT_TRUE(std::equal(copie->valeurs.begin(), copie->valeurs.end(), fig.valeurs.begin()));
    EXPECT_NE(volfig::fonctionDeObjet(*copie, fig.nombreObjets - 1), nullptr);
    // Put back after a change, it gives the figure as it was.
    change("C", 3);
    volfig::restaureDepuisCopie(fig, *copie);
    EXPECT_EQ(fig.nombreObjets, complete->nombreObjets);
    EXPECT_DOUBLE_EQ(std::get<volfig::TsolideSphere>(*volfig::tableSolides(fig)->places[1]).rayon, 3.5);
    EXPECT_EQ(volfig::tableSolides(fig)->places[3], nullptr);
}

// A copy of the record shares nothing it would free: every side table is
// its own duplicate, record by record; the dialog, the shared variables and
// the window part (handles, blocks, requests) stay with the figure, and
// putting the copy back leaves them there. Freeing the copy frees none of
// the figure's blocks (the sanitizers see a block freed twice or read after
// its free).
int blocsFenetreLiberes = 0;

TEST_F(CopiesFigure, CopieNePartageRienQuElleLibererait) {
    change("A", 1);
    volfig::creeTablePolygones(fig);
    volfig::creeTableMaillages(fig);
    volfig::tableMaillages(fig)->places[1] = std::make_unique<volfig::TmaillageGraphe>();
    ASSERT_NE(volfig::tableSolides(fig)->places[1], nullptr);
    ASSERT_NE(volfig::tableFonctions(fig)->places[1], nullptr);
    fig.dialogue = std::make_unique<volfig::TdialogueCommande>();
    fig.variablesPartagees = std::make_unique<commun::TlisteVariablesPartagees>();
    static int bloc = 0;
    fig.fenetre.blocDessin = volfig::PossessionFenetre<volfig::TblocDessin>(
        reinterpret_cast<volfig::TblocDessin*>(&bloc), {[](volfig::TblocDessin*) { ++blocsFenetreLiberes; }});
    fig.fenetre.fenetreDessin = reinterpret_cast<HWND>(&bloc);
    fig.fenetre.etat.demandesFenetre.emplace_back();
    blocsFenetreLiberes = 0;

    auto copie = std::make_unique<TfigureVolfig>(fig);
    EXPECT_NE(copie->tablePolygones, fig.tablePolygones);
    EXPECT_NE(copie->tableMaillages, fig.tableMaillages);
    EXPECT_NE(volfig::tableSolides(*copie)->places[1], volfig::tableSolides(fig)->places[1]);
    EXPECT_NE(volfig::tableFonctions(*copie)->places[1], volfig::tableFonctions(fig)->places[1]);
    EXPECT_NE(std::get<1>(volfig::tableMaillages(*copie)->places[1]), nullptr);
    EXPECT_EQ(copie->dialogue, nullptr);
    EXPECT_EQ(copie->variablesPartagees, nullptr);
    EXPECT_EQ(copie->fenetre.blocDessin, nullptr);
    EXPECT_EQ(copie->fenetre.fenetreDessin, nullptr);
    EXPECT_TRUE(copie->fenetre.etat.demandesFenetre.empty());

    // Put back over the figure, the copy gives its tables, not its empty parts.
    change("B", 2);
    volfig::restaureDepuisCopie(fig, *copie);
    EXPECT_EQ(fig.nombreObjets, copie->nombreObjets);
    EXPECT_NE(fig.tableSolides, copie->tableSolides);
    EXPECT_NE(fig.dialogue, nullptr);
    EXPECT_NE(fig.variablesPartagees, nullptr);
    EXPECT_NE(fig.fenetre.blocDessin, nullptr);
    EXPECT_EQ(fig.fenetre.fenetreDessin, reinterpret_cast<HWND>(&bloc));
    EXPECT_EQ(fig.fenetre.etat.demandesFenetre.size(), 1u);

    copie.reset();
    EXPECT_EQ(blocsFenetreLiberes, 0);
    EXPECT_NE(volfig::tableSolides(fig)->places[1], nullptr);
    fig.fenetre.blocDessin.reset();
    EXPECT_EQ(blocsFenetreLiberes, 1);
    fig.fenetre.fenetreDessin = nullptr;
    fig.dialogue.reset();
    fig.variablesPartagees.reset();
    volfig::libereTablePolygones(fig);
    volfig::libereTableMaillages(fig);
}

// The prototype table is the figure's, shared by its copies: a copy held
// while the figure lets go of its prototypes (a reset under a tentative
// change) keeps them, gives them back when restored and frees them when
// dropped; a table the figure took meanwhile goes with the restore. The
// sanitizers see any table freed twice, read after its free or leaked.
TEST_F(CopiesFigure, PrototypesGardesParLesCopies) {
    const auto ajoutePrototype = [](TfigureVolfig& f) {
        f.tablePrototypes->places[1] = std::make_unique<volfig::TprototypeFigure>();
        f.tablePrototypes->places[1]->titre = "milieu";
    };
    volfig::creeTablePrototypes(fig);
    ajoutePrototype(fig);
    volfig::TtablePrototypes* const table = fig.tablePrototypes.get();

    ASSERT_TRUE(volfig::sauvegardeFigure(fig));
    ASSERT_TRUE(volfig::sauvegardeFigure(fig));
    volfig::libereTablesFigure(fig);  // what the reset does first
    EXPECT_EQ(fig.tablePrototypes, nullptr);
    volfig::creeTablePrototypes(fig);  // a new text brings its own blocks
    ajoutePrototype(fig);
    volfig::restaureFigure(fig);
    ASSERT_EQ(fig.tablePrototypes.get(), table);
    EXPECT_EQ(volfig::prototypeDeNumero(fig, 1)->titre.vue(), "milieu");
    // The oldest copy no longer owns the table the figure holds again.
    volfig::libereSauvegardeFigure();
    EXPECT_EQ(volfig::prototypeDeNumero(fig, 1)->titre.vue(), "milieu");

    // Let go under a copy that is then dropped: the copy frees the table.
    ASSERT_TRUE(volfig::sauvegardeFigure(fig));
    volfig::liberePrototypes(fig);
    volfig::libereSauvegardeFigure();
    EXPECT_EQ(fig.tablePrototypes, nullptr);
    EXPECT_EQ(volfig::prototypeDeNumero(fig, 1), nullptr);
}

}  // namespace
