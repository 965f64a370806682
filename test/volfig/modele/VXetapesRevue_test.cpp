// The steps of the step-by-step review: which objects are steps, walking
// them within their bounds, the last object drawn at each step, and the
// hiding solids limited to the step shown.
#include "volfig/modele/VXetapesRevue.h"

#include <gtest/gtest.h>

#include <vector>

#include "test/volfig/modele/FigureRevueEssai.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXstyleObjet.h"

namespace {

using namespace volfig;
using commun::TgenreObjet;

constexpr std::uint16_t accesInterdit = 4;

std::vector<int> etapes(const TfigureVolfig& f) {
    TetapesObjets e;
    listeEtapesRevue(f, e);
    return {e.objets.begin(), e.objets.begin() + e.nombre};
}

// Command objects and access-forbidden objects are no step; the built-ins
// never are. A forbidden object is drawn from the first step past it.
TEST(EtapesRevue, CommandesEtAccesInterditsSautes) {
    auto f = tests::figureVideVolfig();
    const auto a = tests::ajoutePoint(*f, "A", 0, 0, 0);
    const auto commande = tests::ajoute(*f, TgenreObjet::commande, 62, "c", {});
    const auto b = tests::ajoutePoint(*f, "B", 1, 0, 0);
    fixeBitsEtat(f->objets[b], accesInterdit, true);
    const auto c = tests::ajoutePoint(*f, "C", 2, 0, 0);
    ASSERT_EQ(a, premierObjetUtilisateur);
    EXPECT_EQ(etapes(*f), (std::vector<int>{a, c}));
    (void)commande;

    EXPECT_EQ(dernierObjetDessine(*f), c) << "outside the review every object";
    ASSERT_TRUE(commenceRevue(*f));
    EXPECT_EQ(f->fenetre.etat.etapeCourante, 1);
    EXPECT_EQ(objetEtapeRevue(*f), a);
    EXPECT_EQ(dernierObjetDessine(*f), a);
    ASSERT_TRUE(changeEtapeRevue(*f, 1));
    EXPECT_EQ(dernierObjetDessine(*f), c) << "B, forbidden, is drawn from C's step on";
}

// Without a step the review does not start.
TEST(EtapesRevue, SansEtapePasDeRevue) {
    auto f = tests::figureVideVolfig();
    EXPECT_FALSE(commenceRevue(*f));
    tests::ajoute(*f, TgenreObjet::commande, 62, "c", {});
    const auto b = tests::ajoutePoint(*f, "B", 1, 0, 0);
    fixeBitsEtat(f->objets[b], accesInterdit, true);
    EXPECT_FALSE(commenceRevue(*f));
    EXPECT_EQ(f->fenetre.etat.modeHistorique, 0);
    EXPECT_EQ(objetEtapeRevue(*f), 0);
    EXPECT_EQ(dernierObjetDessine(*f), f->nombreObjets);
}

// Forward stops at the last step and back at the first; nothing moves
// outside the review. Objects removed under the review are never drawn
// past the count.
TEST(EtapesRevue, BornesDesEtapes) {
    auto f = tests::figureVideVolfig();
    std::vector<int> points;
    for (int k = 0; k < 3; ++k) points.push_back(tests::ajoutePoint(*f, std::string(1, char('A' + k)), k, 0, 0));
    EXPECT_FALSE(changeEtapeRevue(*f, 1));
    ASSERT_TRUE(commenceRevue(*f));
    EXPECT_FALSE(changeEtapeRevue(*f, -1));
    EXPECT_EQ(f->fenetre.etat.etapeCourante, 1);
    EXPECT_TRUE(changeEtapeRevue(*f, 1));
    EXPECT_TRUE(changeEtapeRevue(*f, 1));
    EXPECT_FALSE(changeEtapeRevue(*f, 1));
    EXPECT_EQ(f->fenetre.etat.etapeCourante, 3);
    EXPECT_EQ(dernierObjetDessine(*f), points[2]);
    f->nombreObjets = static_cast<std::uint8_t>(points[1]);
    EXPECT_EQ(dernierObjetDessine(*f), points[1]);
    EXPECT_TRUE(changeEtapeRevue(*f, -1));
    EXPECT_EQ(f->fenetre.etat.etapeCourante, 2);
}

// Every one of the 242 user objects can be a step.
TEST(EtapesRevue, DeuxCentQuaranteDeuxEtapes) {
    auto f = tests::figureVideVolfig();
    for (int n = premierObjetUtilisateur; n <= nombreMaxObjets; ++n) tests::ajoutePoint(*f, "P" + std::to_string(n), n, 0, 0);
    ASSERT_EQ(f->nombreObjets, nombreMaxObjets);
    const std::vector<int> e = etapes(*f);
    ASSERT_EQ(e.size(), 242u);
    EXPECT_EQ(e.front(), premierObjetUtilisateur);
    EXPECT_EQ(e.back(), nombreMaxObjets);
}

// In the review only the solids up to the step's object hide; off, all.
TEST(EtapesRevue, SolidesMasquantsDeLEtape) {
    auto f = tests::figureVideVolfig();
    f->fenetre.largeurFenetre = 800;
    f->fenetre.hauteurFenetre = 600;
    calculeParametresPerspective(*f);
    tests::deuxCubesEtUnPoint(*f);
    ASSERT_TRUE(commenceRevue(*f));
    std::vector<int> comptes;
    do {
        prepareSolidesMasquants(*f);
        comptes.push_back(nombreSolidesOpaques(*f));
    } while (changeEtapeRevue(*f, 1));
    EXPECT_EQ(comptes, (std::vector<int>{1, 1, 2}));
    f->fenetre.etat.modeHistorique = 0;
    prepareSolidesMasquants(*f);
    EXPECT_EQ(nombreSolidesOpaques(*f), 2);
    libereTableSolides(*f);
}

}  // namespace
