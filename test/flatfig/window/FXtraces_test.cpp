/*
 * Checks, on small figures built line by line, how new values reach the objects and the screen,
 * and how the trace modes start, mark objects and end. Drawing records live in blocDessin and
 * trace histories with their bitmap in blocTraces, both held by the figure's window part. A test
 * creates the drawing block before entering a mode and frees the blocks it made at the end. The
 * bitmaps and contexts are real GDI objects, so sizes, selection and pixels are read back from
 * Windows itself.
 */
#include "flatfig/window/FXtraces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/model/FXconstructions.h"
#include "flatfig/model/FXstyleObjet.h"
#include "flatfig/window/FXpreDes.h"
#include "test/support/EnsembleDe.h"
#include "test/support/FigureEssai.h"
#include "test/support/FigureParLignes.h"

namespace flatfig {
namespace {

using tests::FigureParLignes;

using tests::ensembleDe;

// A list that runs past place 39 writes what it reached and recomputes
// nothing: 20 free points need 40 places.
TEST(ParametresLongs, PastPlace39WritesAndStops) {
    FigureParLignes t;
    const std::string noms = "ABCDEFGHJKLMNPQRSTUV";
    TensembleObjets points;
    for (char c : noms) {
        ASSERT_TRUE(t.cree(132, std::string(1, c)));
        points.set(static_cast<std::size_t>(t.numero(std::string(1, c))));
    }
    // W is built from A and V, the first and the last point to be moved, so a recomputation would
    // show in its value.
    ASSERT_TRUE(t.cree(15, "[AV];W"));
    ASSERT_TRUE(t.cree(74, "z"));
    t.recalcule();
    const double avant = t.v("W", 1);
    TlisteParametres liste{};
    // Each place holds its own number, so a coordinate tells which place it came from: A takes 1
    // and 2, and V, the twentieth point, takes 39 and 40.
    for (int k = 1; k <= placesParametres; ++k) liste[k] = k;
    affecteValeursEnsemble(*t.f, points, liste, true);
    EXPECT_EQ(t.v("A", 1), 1);
    EXPECT_EQ(t.v("V", 1), 39);
    EXPECT_EQ(t.v("V", 2), 40);
    EXPECT_EQ(t.v("W", 1), avant) << "nothing recomputed";
}

// ------------------------------------------------------------ partial redraws

// x drives A and the segment [AB]; B, C and the line (BC) do not depend on it.
class Redessin : public ::testing::Test {
protected:
    // The order matters: the records hold screen positions, so the values and the screen
    // transformation must be ready first, and the block must exist to receive the records.
    // Clearing figureModifiee last lets a test see whether its own call sets it.
    void SetUp() override {
        ASSERT_TRUE(t.cree(74, "x"));
        ASSERT_TRUE(t.cree(134, "Vovi;x;1;A"));
        ASSERT_TRUE(t.cree(134, "Vovi;-2;-1;B"));
        ASSERT_TRUE(t.cree(34, "A,B"));
        ASSERT_TRUE(t.cree(134, "Vovi;3;-2;C"));
        ASSERT_TRUE(t.cree(30, "B,C"));
        t.recalcule();
        calculeTransformationEcran(*t.f);
        nouveauBlocDessin(t.f->fenetre.blocDessin);
        construitDessinsFigure(*t.f);
        for (int a = t.numero("A"); a <= t.f->nombreObjets; ++a) ASSERT_NE(dessin(a), nullptr) << a;
        t.f->figureModifiee = false;
    }
    void TearDown() override { libereBlocDessin(t.f->fenetre.blocDessin); }
    const TdessinObjet* dessin(int a) const { return t.f->fenetre.blocDessin->dessins[static_cast<std::size_t>(a)].get(); }
    FigureParLignes t;
};

// Only the records of the changed real's dependants are rebuilt: the others
// are the very same records.
TEST_F(Redessin, ChangedRealRebuildsItsDependantsOnly) {
    // Objects are numbered in order of creation: B comes after A and the segment [AB] after B,
    // hence a + 2.
    const int x = t.numero("x"), a = t.numero("A"), s = a + 2;
    std::vector<const TdessinObjet*> avant;
    for (int k = premierObjetUtilisateur; k <= t.f->nombreObjets; ++k) avant.push_back(dessin(k));
    // Copied now, because the old record of A may be gone once the update has replaced it.
    const std::int32_t colonneA = avant[a - premierObjetUtilisateur]->c1;

    EXPECT_EQ(metAjourDependants(*t.f, {}), 1);
    EXPECT_FALSE(t.f->figureModifiee) << "an empty set touches nothing";

    // The value is written straight into the table, so nothing follows until metAjourDependants is
    // told that x changed.
    t.f->valeurs[t.objet("x").premiereValeur] = 2;
    EXPECT_EQ(metAjourDependants(*t.f, ensembleDe({x})), 1);
    EXPECT_TRUE(t.f->figureModifiee);
    for (int k = premierObjetUtilisateur; k <= t.f->nombreObjets; ++k) {
        // No pointer check is made for A and [AB]: a new record may land at the address of the one
        // it replaces, so equal pointers would prove nothing. Their columns are compared below
        // instead.
        const bool reconstruit = k == a || k == s;
        if (!reconstruit) EXPECT_EQ(dessin(k), avant[k - premierObjetUtilisateur]) << "object " << k;
    }
    EXPECT_NE(dessin(a)->c1, colonneA) << "A's record follows x";
    EXPECT_EQ(dessin(s)->c1, dessin(a)->c1) << "[AB] starts on A's new place";
}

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
    // Nothing fills this block here, so the record of A found further down was made on entering
    // the mode.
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
    // GetObject returns the number of bytes it wrote; the full size shows that the handle is a
    // live bitmap and that info can be read.
    ASSERT_EQ(GetObject(bloc.bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 400);
    EXPECT_EQ(GetCurrentObject(bloc.dc, OBJ_BITMAP), bloc.bitmap) << "the bitmap is selected into the context";
    EXPECT_EQ(GetPixel(bloc.dc, 5, 395), RGB(0, 128, 0)) << "the traces start on the figure's background";
    EXPECT_NE(t.f->fenetre.blocDessin->dessins[static_cast<std::size_t>(a)], nullptr) << "a record to stamp from";
    EXPECT_TRUE(styleBit12(t.objet("A").style));
    EXPECT_FALSE(styleBit12(t.objet("B").style));

    // B was never selected, so clearing only the selected objects on leaving would miss its bit.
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
    marqueObjetsTraces(*t.f);
    EXPECT_TRUE(styleBit12(t.objet("A").style));
    EXPECT_FALSE(styleBit12(t.objet("B").style));
    libereBlocTraces(*t.f);
    EXPECT_EQ(t.f->fenetre.blocTraces, nullptr);
    libereBlocDessin(t.f->fenetre.blocDessin);
}

// Running a trace command object makes its parents the trace selection. B, chosen beforehand, must
// disappear, which shows that the set is replaced and not extended.
TEST(ModesTrace, CommandObjectSelectsItsParents) {
    FigureParLignes t;
    ASSERT_TRUE(t.cree(132, "A B C"));
    const int commande = tests::ajouteObjet(*t.f, TgenreObjet::commande, "T", {}, constructions::commandeTrace);
    TobjetFlatfig& o = t.f->objets[static_cast<std::size_t>(commande)];
    // The parents of an object are a run of consecutive places in listeParents, and
    // parentsUtilises is the last place used. The start must be noted before the two increments:
    // with 10 places used, premierParent is 11, A goes to 11 and C to 12.
    o.premierParent = static_cast<std::uint16_t>(t.f->parentsUtilises + 1);
    o.nombreParents = 2;
    t.f->listeParents[++t.f->parentsUtilises] = static_cast<std::uint8_t>(t.numero("A"));
    t.f->listeParents[++t.f->parentsUtilises] = static_cast<std::uint8_t>(t.numero("C"));
    t.f->selectionTrace.set(t.numero("B"));
    ensembleTraceDeCommande(*t.f, commande);
    EXPECT_EQ(t.f->selectionTrace, ensembleDe({t.numero("A"), t.numero("C")}));
}

// After a resize the trace bitmap is made again at the new size (the
// histories' arithmetic is the screen layer's, FXempreintes_test), the block
// marked as rebuilding until the resize path ends.
TEST(ModesTrace, BitmapRemadeAtTheNewSize) {
    // The bitmap is first made at the figure's initial size; the new width and height take effect
    // only when refaitBitmapTraces runs.
    FigureParLignes t;
    ASSERT_TRUE(t.cree(132, "A"));
    t.f->selectionTrace.set(t.numero("A"));
    nouveauBlocDessin(t.f->fenetre.blocDessin);
    entreModeTrace(*t.f);
    ASSERT_NE(t.f->fenetre.blocTraces, nullptr);
    // A history of one point stands in for a trace already drawn; the block takes ownership of it,
    // and it must still be there after the bitmap is replaced.
    auto point = nouvelleTrace(TgenreObjet::point);
    point->nombre = 1;
    t.f->fenetre.blocTraces->traces[static_cast<std::size_t>(t.numero("A"))] = std::move(point);
    t.f->largeurDessin = 600;
    t.f->hauteurDessin = 300;
    refaitBitmapTraces(*t.f);
    const TblocTraces& bloc = *t.f->fenetre.blocTraces;
    EXPECT_TRUE(bloc.enReconstruction);
    EXPECT_NE(bloc.traces[static_cast<std::size_t>(t.numero("A"))], nullptr) << "the histories stay";
    ASSERT_NE(bloc.bitmap, nullptr);
    BITMAP info{};
    ASSERT_EQ(GetObject(bloc.bitmap->bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 600);
    EXPECT_EQ(info.bmHeight, 300);
    // A new bitmap that was not selected into its context would leave later drawing without effect
    // on it.
    EXPECT_EQ(GetCurrentObject(bloc.bitmap->dc, OBJ_BITMAP), bloc.bitmap->bitmap);
    libereBlocTraces(*t.f);
    libereBlocDessin(t.f->fenetre.blocDessin);
}

}  // namespace
}  // namespace flatfig
