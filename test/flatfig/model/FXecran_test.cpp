// The screen side of the view without any window: pixel columns and rows of
// world points, held in 32 bits, and the area a picture of the figure copies.
#include "flatfig/model/FXecran.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "test/support/FigureEvaluee.h"

namespace flatfig {
namespace {

class Ecran : public ::testing::Test {
protected:
    Ecran() {
        f().largeurDessin = 300;
        f().hauteurDessin = 200;
        calculeTransformationEcran(f());
    }
    TfigureFlatfig& f() { return *t.f; }
    std::array<int, 4> cadre() {
        int gauche = -1, haut = -1, largeur = -1, hauteur = -1;
        calculeCadreCopie(f(), gauche, haut, largeur, hauteur);
        return {gauche, haut, largeur, hauteur};
    }
    tests::FigureEvaluee t;
};

// 20 pixels a unit, the origin at the centre; a point far out stays far out
// instead of wrapping round into the window.
TEST_F(Ecran, ColonnesEtLignes) {
    const struct {
        double x, y;
        std::int32_t colonne, ligne;
    } cas[] = {
        {0, 0, 150, 100},
        {-5, 1, 50, 80},
        {2.5, -5, 200, 200},
        {1e12, -1e12, INT32_MAX, INT32_MAX},
        {-1e12, 1e12, INT32_MIN, INT32_MIN},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(colonneEcran(f(), c.x), c.colonne) << c.x;
        EXPECT_EQ(ligneEcran(f(), c.y), c.ligne) << c.y;
    }
}

TEST_F(Ecran, CadreDeCopie) {
    EXPECT_EQ(cadre(), (std::array{0, 0, 301, 201})) << "the whole drawing";
    // The copy-zone object, cut to the drawing.
    f().objetCadreImage = static_cast<std::uint8_t>(t.donne(TgenreObjet::cadre, {-10, -1, 2, 4}));
    EXPECT_EQ(cadre(), (std::array{0, 20, 191, 101}));
    // Inside the page frame's double line, which wins over the zone.
    f().fenetre.etat.imageLimiteeDoubleCadre = true;
    f().cadreCopie = {0.1, 0.1, 0.9, 0.9};
    EXPECT_EQ(cadre(), (std::array{34, 24, 234, 154}));
    // A zone object number past the figure's objects counts as none.
    f().fenetre.etat.imageLimiteeDoubleCadre = false;
    f().objetCadreImage = static_cast<std::uint8_t>(f().nombreObjets + 1);
    EXPECT_EQ(cadre(), (std::array{0, 0, 301, 201}));
}

}  // namespace
}  // namespace flatfig
