// The plane exports the space library finds by name at start-up: all found
// in flatfig.dll and callable with their own convention; none installed when
// the module lacks one.
#include "volfig/fenetre/VXexportsPlans.h"

#include <gtest/gtest.h>

#include "test/support/HoteDll.h"

namespace {

// Both refusals give the full list of missing names: a module that has none of the exports, and no
// module at all. The table is emptied first because it outlives a single test, so the null checks
// at the end do not depend on which test ran before.
TEST(ExportsPlans, ManquantsNommesEtRienDInstalle) {
    volfig::oublieExportsPlans();
    // The text is compared whole, so the names, their order and the ", " between them all count:
    // an export added to the import must be inserted here at the same place.
    const char* const tous = "inscription, desinscription, FXEnregistreTexte, NomDuFichierAcharger, "
                             "FXEnregistreTexteSous, FXphraseSansEtCommercial, "
                             "FXInstalleTexteFigureNouvelleEspace, setVersionCompriseFX0VX0Defaut, larg, haut, "
                             "CouleurTexte, SetTexteCoul, SetFontTailleEtType, EmessG, DessineRectangle, "
                             "EmessStylePave, EncombrementExpG, ExpFormColExpColTxtTypExpTypTxtTaille, "
                             "VXexpformTailleTypCol, setSaveDCautorise, EncomBrementTexteG, expformTexte, "
                             "expformTexteColExpColTxtTypExpTypTxtTaille, remplitBitmapImpressionCopie, "
                             "copieAjusteeBitmapFigureFlatvol, copieBitmapFigureFlatvol, "
                             "enregistreImageJpegFigureFlatvol, afficheInfoObj, fermeInfoObj, copieDessinTexte, "
                             "montreExpression, fermeFenetreExpression, FXalerte, largeurCombo";
    EXPECT_EQ(volfig::importeExportsPlans(GetModuleHandleA("kernel32.dll")), tous);
    EXPECT_EQ(volfig::importeExportsPlans(nullptr), tous);
    EXPECT_EQ(volfig::exportsPlans().inscrit, nullptr);
    EXPECT_EQ(volfig::exportsPlans().desinscrit, nullptr);
}

// Found in the plane library, a list registered through them lands in its
// shared record and leaves it.
TEST(ExportsPlans, TrouvesDansLaBibliothequePlane) {
    // GetModuleHandleA finds only modules already loaded and takes no reference on them, so the
    // library is loaded first and held by this object for the whole test.
    tests::BibliothequeChargee plane("flatfig.dll");
    ASSERT_TRUE(plane.chargee());
    ASSERT_EQ(volfig::importeExportsPlans(GetModuleHandleA("flatfig.dll")), "");
    const volfig::TexportsPlans& e = volfig::exportsPlans();
    ASSERT_NE(e.inscrit, nullptr);
    ASSERT_NE(e.desinscrit, nullptr);
    EXPECT_NE(e.enregistreTexte, nullptr);
    EXPECT_NE(e.nomDuFichierACharger, nullptr);
    EXPECT_NE(e.enregistreTexteSous, nullptr);
    EXPECT_NE(e.phraseSansEtCommercial, nullptr);
    EXPECT_NE(e.installeTexteFigureNouvelle, nullptr);
    EXPECT_NE(e.versionParDefaut, nullptr);
    // The math writing that draws names and displays, with the plane's cell size.
    ASSERT_NE(e.math.larg, nullptr);
    // The function is called, not just compared with null, which also exercises its declared
    // signature and calling convention.
    EXPECT_GT(e.math.larg(), 0);
    EXPECT_GT(e.math.haut(), 0);
    EXPECT_NE(e.remplitImageImpression, nullptr);
    EXPECT_NE(e.copieAjusteeImage, nullptr);
    EXPECT_NE(e.copieImage, nullptr);
    EXPECT_NE(e.enregistreJpeg, nullptr);
    EXPECT_NE(e.afficheInfoObj, nullptr);
    EXPECT_NE(e.fermeInfoObj, nullptr);
    EXPECT_NE(e.montreExpression, nullptr);
    EXPECT_NE(e.fermeFenetreExpression, nullptr);
    EXPECT_NE(e.alerte, nullptr);
    // The record is obtained through the library's own export, so the checks below read what the
    // library itself wrote.
    commun::TtableDesVariablesPartagees* partage =
        commun::depuisHote(EXPORT_DE(plane, FXTableDesVariablesPartagees)());
    ASSERT_NE(partage, nullptr);
    commun::TlisteVariablesPartagees liste{};
    // The arrays are used from index 1: one variable, named k, belonging to object 14 and worth
    // 2.5.
    liste.nombreListe = 1;
    liste.nomsListe[1] = "k";
    liste.objetsListe[1] = 14;
    liste.valeursListe[1] = 2.5;
    // Registration writes the slot it took back into the list, here 1, and that number is what the
    // removal below needs.
    e.inscrit(commun::versHote(&liste));
    ASSERT_EQ(liste.emplacement, 1);
    ASSERT_EQ(partage->nombrePartages, 1);
    EXPECT_EQ(partage->nomsPartages[1].vue(), "k");
    EXPECT_EQ(partage->valeursPartagees[1], 2.5);
    // Removal goes by slot number: the count returns from 1 to 0 and the pointer in slot 1 is
    // cleared, while the local list still exists.
    e.desinscrit(liste.emplacement);
    EXPECT_EQ(partage->nombrePartages, 0);
    EXPECT_EQ(partage->listesInscrites[1], nullptr);
    // Emptied while the library is still held, so the table keeps no function address from it
    // after the test.
    volfig::oublieExportsPlans();
    EXPECT_EQ(volfig::exportsPlans().inscrit, nullptr);
}

}  // namespace
