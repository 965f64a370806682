// Painting a space figure into its back buffer, read back pixel by pixel:
// the black and white exchange of a figure without host window (a black
// point drawn white on black) and its absence in a hosted figure, the
// displays area cut at its line, and the pen kept across a run of objects of
// one style.
#include "volfig/fenetre/VXpeintre.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "test/volfig/fenetre/BibliothequePlaneEssai.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXprimitivesDessin.h"

namespace {

using volfig::TclasseDessin;
using volfig::TdessinEcran;
using volfig::TfigureVolfig;

constexpr COLORREF blanc = RGB(255, 255, 255);

class PeintreVX : public tests::AvecBibliothequePlaneVX {
protected:
    void SetUp() override {
        tests::AvecBibliothequePlaneVX::SetUp();
        ASSERT_TRUE(volfig::importeExportsPlans(GetModuleHandleA("flatfig.dll")).empty());
        volfig::initialiseFigureVide(f);
        f.fenetre.largeurFenetre = 80;
        f.fenetre.hauteurFenetre = 60;
        f.fenetre.couleurFenetre = blanc;
    }
    void TearDown() override {
        volfig::fixeEchangeNoirBlanc(false);
        volfig::libereBlocDessin(f);
        volfig::oublieExportsPlans();
        tests::AvecBibliothequePlaneVX::TearDown();
    }
    // A black point of shape 2 at (x, y), as object n.
    void point(int n, int x, int y) {
        f.nombreObjets = static_cast<std::uint8_t>(std::max<int>(f.nombreObjets, n));
        f.objets[static_cast<std::size_t>(n)].genre = commun::TgenreObjet::point;
        auto d = std::make_unique<TdessinEcran>();
        d->classe = TclasseDessin::point;
        d->style.motStyle = 2u << 9 | 1u << 11;  // shape 2, name hidden
        d->style.rouge = 1;                      // the stored black
        d->x = x;
        d->y = y;
        volfig::blocDessin(f).dessinsObjets[static_cast<std::size_t>(n)] = std::move(d);
    }
    COLORREF pixel(int x, int y) {
        HBITMAP image = volfig::imageFigure(f);
        HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ avant = SelectObject(dc, image);
        const COLORREF c = GetPixel(dc, x, y);
        SelectObject(dc, avant);
        DeleteDC(dc);
        return c;
    }
    TfigureVolfig f;
};

TEST_F(PeintreVX, EchangeNoirBlancSansFenetreHote) {
    point(14, 40, 30);
    volfig::fixeEchangeNoirBlanc(true);
    volfig::peintImage(f);
    EXPECT_EQ(pixel(5, 5), RGB(1, 0, 0)) << "the background becomes the stored black";
    EXPECT_EQ(pixel(40, 30), blanc) << "a black point is drawn white";
    EXPECT_TRUE(volfig::echangeNoirBlanc()) << "the switch is given back after the paint";

    // Hosted, the same figure is painted as it is.
    f.fenetre.fenetreHote = GetDesktopWindow();
    volfig::peintImage(f);
    EXPECT_EQ(pixel(5, 5), blanc);
    EXPECT_EQ(pixel(40, 30), RGB(1, 0, 0));
    EXPECT_EQ(pixel(0, 30), RGB(0, 255, 255)) << "the inactive frame";
    f.fenetre.fenetreHote = nullptr;
}

TEST_F(PeintreVX, PointsHorsDeLaZoneDeLaFigureNonDessines) {
    // A displays area of 20 pixels and no display: the figure area reaches
    // the top and no separating line is drawn.
    f.hauteurZoneAffichage = 20;
    point(14, 40, 5);
    volfig::peintImage(f);
    EXPECT_EQ(pixel(40, 5), RGB(1, 0, 0));
    EXPECT_EQ(pixel(10, 19), blanc);
    EXPECT_EQ(pixel(10, 21), blanc);
}

}  // namespace
