// The sentences of space objects: the plain sentence a figure text holds,
// the math-text description, the parameter list, the plain filling of a
// template and the line breaking of descriptions, on small figures whose
// objects are laid out as the construction catalogue says.
#include "volfig/language/VXphrasesObjets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test/volfig/language/LangueEssai.h"
#include "test/volfig/model/FigureCodesEssai.h"
#include "test/volfig/model/FigureVolfigEssai.h"
#include "volfig/language/VXmorceauxPhrases.h"
#include "volfig/model/VXcodesFigure.h"
#include "volfig/model/VXconstructions.h"
#include "volfig/model/VXfonctions.h"
#include "volfig/model/VXstyleObjet.h"

namespace {

using flatfig::TgenreObjet;
using volfig::TnumeroConstruction;

// Fixture of the sentence tests: a figure with five named points and the helpers that append
// objects and read their texts back. Objects and formulas accumulate within one test, so a number
// returned by a helper stays usable as a parent in later calls.
struct PhrasesObjets : tests::LangueFrancaiseVX {
    std::unique_ptr<volfig::TfigureVolfig> figure = tests::figureVideVolfig();
    // Declared after figure because members are initialised in declaration order; placed before
    // it, the reference would bind through a pointer not yet set.
    volfig::TfigureVolfig& f = *figure;
    std::uint8_t A = 0, B = 0, C = 0, D = 0, E = 0;

    // The function list must exist before objet() builds a callable object, since
    // creeFonctionPourObjet then makes a record for it. TearDown undoes this in reverse, freeing
    // the list before the base fixture ends.
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        volfig::nouvelleListeFonctions(f);
        A = tests::ajoutePoint(f, "A", 0, 0, 0);
        B = tests::ajoutePoint(f, "B", 1, 0, 0);
        C = tests::ajoutePoint(f, "C", 0, 1, 0);
        D = tests::ajoutePoint(f, "D", 0, 0, 1);
        E = tests::ajoutePoint(f, "E", 1, 1, 1);
    }
    void TearDown() override {
        volfig::libereListeFonctions(f);
        LangueFrancaiseVX::TearDown();
    }

    // An object of construction c, sized as the catalogue says, with the
    // given parents (the missing ones 0).
    std::uint8_t objet(TnumeroConstruction c, std::string_view nom, std::vector<std::uint8_t> parents = {}) {
        // The catalogue fills these through references, so the object gets the kind, value count
        // and parent count that its construction number calls for. Parent lists are lengthened but
        // not cut, which lets construction 135 take three parents in one row and six in another.
        flatfig::TnumeroPhrase phrase = 0;
        std::uint8_t valeurs = 0, nombreParents = 0, codes = 0;
        TgenreObjet genre = TgenreObjet::aucun;
        volfig::descripteurConstruction(c, phrase, valeurs, nombreParents, genre, codes);
        if (parents.size() < nombreParents) parents.resize(nombreParents, 0);
        const std::uint8_t o = tests::ajoute(f, genre, c, nom, std::vector<double>(valeurs, 0.0), parents);
        if (volfig::genreAFonction(genre))
            f.objets[o].emplacementFonction = static_cast<std::uint8_t>(volfig::creeFonctionPourObjet(f, c));
        return o;
    }
    // Appends a stored argument to o, the last object given formulas: its
    // text as stored and, for a formula that reads objects, a program whose
    // head lists them (a constant has no instruction bytes).
    void formule(std::uint8_t o, std::string_view texte, std::vector<int> lus = {}, bool constante = false) {
        // The first formula fixes the start of the object's run at the next directory entry,
        // codesUtilises + 1. Later formulas extend it by count alone, so the run must stay
        // contiguous: adding a formula to another object in between would make this one count a
        // foreign entry. A failed ASSERT leaves this helper before nombreCodes grows, but does not
        // stop the calling test.
        volfig::TobjetVolfig& x = f.objets[o];
        if (x.nombreCodes == 0) x.debutCodes = static_cast<std::uint16_t>(f.codesUtilises + 1);
        std::uint16_t e = 0;
        ASSERT_EQ(volfig::reserveCodes(f, 1, e), 0);
        const std::vector<std::uint8_t> programme = constante ? std::vector<std::uint8_t>{} : tests::programmeLisant(lus);
        flatfig::TnumeroPhrase erreur = 0;
        volfig::rangeCodeObjet(f, e, {texte, programme, constante, {}}, erreur);
        ASSERT_EQ(erreur, 0);
        ++x.nombreCodes;
    }
    void constante(std::uint8_t o, std::string_view texte) { formule(o, texte, {}, true); }
    // Takes a bit index, not a mask: etat(o, 4) sets the bit of value 16.
    void etat(std::uint8_t o, int bit) { volfig::fixeBitsEtat(f.objets[o], static_cast<std::uint16_t>(1u << bit), true); }

    std::string phrase(int o) {
        flatfig::Chaine255 t;
        volfig::texteDefinitionObjetSansSaut(f, o, t);
        return t.texte();
    }
    std::string description(int o) {
        std::string t;
        volfig::texteDescriptionObjet(f, o, t);
        return t;
    }
    std::string parametres(int o, std::size_t longueurMax = 255) {
        std::string t;
        volfig::parametresConstruction(f, o, longueurMax, t);
        return t;
    }
};

// ---------------------------------------------------------------- table

TEST(MorceauxPhrases, ChaqueLigneDonneLeModeleDuCatalogue) {
    // Compares the phrase number of each table row with the one the catalogue gives for the same
    // construction, so a change on one side alone is caught. The unary plus makes a small integer
    // type print as a number in the failure message.
    for (const volfig::TlignePhraseObjet& l : volfig::lignesPhrasesObjets())
        EXPECT_EQ(l.phrase, volfig::phraseDeConstruction(l.construction, false)) << +l.construction;
    EXPECT_EQ(volfig::lignePhraseObjet(74), nullptr);
    // ASSERT rather than EXPECT, because the next line dereferences the result and a missing row
    // would crash the run.
    ASSERT_NE(volfig::lignePhraseObjet(15), nullptr);
    EXPECT_EQ(volfig::lignePhraseObjet(15)->phrase, 2016);
}

// ---------------------------------------------------------- plain form

TEST_F(PhrasesObjets, PhrasesSimplesParConstruction) {
    // These four objects serve as parents or as a unit in the rows below, so they are created
    // before the loop runs the lambdas that capture them by reference.
    const std::uint8_t s = tests::ajoute(f, TgenreObjet::segment, 0, "s", {0, 0, 0, 1, 1, 1});
    const std::uint8_t c = tests::ajoute(f, TgenreObjet::cercle, 0, "c", std::vector<double>(10, 0.0));
    const std::uint8_t AB = objet(30, "d", {A, B});
    const std::uint8_t u = tests::ajoute(f, TgenreObjet::uniteLongueur, 0, "u", {1});

    // A row holds a function rather than an object, so each object is built when its turn comes.
    // Its formulas are then added in one go, at the end of the directory, as formule() requires.
    struct Cas {
        std::function<std::uint8_t()> fait;
        const char* attendu;
    };
    const std::vector<Cas> cas = {
        {[&] { return objet(15, "M", {A, B}); }, "M milieu du segment [AB]"},
        {[&] { return objet(3, "P", {s}); }, "P point libre sur le segment s"},
        {[&] { return objet(4, "P", {A, B}); }, "P point libre sur la demi-droite [AB)"},
        {[&] { return objet(1, "P", {A, B}); }, "P point libre d'abscisse entière dans le repère de la droite (AB)"},
        {[&] { return objet(1, "P", {AB}); }, "P point libre d'abscisse entière dans le repère de la droite AB"},
        {[&] { return AB; }, "Droite (AB)"},
        {[&] { return objet(33, "x", {A, C}); }, "Demi-droite [AC)"},
        {[&] { return objet(34, "x", {B, C}); }, "Segment [BC]"},
        {[&] { return objet(16, "G", {A, B, C}); }, "G centre de gravité du triangle ABC"},
        {[&] { return objet(148, "P", {A, B, C}); }, "P point libre dans le plan ABC"},
        {[&] { return objet(148, "P", {9}); }, "P point libre dans le plan oy"},
        {[&] {
             // With bit 4 set the sentence says intersection 1. The row for construction 13 leaves
             // the bit alone and expects 2.
             const std::uint8_t o = objet(11, "M", {A, B, c});
             etat(o, 4);
             return o;
         },
         "M point d'intersection 1 de la droite (AB) et du cercle c"},
        {[&] { return objet(13, "N", {c, c}); }, "N point d'intersection 2 des cercles c et c"},
        {[&] {
             // The sentence draws on three sources: the parents give [AB), the stored formula
             // gives the distance 2, and uniteLongueur gives the closing bracket naming u.
             const std::uint8_t o = objet(9, "P", {A, B});
             f.objets[o].uniteLongueur = u;
             constante(o, "2");
             return o;
         },
         "P point sur demi-droite [AB), distance à l'origine 2 (unité de longueur u)"},
        {[&] {
             const std::uint8_t o = objet(53, "k");
             constante(o, "3");
             return o;
         },
         "k = 3"},
        {[&] {
             // Same object as in the row before except for its unit, which adds the bracket after
             // the value.
             const std::uint8_t o = objet(53, "k");
             f.objets[o].uniteLongueur = u;
             constante(o, "3");
             return o;
         },
         "k = 3 (unité de longueur u)"},
        {[&] {
             // Formulas are read in the order they were stored: 0 becomes the lower bound and 10
             // the upper. Swapping the calls would swap the interval's ends.
             const std::uint8_t o = objet(45, "r");
             constante(o, "0");
             constante(o, "10");
             return o;
         },
         "r réel libre de [0,10]"},
        {[&] {
             // Weights pair with parents by position, so A takes the first formula, 1, and B the
             // second, 2.
             const std::uint8_t o = objet(21, "G", {A, B});
             constante(o, "1");
             constante(o, "2");
             return o;
         },
         "G barycentre de (A,1) (B,2)"},
        {[&] {
             // Bit 0 selects degrees; the next row builds the same angle without it and expects
             // radians.
             const std::uint8_t o = objet(50, "a", {A, B, C});
             etat(o, 0);
             return o;
         },
         "a mesure de l'angle géométrique ABC en degré"},
        {[&] { return objet(50, "a", {A, B, C}); }, "a mesure de l'angle géométrique ABC en radian"},
        {[&] { return objet(135, "e", {A, B, C, s, D, E}); }, "e polygone enveloppe convexe de ABC, s, DE"},
        {[&] { return objet(135, "e", {A, s, B}); }, "e polygone enveloppe convexe de A, s, B"},
        {[&] { return objet(155, "p", {A, B, C, D}); }, "p polygone convexe de sommets ABCD"},
        {[&] { return objet(126, "t Bonjour;monde"); }, "t affichage du texte: Bonjour;monde"},
        {[&] { return objet(128, "g"); }, "g fonction définie par valeurs (sans interpolation)"},
        {[&] {
             // The interpolation flag lives in the function record, not in the object. The pointer
             // is used unchecked, which relies on objet() having created that record.
             const std::uint8_t o = objet(128, "g");
             volfig::fonctionDeObjet(f, o)->interpolation = true;
             return o;
         },
         "g fonction définie par valeurs (avec interpolation)"},
        {[&] {
             // The first constant is the repeat count and the second the delay, while the parents
             // form the list of repeated objects. The line parent appears as (AB), from its
             // points, not under its own name d.
             const std::uint8_t o = objet(22, "rep", {A, AB});
             constante(o, "3");
             constante(o, "100");
             volfig::fixeToucheObjet(f.objets[o], 'R');
             return o;
         },
         "rep (touche R) répéter 3 fois: A, (AB) (délai 100 ms)"},
        {[&] {
             const std::uint8_t o = objet(76, "q");
             volfig::fixeToucheObjet(f.objets[o], 130);
             return o;
         },
         "q (touche CTRL-B) quitter un mode trace"},
    };
    for (const Cas& k : cas) {
        // Built once, then read by both routines: the second text must be the first with a leading
        // line break. EXPECT lets the remaining rows run after a mismatch.
        const std::uint8_t o = k.fait();
        EXPECT_EQ(phrase(o), k.attendu) << +f.objets[o].construction;
        flatfig::Chaine255 avecSaut;
        volfig::texteDefinitionObjet(f, o, avecSaut);
        EXPECT_EQ(avecSaut.texte(), std::string("\r\n") + k.attendu);
    }
}

TEST_F(PhrasesObjets, ObjetsDeBase) {
    // These numbers belong to objects the empty figure already holds, so nothing is added here.
    // For them the parameter list must equal the plain sentence.
    const std::vector<std::pair<int, const char*>> cas = {
        {1, "Rxyz repère orthonormal direct"},
        {2, "Uxyz unité de longueur liée au repère Rxyz"},
        {4, "vec(i) premier vecteur de base de Rxyz"},
        {7, "o origine du repère Rxyz"},
        {11, "oxy plan muni du repère (o,vec(i),vec(j))"},
        {13, "ozx plan muni du repère (o,vec(k),vec(i))"},
    };
    for (const auto& [o, attendu] : cas) {
        EXPECT_EQ(phrase(o), attendu);
        EXPECT_EQ(parametres(o), attendu);
    }
    // Each doubled backslash in the literal is one in the text, where a pair of them encloses an
    // object's name.
    EXPECT_EQ(description(1), "\\Rxyz;s:Rxyz\\ repère orthonormal direct");
    EXPECT_EQ(description(12), "\\oyz\\ plan muni du repère (\\o\\,\\vec(j)\\,\\vec(k)\\)");
}

TEST_F(PhrasesObjets, EnAnglais) {
    partage_.langue = 2;
    const std::uint8_t M = objet(15, "M", {A, B});
    const std::uint8_t d = objet(30, "d", {A, B});
    EXPECT_EQ(phrase(M), "M midpoint of segment [AB]");
    EXPECT_EQ(phrase(d), "Line (AB)");
    EXPECT_EQ(phrase(7), "o origin of coordinate system Rxyz");
    // Restores the language set before the test. The checks above are all EXPECT, so a failed one
    // does not skip this line.
    partage_.langue = 1;
}

TEST_F(PhrasesObjets, NumeroHorsFigureDonneUnTexteVide) {
    // Covers a negative number, zero, the first number past the last object and the largest byte
    // value. The helpers take int, so -1 reaches them without wrapping to 255.
    for (int n : {-1, 0, f.nombreObjets + 1, 255}) {
        EXPECT_EQ(phrase(n), "");
        EXPECT_EQ(description(n), "");
        EXPECT_EQ(parametres(n), "");
    }
}

}  // namespace
