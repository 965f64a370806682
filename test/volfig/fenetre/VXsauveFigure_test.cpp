// Saving space figures through the exports a host calls: the file holds the
// figure text as the writer gives it, the figure takes the file's path, bare
// name and caption and is unmodified; refusals leave everything as it was;
// a standalone figure keeps its folder in the shared record. The text of new
// space figures installed from a checked file.
#include "volfig/fenetre/VXsauveFigure.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "commun/BaseType.h"
#include "test/support/HoteDll.h"
#include "test/volfig/langage/LangueEssai.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXtexteFigureNouvelle.h"

namespace {

using volfig::TfigureVolfig;

// GetTempPathA ends the folder with a backslash, so callers append a bare file name directly, and
// the result can be compared as it is with the folder kept in the shared record.
std::string dossierTemporaire() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

// Binary mode keeps the CR LF pairs as they are in the file, so the comparison with the writer's
// text is byte for byte. A file that cannot be opened gives an empty string.
std::string contenu(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Two figures with the same content: number 3 has a host window, number 64 has none.
class SauvegardeVX : public tests::LangueFrancaiseVX {
protected:
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        ASSERT_TRUE(plane.chargee());
        ASSERT_EQ(volfig::importeExportsPlans(plane.module()), "");
        for (auto* f : {hebergee.get(), autonome.get()}) {
            volfig::initialiseFigureVide(*f);
            ASSERT_EQ(volfig::executePhraseFigure(*f, commun::Chaine255("A point libre dans l'espace"), 1), 0);
            // Set by hand so that a save can be seen to clear it, and a refusal to leave it.
            f->modifiee = 1;
        }
        // A made-up handle, no real window: it is there to make this figure a hosted one.
        hebergee->fenetre.fenetreHote = reinterpret_cast<HWND>(0x1234);
        // The table and the fixture's unique_ptr now both hold the same figure. TearDown must
        // release the table's entries, or each figure would be deleted twice.
        volfig::tableDesFigures[3].reset(hebergee.get());
        volfig::tableDesFigures[64].reset(autonome.get());
        // A known folder to start from, so that both a kept and a replaced value show.
        partage_.dossierFigures = "C:\\avant\\";
    }
    void TearDown() override {
        (void)volfig::tableDesFigures[3].release();
        (void)volfig::tableDesFigures[64].release();
        volfig::oublieExportsPlans();
        for (auto* f : {hebergee.get(), autonome.get()}) volfig::libereTablesFigure(*f);
        // A name recorded for a file that was never created makes the deletion fail, which is
        // ignored.
        for (const std::string& c : crees) DeleteFileA(c.c_str());
        LangueFrancaiseVX::TearDown();
    }
    // The name is recorded before the file exists, so TearDown removes the file even when the test
    // stops half way.
    std::string chemin(const char* nom) {
        crees.push_back(dossierTemporaire() + nom);
        return crees.back();
    }
    // Declared before the figures, so it is constructed before them and destroyed after them.
    tests::BibliothequeChargee plane{"flatfig.dll"};
    std::unique_ptr<TfigureVolfig> hebergee = std::make_unique<TfigureVolfig>();
    std::unique_ptr<TfigureVolfig> autonome = std::make_unique<TfigureVolfig>();
    std::vector<std::string> crees;
};

TEST_F(SauvegardeVX, EnregistreEtNommeLaFigure) {
    const std::string nom = chemin("cube.k3f");
    EXPECT_EQ(VXfigureModifiee(3), 1);
    ASSERT_EQ(VXsauveFigure(3, nom.c_str()), 0);
    std::string attendu;
    // The expected text comes from the writer itself: this checks that the file holds what the
    // writer gives, not what that text should be.
    ASSERT_EQ(volfig::ecritTexteFigure(*hebergee, attendu), 0);
    EXPECT_EQ(contenu(nom), attendu);
    EXPECT_EQ(hebergee->cheminFichier.vue(), nom);
    EXPECT_EQ(hebergee->nomFigure.vue(), "cube");
    EXPECT_EQ(hebergee->legende.vue(), "cube : ");
    EXPECT_EQ(VXfigureModifiee(3), 0);
    // A hosted figure leaves the last folder alone; a standalone one keeps it.
    EXPECT_EQ(partage_.dossierFigures.vue(), "C:\\avant\\");
    ASSERT_EQ(VXsauveFigure(64, chemin("autonome.k3f").c_str()), 0);
    EXPECT_EQ(partage_.dossierFigures.vue(), dossierTemporaire());
}

TEST_F(SauvegardeVX, RefusSansRienChanger) {
    const std::string nom = chemin("refus.k3f");
    // The fixture fills only entries 3 and 64, so none of these numbers names one of its figures.
    for (const std::int32_t n : {0, 1, 65, -3}) EXPECT_EQ(VXsauveFigure(n, nom.c_str()), 1) << n;
    EXPECT_EQ(GetFileAttributesA(nom.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(VXsauveFigure(3, nullptr), 1);
    // Not made with chemin: the folder is missing, so no file can appear that would need deleting.
    const std::string dansDossierAbsent = dossierTemporaire() + "dossier-absent-vx\\x.k3f";
    EXPECT_EQ(VXsauveFigure(3, dansDossierAbsent.c_str()), 1);
    EXPECT_TRUE(hebergee->cheminFichier.empty());
    EXPECT_EQ(VXfigureModifiee(3), 1);
    // An unknown number answers 0, the same as an unmodified figure.
    for (const std::int32_t n : {0, 1, 65}) EXPECT_EQ(VXfigureModifiee(n), 0) << n;
}

TEST_F(SauvegardeVX, TexteDesNouvellesFigures) {
    commun::TtableDesVariablesPartagees* partagePlan =
        commun::depuisHote(EXPORT_DE(plane, FXTableDesVariablesPartagees)());
    ASSERT_NE(partagePlan, nullptr);
    const std::string bon = chemin("nouvelle.k3f");
    const std::string mauvais = chemin("mauvaise.k3f");
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // installe reads it.
    std::ofstream(bon, std::ios::binary) << "Figure Volfig\r\nA point libre dans l'espace\r\nFin de la figure";
    // The heading is right and the second line is no phrase, so the refusal comes from checking
    // the content.
    std::ofstream(mauvais, std::ios::binary) << "Figure Volfig\r\nce n'est pas une phrase\r\n";
    const auto installe = [](const std::string& nom) {
        const commun::Chaine255 c(nom);
        return VXInstalleTexteFigureNouvelle(commun::versHote(&c));
    };
    EXPECT_EQ(installe(mauvais), 0);
    EXPECT_EQ(installe(chemin("absente.k3f")), 0);
    EXPECT_EQ(VXInstalleTexteFigureNouvelle(nullptr), 0);
    ASSERT_EQ(installe(bon), 1);
    ASSERT_NE(partagePlan->texteFigureNouvelleEspace, nullptr);
    EXPECT_STREQ(partagePlan->texteFigureNouvelleEspace,
                 "Figure Volfig\r\nA point libre dans l'espace\r\nFin de la figure");
}

}  // namespace
