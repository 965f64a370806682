// A host runs the command objects of space figures: by their key, through
// VXExecuteCommande, and the repetitions whose timers tick on the figure's
// own window. What the host sees: its move notices, the values it reads and
// the figure text.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "test/support/HoteDll.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

constexpr std::uint32_t avisAffectation = 1034, avisAleatoire = 1036;

class CommandesVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(executeCommande && caractere && valeur);
    }
    void TearDown() override {
        for (std::int16_t n : figures) EXPORT_DE(dll, VXDetruitFigure)(n);
        tests::pompeMessages();
    }
    // A hosted figure of that text (its boxes answered, each a failure).
    std::int16_t figure(const std::string& texte) {
        const std::int16_t n = tests::figureHoteVX(dll, hote.hwnd(), texte, figures);
        tests::pompeMessages();
        hote.recus.clear();
        return n;
    }
    std::string texte(std::int16_t n) const { return tests::texteFigureVX(dll, n); }
    std::vector<double> parametres(std::int16_t n, const std::string& nom) const {
        return tests::parametresLibresVX(dll, n, nom);
    }
    std::size_t avis(std::uint32_t genre) const { return hote.nombre(WM_KEYUP, genre); }

    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> figures;
    decltype(&VXExecuteCommande) executeCommande = EXPORT_DE(dll, VXExecuteCommande);
    decltype(&VXKeyPress) caractere = EXPORT_DE(dll, VXKeyPress);
    decltype(&VXValeurScalaireDouble) valeur = EXPORT_DE(dll, VXValeurScalaireDouble);
};

const std::string aleatoire = "r r\xE9" "el libre de [2,5]\r\nnb entier libre de [-3,3]\r\n"
                              "O point libre dans l'espace\r\n"
                              "sp sph\xE8re de centre O et de rayon 2 (unit\xE9 de longueur Uxyz)\r\n"
                              "M point libre sur la sph\xE8re sp\r\n"
                              "al (touche A) affectation al\xE9" "atoire de r, nb, M\r\n";

// A repetition of 3 steps started by its key runs its command three times,
// each step a notice to the host, then stops; pressed again while it runs
// it stops at once.
TEST_F(CommandesVX, RepetitionDeTroisPas) {
    const std::int16_t n = figure(aleatoire + "rep (touche R) r\xE9p\xE9ter 3 fois: al (d\xE9lai 60 ms)\r\n");
    ASSERT_NE(n, 0);
    EXPECT_EQ(caractere(n, 'r'), 1);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return avis(avisAleatoire) >= 3; }, 5000));
    tests::pompeMessagesJusqua([] { return false; }, 400);
    EXPECT_EQ(avis(avisAleatoire), 3u);

    hote.recus.clear();
    caractere(n, 'R');
    caractere(n, 'R');
    tests::pompeMessagesJusqua([] { return false; }, 400);
    EXPECT_EQ(avis(avisAleatoire), 0u);

    // Escape stops a running repetition too.
    caractere(n, 'R');
    EXPECT_EQ(caractere(n, VK_ESCAPE), 1);
    tests::pompeMessagesJusqua([] { return false; }, 400);
    EXPECT_EQ(avis(avisAleatoire), 0u);
}

// A repetition whose list holds a running repetition waits on its ticks
// until that one has stopped: 1 + 3 + 1 + 3 random runs.
TEST_F(CommandesVX, RepetitionAttendCelleQuElleLance) {
    const std::int16_t n = figure(aleatoire + "r1 (touche R) r\xE9p\xE9ter 3 fois: al (d\xE9lai 50 ms)\r\n"
                                              "r2 (touche Q) r\xE9p\xE9ter 2 fois: r1, al (d\xE9lai 50 ms)\r\n");
    ASSERT_NE(n, 0);
    caractere(n, 'q');
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return avis(avisAleatoire) >= 8; }, 8000));
    tests::pompeMessagesJusqua([] { return false; }, 400);
    EXPECT_EQ(avis(avisAleatoire), 8u);
}

// A tick of a hosted figure drops the ticks still queued for the figure's
// own window only: the host window it draws into keeps its own.
TEST_F(CommandesVX, TicksDeLHoteGardes) {
    const std::int16_t n = figure(aleatoire);
    ASSERT_NE(n, 0);
    constexpr UINT_PTR timerHote = 9;
    ASSERT_NE(SetTimer(hote.hwnd(), timerHote, 10, nullptr), 0u);
    Sleep(60);
    for (const std::uint32_t id : {300u, 271u, 12u}) {
        SCOPED_TRACE(id);
        FXMessageFigure m{WM_TIMER, id, 0, 0, 0};
        EXPECT_EQ(EXPORT_DE(dll, traiteMessageVXParNumero)(n, &m), 1);
        MSG attente{};
        EXPECT_NE(PeekMessageA(&attente, hote.hwnd(), WM_TIMER, WM_TIMER, PM_NOREMOVE), FALSE);
        EXPECT_EQ(attente.wParam, timerHote);
    }
    KillTimer(hote.hwnd(), timerHote);
}

// A figure text put in place of a figure whose repetition runs leaves no
// timer ticking for objects of the old text: the host hears nothing more.
TEST_F(CommandesVX, NouveauTexteSansTicksPerimes) {
    const std::int16_t n = figure(aleatoire + "rep (touche R) r\xE9p\xE9ter 100 fois: al (d\xE9lai 50 ms)\r\n");
    ASSERT_NE(n, 0);
    caractere(n, 'r');
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return avis(avisAleatoire) >= 1; }, 2000));
    EXPORT_DE(dll, VXExecuterTexte)(n, ("Figure Volfig\r\n" + aleatoire).c_str());
    tests::pompeMessagesJusqua([] { return false; }, 200);
    hote.recus.clear();
    tests::pompeMessagesJusqua([] { return false; }, 400);
    EXPECT_EQ(hote.nombre(WM_KEYUP), 0u);
}

// Command objects without a key run by name and by a figure-text line, but
// no key press runs them: neither the character 255 nor a character past
// 255 (such as the euro sign), which counts as 255.
TEST_F(CommandesVX, SansToucheParAucunCaractere) {
    const std::int16_t n = figure("r r\xE9" "el libre de [2,5]\r\nal (touche aucune) affectation al\xE9" "atoire de r\r\n");
    ASSERT_NE(n, 0);
    for (const std::int32_t c : {0xFF, 0x20AC}) EXPECT_EQ(caractere(n, c), 1);
    EXPECT_EQ(avis(avisAleatoire), 0u);
    executeCommande(n, "al");
    EXPECT_EQ(avis(avisAleatoire), 1u);
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "Ex\xE9" "cuter 1 fois la ou les commandes associ\xE9" "es \xE0 la touche aucune");
    EXPECT_EQ(avis(avisAleatoire), 2u);
}

// Random values change at each run and stay within their objects' bounds.
TEST_F(CommandesVX, ValeursAleatoiresDansLeursBornes) {
    const std::int16_t n = figure(aleatoire);
    ASSERT_NE(n, 0);
    std::set<double> reels, entiers;
    for (int i = 0; i < 40; ++i) {
        executeCommande(n, "al");
        const double r = valeur(n, "r"), k = valeur(n, "nb");
        EXPECT_GE(r, 2);
        EXPECT_LT(r, 5);
        EXPECT_EQ(k, std::round(k));
        EXPECT_GE(k, -3);
        EXPECT_LE(k, 3);
        reels.insert(r);
        entiers.insert(k);
        const std::vector<double> m = parametres(n, "M");
        ASSERT_EQ(m.size(), 2u);
        EXPECT_LE(std::fabs(m[0]), 180);
        EXPECT_LE(std::fabs(m[1]), 90);
    }
    EXPECT_GT(reels.size(), 30u);
    EXPECT_GT(entiers.size(), 4u);
    EXPECT_EQ(avis(avisAleatoire), 40u);
}

// The figure text's lines run command objects by key and by list, as many
// times as they say.
TEST_F(CommandesVX, CommandesDesLignesDeLaFigure) {
    const std::int16_t n = figure(aleatoire);
    ASSERT_NE(n, 0);
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "Ex\xE9" "cuter 3 fois la ou les commandes associ\xE9" "es \xE0 la touche A");
    EXPECT_EQ(avis(avisAleatoire), 3u);
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "Ex\xE9" "cuter 2 fois les commandes al, al");
    EXPECT_EQ(avis(avisAleatoire), 7u);
}

// Iterative creation makes the objects it is given, one generation a run,
// then stops when the figure would pass 250 objects; run by a repetition,
// whose number the new order changes, it still makes one generation a step.
TEST_F(CommandesVX, IterationJusquASaBorne) {
    const std::string base = "A point libre dans l'espace\r\nB point libre dans l'espace\r\n"
                             "   Objet libre B, param\xE8tres: 8, 0, 0\r\nP3 milieu du segment [AB]\r\n"
                             "it (touche I) it\xE9ration: P3 en rempla\xE7" "ant A respectivement par P3\r\n";
    const auto existe = [&](std::int16_t n, const char* nom) { return EXPORT_DE(dll, VXObjetValide)(n, nom) != 0; };
    const std::int16_t n = figure(base);
    ASSERT_NE(n, 0);
    executeCommande(n, "it");
    executeCommande(n, "it");
    const std::string t = texte(n);
    EXPECT_NE(t.find("P4 milieu du segment [P3B]"), std::string::npos) << t;
    EXPECT_NE(t.find("P5 milieu du segment [P4B]"), std::string::npos) << t;
    // 13 built-in objects, A, B, P3, it and 233 copies make 250.
    for (int i = 0; i < 240; ++i) executeCommande(n, "it");
    EXPECT_TRUE(existe(n, "P236"));
    EXPECT_FALSE(existe(n, "P237"));

    const std::int16_t m = figure(base + "rep (touche R) r\xE9p\xE9ter 3 fois: it (d\xE9lai 60 ms)\r\n");
    ASSERT_NE(m, 0);
    caractere(m, 'R');
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return existe(m, "P6"); }, 5000));
    tests::pompeMessagesJusqua([] { return false; }, 500);
    EXPECT_FALSE(existe(m, "P7"));
    EXPECT_NE(texte(m).find("P6 milieu du segment [P5B]"), std::string::npos);
}

// Assigned values: a free point takes its source point's place, a free real
// the command's expression; the host is told once.
TEST_F(CommandesVX, ValeursAffectees) {
    const std::int16_t n = figure("x r\xE9" "el libre\r\nA point libre dans l'espace\r\n"
                                  "B point libre dans l'espace\r\n   Objet libre B, param\xE8tres: 1, 2, 3\r\n"
                                  "aff (touche V) valeur(s) de B, 2.5 affect\xE9" "e(s) \xE0 A, x\r\n");
    ASSERT_NE(n, 0);
    executeCommande(n, "aff");
    EXPECT_EQ(parametres(n, "A"), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(valeur(n, "x"), 2.5);
    EXPECT_EQ(avis(avisAffectation), 1u);
}

std::size_t occurrences(const std::string& texte, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
    return n;
}

// Drawing by steps hides its objects when all are shown, then shows them
// one a press; drawing at once shows or hides each of them.
TEST_F(CommandesVX, DessinParEtapesEtEnBloc) {
    const std::int16_t n = figure("A point libre dans l'espace\r\nB point libre dans l'espace\r\n"
                                  "C point libre dans l'espace\r\n"
                                  "et (touche E) dessin par \xE9tapes de A, B, C\r\n"
                                  "bl (touche F) dessin en bloc de A, B\r\n");
    ASSERT_NE(n, 0);
    const std::string cache = "non dessin\xE9";
    EXPECT_EQ(occurrences(texte(n), cache), 0u);
    for (const std::size_t caches : {3u, 2u, 1u, 0u, 3u}) {
        caractere(n, 'e');
        EXPECT_EQ(occurrences(texte(n), cache), caches) << texte(n);
    }
    executeCommande(n, "bl");
    EXPECT_EQ(occurrences(texte(n), cache), 1u);
    executeCommande(n, "bl");
    EXPECT_EQ(occurrences(texte(n), cache), 3u);
}

// Remembered positions come back (the host told with kind 3); a remembered
// view sets the angles; the mobile is chosen; a trace command takes its
// objects as the trace selection.
TEST_F(CommandesVX, PositionsVuesMobileEtTraces) {
    const std::int16_t n = figure("A point libre dans l'espace\r\nx r\xE9" "el libre\r\n"
                                  "pos (touche P) position m\xE9moris\xE9" "e de A, x\r\n"
                                  "Param\xE8tres pour pos: 1, 2, 3, 4\r\n"
                                  "v (touche V) vue m\xE9moris\xE9" "e\r\nParam\xE8tres pour v: 0.1, 0.2, 0.3\r\n"
                                  "mob (touche M) s\xE9lection de x pour pilotage au clavier\r\n"
                                  "tr (touche T) garder la trace de A\r\n");
    ASSERT_NE(n, 0);
    executeCommande(n, "pos");
    EXPECT_EQ(parametres(n, "A"), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(valeur(n, "x"), 4);
    EXPECT_EQ(avis(1035), 1u);
    char dernier[300] = {};
    EXPECT_EQ(EXPORT_DE(dll, VXDernierLibreBouge)(n, dernier), 1);
    EXPECT_STREQ(dernier, "x");
    executeCommande(n, "v");
    EXPECT_DOUBLE_EQ(valeur(n, "rotVerticale"), 0.1);
    EXPECT_DOUBLE_EQ(valeur(n, "rotHorizontale"), 0.2);
    EXPECT_DOUBLE_EQ(valeur(n, "rotFrontale"), 0.3);
    executeCommande(n, "mob");
    char nom[300] = {};
    EXPECT_EQ(EXPORT_DE(dll, VXNomLibreActif)(n, nom), 1);
    EXPECT_STREQ(nom, "x");
    executeCommande(n, "tr");
    EXPECT_NE(texte(n).find("trace: A"), std::string::npos) << texte(n);
}

// A name of no command object does nothing: the figure and its text stay,
// the host hears nothing; nor do a null name and a number of no figure.
TEST_F(CommandesVX, CommandeInconnue) {
    const std::int16_t n = figure(aleatoire);
    ASSERT_NE(n, 0);
    const std::string avant = texte(n);
    for (const char* nom : {"inconnue", "r", "M", "", "alx"}) {
        SCOPED_TRACE(nom);
        executeCommande(n, nom);
        EXPECT_EQ(texte(n), avant);
    }
    executeCommande(n, nullptr);
    executeCommande(0, "al");
    executeCommande(static_cast<std::int16_t>(n + 1), "al");
    EXPECT_EQ(texte(n), avant);
    EXPECT_EQ(avis(avisAleatoire), 0u);
    // The same name runs it.
    executeCommande(n, "al");
    EXPECT_EQ(avis(avisAleatoire), 1u);
}

}  // namespace
