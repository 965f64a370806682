/*
 * Checks the step-by-step replay of a figure: switching the mode on collects the objects that can
 * be shown into a step list, the step functions move an index within that list, and the painter
 * draws up to the current step's object. Two tests read the list and the index in the figure's
 * window state, the last one paints into memory and reads pixels back. The mode has to be on
 * before stepping, since outside it the index does not move.
 */
#include "flatfig/fenetre/FXHisto.h"

#include <gtest/gtest.h>

#include <memory>

#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/fenetre/FXDesFig.h"
#include "flatfig/ecran/FXdessinTypes.h"
#include "test/support/FigureEssai.h"
#include "test/support/FigureParLignes.h"
#include "vcl/Gdi.h"

namespace flatfig {
namespace {

using tests::FigureParLignes;

// Commands and objects forbidden to the user are no steps.
TEST(Historique, StepsSkipCommandsAndForbiddenObjects) {
    FigureParLignes t;
    ASSERT_TRUE(t.cree(132, "A B C"));
    tests::ajouteObjet(*t.f, TgenreObjet::commande, "T", {}, constructions::commandeTrace);
    fixeBitsEtat(t.objet("B"), etatAccesInterdit, true);
    basculeHistorique(*t.f);
    ASSERT_TRUE(t.f->fenetre.etat.modeHistorique);
    // Of A, B, C and T, only A and C are left: T is a command and B carries the forbidden bit.
    // Steps count from 1, so entries 1 and 2 hold them.
    ASSERT_EQ(t.f->fenetre.etat.nombreEtapesHistorique, 2);
    EXPECT_EQ(t.f->fenetre.etat.etapesHistorique[1], t.numero("A"));
    EXPECT_EQ(t.f->fenetre.etat.etapesHistorique[2], t.numero("C"));
    EXPECT_EQ(objetEtapeHistorique(*t.f), t.numero("A"));

    // "+" stops at the last step, "-" at the first.
    for (int i = 0; i < 3; ++i) etapeSuivanteHistorique(*t.f);
    EXPECT_EQ(t.f->fenetre.etat.etapeHistorique, 2);
    EXPECT_EQ(objetEtapeHistorique(*t.f), t.numero("C"));
    for (int i = 0; i < 3; ++i) etapePrecedenteHistorique(*t.f);
    EXPECT_EQ(t.f->fenetre.etat.etapeHistorique, 1);

    basculeHistorique(*t.f);
    EXPECT_FALSE(t.f->fenetre.etat.modeHistorique);
    // Leaving the mode keeps the index at 1, but the step's object now reads 0, which stands for
    // no object.
    EXPECT_EQ(objetEtapeHistorique(*t.f), 0);
    // Outside the mode the steps do nothing.
    etapeSuivanteHistorique(*t.f);
    EXPECT_EQ(t.f->fenetre.etat.etapeHistorique, 1);
    EXPECT_TRUE(t.ui.boites.empty());
}

TEST(Historique, NothingToShowRefusesTheModeWithABox) {
    FigureParLignes t;
    ASSERT_TRUE(t.cree(132, "A"));
    tests::ajouteObjet(*t.f, TgenreObjet::commande, "T", {}, constructions::commandeTrace);
    // A is the only object created besides the command, so forbidding it leaves no step at all.
    fixeBitsEtat(t.objet("A"), etatAccesInterdit, true);
    basculeHistorique(*t.f);
    EXPECT_FALSE(t.f->fenetre.etat.modeHistorique);
    ASSERT_EQ(t.ui.boites.size(), 1u);
    EXPECT_EQ(t.ui.boites[0].texte, "Aucun objet disponible");
    EXPECT_EQ(t.ui.boites[0].titre, "Erreur");
}

// The painter draws the objects up to the current step's: two segments,
// the second one shown from step 2 on.
TEST(Historique, PainterStopsAtTheCurrentStep) {
    vcl::ContexteMemoire dc(100, 100);
    auto f = std::make_unique<TfigureFlatfig>();
    TblocDessin bloc;
    f->nombreObjets = nombreObjetsPredefinis;
    f->largeurDessin = f->hauteurDessin = 100;
    bloc.rectangleDessin = bloc.rectangleFenetre = bloc.zoneFigure = TrectangleEcran{0, 0, 100, 100};
    f->fenetre.blocDessin = PossessionFenetre<TblocDessin>(&bloc, {});  // lent: an owner without deleter frees nothing
    // Two horizontal strokes from x = 10 to x = 90, at y = 20 and y = 60. The records are filled
    // in by hand, so no geometry is computed, and x = 50 falls in the middle of both.
    for (int y : {20, 60}) {
        const int a = ++f->nombreObjets;
        f->objets[a].genre = TgenreObjet::segment;
        auto d = std::make_unique<TdessinObjet>(TtypeDessin::trait);
        d->style.rouge = 255;
        d->c1 = 10, d->c2 = y, d->c3 = 90, d->c4 = y;
        bloc.dessins[a] = std::move(d);
    }
    const auto peint = [&] {
        // Wiped before each paint, so a red pixel read afterwards comes from that paint and not
        // from the one before.
        dc.efface();
        f->fenetre.contexteDessin = dc.dc();
        peintFigure(*f);
        f->fenetre.contexteDessin = nullptr;
    };
    constexpr COLORREF rouge = RGB(255, 0, 0), blanc = RGB(255, 255, 255);
    basculeHistorique(*f);
    peint();
    EXPECT_EQ(dc.pixel(50, 20), rouge);
    EXPECT_EQ(dc.pixel(50, 60), blanc);
    etapeSuivanteHistorique(*f);
    peint();
    EXPECT_EQ(dc.pixel(50, 60), rouge);
    basculeHistorique(*f);
    // bloc is declared after f and so is destroyed first: the figure must let go of its address
    // here.
    f->fenetre.blocDessin = nullptr;
}

}  // namespace
}  // namespace flatfig
