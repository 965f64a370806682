// The screen side of the view without any window: pixel columns and rows of
// world points, held in 32 bits, and the area a picture of the figure copies.
#include "flatfig/modele/FXecran.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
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

// A picture scaled to a width in millimetres at 96 dots per inch, its
// proportions kept; degenerate sizes give nothing.
TEST(ImageAjustee, Taille) {
    struct Cas {
        double mm;
        std::int32_t largeur, hauteur, w, h;
    };
    const Cas cas[] = {
        {100, 700, 500, 378, 270}, {100, 701, 501, 378, 270}, {25.4, 10, 10, 96, 96}, {50.8, 400, 100, 192, 48},
        {100, 0, 500, 0, 0},       {100, 700, 0, 0, 0},       {0, 700, 500, 0, 0},    {-3, 700, 500, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 700, 500, 0, 0},
        {std::numeric_limits<double>::infinity(), 700, 500, 0, 0},
    };
    for (const Cas& c : cas) {
        const TtailleImage t = tailleCopieAjustee(c.mm, c.largeur, c.hauteur);
        EXPECT_EQ(t.largeur, c.w) << c.mm << " mm, " << c.largeur << " x " << c.hauteur;
        EXPECT_EQ(t.hauteur, c.h) << c.mm << " mm, " << c.largeur << " x " << c.hauteur;
    }
}

// On the page, centred, no margin above 200 printer pixels.
TEST(ImageImprimee, Rectangle) {
    struct Cas {
        std::int32_t page, hauteurPage;
        double papierMm, imageMm;
        std::int32_t largeur, hauteur;
        TrectangleImpression r;
    };
    const Cas cas[] = {
        // 100 mm on a 200 mm page of 4000 pixels: 2000 wide, margins capped at 200.
        {4000, 6000, 200, 100, 400, 300, {200, 200, 2200, 1700}},
        // Wide enough for margins below the cap: centred.
        {4000, 3000, 200, 180, 400, 300, {200, 150, 3800, 2850}},
        {4000, 3000, 200, 190, 400, 100, {100, 200, 3900, 1150}},
        // Larger than the page: negative margins, centred all the same.
        {1000, 1000, 100, 200, 100, 100, {-500, -500, 1500, 1500}},
        // Degenerate: nothing.
        {0, 1000, 100, 50, 100, 100, {}}, {1000, 1000, 0, 50, 100, 100, {}},
        {1000, 1000, 100, 50, 0, 100, {}}, {1000, 1000, 100, 50, 100, 0, {}},
        {1000, 1000, std::numeric_limits<double>::quiet_NaN(), 50, 100, 100, {}},
    };
    for (const Cas& c : cas) {
        const TrectangleImpression r =
            rectangleImpression(c.page, c.hauteurPage, c.papierMm, c.imageMm, c.largeur, c.hauteur);
        EXPECT_EQ((std::array{r.gauche, r.haut, r.droite, r.bas}),
                  (std::array{c.r.gauche, c.r.haut, c.r.droite, c.r.bas}))
            << c.page << " " << c.papierMm << " " << c.imageMm;
    }
}

// The width in millimetres: given as such, or per unit of the figure.
TEST_F(Ecran, LargeurCopieEnMillimetres) {
    f().tailleCopie = 120;
    f().tailleEstLargeur = true;
    EXPECT_DOUBLE_EQ(largeurCopieMillimetres(f(), 301), 120);
    f().tailleCopie = 5;
    f().tailleEstLargeur = false;
    EXPECT_DOUBLE_EQ(largeurCopieMillimetres(f(), 300), 300 * 5 / f().echelle);
}

}  // namespace
}  // namespace flatfig
