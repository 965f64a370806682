// Objects redefined by host lines that repeat their own sentences: every
// other object keeps its sentence and its values, the figure's text reads
// back, and later objects find their formulas whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/LangueEssai.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXlignesHote.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

// The objects form a chain: y is computed from x, and s takes A as its centre and x as its radius,
// so redefining A or x reaches objects that are not redefined themselves. The literal is split
// after \xE9 because the "e" of "el" is a hexadecimal digit and would otherwise join the escape.
const char* const figure =
    "A point libre dans l'espace\r\n"
    "x r\xE9" "el libre\r\n"
    "y = 2*x\r\n"
    "s sph\xE8re de centre A et de rayon x (unit\xE9 de longueur Uxyz)\r\n";

class RedefinitionHote : public tests::LangueFrancaiseVX {
protected:
    // The language is set up first because the figure's sentences are French; a figure that fails
    // to read stops the test here.
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        volfig::initialiseFigureVide(*f);
        ASSERT_EQ(volfig::executeTexteFigure(*f, figure, 1), 0);
    }
    void TearDown() override {
        volfig::libereTablesFigure(*f);
        LangueFrancaiseVX::TearDown();
    }
    std::uint8_t objet(const char* nom) const { return volfig::chercheObjetParNomEcrit(*f, nom); }
    std::string phrase(const char* nom) const {
        commun::Chaine255 t;
        volfig::texteDefinitionObjetSansSaut(*f, objet(nom), t);
        return t.texte();
    }
    std::unique_ptr<volfig::TfigureVolfig> f = std::make_unique<volfig::TfigureVolfig>();
    tests::InterfaceEnregistreuse ui;
};

TEST_F(RedefinitionHote, LesAutresObjetsGardentLeursPhrasesEtLeursValeurs) {
    // The passes share one figure, so the second and third redefine objects in a figure already
    // redefined. The first repeats x, y and s together, the others A or x alone.
    for (const char* lignes : {"x r\xE9" "el libre\r\ny = 2*x\r\n"
                               "s sph\xE8re de centre A et de rayon x (unit\xE9 de longueur Uxyz)",
                               "A point libre dans l'espace", "x r\xE9" "el libre"}) {
        SCOPED_TRACE(lignes);
        const volfig::TresultatLignesHote r = volfig::executeLignesHote(*f, lignes);
        ASSERT_FALSE(r.arret) << r.reponse;
        EXPECT_EQ(phrase("y"), "y = 2*x");
        EXPECT_EQ(phrase("s"), "s sph\xE8re de centre A et de rayon x (unit\xE9 de longueur Uxyz)");
        // A formula stored after the redefinition takes no room of y's.
        ASSERT_EQ(volfig::executeLignesHote(*f, "z = 3*x+1").arret, false);
        // No line gives x a value, so y and z are checked against the x read here: for x = 1 they
        // would be 2 and 4.
        const double x = volfig::valeur1(*f, objet("x"));
        EXPECT_DOUBLE_EQ(volfig::valeur1(*f, objet("y")), 2 * x);
        EXPECT_DOUBLE_EQ(volfig::valeur1(*f, objet("z")), 3 * x + 1);

        // The text reads back, and says the same.
        std::string t;
        ASSERT_EQ(volfig::ecritTexteFigure(*f, t), 0);
        auto relue = std::make_unique<volfig::TfigureVolfig>();
        volfig::initialiseFigureVide(*relue);
        EXPECT_EQ(volfig::executeTexteFigure(*relue, t, 2), 0) << t;
        std::string t2;
        EXPECT_EQ(volfig::ecritTexteFigure(*relue, t2), 0);
        EXPECT_EQ(t2, t);
        volfig::libereTablesFigure(*relue);
        // z goes away so that the next pass defines it as a new object again.
        ASSERT_FALSE(volfig::executeLignesHote(*f, "Supprimer z").arret);
    }
}

}  // namespace
