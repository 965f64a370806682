/*
 * Checks the two trace modes of a figure and the command object that chooses what is traced. The
 * selection set decides which objects leave traces, the trace block owns the bitmap they
 * accumulate on, and a style bit marks each object to be stamped. Entering a mode builds the block
 * from the figure's state at that moment, so the tests set selection, background and drawing block
 * first.
 */
#include "flatfig/fenetre/FXmodesTrace.h"

#include <gtest/gtest.h>

#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/fenetre/FXbitmapTraces.h"
#include "flatfig/fenetre/FXtraces.h"
#include "test/support/EnsembleDe.h"
#include "test/support/FigureEssai.h"
#include "test/support/FigureParLignes.h"

namespace flatfig {
namespace {

using tests::FigureParLignes;

using tests::ensembleDe;

// ------------------------------------------------------------------ traces

TEST(ModesTrace, EnterAndLeave) {
    FigureParLignes t;
    ASSERT_TRUE(t.cree(132, "A B"));
    const int a = t.numero("A");
    entreModeTrace(*t.f);
    EXPECT_FALSE(t.f->modeTrace) << "nothing selected for trace";
    EXPECT_EQ(t.f->fenetre.blocTraces, nullptr);

    t.f->selectionTrace.set(a);
    t.f->couleurFond = RGB(0, 128, 0);
    t.f->couleurFondDonnee = true;
    // Must precede the entry below: the stamping record of A is looked up in this block's table,
    // at A's object number.
    nouveauBlocDessin(t.f->fenetre.blocDessin);
    entreModeTrace(*t.f);
    ASSERT_TRUE(t.f->modeTrace);
    ASSERT_NE(t.f->fenetre.blocTraces, nullptr);
    ASSERT_NE(t.f->fenetre.blocTraces->bitmap, nullptr);
    const TbitmapTraces& bloc = *t.f->fenetre.blocTraces->bitmap;
    EXPECT_EQ(bloc.largeur, 400);
    EXPECT_EQ(bloc.hauteur, 400);
    EXPECT_EQ(contexteTraces(*t.f), bloc.dc);
    BITMAP info{};
    ASSERT_EQ(GetObject(bloc.bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 400);
    EXPECT_EQ(GetCurrentObject(bloc.dc, OBJ_BITMAP), bloc.bitmap) << "the bitmap is selected into the context";
    EXPECT_EQ(GetPixel(bloc.dc, 5, 395), RGB(0, 128, 0)) << "the traces start on the figure's background";
    EXPECT_NE(t.f->fenetre.blocDessin->dessins[static_cast<std::size_t>(a)], nullptr) << "a record to stamp from";
    EXPECT_TRUE(styleBit12(t.objet("A").style));
    EXPECT_FALSE(styleBit12(t.objet("B").style));

    // B is outside the selection, so its bit shows that leaving clears marks beyond the selected
    // objects.
    t.objet("B").style.motStyle |= styleTrace;  // marked by a request
    quitteModeTrace(*t.f);
    EXPECT_FALSE(t.f->modeTrace || t.f->modeTraceALaDemande);
    EXPECT_EQ(t.f->fenetre.blocTraces, nullptr);
    EXPECT_FALSE(styleBit12(t.objet("A").style) || styleBit12(t.objet("B").style)) << "no traced bit survives";

    // On demand: the block, but the objects are marked by each request only.
    entreModeTraceALaDemande(*t.f);
    ASSERT_TRUE(t.f->modeTraceALaDemande);
    EXPECT_NE(t.f->fenetre.blocTraces, nullptr);
    EXPECT_FALSE(styleBit12(t.objet("A").style));
    // The selection still holds A from the first part, since leaving the mode did not empty it;
    // the marks are taken from it.
    marqueObjetsTraces(*t.f);
    EXPECT_TRUE(styleBit12(t.objet("A").style));
    EXPECT_FALSE(styleBit12(t.objet("B").style));
    libereBlocTraces(*t.f);
    EXPECT_EQ(t.f->fenetre.blocTraces, nullptr);
    libereBlocDessin(t.f->fenetre.blocDessin);
}

TEST(ModesTrace, CommandObjectSelectsItsParents) {
    FigureParLignes t;
    ASSERT_TRUE(t.cree(132, "A B C"));
    const int commande = tests::ajouteObjet(*t.f, TgenreObjet::commande, "T", {}, constructions::commandeTrace);
    TobjetFlatfig& o = t.f->objets[static_cast<std::size_t>(commande)];
    // The count is also the index of the last entry used, so it is read before the increments
    // below: with 4 in use, the list starts at 5 and fills 5 and 6.
    o.premierParent = static_cast<std::uint16_t>(t.f->parentsUtilises + 1);
    o.nombreParents = 2;
    t.f->listeParents[++t.f->parentsUtilises] = static_cast<std::uint8_t>(t.numero("A"));
    t.f->listeParents[++t.f->parentsUtilises] = static_cast<std::uint8_t>(t.numero("C"));
    // B is selected beforehand to show that the command's parents replace the old selection
    // instead of joining it.
    t.f->selectionTrace.set(t.numero("B"));
    ensembleTraceDeCommande(*t.f, commande);
    EXPECT_EQ(t.f->selectionTrace, ensembleDe({t.numero("A"), t.numero("C")}));
}

}  // namespace
}  // namespace flatfig
