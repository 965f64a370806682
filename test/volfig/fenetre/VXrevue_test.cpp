// The review in the window layer: the hiding solids follow the step shown,
// and leaving the review lists them all again, so that a solid past the
// last step shown hides what is behind it at once.
#include "volfig/fenetre/VXrevue.h"

#include <gtest/gtest.h>

#include <vector>

#include "test/volfig/fenetre/BibliothequePlaneEssai.h"
#include "test/volfig/modele/FigureRevueEssai.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/modele/VXetapesRevue.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/modele/VXprojection.h"

namespace {

using namespace volfig;

class RevueFenetre : public tests::AvecBibliothequePlaneVX {
protected:
    void SetUp() override {
        tests::AvecBibliothequePlaneVX::SetUp();
        ASSERT_TRUE(importeExportsPlans(GetModuleHandleA("flatfig.dll")).empty());
        f->fenetre.largeurFenetre = 200;
        f->fenetre.hauteurFenetre = 150;
        calculeParametresPerspective(*f);
    }
    void TearDown() override {
        libereTableSolides(*f);
        oublieExportsPlans();
        tests::AvecBibliothequePlaneVX::TearDown();
    }
    std::unique_ptr<TfigureVolfig> f = tests::figureVideVolfig();
};

TEST_F(RevueFenetre, LesSolidesMasquantsSuiventLEtape) {
    tests::deuxCubesEtUnPoint(*f);
    basculeHistorique(*f);
    ASSERT_EQ(f->fenetre.etat.modeHistorique, 1);
    EXPECT_EQ(nombreSolidesOpaques(*f), 1);
    etapeSuivante(*f);
    etapeSuivante(*f);
    EXPECT_EQ(nombreSolidesOpaques(*f), 2);
    etapePrecedente(*f);
    EXPECT_EQ(nombreSolidesOpaques(*f), 1);
    basculeHistorique(*f);
    EXPECT_EQ(f->fenetre.etat.modeHistorique, 0);
    EXPECT_EQ(nombreSolidesOpaques(*f), 2) << "the second cube hides again once the review is left";
}

}  // namespace
