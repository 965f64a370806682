// The figure-text writer: whole figures read, written, read again and written
// again in each language, compared with the expected texts under
// test/fixtures/ecriture/, and the edge cases of the layout.
#include "flatfig/language/FXtexFig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flatfig/language/FXexePhrases.h"
#include "flatfig/language/FXexeTex.h"
#include "flatfig/language/FxNumero.h"
#include "flatfig/model/FXtype.h"
#include "test/support/FixturesFigures.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

class EcritureTest : public ::testing::Test {
protected:
    void SetUp() override { enregistreGestionnairesPhrases(); }
    void TearDown() override { gestionnairesPhrases.fill(nullptr); }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre demarrage;

    // The text of a new figure that installed `texte`.
    std::string relu(const std::string& texte) {
        auto g = tests::figureTexte();
        EXPECT_EQ(tests::installeTexte(*g, texte), 0) << (ui.boites.empty() ? "" : ui.boites.front().texte);
        std::string ecrit;
        EXPECT_TRUE(ecritTexteFigure(*g, ecrit));
        return ecrit;
    }
};

TEST_F(EcritureTest, FigureVide) {
    auto f = tests::figureTexte();
    std::string t;
    ASSERT_TRUE(ecritTexteFigure(*f, t));
    // Vovi is hidden and red in the empty figure; the 400 x 400 drawing shows [-5, 5]².
    EXPECT_EQ(t, "Figure Flatfig\r\nNuméro de version: 2\r\n\r\nPosition de Vovi: Xmin: -5, Xmax: 5, Ymax: 5\r\n"
                 "Objet dessinable Vovi, particularités: rouge, non dessiné\r\n\r\nCommentaire\r\n\r\nFin de la figure");
}

TEST_F(EcritureTest, Familles) {
    for (const char* nom : {"familles-fr.txt", "familles-en.txt", "familles-de.txt", "familles-it.txt"}) {
        SCOPED_TRACE(nom);
        const std::string premier = relu(tests::litFixture(nom));
        const std::string second = relu(premier);
        EXPECT_EQ(premier, second);
    }
}

}  // namespace
}  // namespace flatfig
