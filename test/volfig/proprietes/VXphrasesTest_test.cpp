// Test phrases of space figures: the answer codes of each family, the
// temporary objects of expressions (gone afterwards, with no undo snapshot,
// the modified mark and the display zone's height as they were), the random trials (a property false in
// some trial answers 53, a theorem 0, the figure restored), seeded random
// configurations against an independent computation, and test lines of a
// figure text.
#include "volfig/proprietes/VXphrasesTest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <random>
#include <string>

#include "commun/ValeurProvisoire.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/FiguresLuesEssai.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/modele/VXcopiesFigure.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/proprietes/VXmoteurTests.h"
#include "volfig/proprietes/VXobjetsLibres.h"
#include "volfig/proprietes/VXpredicatsTest.h"

namespace {

using volfig::TfigureVolfig;

class PhrasesTestVX : public tests::FiguresTestsVX {
protected:
    void SetUp() override {
        FiguresTestsVX::SetUp();
        volfig::fixeGraineEssais(12345);
    }
    void TearDown() override {
        volfig::fixeTolerance(0);
        FiguresTestsVX::TearDown();
    }
    static std::string texte(const TfigureVolfig& f) {
        std::string t;
        EXPECT_EQ(volfig::ecritTexteFigure(f, t), 0);
        return t;
    }
    // The boxes a test shows, messages on.
    template <class Action>
    static std::vector<tests::BoiteMontree> boitesDe(Action action) {
        tests::InterfaceEnregistreuse ui;
        const ValeurProvisoire montre(commun::messagesSupprimes, false);
        action();
        return ui.boites;
    }
    // Three free points of a triangle, placed first at (0,0,0), (4,0,0), (0,4,0).
    TfigureVolfig& triangleLibre(const std::string& suite = "") {
        return lis("A point libre dans l'espace\r\nB point libre dans l'espace\r\nC point libre dans l'espace\r\n"
                   "Objet libre A, paramètres: 0, 0, 0\r\nObjet libre B, paramètres: 4, 0, 0\r\n"
                   "Objet libre C, paramètres: 0, 4, 0\r\n" +
                   suite);
    }
};

TEST_F(PhrasesTestVX, ExpressionsParObjetsTemporaires) {
    TfigureVolfig& f = lis(point("A", 1, 2, 3) + point("B", 0, 1, 5));
    // A display zone with no display in it: deleting the temporary objects
    // must not close it.
    f.hauteurZoneAffichage = 60;
    const std::string avant = texte(f);
    const int objets = f.nombreObjets, etats = volfig::nombreEtatsFigure(f);
    f.modifiee = 0;
    struct Cas {
        const char* phrase;
        std::uint8_t reponse;
    };
    const Cas cas[] = {
        {"Teste égalité de 2+4 et 6", volfig::reponseVraie},
        {"Teste égalité de 2+4 et 7", volfig::reponseFausse},
        // The temporary real and the point differ in kind.
        {"Teste égalité de 1 et A", volfig::reponseFausse},
        {"Teste 2 inférieur à 3", volfig::reponseVraie},
        {"Teste 3 inférieur à 2", volfig::reponseFausse},
        {"Teste A inférieur à 2", volfig::reponseAutreGenre},
        // Vector expressions make temporary vectors, written "vec(Z0)".
        {"Teste égalité de vec(B,A) et vec(B,A)+vec(A,A)", volfig::reponseVraie},
        {"Teste égalité de vec(B,A) et 2*vec(B,A)", volfig::reponseFausse},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(volfig::testParTexte(f, c.phrase), c.reponse) << c.phrase;
        // The temporary objects are gone, with no undo snapshot, the mark untouched.
        EXPECT_EQ(f.nombreObjets, objets) << c.phrase;
        EXPECT_EQ(volfig::nombreEtatsFigure(f), etats) << c.phrase;
        EXPECT_EQ(f.modifiee, 0) << c.phrase;
        EXPECT_EQ(f.hauteurZoneAffichage, 60) << c.phrase;
        EXPECT_EQ(texte(f), avant) << c.phrase;
    }
}

TEST_F(PhrasesTestVX, PasDeTemporaireDansUneFiguePleine) {
    std::string lignes;
    for (int k = 1; k <= 250 - volfig::nombreObjetsDeBase; ++k) lignes += "r" + std::to_string(k) + " = 1\r\n";
    TfigureVolfig& f = lis(lignes);
    ASSERT_EQ(f.nombreObjets, 250);
    EXPECT_EQ(volfig::testParTexte(f, "Teste égalité de 1 et 1"), volfig::reponseIntrouvable);
    EXPECT_EQ(volfig::testParTexte(f, "Teste égalité de r1 et r2"), volfig::reponseVraie);
    EXPECT_EQ(f.nombreObjets, 250);
}

TEST_F(PhrasesTestVX, ExistenceGenreEtPhrasesRefusees) {
    TfigureVolfig& f = lis(point("A", 0, 0, 0) + point("B", 1, 0, 0) + "d droite (AB)\r\n");
    EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet A de genre point"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet d de genre point"), volfig::reponseAutreGenre);
    EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet Y de genre point"), volfig::reponseIntrouvable);
    EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet A"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet d ayant A parmi ses antécédents"),
              volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet A ayant B parmi ses antécédents"),
              volfig::reponsePasAntecedent);
    EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet A, point repéré dans l'espace"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet A, point libre dans l'espace"),
              volfig::reponseAutreGenre);
    EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet A, point perdu"), volfig::reponseRejetee);
    EXPECT_EQ(volfig::testParTexte(f, "Teste d et A ont les mêmes antécédents directs"), volfig::reponseFausse);
    EXPECT_EQ(volfig::testParTexte(f, "Teste A et B ont les mêmes antécédents directs"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste 2*3+1 est une expression algébrique"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste 2*3+1 est une expression vectorielle"), volfig::reponseAutreGenre);
    // A head "x;" declares no free letter here: the text is judged as written.
    EXPECT_EQ(volfig::testParTexte(f, "Teste x;x+1 est une expression algébrique"), volfig::reponseAutreGenre);
    EXPECT_EQ(volfig::testParTexte(f, "Teste x+1 est une expression algébrique"), volfig::reponseAutreGenre);
    // No keyword gives the kind of a spherical cap: the word is reported.
    const auto boites = boitesDe([&] {
        EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet A de genre calotte sphérique"),
                  volfig::reponseRejetee);
    });
    ASSERT_EQ(boites.size(), 1u);
    // Message 604 quotes the word (its text comes from the plane catalogue).
    EXPECT_EQ(volfig::argumentMessage1.vue(), "calotte sphérique");
    const auto autres = boitesDe([&] { EXPECT_EQ(volfig::testParTexte(f, "Teste rien du tout"), volfig::reponseRejetee); });
    ASSERT_EQ(autres.size(), 1u);
    EXPECT_EQ(autres[0].titre, "Phrase de test non reconnue");
    // A tolerance outside 1..100 is reported.
    EXPECT_EQ(volfig::testParTexte(f, "Teste point A sur [AB] (tolérance: 0)"), volfig::reponseRejetee);
    EXPECT_EQ(volfig::testParTexte(f, "Teste point A sur [AB] (tolérance: 2)"), volfig::reponseVraie);
    // A figure number of no figure is no property holding.
    EXPECT_EQ(volfig::testParNumero(65, "Teste existence d'un objet A"), volfig::reponseIntrouvable);
    EXPECT_EQ(volfig::testParNumero(0, nullptr), volfig::reponseIntrouvable);
}

TEST_F(PhrasesTestVX, PointsSurDroiteDemiDroiteSegment) {
    TfigureVolfig& f = lis(point("A", 0, 0, 0) + point("B", 1, 0, 0) + point("D", 3, 0, 0) + point("H", 0, 0, 2) +
                           "K milieu du segment [AH]\r\n");
    EXPECT_EQ(volfig::testParTexte(f, "Teste point D sur (AB)"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste point D sur [AB)"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste point D sur [AB]"), volfig::reponseFausse);
    // The midpoint of a vertical segment lies on it.
    EXPECT_EQ(volfig::testParTexte(f, "Teste point K sur [AH]"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste point K sur [HA)"), volfig::reponseVraie);
}

TEST_F(PhrasesTestVX, EssaisAleatoires) {
    TfigureVolfig& f = triangleLibre("D point de coordonnées (2,0,0) dans le repère Rxyz\r\n"
                                     "I milieu du segment [BC]\r\nJ milieu du segment [AC]\r\n"
                                     "G centre de gravité du triangle ABC\r\nd droite (AI)\r\ne droite (BJ)\r\n"
                                     "P plan (ABC)\r\nE point de coordonnées (1,1,1) dans le repère Rxyz\r\n");
    const std::string avant = texte(f);
    const int copies = volfig::nombreCopiesFigure();
    struct Cas {
        const char* phrase;
        std::uint8_t reponse;
    };
    const Cas cas[] = {
        // Theorems hold in every trial.
        {"Teste point G sur d", volfig::reponseVraie},
        {"Teste point G sur e", volfig::reponseVraie},
        {"Teste point C sur P", volfig::reponseVraie},
        {"Teste droites d et e sécantes", volfig::reponseVraie},
        // D lies on (AB) now, not once A and B move.
        {"Teste point D sur (AB)", volfig::reponseMaintenantSeulement},
        {"Teste valeur du point D sur valeur de (AB)", volfig::reponseVraie},
        // False now: no trial made.
        {"Teste point E sur (AB)", volfig::reponseFausse},
        {"Teste point J sur d", volfig::reponseFausse},
        {"Teste A variable", volfig::reponseVraie},
        {"Teste D variable", volfig::reponsePasVariable},
        {"Teste G a des antécédents variables", volfig::reponseVraie},
        {"Teste D a des antécédents variables", volfig::reponsePasVariable},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(volfig::testParTexte(f, c.phrase), c.reponse) << c.phrase;
        EXPECT_EQ(texte(f), avant) << c.phrase;
        EXPECT_EQ(volfig::nombreCopiesFigure(), copies) << c.phrase;
    }
}

// The drawing is rebuilt once the figure is put back after random trials:
// the window layer is asked to, as data; a values-only test moves nothing.
TEST_F(PhrasesTestVX, DessinsReconstruitsApresLesEssais) {
    TfigureVolfig& f = triangleLibre("D point de coordonnées (2,0,0) dans le repère Rxyz\r\n");
    const auto reconstructions = [&] {
        return std::count_if(f.fenetre.etat.demandesFenetre.begin(), f.fenetre.etat.demandesFenetre.end(),
                             [](const volfig::TdemandeFenetreVolfig& d) {
                                 return d.action == volfig::TactionFenetreVolfig::reconstruitDessins;
                             });
    };
    f.fenetre.etat.demandesFenetre.clear();
    EXPECT_EQ(volfig::testParTexte(f, "Teste valeur du point D sur valeur de (AB)"), volfig::reponseVraie);
    EXPECT_EQ(reconstructions(), 0);
    EXPECT_EQ(volfig::testParTexte(f, "Teste point D sur (AB)"), volfig::reponseMaintenantSeulement);
    EXPECT_EQ(reconstructions(), 1);
}

// A figure that shares its variables keeps sharing them after a trial test
// whose arguments are refused (two functions without an interval): no copy
// is pushed, so no withdrawal of the registration is left behind; a test
// that tried restores the figure and asks for the registration again after
// its withdrawal.
TEST_F(PhrasesTestVX, PartageGardeSansEssais) {
    TfigureVolfig& f = lis(point("A", 0, 0, 0) + "f fonction: x|->x*x\r\ng fonction: x|->x^2+1\r\n"
                           "q réel libre\r\nObjet libre q, paramètre: 1\r\n");
    // As a registration gives it; nothing is registered with a plane library.
    f.variablesPartagees.reset(new commun::TlisteVariablesPartagees{});
    struct Cas {
        const char* phrase;
        std::uint8_t reponse;
        bool essaye;
    };
    const Cas cas[] = {
        {"Teste existence d'un objet égal à f", volfig::reponseFausse, false},
        {"Teste égalité de q et 1", volfig::reponseMaintenantSeulement, true},
        {"Teste q variable", volfig::reponseVraie, true},
    };
    for (const Cas& c : cas) {
        f.fenetre.etat.demandesFenetre.clear();
        EXPECT_EQ(volfig::testParTexte(f, c.phrase), c.reponse) << c.phrase;
        // The last word on the registration, if any: withdrawn (-1) or asked again (1).
        int registration = 0;
        for (const volfig::TdemandeFenetreVolfig& d : f.fenetre.etat.demandesFenetre) {
            if (d.action == volfig::TactionFenetreVolfig::desinscritVariables) registration = -1;
            if (d.action == volfig::TactionFenetreVolfig::inscritVariables) registration = 1;
        }
        EXPECT_EQ(registration, c.essaye ? 1 : 0) << c.phrase;
    }
    f.variablesPartagees.reset();
}

TEST_F(PhrasesTestVX, CandidatsIndefinisEtFonctions) {
    TfigureVolfig& f = lis(point("A", 0, 0, 0) + point("B", 1, 0, 0) + point("C", 0, 1, 0) + point("D", 0, 0, 1) +
                           "q réel libre\r\nObjet libre q, paramètre: -1\r\n"
                           "U point de coordonnées (sqrt(q),0,0) dans le repère Rxyz\r\n"
                           "T polyèdre convexe de sommets ABCD\r\n"
                           "f fonction: x|->x*x\r\ng fonction: x|->x^2\r\nh fonction: x|->x^3\r\n"
                           "c cercle d'axe (AD) passant par B\r\nr arc de cercle d'axe (AD), d'origine B et d'extrémité C\r\n");
    struct Cas {
        const char* phrase;
        std::uint8_t reponse;
    };
    const Cas cas[] = {
        // The origin, a built-in point, is a candidate; the only polyhedron has none.
        {"Teste existence d'un objet égal à A", volfig::reponseVraie},
        {"Teste existence d'un objet égal à B", volfig::reponseFausse},
        {"Teste existence d'un objet égal à T", volfig::reponseIntrouvable},
        {"Teste existence d'un objet de valeur égale à la valeur de A (tolérance: 1)", volfig::reponseVraie},
        {"Teste valeur du point U sur valeur de (AB)", volfig::reponseIndefinie},
        {"Teste égalité de U et A", volfig::reponsePremierIndefini},
        {"Teste égalité de A et U", volfig::reponseSecondIndefini},
        // Two functions compared without an interval: the sample count alone is refused.
        {"Teste égalité de f et g", volfig::reponseFausse},
        {"Teste égalité des fonctions f et g sur 0,1", volfig::reponseVraie},
        // A literal bound of 255 is a bound like any.
        {"Teste égalité des valeurs des fonctions f et g sur 0,255", volfig::reponseVraie},
        {"Teste égalité des fonctions f et h sur 255,256", volfig::reponseFausse},
        {"Teste égalité des valeurs des fonctions f et h sur 0,2", volfig::reponseFausse},
        {"Teste égalité des valeurs des fonctions f et A sur 0,2", volfig::reponseRejetee},
        {"Teste égalité des valeurs des fonctions f et g sur 0,B", volfig::reponseRejetee},
    };
    for (const Cas& c : cas) EXPECT_EQ(volfig::testParTexte(f, c.phrase), c.reponse) << c.phrase;
    // An item that is no arc among arcs is told in a box.
    const auto boites = boitesDe([&] { EXPECT_EQ(volfig::testeEgaliteParGenre(f, "r;c", commun::TgenreObjet::arc, 0, true), volfig::testeFaux); });
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, "Test impossible");
    EXPECT_EQ(boites[0].texte, "Il n'y a pas d'arc c.");
}

TEST_F(PhrasesTestVX, PlusDeCandidatsQueLaListeNeTient) {
    std::string lignes;
    for (int k = 1; k <= volfig::capaciteCandidats + 2; ++k) lignes += "r" + std::to_string(k) + " = " + std::to_string(k) + "\r\n";
    TfigureVolfig& f = lis(lignes);
    EXPECT_EQ(volfig::testParTexte(f, "Teste existence d'un objet de valeur égale à la valeur de r1"),
              volfig::reponseRejetee);
}

// Seeded random triangles of free points: the centroid lies on a median in
// every trial; a midpoint of another side is on it only when the distance
// computed here says so now, and never in every trial.
TEST_F(PhrasesTestVX, MedianesDeTrianglesAleatoires) {
    std::mt19937 g(77);
    std::uniform_int_distribution<int> u(-20, 20);
    for (int essai = 0; essai < 6; ++essai) {
        SCOPED_TRACE(essai);
        volfig::fixeGraineEssais(static_cast<std::uint32_t>(1000 + essai));
        const volfig::Tvecteur a{double(u(g)), double(u(g)), double(u(g))}, b{double(u(g)), double(u(g)), double(u(g))},
            c{double(u(g)), double(u(g)), double(u(g))};
        auto params = [](const char* nom, const volfig::Tvecteur& v) {
            return std::string("Objet libre ") + nom + ", paramètres: " + std::to_string(int(v.x)) + ", " +
                   std::to_string(int(v.y)) + ", " + std::to_string(int(v.z)) + "\r\n";
        };
        TfigureVolfig& f = lis("A point libre dans l'espace\r\nB point libre dans l'espace\r\nC point libre dans l'espace\r\n" +
                               params("A", a) + params("B", b) + params("C", c) +
                               "I milieu du segment [BC]\r\nJ milieu du segment [AC]\r\n"
                               "G centre de gravité du triangle ABC\r\nd droite (AI)\r\n");
        const volfig::Tvecteur i = 0.5 * (b + c), j = 0.5 * (a + c);
        volfig::Tvecteur dir = i - a;
        if (!volfig::normaliseSiPossible(dir)) continue;
        EXPECT_EQ(volfig::testParTexte(f, "Teste point G sur d"), volfig::reponseVraie);
        const bool jSurMediane = volfig::distanceADroite(j - a, dir) < 1e-4;
        EXPECT_EQ(volfig::testParTexte(f, "Teste point J sur d"),
                  jSurMediane ? volfig::reponseMaintenantSeulement : volfig::reponseFausse);
    }
}

// Thirty diamonds of midpoints: the walk over the antecedents visits each
// object once instead of once per path (2^30 of them).
TEST_F(PhrasesTestVX, AntecedentsEnLosanges) {
    std::string lignes = point("X0", 0, 0, 0) + point("Y0", 1, 0, 0);
    for (int k = 1; k <= 30; ++k) {
        const std::string x = "X" + std::to_string(k - 1), y = "Y" + std::to_string(k - 1);
        lignes += "X" + std::to_string(k) + " milieu du segment [" + x + y + "]\r\n";
        lignes += "Y" + std::to_string(k) + " milieu du segment [" + y + x + "]\r\n";
    }
    TfigureVolfig& f = lis(lignes);
    EXPECT_EQ(volfig::testParTexte(f, "Teste Y30 a des antécédents variables"), volfig::reponsePasVariable);
    TfigureVolfig& g = lis("A point libre dans l'espace\r\n" + lignes + "Z milieu du segment [AY30]\r\n");
    EXPECT_EQ(volfig::testParTexte(g, "Teste Z a des antécédents variables"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(g, "Teste Y30 a des antécédents variables"), volfig::reponsePasVariable);
}

TEST_F(PhrasesTestVX, SansObjetLibreJamaisMaintenantSeulement) {
    TfigureVolfig& f = lis(point("A", 0, 0, 0) + point("B", 4, 0, 0) + point("D", 2, 0, 0) + point("E", 2, 1, 0));
    EXPECT_EQ(volfig::testParTexte(f, "Teste point D sur (AB)"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste point E sur (AB)"), volfig::reponseFausse);
}

TEST_F(PhrasesTestVX, CordeDeSphere) {
    TfigureVolfig& f = lis("O point libre dans l'espace\r\n"
                           "s sphère de centre O et de rayon 3 (unité de longueur Uxyz)\r\n"
                           "P point libre sur la sphère s\r\nQ point libre sur la sphère s\r\n"
                           "Objet libre P, paramètres: 10, 20\r\nObjet libre Q, paramètres: -70, 5\r\n"
                           "M milieu du segment [PQ]\r\nd droite (PQ)\r\n"
                           "W plan passant par O et perpendiculaire à la droite d\r\n"
                           "R plan passant par P et perpendiculaire à la droite d\r\n");
    EXPECT_EQ(volfig::testParTexte(f, "Teste point M sur W"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste point P sur s"), volfig::reponseVraie);
    EXPECT_EQ(volfig::testParTexte(f, "Teste point M sur R"), volfig::reponseFausse);
    EXPECT_EQ(volfig::testParTexte(f, "Teste point M sur s"), volfig::reponseFausse);
}

TEST_F(PhrasesTestVX, LignesDeTestDUnTexte) {
    // The line runs at its place: its box shows, the text goes on, and the
    // figure has what the other lines made. Read without the tests, the
    // line is passed over.
    const std::string texte = "Figure Volfig\r\n" + point("A", 0, 0, 0) +
                              "Teste existence d'un objet A de genre calotte sphérique\r\n" + point("B", 1, 0, 0) +
                              "Teste égalité de 2 et 2\r\nFin de la figure\r\n";
    for (const bool avecTests : {true, false}) {
        volfig::TfigureVolfig f;
        volfig::initialiseFigureVide(f);
        const auto boites = boitesDe([&] {
            EXPECT_EQ(avecTests ? volfig::executeTexteAvecTests(f, texte, 2) : volfig::executeTexteFigure(f, texte, 2),
                      0);
            EXPECT_EQ(f.nombreObjets, volfig::nombreObjetsDeBase + 2);
        });
        EXPECT_EQ(boites.size(), avecTests ? 1u : 0u);
    }
}

// A host's lines run their test lines at their place too, and go on after
// them; run without the tests, the test line is passed over.
TEST_F(PhrasesTestVX, LignesDeTestDeLignesHote) {
    for (const bool avecTests : {true, false}) {
        TfigureVolfig& f = lis(point("A", 0, 0, 0));
        const std::string lignes = "Teste existence d'un objet A de genre calotte sphérique\r\n" + point("B", 1, 0, 0);
        const auto boites = boitesDe([&] {
            const volfig::TresultatLignesHote r = avecTests ? volfig::executeLignesHoteAvecTests(f, lignes.c_str())
                                                             : volfig::executeLignesHote(f, lignes.c_str());
            EXPECT_FALSE(r.arret);
            EXPECT_EQ(f.nombreObjets, volfig::nombreObjetsDeBase + 2);
        });
        EXPECT_EQ(boites.size(), avecTests ? 1u : 0u);
    }
}

// The readings that only rebuild a figure (a text read without the tests, a
// prototype's block, a snapshot restored by undo) pass over its test lines
// without a word, in the journal too.
TEST_F(PhrasesTestVX, LecturesSansTestsSilencieuses) {
    const std::string teste = "Teste égalité de 2 et 2\r\n";
    const std::string texte = "Figure Volfig\r\nDébut de [milieu]\r\nA point donné\r\nB point donné\r\n" + teste +
                              "M milieu du segment [AB]\r\nDescription de l'interface\r\nM milieu de AB\r\n"
                              "Antécédent 1 (point):\r\nAntécédent 2 (point):\r\nRésultat (point):\r\n"
                              "Fin de [milieu]\r\n" +
                              point("P", 0, 0, 0) + teste + point("Q", 1, 0, 0) + "Fin de la figure\r\n";
    volfig::videAnnulation();
    volfig::TfigureVolfig f;
    volfig::initialiseFigureVide(f);
    const tests::InterfaceEnregistreuse ui;
    ASSERT_EQ(volfig::executeTexteFigure(f, texte, 2), 0);
    ASSERT_NE(volfig::prototypeDeNumero(f, 1), nullptr);
    ASSERT_TRUE(volfig::memoriseEtatFigure(f, f));
    ASSERT_EQ(volfig::executePhraseFigure(f, commun::Chaine255("N milieu de PQ"), 1), 0);
    ASSERT_TRUE(volfig::annuleDerniereAction(f));
    EXPECT_EQ(volfig::chercheObjetParNomEcrit(f, "N"), 0) << "undone";
    EXPECT_TRUE(ui.lignesJournal.empty()) << ui.lignesJournal.front();
    EXPECT_TRUE(ui.boites.empty());
    volfig::oublieEtatsFigure(f);
    volfig::libereTablesFigure(f);
}

// The midpoint of a segment whose ends both move lies on it in every trial:
// its distance to the line, about 1e-14, was once read as over 1e-6 (the
// difference of two squares near 3000), and the test answered 53 about
// half the time.
TEST_F(PhrasesTestVX, MilieuSurSonSegmentDansChaqueEssai) {
    for (std::uint32_t graine = 1; graine <= 40; ++graine) {
        volfig::fixeGraineEssais(graine);
        TfigureVolfig& f = lis("A point libre dans l'espace\r\nB point libre dans l'espace\r\n"
                               "Objet libre A, paramètres: -3, 1, 0\r\nObjet libre B, paramètres: 4, -2, 1\r\n"
                               "K milieu du segment [AB]\r\n");
        EXPECT_EQ(volfig::testParTexte(f, "Teste point K sur [AB]"), volfig::reponseVraie) << graine;
    }
}

// Seeded random configurations against distances computed here: a point
// of a line, a plane or a sphere is on it; moved off by three times the
// tolerance (one pixel) it is not. Lines of one direction are parallel, a
// line along a plane's normal is perpendicular to it; turned, they are not.
TEST_F(PhrasesTestVX, ConfigurationsAleatoires) {
    std::mt19937 g(2026);
    std::uniform_real_distribution<double> u(-10, 10), t(-2, 3);
    auto unitaire = [&] {
        for (;;) {
            const volfig::Tvecteur v{u(g), u(g), u(g)};
            const double n = volfig::norme(v);
            if (n > 1) return (1 / n) * v;
        }
    };
    auto pt = [](const std::string& nom, const volfig::Tvecteur& v) { return point(nom, v.x, v.y, v.z); };
    for (int essai = 0; essai < 15; ++essai) {
        SCOPED_TRACE(essai);
        const volfig::Tvecteur a{u(g), u(g), u(g)}, dir = unitaire();
        const volfig::Tvecteur b = a + (1 + std::abs(u(g))) * dir;
        const volfig::Tvecteur normale = volfig::vecteurOrthogonal(dir);
        const volfig::Tvecteur autre = volfig::produitVectoriel(dir, normale);
        const volfig::Tvecteur m = a + t(g) * (b - a);
        const volfig::Tvecteur centre{u(g), u(g), u(g)};
        const double rayon = 1 + std::abs(u(g)) / 2;
        const volfig::Tvecteur surSphere = centre + rayon * unitaire();
        const volfig::Tvecteur c{u(g), u(g), u(g)};
        TfigureVolfig& f0 = lis("");
        const double ecart = 3 / volfig::pixelsParUniteFigure(f0);
        char ligneSphere[160];
        std::snprintf(ligneSphere, sizeof ligneSphere, "s sphère de centre O et de rayon %.9f (unité de longueur Uxyz)\r\n",
                      rayon);
        TfigureVolfig& f = lis(
            pt("A", a) + pt("B", b) + pt("M", m) + pt("N", m + ecart * normale) + pt("E", a + 2 * normale) +
            pt("F", a + 3 * autre) + pt("K", a + t(g) * 2 * normale + t(g) * 3 * autre) +
            pt("L", a + t(g) * 2 * normale + t(g) * 3 * autre + ecart * dir) + pt("O", centre) + ligneSphere +
            pt("S", surSphere) + pt("T", centre + (rayon + ecart) / rayon * (surSphere - centre)) + pt("C", c) +
            pt("D", c + 4 * dir) + pt("G", c + 4 * dir + 0.05 * normale) + "P plan (AEF)\r\n" +
            "d droite (AB)\r\ne droite (CD)\r\nh droite (CG)\r\nn droite (C" + "D)\r\n");
        // The independent computation: distances from the points to their carriers.
        ASSERT_LT(volfig::distanceADroite(m - a, dir), 1e-6);
        struct Cas {
            const char* phrase;
            std::uint8_t reponse;
        };
        const Cas cas[] = {
            {"Teste valeur du point M sur valeur de d (tolérance: 1)", volfig::reponseVraie},
            {"Teste valeur du point N sur valeur de d (tolérance: 1)", volfig::reponseFausse},
            {"Teste valeur du point K sur valeur de P (tolérance: 1)", volfig::reponseVraie},
            {"Teste valeur du point L sur valeur de P (tolérance: 1)", volfig::reponseFausse},
            {"Teste valeur du point S sur valeur de s (tolérance: 1)", volfig::reponseVraie},
            {"Teste valeur du point T sur valeur de s (tolérance: 1)", volfig::reponseFausse},
            {"Teste parallélisme des valeurs des droites d et e", volfig::reponseVraie},
            {"Teste parallélisme des valeurs des droites d et h", volfig::reponseFausse},
            {"Teste valeur de la droite d perpendiculaire à valeur du plan P", volfig::reponseVraie},
            {"Teste valeur de la droite h perpendiculaire à valeur du plan P", volfig::reponseFausse},
            {"Teste valeur de la droite (EF) parallèle à valeur du plan P", volfig::reponseVraie},
            {"Teste valeur de la droite d parallèle à valeur du plan P", volfig::reponseFausse},
            {"Teste orthogonalité des valeurs des droites d et (AE)", volfig::reponseVraie},
        };
        for (const Cas& cas1 : cas) EXPECT_EQ(volfig::testParTexte(f, cas1.phrase), cas1.reponse) << cas1.phrase;
    }
}

}  // namespace
