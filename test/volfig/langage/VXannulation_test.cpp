// Undo and redo of space figures: a snapshot is the figure's text, executed
// again into the emptied figure; the flags follow, a change after an undo
// drops the redo, and the figure's own running time and large characters
// survive a restore. The eviction rule is the common store's, tested there.
#include "volfig/langage/VXannulation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "test/volfig/langage/LangueEssai.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

class AnnulationVX : public tests::LangueFrancaiseVX {
protected:
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        volfig::videAnnulation();
        f = std::make_unique<volfig::TfigureVolfig>();
        volfig::initialiseFigureVide(*f);
    }
    void TearDown() override {
        volfig::oublieEtatsFigure(*f);
        volfig::libereTablesFigure(*f);
        LangueFrancaiseVX::TearDown();
    }
    // A change with its undo point, as the actions make it.
    void change(std::string_view ligne) {
        ASSERT_TRUE(volfig::memoriseEtatFigure(*f, *f));
        ASSERT_EQ(volfig::executePhraseFigure(*f, commun::Chaine255(ligne), 1), 0) << ligne;
    }
    int objets() const { return f->nombreObjets - volfig::nombreObjetsDeBase; }
    std::unique_ptr<volfig::TfigureVolfig> f;
};

TEST_F(AnnulationVX, AnnulerPuisRefaire) {
    change("A point libre dans l'espace");
    change("B point libre dans l'espace");
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), 2);
    EXPECT_TRUE(volfig::annuleDerniereAction(*f));
    EXPECT_EQ(objets(), 1);
    EXPECT_EQ(volfig::nomObjet(*f, volfig::nombreObjetsDeBase + 1).vue(), "A");
    EXPECT_TRUE(f->retablissementPossible);
    EXPECT_TRUE(f->annulationPossible);
    EXPECT_TRUE(volfig::refaitAction(*f));
    EXPECT_EQ(objets(), 2);
    EXPECT_FALSE(f->retablissementPossible);
    EXPECT_FALSE(volfig::refaitAction(*f));
    EXPECT_TRUE(volfig::annuleDerniereAction(*f));
    EXPECT_TRUE(volfig::annuleDerniereAction(*f));
    EXPECT_EQ(objets(), 0);
    // Only the redo snapshot is left: it counts until an undo drops it.
    EXPECT_TRUE(f->annulationPossible);
    EXPECT_FALSE(volfig::annuleDerniereAction(*f));
    EXPECT_FALSE(f->annulationPossible);
    EXPECT_FALSE(f->retablissementPossible);
}

TEST_F(AnnulationVX, UnChangementApresAnnulerOublieLeRetablissement) {
    change("A point libre dans l'espace");
    ASSERT_TRUE(volfig::annuleDerniereAction(*f));
    ASSERT_TRUE(f->retablissementPossible);
    change("C point libre dans l'espace");
    EXPECT_FALSE(f->retablissementPossible);
    EXPECT_FALSE(volfig::refaitAction(*f));
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), 1);
}

TEST_F(AnnulationVX, UneSeuleSauvegarde) {
    change("A point libre dans l'espace");
    EXPECT_TRUE(volfig::annuleDerniereAction(*f));
    EXPECT_EQ(objets(), 0);
    EXPECT_FALSE(volfig::annuleDerniereAction(*f));
}

TEST_F(AnnulationVX, LaFigureGardeSonTempsEtSesGrandsCaracteres) {
    change("A point libre dans l'espace");
    f->tempsActif = 1;
    f->grandsCaracteres = 1;
    f->doubleCadreAffiche = 1;
    ASSERT_TRUE(volfig::annuleDerniereAction(*f));
    EXPECT_EQ(f->tempsActif, 1);
    EXPECT_EQ(f->grandsCaracteres, 1);
    EXPECT_EQ(f->doubleCadreAffiche, 1);
    EXPECT_EQ(f->modifiee, 1);
}

// The window is asked to rebuild the menu, restart the clock when the
// restored period differs, repaint and tell the host.
TEST_F(AnnulationVX, DemandesALaFenetre) {
    using A = volfig::TactionFenetreVolfig;
    const auto actions = [&] {
        std::vector<A> a;
        for (const auto& d : f->fenetre.etat.demandesFenetre) a.push_back(d.action);
        f->fenetre.etat.demandesFenetre.clear();
        return a;
    };
    change("A point libre dans l'espace");
    f->tempsActif = 1;
    f->periodeTemps = 250;
    f->fenetre.etat.demandesFenetre.clear();
    ASSERT_TRUE(volfig::annuleDerniereAction(*f));
    EXPECT_EQ(f->periodeTemps, 100);
    EXPECT_EQ(actions(), (std::vector<A>{A::detruitMenu, A::demarreTemps, A::redessineFigure, A::previentHote}));
    ASSERT_TRUE(volfig::refaitAction(*f));
    EXPECT_EQ(f->periodeTemps, 250);
    EXPECT_EQ(actions(), (std::vector<A>{A::detruitMenu, A::demarreTemps, A::redessineFigure, A::previentHote}));
    // With the clock stopped, nothing is restarted.
    f->tempsActif = 0;
    ASSERT_TRUE(volfig::annuleDerniereAction(*f));
    EXPECT_EQ(actions(), (std::vector<A>{A::detruitMenu, A::redessineFigure, A::previentHote}));
}

}  // namespace
