// Every sentence template 2000..2377 of French, English, German and Italian,
// filled with the sample arguments of test/fixtures/figures/balayage.txt and
// executed as one line on a fresh install of the small figure petite-fr.txt.
// Each line is recognised as its own sentence or one the same words fit, and
// either acts (0, a signal, or 1 for a query) or answers an error phrase of
// the catalogue; a creation that answers 0 made its object. Nothing may
// crash, overrun (the native run has the sanitizers) or hang.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/catalogues/FXreconnaissance.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXconstructions.h"
#include "test/support/Balayage.h"
#include "test/support/TexteEssai.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {
namespace {

using tests::LigneBalayage;
using tests::lignesBalayage;
using tests::phraseRemplie;

bool signal(std::uint16_t r) {
    return r == resultatHorsQuestion || r == signalDebutPrototype || r == signalLigneDifferee ||
           r == signalCommentaire || r == signalDescriptionInterface;
}

class BalayageTest : public ::testing::TestWithParam<TcodeLangue> {
protected:
    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre demarrage;
};

TEST_P(BalayageTest, ChaqueModeleAgitOuRepondUneErreur) {
    const TcodeLangue langue = GetParam();
    const std::string petite = tests::litFixture("petite-fr.txt");
    ASSERT_FALSE(petite.empty());
    const std::vector<LigneBalayage> lignes = lignesBalayage();
    ASSERT_FALSE(lignes.empty());

    int creees = 0, creations = 0;
    for (const LigneBalayage& l : lignes) {
        const std::string texte = phraseRemplie(l, langue);
        SCOPED_TRACE(std::to_string(l.phrase) + ": " + texte);
        auto f = tests::figureTexte();
        ASSERT_EQ(tests::installeTexte(*f, petite), 0);
        const int avant = f->nombreObjets;

        installeLangueProvisoire(langue);
        const std::uint16_t r = executePhraseFigure(*f, Chaine255(texte));
        desinstalleLangueProvisoire();

        EXPECT_NE(r, phraseIncorrecte) << "the filled template is not recognised";
        if (r != 0 && !signal(r)) {
            EXPECT_STRNE(textePhraseDeLangue(1, r), "") << "result " << r << " is no phrase";
        }
        if (constructionDePhrase(l.phrase) != 0 && l.phrase < 2356) {
            ++creations;
            if (r == 0) {
                ++creees;
                EXPECT_GT(f->nombreObjets, avant) << "a creation answered 0 and made nothing";
            }
        }
    }
    // How many of the samples fit: shown with the results, not a pass mark.
    RecordProperty("creations", creations);
    RecordProperty("creees", creees);
}

std::string nomLangue(const ::testing::TestParamInfo<TcodeLangue>& info) {
    static const char* const noms[] = {"", "fr", "en", "de", "it"};
    return noms[info.param];
}

INSTANTIATE_TEST_SUITE_P(Langues, BalayageTest, ::testing::Values<TcodeLangue>(1, 2, 3, 4), nomLangue);

}  // namespace
}  // namespace flatfig
