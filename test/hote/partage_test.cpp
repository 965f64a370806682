// The shared record and version flag as a host sees them through flatfig.dll.
#include <gtest/gtest.h>

#include "commun/BaseType.h"
#include "test/support/HoteDll.h"

namespace {

TEST(TablePartagee, ChargementDonneLesValeursParDefaut) {
    tests::BibliothequeChargee flatfig("flatfig.dll");
    ASSERT_TRUE(flatfig.chargee());
    auto table = EXPORT_DE(flatfig, FXTableDesVariablesPartagees);
    ASSERT_NE(table, nullptr);
    const commun::TtableDesVariablesPartagees* partage = commun::depuisHote(table());
    ASSERT_NE(partage, nullptr);
    EXPECT_EQ(partage, commun::depuisHote(table())) << "one record per process";
    EXPECT_EQ(partage->langue, 1);
    EXPECT_EQ(partage->langueSauvegardee, 1);
    EXPECT_EQ(partage->largeurCopie, 700);
    EXPECT_EQ(partage->hauteurCopie, 500);
    EXPECT_EQ(partage->gaucheCopie, 0);
    EXPECT_EQ(partage->hautCopie, 0);
    EXPECT_EQ(partage->pointsParPouce, 96);
    EXPECT_EQ(partage->fenetreMereEspace, nullptr);
    EXPECT_EQ(partage->genreAnnexe, 0);
    EXPECT_EQ(partage->nombrePartages, 0);
    EXPECT_TRUE(partage->nonValidesParDefaut);
    EXPECT_FALSE(partage->copieInterdite);
    EXPECT_FALSE(partage->suiviActivation);
    EXPECT_EQ(partage->texteFigureNouvellePlan, nullptr);
    // Slots count from 1, so the loop includes nombreEmplacementsListes and leaves index 0 out.
    for (int i = 1; i <= commun::nombreEmplacementsListes; ++i) EXPECT_EQ(partage->listesInscrites[i], nullptr);
}

// The flag has two starting values: 1 when the library loads, 2 once parDefaut is called. Setting
// 5 in between shows that parDefaut really writes its 2.
TEST(TablePartagee, DrapeauDeVersion) {
    tests::BibliothequeChargee flatfig("flatfig.dll");
    ASSERT_TRUE(flatfig.chargee());
    auto setVersion = EXPORT_DE(flatfig, setVersionComprise);
    auto getVersion = EXPORT_DE(flatfig, getVersionComprise);
    auto parDefaut = EXPORT_DE(flatfig, setVersionCompriseFX0VX0Defaut);
    ASSERT_TRUE(setVersion && getVersion && parDefaut);
    EXPECT_EQ(getVersion(), 1);
    setVersion(5);
    EXPECT_EQ(getVersion(), 5);
    parDefaut();
    EXPECT_EQ(getVersion(), 2);
}

// The inner block unloads the library before the second load. If a handle were still open, Windows
// would only raise the module's reference count, and the 7 and the 3 written here would still be
// there.
TEST(TablePartagee, DechargementPuisRechargementRepartDesDefauts) {
    {
        tests::BibliothequeChargee flatfig("flatfig.dll");
        ASSERT_TRUE(flatfig.chargee());
        EXPORT_DE(flatfig, setVersionComprise)(7);
        commun::depuisHote(EXPORT_DE(flatfig, FXTableDesVariablesPartagees)())->langue = 3;
    }
    tests::BibliothequeChargee flatfig("flatfig.dll");
    ASSERT_TRUE(flatfig.chargee());
    EXPECT_EQ(EXPORT_DE(flatfig, getVersionComprise)(), 1);
    EXPECT_EQ(commun::depuisHote(EXPORT_DE(flatfig, FXTableDesVariablesPartagees)())->langue, 1);
}

// The space engine registers its figures' lists through the exports: lists
// that hold one name make one variable, with the value of the lower slot.
TEST(TablePartagee, InscriptionEtDesinscriptionParLesExports) {
    tests::BibliothequeChargee flatfig("flatfig.dll");
    ASSERT_TRUE(flatfig.chargee());
    auto inscription = EXPORT_DE(flatfig, inscription);
    auto desinscription = EXPORT_DE(flatfig, desinscription);
    ASSERT_TRUE(inscription && desinscription);
    commun::TtableDesVariablesPartagees* partage =
        commun::depuisHote(EXPORT_DE(flatfig, FXTableDesVariablesPartagees)());
    // The library writes back into these lists (emplacement, indicesListe, valeursListe), so they
    // must stay alive until desinscription has released them.
    commun::TlisteVariablesPartagees premiere{}, seconde{};
    // Entry 1 is the name both lists share, entry 2 is each list's own. Entries count from 1.
    for (auto* l : {&premiere, &seconde}) {
        l->nombreListe = 2;
        l->nomsListe[1] = "k";
        l->objetsListe[1] = 14;
    }
    premiere.valeursListe[1] = 1.5;
    premiere.nomsListe[2] = "a";
    seconde.valeursListe[1] = 7;
    seconde.nomsListe[2] = "b";
    // The order of the calls decides the slots, and so which value wins. The first list makes k
    // shared variable 1 and a variable 2. The second finds k already there, takes its 1.5 in place
    // of 7, and adds b as variable 3: three variables for four entries.
    inscription(commun::versHote(&premiere));
    inscription(commun::versHote(&seconde));
    EXPECT_EQ(premiere.emplacement, 1);
    EXPECT_EQ(seconde.emplacement, 2);
    EXPECT_EQ(partage->dernierInscrit, 2);
    ASSERT_EQ(partage->nombrePartages, 3);
    EXPECT_EQ(partage->nomsPartages[1].vue(), "k");
    EXPECT_EQ(partage->valeursPartagees[1], 1.5);
    EXPECT_EQ(seconde.valeursListe[1], 1.5);
    EXPECT_EQ(seconde.indicesListe[2], 3);

    // Takes a slot number, not a list. k stays because the second list still holds it, and keeps
    // 1.5 although the list that gave that value is gone. With a removed, b moves down from 3 to
    // 2, so an index into the shared variables does not stay valid after a removal.
    desinscription(1);
    EXPECT_EQ(partage->listesInscrites[1], nullptr);
    ASSERT_EQ(partage->nombrePartages, 2) << "a went with its only list";
    EXPECT_EQ(partage->nomsPartages[2].vue(), "b");
    EXPECT_EQ(partage->valeursPartagees[1], 1.5);
    // The second list is still released by slot 2: emptying slot 1 did not renumber it. No list
    // holds k or b any more, so the count falls to 0.
    desinscription(2);
    EXPECT_EQ(partage->nombrePartages, 0);
}

}  // namespace
