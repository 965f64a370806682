// Picking the object nearest a window point of a space figure, on screen
// data set by hand, and the selection requests behind it: a point wins
// unless another object is much closer, ties keep the lower number, the
// text band offers only displays, access-forbidden objects are picked but
// not offered to the windows.
#include "volfig/fenetre/VXobjetProche.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXselectionObjets.h"
#include "volfig/fenetre/VXprimitivesDessin.h"

namespace {

using commun::TgenreObjet;
using volfig::TclasseDessin;
using volfig::TdessinEcran;

class ObjetProcheVX : public testing::Test {
protected:
    void SetUp() override {
        volfig::initialiseFigureVide(f);
        f.fenetre.largeurFenetre = 400;
        f.fenetre.hauteurFenetre = 300;
        R = volfig::rayonDeSaisie();
        ASSERT_GT(R, 16);
    }
    void TearDown() override { volfig::libereBlocDessin(f); }
    TdessinEcran& objet(int n, TgenreObjet genre, int construction, TclasseDessin classe) {
        f.nombreObjets = static_cast<std::uint8_t>(std::max<int>(f.nombreObjets, n));
        auto& o = f.objets[static_cast<std::size_t>(n)];
        o.genre = genre;
        o.construction = static_cast<std::uint8_t>(construction);
        auto d = std::make_unique<TdessinEcran>();
        d->classe = classe;
        TdessinEcran& r = *d;
        volfig::blocDessin(f).dessinsObjets[static_cast<std::size_t>(n)] = std::move(d);
        return r;
    }
    void point(int n, int x, int y) {
        TdessinEcran& d = objet(n, TgenreObjet::point, 132, TclasseDessin::point);
        d.x = x;
        d.y = y;
    }
    void segment(int n, int x1, int y1, int x2, int y2) {
        TdessinEcran& d = objet(n, TgenreObjet::segment, 34, TclasseDessin::segment);
        d.segment.x[0] = x1;
        d.segment.y[0] = y1;
        d.segment.x[1] = x2;
        d.segment.y[1] = y2;
        d.segment.nombreMorceaux = 1;
    }
    volfig::TfigureVolfig f;
    int R = 0;
};

// A point not close (at half the radius) loses to a segment closer than
// 0.95 x 0.4 of its distance; a point within a quarter of the radius ends
// the pick whatever else is closer. The radius follows the desktop's width,
// so the distances are chosen to hold for any radius the fixture accepts.
TEST_F(ObjetProcheVX, UnPointSaufObjetBienPlusProche) {
    const int dPoint = R / 2, dSegment = R / 16 + 1;
    point(14, 200 + dPoint, 100);
    segment(15, 200 - dSegment, 0, 200 - dSegment, 300);
    ASSERT_GE(dSegment, R / 16.0);
    ASSERT_LT(dSegment, 0.95 * 0.4 * dPoint);
    EXPECT_EQ(volfig::objetLePlusProche(f, 200, 100, 17), 15);
    point(14, 200 + R / 5, 100);
    EXPECT_EQ(volfig::objetLePlusProche(f, 200, 100, 17), 14);
    // Nothing within the radius.
    EXPECT_EQ(volfig::objetLePlusProche(f, 200 + R / 5 + R, 20, 17), 0);
}

TEST_F(ObjetProcheVX, EgaliteGardeLePlusPetitNumero) {
    point(14, 210, 100);
    point(15, 190, 100);
    EXPECT_EQ(volfig::objetLePlusProche(f, 200, 100, 17), 14);
    // The built-in point o is picked too.
    EXPECT_EQ(volfig::objetLePlusProche(f, 200, 100, 1), 14);
}

// In the text band only displays answer, even over a point.
TEST_F(ObjetProcheVX, BandeDeTexteSeulementAffichages) {
    f.hauteurZoneAffichage = 40;
    point(14, 100, 20);
    EXPECT_EQ(volfig::objetLePlusProche(f, 100, 20, 17), 0);
    TdessinEcran& a = objet(15, TgenreObjet::affichage, 126, TclasseDessin::affichage);
    a.x = 90;
    a.y = 10;
    a.largeur = 30;
    a.hauteur = 15;
    EXPECT_EQ(volfig::objetLePlusProche(f, 100, 20, 17), 15);
    EXPECT_EQ(volfig::objetLePlusProche(f, 90, 20, 17), 0) << "the box strictly contains the point";
}

// Caps answer by either of their two outlines (the sphere's, the base
// circle); cylinders, cones and frustums by their silhouette generators,
// those not suppressed, and by their two base outlines, the three kinds
// together in object order. Distances chosen for any accepted radius.
TEST_F(ObjetProcheVX, CalottesEtSolidesDeRevolution) {
    const auto liste = [](std::vector<volfig::TpositionEcran>& l, std::initializer_list<std::array<int, 2>> points) {
        l.clear();
        for (const auto& [x, y] : points) {
            volfig::TpositionEcran p;
            volfig::fixePosition(p, false, x, y);
            l.push_back(p);
        }
    };
    const auto generatrice = [](TdessinEcran& d, int x, bool supprimee) {
        volfig::TsegmentEcran s;
        s.x[0] = s.x[1] = x;
        s.y[0] = 0;
        s.y[1] = 300;
        s.nombreMorceaux = 1;
        d.aretes.push_back(s);
        d.aretesSupprimees.push_back(supprimee ? 1 : 0);
    };
    const int e = R / 32 + 1;  // very close: ends the pick
    // A cap: its sphere's outline on the row y = 50, its base circle on y = 250.
    TdessinEcran& calotte = objet(14, TgenreObjet::calotteSpherique, 207, TclasseDessin::sphere);
    liste(calotte.positions, {{0, 50}, {100, 50}});
    liste(calotte.contourSommet, {{0, 250}, {100, 250}});
    EXPECT_EQ(volfig::objetLePlusProche(f, 50, 50 + e, 17), 14);
    EXPECT_EQ(volfig::objetLePlusProche(f, 50, 250 - e, 17), 14);
    // A cylinder: a suppressed generator at x = 200, one drawn at x = 300,
    // its base outline on y = 150.
    TdessinEcran& cylindre = objet(16, TgenreObjet::cylindre, 188, TclasseDessin::solideRond);
    generatrice(cylindre, 200, true);
    generatrice(cylindre, 300, false);
    liste(cylindre.positions, {{150, 150}, {390, 150}});
    EXPECT_EQ(volfig::objetLePlusProche(f, 300 + e, 80, 17), 16);
    EXPECT_EQ(volfig::objetLePlusProche(f, 200 + e, 80, 17), 0) << "the suppressed generator";
    EXPECT_EQ(volfig::objetLePlusProche(f, 350, 150 + e, 17), 16);
    // A cone (object 15, before the cylinder) whose top outline runs on the
    // cylinder's base row: at the same distance, the lower number.
    TdessinEcran& cone = objet(15, TgenreObjet::cone, 197, TclasseDessin::solideRond);
    liste(cone.contourSommet, {{150, 150 + 2 * e}, {390, 150 + 2 * e}});
    EXPECT_EQ(volfig::objetLePlusProche(f, 350, 150 + e, 17), 15);
    // A frustum's generator; a request for cylinders (111) offers none of the others.
    TdessinEcran& tronc = objet(17, TgenreObjet::troncCone, 201, TclasseDessin::solideRond);
    generatrice(tronc, 300 + 2 * e, false);
    EXPECT_EQ(volfig::objetLePlusProche(f, 300 + 2 * e, 80, 17), 17);
    EXPECT_EQ(volfig::objetLePlusProche(f, 300 + 2 * e, 80, 111), 16);
    EXPECT_EQ(volfig::objetLePlusProche(f, 350, 150 + e, 111), 16);
}

// The selection requests: an access-forbidden point is offered for kinds
// 17 and 82 only; kind 97 is always empty; unlisted kinds offer every
// number but the forbidden ones; built-ins are offered by kind, never from 14.
TEST_F(ObjetProcheVX, DemandesDeSelection) {
    point(14, 10, 10);
    point(15, 20, 20);
    f.objets[15].etat |= 1u << 2;
    commun::TensembleObjets e;
    for (int genre : {17, 82}) {
        volfig::objetsSelectionnables(f, static_cast<volfig::TgenreDemande>(genre), false, e);
        EXPECT_TRUE(e.test(15)) << genre;
    }
    for (int genre : {0, 1, 2, 16, 54, 81, 200}) {
        volfig::objetsSelectionnables(f, static_cast<volfig::TgenreDemande>(genre), false, e);
        EXPECT_FALSE(e.test(15)) << genre;
        EXPECT_TRUE(e.test(14)) << genre;
    }
    volfig::objetsSelectionnables(f, 2, false, e);
    EXPECT_EQ(e.count(), 254u) << "1..255 less the forbidden point";
    EXPECT_TRUE(volfig::ensembleSelectionVide(f, 97));
    EXPECT_TRUE(volfig::ensembleSelectionVide(f, 97 + 256));
    volfig::objetsSelectionnables(f, 54, false, e);
    EXPECT_TRUE(e.test(7)) << "the point o";
    volfig::objetsSelectionnables(f, 73, false, e);
    EXPECT_FALSE(e.test(7));
    // A line named by two points answers kind 12 only when picked.
    objet(16, TgenreObjet::droite, 30, TclasseDessin::segment);
    f.objets[16].genre = TgenreObjet::segment;
    volfig::objetsSelectionnables(f, 12, false, e);
    EXPECT_FALSE(e.test(16));
    volfig::objetsSelectionnables(f, 12, true, e);
    EXPECT_TRUE(e.test(16));
    EXPECT_EQ(volfig::genreDemandeSelonCommande(107), 80);
    EXPECT_EQ(volfig::genreDemandeSelonCommande(1), 81);
    EXPECT_EQ(volfig::genreDemandeSelonStyle(46), 91);
    EXPECT_EQ(volfig::genreDemandeSelonStyle(5), 51);
}

}  // namespace
