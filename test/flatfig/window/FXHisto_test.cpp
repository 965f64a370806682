/*
 * Checks the step list built when the history mode is switched on, the moves through it, and the
 * refusal of an empty list. Steps are numbered from 1 and hold object numbers; the same call
 * switches the mode on and off.
 */
#include "flatfig/window/FXHisto.h"

#include <gtest/gtest.h>

#include "flatfig/model/FXconstructions.h"
#include "test/support/FigureEssai.h"
#include "test/support/FigureParLignes.h"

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
    ASSERT_TRUE(t.f->modeHistorique);
    // Of A, B, C and T, B is forbidden and T is a command, which leaves step 1 = A and step 2 = C.
    ASSERT_EQ(t.f->nombreEtapesHistorique, 2);
    EXPECT_EQ(t.f->etapesHistorique[1], t.numero("A"));
    EXPECT_EQ(t.f->etapesHistorique[2], t.numero("C"));
    EXPECT_EQ(objetEtapeHistorique(*t.f), t.numero("A"));

    // "+" stops at the last step, "-" at the first.
    for (int i = 0; i < 3; ++i) etapeSuivanteHistorique(*t.f);
    EXPECT_EQ(t.f->etapeHistorique, 2);
    EXPECT_EQ(objetEtapeHistorique(*t.f), t.numero("C"));
    for (int i = 0; i < 3; ++i) etapePrecedenteHistorique(*t.f);
    EXPECT_EQ(t.f->etapeHistorique, 1);

    basculeHistorique(*t.f);
    EXPECT_FALSE(t.f->modeHistorique);
    EXPECT_EQ(objetEtapeHistorique(*t.f), 0);
    // Outside the mode the steps do nothing.
    etapeSuivanteHistorique(*t.f);
    // Leaving the mode keeps the step number at 1, though the object reported is already 0.
    EXPECT_EQ(t.f->etapeHistorique, 1);
    EXPECT_TRUE(t.ui.boites.empty());
}

TEST(Historique, NothingToShowRefusesTheModeWithABox) {
    FigureParLignes t;
    ASSERT_TRUE(t.cree(132, "A"));
    tests::ajouteObjet(*t.f, TgenreObjet::commande, "T", {}, constructions::commandeTrace);
    // With A forbidden and T a command, no step remains, so the mode stays off.
    fixeBitsEtat(t.objet("A"), etatAccesInterdit, true);
    basculeHistorique(*t.f);
    EXPECT_FALSE(t.f->modeHistorique);
    ASSERT_EQ(t.ui.boites.size(), 1u);
    EXPECT_EQ(t.ui.boites[0].texte, "Aucun objet disponible");
    EXPECT_EQ(t.ui.boites[0].titre, "Erreur");
}

}  // namespace
}  // namespace flatfig
