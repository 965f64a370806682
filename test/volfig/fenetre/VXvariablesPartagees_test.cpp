// A space figure registers its free reals with the plane library's shared
// table, and unregisters them; registering again drops the old slot first.
#include "volfig/fenetre/VXvariablesPartagees.h"

#include <gtest/gtest.h>

#include "test/support/HoteDll.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXlisteVariables.h"
#include "volfig/fenetre/VXexportsPlans.h"

namespace {

using namespace volfig;

TEST(VariablesPartageesEspace, InscriptionEtDesinscription) {
    tests::BibliothequeChargee plane("flatfig.dll");
    ASSERT_TRUE(plane.chargee());
    ASSERT_EQ(importeExportsPlans(GetModuleHandleA("flatfig.dll")), "");
    // The table is fetched through the library's own export, so the checks read what the plane
    // library holds, not a copy kept by the figure.
    commun::TtableDesVariablesPartagees* partage =
        commun::depuisHote(EXPORT_DE(plane, FXTableDesVariablesPartagees)());
    ASSERT_NE(partage, nullptr);

    auto f = tests::figureVideVolfig();
    inscritVariablesPartagees(*f);
    EXPECT_EQ(f->variablesPartagees, nullptr) << "no free real: nothing registered";
    EXPECT_EQ(partage->nombrePartages, 0);

    // The five-letter name is chosen to show the cut: "angle" is published as "angl", its first
    // four characters, with the value 0.25.
    tests::ajoute(*f, commun::TgenreObjet::reel, constructionReelLibre, "angle", {0.25, 0, 1, 0.25});
    inscritVariablesPartagees(*f);
    ASSERT_NE(f->variablesPartagees, nullptr);
    const int premier = f->variablesPartagees->emplacement;
    // Slots are numbered from 1, as the loop below also assumes.
    EXPECT_GE(premier, 1);
    ASSERT_EQ(partage->nombrePartages, 1);
    EXPECT_EQ(partage->nomsPartages[1].vue(), "angl");
    EXPECT_EQ(partage->valeursPartagees[1], 0.25);

    // Registered again without unregistering: a slot left over from the first call would make the
    // count below 2.
    inscritVariablesPartagees(*f);
    ASSERT_NE(f->variablesPartagees, nullptr);
    int inscrites = 0;
    for (int s = 1; s <= commun::nombreEmplacementsListes; ++s)
        if (partage->listesInscrites[static_cast<std::size_t>(s)] != nullptr) ++inscrites;
    EXPECT_EQ(inscrites, 1) << "one slot per figure";

    desinscritVariablesPartagees(*f);
    EXPECT_EQ(f->variablesPartagees, nullptr);
    EXPECT_EQ(partage->nombrePartages, 0);
    desinscritVariablesPartagees(*f);  // nothing left to do
    // The imports are dropped while plane is still in scope, so the library object outlives them.
    oublieExportsPlans();
}

}  // namespace
