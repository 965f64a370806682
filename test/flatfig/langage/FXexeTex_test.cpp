// The figure-text interpreter on small texts: objects installed with their
// values, the end of the figure and the comment part, kept lines and
// start-up commands put aside and run later, live commands and queries,
// line numbers and long lines, texts of other languages, the trial of a text
// and the template texts of new figures.
#include "flatfig/langage/FXexeTex.h"

#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {

using namespace commun;
namespace {

constexpr double precision = 1e-12;
constexpr std::int32_t numeroEssai = 3;

// The test lines the reader handed back, in order, with the number of
// objects the figure held when each came.
struct LigneTest {
    int objetsDefinis;
    std::string phrase;
};
std::vector<LigneTest> lignesTest;

const char* const enTete = "Figure Flatfig\r\nNuméro de version: 2\r\n";
const char* const pointsAB =
    "A point de coordonnées (1,2) dans le repère Vovi\r\n"
    "B point de coordonnées (5,-4) dans le repère Vovi\r\n";

class ExeTexTest : public ::testing::Test {
protected:
    void SetUp() override {
        f->numeroFigure = numeroEssai;
        tests::pretePlace(numeroEssai, f.get());
        lignesTest.clear();
        ui.boites.clear();
    }
    void TearDown() override { tests::reprendPlace(numeroEssai); }

    // Installed as a file is, step by step, the test lines collected; the
    // text must come back unchanged.
    int installe(const std::string& texte) {
        std::string copie = texte;
        executionImmediate = false;
        int r = 0;
        {
            TlecteurTexteFigure lecteur(*f, copie.data());
            while (lecteur.avance()) lignesTest.push_back({f->nombreObjets, lecteur.ligneTest().texte()});
            r = lecteur.resultat();
        }
        executionImmediate = true;
        EXPECT_EQ(copie, texte) << "the text is given back as it came";
        return r;
    }
    int numero(const char* nom) const { return chercheObjetParNomEcrit(*f, nom); }
    // The text a point shows in place of its name.
    std::string substitut(const char* nom) const {
        Chaine80 texte;
        secondMotNomObjet(*f, numero(nom), texte);
        return texte.texte();
    }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    std::unique_ptr<TfigureFlatfig> f = tests::figureTexte();
};

TEST_F(ExeTexTest, TexteInstalleLesObjetsAvecLeursValeurs) {
    ASSERT_EQ(installe(std::string(enTete) + pointsAB + "s segment [AB]\r\nI milieu du segment s\r\nk = 3*4-5"), 0);
    const int I = numero("I"), k = numero("k");
    ASSERT_GT(I, 0);
    ASSERT_GT(k, 0);
    EXPECT_NEAR(valeur1(*f, I), 3, precision);
    EXPECT_NEAR(valeur2(*f, I), -1, precision);
    EXPECT_NEAR(valeur1(*f, k), 7, precision);
    EXPECT_TRUE(f->lignesConservees.empty());
    EXPECT_FALSE(f->lignesDiffereesEnAttente);
    EXPECT_TRUE(ui.boites.empty());
}

// A text with no line holds no figure: refused (its first line), without a
// box, leaving the figure as it was.
TEST_F(ExeTexTest, TexteVideOuBlanc) {
    for (const char* texte : {"", "   ", "\r\n\r\n  \t\r\n", "\n\n"}) {
        EXPECT_EQ(installe(texte), 1) << texte;
        EXPECT_TRUE(ui.boites.empty());
        EXPECT_EQ(f->nombreObjets, nombreObjetsPredefinis);
        EXPECT_TRUE(f->lignesConservees.empty());
        EXPECT_TRUE(f->texteCommentaire.empty());
    }
}

TEST_F(ExeTexTest, SeuleUneLigneEntiereFinitLaFigureOuOuvreLeCommentaire) {
    const struct {
        std::string texte;
        bool avecB;          // the line creating B was read
        std::string commentaire;
    } cas[] = {
        // Lines after the end are never read, wrong ones included.
        {std::string(pointsAB) + "Fin de la figure\r\nligne fausse", true, ""},
        {"A point de coordonnées (1,2) dans le repère Vovi\r\n  fin de la FIGURE  \r\nB point libre", false, ""},
        // The words inside a comment line or a display text end nothing.
        {"% Fin de la figure\r\n% Commentaire\r\n" + std::string(pointsAB), true, ""},
        {"t affichage du texte: Fin de la figure\r\n" + std::string(pointsAB), true, ""},
        {"t affichage du texte: Commentaire\r\n" + std::string(pointsAB), true, ""},
        // The comment is the text between the two lines.
        {std::string(pointsAB) + "Commentaire\r\nUne figure.\r\nFin de la figure\r\nplus rien", true, "Une figure."},
        {std::string(pointsAB) + "Commentaire\r\nFin de la figure sans retour\r\n", true,
         "Fin de la figure sans retour\r\n"},
        // An empty comment part is cut off with the "Commentaire" line.
        {std::string(pointsAB) + "Commentaire\r\n  \r\n\r\nFin de la figure", true, ""},
        // A comment line that reads as the end line is the comment's: the
        // comment runs to the last end line, which the writer puts after it.
        {std::string(pointsAB) + "Commentaire\r\nAvant\r\n  fin de la FIGURE \r\nApr\xE8s\r\nFin de la figure\r\n",
         true, "Avant\r\n  fin de la FIGURE \r\nApr\xE8s"},
        {std::string(pointsAB) + "Commentaire\r\nFin de la figure\r\nFin de la figure", true, "Fin de la figure"},
        // Without a comment before it, the first end line ends everything.
        {std::string(pointsAB) + "Fin de la figure\r\nCommentaire\r\nperdu\r\nFin de la figure", true, ""},
    };
    for (const auto& c : cas) {
        initialiseFigureVide(*f);
        EXPECT_EQ(installe(c.texte), 0) << c.texte;
        EXPECT_EQ(numero("B") > 0, c.avecB) << c.texte;
        EXPECT_EQ(f->texteCommentaire, c.commentaire) << c.texte;
    }
    EXPECT_TRUE(ui.boites.empty());
}

TEST_F(ExeTexTest, LongueurDesLignes) {
    // An executed line of exactly 250 characters reaches its test whole.
    const std::string ligne250 = "Existence de " + std::string(250 - 13 - 15, 'x') + " de genre point";
    ASSERT_EQ(ligne250.size(), 250u);
    const std::string note250 = "%" + std::string(249, 'x');
    const struct {
        std::string texte;
        int ligne;
        std::size_t lignesLues;
    } cas[] = {
        {ligne250, 0, 1},
        {ligne250 + "     \r\n" + ligne250, 0, 2},  // trailing blanks do not count
        {note250 + "\r\n" + ligne250, 0, 1},
        // 251 characters stop the reading at that line, comment or not, unread.
        {ligne250 + "x\r\n" + ligne250, 1, 0},
        {ligne250 + "\r\n" + note250 + "x\r\n" + ligne250, 2, 1},
        {ligne250 + "\r\n" + std::string(300, 'y') + "\r\n" + ligne250, 2, 1},
    };
    for (const auto& c : cas) {
        lignesTest.clear();
        EXPECT_EQ(installe(c.texte), c.ligne) << c.texte;
        ASSERT_EQ(lignesTest.size(), c.lignesLues) << c.texte;
        for (const auto& l : lignesTest) EXPECT_EQ(l.phrase, ligne250);
    }
}

TEST_F(ExeTexTest, NumerosDeLignesComptentLesCR) {
    const struct {
        const char* texte;
        int ligne;
    } cas[] = {
        {"ligne fausse", 1},
        {"\r\n\r\nligne fausse", 3},
        {"k = 1\r\n% note\r\n   \r\nligne fausse\r\nk2 = 1", 4},
        {"\n\nligne fausse", 1},  // only CR counts
        {"k = 1\rligne fausse", 2},
    };
    for (const auto& c : cas) {
        initialiseFigureVide(*f);
        ui.boites.clear();
        EXPECT_EQ(installe(c.texte), c.ligne) << c.texte;
        ASSERT_EQ(ui.boites.size(), 1u) << c.texte;
        EXPECT_EQ(ui.boites[0].texte, "ligne fausse");
        EXPECT_EQ(ui.boites[0].titre, "Phrase incorrecte.");
        EXPECT_TRUE(f->lignesConservees.empty()) << "a failed text keeps no lines";
    }
}

TEST_F(ExeTexTest, GuillemetsEnleves) {
    ASSERT_EQ(installe(pointsAB), 0);
    const struct {
        const char* ligne;
        const char* texte;
    } cas[] = {
        {"A la place de A, afficher: x", "x"},
        {"'A la place de A, afficher: x'", "x"},
        {"\"A la place de A, afficher: x\"", "x"},
        {"'A la place de A, afficher: x", "x"},
        {"A la place de A, afficher: ''y''", "\"y\""},
        {"'A la place de A, afficher: ''y'''", "\"y\""},
    };
    for (const auto& c : cas) {
        ASSERT_EQ(executePhraseFigure(*f, Chaine255("A la place de A, afficher: z")), 0);
        EXPECT_EQ(executePhraseFigure(*f, Chaine255(c.ligne)), 0) << c.ligne;
        EXPECT_EQ(substitut("A"), c.texte) << c.ligne;
    }
    EXPECT_EQ(executePhraseFigure(*f, Chaine255("%A la place de A, afficher: x")), 0);
    EXPECT_EQ(substitut("A"), "\"y\"") << "a comment line reaches no handler";
}

TEST_F(ExeTexTest, CommandeDeDemarrageDiffereePuisExecutee) {
    // The clock needs a window to run on.
    f->fenetre.fenetreDessin = tests::fenetreFictive(1);
    ASSERT_EQ(installe("k = 1\r\n% ma note\r\nDémarrer avec le temps actif\r\nk2 = 2"), 0);
    EXPECT_FALSE(f->fenetre.horlogeActive) << "put aside while the text is installed";
    EXPECT_EQ(f->lignesConservees, "\r\n% ma note\r\n;\\;2248");
    EXPECT_EQ(derniereLigneCodee.texte(), ";\\;2248");
    EXPECT_TRUE(f->lignesDiffereesEnAttente);

    executeLignesDifferees(numeroEssai);
    EXPECT_TRUE(f->fenetre.horlogeActive) << "run now";
    EXPECT_FALSE(f->lignesDiffereesEnAttente);
    EXPECT_FALSE(f->lignesConservees.empty()) << "kept lines stay with the figure";

    // Run by the host, the same line acts at once.
    f->fenetre.horlogeActive = false;
    EXPECT_EQ(executePhraseFigure(*f, Chaine255("Démarrer avec le temps actif")), 0);
    EXPECT_TRUE(f->fenetre.horlogeActive);
    executionImmediate = false;
    EXPECT_EQ(executePhraseFigure(*f, Chaine255("Démarrer en mode trace")), signalLigneDifferee);
    executionImmediate = true;
    EXPECT_EQ(executePhraseFigure(*f, Chaine255("Démarrer en mode trace")), 0);
}

TEST_F(ExeTexTest, LignesDiffereesSautentCommentairesEtArretentAuPremierEchec) {
    f->fenetre.fenetreDessin = tests::fenetreFictive(1);
    f->lignesConservees = "\r\n% note\r\n;\\;2248 % suite\t\r\n  \r\nligne fausse\r\n;\\;2248";
    f->lignesDiffereesEnAttente = true;
    executeLignesDifferees(numeroEssai);
    EXPECT_TRUE(f->fenetre.horlogeActive) << "the first line ran";
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].texte, "ligne fausse");
    EXPECT_FALSE(f->lignesDiffereesEnAttente);
    // Empty slots and numbers out of range do nothing.
    executeLignesDifferees(0);
    executeLignesDifferees(numeroEssai + 1);
    executeLignesDifferees(65);
}

TEST_F(ExeTexTest, CommandesDirectesIgnoreesPendantLInstallation) {
    ASSERT_EQ(installe(std::string(pointsAB) + "Supprimer A"), 0);
    EXPECT_NE(numero("A"), 0);
    EXPECT_EQ(executePhraseFigure(*f, Chaine255("Supprimer A")), 0);
    EXPECT_EQ(numero("A"), 0);
}

TEST_F(ExeTexTest, QuestionsHorsEtEnModeQuestion) {
    EXPECT_EQ(installe("k = 1\r\nTexte de la figure\r\nk2 = 2"), 2);
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].titre, "Phrase incorrecte.");
    EXPECT_EQ(executePhraseFigure(*f, Chaine255("Texte de la figure")), resultatHorsQuestion);

    std::vector<char> reponse(tailleTamponTexte, '\0');
    f->modeQuestion = true;
    f->fenetre.tamponReponse = reponse.data();
    EXPECT_EQ(executePhraseFigure(*f, Chaine255("Texte de la figure")), 0);
    std::string attendu;
    ASSERT_TRUE(ecritTexteFigure(*f, attendu));
    EXPECT_EQ(std::string(reponse.data()), attendu);
    EXPECT_EQ(executePhraseFigure(*f, Chaine255("k3 = 1")), resultatHorsQuestion);
    EXPECT_EQ(numero("k3"), 0) << "nothing else acts in query mode";
    EXPECT_EQ(executePhraseFigure(*f, Chaine255("n'importe quoi")), phraseIncorrecte);
}

TEST_F(ExeTexTest, SignauxEtLigneSignalee) {
    const struct {
        const char* ligne;
        std::uint16_t resultat;
        bool boite;
    } cas[] = {
        {"Commentaire", signalCommentaire, false},
        {"Description de l'interface", signalDescriptionInterface, false},
        {"Début de [T]", signalDebutPrototype, true},
        {"Numéro de version: 2", 0, false},
        {"Fin de la figure", 0, false},
        {"", 0, false},
        {"phrase sans modèle", phraseIncorrecte, true},
    };
    for (const auto& c : cas) {
        ui.boites.clear();
        EXPECT_EQ(executeLigneEtSignale(*f, Chaine255(c.ligne)), c.resultat) << c.ligne;
        EXPECT_EQ(ui.boites.size(), c.boite ? 1u : 0u) << c.ligne;
    }
}

// The property tests stand above the interpreter: a test line is handed back
// to the caller, at its place in the text.
TEST_F(ExeTexTest, LignesDeTestRenduesALAppelant) {
    ui.lignesJournal.clear();
    EXPECT_EQ(executePhraseFigure(*f, Chaine255("\"Existence de A de genre point\"")), signalLigneTest);
    EXPECT_EQ(derniereLigneTest.texte(), "Existence de A de genre point") << "as the recognizer read it";
    EXPECT_EQ(executeLigneEtSignale(*f, Chaine255("Existence de A de genre point")), signalLigneTest);
    EXPECT_TRUE(ui.boites.empty()) << "a test line is no failure";
    EXPECT_TRUE(ui.lignesJournal.empty());

    const std::string texte = std::string(pointsAB) + "Existence de A de genre point\r\nI milieu du segment [AB]\r\n" +
                              "Existence de I de genre point";
    ASSERT_EQ(installe(texte), 0);
    ASSERT_EQ(lignesTest.size(), 2u);
    EXPECT_EQ(lignesTest[0].phrase, "Existence de A de genre point");
    EXPECT_EQ(lignesTest[1].phrase, "Existence de I de genre point");
    EXPECT_EQ(lignesTest[1].objetsDefinis, lignesTest[0].objetsDefinis + 1) << "the first came before I was made";
    EXPECT_EQ(lignesTest[1].objetsDefinis, f->nombreObjets);

    // In one go the test lines are passed over and the text still installs.
    initialiseFigureVide(*f);
    std::string copie = texte;
    EXPECT_EQ(executeTexteFigure(*f, copie.data()), 0);
    EXPECT_GT(numero("I"), 0);

    // A reader given up at a test line gives the text and the language back.
    initialiseFigureVide(*f);
    std::string anglais = "Flatfig figure (English)\r\nNumber of version: 2\r\n"
                          "A point with coordinates (1,2) in coordinate system Vovi\r\n"
                          "Test: existence of an object A\r\nFalse line\r\nEnd of the figure\r\nrest";
    const std::string original = anglais;
    {
        TlecteurTexteFigure lecteur(*f, anglais.data());
        ASSERT_TRUE(lecteur.avance());
        EXPECT_EQ(langueCourante(), 2) << "the text's language while the test runs";
    }
    EXPECT_EQ(langueCourante(), 1);
    EXPECT_EQ(anglais, original);
    EXPECT_TRUE(ui.boites.empty()) << "the false line after the test was never read";
}

TEST_F(ExeTexTest, TexteDUneAutreLangueLuDansSaLangue) {
    const struct {
        std::string texte;
    } cas[] = {
        {"Flatfig figure (English)\r\nNumber of version: 2\r\n"
         "A point with coordinates (1,2) in coordinate system Vovi\r\n"
         "B point with coordinates (5,-4) in coordinate system Vovi\r\n"
         "I midpoint of segment [AB]\r\nEnd of the figure\r\nI milieu du segment [AB]"},
        {"Figura Flatfig (Italiano)\r\nNumero di versione: 2\r\n"
         "A punto di coordinate (1,2) nel sistema di coordinate Vovi\r\n"
         "B punto di coordinate (5,-4) nel sistema di coordinate Vovi\r\n"
         "I punto mezzo del segmento [AB]\r\nFine della figura\r\nfalso"},
    };
    for (const auto& c : cas) {
        initialiseFigureVide(*f);
        EXPECT_EQ(installe(c.texte), 0) << c.texte;
        const int I = numero("I");
        ASSERT_GT(I, 0);
        EXPECT_NEAR(valeur1(*f, I), 3, precision);
        EXPECT_EQ(langueCourante(), 1) << "the current language is back";
        Chaine255 t;
        phraseDeNumero(phraseIncorrecte, t);
        EXPECT_EQ(t.texte(), "Phrase incorrecte.");
    }
    // While English is current, a French text is read in French.
    appliqueLangue(2);
    initialiseFigureVide(*f);
    EXPECT_EQ(installe(std::string(enTete) + pointsAB + "I milieu du segment [AB]"), 0);
    EXPECT_GT(numero("I"), 0);
    EXPECT_EQ(langueCourante(), 2);
    appliqueLangue(1);
}

TEST_F(ExeTexTest, LignesConserveesSansLimiteDeTampon) {
    // More than the 19,999 characters the kept lines once had room for.
    std::string texte, attendu;
    for (int i = 0; i < 2500; ++i) {
        const std::string ligne = "% note " + std::to_string(100000 + i);
        texte += ligne + "\r\n";
        attendu += "\r\n" + ligne;
    }
    ASSERT_GT(attendu.size(), 20000u);
    EXPECT_EQ(installe(texte + "Démarrer avec le temps actif"), 0);
    EXPECT_EQ(f->lignesConservees, attendu + "\r\n;\\;2248");
}

TEST_F(ExeTexTest, VerificationNeLaissePasDeTrace) {
    ui.boites.clear();
    EXPECT_EQ(verifieTexteFigure((std::string(enTete) + pointsAB + "Démarrer avec le temps actif").c_str()), 0);
    EXPECT_EQ(verifieTexteFigure((std::string(pointsAB) + "k = 1\r\nligne fausse").c_str()), 4);
    EXPECT_EQ(verifieTexteFigure("Flatfig figure (English)\r\nwrong"), 2);
    EXPECT_EQ(verifieTexteFigure(nullptr), 0);
    EXPECT_TRUE(ui.boites.empty()) << "the trial is silent";
    EXPECT_FALSE(messagesSupprimes);
    EXPECT_TRUE(executionImmediate);
    EXPECT_EQ(langueCourante(), 1);
    EXPECT_EQ(f->nombreObjets, nombreObjetsPredefinis);
    EXPECT_FALSE(f->fenetre.horlogeActive);
}

class TexteNouvellesFiguresTest : public ExeTexTest {
protected:
    void TearDown() override {
        for (const std::string& n : fichiers) std::remove(n.c_str());
        ExeTexTest::TearDown();
    }
    std::string fichier(const std::string& nom, const std::string& contenu) {
        std::FILE* flux = std::fopen(nom.c_str(), "wb");
        std::fwrite(contenu.data(), 1, contenu.size(), flux);
        std::fclose(flux);
        fichiers.push_back(nom);
        return nom;
    }
    std::vector<std::string> fichiers;
};

TEST_F(TexteNouvellesFiguresTest, FichierVerifieAvantDEtreGarde) {
    TtableDesVariablesPartagees* partage = tablePartagee();
    const std::string valide = std::string(enTete) + pointsAB;
    const Chaine255 bon(fichier("fxexetex_bon.k2f", valide));
    const Chaine255 mauvais(fichier("fxexetex_mauvais.k2f", "ligne fausse"));
    const Chaine255 absent("fxexetex_absent.k2f");
    const Chaine255 tropLong(fichier("fxexetex_long.k2f", std::string(70000, '%')));

    EXPECT_TRUE(FXInstalleTexteFigureNouvelle(versHote(&bon)));
    ASSERT_NE(partage->texteFigureNouvellePlan, nullptr);
    EXPECT_EQ(std::string(partage->texteFigureNouvellePlan), valide);
    for (const Chaine255* nom : {&mauvais, &absent, &tropLong}) {
        EXPECT_FALSE(FXInstalleTexteFigureNouvelle(versHote(nom))) << nom->texte();
        EXPECT_EQ(std::string(partage->texteFigureNouvellePlan), valide) << "the template kept";
    }
    EXPECT_FALSE(FXInstalleTexteFigureNouvelle(nullptr));
    EXPECT_TRUE(ui.boites.empty());

    FXInstalleTexteFigureNouvelleEspace("anything, unchecked");
    ASSERT_NE(partage->texteFigureNouvelleEspace, nullptr);
    EXPECT_STREQ(partage->texteFigureNouvelleEspace, "anything, unchecked");
    FXInstalleTexteFigureNouvelleEspace(nullptr);
    EXPECT_STREQ(partage->texteFigureNouvelleEspace, "anything, unchecked");
}

}  // namespace
}  // namespace flatfig
