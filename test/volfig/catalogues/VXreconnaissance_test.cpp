// The space recognizer on its own catalogues: lines of French and English
// figure texts turned into phrase numbers and slots, test lines, coded
// lines, keywords, the template order in every language, a sweep of every
// template filled with sample arguments, and a bound on the slowest line.
#include "volfig/catalogues/VXreconnaissance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <string>

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "test/support/CasLigne.h"
#include "volfig/catalogues/VXphrases.h"
#include "test/volfig/langage/LangueEssai.h"
#include "volfig/langage/VXlangue.h"

namespace {

using commun::TnumeroPhrase;
using volfig::TphraseAnalysee;

class ReconnaissanceVX : public tests::LangueFrancaiseVX {
protected:
    static TphraseAnalysee reconnait(std::string_view texte) {
        TphraseAnalysee ligne;
        ligne.ligne = texte;
        commun::initialiseLigneAnalyse(ligne);
        volfig::reconnaitPhrase(ligne);
        return ligne;
    }
};

using tests::CasLigne;

void verifie(const commun::TreconnaissanceLigne& r, const CasLigne& c) { tests::verifieLigne(r, c); }

TEST_F(ReconnaissanceVX, LignesFrancaises) {
    const CasLigne cas[] = {
        // Arguments go to the slots of their markers, not in the order they stand.
        {"A affichage du texte: Bonjour", 2000, {{1, "Bonjour"}, {2, "A"}}},
        {"Rotations de Rxyz: verticale: 10 horizontale: 20 frontale: 0", 2206, {{1, "10"}, {2, "20"}, {3, "0"}}},
        {"ROTATIONS DE RXYZ :verticale :10   horizontale:20 frontale : 0", 2206, {{1, "10"}, {2, "20"}, {3, "0"}}},
        {"Exportation autorisée", 2300, {}},
        {"Exportation interdite", 2263, {}},
        {"Existence d'un objet A", 2325, {{1, "A"}}},
        {"Teste point A sur d", 2372, {{1, "A"}, {2, "d"}}},
        {"Teste point A sur d (tolérance: 0.01)", 2371, {{1, "A"}, {2, "d"}, {3, "0.01"}}},
        {"M point libre dans l'espace", 2009, {{1, "M"}}},
        {"N point de coordonnées (1,2) dans le repère R", 2015, {{4, "N"}, {2, "1"}, {3, "2"}, {1, "R"}}},
        {"a = 2+3", 2201, {{2, "a"}, {1, "2+3"}}},
        {"abcdefghi=2+3", 2201, {{2, "abcdefghi"}, {1, "2+3"}}},
        // An argument before "=" holds at most 9 characters.
        {"LongName123 = 2+3", 0, {}},
        // The first fragment of a template that begins with an argument
        // stands within the first 11 characters, the blank included.
        {"abcdefghi point libre dans l'espace", 2009, {{1, "abcdefghi"}}},
        {"abcdefghij point libre dans l'espace", 0, {}},
        // ")(" is not balanced: the matcher looks for the next "et".
        {"I point d'intersection des droites )(et et (d2)", 0, {}},
        {"I point d'intersection des droites (d1 et d3) et (d2)", 2020, {{3, "I"}, {1, "(d1 et d3)"}, {2, "(d2)"}}},
        // Brackets are free in a text display.
        {"A la place de M, afficher: (x", 2001, {{1, "M"}, {2, "(x"}}},
        {"Fin de #1", 2253, {{1, "#1"}}},
        {"", 0, {}},
        {"bonjour tout le monde", 0, {}},
    };
    for (const CasLigne& c : cas) verifie(reconnait(c.ligne), c);
}

TEST_F(ReconnaissanceVX, LignesAnglaises) {
    volfig::installeLangueEspace(2);
    const CasLigne cas[] = {
        {"A display of text: Hello", 2000, {{1, "Hello"}, {2, "A"}}},
        {"Rotations of Rxyz: vertical: 10 horizontal: 20 frontal: 0", 2206, {{1, "10"}, {2, "20"}, {3, "0"}}},
        {"Allow export", 2300, {}},
        {"Test: point A on d", 2372, {{1, "A"}, {2, "d"}}},
        {"M free point in space", 2009, {{1, "M"}}},
        {"A affichage du texte: Bonjour", 0, {}},
        // The English catalogue keeps the French test descriptions.
        {"Existence d'un objet A", 2325, {{1, "A"}}},
    };
    for (const CasLigne& c : cas) verifie(reconnait(c.ligne), c);
    volfig::desinstalleLangueEspace();
    EXPECT_EQ(partage_.langue, 1);
    verifie(reconnait("A affichage du texte: Bonjour"), {"", 2000, {{1, "Bonjour"}}});
}

// A line holding "TESTE" or "TEST:" that is no test sentence (a text display
// whose text says it, a name) is read by the general templates: a text the
// writer wrote always reads back.
TEST_F(ReconnaissanceVX, TesteSansModeleDeTestLuCommeLesAutres) {
    const CasLigne cas[] = {
        {"T affichage du texte: Teste ceci", 2000, {{1, "Teste ceci"}, {2, "T"}}},
        {"TESTEUR point libre dans l'espace", 2009, {{1, "TESTEUR"}}},
        {"Teste n'importe quoi", 0, {}},
    };
    for (const CasLigne& c : cas) verifie(reconnait(c.ligne), c);
    volfig::installeLangueEspace(2);
    verifie(reconnait("T display of text: Test: this"), {"", 2000, {{1, "Test:this"}, {2, "T"}}});
}

TEST_F(ReconnaissanceVX, LignesCodees) {
    TphraseAnalysee r = reconnait(";\\;2268");
    EXPECT_EQ(r.erreur, 0);
    EXPECT_EQ(r.numeroPhrase, 2268);
    EXPECT_EQ(r.nombreArguments, 0);
    r = reconnait(";\\;2270;\\;2;\\;A");
    EXPECT_EQ(r.numeroPhrase, 2270);
    EXPECT_EQ(r.arguments[1].texte(), "2");
    EXPECT_EQ(r.arguments[2].texte(), "A");
    EXPECT_EQ(r.nombreArguments, 0);
    // Not a number: phrase 0, which no handler takes.
    EXPECT_EQ(reconnait(";\\;abc;\\;A").numeroPhrase, 0);
    // More than 12 arguments: the first 12 are kept.
    std::string longue = ";\\;2270";
    for (int k = 1; k <= 14; ++k) longue += ";\\;" + std::to_string(k);
    r = reconnait(longue);
    EXPECT_EQ(r.arguments[12].texte(), "12");

    // The coded form of a recognised line reads back as the same phrase and slots.
    r = reconnait("Démarrer en exécutant 2 fois la ou les commandes associées à la touche A");
    ASSERT_EQ(r.numeroPhrase, 2270);
    commun::Chaine255 codee;
    volfig::formeCodeeLigne(r, codee);
    EXPECT_EQ(codee.texte(), ";\\;2270;\\;2;\\;A");
}

TEST_F(ReconnaissanceVX, MotsCles) {
    for (const char* mot : {"Rouge foncé", "ROUGE FONCé", "rougefonc", "  rouge   foncé "})
        EXPECT_EQ(volfig::numeroMotCle(mot), 2455) << mot;
    EXPECT_EQ(volfig::numeroMotCle("rouge fonce"), 0);
    EXPECT_EQ(volfig::numeroMotCle(""), 0);
    EXPECT_EQ(volfig::numeroMotCle(std::string(300, 'A')), 0);

    commun::Chaine255 texte(" rouge foncé , inconnu,");
    commun::Chaine80 mot;
    EXPECT_EQ(volfig::separeArgument(texte, mot), 2455);
    EXPECT_EQ(mot.texte(), "rouge foncé");
    EXPECT_EQ(volfig::separeArgument(texte, mot), 0);
    EXPECT_EQ(mot.texte(), "inconnu");
    EXPECT_TRUE(texte.empty());

    // The keywords follow the language.
    volfig::installeLangueEspace(2);
    EXPECT_EQ(volfig::numeroMotCle("Rouge foncé"), 0);
}

// In every language each keyword reads back as itself, or as an earlier
// keyword of the same key.
TEST_F(ReconnaissanceVX, ChaqueMotCleSeRetrouve) {
    for (commun::TcodeLangue langue = 1; langue <= 4; ++langue) {
        volfig::installeLangueEspace(langue);
        for (TnumeroPhrase n = volfig::premierMotCle; n <= volfig::dernierMotCle; ++n) {
            commun::Chaine255 texte, cle;
            volfig::phraseDeNumero(n, texte);
            commun::cleDeMotCle(volfig::descriptionReconnaissance, texte.vue(), cle);
            if (cle.empty()) continue;  // a keyword the plane library answers, absent here
            const TnumeroPhrase trouve = volfig::numeroMotCle(texte.vue());
            ASSERT_NE(trouve, 0) << langue << " " << n;
            commun::Chaine255 texteTrouve, cleTrouvee;
            volfig::phraseDeNumero(trouve, texteTrouve);
            commun::cleDeMotCle(volfig::descriptionReconnaissance, texteTrouve.vue(), cleTrouvee);
            EXPECT_TRUE(trouve == n || (trouve < n && cleTrouvee == cle)) << langue << " " << n << " read as " << trouve;
        }
    }
}

TEST_F(ReconnaissanceVX, OrdreDesModelesDansChaqueLangue) {
    for (commun::TcodeLangue langue = 1; langue <= 4; ++langue) {
        volfig::installeLangueEspace(langue);
        for (const auto& [j, i] : volfig::modelesMalOrdonnes())
            ADD_FAILURE() << "language " << langue << ": template " << j << " takes the lines of " << i;
    }
}

// Every template of every language, filled with sample arguments, reads back
// as itself with each argument in its marker's slot, or as an earlier template
// of the very same text (the order check says nothing of those).
TEST_F(ReconnaissanceVX, BalayageDeTousLesModeles) {
    for (commun::TcodeLangue langue = 1; langue <= 4; ++langue) {
        volfig::installeLangueEspace(langue);
        for (TnumeroPhrase n = volfig::premierModele; n <= volfig::dernierModele; ++n) {
            if (n == 2276) continue;  // never tried: 2300 holds its text
            commun::Chaine255 modele;
            volfig::phraseDeNumero(n, modele);
            if (modele.empty()) continue;  // the plane library's, absent here
            std::string ligne(modele.vue());
            for (char d = '1'; d <= '9'; ++d)
                for (std::size_t p = ligne.find(std::string("#") + d); p != std::string::npos; p = ligne.find(std::string("#") + d))
                    ligne.replace(p, 2, std::string("Q") + d);
            SCOPED_TRACE(std::to_string(langue) + " " + std::to_string(n) + ": " + ligne);
            const TphraseAnalysee r = reconnait(ligne);
            EXPECT_EQ(r.erreur, 0);
            if (r.erreur != 0) continue;
            if (r.numeroPhrase == n) {
                for (char d = '1'; d <= '9'; ++d) {
                    if (modele.vue().find(std::string("#") + d) != std::string_view::npos) {
                        EXPECT_EQ(r.arguments[static_cast<std::size_t>(d - '0')].texte(), std::string("Q") + d);
                    }
                }
                continue;
            }
            EXPECT_LT(r.numeroPhrase, n);
            EXPECT_EQ(volfig::modeleCourant(r.numeroPhrase)->texteModele, volfig::modeleCourant(n)->texteModele);
        }
    }
}

// Property: a scan that passes over the templates whose longest fragment a
// line cannot hold finds what trying every template in order finds, with
// the same slots, joined arguments, slot count and bracket check, in every
// language: lines made from every template, with random words for the
// placeholders, then a character dropped or two words swapped.
TEST_F(ReconnaissanceVX, LeTriDesModelesNeChangeRien) {
    std::mt19937 hasard(1789);
    const auto tire = [&hasard](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(hasard); };
    const char* mots[] = {"A", "B1", "(AB)", "[MN]", "d", "2+3", "p1", "x", "de", "et", "sur", "1, 2, 3"};
    int trouvees = 0, lignes = 0;
    for (commun::TcodeLangue langue = 1; langue <= 4; ++langue) {
        volfig::installeLangueEspace(langue);
        for (TnumeroPhrase n = volfig::premierModele; n <= volfig::dernierModele; ++n) {
            commun::Chaine255 modele;
            volfig::phraseDeNumero(n, modele);
            for (int variante = 0; variante < 3 && !modele.empty(); ++variante) {
                std::string ligne(modele.vue());
                for (std::size_t p = ligne.find('#'); p != std::string::npos; p = ligne.find('#', p + 1))
                    if (p + 1 < ligne.size() && ligne[p + 1] >= '1' && ligne[p + 1] <= '9') ligne.replace(p, 2, mots[tire(std::size(mots))]);
                if (variante == 1 && !ligne.empty()) ligne.erase(tire(ligne.size()), 1);
                if (variante == 2) {
                    const std::size_t a = ligne.find(' '), b = ligne.rfind(' ');
                    if (a != b) ligne = ligne.substr(b + 1) + ligne.substr(a, b - a + 1) + ligne.substr(0, a);
                }
                TphraseAnalysee attendue;
                attendue.ligne = ligne.substr(0, 255);
                commun::initialiseLigneAnalyse(attendue);
                const std::string_view maj = attendue.ligneMajuscules.vue();
                // Test lines and coded lines take other ranges.
                if (maj.find("TEST") != std::string_view::npos || maj.starts_with(";")) continue;
                TphraseAnalysee trouvee = attendue;
                volfig::reconnaitPhrase(trouvee);
                attendue.erreur = commun::phraseIncorrecte;
                for (TnumeroPhrase k = volfig::premierModele; k <= volfig::dernierModele; ++k) {
                    if (k == 2276) continue;  // never tried: 2300 holds its text
                    if (volfig::essaieModele(attendue, k)) {
                        attendue.erreur = 0;
                        attendue.numeroPhrase = k;
                        commun::joindreArgumentsLigne(attendue);
                        break;
                    }
                }
                SCOPED_TRACE(std::to_string(langue) + ": " + ligne);
                ++lignes;
                trouvees += trouvee.erreur == 0;
                ASSERT_EQ(trouvee.erreur, attendue.erreur);
                EXPECT_EQ(trouvee.numeroPhrase, attendue.numeroPhrase);
                EXPECT_EQ(trouvee.nombreArguments, attendue.nombreArguments);
                EXPECT_EQ(trouvee.controleParentheses, attendue.controleParentheses);
                EXPECT_EQ(trouvee.argumentsJoints, attendue.argumentsJoints);
                for (std::size_t k = 0; k < attendue.arguments.size(); ++k) EXPECT_EQ(trouvee.arguments[k], attendue.arguments[k]);
            }
        }
    }
    // Both outcomes were met often.
    EXPECT_GT(trouvees, lignes / 4);
    EXPECT_LT(trouvees, lignes - lignes / 8);
}

// The matching backtracks over the occurrences of each fragment: a line made
// of the fragments of a long template, whose last one is missing, must still
// be answered quickly, and degenerate lines answer 600.
TEST_F(ReconnaissanceVX, LignesPiegesEnTempsBorne) {
    std::string piege = "C courbe paramétrée par X=";
    while (piege.size() < 240) piege += "a, Y=b, Z=c, ";
    piege += " t décrivant [0";
    const auto debut = std::chrono::steady_clock::now();
    for (commun::TcodeLangue langue = 1; langue <= 4; ++langue) {
        volfig::installeLangueEspace(langue);
        EXPECT_EQ(reconnait(piege).erreur, commun::phraseIncorrecte);
    }
    const auto duree = std::chrono::steady_clock::now() - debut;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(duree).count(), 2000);
    volfig::installeLangueEspace(1);
    for (const std::string& l : {std::string(300, 'x'), std::string(250, ','), std::string(250, '('),
                                 std::string("#"), std::string("="), std::string(250, '#')})
        EXPECT_EQ(reconnait(l).erreur, commun::phraseIncorrecte) << l;
}

}  // namespace
