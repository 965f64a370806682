// The example figure of the space figure-text reference page
// (doc/exemple-volfig.k3f): it installs whole as a file does, is written
// back byte for byte, and holds an object of every kind the page shows it
// with, so that the example cannot fall behind the language it illustrates.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "test/support/FixturesFigures.h"
#include "test/volfig/langage/FiguresLuesEssai.h"
#include "volfig/langage/VXecritureFigure.h"

namespace {

using commun::TgenreObjet;

// The page and its example stand in doc/ at the root of the sources.
constexpr const char* exemple = "../../../doc/exemple-volfig.k3f";
// The reading mode of a file loaded at a figure's creation.
constexpr std::uint8_t modeFichier = 2;

using ExempleFigureVX = tests::FiguresTestsVX;

TEST_F(ExempleFigureVX, SeRelitOctetPourOctetAvecChaqueGenre) {
    const std::string fichier = tests::litFixture(exemple);
    ASSERT_FALSE(fichier.empty()) << exemple;

    figures_.push_back(std::make_unique<volfig::TfigureVolfig>());
    volfig::TfigureVolfig& f = *figures_.back();
    volfig::initialiseFigureVide(f);
    ASSERT_EQ(volfig::executeTexteFigure(f, fichier, modeFichier), 0);
    std::string ecrit;
    ASSERT_EQ(volfig::ecritTexteFigure(f, ecrit), 0);
    EXPECT_EQ(ecrit, fichier);

    std::set<TgenreObjet> genres;
    for (int n = volfig::nombreObjetsDeBase + 1; n <= f.nombreObjets; ++n)
        genres.insert(f.objets[static_cast<std::size_t>(n)].genre);
    using enum TgenreObjet;
    for (TgenreObjet g : {point, segment, droite, demiDroite, cercle, plan, reel, fonction, vecteur, transformation,
                          courbe, affichage, commande, suite, polyedreConvexe, polygoneConvexe, sphere, cylindre, cone})
        EXPECT_TRUE(genres.contains(g)) << "no object of kind " << static_cast<int>(g);
}

}  // namespace
