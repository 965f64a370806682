// Property tests asked by a host through flatfig.dll: every test phrase
// answered over fixture figures in French and English, with the boxes a
// rejected word or an unrecognised phrase shows, and the figure left as it
// was (temporary calculations gone, values back after the random trials).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "test/support/FixturesFigures.h"
#include "test/support/HoteDll.h"
#include "test/support/NomPartage.h"
#include "test/support/RepondeurBoites.h"

namespace {

constexpr double valeurAbsente = 2.430733063294;
const std::string titreNonReconnue = "Phrase de test non reconnue";
const std::string titreErreur = "ERREUR";
const std::string titreErreurAnglais = "ERROR";

// One phrase, its answer, and the caption of the box it shows ("" for none).
struct CasTest {
    const char* phrase;
    std::uint8_t reponse;
    std::string boite = "";
};

class Proprietes : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        teste = EXPORT_DE(dll, FXTestParTexte);
        valeur = EXPORT_DE(dll, FXValeurScalaireDouble);
        valide = EXPORT_DE(dll, FXObjetValide);
        executeTexte = EXPORT_DE(dll, FXExecuterTexte);
        langue = EXPORT_DE(dll, FXVXChangeLangue);
        repeint = EXPORT_DE(dll, FXRepeintFigure);
        ASSERT_TRUE(cree && detruit && teste && valeur && valide && executeTexte && langue && repeint);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        langue("FR");
        tests::pompeMessages();
    }
    std::int16_t figure(const char* fixture) {
        const std::string texte = tests::litFixture(fixture);
        EXPECT_FALSE(texte.empty()) << fixture;
        const std::int16_t n = cree(hote.hwnd(), nullptr, texte.c_str(), "");
        EXPECT_NE(n, 0);
        vivantes.push_back(n);
        // The start-up line that puts x at 1 (and E on A) runs once the host
        // has painted the figure.
        repeint(n, nullptr);
        EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return valeur(n, "x") == 1.0; }, 5000)) << fixture;
        // The library swallows the first error report after it loads: one
        // rejected word spends that silence, so the table sees every box.
        tests::RepondeurBoites r(IDOK);
        teste(n, "Existence de A de genre ?");
        return n;
    }
    // Each phrase of the table in figure n, with the box it shows answered.
    void verifie(std::int16_t n, const std::vector<CasTest>& cas) {
        for (const CasTest& c : cas) {
            tests::RepondeurBoites r(IDOK, 3);
            const std::uint8_t reponse = teste(n, c.phrase);
            EXPECT_EQ(reponse, c.reponse) << c.phrase << " answered " << static_cast<int>(reponse);
            if (c.boite.empty()) {
                EXPECT_EQ(r.nombreReponses(), 0) << c.phrase << ": " << (r.aRepondu() ? r.titres()[0] : "");
            } else {
                ASSERT_EQ(r.nombreReponses(), 1) << c.phrase;
                EXPECT_EQ(r.titres()[0], c.boite) << c.phrase;
            }
        }
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> vivantes;
    decltype(&FXCreeFigEtRenvoieNumero) cree = nullptr;
    decltype(&FXDetruitFigure) detruit = nullptr;
    decltype(&FXTestParTexte) teste = nullptr;
    decltype(&FXValeurScalaireDouble) valeur = nullptr;
    decltype(&FXObjetValide) valide = nullptr;
    decltype(&FXExecuterTexte) executeTexte = nullptr;
    decltype(&FXVXChangeLangue) langue = nullptr;
    decltype(&FXRepeintFigure) repeint = nullptr;
};

// In the French fixture: E = (x, x + 1) with x free at 1 lies on A (and U is a
// fixed point on A), so what holds of E holds now only; M is a free point on
// s; K is the intersection of two parallel lines, undefined; y = 2x; k
// and r = sqrt(x-100) depend on no free object, r is undefined; f and g are
// the same function written twice, u and w the same sequence.
TEST_F(Proprietes, PhrasesFrancaises) {
    const std::int16_t n = figure("proprietes-fr.txt");
    ASSERT_NE(n, 0);
    verifie(n, {
        // kinds, antecedents, constructions, existence
        {"Existence de A de genre point", 0},
        {"Existence de A de genre Point", 0},
        {"Existence de A de genre droite", '8'},
        {"Existence de A de genre avec", '2', titreErreur},
        {"Existence de zz de genre point", '3'},
        {"Existence d'un objet I ayant A parmi ses ant\xE9" "c\xE9" "dents", 0},
        {"Existence d'un objet I ayant C parmi ses ant\xE9" "c\xE9" "dents", '7'},
        {"Existence d'un objet I ayant zz parmi ses ant\xE9" "c\xE9" "dents", '3'},
        {"Existence d'un objet I, milieu", 0},
        {"Existence d'un objet I, orthocentre", '8'},
        {"Existence d'un objet I, bidule", '2', titreErreur},
        {"Existence d'un objet I", 0},
        {"Existence d'un objet zz", '3'},
        // functions and sequences
        {"Egalit\xE9 des valeurs des fonctions f et g sur 0,3 (tol\xE9rance: 1)", 0},
        {"Egalit\xE9 des valeurs des fonctions f et g sur 0,3", 0},
        {"Egalit\xE9 des fonctions f et g sur 0,3 (tol\xE9rance: 1)", 0},
        {"Egalit\xE9 des fonctions f et g sur 0,3", 0},
        {"Egalit\xE9 des fonctions f et y sur 0,3", '2', titreErreur},
        {"Egalit\xE9 des fonctions zz et g sur 0,3", '3'},
        {"Egalit\xE9 des fonctions f et g sur 0,r", '2', titreErreur},
        // values and expressions
        {"Egalit\xE9 des valeurs de y et 2 (tol\xE9rance: 1)", 0},
        {"Egalit\xE9 des valeurs de y et 2", 0},
        {"Egalit\xE9 des valeurs de y et 3", '4'},
        {"Egalit\xE9 des valeurs de r et y", '='},
        {"Egalit\xE9 des valeurs de y et r", '>'},
        {"Egalit\xE9 de y et 2*x (tol\xE9rance: 1)", 0},
        {"Egalit\xE9 de y et 2*x (tol\xE9rance: 0.4)", '2', titreErreur},
        {"Egalit\xE9 de y et 2*x (tol\xE9rance: 100.6)", '2', titreErreur},
        {"Egalit\xE9 de y et 2*x (tol\xE9rance: 100)", 0},
        // A tolerance is rounded half to even: 1.5 gives 2 (0.02), 2.5 gives 2 as well.
        {"Egalit\xE9 des valeurs de y et 2.015 (tol\xE9rance: 1.5)", 0},
        {"Egalit\xE9 des valeurs de y et 2.015 (tol\xE9rance: 1)", '4'},
        {"Egalit\xE9 des valeurs de y et 2.025 (tol\xE9rance: 2.5)", '4'},
        {"Egalit\xE9 des valeurs de y et 2.025 (tol\xE9rance: 3)", 0},
        {"Egalit\xE9 de y et 2", '5'},
        {"Egalit\xE9 de 2 et 1+1", 0},
        {"Egalit\xE9 de A et U", 0},
        {"Egalit\xE9 de A et E", '5'},
        {"Egalit\xE9 de A et y", '4'},
        {"Egalit\xE9 de vec(v) et vec(A,B)", 0},
        // points on objects
        {"Valeur du point M sur valeur de [AB] (tol\xE9rance: 1)", 0},
        {"Valeur du point K sur valeur de d", '6'},
        {"Valeur du point B sur valeur de d", '4'},
        {"Point M sur [AB] (tol\xE9rance: 1)", 0},
        {"Point E sur d", '5'},
        {"Point M sur [AB]", 0},
        // A segment is named by its two end points: its own name is refused
        // as an argument, and the property then does not hold.
        {"Point M sur s", '4'},
        {"Point B sur d", '4'},
        {"Point y sur s", '2', titreErreur},
        {"Point A sur y", '2', titreErreur},
        {"Point zz sur s", '3'},
        // parallel and orthogonal lines
        {"Parall\xE9lisme des valeurs des droites p et d2 (tol\xE9rance: 1)", 0},
        {"Parall\xE9lisme des valeurs des droites e et (AB)", 0},
        {"Parall\xE9lisme des droites p et d2 (tol\xE9rance: 1)", 0},
        {"Parall\xE9lisme des droites e et (AB)", '5'},
        {"Parall\xE9lisme des droites d et d2", '4'},
        {"Parall\xE9lisme des droites d et s", '2', titreErreur},
        {"Orthogonalit\xE9 des valeurs des droites q et d2 (tol\xE9rance: 1)", 0},
        {"Orthogonalit\xE9 des valeurs des droites d et (AB)", 0},
        {"Orthogonalit\xE9 des droites q et d2 (tol\xE9rance: 1)", 0},
        {"Orthogonalit\xE9 des droites d et e", '5'},
        // another object of the same kind
        {"Teste existence d'un objet de valeur \xE9gale \xE0 la valeur de A (tol\xE9rance: 1)", 0},
        {"Teste existence d'un objet de valeur \xE9gale \xE0 la valeur de B", '4'},
        {"Teste existence d'un objet \xE9gal \xE0 A (tol\xE9rance: 1)", 0},
        {"Teste existence d'un objet \xE9gal \xE0 E", '5'},
        {"Teste existence d'un objet \xE9gal \xE0 zz", '3'},
        {"Teste existence d'un objet \xE9gal \xE0 c", '3'},  // the only circle
        // the "Teste" forms
        {"Teste existence d'un objet A de genre point", 0},
        {"Teste existence d'un objet I ayant A parmi ses ant\xE9" "c\xE9" "dents", 0},
        {"Teste existence d'un objet I, milieu", 0},
        {"Teste existence d'un objet zz", '3'},
        {"Teste A et B ont les m\xEAmes ant\xE9" "c\xE9" "dents directs", 0},
        {"Teste A et I ont les m\xEAmes ant\xE9" "c\xE9" "dents directs", '4'},
        {"Teste \xE9galit\xE9 des valeurs des fonctions f et g sur 0,3 (tol\xE9rance: 1)", 0},
        {"Teste \xE9galit\xE9 des valeurs des fonctions f et g sur 0,3", 0},
        {"Teste \xE9galit\xE9 des fonctions f et g sur 0,3 (tol\xE9rance: 1)", 0},
        {"Teste \xE9galit\xE9 des fonctions f et g sur 0,3", 0},
        {"Teste \xE9galit\xE9 des valeurs des suites u et w sur 0,10 (tol\xE9rance: 1)", 0},
        {"Teste \xE9galit\xE9 des valeurs des suites u et w sur 0,3.2", '?'},
        {"Teste \xE9galit\xE9 des suites u et w sur 0,10 (tol\xE9rance: 1)", 0},
        {"Teste \xE9galit\xE9 des suites u et w sur 0,10", 0},
        {"Teste \xE9galit\xE9 des ensembles [1,2] et [1,2] (tol\xE9rance: 1)", 0},
        {"Teste \xE9galit\xE9 des ensembles [0,1]U[1,2] et [0,2]", 0},
        {"Teste \xE9galit\xE9 des ensembles abc et [1,2]", 71},
        {"Teste \xE9galit\xE9 des ensembles [0,1] et {", 72},
        {"Teste \xE9galit\xE9 des ensembles [1,2[ et [1,2]", 73},
        {"Teste \xE9galit\xE9 des ensembles [1,2] et [1,2[", 74},
        {"Teste \xE9galit\xE9 des ensembles [1,2[ et ]1,2]", 75},
        {"Teste \xE9galit\xE9 des ensembles [0,1] et [0,2]", 76},
        {"Teste \xE9galit\xE9 des ensembles [0,2] et [0,1]", 77},
        {"Teste \xE9galit\xE9 des ensembles [0,1] et [2,3]", 78},
        {"Teste \xE9galit\xE9 des ensembles [0,1] et [0,1.04] (tol\xE9rance: 5)", 0},
        {"Teste \xE9galit\xE9 des ensembles [0,1] et [0,1.04]", 76},
        {"Teste \xE9galit\xE9 des valeurs de y et 2 (tol\xE9rance: 1)", 0},
        {"Teste \xE9galit\xE9 des valeurs de y et 2", 0},
        {"Teste \xE9galit\xE9 de y et 2*x (tol\xE9rance: 1)", 0},
        {"Teste \xE9galit\xE9 de y et 2", '5'},
        {"Teste abc est une partie de R", 71},
        {"Teste [1,2] est une partie de R", 0},
        {"Teste [0,1]U[1,2] est une partie de R", 79},
        {"Teste 2*x+1 est une expression alg\xE9" "brique", 0},
        {"Teste vec(v) est une expression alg\xE9" "brique", '8'},
        {"Teste 2*vec(v)+vec(A,B) est une expression vectorielle", 0},
        {"Teste valeur de y inf\xE9rieure \xE0 valeur de 5", 0},
        {"Teste valeur de r inf\xE9rieure \xE0 valeur de 5", 0},
        {"Teste y inf\xE9rieur \xE0 5", '5'},
        {"Teste k inf\xE9rieur \xE0 5", 0},
        {"Teste 6 inf\xE9rieur \xE0 k", '4'},
        {"Teste A inf\xE9rieur \xE0 5", '8'},
        {"Teste valeur du point M sur valeur de [AB] (tol\xE9rance: 1)", 0},
        {"Teste valeur du point K sur valeur de d", '6'},
        {"Teste point M sur [AB] (tol\xE9rance: 1)", 0},
        {"Teste point E sur d", '5'},
        {"Teste parall\xE9lisme des valeurs des droites p et d2 (tol\xE9rance: 1)", 0},
        {"Teste parall\xE9lisme des valeurs des droites d et d2", '4'},
        {"Teste parall\xE9lisme des droites p et d2 (tol\xE9rance: 1)", 0},
        {"Teste parall\xE9lisme des droites e et (AB)", '5'},
        {"Teste orthogonalit\xE9 des valeurs des droites q et d2 (tol\xE9rance: 1)", 0},
        {"Teste orthogonalit\xE9 des valeurs des droites d et d2", '4'},
        {"Teste orthogonalit\xE9 des droites q et d2 (tol\xE9rance: 1)", 0},
        {"Teste orthogonalit\xE9 des droites d et e", '5'},
        {"Teste y a des ant\xE9" "c\xE9" "dents variables", 0},
        {"Teste k a des ant\xE9" "c\xE9" "dents variables", '9'},
        {"Teste y variable", 0},
        {"Teste k variable", '9'},
        {"Teste r variable", '9'},
        {"Teste zz variable", '3'},
        // not test phrases
        {"Bonjour", '2', titreNonReconnue},
        {"A point libre", '2', titreNonReconnue},
        {"Test: y variable", '2', titreNonReconnue},
    });
}

TEST_F(Proprietes, PhrasesAnglaises) {
    langue("EN");
    const std::int16_t n = figure("proprietes-en.txt");
    ASSERT_NE(n, 0);
    verifie(n, {
        {"Test: existence of an object A genus point", 0},
        {"Test: existence of an object A genus line", '8'},
        {"Test: existence of an object A genus with", '2', titreErreurAnglais},
        {"Test: existence of an object I, midpoint", 0},
        {"Test: existence of an object zz", '3'},
        {"Test: equality of y and 2*x", 0},
        {"Test: equality of y and 2", '5'},
        {"Test: equality of the values of y and 2", 0},
        {"Test: point E on d", '5'},
        {"Test: value of point K on value of d", '6'},
        {"Test: parallelism of lines p and d2", 0},
        {"Test: parallelism of lines e and (AB)", '5'},
        {"Test: y variable", 0},
        {"Test: k variable", '9'},
        {"Test: abc is a subset of R", 71},
        // French phrases are not read while English is current.
        {"Teste y variable", '2', titreNonReconnue},
    });
}

TEST_F(Proprietes, FigureInexistanteSansMessage) {
    const std::int16_t n = figure("proprietes-fr.txt");
    ASSERT_EQ(n, 1);
    for (std::int16_t numero : {0, 2, 64, 65, -1}) {
        tests::RepondeurBoites r(IDOK);
        EXPECT_EQ(teste(numero, "Teste y variable"), '3') << numero;
        EXPECT_FALSE(r.aRepondu()) << numero;
    }
    EXPECT_EQ(teste(n, "Teste y variable"), 0);
}

TEST_F(Proprietes, FigureLaisseeCommeAvant) {
    const std::int16_t n = figure("proprietes-fr.txt");
    ASSERT_NE(n, 0);
    const char* const noms[] = {"x", "y", "r", "k"};
    std::vector<double> avant;
    for (const char* nom : noms) avant.push_back(valeur(n, nom));
    const auto texteFigure = EXPORT_DE(dll, FXTexteFigure);
    ASSERT_TRUE(texteFigure);
    const auto texte = [&] {
        std::string t(static_cast<std::size_t>(texteFigure(n, nullptr)) + 1, '\0');
        t.resize(static_cast<std::size_t>(texteFigure(n, t.data())));
        return t;
    };
    const std::string texteAvant = texte();
    ASSERT_FALSE(texteAvant.empty());
    const std::vector<CasTest> cas = {
        {"Egalit\xE9 de 2 et 1+1", 0},
        {"Egalit\xE9 de vec(A,B)+vec(i) et vec(v)+vec(i)", 0},
        {"Teste y inf\xE9rieur \xE0 2*x+1", 0},
        {"Egalit\xE9 de y et 2", '5'},
        {"Teste y variable", 0},
        {"Point E sur d", '5'},
    };
    verifie(n, cas);
    // The calculations made for the expressions are gone, and what the
    // trials moved is back.
    for (const char* nom : {"Z0", "Z1", "vec(Z0)", "vec(Z1)"}) EXPECT_EQ(valide(n, nom), 0) << nom;
    for (std::size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(valeur(n, noms[i]), avant[i]) << noms[i];
    EXPECT_EQ(texte(), texteAvant) << "the figure text is the one before the tests";
    // A later object takes the first free calculation name as its own.
    executeTexte(n, "Z0 = 7");
    EXPECT_EQ(valeur(n, "Z0"), 7.0);
    EXPECT_EQ(teste(n, "Egalit\xE9 de Z0 et 3+4"), 0);
    EXPECT_EQ(valide(n, "Z1"), 0);
}

TEST_F(Proprietes, LigneDeTestParmiLesLignesDeLHote) {
    // A test line runs as a line of the figure: only its error shows, and
    // the lines after it run.
    const std::int16_t n = figure("proprietes-fr.txt");
    ASSERT_NE(n, 0);
    const auto lignes = EXPORT_DE(dll, FXExecuteLigneFig);
    ASSERT_TRUE(lignes);
    tests::RepondeurBoites r(IDOK, 3);
    lignes(n, "Existence de A de genre avec\r\nEgalit\xE9 de y et 2\r\nm = 5");
    ASSERT_EQ(r.nombreReponses(), 1);
    EXPECT_EQ(r.titres()[0], titreErreur);
    EXPECT_EQ(r.textes()[0], "Mot non reconnu: avec");
    EXPECT_EQ(valeur(n, "m"), 5.0);
    EXPECT_EQ(valeur(n, "y"), 2.0);
}

TEST_F(Proprietes, EssaisDansUnTexteAppliqueAvecRetour) {
    // A figure text applied by the host is rolled back when a line fails; the
    // trials of a test line inside it keep that rollback whole.
    const std::int16_t n = figure("proprietes-fr.txt");
    ASSERT_NE(n, 0);
    {
        tests::RepondeurBoites r(IDOK, 5);
        executeTexte(n, "Figure Flatfig\r\nx2 r\xE9" "el libre\r\nTeste x2 variable\r\n"
                        "Egalit\xE9 de x2 et 1\r\nligne fausse\r\n");
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_EQ(valeur(n, "y"), 2.0) << "the figure from before the text is back";
    EXPECT_EQ(valeur(n, "x2"), valeurAbsente);
    EXPECT_EQ(teste(n, "Egalit\xE9 de y et 2"), '5');
}

TEST_F(Proprietes, FigurePleine) {
    std::string texte = "Figure Flatfig\r\n";
    // 8 built-in objects and 244 reals: the figure holds 252 objects.
    for (int i = 1; i <= 244; ++i) texte += "n" + std::to_string(i) + " = " + std::to_string(i) + "\r\n";
    const std::int16_t n = cree(hote.hwnd(), nullptr, texte.c_str(), "");
    ASSERT_NE(n, 0);
    vivantes.push_back(n);
    ASSERT_EQ(valeur(n, "n244"), 244.0);
    verifie(n, {
        {"Egalit\xE9 de 2 et 1+1", '3'},
        {"Egalit\xE9 de n2 et 1+1", '3'},
        {"Egalit\xE9 de n2 et n2", 0},
        {"Teste existence d'un objet de valeur \xE9gale \xE0 la valeur de n3", '4'},
    });
}

// The predicates as a host sees them: a point at the centre of an arc is not
// on it (it has no angle around the centre), the ends are; polygons are
// compared by their drawn vertices, cyclically and in either direction.
TEST_F(Proprietes, PointsSurUnArcEtPolygones) {
    const std::int16_t n = figure("proprietes-fr.txt");
    ASSERT_NE(n, 0);
    const auto lignes = EXPORT_DE(dll, FXExecuteLigneFig);
    ASSERT_TRUE(lignes);
    lignes(n, "D point de coordonn\xE9" "es (5,6) dans le rep\xE8re Vovi\r\n"
              "G point de coordonn\xE9" "es (-3,2) dans le rep\xE8re Vovi\r\n"
              "T1 polygone ABC\r\nT2 polygone CBA\r\nT3 polygone BCA\r\nT4 polygone ABDC");
    repeint(n, nullptr);
    ASSERT_EQ(valide(n, "T4"), 1);
    verifie(n, {
        // ar runs counterclockwise from B to C around A.
        {"Point A sur ar", '4'},
        {"Point B sur ar", 0},
        {"Point C sur ar", 0},
        {"Point G sur ar", '4'},
        {"Egalit\xE9 de T1 et T2", 0},
        {"Egalit\xE9 de T1 et T3", 0},
        {"Egalit\xE9 de T1 et T4", '4'},
    });
}

// A test leaves the figure as it found it: a figure that imports its free
// real still shares it after a trial test whose arguments are refused (two
// functions compared without an interval) and after tests that move it,
// and the display zone it set keeps its height, and its line in the figure
// text, after tests that made and deleted temporary calculations in a
// figure with no display.
TEST_F(Proprietes, PartageEtZoneDesAffichagesGardes) {
    const std::int16_t n = cree(hote.hwnd(), nullptr,
                                "Figure Flatfig\r\nk r\xE9" "el libre\r\nObjet libre k, param\xE8" "tre: 1\r\n"
                                "f fonction: t|->t*t\r\ng fonction: t|->t*t+1\r\n"
                                "Importation active\r\nHauteur de la zone des affichages: 60\r\n",
                                "");
    ASSERT_NE(n, 0);
    vivantes.push_back(n);
    const commun::TtableDesVariablesPartagees* partage =
        commun::depuisHote(EXPORT_DE(dll, FXTableDesVariablesPartagees)());
    ASSERT_NE(partage, nullptr);
    const auto partageK = [&] { return tests::nomPartage(*partage, "k"); };
    ASSERT_TRUE(partageK());
    const auto texteFigure = EXPORT_DE(dll, FXTexteFigure);
    const auto texte = [&] {
        std::string t(static_cast<std::size_t>(texteFigure(n, nullptr)) + 1, '\0');
        t.resize(static_cast<std::size_t>(texteFigure(n, t.data())));
        return t;
    };
    const std::string avant = texte();
    ASSERT_NE(avant.find("Hauteur de la zone des affichages: 60"), std::string::npos);
    const std::vector<CasTest> cas = {
        {"Teste existence d'un objet \xE9gal \xE0 f", '4'},
        {"Egalit\xE9 de f et g", '4'},
        {"Egalit\xE9 de 1 et 1", 0},
        {"Egalit\xE9 de k et 2-1", '5'},
        {"Teste k variable", 0},
    };
    for (const CasTest& c : cas) {
        verifie(n, {c});
        EXPECT_TRUE(partageK()) << c.phrase;
        EXPECT_EQ(texte(), avant) << c.phrase;
    }
}

}  // namespace
