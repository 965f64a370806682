// The layout of a drawing block on a 300 x 200 drawing (zoom 20: 20 pixels
// per unit, origin at (150, 100)): the band, the figure area, the zones of
// frame objects, a picture's scale and page frame, moving the page frame's
// sides and a display's box, and the separation of point labels.
#include "flatfig/ecran/FXmiseEnPage.h"

#include <gtest/gtest.h>

#include <array>

#include "commun/BornesReglages.h"
#include "flatfig/formule/desText.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/ecran/FXdessinsObjets.h"
#include "test/support/EstampeurEnregistreur.h"
#include "test/support/FigureEvaluee.h"

namespace flatfig {
namespace {

class MiseEnPage : public ::testing::Test {
protected:
    MiseEnPage() {
        f().largeurDessin = 300;
        f().hauteurDessin = 200;
        calculeTransformationEcran(f());
        nouveauBlocDessin(f().fenetre.blocDessin);
        f().commandesAutorisees.set();
    }
    ~MiseEnPage() override { libereBlocDessin(f().fenetre.blocDessin); }
    TfigureFlatfig& f() { return *t.f; }
    const TblocDessin& b() { return *f().fenetre.blocDessin; }

    tests::FigureEvaluee t;
    tests::EstampeurEnregistreur estampeur;
};

TEST_F(MiseEnPage, BandeauZonesEtCadreHote) {
    f().hauteurZoneAffichages = 30;
    // A frame object from (-5, -5) to (2, 4.5): its top is held below the band.
    const int cadre = t.donne(TgenreObjet::cadre, {-5, -5, 2, 4.5});
    const int horsChamp = t.donne(TgenreObjet::cadre, {20, 20, 30, 30});
    const int nonCadre = t.donne(TgenreObjet::rectangle, {-1, -1, 1, 1});
    miseEnPageBloc(f(), 1);
    EXPECT_EQ(b().rectangleBandeau.bottom, 28);
    EXPECT_EQ(b().zoneFigure.top, 32);
    EXPECT_EQ(b().zoneFigure.bottom, 200);
    ASSERT_FALSE(b().zones[cadre].vide);
    EXPECT_EQ(b().zones[cadre].rectangle.left, 50);
    EXPECT_EQ(b().zones[cadre].rectangle.top, 32);
    EXPECT_EQ(b().zones[cadre].rectangle.right, 190);
    EXPECT_EQ(b().zones[cadre].rectangle.bottom, 200);
    EXPECT_TRUE(b().zones[horsChamp].vide);
    EXPECT_TRUE(b().zones[nonCadre].vide);
    // A picture copied at twice the size: everything doubles but the band's
    // height and the figure area's top under it.
    miseEnPageBloc(f(), 2);
    EXPECT_EQ(b().rectangleDessin.right, 600);
    EXPECT_EQ(b().rectangleFenetre.right, 300);
    EXPECT_EQ(b().rectangleBandeau.right, 600);
    EXPECT_EQ(b().rectangleBandeau.bottom, 28);
    EXPECT_EQ(b().zoneFigure.top, 32);
    EXPECT_EQ(b().zoneFigure.bottom, 400);
    EXPECT_EQ(b().zones[cadre].rectangle.left, 100);
    EXPECT_EQ(b().zones[cadre].rectangle.top, 64);
    f().objets[cadre].indefini = true;
    miseEnPageBloc(f(), 1);
    EXPECT_TRUE(b().zones[cadre].vide);

    // A hosted figure drawing into its form leaves room for its frame.
    f().fenetre.fenetreHote = reinterpret_cast<HWND>(1);
    f().fenetre.fenetreDessin = reinterpret_cast<HWND>(2);
    miseEnPageBloc(f(), 1);
    EXPECT_EQ(b().rectangleDessin.left, 1);
    EXPECT_EQ(b().rectangleDessin.right, 298);
    EXPECT_EQ(b().rectangleFenetre.right, 300);
    f().fenetre.fenetreHote = f().fenetre.fenetreDessin = nullptr;

    // A picture is laid out inside the page frame.
    f().fenetre.etat.imageLimiteeDoubleCadre = true;
    f().cadreCopie = {0.1, 0.1, 0.9, 0.9};
    f().fenetre.peintureImage = true;
    miseEnPageBloc(f(), 1);
    EXPECT_EQ(b().rectangleDessin.left, 34);
    EXPECT_EQ(b().rectangleDessin.top, 24);
    EXPECT_EQ(b().rectangleDessin.right, 268);
    EXPECT_EQ(b().rectangleDessin.bottom, 178);
}

TEST_F(MiseEnPage, EtiquettesSepareesDeuxPointsVoisins) {
    // Two points one pixel apart, labels to the right: the second label moves.
    f().nomsPointsAffiches = true;
    const int a = t.point(0, 0), b2 = t.point(0.05, 0);
    for (int p : {a, b2}) {
        f().objets[p].style.motStyle = styleNomDroite;
        appliqueCommandeStyle(f().objets[p].style, 17);
    }
    f().texteNoms = "AB";
    f().objets[a].positionNom = 1;
    f().objets[a].longueurNom = 1;
    f().objets[b2].positionNom = 2;
    f().objets[b2].longueurNom = 1;
    construitDessinsFigure(f(), 1, estampeur);
    auto* pa = dessinDeType<TdessinPoint>(f().fenetre.blocDessin->dessins[a].get());
    auto* pb = dessinDeType<TdessinPoint>(f().fenetre.blocDessin->dessins[b2].get());
    ASSERT_NE(pa, nullptr);
    ASSERT_NE(pb, nullptr);
    const TpointEcran avantA{pa->c3, pa->c4};
    ASSERT_TRUE(separeEtiquettes(f()));
    EXPECT_EQ(pa->c3, avantA.x);
    EXPECT_EQ(pa->c4, avantA.y);
    // Its own place and the one above or below meet the first label: it goes
    // to the other side of its point.
    EXPECT_EQ(pb->c3, pb->c1 - largeurCellule() - 3);
    EXPECT_EQ(pb->c4, avantA.y);
}

// The drawing rectangle of a picture: inside the page frame's double line
// (4 pixels in at the top left, 2 at the bottom right) when the picture is
// limited to it, else cut to the page-zone object; a frame at the drawing's
// edge keeps the rectangle's own edge there.
TEST_F(MiseEnPage, LimiteAuCadreDePage) {
    const int zone = t.donne(TgenreObjet::rectangle, {-5, -2, 5, 3});
    const int debordante = t.donne(TgenreObjet::rectangle, {-10, -10, 10, 10});
    const int inversee = t.donne(TgenreObjet::rectangle, {5, -2, -5, 3});
    const TrectangleEcran fenetre{0, 0, 300, 200}, hote{1, 1, 298, 198};
    const struct {
        bool doubleCadre;
        std::array<double, 4> cadre;
        int objetZone;
        TrectangleEcran avant, apres;
    } cas[] = {
        {true, {0.1, 0.1, 0.9, 0.9}, 0, fenetre, {34, 24, 268, 178}},
        {true, {0, 0, 1, 1}, 0, fenetre, {4, 4, 298, 198}},  // the frame on the edges
        {true, {0, 0, 1, 1}, 0, hote, {5, 5, 296, 196}},
        {true, {0.1, 0.1, 0.9, 0.9}, zone, fenetre, {34, 24, 268, 178}},  // the double frame wins
        {false, {0.1, 0.1, 0.9, 0.9}, 0, fenetre, fenetre},               // neither: unchanged
        {false, {}, zone, fenetre, {50, 40, 250, 140}},
        {false, {}, zone, hote, {50, 40, 250, 140}},
        {false, {}, debordante, hote, hote},       // wider than the drawing: nothing cut
        {false, {}, 200, fenetre, fenetre},        // no such object
    };
    for (const auto& c : cas) {
        f().fenetre.etat.imageLimiteeDoubleCadre = c.doubleCadre;
        f().cadreCopie = c.cadre;
        f().objetCadreImage = static_cast<std::uint8_t>(c.objetZone);
        TrectangleEcran r = c.avant;
        limiteAuCadrePage(f(), r);
        EXPECT_EQ(r, c.apres) << c.doubleCadre << " zone " << c.objetZone << " from " << c.avant.left;
    }
    // A zone given right to left leaves nothing to draw, not a rectangle turned over.
    f().fenetre.etat.imageLimiteeDoubleCadre = false;
    f().objetCadreImage = static_cast<std::uint8_t>(inversee);
    TrectangleEcran r = fenetre;
    limiteAuCadrePage(f(), r);
    EXPECT_GE(r.left, r.right);

    // The layout of a picture takes it; the screen's does not.
    f().objetCadreImage = static_cast<std::uint8_t>(zone);
    f().fenetre.peintureImage = true;
    miseEnPageBloc(f(), 1);
    EXPECT_EQ(b().rectangleDessin, (TrectangleEcran{50, 40, 250, 140}));
    EXPECT_EQ(b().rectangleFenetre, fenetre);
    f().fenetre.peintureImage = false;
    miseEnPageBloc(f(), 1);
    EXPECT_EQ(b().rectangleDessin, fenetre);
}

TEST_F(MiseEnPage, BordsDuCadreDePage) {
    f().cadreCopie = {0.1, 0.1, 0.9, 0.9};
    placeBordCadrePage(f(), 0, 37, 1);  // top edge to row 37
    EXPECT_EQ(f().cadreCopie[1], 0.185);
    placeBordCadrePage(f(), 101, 0, 2);  // left edge to column 101: 0.337 (three decimals)
    EXPECT_EQ(f().cadreCopie[0], 0.337);
    EXPECT_TRUE(f().figureModifiee);
    // Narrower than 10 pixels: nothing changes.
    const auto avant = f().cadreCopie;
    EXPECT_FALSE(placeBordCadrePage(f(), 265, 0, 2));
    EXPECT_EQ(f().cadreCopie, avant);
    // Edges swapped by the move are put back in order.
    placeBordCadrePage(f(), 0, 190, 1);
    EXPECT_EQ(f().cadreCopie[1], 0.9);
    EXPECT_EQ(f().cadreCopie[3], 0.95);
}

// A side dragged to the drawing's edge, or past it, stays inside what the
// text reader takes back (0.01..0.99 of the drawing), so that the frame
// written reads back the same.
TEST_F(MiseEnPage, BordsDuCadreDePageAuxBordsDuDessin) {
    const struct {
        std::uint8_t cote;
        std::int32_t position;
        int indice;
        double attendue;
    } cas[] = {
        {2, 0, 0, 0.01},   {2, 2, 0, 0.01},    {2, 3, 0, 0.01},  {2, -40, 0, 0.01}, {1, 0, 1, 0.01},
        {1, 2, 1, 0.01},   {4, 300, 2, 0.99},  {4, 299, 2, 0.99}, {4, 298, 2, 0.99}, {4, 900, 2, 0.99},
        {3, 200, 3, 0.99}, {3, 199, 3, 0.99},  {3, 500, 3, 0.99}, {2, 4, 0, 0.013},
    };
    for (const auto& c : cas) {
        f().cadreCopie = {0.1, 0.1, 0.9, 0.9};
        placeBordCadrePage(f(), c.position, c.position, c.cote);
        EXPECT_EQ(f().cadreCopie[static_cast<std::size_t>(c.indice)], c.attendue)
            << "side " << +c.cote << " to " << c.position;
        for (double v : f().cadreCopie) {
            EXPECT_GE(v, commun::coteMinDoubleCadre);
            EXPECT_LE(v, commun::coteMaxDoubleCadre);
        }
    }
}

TEST_F(MiseEnPage, BoiteDAffichageDeplaceeDansLeBandeau) {
    f().hauteurZoneAffichages = 40;
    const int d = t.objet(126, {}, {10, 10}, 0, TgenreObjet::affichage);
    f().texteNoms = "t Bonjour";
    f().objets[d].positionNom = 1;
    f().objets[d].longueurNom = 9;
    construitDessinsFigure(f(), 1, estampeur);
    const auto* boite = dessinDeType<TdessinAffichage>(f().fenetre.blocDessin->dessins[d].get());
    ASSERT_NE(boite, nullptr);
    // Pushed back inside the band and the width, then at least (2, 1).
    placeBoiteAffichage(f(), static_cast<std::uint8_t>(d), 1000, 1000);
    EXPECT_EQ(boite->c1, 300 - boite->c3);
    EXPECT_EQ(boite->c2, 40 - boite->c4);
    placeBoiteAffichage(f(), static_cast<std::uint8_t>(d), -5, -5);
    EXPECT_EQ(boite->c1, 2);
    EXPECT_EQ(boite->c2, 1);
    // The place is the display's, kept by its next rebuild.
    EXPECT_EQ(valeur1(f(), d), 2);
    construitDessinsFigure(f(), 1, estampeur);
    boite = dessinDeType<TdessinAffichage>(f().fenetre.blocDessin->dessins[d].get());
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(boite->c1, 2);
}

TEST(Rectangles, IntersectionEtRencontre) {
    const struct {
        TrectangleEcran a, b, inter;
        bool rencontre;
    } cas[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, true},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {10, 0, 10, 10}, false},  // right edge excluded
        {{0, 0, 10, 10}, {2, 2, 3, 3}, {2, 2, 3, 3}, true},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {20, 20, 10, 10}, false},
        {{0, 0, 0, 0}, {0, 0, 10, 10}, {0, 0, 0, 0}, false},  // empty
    };
    for (const auto& c : cas) {
        for (const bool echange : {false, true}) {
            const TrectangleEcran& a = echange ? c.b : c.a;
            const TrectangleEcran& b = echange ? c.a : c.b;
            EXPECT_EQ(intersection(a, b), c.inter) << c.a.left << " " << c.b.left << " " << echange;
            EXPECT_EQ(seRencontrent(a, b), c.rencontre) << c.a.left << " " << c.b.left << " " << echange;
        }
    }
}

}  // namespace
}  // namespace flatfig
