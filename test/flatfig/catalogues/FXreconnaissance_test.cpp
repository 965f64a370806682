#include "flatfig/catalogues/FXreconnaissance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "commun/Atomes.h"
#include "flatfig/langage/FXlangue.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "commun/baseProc.h"
#include "test/support/CasLigne.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {

using namespace commun;
namespace {

// The shared record and this unit as the library starts them, French current.
class ReconnaissanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        demarreBaseType();
        messagesSupprimes = false;
        // A wrong template order would show a box here.
        demarreFXlangue();
        demarreFXlangueDiffere();
        EXPECT_TRUE(ui.boites.empty()) << "the self-check at start-up showed a box";
    }
    void TearDown() override {
        arreteFXlangue();
        arreteBaseType();
    }
    tests::InterfaceEnregistreuse ui;

    static TphraseAnalysee reconnait(std::string_view texte) {
        TphraseAnalysee ligne;
        ligne.ligne = texte;
        initialiseLigneAnalyse(ligne);
        reconnaitPhrase(ligne);
        return ligne;
    }
};

using tests::CasLigne;

void verifie(const commun::TreconnaissanceLigne& r, const CasLigne& c) { tests::verifieLigne(r, c); }

TEST_F(ReconnaissanceTest, LignesFrancaises) {
    const CasLigne cas[] = {
        {"M milieu du segment [AB]", 2022, {{2, "M"}, {1, "[AB]"}}},
        // Case of a..z ignored by the matching, kept in the arguments.
        {"m MILIEU du Segment [ab]", 2022, {{2, "m"}, {1, "[ab]"}}},
        {"  M   milieu  du segment   [AB]  ", 2022, {{2, "M"}, {1, "[AB]"}}},
        {"Position de Vovi : Xmin : -10 , Xmax : 10 , Ymax : 7", 2198, {{1, "-10"}, {2, "10"}, {3, "7"}}},
        // The first "ET" inside (BET) is passed over: "(B" is not balanced.
        {"I point d'intersection des droites (BET) et (CD)", 2026, {{3, "I"}, {1, "(BET)"}, {2, "(CD)"}}},
        {"a=1+2", 2194, {{2, "a"}, {1, "1+2"}}},
        {"abcdefghi=1", 2194, {{2, "abcdefghi"}, {1, "1"}}},
        {"abcdefghij=1", 0, {}},
        {"Existence d'un objet A, B", 2006, {{1, "A"}, {2, "B"}}},
        // A test line is matched against 2290..2355 alone.
        {"Teste existence d'un objet A, B", 2320, {{1, "A"}, {2, "B"}}},
        {"TESTE existence d'un objet A, B", 2320, {}},
        // Brackets are free in the templates that take text.
        {"A la place de M, afficher: (x", 2001, {{1, "M"}, {2, "(x"}}},
        {"Fin de la figure", 2212, {}},
        {"#3 cercle de centre #1 passant par #2", 2080, {{3, "#3"}, {1, "#1"}, {2, "#2"}}},
        // A template that begins with an argument finds its first fragment
        // within the first eleven characters, the blank included.
        {"abcdefghij point libre", 0, {}},
        {"abcdefghi point libre", 2015, {{1, "abcdefghi"}}},
        {"", 0, {}},
        {"     ", 0, {}},
        {"bonjour tout le monde", 0, {}},
        // Accented capitals are not folded: "GRAVITÉ" is not "GRAVITé".
        {"G centre de GRAVITÉ du triangle ABC", 0, {}},
        {"G centre de gravité du triangle ABC", 2031, {{2, "G"}, {1, "ABC"}}},
        {"M milieu du segment [AB", 0, {}},
        {"M milieu du segment", 0, {}},
    };
    for (const CasLigne& c : cas) verifie(reconnait(c.ligne), c);
}

TEST_F(ReconnaissanceTest, LaLangueCouranteDecide) {
    installeLangueProvisoire(2);
    verifie(reconnait("M free point on segment [AB]"), {"", 2009, {{2, "M"}, {1, "[AB]"}}});
    verifie(reconnait("M point libre sur le segment [AB]"), {"", 0, {}});
    verifie(reconnait("Fin de la figure"), {"", 0, {}});
    verifie(reconnait("End of the figure"), {"", 2212, {}});
    // The English catalogue holds the French text of 2006.
    verifie(reconnait("Existence d'un objet A, B"), {"", 2006, {}});
    desinstalleLangueProvisoire();
    verifie(reconnait("M point libre sur le segment [AB]"), {"", 2009, {{2, "M"}, {1, "[AB]"}}});

    // Spanish holds only the header names.
    installeLangueProvisoire(5);
    verifie(reconnait("M point libre sur le segment [AB]"), {"", 0, {}});
    verifie(reconnait("Figure Flatfig"), {"", 2232, {}});
    verifie(reconnait("Figura Flatfig (Español)"), {"", 2236, {}});
    desinstalleLangueProvisoire();
}

TEST_F(ReconnaissanceTest, EntreesExtremesSansDommage) {
    const std::string longue(300, 'x');
    TphraseAnalysee r = reconnait(longue);
    EXPECT_EQ(r.erreur, phraseIncorrecte);
    EXPECT_EQ(r.ligneNormalisee.size(), 255u);

    // A line full of the fragments of a long template, whose last fragment is
    // missing: the backtracking must stay cheap.
    std::string piege = "R repère (";
    while (piege.size() < 240) piege += "a,";
    piege += ") (graduations: a,b";
    const auto debut = std::chrono::steady_clock::now();
    r = reconnait(piege);
    const auto duree = std::chrono::steady_clock::now() - debut;
    EXPECT_EQ(r.erreur, phraseIncorrecte);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(duree).count(), 1000);

    std::string virgules(250, ',');
    EXPECT_EQ(reconnait(virgules).erreur, phraseIncorrecte);
    EXPECT_EQ(reconnait(std::string(250, '(')).erreur, phraseIncorrecte);
    EXPECT_EQ(reconnait("#").erreur, phraseIncorrecte);
    EXPECT_EQ(reconnait("=").erreur, phraseIncorrecte);
}

TEST_F(ReconnaissanceTest, LigneCodeeLue) {
    TphraseAnalysee r = reconnait(";\\;2244");
    EXPECT_EQ(r.numeroPhrase, 2244);
    EXPECT_EQ(r.erreur, 0);
    EXPECT_EQ(r.nombreArguments, 0);
    EXPECT_TRUE(r.arguments[1].empty());

    r = reconnait(";\\;2022;\\;[AB];\\;M");
    EXPECT_EQ(r.numeroPhrase, 2022);
    EXPECT_EQ(r.arguments[1].texte(), "[AB]");
    EXPECT_EQ(r.arguments[2].texte(), "M");
    EXPECT_EQ(r.nombreArguments, 0);
    EXPECT_TRUE(r.argumentsJoints.empty());
    EXPECT_TRUE(r.ligneNormalisee.empty());
    EXPECT_EQ(r.ligneMajuscules.texte(), "M");

    // The work texts now differ in length: a template tried on the record
    // afterwards answers, it does not throw.
    r = reconnait(";\\;2022;\\;M MILIEU DU SEGMENT X");
    EXPECT_NO_THROW(EXPECT_FALSE(essaieModele(r, 2022)));

    // Blanks inside arguments are kept: no normalisation applies.
    r = reconnait(";\\;2001;\\;M;\\; a , b ");
    EXPECT_EQ(r.arguments[2].texte(), " a , b ");

    std::string treize = ";\\;2000";
    for (int k = 1; k <= 13; ++k) treize += ";\\;a" + std::to_string(k);
    r = reconnait(treize);
    EXPECT_EQ(r.arguments[12].texte(), "a12");
    EXPECT_EQ(r.ligneMajuscules.texte(), "a13");

    for (const char* faux : {";\\;", ";\\;abc", ";\\;-5", ";\\;99999", ";\\;1e300"}) {
        r = reconnait(faux);
        EXPECT_EQ(r.numeroPhrase, 0) << faux;
        EXPECT_EQ(r.erreur, 0) << faux;
    }
}

TEST_F(ReconnaissanceTest, ArgumentsJoints) {
    TphraseAnalysee r;
    r.nombreArguments = 4;
    r.arguments[1] = "a;b";
    r.arguments[2] = "c;d";
    r.arguments[4] = "e";
    joindreArgumentsLigne(r);
    EXPECT_EQ(r.argumentsJoints.texte(), "a\xFF" "b;c,d;e");

    r.nombreArguments = 0;
    r.argumentsJoints = "inchangé";
    joindreArgumentsLigne(r);
    EXPECT_EQ(r.argumentsJoints.texte(), "inchangé");

    r = reconnait("M milieu du segment [AB]");
    EXPECT_EQ(r.argumentsJoints.texte(), "[AB];M");
}

TEST(NormaliseEspacesLigne, Cas) {
    const struct {
        const char* avant;
        const char* apres;
    } cas[] = {
        {"", ""},
        {"   ", ""},
        {"  a   b  ", "a b"},
        {"a : b , c # 1 = d", "a:b,c#1=d"},
        {"a :  :  b", "a::b"},
        {"x  ;  y", "x ; y"},
        {"\ta\t", "\ta\t"},  // only code 32 is a blank
    };
    for (const auto& c : cas) {
        Chaine255 t(c.avant);
        normaliseEspacesLigne(t);
        EXPECT_EQ(t.texte(), c.apres) << '"' << c.avant << '"';
    }
}

std::string fragment(const TmodelePhrase& m, int f) {
    return m.texteModele.texte().substr(m.debutsFragments[f] - 1u, m.longueursFragments[f]);
}

TEST(AnalyseModele, ExemplesEtMarquesAnormales) {
    TmodelePhrase m;
    m.texteModele = "#3 cercle de centre #1 passant par #2";
    analyseModele(m);
    EXPECT_EQ(m.texteModele.texte(), "\\CERCLE DE CENTRE\\PASSANT PAR\\");
    ASSERT_EQ(m.nombreArgumentsModele, 3);
    EXPECT_EQ(m.chiffresArguments[1], 3);
    EXPECT_EQ(m.chiffresArguments[2], 1);
    EXPECT_EQ(m.chiffresArguments[3], 2);
    ASSERT_EQ(m.nombreFragments, 2);
    EXPECT_EQ(fragment(m, 1), "CERCLE DE CENTRE");
    EXPECT_EQ(fragment(m, 2), "PASSANT PAR");
    EXPECT_EQ(m.fragmentLePlusLong, 1);

    m.texteModele = "Position de Vovi: Xmin: #1, Xmax: #2, Ymax: #3";
    analyseModele(m);
    EXPECT_EQ(m.texteModele.texte(), "POSITION DE VOVI:XMIN:\\,XMAX:\\,YMAX:\\");
    ASSERT_EQ(m.nombreFragments, 3);
    EXPECT_EQ(fragment(m, 1), "POSITION DE VOVI:XMIN:");
    EXPECT_EQ(fragment(m, 2), ",XMAX:");
    EXPECT_EQ(fragment(m, 3), ",YMAX:");

    // Ties go to the later fragment.
    m.texteModele = "ab #1 cd";
    analyseModele(m);
    EXPECT_EQ(m.fragmentLePlusLong, 2);

    m.texteModele = "Fin de la figure";
    analyseModele(m);
    EXPECT_EQ(m.nombreArgumentsModele, 0);
    ASSERT_EQ(m.nombreFragments, 1);
    EXPECT_EQ(fragment(m, 1), "FIN DE LA FIGURE");

    // "#" without a digit 1..9 is a literal; a tenth placeholder too.
    m.texteModele = "n# #0 x #1";
    analyseModele(m);
    EXPECT_EQ(m.nombreArgumentsModele, 1);
    EXPECT_EQ(m.texteModele.texte(), "N##0 X\\");
    m.texteModele = "#1a#2b#3c#4d#5e#6f#7g#8h#9i#1";
    analyseModele(m);
    EXPECT_EQ(m.nombreArgumentsModele, 9);
    EXPECT_EQ(m.nombreFragments, 9);
    EXPECT_EQ(fragment(m, 9), "I#1");

    // Adjacent placeholders leave an empty fragment, which nothing matches.
    m.texteModele = "#1#2 x";
    analyseModele(m);
    EXPECT_EQ(m.nombreFragments, 2);
    EXPECT_EQ(m.longueursFragments[1], 0);
    TphraseAnalysee l;
    l.ligne = "a b x";
    initialiseLigneAnalyse(l);
    l.controleParentheses = 1;
    EXPECT_FALSE(apparieModele(l, m));
    m.texteModele = "#1";
    analyseModele(m);
    EXPECT_EQ(m.nombreFragments, 0);
    EXPECT_FALSE(apparieModele(l, m));
}

// A template made from a prototype title, matched directly as the prototype
// call does.
TEST(ApparieModele, ModeleHorsCatalogue) {
    TmodelePhrase m;
    m.texteModele = "#3 milieu de #1 et #2 (proto)";
    analyseModele(m);
    TphraseAnalysee l;
    l.ligne = "K milieu de A et B (proto)";
    initialiseLigneAnalyse(l);
    l.controleParentheses = 1;
    ASSERT_TRUE(apparieModele(l, m));
    EXPECT_EQ(l.nombreArguments, 3);
    EXPECT_EQ(l.arguments[3].texte(), "K");
    EXPECT_EQ(l.arguments[1].texte(), "A");
    EXPECT_EQ(l.arguments[2].texte(), "B");

    l.ligne = "K milieu de A et B (proto) de plus";
    initialiseLigneAnalyse(l);
    EXPECT_FALSE(apparieModele(l, m));
    EXPECT_EQ(l.nombreArguments, 3);
}

// --------------------------------------------------------- every template

struct Jumeaux {
    TnumeroPhrase bas, haut;
};

// Identical templates of each catalogue (after normalisation).
const std::map<TcodeLangue, std::vector<Jumeaux>> jumeauxParLangue = {
    {1, {{2006, 2292}, {2007, 2320}}},
    {2, {{2006, 2292}, {2007, 2320}, {2051, 2376}, {2362, 2375}}},
    {3, {{2006, 2292}, {2007, 2320}, {2044, 2374}, {2051, 2376}, {2362, 2375}}},
    {4, {{2006, 2292}, {2007, 2320}, {2044, 2374}, {2051, 2376}, {2362, 2375}}},
};

bool ligneDeTest(std::string_view texte) {
    Chaine255 t(texte), m;
    normaliseEspacesLigne(t);
    majuscules(t, m);
    return m.vue().find("TESTE") != std::string_view::npos || m.vue().find("TEST:") != std::string_view::npos;
}

bool dansLaPlageDeTest(TnumeroPhrase n) { return n >= premierModeleTest && n <= dernierModeleTest; }

// The number a line written from template n is read back as: n, or its twin
// that the range of the line reaches first. A number without text reads as
// the default text, whose first holder is 2252.
TnumeroPhrase numeroAttendu(TcodeLangue langue, TnumeroPhrase n, std::string_view texte, std::string_view defaut) {
    if (texte == defaut) return 2252;
    const bool test = ligneDeTest(texte);
    for (const Jumeaux& j : jumeauxParLangue.at(langue)) {
        if (n != j.bas && n != j.haut) continue;
        if (test) return dansLaPlageDeTest(j.bas) ? j.bas : j.haut;
        return j.bas;
    }
    return n;
}

// Sample argument of slot d: short, balanced, and holding none of the
// templates' literal fragments.
std::string argumentExemple(int d) { return "Q" + std::to_string(d) + "z"; }

TEST_F(ReconnaissanceTest, ChaqueModeleDeChaqueLangueSeRelit) {
    for (TcodeLangue langue : {1, 2, 3, 4}) {
        installeLangueProvisoire(langue);
        const std::string defaut = textePhraseDeLangue(langue, 65535);
        for (TnumeroPhrase n = premierModele; n <= dernierModele; ++n) {
            const std::string modele = textePhraseDeNumero(n);
            std::string ligne;
            std::vector<int> chiffres;
            for (std::size_t i = 0; i < modele.size(); ++i) {
                if (modele[i] == '#' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
                    chiffres.push_back(modele[i + 1] - '0');
                    ligne += argumentExemple(modele[i + 1] - '0');
                    ++i;
                } else {
                    ligne += modele[i];
                }
            }
            SCOPED_TRACE("language " + std::to_string(langue) + ", phrase " + std::to_string(n) + ": " + ligne);
            const TnumeroPhrase attendu = numeroAttendu(langue, n, modele, defaut);
            TphraseAnalysee r = reconnait(ligne);
            ASSERT_EQ(r.erreur, 0);
            EXPECT_EQ(r.numeroPhrase, attendu);
            if (r.numeroPhrase != attendu) continue;
            if (attendu == n) {
                EXPECT_EQ(r.nombreArguments, chiffres.size());
                for (int d : chiffres) EXPECT_EQ(r.arguments[d].texte(), argumentExemple(d)) << "slot " << d;
            }

            // The coded form reads back without matching.
            Chaine255 codee;
            ecritLigneCodee(r, codee);
            TphraseAnalysee relue = reconnait(codee.vue());
            EXPECT_EQ(relue.numeroPhrase, r.numeroPhrase);
            for (int k = 1; k <= r.nombreArguments; ++k)
                EXPECT_EQ(relue.arguments[k].texte(), r.arguments[k].texte()) << "slot " << k;
        }
        desinstalleLangueProvisoire();
    }
}

// Lines made from the templates and then damaged: bytes dropped, doubled or
// replaced by any byte (separators, 255, 0xB6, NUL included), the line cut or
// run past 255 characters. Every one ends in a phrase of the catalogue or in
// 600, and what is found reads back from its coded form.
TEST_F(ReconnaissanceTest, LignesAbimeesSansDommage) {
    fixeGraineHasard(20261214);
    for (TcodeLangue langue : {1, 2, 3, 4}) {
        installeLangueProvisoire(langue);
        int trouvees = 0;
        for (int essai = 0; essai < 600; ++essai) {
            const auto n = static_cast<TnumeroPhrase>(premierModele + hasardEntier(dernierModele - premierModele + 1));
            std::string ligne = textePhraseDeNumero(n);
            for (char& c : ligne)
                if (c == '#') c = static_cast<char>('A' + hasardEntier(26));
            for (int abime = 1 + hasardEntier(4); abime > 0 && !ligne.empty(); --abime) {
                const auto pos = static_cast<std::size_t>(hasardEntier(static_cast<std::int32_t>(ligne.size())));
                switch (hasardEntier(5)) {
                    case 0: ligne.erase(pos, 1); break;
                    case 1: ligne.insert(pos, 1, ligne[pos]); break;
                    case 2: ligne[pos] = static_cast<char>(hasardEntier(256)); break;
                    case 3: ligne.resize(pos); break;
                    default: ligne.append(static_cast<std::size_t>(hasardEntier(300)), ",;(#"[hasardEntier(4)]); break;
                }
            }
            SCOPED_TRACE("language " + std::to_string(langue) + ", from " + std::to_string(n));
            TphraseAnalysee r = reconnait(ligne);
            if (r.erreur != 0) {
                EXPECT_EQ(r.erreur, phraseIncorrecte);
                continue;
            }
            ++trouvees;
            EXPECT_GE(r.numeroPhrase, premierModele);
            EXPECT_LE(r.numeroPhrase, dernierModele);
            EXPECT_LE(r.nombreArguments, maxArgumentsModele);
            Chaine255 codee;
            ecritLigneCodee(r, codee);
            EXPECT_EQ(reconnait(codee.vue()).numeroPhrase, r.numeroPhrase);
        }
        // Damage that spares the fragments still leaves a sentence to read.
        EXPECT_GT(trouvees, 60) << "language " << langue;
        desinstalleLangueProvisoire();
    }
}

// ------------------------------------------------------------- self-check

TEST_F(ReconnaissanceTest, OrdreDesModelesCorrectDansChaqueCatalogue) {
    for (TcodeLangue langue : {1, 2, 3, 4, 5}) {
        installeLangueProvisoire(langue);
        const auto paires = modelesMalOrdonnes();
        for (const auto& [j, i] : paires)
            ADD_FAILURE() << "language " << langue << ": " << j << " takes the lines of " << i;
        desinstalleLangueProvisoire();
    }
    // The check of a permanent change shows nothing either.
    appliqueLangue(3);
    EXPECT_EQ(verifieOrdreModeles(), 0);
    EXPECT_TRUE(ui.boites.empty());
}

TEST(ModeleAvaleModele, Cas) {
    const struct {
        const char* bas;
        const char* haut;
        bool avale;
    } cas[] = {
        // The shorter form numbered first takes the longer one's lines.
        {"#2 milieu de #1", "#3 milieu de #1 (unité #2)", true},
        {"#3 milieu de #1 (unité #2)", "#2 milieu de #1", false},
        // A template ending with a literal needs the line to end there.
        {"#1 point libre", "#2 point libre sur #1", false},
        {"Fin de la figure", "Fin de la figure et plus", false},
        {"Existence d'un objet #1, #2", "Existence d'un objet #1, #2", false},
        {"#2 cercle #1", "#2 droite #1", false},
        // A template beginning with a literal only takes a text beginning with it.
        {"droite #1", "#2 droite #1", false},
        {"droite #1", "droite #1 rouge #2", true},
    };
    for (const auto& c : cas) {
        TmodelePhrase bas, haut;
        bas.texteModele = c.bas;
        haut.texteModele = c.haut;
        analyseModele(bas);
        analyseModele(haut);
        EXPECT_EQ(modeleAvaleModele(bas, haut), c.avale) << c.bas << " / " << c.haut;
    }
}

// ------------------------------------------------------------------ keywords

TEST_F(ReconnaissanceTest, MotsClesFrancais) {
    const struct {
        const char* texte;
        TnumeroPhrase motCle;
    } cas[] = {
        {"gris foncé", 2382}, {"grisfoncé", 2382}, {"GRIS FONCé", 2382}, {"gris fonc", 2382},
        {"gris fonce", 0},    {"rouge", 2385},     {"ROUGE", 2385},      {"/ fenêtre", 2417},
        {"Aire de ", 2441},   {"red", 0},          {"", 0},              {"#1", 0},
    };
    for (const auto& c : cas) {
        Chaine255 cle;
        cleDeMotCle(c.texte, cle);
        EXPECT_EQ(numeroMotCle(tableAtomesMotsCles, cle), c.motCle) << c.texte;
    }
    Chaine255 longue(std::string(80, 'A'));
    EXPECT_EQ(numeroMotCle(tableAtomesMotsCles, longue), 0);
}

TEST_F(ReconnaissanceTest, SepareArgument) {
    Chaine255 texte("  rouge  ,x");
    Chaine80 element;
    TnumeroPhrase motCle = 1;
    separeArgument(texte, 255, element, motCle);
    EXPECT_EQ(element.texte(), "rouge");
    EXPECT_EQ(motCle, 2385);
    EXPECT_EQ(texte.texte(), "x");
    separeArgument(texte, 255, element, motCle);
    EXPECT_EQ(element.texte(), "x");
    EXPECT_EQ(motCle, 0);
    EXPECT_TRUE(texte.empty());

    texte = "grisfoncé, rouge";
    separeArgument(texte, 255, element, motCle);
    EXPECT_EQ(element.texte(), "grisfoncé");
    EXPECT_EQ(motCle, 2382);
    EXPECT_EQ(texte.texte(), " rouge");

    texte = std::string(100, 'y') + ",z";
    separeArgument(texte, 255, element, motCle);
    EXPECT_EQ(element.size(), 80u);
    EXPECT_EQ(texte.texte(), "z");

    texte.clear();
    separeArgument(texte, 255, element, motCle);
    EXPECT_TRUE(element.empty());
    EXPECT_EQ(motCle, 0);
}

TEST_F(ReconnaissanceTest, MotsClesSuiventLaLangue) {
    const auto numero = [](const char* texte) {
        Chaine255 cle;
        cleDeMotCle(texte, cle);
        return numeroMotCle(tableAtomesMotsCles, cle);
    };
    installeLangueProvisoire(2);
    EXPECT_EQ(numero("red"), 2385);
    EXPECT_EQ(numero("rouge"), 0);
    installeLangueProvisoire(4);
    // The border fill and the background fill read apart in Italian too.
    EXPECT_EQ(numero("riempito col colore del bordo"), 2403);
    EXPECT_EQ(numero("riempito col colore di fondo"), 2411);
    desinstalleLangueProvisoire();
    EXPECT_EQ(numero("rouge"), 2385);
    EXPECT_EQ(numero("red"), 0);

    // The same language again keeps its keywords; a table given back is made
    // anew by the next start, in the same language.
    appliqueLangue(1);
    appliqueLangue(1);
    EXPECT_EQ(numero("rouge"), 2385);
    arreteFXlangue();
    for (std::uint16_t atome : tableAtomesMotsCles) EXPECT_EQ(atome, 0);
    EXPECT_EQ(numero("rouge"), 0);
    demarreFXlangue();
    demarreFXlangueDiffere();
    EXPECT_EQ(numero("rouge"), 2385);
    EXPECT_EQ(numero("red"), 0);
}

// The table the keyword atoms live in: equal keys share a number, every
// addition is counted, a key never added is not found.
TEST(TableAtomes, AjoutsComptesEtRetour) {
    const Tatome a = ajouteAtome("ROUGE-ESSAI");
    ASSERT_NE(a, 0);
    EXPECT_GE(a, premierAtome);
    EXPECT_EQ(ajouteAtome("ROUGE-ESSAI"), a);
    EXPECT_EQ(trouveAtome("ROUGE-ESSAI"), a);
    EXPECT_EQ(nomAtome(a), "ROUGE-ESSAI");
    EXPECT_EQ(trouveAtome("rouge-essai"), 0) << "bytes are compared as they are";
    const Tatome b = ajouteAtome("VERT-ESSAI");
    EXPECT_NE(b, a);
    supprimeAtome(a);
    EXPECT_EQ(trouveAtome("ROUGE-ESSAI"), a) << "one addition is still held";
    supprimeAtome(a);
    EXPECT_EQ(trouveAtome("ROUGE-ESSAI"), 0);
    EXPECT_EQ(nomAtome(a), "");
    supprimeAtome(a);  // taken back once too often: ignored
    EXPECT_EQ(trouveAtome("VERT-ESSAI"), b);
    supprimeAtome(b);
    for (const std::string& rien : {std::string(), std::string(256, 'K'), std::string("#1")})
        EXPECT_EQ(trouveAtome(rien), 0);
    EXPECT_EQ(ajouteAtome(""), 0);
    EXPECT_EQ(ajouteAtome(std::string(256, 'K')), 0);
    supprimeAtome(0);
    supprimeAtome(1);
}

}  // namespace
}  // namespace flatfig
