// The space chooser's lines: "aucun" first and one choice for the keyboard
// command, the driven object and the traced objects chosen beforehand, and a
// figure of 255 objects listed whole.
#include "volfig/ecran/VXlignesRappels.h"

#include <gtest/gtest.h>

#include <string>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXselectionObjets.h"

namespace {

using namespace volfig;

constexpr TgenreDemande tousLesObjets = 81;

class LignesRappelsVX : public ::testing::Test {
protected:
    std::unique_ptr<TfigureVolfig> f = tests::figureVideVolfig();
    // Free points up to object 255.
    void remplit() {
        for (int i = f->nombreObjets + 1; i <= nombreMaxObjets; ++i)
            ASSERT_EQ(tests::ajoutePoint(*f, "P" + std::to_string(i), i, 0, 0), i);
    }
};

TEST_F(LignesRappelsVX, AucunPuisLesObjetsLibres) {
    const std::uint8_t a = tests::ajoutePoint(*f, "A", 0, 0, 0), b = tests::ajoutePoint(*f, "B", 1, 0, 0);
    f->objetClavier = b;
    const TlignesChoix pilote = lignesChoixRappelsVX(*f, 77, genreDemandeSelonCommande(77));
    ASSERT_EQ(pilote.lignes.size(), 3u);
    EXPECT_EQ(pilote.lignes[0].objet, 0);
    EXPECT_EQ(pilote.lignes[1].objet, a);
    EXPECT_EQ(pilote.lignes[2].objet, b);
    EXPECT_TRUE(pilote.choixUnique);
    EXPECT_EQ(pilote.choisies, std::vector<std::size_t>{2});
    f->objetClavier = 0;
    EXPECT_EQ(lignesChoixRappelsVX(*f, 77, genreDemandeSelonCommande(77)).choisies, std::vector<std::size_t>{0});
    // Command 84: the traced objects chosen, no "aucun", several lines allowed.
    f->selectionTrace.set(a);
    const TlignesChoix trace = lignesChoixRappelsVX(*f, 84, tousLesObjets);
    EXPECT_NE(trace.lignes.front().objet, 0);
    EXPECT_FALSE(trace.choixUnique);
    ASSERT_EQ(trace.choisies.size(), 1u);
    EXPECT_EQ(trace.lignes[trace.choisies[0]].objet, a);
}

TEST_F(LignesRappelsVX, DeuxCentCinquanteSixLignes) {
    remplit();
    if (HasFatalFailure()) return;
    ASSERT_EQ(f->nombreObjets, nombreMaxObjets);
    const TlignesChoix tous = lignesChoixRappelsVX(*f, 77, tousLesObjets);
    ASSERT_EQ(tous.lignes.size(), 256u);
    EXPECT_EQ(tous.lignes.back().objet, 255);
    EXPECT_FALSE(tous.lignes.back().texte.empty());
    // The request of command 77 itself: "aucun" and every free point.
    EXPECT_EQ(lignesChoixRappelsVX(*f, 77, genreDemandeSelonCommande(77)).lignes.size(),
              1u + nombreMaxObjets - nombreObjetsDeBase);
}

}  // namespace
