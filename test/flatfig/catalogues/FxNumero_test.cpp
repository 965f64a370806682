/*
 * Checks how numbered phrases are fetched in the current language, filled with arguments and shown
 * in message boxes, and how the language itself is switched, detected from a text and used to pick
 * a help file. Most cases sit in tables walked by a loop, each failure naming its row. The
 * language lives in one shared record: fixture tests start it, write its code directly or through
 * the switching calls, then read phrases back. The tests without the fixture need no started
 * record, and the last one requires that there be none.
 */
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXtablePartagee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/catalogues/FXchainesAllemand.h"
#include "flatfig/catalogues/FXchainesAnglais.h"
#include "flatfig/catalogues/FXchainesEspagnol.h"
#include "flatfig/catalogues/FXchainesFrancais.h"
#include "flatfig/catalogues/FXchainesItalien.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/catalogues/FXreconnaissance.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {

using namespace commun;
namespace {

// Starts the base and language modules afresh for each test. Tests leave the language changed when
// they end, so the next one counts on this restart to find French (code 1) again.
class FxNumeroTest : public ::testing::Test {
protected:
    // The order matters: tablePartagee() can be null before start-up, so the pointer is fetched
    // after demarreBaseType, and the language modules start on top of that base.
    void SetUp() override {
        demarreBaseType();
        partage = tablePartagee();
        messagesSupprimes = false;
        demarreFXlangue();
        demarreFXlangueDiffere();
    }
    // Stops in the reverse order of SetUp. messagesSupprimes outlives the fixture object, so it is
    // cleared here too, or a test that ended early could silence the boxes of later ones.
    void TearDown() override {
        messagesSupprimes = false;
        arreteFXlangue();
        arreteBaseType();
    }

    // Copies the Chaine255 that phraseDeNumero fills into a std::string, so that EXPECT_EQ
    // compares contents and prints them on failure.
    static std::string phrase(TnumeroPhrase n) {
        Chaine255 t;
        phraseDeNumero(n, t);
        return t.texte();
    }

    // Collects the message boxes in boites instead of leaving a test to wait for a user. As a
    // member it is built before SetUp and destroyed after TearDown, so it covers start-up and
    // shut-down as well.
    tests::InterfaceEnregistreuse ui;
    // Borrowed from the base module and valid between SetUp and TearDown; the fixture never frees
    // it.
    TtableDesVariablesPartagees* partage = nullptr;
};

TEST_F(FxNumeroTest, PhrasesParLangue) {
    const struct {
        TcodeLangue langue;
        TnumeroPhrase numero;
        const char* texte;
    } cas[] = {
        {1, 0, defautFrancais},         {2, 0, defautAnglais},          {3, 0, defautAllemand},
        {4, 0, defautItalien},          {5, 0, defautEspagnol},         {1, 2252, defautFrancais},
        {2, 2252, defautAnglais},       {3, 2252, defautAllemand},      {4, 2252, defautItalien},
        {1, 65535, defautFrancais},     {2, 65535, defautAnglais},      {3, 65535, defautAllemand},
        {4, 65535, defautItalien},      {5, 65535, defautEspagnol},     {1, 2377, "Dessin de #1: #2"},
        {2, 2377, defautAnglais},       {3, 2377, defautAllemand},      {4, 2377, defautItalien},
        {1, 5503, "point libre sur segment"},                           {2, 5503, defautAnglais},
        {3, 5503, defautAllemand},      {5, 2232, "Figure Flatfig"},    {5, 600, defautFrancais},
        {5, 2235, defautEspagnol},      {1, 600, "Phrase incorrecte."}, {1, 1, "A a&bscisse entière"},
        // Any code outside 1..5 reads as French.
        {7, 600, "Phrase incorrecte."}, {0, 1, "A a&bscisse entière"},
    };
    // The code is written straight into the record, without appliqueLangue, so this loop exercises
    // the lookup alone, including codes such as 0 and 7 that the switching calls may not accept.
    for (const auto& c : cas) {
        partage->langue = c.langue;
        EXPECT_EQ(phrase(c.numero), c.texte) << "language " << c.langue << ", phrase " << c.numero;
    }
    // Italian does hold 5503, unlike English and German, so here the default text would be wrong.
    partage->langue = 4;
    EXPECT_NE(phrase(5503), defautItalien);
    // English texts of a message and a menu caption, not the French ones.
    partage->langue = 2;
    EXPECT_EQ(phrase(600), chaineAnglaise(600));
    EXPECT_NE(phrase(600), chaineFrancaise(600));
    EXPECT_NE(phrase(3), chaineFrancaise(3));
}

TEST_F(FxNumeroTest, FormesDeLaPhrase) {
    // The old content shows that the call replaces the string rather than appending to it.
    Chaine255 t("ancien");
    FXphraseSansEtCommercial(1, versHote(&t));
    EXPECT_EQ(t.texte(), "A abscisse entière");
    // A null destination must simply be ignored: there is nothing to compare, and the test passes
    // by getting past the call.
    FXphraseSansEtCommercial(1, nullptr);

    // Filled with 'x' and no terminator, so the comparison below holds only if the call writes its
    // own final zero.
    char tampon[256];
    std::fill(std::begin(tampon), std::end(tampon), 'x');
    phraseDeNumeroPChar(600, tampon);
    EXPECT_STREQ(tampon, "Phrase incorrecte.");
    phraseDeNumeroPChar(600, nullptr);

    Chaine80 couleur;
    phraseCouleurRVB(RGB(255, 128, 0), couleur);
    EXPECT_EQ(couleur.texte(), "couleur RVB(255,128,0)");
    // The prefix is a catalogue phrase too, so the same function must now give the English
    // "RGBColor(" in place of "couleur RVB(".
    installeLangueProvisoire(2);
    phraseCouleurRVB(RGB(0, 0, 7), couleur);
    EXPECT_EQ(couleur.texte(), "RGBColor(0,0,7)");
}

TEST_F(FxNumeroTest, PhraseAvecArguments) {
    const struct {
        TnumeroPhrase numero;
        const char* arguments;
        const char* attendu;
    } cas[] = {
        {2022, "[AB];M", "M milieu du segment [AB]"},
        // Parts fill #1, #2... in turn, whatever the order in the text.
        {2022, "[AB]", "#2 milieu du segment [AB]"},
        {2022, "", "#2 milieu du segment #1"},
        {2022, "[A#B];M#", "M# milieu du segment [A#B]"},
        {2022, "#2;x", "x milieu du segment #2"},
        // Byte 255 stands for ";" inside a part.
        {2022, "[A\xFF" "B];M", "M milieu du segment [A;B]"},
        // The last placeholder takes all that remains.
        {2022, "a;b;c", "b;c milieu du segment a"},
        // Parts beyond the placeholders are dropped.
        {600, "x;y", "Phrase incorrecte."},
        {2080, "A;B;C", "C cercle de centre A passant par B"},
    };
    for (const auto& c : cas) {
        Chaine255 r;
        phraseAvecArguments(c.numero, Chaine255(c.arguments), r);
        EXPECT_EQ(r.texte(), c.attendu) << c.numero << " / " << c.arguments;
    }

    // Cut to 255 characters once every placeholder is filled.
    Chaine255 r;
    // Phrase 2022 is "#2 milieu du segment #1": 50 b's, 19 fixed characters and 200 a's make 269,
    // so the last 14 a's are lost and the b's at the front survive whole.
    phraseAvecArguments(2022, Chaine255(std::string(200, 'a') + ";" + std::string(50, 'b')), r);
    EXPECT_EQ(r.size(), 255u);
    EXPECT_EQ(r.texte().substr(0, 50), std::string(50, 'b'));

    nouvelleLigneAvecArguments(2022, Chaine255("[AB];M"), 3, r);
    EXPECT_EQ(r.texte(), "\r\n   M milieu du segment [AB]");
    // The line break and 255 blanks already make 257 characters, so the cut falls within the
    // indent and nothing of the sentence remains.
    nouvelleLigneAvecArguments(2022, Chaine255("[AB];M"), 255, r);
    EXPECT_EQ(r.size(), 255u);
    EXPECT_EQ(r.texte().substr(0, 4), "\r\n  ");
}

TEST_F(FxNumeroTest, MessagePhrasesRespecteLeSilence) {
    messagesSupprimes = true;
    messagePhrases(600, 601, MB_OK);
    EXPECT_TRUE(ui.boites.empty());
    messagesSupprimes = false;
    messagePhrases(600, 601, MB_OK | MB_ICONSTOP);
    // ASSERT rather than EXPECT, because boites[0] is read next and must exist.
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].titre, "ERREUR");
    EXPECT_EQ(ui.boites[0].texte, "Phrase incorrecte.");
    EXPECT_EQ(ui.boites[0].drapeaux, MB_OK | MB_ICONSTOP);
    EXPECT_TRUE(ui.boites[0].boiteOuverteDurant);
    EXPECT_FALSE(boiteMessageOuverte);
}

// The match ignores case but is otherwise exact: no trimming and no prefixes. Code 0 means no
// language, and the switching calls below take it as "change nothing".
TEST(CodeDeLangue, Cas) {
    const struct {
        const char* texte;
        TcodeLangue code;
    } cas[] = {
        {"FR", 1}, {"fr", 1}, {"En", 2}, {"de", 3}, {"IT", 4}, {"es", 5},   {"FRA", 0},
        {" FR", 0}, {"FR ", 0}, {"", 0},  {"XX", 0}, {"F", 0},  {nullptr, 0},
    };
    // Streaming a null char pointer is undefined, hence the substitute word for the nullptr row.
    for (const auto& c : cas) EXPECT_EQ(codeDeLangue(c.texte), c.code) << (c.texte ? c.texte : "null");
}

// A temporary switch moves langue and leaves langueSauvegardee alone; undoing it copies the saved
// code back. Here langue goes 1, 3, 3, 1 while the saved code stays 1.
TEST_F(FxNumeroTest, ChangementProvisoire) {
    installeLangueProvisoire(3);
    EXPECT_EQ(partage->langue, 3);
    EXPECT_EQ(partage->langueSauvegardee, 1);
    EXPECT_EQ(phrase(600), chaineAllemande(600));
    installeLangueProvisoire(0);
    EXPECT_EQ(partage->langue, 3);
    desinstalleLangueProvisoire();
    EXPECT_EQ(partage->langue, 1);
    EXPECT_EQ(phrase(600), chaineFrancaise(600));
}

// A permanent switch sets both fields, so a later temporary switch returns to 4 and not to the
// starting 1.
TEST_F(FxNumeroTest, ChangementPermanent) {
    appliqueLangue(4);
    EXPECT_EQ(partage->langue, 4);
    EXPECT_EQ(partage->langueSauvegardee, 4);
    EXPECT_EQ(phrase(600), chaineItalienne(600));
    // The new language's keywords and templates.
    Chaine255 cle;
    // Keywords are looked up by key, not by raw text, so the word goes through cleDeMotCle first.
    // Finding "rosso" shows that the keyword table now follows the Italian catalogue.
    cleDeMotCle("rosso", cle);
    EXPECT_EQ(numeroMotCle(tableAtomesMotsCles, cle), 2385);
    TphraseAnalysee ligne;
    // The text is set before the line is initialised, and recognition comes last. The Italian
    // sentence must give 2022, the same number as the French "#2 milieu du segment #1": numbers
    // are shared by all languages, wording is not.
    ligne.ligne = "M punto mezzo del segmento [AB]";
    initialiseLigneAnalyse(ligne);
    reconnaitPhrase(ligne);
    EXPECT_EQ(ligne.numeroPhrase, 2022);

    // Again with the current code, then 0: nothing changes.
    appliqueLangue(4);
    appliqueLangue(0);
    EXPECT_EQ(partage->langue, 4);
    EXPECT_EQ(partage->langueSauvegardee, 4);
    EXPECT_TRUE(ui.boites.empty()) << "the self-check showed a box";

    // A temporary switch comes back to the permanent language.
    installeLangueProvisoire(2);
    desinstalleLangueProvisoire();
    EXPECT_EQ(partage->langue, 4);
}

// The first line alone decides, whether it ends in CR LF, LF or nothing; a header on the second
// line gives 0. In the catalogues the header names 2232 to 2236 follow the order of codes 1 to 5.
TEST_F(FxNumeroTest, LangueDuTexte) {
    const struct {
        TcodeLangue courante;
        const char* texte;
        TcodeLangue langue;
    } cas[] = {
        {1, "Flatfig figure (English)\r\nVersion", 2},
        {3, "Flatfig figure (English)\r\nVersion", 2},
        {1, "Figure Flatfig\r\n", 1},
        {1, "Flatfig Figur (Deutsch)", 3},
        {1, "Flatfig Figura (Italiano)\n", 4},
        // The Italian catalogue alone writes this header; an Italian text is
        // still recognised while another language is current.
        {1, "Figura Flatfig (Italiano)\r\n", 4},
        {2, "Figura Flatfig (Italiano)\r\n", 4},
        {3, "Figura Flatfig (Italiano)\r\n", 4},
        {4, "Figura Flatfig (Italiano)\r\n", 4},
        {4, "Flatfig figure (English)\r\n", 2},
        {1, "Figura Flatfig (Español)", 5},
        {1, "commentaire\r\nFigure Flatfig", 0},
        {1, "commentaire\nFigure Flatfig", 0},
        {1, "", 0},
        {1, nullptr, 0},
    };
    for (const auto& c : cas) {
        // The current language varies because the catalogues word the Italian header differently,
        // and the answer must not depend on which one is active.
        partage->langue = c.courante;
        EXPECT_EQ(langueDuTexte(c.texte), c.langue) << (c.texte ? c.texte : "null") << " under " << c.courante;
    }
}

TEST(ChoixAide, FichierSelonLaLangue) {
    const struct {
        TcodeLangue langue;
        const char* fichier;
        bool aideHtml;
    } cas[] = {
        {1, "flatfig.chm", true},    {2, "FlatfigEN.HLP", false}, {3, "FlatfigDE.HLP", false},
        {4, "FlatfigIT.HLP", false}, {5, "flatfig.chm", true},    {0, "flatfig.chm", true},
        {9, "flatfig.chm", true},
    };
    for (const auto& c : cas) {
        // One request, topic 94, is put to every language. English keeps it as HELP_CONTEXT and
        // 94, while French, Spanish and unknown codes get the .chm file with 0 and 0.
        const ChoixAide choix = choixAide(c.langue, HELP_CONTEXT, 94);
        EXPECT_STREQ(choix.fichier, c.fichier) << c.langue;
        EXPECT_EQ(choix.aideHtml, c.aideHtml) << c.langue;
        // WinHelp gets the caller's request; HTML Help always its default topic.
        EXPECT_EQ(choix.commande, c.aideHtml ? 0u : UINT{HELP_CONTEXT}) << c.langue;
        EXPECT_EQ(choix.donnee, c.aideHtml ? 0u : 94u) << c.langue;
    }

    // This help stays in .HLP form for every language; French, Spanish and unknown codes share the
    // name without a suffix.
    const struct {
        TcodeLangue langue;
        const char* nom;
    } math[] = {
        {1, "Notaform.HLP"}, {2, "NotaformEN.HLP"}, {3, "NotaformDE.HLP"},
        {4, "NotaformIT.HLP"}, {5, "Notaform.HLP"},  {7, "Notaform.HLP"},
    };
    for (const auto& c : math) {
        Chaine255 nom;
        nomAideEcritureMath(c.langue, nom);
        EXPECT_EQ(nom.texte(), c.nom) << c.langue;
    }
}

// Before start-up and after shut-down nothing is there to change.
TEST(FXlangueSansDemarrage, RienNeCasse) {
    // Uses no fixture, since the point is a null shared record; if another test left one started,
    // the checks would prove nothing.
    if (tablePartagee() != nullptr) GTEST_SKIP() << "the shared record was left started";
    appliqueLangue(2);
    installeLangueProvisoire(2);
    desinstalleLangueProvisoire();
    EXPECT_EQ(langueDuTexte("Flatfig figure (English)"), 2);
    Chaine255 t;
    // With no record to hold a code, the switch to 2 above has no effect and the phrase comes out
    // in French.
    phraseDeNumero(600, t);
    EXPECT_EQ(t.texte(), "Phrase incorrecte.");
    libereModeles();
}

}  // namespace
}  // namespace flatfig
