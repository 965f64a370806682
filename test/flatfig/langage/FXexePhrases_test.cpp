// The option, command and query sentences run through the interpreter on a
// small figure, in French and in English: the field of the figure record each
// sets, the errors with their phrase numbers, the live commands that do
// nothing while a text is installed, the start-up commands put aside, and the
// answers of query mode.
#include "flatfig/langage/FXexePhrases.h"

#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <bitset>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/baseProc.h"
#include "flatfig/modele/FXarbreMenus.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {

using namespace commun;
namespace {

// Tolerance for values that come out of floating-point computation; values that must be stored
// exactly are compared with EXPECT_EQ.
constexpr double precision = 1e-9;
constexpr TcodeLangue anglais = 2;
// The same number goes into the figure and into the place lent to it, because
// executeLignesDifferees receives a number and not the figure.
constexpr std::int32_t numeroEssai = 5;

// The lines build on one another, so their order matters: N follows M through [AM], and c
// memorises M, x and P. The query test compares its answers with these lines and their order, so a
// line added after x changes its expected texts.
const char* const figureEssai =
    "A point de coordonnées (1,2) dans le repère Vovi\r\n"
    "B point de coordonnées (5,-4) dans le repère Vovi\r\n"
    "s segment [AB]\r\n"
    "M point libre sur le segment [AB]\r\n"
    "N milieu du segment [AM]\r\n"
    "x réel libre de [0,10]\r\n"
    "P point libre\r\n"
    "t affichage du scalaire x (2 décimales)\r\n"
    "c (touche K) position mémorisée de M x P\r\n";

class PhrasesTest : public ::testing::Test {
public:
    void SetUp() override {
        // This counter is not part of the figure and would otherwise carry its position in a
        // half-filled command from one test to the next.
        compteurParametres = 0;
        f->numeroFigure = numeroEssai;
        // The place receives a raw pointer to the figure, which f still owns.
        tests::pretePlace(numeroEssai, f.get());
        ASSERT_EQ(tests::installeTexte(*f, figureEssai), 0);
        // Drops whatever the installation reported, so that the tests count only the boxes of
        // their own sentences.
        ui.boites.clear();
    }
    void TearDown() override {
        // The members are destroyed after TearDown, so the figure still exists here. Its shared
        // variables and its place are withdrawn first, and neither is left referring to a figure
        // that is about to go.
        desinscritVariablesFigure(*f);
        tests::reprendPlace(numeroEssai);
    }

    // Runs one sentence directly, outside any text installation, and returns 0 on success or the
    // number of the error. The live commands act only on this path.
    std::uint16_t ligne(const std::string& texte) { return executePhraseFigure(*f, Chaine255(texte)); }
    // The window actions the sentences recorded for the window layer, in order.
    std::vector<TactionFenetreFigure>& actions() { return f->fenetre.etat.actionsDemandees; }
    std::uint16_t ligneAnglaise(const std::string& texte) {
        // English is installed just around the sentence. The result is kept until the language is
        // removed, so that everything after it runs in the starting language again.
        installeLangueProvisoire(anglais);
        const std::uint16_t r = ligne(texte);
        desinstalleLangueProvisoire();
        return r;
    }
    // Returns 0 for an unknown name; the deletion test relies on this.
    int n(const char* nom) const { return chercheObjetParNomEcrit(*f, nom); }
    // An unknown name would select entry 0 without any error, so use this only for objects known
    // to exist.
    TobjetFlatfig& o(const char* nom) { return f->objets[static_cast<std::size_t>(n(nom))]; }
    // j counts from 1, while the figure's array counts from 0: v("M", 3) is the entry at
    // premiereValeur + 2.
    double v(const char* nom, int j) const { return valeurN(*f, n(nom), j); }
    // The answer of a query line, or "#<result>" when it failed.
    std::string question(const std::string& texte, bool enAnglais = false) {
        // The buffer is filled with 'z' behind an empty string. An answer written without its
        // final zero would drag these letters along, while a query that writes nothing reads as
        // "".
        std::vector<char> tampon(tailleTamponTexte, 'z');
        tampon[0] = '\0';
        f->fenetre.tamponReponse = tampon.data();
        f->modeQuestion = true;
        const std::uint16_t r = enAnglais ? ligneAnglaise(texte) : ligne(texte);
        // Both the mode and the pointer are put back before returning: the buffer is local, and
        // the next plain sentence must not run in query mode.
        f->modeQuestion = false;
        f->fenetre.tamponReponse = nullptr;
        // The "#" keeps a failure apart from an answer: an unknown name gives "#521".
        return r == 0 ? std::string(tampon.data()) : "#" + std::to_string(r);
    }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    std::unique_ptr<TfigureFlatfig> f = tests::figureTexte();
};

TEST_F(PhrasesTest, FixtureInstallee) {
    for (const char* nom : {"A", "B", "s", "M", "N", "x", "P", "t", "c"}) EXPECT_GT(n(nom), 0) << nom;
}

// Each sentence, in French and in English, sets the field of the record the
// writer reads back.
TEST_F(PhrasesTest, OptionsDansLesDeuxLangues) {
    using Verif = std::function<void(PhrasesTest&)>;
    // Each check receives the fixture and looks only at the figure, so one lambda serves both
    // languages of its sentence.
    const struct {
        const char* francais;
        const char* anglais;
        Verif verifie;
    } cas[] = {
        {"Heure mise à jour toutes les 250 ms", "Time, update every 250 ms",
         [](PhrasesTest& t) {
             EXPECT_EQ(t.f->periodeHorloge, 250);
             EXPECT_TRUE(t.f->redemarrerHorloge);
         }},
        {"Angles en degrés par défaut", "Default angle unit: degree",
         [](PhrasesTest& t) { EXPECT_TRUE(t.f->anglesEnDegres); }},
        {"Changement de cadrage interdit", "Forbidden change of framing",
         [](PhrasesTest& t) { EXPECT_TRUE(t.f->cadrageInterdit); }},
        {"Sélection pour trace: M, s", "Trace selection: M s",
         [](PhrasesTest& t) {
             // The French sentence separates the names with a comma and the English one with a
             // space; both must give the same set.
             TensembleObjets attendu;
             attendu.set(static_cast<std::size_t>(t.n("M")));
             attendu.set(static_cast<std::size_t>(t.n("s")));
             EXPECT_EQ(t.f->selectionTrace, attendu);
         }},
        {"Objet libre actif au clavier: M", "Free active object for keyboard: M",
         [](PhrasesTest& t) {
             EXPECT_EQ(t.f->objetPiloteClavier, t.n("M"));
             EXPECT_TRUE(etatBit9(t.o("M")));
             EXPECT_TRUE(etatBit9(t.o("N"))) << "the midpoint of [AM] moves with M";
             // M lies on s, but s is built on A and B alone and does not move with it.
             EXPECT_FALSE(etatBit9(t.o("s")));
         }},
        {"Hauteur de la zone des affichages: 1000", "Height of zone for displays: 1000",
         [](PhrasesTest& t) { EXPECT_EQ(t.f->hauteurZoneAffichages, 390); }},
        {"Hauteur de la zone des affichages: 2.4", "Height of zone for displays: 2.4",
         [](PhrasesTest& t) { EXPECT_EQ(t.f->hauteurZoneAffichages, 4); }},
        {"Objets libres bloqués: M", "Free blocked objects: M",
         [](PhrasesTest& t) { EXPECT_TRUE(etatBit3(t.o("M"))); }},
        {"Objets d'accès interdit: A B", "Not accessible objects: A B",
         [](PhrasesTest& t) {
             EXPECT_TRUE(etatBit2(t.o("A")));
             EXPECT_TRUE(etatBit2(t.o("B")));
         }},
        {"Objets protégés: A", "Protected objects: A", [](PhrasesTest& t) { EXPECT_TRUE(etatBit1(t.o("A"))); }},
        {"Protéger A sauf d'une redéfinition", "Protect A but re-definition",
         [](PhrasesTest& t) {
             EXPECT_TRUE(etatBit1(t.o("A")));
             // The exception for redefinition is a second bit beside the protection, not a
             // replacement for it.
             EXPECT_TRUE(etatBit6(t.o("A")));
         }},
        {"Objets protégés à rappel limité: B", "Protected objects with limited descriptions: B",
         [](PhrasesTest& t) {
             EXPECT_TRUE(etatBit1(t.o("B")));
             EXPECT_TRUE(etatBit7(t.o("B")));
         }},
        {"Pilotage en boucle pour: x", "Loop piloting for: x",
         [](PhrasesTest& t) { EXPECT_TRUE(etatBit4(t.o("x"))); }},
        {"Noms des points non affichés", "Names of points not displayed",
         [](PhrasesTest& t) { EXPECT_FALSE(t.f->nomsPointsAffiches); }},
        {"Couleur du fond: couleur RVB(1, 2, 3)", "Ground color: RGBColor(1, 2, 3)",
         [](PhrasesTest& t) {
             // Red is in the low byte and blue in the high one: 3 * 65536 + 2 * 256 + 1 is
             // 0x030201.
             EXPECT_EQ(t.f->couleurFond, 0x030201u);
             EXPECT_TRUE(t.f->couleurFondDonnee);
             EXPECT_FALSE(t.f->texteCouleurFond.empty());
         }},
        {"Couleur du fond: 255", "Ground color: 255",
         [](PhrasesTest& t) {
             // A plain number is taken as the colour value itself, and the written text is kept
             // beside it.
             EXPECT_EQ(t.f->couleurFond, 255u);
             EXPECT_EQ(t.f->texteCouleurFond, "255");
         }},
        {"Type de copie : vectorisée en noir et blanc", "Type of copy : vectorised - black and white",
         [](PhrasesTest& t) { EXPECT_EQ(t.f->typeCopie, 3); }},
        {"Unité de référence : largeur de l'image égale à 120 mm", "Reference unit : width of the picture equals 120 mm",
         [](PhrasesTest& t) {
             EXPECT_EQ(t.f->tailleCopie, 120);
             EXPECT_TRUE(t.f->tailleEstLargeur);
         }},
        {"Unité de référence : unité de longueur Uoxy égale à 900 mm", "Reference unit : length unit Uoxy equals 900 mm",
         [](PhrasesTest& t) {
             // The size fields are shared by both forms of the sentence; tailleEstLargeur tells
             // which one was given. 900 is accepted here, while the error table has 901 refused.
             EXPECT_EQ(t.f->tailleCopie, 900);
             EXPECT_FALSE(t.f->tailleEstLargeur);
         }},
        {"Double cadre limitant l'image (impression ou copie) : (0.9 , -1) >> (0.2 , 0.5) par rapport à la fenêtre",
         "Double frame clipping the picture (for printing or copy): (0.9 , -1) >> (0.2 , 0.5) using window "
         "dimensions",
         [](PhrasesTest& t) {
             // The two corners may come in any order. They are sorted into left 0.2, lowest 0.01,
             // right 0.9, highest 0.5, and the -1 is raised to 0.01 on the way.
             const std::array<double, 4> attendu{0.2, 0.01, 0.9, 0.5};
             for (int i = 0; i < 4; ++i) EXPECT_NEAR(t.f->cadreCopie[i], attendu[i], precision) << i;
         }},
        {"Exportation interdite", "Forbidden export", [](PhrasesTest& t) { EXPECT_FALSE(t.f->exportationAutorisee); }},
        {"Interdire la création des objets non valides", "Forbid creation of invalid objects",
         [](PhrasesTest& t) {
             EXPECT_FALSE(t.f->creationObjetsNonValides);
             // A separate flag records that the option was stated, since the value alone cannot
             // tell a stated choice from a default.
             EXPECT_TRUE(t.f->optionNonValidesDonnee);
         }},
        {"Démarrer avec l'affichage en gros caractères", "Start with large font display",
         [](PhrasesTest& t) {
             EXPECT_TRUE(t.f->demarrerGrosCaracteres);
             EXPECT_TRUE(t.f->optionGrosCaracteresDonnee);
             EXPECT_TRUE(t.f->traitsEpais);
         }},
        {"Prototype non accessible par le menu", "Prototype not available by menu",
         [](PhrasesTest& t) { EXPECT_TRUE(t.f->prototypesHorsMenu); }},
        {"Position de Vovi: Xmin: -10, Xmax: 10, Ymax: 5", "Position of Vovi: Xmin: -10, Xmax: 10, Ymax: 5",
         [](PhrasesTest& t) {
             EXPECT_NEAR(t.f->zoom, 10, precision);
             EXPECT_NEAR(t.f->zoomInitial, 10, precision);
             // The visible window is read back from Vovi: left -10, right 10, top 5.
             EXPECT_NEAR(valeurN(*t.f, objetRepere, 7), -10, precision);
             EXPECT_NEAR(valeurN(*t.f, objetRepere, 8), 10, precision);
             EXPECT_NEAR(valeurN(*t.f, objetRepere, 10), 5, precision);
         }},
        {"Objet libre M, paramètre: 1.0000005", "Free object M, parameter: 1.0000005",
         [](PhrasesTest& t) {
             // An excess of 0.0000005 is accepted and cut back to 1, whereas 1.1 is refused with
             // 589. At 1, M is at B, so its x is 5, and N, the middle of A and M, has x = (1 + 5)
             // / 2 = 3.
             EXPECT_EQ(t.v("M", 3), 1.0) << "clamped into [0, 1]";
             EXPECT_NEAR(t.v("M", 1), 5, precision);
             EXPECT_NEAR(t.v("N", 1), 3, precision) << "the dependants are recomputed";
             EXPECT_TRUE(t.f->parametresDonnesParTexte.test(static_cast<std::size_t>(t.n("M"))));
         }},
        {"Objet libre x, paramètre: 2.5", "Free object x, parameter: 2.5",
         [](PhrasesTest& t) { EXPECT_NEAR(t.v("x", 1), 2.5, precision); }},
        {"Objet libre P, paramètres: 3, -1", "Free object P, parameters: 3, -1",
         [](PhrasesTest& t) {
             // A free point takes its two coordinates as parameters, where a point on a segment
             // takes a single one.
             EXPECT_NEAR(t.v("P", 1), 3, precision);
             EXPECT_NEAR(t.v("P", 2), -1, precision);
         }},
        {"Le point P doit coller au point A", "Point P must glue to point A",
         [](PhrasesTest& t) { EXPECT_EQ(t.o("P").objetAttache, t.n("A")); }},
        {"Position de l'affichage t: (30000,7)", "Position of the display t: (30000,7)",
         [](PhrasesTest& t) {
             // 30000 is still an accepted number and is then brought back to 380. One more, 30001,
             // is refused with 608 in the error table.
             EXPECT_EQ(t.v("t", 1), 380) << "kept inside the drawing";
             EXPECT_EQ(t.v("t", 2), 7);
         }},
        {"Dessin de s: rouge, tireté", "Drawing of s : red, dashed",
         [](PhrasesTest& t) {
             // The expected red is taken from the style command itself instead of being written
             // out. The style word is compared whole, so the dashes must be the only thing set in
             // it.
             TstyleObjet attendu;
             appliqueCommandeStyle(attendu, 4);
             EXPECT_EQ(t.o("s").style.rouge, attendu.rouge);
             EXPECT_EQ(t.o("s").style.motStyle, styleTirete);
         }},
        {"Changer le dessin de A B, particularités: nom au-dessus, marque épaisse",
         "Change drawing of A B, particularities: name above, thick mark",
         [](PhrasesTest& t) {
             // One sentence with two names and two particularities must give both settings to both
             // points.
             for (const char* p : {"A", "B"}) {
                 EXPECT_TRUE(styleOctetBit4(t.o(p).style)) << p;
                 EXPECT_EQ(champPointStyle(t.o(p).style), marqueEpaisse) << p;
             }
         }},
        {"Dessin de s: couleur RVB(10, x, 30), non dessiné", "Drawing of s : RGBColor(10, x, 30), undrawn",
         [](PhrasesTest& t) {
             // A component may be a number or an object. The green one stores the number of x in
             // piloteVert, so the colour follows x, while 10 and 30 are plain constants.
             EXPECT_EQ(t.o("s").style.rouge, 10);
             EXPECT_EQ(t.o("s").style.piloteVert, t.n("x"));
             EXPECT_EQ(t.o("s").style.bleu, 30);
             EXPECT_FALSE(objetVisible(t.o("s").style));
         }},
        {"A la place de A, afficher: Départ, ici", "At the place of A, display: Départ, ici",
         [](PhrasesTest& t) {
             // The substitute is kept as the second word of the object's name and runs to the end
             // of the line, comma included. Reading B and x afterwards shows that lengthening one
             // name has not disturbed the others.
             ChaineCourte<80> second;
             secondMotNomObjet(*t.f, t.n("A"), second);
             EXPECT_EQ(second, "Départ, ici");
             EXPECT_FALSE(styleBit13(t.o("A").style));
             EXPECT_GT(t.n("B"), 0) << "the other names are still read";
             EXPECT_GT(t.n("x"), 0);
         }},
        {"A la place de A, afficher en grand: A", "At the place of A, large display: A",
         [](PhrasesTest& t) {
             ChaineCourte<80> second;
             secondMotNomObjet(*t.f, t.n("A"), second);
             EXPECT_TRUE(second.empty()) << "the substitute equal to the name goes";
             EXPECT_TRUE(styleBit13(t.o("A").style));
         }},
    };
    for (const auto& c : cas) {
        for (bool enAnglais : {false, true}) {
            // Starts from an empty figure for each sentence and each language, so that a check
            // cannot pass on what an earlier sentence left behind.
            initialiseFigureVide(*f);
            ASSERT_EQ(tests::installeTexte(*f, figureEssai), 0);
            const std::string texte = enAnglais ? c.anglais : c.francais;
            // The check that follows runs with English already removed, which suits it since it
            // reads fields and names only.
            EXPECT_EQ(enAnglais ? ligneAnglaise(texte) : ligne(texte), 0) << texte;
            SCOPED_TRACE(texte);
            c.verifie(*this);
        }
    }
    EXPECT_TRUE(ui.boites.empty());
}

// Sentences whose field a later sentence sets back.
TEST_F(PhrasesTest, OptionsEtLeurContraire) {
    // lit answers whether the effect of the first sentence is present, so fields that the sentence
    // turns off are negated in it.
    const struct {
        const char* pose;
        const char* ote;
        std::function<bool(const TfigureFlatfig&)> lit;
    } cas[] = {
        {"Changement de cadrage interdit", "Changement de cadrage autorisé",
         [](const TfigureFlatfig& g) { return g.cadrageInterdit; }},
        {"Noms des points non affichés", "Noms des points affichés",
         [](const TfigureFlatfig& g) { return !g.nomsPointsAffiches; }},
        {"Exportation interdite", "Exportation autorisée",
         [](const TfigureFlatfig& g) { return !g.exportationAutorisee; }},
        {"Interdire la création des objets non valides", "Autoriser la création des objets non valides",
         [](const TfigureFlatfig& g) { return !g.creationObjetsNonValides; }},
        {"Objets libres bloqués: M", "Débloquer M",
         [](const TfigureFlatfig& g) { return etatBit3(g.objets[static_cast<std::size_t>(chercheObjetParNomEcrit(g, "M"))]); }},
        {"Objets libres bloqués: M", "Autoriser piloter M",
         [](const TfigureFlatfig& g) { return etatBit3(g.objets[static_cast<std::size_t>(chercheObjetParNomEcrit(g, "M"))]); }},
        {"Objets d'accès interdit: A", "Autoriser accès à A",
         [](const TfigureFlatfig& g) { return etatBit2(g.objets[static_cast<std::size_t>(chercheObjetParNomEcrit(g, "A"))]); }},
        {"Protéger A sauf d'une redéfinition", "Déprotéger A",
         [](const TfigureFlatfig& g) {
             const TobjetFlatfig& a = g.objets[static_cast<std::size_t>(chercheObjetParNomEcrit(g, "A"))];
             // Either bit left set makes this true, so "Déprotéger" has to clear the protection
             // and its exception together.
             return etatBit1(a) || etatBit6(a);
         }},
        {"Gommer s", "Dessiner s",
         [](const TfigureFlatfig& g) {
             return !objetVisible(g.objets[static_cast<std::size_t>(chercheObjetParNomEcrit(g, "s"))].style);
         }},
    };
    for (const auto& c : cas) {
        // All pairs share one figure without a reset. This line therefore checks both the starting
        // value and that the pairs before it have left nothing behind.
        EXPECT_FALSE(c.lit(*f)) << c.pose;
        EXPECT_EQ(ligne(c.pose), 0) << c.pose;
        EXPECT_TRUE(c.lit(*f)) << c.pose;
        EXPECT_EQ(ligne(c.ote), 0) << c.ote;
        EXPECT_FALSE(c.lit(*f)) << c.ote;
    }
    // The keyboard-driven object goes when it is blocked.
    ASSERT_EQ(ligne("Objet libre actif au clavier: M"), 0);
    ASSERT_EQ(ligne("Objets libres bloqués: M"), 0);
    EXPECT_EQ(f->objetPiloteClavier, 0);
}

// An object created after the keyboard-driven one was chosen, and depending
// on it, moves with it; one that does not depend on it stays.
TEST_F(PhrasesTest, NouvelObjetSuitLeMobile) {
    // N exists already when M is chosen and is marked at that moment; the objects created below
    // have to be marked at their creation.
    ASSERT_EQ(ligne("Objet libre actif au clavier: M"), 0);
    EXPECT_NE(o("N").etat & etatSuitDeplacement, 0);
    // Q depends on M only through N, so the mark has to be passed along a chain of dependants.
    ASSERT_EQ(ligne("Q milieu du segment [NB]"), 0);
    EXPECT_NE(o("Q").etat & etatSuitDeplacement, 0) << "a new dependant of the mobile";
    // A and P are both independent of M, so their midpoint must stay unmarked.
    ASSERT_EQ(ligne("R milieu du segment [AP]"), 0);
    EXPECT_EQ(o("R").etat & etatSuitDeplacement, 0);
}

// A hidden graph is not sampled when its function changes; a drawing line
// that resets its style shows it, and it is sampled then, not shown stale.
TEST_F(PhrasesTest, CourbeCacheeMontreeRecalculee) {
    ASSERT_EQ(ligne("k réel libre"), 0);
    ASSERT_EQ(ligne("Objet libre k, paramètre: 1"), 0);
    ASSERT_EQ(ligne("g fonction: t|->k*t"), 0);
    ASSERT_EQ(ligne("cg graphe de g sur [-5 5] (60 points, repère Vovi)"), 0);
    // Reads the stored height of the curve's first point and looks the cell up again at each call,
    // since a new sampling may have moved it. At t = -5 the function goes from -5 with k = 1 to
    // -15 with k = 3, so a new sample there differs from the old one.
    const auto premier = [&] { return positionY(f->tamponTravail[o("cg").premiereCellule]); };
    const double avant = premier();
    // The curve must be hidden before k changes, or the change itself would sample it again.
    ASSERT_EQ(ligne("Dessin de cg: non dessiné"), 0);
    ASSERT_EQ(ligne("Objet libre k, paramètre: 3"), 0);
    // Exact equality is right here: both readings come from the same stored cell, which nothing
    // should have written in between.
    EXPECT_EQ(premier(), avant) << "hidden: not sampled";
    // This sentence does not speak of visibility. The curve reappears because a drawing line
    // starts from a fresh style.
    ASSERT_EQ(ligne("Dessin de cg: points liés"), 0);
    EXPECT_TRUE(objetVisible(o("cg").style));
    EXPECT_NE(premier(), avant) << "shown again: sampled at the new value";
}

// Each error with its phrase number, reported once and left as the result.
TEST_F(PhrasesTest, Erreurs) {
    // Several rows sit just past a limit: 49 and 60001 ms, 901 mm, 0 and 32001 repetitions. Equal
    // Xmin and Xmax already count as an empty window. The row with 0 is a sentence that must pass:
    // the built-in o may be drawn in red, though its name may not be replaced.
    const struct {
        const char* texte;
        TnumeroPhrase erreur;
    } cas[] = {
        {"Heure mise à jour toutes les 49 ms", 608},
        {"Heure mise à jour toutes les 60001 ms", 608},
        {"Heure mise à jour toutes les 100.5 ms", 608},
        {"Position de Vovi: Xmin: 1, Xmax: 1, Ymax: 5", 531},
        {"Position de Vovi: Xmin: 1, Xmax: 0, Ymax: 5", 531},
        {"Objet libre A, paramètre: 0.5", 588},
        {"Objet libre M, paramètre: 1.1", 589},
        {"Objet libre M, paramètre: -0.01", 589},
        {"Objets libres bloqués: M A", 588},
        {"Pilotage en boucle pour: A", 517},
        {"Dessin de s: vermillon", 604},
        {"Dessin de s: couleur RVB(300, 0, 0)", 653},
        {"Dessin de o: rouge", 0},
        {"Couleur du fond: -3", 517},
        {"Couleur du fond: couleur RVB(0, 256, 0)", 653},
        {"A la place de o, afficher: origine", 517},
        {"A la place de Z, afficher: rien", 521},
        {"Position de l'affichage t: (-1,7)", 608},
        {"Position de l'affichage t: (5,30001)", 608},
        {"Unité de référence : largeur de l'image égale à 901 mm", 608},
        {"Double cadre limitant l'image (impression ou copie) : (0.5 , 0.1) >> (0.5 , 0.9) par rapport à la fenêtre",
         608},
        {"Exécuter 0 fois les commandes c", 517},
        {"Exécuter 32001 fois les commandes c", 517},
        {"Exécuter 1 fois les commandes A", 580},
        {"Exécuter 2 fois la ou les commandes associées à la touche ##", 581},
        {"Paramètres pour A: 1, 2", 517},
        {"Valeurs pour x: (1, 2)", 650},
        {"Objets protégés: A A", 639},
    };
    for (const auto& c : cas) {
        ui.boites.clear();
        EXPECT_EQ(ligne(c.texte), c.erreur) << c.texte;
        // One box per refused sentence, and none for the accepted one: an error must not be
        // reported again on its way up.
        EXPECT_EQ(ui.boites.size(), c.erreur == 0 ? 0u : 1u) << c.texte;
    }
    // A blocked object cannot be driven from the keyboard.
    ASSERT_EQ(ligne("Objets libres bloqués: M"), 0);
    // The refusal must also leave no object chosen, as the next line checks.
    EXPECT_EQ(ligne("Objet libre actif au clavier: M"), 605);
    EXPECT_EQ(f->objetPiloteClavier, 0);
}

// Of two arguments in error, the first is the one reported, whichever the
// other is; the figure keeps its place.
TEST_F(PhrasesTest, PremierArgumentFautifSignale) {
    // The place of P is noted before the refused sentences. In "1, zz" the first argument is good,
    // and it still must not be written when the second fails.
    const double xP = v("P", 1);
    const struct {
        const char* texte;
        const char* cite;
    } cas[] = {
        {"Objet libre P, paramètres: zz, 1", "zz"},
        {"Objet libre P, paramètres: 1, zz", "zz"},
        {"Objet libre P, paramètres: zz, yy", "zz"},
        {"Objet libre x, paramètre: zz", "zz"},
        {"Position de Vovi: Xmin: zz, Xmax: 1, Ymax: 5", "zz"},
        {"Position de Vovi: Xmin: zz, Xmax: yy, Ymax: 5", "zz"},
        {"Position de Vovi: Xmin: 0, Xmax: 1, Ymax: yy", "yy"},
    };
    for (const auto& c : cas) {
        ui.boites.clear();
        EXPECT_EQ(ligne(c.texte), 521) << c.texte;
        ASSERT_EQ(ui.boites.size(), 1u) << c.texte;
        // Error 521 alone would not tell which name was blamed, so the text of the box is searched
        // for the name quoted in it.
        EXPECT_NE(ui.boites[0].texte.find(std::string("Le nom ") + c.cite + " est inconnu."), std::string::npos)
            << c.texte << ": " << ui.boites[0].texte;
    }
    EXPECT_EQ(v("P", 1), xP);
}

TEST_F(PhrasesTest, PeriodeHorlogeBornes) {
    // Both limits are allowed values; the error table has their neighbours 49 and 60001 refused.
    for (int periode : {50, 60000}) {
        EXPECT_EQ(ligne("Heure mise à jour toutes les " + std::to_string(periode) + " ms"), 0);
        EXPECT_EQ(f->periodeHorloge, periode);
    }
}

// Consecutive lines fill one command's values; once it is full the next line
// starts again from its first value; an overflow is refused.
TEST_F(PhrasesTest, ParametresPourUneCommande) {
    const TobjetFlatfig& commande = o("c");
    const int taille = commande.nombreValeurs;
    // With at least three values, the two given by the first line leave room for a second line to
    // continue.
    ASSERT_GE(taille, 3);
    const auto valeurs = [&] {
        std::vector<double> r;
        for (int j = 1; j <= taille; ++j) r.push_back(v("c", j));
        return r;
    };
    EXPECT_EQ(ligne("Paramètres pour c: 1, 2"), 0);
    // Values not yet reached by the lines are 0, not what the command had memorised at its
    // creation.
    std::vector<double> attendu(static_cast<std::size_t>(taille), 0.0);
    attendu[0] = 1;
    attendu[1] = 2;
    EXPECT_EQ(valeurs(), attendu);
    std::string reste;
    // Gives the numbers from 3 up to the size, so that this line fills exactly the places left by
    // the first.
    for (int j = 3; j <= taille; ++j) reste += (j > 3 ? ", " : "") + std::to_string(j);
    EXPECT_EQ(ligne("Paramètres pour c: " + reste), 0);
    for (int j = 3; j <= taille; ++j) attendu[static_cast<std::size_t>(j - 1)] = j;
    EXPECT_EQ(valeurs(), attendu);
    // The counter returns to 0 as soon as the last value is filled, which makes the next line the
    // first of a new round.
    EXPECT_EQ(compteurParametres, 0);
    EXPECT_EQ(ligne("Paramètres pour c: 9"), 0);
    std::vector<double> recommence(static_cast<std::size_t>(taille), 0.0);
    recommence[0] = 9;
    EXPECT_EQ(valeurs(), recommence) << "a new round sets every value to 0 first";
    std::string trop;
    for (int j = 1; j <= taille; ++j) trop += (j > 1 ? ", " : "") + std::to_string(j);
    // The line with 9 has already taken one place, so a full set of values now exceeds the command
    // by exactly one. The refusal leaves the values of the round untouched, as the last check of
    // the test shows.
    EXPECT_EQ(ligne("Paramètres pour c: " + trop), 602);
    // A position the figure text could not write back is refused whole.
    EXPECT_EQ(ligne("Paramètres pour c: 1, 10^80"), 608);
    // The 1 that stands before 10^80 is valid by itself, but it is not stored either.
    EXPECT_EQ(valeurs(), recommence);
}

// While a text is installed the live commands do nothing, and the start-up
// commands are checked, put aside, and run with the deferred lines.
TEST_F(PhrasesTest, CommandesDirectesEtDeDemarrage) {
    // A made-up handle that is not null: the figure then looks as if it had a drawing window,
    // though none is created here.
    f->fenetre.fenetreDessin = reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x1234));
    ASSERT_EQ(ligne("Protéger A sauf d'une redéfinition"), 0);
    // The trace mode needs a selection to start, so it is made before the text that asks for that
    // mode. Likewise A is protected first, so that an unprotecting that did act would be seen.
    ASSERT_EQ(ligne("Sélection pour trace: s"), 0);
    // The first six lines are live commands and the last three start-up commands. Both kinds must
    // be accepted without an error, although none of them acts during the installation.
    const std::string texte =
        "Déprotéger A\r\nGommer s\r\nSupprimer s\r\nTemps actif\r\nMode trace\r\n"
        "Exécuter 2 fois les commandes c\r\n"
        "Démarrer avec le temps actif\r\n"
        "Démarrer en exécutant 3 fois la ou les commandes associées à la touche K\r\n"
        "Démarrer en mode trace\r\n";
    ASSERT_EQ(tests::installeTexte(*f, texte), 0);
    EXPECT_TRUE(etatBit1(o("A")));
    EXPECT_TRUE(objetVisible(o("s").style));
    EXPECT_GT(n("s"), 0);  // "Supprimer s" is a live command: ignored while a text is installed
    // Not even a request to the window layer may be recorded while the text is being installed.
    EXPECT_TRUE(actions().empty());
    EXPECT_FALSE(f->fenetre.horlogeActive);
    EXPECT_FALSE(f->modeTrace);
    ASSERT_TRUE(f->lignesDiffereesEnAttente);

    // The key's command puts M back where it was stored, before the trace mode starts.
    const double memorise = v("M", 3);
    // Writes the third value of M directly, without recomputing anything. Only the command on key
    // K can bring the memorised parameter back.
    f->valeurs[o("M").premiereValeur + 2u] = memorise / 2;
    // Finds the figure by its number, through the place lent to it in SetUp.
    executeLignesDifferees(numeroEssai);
    EXPECT_TRUE(f->fenetre.horlogeActive);
    EXPECT_TRUE(f->modeTrace);
    EXPECT_EQ(v("M", 3), memorise);
    // The order of the lines in the text is the order of the actions: the clock, then the
    // redrawing caused by the key's command, then the trace mode. Starting the clock and entering
    // the trace mode each ask for the menus to be updated.
    const std::vector<TactionFenetreFigure> attendues{
        TactionFenetreFigure::demarreHorloge, TactionFenetreFigure::miseAJourMenus,
        TactionFenetreFigure::redessineDependants, TactionFenetreFigure::entreModeTrace,
        TactionFenetreFigure::miseAJourMenus};
    EXPECT_EQ(actions(), attendues);
    EXPECT_TRUE(ui.boites.empty());

    // A start-up line is checked before it is put aside.
    initialiseFigureVide(*f);
    ui.boites.clear();
    // Zero repetitions are refused at installation, so the line never reaches the deferred ones.
    EXPECT_EQ(tests::installeTexte(*f, "Démarrer en exécutant 0 fois les commandes c"), 1);
    EXPECT_FALSE(f->lignesDiffereesEnAttente);
}

TEST_F(PhrasesTest, CommandesDirectesAgissentHorsInstallation) {
    f->fenetre.fenetreDessin = reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x1234));
    const double memorise = v("M", 3);
    f->valeurs[o("M").premiereValeur + 2u] = memorise / 2;
    // The sentence that did nothing inside an installed text acts at once when it is run alone.
    EXPECT_EQ(ligne("Exécuter 2 fois les commandes c"), 0);
    EXPECT_EQ(v("M", 3), memorise);
    // The command has just recorded its redrawing; without this the list below would begin with
    // it.
    actions().clear();

    // The clock starts once and stops once.
    EXPECT_EQ(ligne("Temps actif"), 0);
    EXPECT_EQ(ligne("Temps actif"), 0);
    EXPECT_EQ(ligne("Temps inactif"), 0);
    EXPECT_FALSE(f->fenetre.horlogeActive);
    // Three sentences give only these four actions: the second "Temps actif" finds the clock
    // running and asks for nothing.
    const std::vector<TactionFenetreFigure> horloge{
        TactionFenetreFigure::demarreHorloge, TactionFenetreFigure::miseAJourMenus,
        TactionFenetreFigure::arreteHorloge, TactionFenetreFigure::miseAJourMenus};
    EXPECT_EQ(actions(), horloge);

    // No trace mode without a selection; leaving one clears both modes.
    actions().clear();
    // The request is not an error: the result is 0 and the mode simply stays off.
    EXPECT_EQ(ligne("Mode trace"), 0);
    EXPECT_FALSE(f->modeTrace);
    ASSERT_EQ(ligne("Sélection pour trace: s"), 0);
    EXPECT_EQ(ligne("Mode Trace à la demande"), 0);
    EXPECT_TRUE(f->modeTraceALaDemande);
    EXPECT_EQ(ligne("Mode trace"), 0);
    // The mode on demand is still active here, and a request for the other mode does not replace
    // it.
    EXPECT_FALSE(f->modeTrace) << "one trace mode at a time";
    EXPECT_EQ(ligne("Sortir du mode Trace"), 0);
    EXPECT_FALSE(f->modeTraceALaDemande);

    // Permanent traces mark their objects at the sentence, and leaving clears
    // the marks there too: the window layer only makes and frees the block.
    actions().clear();
    EXPECT_EQ(ligne("Mode trace"), 0);
    // The bit is in the style of the object itself, and only objects of the selection receive it:
    // s does, A does not.
    EXPECT_TRUE(o("s").style.motStyle & styleTrace);
    EXPECT_FALSE(o("A").style.motStyle & styleTrace);
    EXPECT_EQ(ligne("Sortir du mode Trace"), 0);
    EXPECT_FALSE(o("s").style.motStyle & styleTrace);
    const std::vector<TactionFenetreFigure> traces{
        TactionFenetreFigure::entreModeTrace, TactionFenetreFigure::miseAJourMenus,
        TactionFenetreFigure::quitteModeTrace, TactionFenetreFigure::miseAJourMenus};
    EXPECT_EQ(actions(), traces);

    // The history is asked of the drawing window.
    ui.messages.clear();
    EXPECT_EQ(ligne("Historique"), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The cast gives both sides the same unsigned type for the comparison.
    EXPECT_EQ(ui.messages[0].message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(ui.messages[0].wParam, 94u);

    // Deletion acts at once: the objects and their dependants are gone.
    EXPECT_EQ(ligneAnglaise("Suppress s M"), 0);
    // The sentence names s and M. A stays because they are built on it and not the other way
    // round.
    EXPECT_EQ(n("s"), 0);
    EXPECT_EQ(n("M"), 0);
    EXPECT_GT(n("A"), 0);
}

// Query mode: the answer goes to the caller's buffer; no other phrase acts.
TEST_F(PhrasesTest, Questions) {
    ASSERT_EQ(ligne("Objet libre actif au clavier: M"), 0);
    // No object is moved in this test, so the field behind the query is written directly.
    f->dernierLibreBouge = static_cast<std::uint8_t>(n("P"));
    const struct {
        const char* texte;
        bool enAnglais;
        std::string reponse;
    } cas[] = {
        {"Nom de l'objet pilotable au clavier", false, "M"},
        {"Name of object piloted by keyboard", true, "M"},
        {"Nom du dernier objet libre bougé", false, "P"},
        {"Ecriture simplifiée de l'ensemble [0,4]-]1,2[", false, "[0,1]U[2,4]"},
        {"Standard writing of set [0,", true, "???"},
        {"Condition pour que [1,2]U{5} appartienne à x", false, "(1<=x<=2)ou(x=5)"},
        {"Phrase de création de M", false, "M point libre sur le segment [AB]"},
        {"Creation phrase of s", true, "s segment [AB]"},
        {"Phrases de création au-delà de t", false, "c (touche K) position mémorisée de M, x, P"},
        {"Phrases de création au-delà de x", false,
         "P point libre\r\nt affichage du scalaire x (2 décimales)\r\nc (touche K) position mémorisée de M, x, P"},
        {"Phrase de création de zz", false, "#521"},
        {"Phrases de rappel au-delà de zz", false, "#521"},
        // Other sentences do nothing in query mode.
        {"Angles en degrés par défaut", false, "#1"},
    };
    for (const auto& c : cas) EXPECT_EQ(question(c.texte, c.enAnglais), c.reponse) << c.texte;
    // The refused sentence must not have changed its option either.
    EXPECT_FALSE(f->anglesEnDegres);
    // Built-in objects: the phrases start after the last of them.
    const std::string tout = question("Phrases de création au-delà de o");
    // rfind with position 0 can only match at the very start, so this tests that the answer begins
    // with the first line of the figure.
    EXPECT_EQ(tout.rfind("A point de coordonnées (1,2) dans le repère Vovi\r\n", 0), 0u) << tout;
    // Outside query mode a query does nothing.
    EXPECT_EQ(ligne("Nom de l'objet pilotable au clavier"), 1);
}

// Objects the small figure lacks: a frame and a function defined by values.
TEST_F(PhrasesTest, CadresEtFonctionsParValeurs) {
    ASSERT_EQ(ligne("g fonction définie par valeurs (avec interpolation)"), 0);
    ASSERT_EQ(ligne("r cadre de diagonale [AB]"), 0);
    // Both numbers are checked before use, since an object that was not created would give 0.
    const int r = n("r"), g = n("g");
    ASSERT_GT(r, 0);
    ASSERT_GT(g, 0);

    EXPECT_EQ(ligne("Dessins limités au cadre r: s M"), 0);
    EXPECT_EQ(o("s").objetDessinLie, r);
    EXPECT_EQ(o("M").objetDessinLie, r);
    // s is a segment and not a frame, so it cannot limit a drawing.
    EXPECT_EQ(ligne("Dessins limités au cadre s: M"), 580);

    EXPECT_EQ(ligne("Paramètres de copie ajustée : couleur, largeur de l'image égale à 80 mm, limitée à r"), 0);
    // The limiting frame is stored as an object number; naming the window below sets it back to 0.
    EXPECT_EQ(f->objetCadreImage, r);
    EXPECT_EQ(f->tailleCopie, 80);
    EXPECT_TRUE(f->tailleEstLargeur);
    EXPECT_EQ(ligneAnglaise("Adjusted copy parameters: colour, length unit Uoxy matching to 20 mm, limitation: the window"),
              0);
    EXPECT_EQ(f->objetCadreImage, 0);
    EXPECT_EQ(f->tailleCopie, 20);
    // The second sentence gives the size through the length unit, so the flag set by the first one
    // has to be cleared.
    EXPECT_FALSE(f->tailleEstLargeur);
    // This sentence has a lower limit than the reference unit: 501 is refused here, while 900 is
    // accepted there.
    EXPECT_EQ(ligne("Paramètres de copie ajustée : couleur, largeur de l'image égale à 501 mm, limitée à r"), 608);

    // Evaluates an expression as a text would write it. y is meaningful only when the returned
    // error is 0.
    const auto image = [&](const char* expression, double& y) {
        TnumeroPhrase erreur = 0;
        valeurExpressionTexte(*f, expression, 1, erreur, y);
        return erreur;
    };
    double y = 0;
    EXPECT_EQ(ligne("Valeurs pour g: (0, 1) (2, 5)"), 0);
    EXPECT_TRUE(f->objetsModifiesParLigne.test(static_cast<std::size_t>(g)));
    EXPECT_EQ(image("g(1)", y), 0);
    // 1 is halfway between the given points 0 and 2, so interpolation gives 1 + (5 - 1) / 2 = 3.
    EXPECT_NEAR(y, 3, precision);
    // Cleared so that the mark checked next can only come from the deletion.
    f->objetsModifiesParLigne.reset();
    EXPECT_EQ(ligne("Supprimer pour g les images de: 2"), 0);
    EXPECT_TRUE(f->objetsModifiesParLigne.test(static_cast<std::size_t>(g)));
    EXPECT_NE(image("g(2)", y), 0) << "the point at 2 is gone";
    EXPECT_EQ(ligne("Valeurs pour g: 1, 2"), 547);
    // Plain digits past what a figure text writes back: 1e80, -1e79.
    EXPECT_EQ(ligne("Valeurs pour g: (3, 1" + std::string(80, '0') + ")"), 608);
    // The limit applies to the place of a point as well as to its value, and to negative numbers
    // as well as positive ones.
    EXPECT_EQ(ligne("Valeurs pour g: (-1" + std::string(79, '0') + ", 1)"), 608);
    // The pair with the oversized value is dropped entirely, so 3 has not become a point of the
    // function either.
    EXPECT_NE(image("g(3)", y), 0) << "no point at 3";
    EXPECT_EQ(ligne("Supprimer pour x les images de: 2"), 650);
}

TEST_F(PhrasesTest, PasDePilotageAuClavier) {
    // The piloting step is the last value of an object, wherever its number of values puts it.
    const auto derniere = [&](const char* nom) { return v(nom, o(nom).nombreValeurs); };
    EXPECT_EQ(ligne("Pas de pilotage au clavier de M: 0.05 (/ segment, non modifiable)"), 0);
    EXPECT_TRUE(etatBit5(o("M")));
    // For M this bit means a step measured against the window, so "/ segment" leaves it clear. For
    // the real x, the same bit is the one that loop piloting sets.
    EXPECT_FALSE(etatBit4(o("M")));
    EXPECT_NEAR(derniere("M"), 0.05, precision);
    // Changes both bits at once: the step becomes changeable and relative to the window.
    EXPECT_EQ(ligneAnglaise("Step of keyboard piloting for M: 0.2 (/ window, changeable)"), 0);
    EXPECT_FALSE(etatBit5(o("M")));
    EXPECT_TRUE(etatBit4(o("M"))) << "driven relative to the window";
    EXPECT_NEAR(derniere("M"), 0.2, precision);
    EXPECT_EQ(ligne("Pas de pilotage au clavier de M: 0.05 (/ segment, bizarre)"), 604);
    EXPECT_EQ(ligne("Pas de pilotage au clavier de A: 0.05 (/ segment, modifiable)"), 588);
}

// Menu options by their paths; shared variables asked of their owner, once per change.
TEST_F(PhrasesTest, MenusEtImportation) {
    // Each path's commands leave the allowed set or come back; either
    // sentence has the menu built again.
    EXPECT_EQ(ligne("Options interdites: 2-1-3, 6-8"), 0);
    EXPECT_FALSE(f->commandesAutorisees.test(10));
    EXPECT_FALSE(f->commandesAutorisees.test(121));
    // Two paths take two commands, 10 and 121, out of a full set of 256.
    EXPECT_EQ(f->commandesAutorisees.count(), 254u);
    // The menu is dropped once for the sentence, not once for each path.
    EXPECT_EQ(actions(), std::vector<TactionFenetreFigure>{TactionFenetreFigure::detruitMenu});
    actions().clear();
    EXPECT_EQ(ligne("Autoriser les options : 2-1-3"), 0);
    EXPECT_TRUE(f->commandesAutorisees.test(10));
    EXPECT_EQ(actions(), std::vector<TactionFenetreFigure>{TactionFenetreFigure::detruitMenu});
    // An unknown path: 611 with the path, and the list stops there.
    EXPECT_EQ(ligne("Autoriser les options : 9-9, 6-8"), 611);
    EXPECT_EQ(argumentMessage1.vue(), "9-9");
    // Command 121 was forbidden above and stays so, because its path 6-8 stands after the unknown
    // one.
    EXPECT_FALSE(f->commandesAutorisees.test(121));
    EXPECT_EQ(ligne("Options interdites: 2-1, 9-9"), 611);
    // The opposite order: 2-1 comes before the unknown path and names a whole submenu, so all its
    // commands have already left the set.
    EXPECT_TRUE((f->commandesAutorisees & ensembleDuSousMenu(236)).none()) << "paths before the bad one applied";
    // Allows every command again, so that the import sentences below start from a full set.
    f->commandesAutorisees.set();
    actions().clear();

    // The figure's free real r is registered with the shared record once, and
    // dropped once.
    const TtableDesVariablesPartagees& partage = *tablePartagee();
    // Counts the occupied places of the shared table, so a second registration of the same figure
    // would give 2.
    const auto inscrites = [&] {
        int n = 0;
        for (const TlisteVariablesPartagees* l : partage.listesInscrites) n += l != nullptr ? 1 : 0;
        return n;
    };
    ASSERT_EQ(ligne("r réel libre"), 0);
    for (const char* l : {"Importation active", "Importation active"}) EXPECT_EQ(ligne(l), 0) << l;
    ASSERT_NE(f->listeVariablesPartagees, nullptr);
    EXPECT_EQ(inscrites(), 1);
    // The list remembers its own place in the table, and the table must point back to that very
    // list.
    EXPECT_EQ(partage.listesInscrites[static_cast<std::size_t>(f->listeVariablesPartagees->emplacement)],
              f->listeVariablesPartagees.get());
    for (const char* l : {"Importation inactive", "Importation inactive"}) EXPECT_EQ(ligne(l), 0) << l;
    EXPECT_FALSE(f->importationActive);
    // Stopping the import destroys the list, so its place in the table must be emptied too, or it
    // would keep a dangling pointer. The second stop finds nothing to do.
    EXPECT_EQ(f->listeVariablesPartagees, nullptr);
    EXPECT_EQ(inscrites(), 0);
}

// Every handled sentence of every language, its placeholders filled with
// names, numbers and broken texts: an answer or an error phrase, never a
// crash, and never a warning left as a line's result.
TEST_F(PhrasesTest, BalayageDeToutesLesPhrases) {
    // Good and bad arguments are mixed, so that sentences reach both their action and their
    // checks.
    const char* const remplissages[] = {"M", "A B s", "-1", "zz", "couleur RVB(1, x, 300)", "0.5", "la fenêtre",
                                        "(1, 2) (3, 4)", "[0,1]U{2}", "K"};
    // Turns the message boxes off for the thousands of refusals to come. The setting lies outside
    // the figure, so it is put back at the end of the test.
    messagesSupprimes = true;
    std::vector<char> tampon(tailleTamponTexte, '\0');
    for (TcodeLangue langue = 1; langue <= 4; ++langue) {
        // Shifts the first filling. With two placeholders, 0 gives "M" and "A B s", 1 gives "A B
        // s" and "-1", and 2 gives "-1" and "zz".
        for (int depart = 0; depart < 3; ++depart) {
            initialiseFigureVide(*f);
            // The figure text is French, so it is installed before the language of the sweep.
            // Within one pass the sentences share this figure, and each works on what those before
            // it have left.
            ASSERT_EQ(tests::installeTexte(*f, figureEssai), 0);
            installeLangueProvisoire(langue);
            int reconnues = 0;
            for (int numero = premierModele; numero <= dernierModele; ++numero) {
                // Phrases without a handler, such as creation phrases treated elsewhere, are not
                // part of this sweep.
                if (gestionnaireDePhrase(static_cast<TnumeroPhrase>(numero)) == nullptr) continue;
                Chaine255 modele;
                phraseDeNumero(static_cast<TnumeroPhrase>(numero), modele);
                std::string texte;
                int k = depart;
                for (std::size_t i = 0; i < modele.size(); ++i) {
                    // A placeholder is "#" followed by a digit from 1 to 9; the size is tested
                    // before the next character is read. Any other "#", as in "##", is copied as
                    // it stands.
                    if (modele[i] == '#' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
                        // The remainder brings the index back to the first filling after the last
                        // one, whatever the number of placeholders.
                        texte += remplissages[k++ % std::size(remplissages)];
                        ++i;
                    } else {
                        texte += modele[i];
                    }
                }
                // A query needs both its mode and a buffer to answer into; the other sentences
                // need both absent, or they would do nothing.
                const bool requete = numero >= premiereQuestion && numero <= derniereQuestion;
                f->modeQuestion = requete;
                f->fenetre.tamponReponse = requete ? tampon.data() : nullptr;
                const std::uint16_t r = ligne(texte);
                f->modeQuestion = false;
                f->fenetre.tamponReponse = nullptr;
                // Besides success, only three outcomes are allowed: the result of a sentence
                // outside its mode, the signal of a deferred line, and an error that stops. A
                // warning fits none of them and fails the check.
                EXPECT_TRUE(r == 0 || r == resultatHorsQuestion || r == signalLigneDifferee || erreurArret(r))
                    << langue << " " << numero << " " << texte << " -> " << r;
                // A sentence rejected as unreadable has not reached its handler, so it is not
                // counted.
                if (r != phraseIncorrecte) ++reconnues;
            }
            desinstalleLangueProvisoire();
            // Without this minimum, a language whose sentences were all rejected at reading would
            // still pass the sweep.
            EXPECT_GT(reconnues, 60) << "language " << langue << ": the sweep reaches the handlers";
        }
    }
    messagesSupprimes = false;
}

}  // namespace
}  // namespace flatfig
