// Records allocated by drawing type, histories by object kind, and the ring
// buffers that keep the most recent stamps.
#include "flatfig/ecran/FXdessinTypes.h"

#include <gtest/gtest.h>

namespace flatfig {
namespace {

TEST(FXdessinTypes, RecordDeChaqueTypeEtBlocVide) {
    for (int t = 1; t <= 10; ++t) {
        const auto type = static_cast<TtypeDessin>(t);
        Pdessin d = nouveauDessin(type);
        ASSERT_NE(d, nullptr) << t;
        EXPECT_EQ(d->type, type);
        libereDessin(d);
        EXPECT_EQ(d, nullptr);
    }
    EXPECT_EQ(nouveauDessin(TtypeDessin::aucun), nullptr);
    EXPECT_NE(dessinDeType<TdessinCourbe>(nouveauDessin(TtypeDessin::courbe).get()), nullptr);
    EXPECT_EQ(dessinDeType<TdessinCourbe>(nouveauDessin(TtypeDessin::point).get()), nullptr);

    PossessionFenetre<TblocDessin> bloc;
    nouveauBlocDessin(bloc);
    ASSERT_NE(bloc, nullptr);
    bloc->dessins[objetRepere] = nouveauDessin(TtypeDessin::repere);
    EXPECT_TRUE(bloc->zones[premierObjetUtilisateur].vide);
    EXPECT_TRUE(bloc->zones[dernierObjetDessine].vide);
    EXPECT_EQ(bloc->tampon, nullptr) << "the back buffer is the window layer's, made by its first paint";
    nouveauBlocDessin(bloc);  // the old block and its record go
    EXPECT_EQ(bloc->dessins[objetRepere], nullptr);
    libereBlocDessin(bloc);
    EXPECT_EQ(bloc, nullptr);
    libereBlocDessin(bloc);
}

TEST(FXdessinTypes, HistoriqueParGenreEtAnneau) {
    const struct {
        TgenreObjet genre;
        int capacite;
    } cas[] = {
        {TgenreObjet::point, 5000},   {TgenreObjet::segment, 200},   {TgenreObjet::droite, 200},
        {TgenreObjet::demiDroite, 200}, {TgenreObjet::cercle, 200},  {TgenreObjet::rectangle, 200},
        {TgenreObjet::cadre, 200},    {TgenreObjet::arc, 100},       {TgenreObjet::polygone, 400},
        {TgenreObjet::demiPlan, 400}, {TgenreObjet::courbe, 100},    {TgenreObjet::affichage, 0},
        {TgenreObjet::repere, 0},     {TgenreObjet::reel, 0},
    };
    for (const auto& c : cas) {
        Ptrace t = nouvelleTrace(c.genre);
        if (c.capacite == 0) {
            EXPECT_EQ(t, nullptr) << static_cast<int>(c.genre);
            continue;
        }
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->capacite, c.capacite);
        EXPECT_EQ(t->nombre, 0);
        EXPECT_EQ(t->prochain, 1);
        // Stamp capacity + 1 times: the last one takes slot 1 again.
        int dernier = 0;
        for (int k = 1; k <= c.capacite + 1; ++k) dernier = t->emplacementSuivant();
        EXPECT_EQ(dernier, 1);
        EXPECT_EQ(t->nombre, c.capacite);
        EXPECT_EQ(t->prochain, 2);
        libereTrace(t);
        EXPECT_EQ(t, nullptr);
    }
    // A curve's history frees its sample copies with itself.
    Ptrace courbe = nouvelleTrace(TgenreObjet::courbe);
    static_cast<TtraceCourbe&>(*courbe).copies[1] = std::make_unique<TcopieCourbe>();
    libereTrace(courbe);
}

}  // namespace
}  // namespace flatfig
