// Space figure texts read, written, read again: the second writing is the
// first byte for byte and every value is kept, in each of the four
// languages (the text written in one language reads back in it, whatever
// the current language).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "test/volfig/langage/LangueEssai.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using volfig::TfigureVolfig;

class AllerRetourVX : public tests::LangueFrancaiseVX {
protected:
    std::unique_ptr<TfigureVolfig> nouvelle() {
        auto f = std::make_unique<TfigureVolfig>();
        volfig::initialiseFigureVide(*f);
        return f;
    }
    // Reads the text into a new figure, which the test frees.
    std::unique_ptr<TfigureVolfig> lis(const std::string& texte) {
        auto f = nouvelle();
        EXPECT_EQ(volfig::executeTexteFigure(*f, texte, 2), 0) << texte;
        return f;
    }
    static std::string ecris(const TfigureVolfig& f) {
        std::string t;
        EXPECT_EQ(volfig::ecritTexteFigure(f, t), 0);
        return t;
    }
    // Values read from one text are equal; written with 12 significant
    // digits, they are close to those they were written from.
    static void valeursEgales(const TfigureVolfig& a, const TfigureVolfig& b, double ecart = 0) {
        ASSERT_EQ(a.nombreObjets, b.nombreObjets);
        ASSERT_EQ(a.valeursUtilisees, b.valeursUtilisees);
        for (int v = 1; v <= a.valeursUtilisees; ++v)
            EXPECT_NEAR(a.valeurs[v], b.valeurs[v], ecart * (1 + std::abs(a.valeurs[v]))) << "value " << v;
        for (int n = 1; n <= a.nombreObjets; ++n) EXPECT_EQ(a.objets[n].indefini, b.objets[n].indefini) << n;
    }
    void TearDown() override {
        for (auto* f : {premiere.get(), seconde.get()})
            if (f != nullptr) volfig::libereTablesFigure(*f);
        LangueFrancaiseVX::TearDown();
    }
    std::unique_ptr<TfigureVolfig> premiere, seconde;
};

// Sentences of several families, with free objects and a keyboard step, a
// function defined by values, a style, a kept line and a comment.
const char* const texteFigure =
    "Figure Volfig\r\n"
    "A point libre dans l'espace\r\n"
    "B point libre dans l'espace\r\n"
    "C point libre dans l'espace\r\n"
    "M milieu du segment [AB]\r\n"
    "d droite (AB)\r\n"
    "P plan (ABC)\r\n"
    "D droite perpendiculaire au plan P passant par M\r\n"
    "r réel libre de [0,10]\r\n"
    "Pas de pilotage au clavier de r: 0.5 (modifiable)\r\n"
    "f fonction: x|->r*x^2+1\r\n"
    "N image de M par l'homothétie de centre A et de rapport -2\r\n"
    "s sphère de centre A et de rayon r (unité de longueur Uxyz)\r\n"
    "g fonction: (x,y)|->x*y\r\n"
    "G graphe de g sur [0,1] x [0,2] (3 x 5 points, repère Rxyz)\r\n"
    "v fonction définie par valeurs (avec interpolation)\r\n"
    "Valeurs pour v: (0,0) (1,2.5) (3,5)\r\n"
    "Dessin de d: rouge, tireté\r\n"
    // The grouped writer puts displays after the other objects: the
    // display comes last here, so that numbers and values keep their places.
    "T affichage du texte: bonjour  à tous\r\n"
    "% une note\r\n"
    "Commentaire\r\n"
    "deux lignes\r\n"
    "de commentaire\r\n"
    "Fin de la figure\r\n";

TEST_F(AllerRetourVX, LireEcrireRelireEnQuatreLangues) {
    const auto depart = lis(texteFigure);
    for (const commun::TcodeLangue langue : {1, 2, 3, 4}) {
        volfig::appliqueLangueEspace(langue);
        const std::string t1 = ecris(*depart);
        volfig::appliqueLangueEspace(1);
        premiere = lis(t1);
        const std::string t2 = [&] {
            volfig::appliqueLangueEspace(langue);
            const std::string t = ecris(*premiere);
            volfig::appliqueLangueEspace(1);
            return t;
        }();
        EXPECT_EQ(t2, t1) << "language " << int{langue};
        valeursEgales(*depart, *premiere, 1e-10);
        seconde = lis(t2);
        valeursEgales(*premiere, *seconde);
        EXPECT_EQ(premiere->commentaire, "deux lignes\r\nde commentaire");
        EXPECT_EQ(premiere->lignesGardees, "\r\n% une note");
        for (auto* f : {premiere.get(), seconde.get()}) volfig::libereTablesFigure(*f);
        premiere.reset();
        seconde.reset();
    }
    volfig::libereTablesFigure(*depart);
}

// A comment is written as it reads back: without the CR, LF and blanks that
// end it, and not at all when it holds nothing else.
TEST_F(AllerRetourVX, CommentairesSansFinDeFigure) {
    for (const char* texte : {"A point libre dans l'espace\r\nCommentaire\r\nabc\r\n  \r\n",
                              "A point libre dans l'espace\r\nCommentaire\r\n\n\r\n"}) {
        premiere = lis(texte);
        const std::string t1 = ecris(*premiere);
        seconde = lis(t1);
        EXPECT_EQ(ecris(*seconde), t1) << texte;
        for (auto* f : {premiere.get(), seconde.get()}) volfig::libereTablesFigure(*f);
        premiere.reset();
        seconde.reset();
    }
}

// Figures whose text did not read back as written: a plane's equation
// (written without the letters of its variables), the reference of a
// keyboard step on a segment either way, the step of a free number in an
// interval with its loop off, a list of drawing words longer than 80
// characters, a display text and a text display cut on a blank.
TEST_F(AllerRetourVX, FiguresRelues) {
    const std::string debut = "A point libre dans l'espace\r\nB point libre dans l'espace\r\ns segment [AB]\r\n"
                              "M point libre sur le segment s\r\n";
    for (const char* lignes :
         {"p plan d'\xE9quation X+2*Y-Z=1 dans le rep\xE8re Rxyz\r\n",
          "Pas de pilotage au clavier de M: 0.1 (/ segment, modifiable)\r\n",
          "Pas de pilotage au clavier de M: 0.1 (/ Uxyz, non modifiable)\r\n",
          // A free number in an interval: its loop is a line of its own.
          "r r\xE9" "el libre de [0,10]\r\nPas de pilotage au clavier de r: 2 (/ Uxyz, non modifiable)\r\n",
          "r r\xE9" "el libre de [0,10]\r\nPas de pilotage au clavier de r: 2 (modifiable)\r\n",
          "r r\xE9" "el libre de [0,10]\r\nPas de pilotage au clavier de r: 2 (modifiable)\r\n"
          "Pilotage en boucle pour: r\r\n",
          "Dessin de A: gris, nom au-dessus, nom \xE0 droite, nom \xE0 gauche, marque non dessin\xE9" "e, "
          "nom non dessin\xE9, non dessin\xE9\r\n",
          // A display text cut to 80 characters with the name, on a blank.
          "A la place de M, afficher: yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"
          "  suite\r\n",
          // A text display's entry cut to 80 characters on a blank.
          "tx affichage du texte: yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy  z\r\n"}) {
        SCOPED_TRACE(lignes);
        premiere = lis(debut + lignes);
        const std::string t1 = ecris(*premiere);
        seconde = lis(t1);
        EXPECT_EQ(ecris(*seconde), t1);
        valeursEgales(*premiere, *seconde, 1e-10);
        for (auto* f : {premiere.get(), seconde.get()}) volfig::libereTablesFigure(*f);
        premiere.reset();
        seconde.reset();
    }
}

// Caps of a sphere: the whole ball, a cap under a plane and the one above
// it, measured (a solid's volume, a convex object's area), limiting a
// drawing and styled, read back as written with the same values.
TEST_F(AllerRetourVX, Calottes) {
    const std::string texte =
        "O point de coordonn\xE9" "es (0,0,0) dans le rep\xE8re Rxyz\r\n"
        "A point de coordonn\xE9" "es (0,0,1) dans le rep\xE8re Rxyz\r\n"
        "B point de coordonn\xE9" "es (1,0,1) dans le rep\xE8re Rxyz\r\n"
        "C point de coordonn\xE9" "es (0,1,1) dans le rep\xE8re Rxyz\r\n"
        "H point de coordonn\xE9" "es (0,0,3) dans le rep\xE8re Rxyz\r\n"
        "s sph\xE8re de centre O et de rayon 2 (unit\xE9 de longueur Uxyz)\r\n"
        "P plan (ABC)\r\n"
        "k1 intersection de la sph\xE8re s et du demi-espace (P,O)\r\n"
        "l intersection de la sph\xE8re s et du demi-espace (P,H)\r\n"
        "m intersection de la sph\xE8re s et du demi-espace (ABC,H)\r\n"
        "v volume du solide k1 (unit\xE9 de longueur Uxyz)\r\n"
        "w volume du solide l (unit\xE9 de longueur Uxyz)\r\n"
        "a aire du convexe m (unit\xE9 de longueur Uxyz)\r\n"
        "Dessin de k1: rouge, hachures horizontales\r\n"
        "Dessins limit\xE9s au convexe l: A, B\r\n";
    premiere = lis(texte);
    const std::string t1 = ecris(*premiere);
    seconde = lis(t1);
    EXPECT_EQ(ecris(*seconde), t1);
    valeursEgales(*premiere, *seconde, 1e-10);
    for (int n = 14; n <= premiere->nombreObjets; ++n) EXPECT_EQ(premiere->objets[n].indefini, 0) << n;
    // Heights 3 and 1 of the ball of radius 2.
    const auto valeur = [&](const char* nom) {
        const std::uint8_t o = volfig::chercheObjetParNom(*seconde, nom, commun::TgenreObjet::reel);
        EXPECT_NE(o, 0) << nom;
        return volfig::valeur1(*seconde, o);
    };
    const double pi = std::numbers::pi;
    EXPECT_NEAR(valeur("v"), pi * 9 * (6 - 3) / 3, 1e-9);
    EXPECT_NEAR(valeur("w"), pi * 1 * (6 - 1) / 3, 1e-9);
    EXPECT_NEAR(valeur("a"), 2 * pi * 2 * 1 + pi * 3, 1e-9);
}

TEST_F(AllerRetourVX, FigureVide) {
    premiere = nouvelle();
    const std::string t1 = ecris(*premiere);
    seconde = lis(t1);
    EXPECT_EQ(ecris(*seconde), t1);
}

}  // namespace
