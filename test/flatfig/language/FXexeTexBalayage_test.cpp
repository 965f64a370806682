// Every sentence template 2000..2377 of French, English, German and Italian,
// filled with the sample arguments of test/fixtures/figures/balayage.txt and
// executed as one line on a fresh install of the small figure petite-fr.txt.
// Each line is recognised as its own sentence or one the same words fit, and
// either acts (0, a signal, or 1 for a query) or answers an error phrase of
// the catalogue; a creation that answers 0 made its object. Nothing may
// crash, overrun (the native run has the sanitizers) or hang.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flatfig/language/FXexeTex.h"
#include "flatfig/language/FXlangue.h"
#include "flatfig/catalogues/FXreconnaissance.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/model/FXconstructions.h"
#include "test/support/FixturesFigures.h"
#include "test/support/TexteEssai.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {
namespace {

struct LigneBalayage {
    TnumeroPhrase phrase;
    std::vector<std::string> arguments;  // #1, #2...
};

std::vector<LigneBalayage> lignesBalayage() {
    std::istringstream entree(tests::litFixture("balayage.txt"));
    std::vector<LigneBalayage> lignes;
    std::string ligne;
    while (std::getline(entree, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream champs(ligne);
        std::string champ;
        std::getline(champs, champ, '\t');
        LigneBalayage l{static_cast<TnumeroPhrase>(std::stoi(champ)), {}};
        while (std::getline(champs, champ, '\t')) l.arguments.push_back(champ);
        lignes.push_back(l);
    }
    return lignes;
}

// "{n}" in an argument is keyword phrase n of that language.
std::string motsCles(std::string argument, TcodeLangue langue) {
    for (std::size_t p; (p = argument.find('{')) != std::string::npos;) {
        const std::size_t fin = argument.find('}', p);
        const auto n = static_cast<TnumeroPhrase>(std::stoi(argument.substr(p + 1, fin - p - 1)));
        argument.replace(p, fin - p + 1, textePhraseDeLangue(langue, n));
    }
    return argument;
}

// The template of that language with "#k" replaced by argument k.
std::string phraseRemplie(const LigneBalayage& l, TcodeLangue langue) {
    const std::string modele = textePhraseDeLangue(langue, l.phrase);
    std::string resultat;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        const char c = modele[i];
        if (c == '#' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(modele[++i] - '1');
            resultat += k < l.arguments.size() ? motsCles(l.arguments[k], langue) : std::string("?");
        } else {
            resultat += c;
        }
    }
    return resultat;
}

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
