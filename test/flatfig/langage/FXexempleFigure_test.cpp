// The example figure of the plane figure-text reference page
// (doc/exemple-flatfig.k2f): it installs whole as a file does, is written
// back byte for byte, and holds an object of every kind the page shows it
// with, so that the example cannot fall behind the language it illustrates.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FixturesFigures.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

// The page and its example stand in doc/ at the root of the sources.
constexpr const char* exemple = "../../../doc/exemple-flatfig.k2f";

TEST(ExempleFigureFX, SeRelitOctetPourOctetAvecChaqueGenre) {
    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre demarrage;
    const std::string fichier = tests::litFixture(exemple);
    ASSERT_FALSE(fichier.empty()) << exemple;

    auto f = tests::figureTexte(600, 400);
    ASSERT_EQ(tests::installeTexte(*f, fichier), 0) << (ui.boites.empty() ? "" : ui.boites.front().texte);
    EXPECT_TRUE(ui.boites.empty());
    std::string ecrit;
    ASSERT_TRUE(ecritTexteFigure(*f, ecrit));
    EXPECT_EQ(ecrit, fichier);

    std::set<TgenreObjet> genres;
    for (int n = premierObjetUtilisateur; n <= f->nombreObjets; ++n)
        genres.insert(f->objets[static_cast<std::size_t>(n)].genre);
    using enum TgenreObjet;
    for (TgenreObjet g : {point, segment, droite, demiDroite, cercle, arc, repere, reel, fonction, rectangle, polygone,
                          vecteur, transformation, courbe, affichage, cadre, commande, demiPlan, suite})
        EXPECT_TRUE(genres.contains(g)) << "no object of kind " << static_cast<int>(g);
}

}  // namespace
}  // namespace flatfig
