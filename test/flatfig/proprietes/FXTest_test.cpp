// The test engine on the French property fixture: argument texts resolved
// per code, the rank the trials report, the number of random trials, the
// figure record left byte for byte as it was after trials and temporary
// calculations, the variable tests, and the candidate and level lists kept
// within their bounds.
#include "flatfig/proprietes/FXTest.h"

#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "flatfig/langage/FXexePhrases.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"
#include "flatfig/proprietes/fxexetes.h"
#include "test/support/FigureProprietes.h"
#include "test/support/FixturesFigures.h"
#include "test/support/TestFigureTexte.h"
#include "test/support/TexteEssai.h"

namespace flatfig {

using namespace commun;
namespace {

class MoteurTest : public tests::FigureProprietes {
protected:
    MoteurTest() : FigureProprietes(5) {}

    std::uint8_t n(const char* nom) const { return static_cast<std::uint8_t>(numero(nom)); }
    std::uint8_t phrase(const std::string& texte) { return testParTexte(numeroEssai, texte.c_str()); }
};

// Random trials leave the figure restored, and ask the window layer to build
// its drawing records again; a test of the figure as it stands asks nothing.
TEST_F(MoteurTest, EssaisDemandentLesDessins) {
    std::vector<TactionFenetreFigure>& actions = f->fenetre.etat.actionsDemandees;
    actions.clear();
    EXPECT_EQ(phrase("Existence de A de genre point"), 0);
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(phrase("Egalit\xE9 de y et 2"), '5');
    ASSERT_FALSE(actions.empty());
    for (TactionFenetreFigure a : actions) EXPECT_EQ(a, TactionFenetreFigure::construitDessins);
}

TEST_F(MoteurTest, ArgumentsLusSelonLeCode) {
    constexpr std::uint8_t L = emplacementSansObjet;
    const struct {
        std::uint8_t code;
        const char* texte;
        bool accepte;
        std::vector<const char*> objets;  // the slots in order; "" for 255, "0" for 0
        std::vector<double> constantes = {};
    } cas[] = {
        // Ten items are read, an eleventh refuses the text.
        {7, "A;B;C;E;I;M;U;A;B;C", true, {"A", "B", "C", "E", "I", "M", "U", "A", "B", "C"}},
        {7, "A;B;C;E;I;M;U;A;B;C;E", false, {}},
        // Segments as two point names, in brackets or not; a segment's own name is refused.
        {25, "[AB];[BA]", true, {"A", "B", "B", "A"}},
        {25, "s;[AB]", false, {}},
        {2, "M;[AB]", true, {"M", "A", "B"}},
        // A line by its name takes its slot and 0; by two points, the points.
        {1, "A;d", true, {"A", "d", "0"}},
        {1, "A;(BC)", true, {"A", "B", "C"}},
        {23, "(AB);d", true, {"A", "B", "d", "0"}},
        {3, "B;h", true, {"B", "h", "0"}},
        {4, "B;C;c", true, {"B", "C", "c"}},
        {5, "B;ar", true, {"B", "ar"}},
        {4, "B;d", false, {}},
        // A vector's written name keeps its brackets.
        {38, "vec(v);vec(v)", true, {"vec(v)", "vec(v)"}},
        {38, "vec(v)", false, {}},
        // Numbers written as such are constants; objects must be reals.
        {61, "2;2.0", true, {"", ""}, {2, 2, 255}},
        {61, "y; -1.5e1", true, {"y", ""}, {255, -15, 255}},
        {61, "y;A", false, {}},
        {61, "y;zz", false, {}},
        {61, "y", false, {}},
        {62, "r;k", true, {"r", "k"}},
        // The sample count of the function test: 1..500 when written.
        {65, "f;g;0;1;500", true, {"f", "g", "", "", ""}, {0, 1, 500}},
        {65, "f;g;0;1;0", false, {}},
        {65, "f;g;0;1;600", false, {}},
        {65, "f;g;0;1;k", true, {"f", "g", "", "", "k"}, {0, 1, 255}},
        {65, "f;g;0;1", false, {}},
        {66, "u;w;0;y", true, {"u", "w", "", "y"}, {0, 255, 255}},
        // An undefined object is left to the predicate; a code without predicate refuses.
        {7, "K;A", true, {"K", "A"}},
        {99, "A;A", false, {}},
    };
    for (const auto& c : cas) {
        TargumentsTest a;
        ASSERT_EQ(lisArgumentsTest(*f, c.code, c.texte, a), c.accepte) << int(c.code) << " " << c.texte;
        if (!c.accepte) continue;
        EXPECT_EQ(a.nombre, c.objets.size()) << c.texte;
        for (std::size_t i = 0; i < c.objets.size(); ++i) {
            const std::string nom = c.objets[i];
            const std::uint8_t attendu = nom.empty() ? L : nom == "0" ? 0 : n(nom.c_str());
            EXPECT_EQ(a.objets[i + 1], attendu) << c.texte << " slot " << i + 1;
        }
        for (std::size_t i = 0; i < c.constantes.size(); ++i)
            EXPECT_EQ(a.constantes[i + 1], c.constantes[i]) << c.texte << " constant " << i + 1;
    }
}

TEST_F(MoteurTest, RangLePlusFrequent) {
    const struct {
        std::array<std::uint8_t, 11> comptes;
        std::uint8_t rang;
    } cas[] = {
        {{0, 3, 5}, 2}, {{0, 5, 3}, 1}, {{0, 4, 4}, 1}, {{0, 0, 0}, 1},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10}, {{0, 1, 2, 3, 1}, 3},
    };
    for (const auto& c : cas) EXPECT_EQ(indiceDominant(c.comptes), c.rang);
}

// What a test must leave as it found it: objects, values, parents and names.
bool memeFigure(const TfigureFlatfig& a, const TfigureFlatfig& b) {
    if (a.nombreObjets != b.nombreObjets || a.valeursUtilisees != b.valeursUtilisees ||
        a.parentsUtilises != b.parentsUtilises || a.codesUtilises != b.codesUtilises ||
        a.texteNoms != b.texteNoms || a.figureModifiee != b.figureModifiee)
        return false;
    for (int i = 1; i <= a.nombreObjets; ++i) {
        const TobjetFlatfig &x = a.objets[static_cast<std::size_t>(i)], &y = b.objets[static_cast<std::size_t>(i)];
        if (x.genre != y.genre || x.construction != y.construction || x.indefini != y.indefini ||
            x.erreur != y.erreur || x.premiereValeur != y.premiereValeur || x.nombreValeurs != y.nombreValeurs ||
            x.premierParent != y.premierParent || x.nombreParents != y.nombreParents || x.etat != y.etat ||
            x.positionNom != y.positionNom || x.longueurNom != y.longueurNom)
            return false;
    }
    const auto octets = [](const auto& tableau, int nombre) { return sizeof(tableau[0]) * static_cast<std::size_t>(nombre + 1); };
    return std::memcmp(a.valeurs.data(), b.valeurs.data(), octets(a.valeurs, a.valeursUtilisees)) == 0 &&
           std::memcmp(a.listeParents.data(), b.listeParents.data(), octets(a.listeParents, a.parentsUtilises)) == 0;
}

TEST_F(MoteurTest, EssaisPuisFigureRestauree) {
    const auto avant = std::make_unique<TfigureFlatfig>(*f);
    const struct {
        const char* phrase;
        std::uint8_t reponse;
    } cas[] = {
        // True in the drawn position, false once D or x moves.
        {"Egalit\xE9 de A et E", '5'},
        {"Egalit\xE9 de y et 2", '5'},
        {"Point E sur d", '5'},
        // True in every trial.
        {"Egalit\xE9 de y et 2*x", 0},
        {"Point M sur [AB]", 0},
        {"Teste y variable", 0},
        {"Teste existence d'un objet \xE9gal \xE0 E", '5'},
        {"Egalit\xE9 de vec(A,B)+vec(i) et vec(v)+vec(i)", 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(phrase(c.phrase), c.reponse) << c.phrase;
        EXPECT_TRUE(memeFigure(*f, *avant)) << c.phrase;
    }
    EXPECT_TRUE(ui.boites.empty());
}

TEST_F(MoteurTest, CinquanteEssaisQuandLaProprieteTient) {
    // A figure whose only free object is the time variable: each trial
    // draws one value, so a test that holds uses exactly 50 draws.
    auto vide = tests::figureTexte();
    fixeGraineHasard(1234);
    for (int i = 0; i < 50; ++i) hasard();
    const double apresCinquante = hasard();
    fixeGraineHasard(1234);
    EXPECT_EQ(testeParCode(*vide, "2;2.0", codesTest::reelsEgaux, false), testeVerifie);
    EXPECT_EQ(hasard(), apresCinquante);
    // Refused arguments draw nothing.
    fixeGraineHasard(1234);
    const double premiere = hasard();
    fixeGraineHasard(1234);
    EXPECT_EQ(testeParCode(*vide, "2;2;2", codesTest::reelsEgaux, false), testeNonVerifie);
    EXPECT_EQ(hasard(), premiere);
}

TEST_F(MoteurTest, MemeGraineMemesEssais) {
    // A property that fails in some trial: which one depends on the draws,
    // and a fixed seed gives the same run twice.
    const auto tirageSuivant = [&] {
        fixeGraineHasard(99);
        EXPECT_EQ(phrase("Egalit\xE9 de A et E"), '5');
        return hasard();
    };
    EXPECT_EQ(tirageSuivant(), tirageSuivant());
}

TEST_F(MoteurTest, IndefiniDansChaqueEssai) {
    // r = sqrt(x - 100) is undefined wherever the trials put x, y never.
    const struct {
        const char* texte;
        std::uint8_t reponse;
    } cas[] = {
        {"r;y", testePremierIndefini},
        {"y;r", testeSecondIndefini},
        {"r;r", testeVerifie},
        {"y;2*x", testeNonVerifie},  // a text, not a name: refused
    };
    for (const auto& c : cas)
        for (bool immediat : {true, false})
            EXPECT_EQ(testeEgaliteParGenre(*f, c.texte, TgenreObjet::reel, 0, immediat), c.reponse)
                << c.texte << (immediat ? " now" : " with trials");
}

TEST_F(MoteurTest, ObjetVariableOuNon) {
    const struct {
        const char* nom;
        int mode;
        std::uint8_t reponse;
    } cas[] = {
        {"y", 1, testeVerifie},    {"y", 2, testeVerifie},    {"k", 1, testeNonVerifie},
        {"k", 2, testeNonVerifie}, {"r", 1, testeNonVerifie}, {"E", 1, testeVerifie},
        {"I", 2, testeNonVerifie}, {"zz", 1, testeNonVerifie}, {"zz", 2, testeNonVerifie},
    };
    for (const auto& c : cas) EXPECT_EQ(testeVariable(*f, c.nom, c.mode), c.reponse) << c.nom << " " << c.mode;
}

TEST_F(MoteurTest, NiveauxDAntecedentsBornes) {
    // Each number depends on the two before it: levels of antecedents that
    // kept their repeats would double at every step back.
    std::string suite;
    for (int i = 2; i <= 60; ++i)
        suite += "a" + std::to_string(i) + " = a" + std::to_string(i - 1) + "+a" + std::to_string(i - 2) + "\r\n";
    auto g = tests::figureTexte();
    ASSERT_EQ(tests::installeTexte(*g, "a0 = 1\r\na1 = 1\r\n" + suite), 0);
    EXPECT_EQ(testeVariable(*g, "a60", 2), testeNonVerifie);
    auto h = tests::figureTexte();
    ASSERT_EQ(tests::installeTexte(*h, "b r\xE9" "el libre\r\na0 = b\r\na1 = 1\r\n" + suite), 0);
    EXPECT_EQ(testeVariable(*h, "a60", 2), testeVerifie);
}

TEST_F(MoteurTest, QuaranteCandidatsAuPlus) {
    // 45 reals worth 1, then two worth 2: the candidates for p stop at the
    // first 40 reals (the time variable first), so m is never compared.
    std::string texte;
    for (int i = 1; i <= 45; ++i) texte += "n" + std::to_string(i) + " = 1\r\n";
    texte += "m = 2\r\np = 2\r\n";
    auto g = tests::figureTexte();
    ASSERT_EQ(tests::installeTexte(*g, texte), 0);
    TlisteCandidats liste;
    objetsDeGenre(*g, chercheObjetParNomEcrit(*g, "p"), TgenreObjet::reel, liste);
    ASSERT_EQ(liste.nombre, capaciteCandidats);
    EXPECT_EQ(liste.objets[1], objetTemps);
    EXPECT_EQ(liste.objets[40], chercheObjetParNomEcrit(*g, "n39"));
    g->numeroFigure = numeroEssai + 1;
    tests::pretePlace(numeroEssai + 1, g.get());
    EXPECT_EQ(testParTexte(numeroEssai + 1, "Teste existence d'un objet de valeur \xE9gale \xE0 la valeur de p"), '4');
    EXPECT_EQ(testParTexte(numeroEssai + 1, "Teste existence d'un objet de valeur \xE9gale \xE0 la valeur de n45"), 0);
    tests::reprendPlace(numeroEssai + 1);
}

TEST_F(MoteurTest, BalayageDesPhrasesDeTest) {
    // Every test phrase with arguments of every sort, right and wrong: each
    // answers one of the answer bytes and leaves the figure as it was.
    const std::string long300(300, 'z');
    const std::vector<std::vector<std::string>> jeux = {
        {"A", "B", "C", "2", "3"},
        {"d", "e", "0", "1", "1"},
        {"f", "g", "0", "3", "100"},
        {"u", "w", "-1", "5", "0.5"},
        {"vec(v)", "[AB]", "(AB)", "[AB)", "zz"},
        {"", "", "", "", ""},
        {"r", "K", "k", "y", "1e308"},
        {"E", "c", "ar", "h", "s"},
        {long300, "2*x+", "[0,1]U", "sqrt(-1)", ";;;"},
    };
    const auto avant = std::make_unique<TfigureFlatfig>(*f);
    for (TnumeroPhrase numero = premierePhraseTest; numero <= dernierePhraseTest; ++numero) {
        for (const std::vector<std::string>& jeu : jeux) {
            std::string texte = textePhraseDeNumero(numero);
            for (int i = 5; i >= 1; --i) {
                const std::string marque = "#" + std::to_string(i);
                for (std::size_t p = texte.find(marque); p != std::string::npos; p = texte.find(marque, p))
                    texte.replace(p, marque.size(), jeu[static_cast<std::size_t>(i - 1)]);
            }
            const std::uint8_t r = phrase(texte);
            const bool reponseConnue = r == 0 || (r >= '2' && r <= '9') || r == '=' || r == '>' || r == '?' ||
                                       (r >= 71 && r <= 79);
            EXPECT_TRUE(reponseConnue) << texte << " answered " << int(r);
            ASSERT_TRUE(memeFigure(*f, *avant)) << texte;
        }
    }
}

}  // namespace
}  // namespace flatfig
