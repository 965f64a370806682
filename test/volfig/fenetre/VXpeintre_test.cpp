// Painting a space figure into its back buffer, read back pixel by pixel:
// the black and white exchange of a figure without host window (a black
// point drawn white on black) and its absence in a hosted figure, the
// displays area cut at its line, the pen kept across a run of objects of
// one style, and no pen of the figure left selected between paints.
#include "volfig/fenetre/VXpeintre.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "test/volfig/fenetre/BibliothequePlaneEssai.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXprimitivesDessin.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXecranObjets.h"
#include "volfig/ecran/VXpreDessins.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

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
        partage_->echangeNoirBlanc = 0;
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
    partage_->echangeNoirBlanc = 1;
    volfig::peintImage(f);
    EXPECT_EQ(pixel(5, 5), RGB(1, 0, 0)) << "the background becomes the stored black";
    EXPECT_EQ(pixel(40, 30), blanc) << "a black point is drawn white";
    EXPECT_EQ(partage_->echangeNoirBlanc, 1) << "the switch is given back after the paint";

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

// The figure keeps its pens from paint to paint, but none stays selected
// in the back buffer's context between paints (it could not be deleted
// with the figure): after a hosted paint, whose frame pen is the last
// chosen, and after a point name written by the plane library (which makes
// the painter forget what it selected), the context holds the stock pen.
// A point in another colour painted after that gets its own pen again.
TEST_F(PeintreVX, AucunePlumeDeLaFigureNeResteChoisie) {
    point(14, 40, 30);
    f.fenetre.fenetreHote = GetDesktopWindow();
    volfig::peintImage(f);
    const HDC dc = volfig::blocDessin(f).dcImage;
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN)) << "after the frame";
    f.fenetre.fenetreHote = nullptr;
    TdessinEcran& d = *volfig::blocDessin(f).dessinsObjets[14];
    d.style.motStyle = 2u << 9;  // the name shown
    d.texte = std::string_view("A");
    f.nomsPointsAffiches = 1;
    volfig::peintImage(f);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN)) << "after a name";
    d.style.rouge = 255;
    volfig::peintImage(f);
    EXPECT_EQ(pixel(40, 30), RGB(255, 0, 0)) << "the point's own pen";
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
}

// A bitmap copy or a picture export of a figure never painted finds a
// back buffer painted for it.
TEST_F(PeintreVX, ImageDUneFigureJamaisPeinte) {
    point(14, 10, 10);
    ASSERT_EQ(volfig::blocDessin(f).imageDessin, nullptr);
    ASSERT_NE(volfig::imageFigure(f), nullptr);
    EXPECT_EQ(pixel(10, 10), RGB(1, 0, 0));
    EXPECT_EQ(pixel(30, 30), blanc);
}

// n free points in space with their midpoint M of the first two.
std::string pointsLibres(int n) {
    std::string t = "Figure Volfig\r\n";
    for (int i = 0; i < n; ++i) {
        const std::string nom = "P" + std::to_string(i);
        t += nom + " point libre dans l'espace\r\n   Objet libre " + nom + ", param\xE8tres: 0, 0, 0\r\n";
    }
    return t + "M milieu du segment [P0P1]\r\n";
}

// 13 free points take all 39 values and their dependants are recomputed;
// 14 would need 42: the call is refused whole, nothing written, rather than
// leaving 39 written values with stale dependants.
TEST_F(PeintreVX, ValeursDUnEnsembleRefuseesAuDelaDe39) {
    for (const int n : {13, 14}) {
        SCOPED_TRACE(n);
        volfig::initialiseFigureVide(f);
        ASSERT_EQ(volfig::executeTexteFigure(f, pointsLibres(n), 1), 0);
        commun::TensembleObjets libres;
        for (int i = 0; i < n; ++i) libres.set(static_cast<std::size_t>(14 + i));
        std::vector<double> v;
        for (int i = 0; i < 3 * n; ++i) v.push_back(i + 1);
        const std::uint8_t m = static_cast<std::uint8_t>(14 + n);
        EXPECT_EQ(volfig::affecteValeursEnsemble(f, libres, v, false), n == 13);
        const double x0 = volfig::valeur1(f, 14), x1 = volfig::valeur1(f, 15);
        EXPECT_EQ(x0, n == 13 ? 1 : 0);
        EXPECT_EQ(x1, n == 13 ? 4 : 0);
        EXPECT_DOUBLE_EQ(volfig::valeur1(f, m), (x0 + x1) / 2) << "the midpoint follows what was written";
        const std::vector<double> lues = volfig::valeursEnsemble(f, libres);
        EXPECT_EQ(lues.size(), 39u);
        if (n == 13) EXPECT_EQ(lues, v);
    }
}

// A free point stuck to a point follows it when the point moves, with its
// own dependants; an empty set changes nothing.
TEST_F(PeintreVX, PointColleSuitSaCible) {
    ASSERT_EQ(volfig::executeTexteFigure(f,
                                         "Figure Volfig\r\nT point libre dans l'espace\r\n"
                                         "P point libre dans l'espace\r\n   Objet libre P, param\xE8tres: 5, 5, 5\r\n"
                                         "M milieu du segment [PT]\r\nLe point P doit coller au point T\r\n",
                                         1),
              0);
    ASSERT_NE(f.objets[15].pointColle, 0);
    volfig::calculeParametresPerspective(f);  // the camera of the 80 x 60 window
    EXPECT_EQ(volfig::metAjourDependants(f, {}), 1);
    volfig::ecritValeurs(f, 14, 1, {1, 2, 3});
    commun::TensembleObjets bouge;
    bouge.set(14);
    EXPECT_EQ(volfig::metAjourDependants(f, bouge), 0);
    EXPECT_EQ(volfig::valeur1(f, 15), 1);
    EXPECT_EQ(volfig::valeur3(f, 15), 3);
    EXPECT_EQ(volfig::valeur2(f, 16), 2) << "the stuck point's dependants follow";
    EXPECT_NE(volfig::blocDessin(f).dessinsObjets[15], nullptr) << "and are drawn again";
}

// Three points whose names all sit at the same corner: the first keeps
// it, the second flips below, the third flips to the left; names already
// apart stay. Refused while names are hidden.
TEST_F(PeintreVX, NomsDesPointsSepares) {
    for (int n : {14, 15, 16}) {
        point(n, 40, 30);
        auto& d = *volfig::blocDessin(f).dessinsObjets[static_cast<std::size_t>(n)];
        d.style.motStyle = 2u << 9;  // names shown
        d.texte = "A";
        d.xNom = 42;
        d.yNom = 10;
    }
    ASSERT_TRUE(volfig::repartitNomsPoints(f));
    const auto coin = [&](int n) {
        const auto& d = *volfig::blocDessin(f).dessinsObjets[static_cast<std::size_t>(n)];
        return std::pair{d.xNom, d.yNom};
    };
    EXPECT_EQ(coin(14), std::pair(42, 10));
    EXPECT_EQ(coin(15), std::pair(42, 32)) << "flipped below the point";
    // Its width is the current math font's cell: only its side is checked.
    EXPECT_LT(coin(16).first, 40 - 3) << "flipped left of the point";
    EXPECT_EQ(coin(16).second, 10);
    f.nomsPointsAffiches = 0;
    EXPECT_FALSE(volfig::repartitNomsPoints(f));
}

// The screen data of an opaque cube seen from the default view: 12 edges,
// the 3 at the vertex farthest from the viewer wholly hidden, the others
// visible all along; a segment behind it gets a hidden middle piece.
TEST_F(PeintreVX, EcranDUnCubeOpaque) {
    std::string texte = "Figure Volfig\r\n";
    for (int k = 0; k < 8; ++k)
        texte += std::string(1, static_cast<char>('A' + k)) + " point libre dans l'espace\r\n   Objet libre " +
                 static_cast<char>('A' + k) + ", param\xE8tres: " + (k & 1 ? "1" : "-1") + ", " +
                 (k & 2 ? "1" : "-1") + ", " + (k & 4 ? "1" : "-1") + "\r\n";
    texte += "K poly\xE8" "dre convexe de sommets ABCDEFGH\r\nDessin de K: opaque\r\n";
    ASSERT_EQ(volfig::executeTexteFigure(f, texte, 1), 0);
    volfig::calculeParametresPerspective(f);
    volfig::preDessineTout(f);
    volfig::prepareSolidesMasquants(f);
    ASSERT_EQ(volfig::nombreSolidesOpaques(f), 1);
    volfig::construitDessinsFigure(f);
    const TdessinEcran* d = volfig::blocDessin(f).dessinsObjets[22].get();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->classe, TclasseDessin::polyedre);
    ASSERT_EQ(d->aretes.size(), 12u);
    int cachees = 0, vues = 0;
    for (const auto& a : d->aretes) {
        cachees += a.nombreMorceaux == 1 && a.premierCache != 0;
        vues += a.nombreMorceaux == 1 && a.premierCache == 0;
    }
    EXPECT_EQ(cachees, 3);
    EXPECT_EQ(vues, 9);
}

}  // namespace

namespace {

// The outline generators of a cylinder: drawn when it is in the view cube;
// suppressed when the cylinder lies beyond the cube (x = 60, the cube
// reaching 50).
TEST_F(PeintreVX, GeneratricesHorsDeLaVueSupprimees) {
    for (const double x : {0.0, 60.0}) {
        SCOPED_TRACE(x);
        volfig::initialiseFigureVide(f);
        const std::string ax = std::to_string(x);
        ASSERT_EQ(volfig::executeTexteFigure(
                      f,
                      "Figure Volfig\r\nA point libre dans l'espace\r\n   Objet libre A, param\xE8tres: " + ax +
                          ", 0, 0\r\nB point libre dans l'espace\r\n   Objet libre B, param\xE8tres: " + ax +
                          ", 0, 2\r\ny cylindre de rayon 1 et d'axe le segment [AB] (unit\xE9 de longueur Uxyz)\r\n",
                      1),
                  0);
        volfig::calculeParametresPerspective(f);
        volfig::recalculeFigureEtDessins(f);
        const TdessinEcran* d = volfig::blocDessin(f).dessinsObjets[16].get();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->classe, TclasseDessin::solideRond);
        ASSERT_EQ(d->aretes.size(), 2u);
        const std::vector<std::uint8_t> attendu(2, x > 50 ? 1 : 0);
        EXPECT_EQ(d->aretesSupprimees, attendu);
        EXPECT_EQ(d->listesFaces.size(), 3u);
        if (x < 50) {
            EXPECT_GT(d->positions.size(), 10u) << "the base outline";
        }
    }
}

}  // namespace
