// The space tree of sentence templates with the plane library loaded, as the
// space library runs: the nodes whose phrases are the plane library's show
// their texts too, the background colour ends with the plane's colour start.
#include "volfig/langage/VXarbrePhrases.h"

#include <gtest/gtest.h>

#include <string>

#include "test/volfig/fenetre/BibliothequePlaneEssai.h"

namespace {

using volfig::texteNoeudPhrase;

class ArbrePhrasesAvecPlan : public tests::AvecBibliothequePlaneVX {};

TEST_F(ArbrePhrasesAvecPlan, TextesDesNoeuds) {
    for (const commun::TnoeudArbrePhrases& n : volfig::arbrePhrases) {
        SCOPED_TRACE(n.phrase);
        const std::string t = texteNoeudPhrase(n.phrase, n.mot);
        EXPECT_GT(t.size(), n.mot ? 6u : 0u);
        EXPECT_EQ(t.find('&'), std::string::npos);
        EXPECT_EQ(t.find('#'), std::string::npos);
    }
    EXPECT_EQ(texteNoeudPhrase(2274, false), "Couleur du fond: couleur RVB(");
    EXPECT_EQ(commun::insertionDuNoeud(texteNoeudPhrase(2274, false)).genre, commun::TgenreInsertion::ligne);
    EXPECT_EQ(texteNoeudPhrase(11162, true), "...couleur RVB(...");
    EXPECT_EQ(texteNoeudPhrase(11054, false), "Phrases de création");
    EXPECT_EQ(texteNoeudPhrase(11055, false), "Phrases à écrire directement dans le texte de la figure");
}

}  // namespace
