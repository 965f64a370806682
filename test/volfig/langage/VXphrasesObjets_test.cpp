// The sentences of space objects: the plain sentence a figure text holds,
// the math-text description, the parameter list, the plain filling of a
// template and the line breaking of descriptions, on small figures whose
// objects are laid out as the construction catalogue says.
#include "volfig/langage/VXphrasesObjets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "test/volfig/langage/LangueEssai.h"
#include "test/volfig/modele/FigureCodesEssai.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXmorceauxPhrases.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXstyleObjet.h"

namespace {

using commun::TgenreObjet;
using volfig::TnumeroConstruction;

// The sentence passes through a Chaine255, so what comes back is at most 255 characters long. The
// tests call it to build an expected text from the catalogue itself, which lets them hold in a
// language whose sentences are not written out here.
std::string textePhrase(commun::TnumeroPhrase n) {
    commun::Chaine255 t;
    volfig::phraseDeNumero(n, t);
    return t.texte();
}

// A to E are object numbers, not coordinates: they go straight into parent lists and index
// f.objets. The built-in objects already sit at low numbers in the empty figure, so tests also
// pass literals such as 1 for Rxyz, 9 for oy and 11 for oxy as parents.
struct PhrasesObjets : tests::LangueFrancaiseVX {
    std::unique_ptr<volfig::TfigureVolfig> figure = tests::figureVideVolfig();
    // This reference must stay declared after figure: members are initialised in declaration
    // order, and it is bound by dereferencing that pointer.
    volfig::TfigureVolfig& f = *figure;
    std::uint8_t A = 0, B = 0, C = 0, D = 0, E = 0;

    // The base fixture comes first, then the function list, then the points. The list has to exist
    // before objet() makes an object whose kind carries a function, since creeFonctionPourObjet
    // works on this figure. The points are the origin, the ends of the three unit vectors, and
    // (1,1,1).
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        volfig::nouvelleListeFonctions(f);
        A = tests::ajoutePoint(f, "A", 0, 0, 0);
        B = tests::ajoutePoint(f, "B", 1, 0, 0);
        C = tests::ajoutePoint(f, "C", 0, 1, 0);
        D = tests::ajoutePoint(f, "D", 0, 0, 1);
        E = tests::ajoutePoint(f, "E", 1, 1, 1);
    }
    // The order mirrors SetUp: the function list goes while the figure that owns it still exists,
    // and the base fixture is closed last.
    void TearDown() override {
        volfig::libereListeFonctions(f);
        LangueFrancaiseVX::TearDown();
    }

    // An object of construction c, sized as the catalogue says, with the
    // given parents (the missing ones 0).
    std::uint8_t objet(TnumeroConstruction c, std::string_view nom, std::vector<std::uint8_t> parents = {}) {
        // These are output variables that descripteurConstruction fills. Only the number of
        // values, the number of parents and the kind are used afterwards; formulas are not created
        // here, so a test that needs them calls formule() or constante() once the object exists.
        commun::TnumeroPhrase phrase = 0;
        std::uint8_t valeurs = 0, nombreParents = 0, codes = 0;
        TgenreObjet genre = TgenreObjet::aucun;
        volfig::descripteurConstruction(c, phrase, valeurs, nombreParents, genre, codes);
        // Only a short list is padded. A longer one is kept whole, which is how objet(62, ...) can
        // receive 2, 11, 12 or 25 points and objet(135, ...) lists of different lengths.
        if (parents.size() < nombreParents) parents.resize(nombreParents, 0);
        const std::uint8_t o = tests::ajoute(f, genre, c, nom, std::vector<double>(valeurs, 0.0), parents);
        // An object whose kind carries a function gets its function record at once; the
        // interpolation case below fetches that record with fonctionDeObjet right after the call.
        if (volfig::genreAFonction(genre))
            f.objets[o].emplacementFonction = static_cast<std::uint8_t>(volfig::creeFonctionPourObjet(f, c));
        return o;
    }
    // Appends a stored argument to o, the last object given formulas: its
    // text as stored and, for a formula that reads objects, a program whose
    // head lists them (a constant has no instruction bytes).
    void formule(std::uint8_t o, std::string_view texte, std::vector<int> lus = {}, bool constante = false) {
        volfig::TobjetVolfig& x = f.objets[o];
        // The first formula fixes where the object's run of entries begins, and entries count from
        // 1. With 4 entries in use, the first formula gets debutCodes 5 and a second one only
        // raises nombreCodes to 2. The run is contiguous only if no other object receives a
        // formula in between.
        if (x.nombreCodes == 0) x.debutCodes = static_cast<std::uint16_t>(f.codesUtilises + 1);
        std::uint16_t e = 0;
        // A fatal assertion leaves this helper only, not the test that called it, and it requires
        // the function to return void. The test then goes on and fails on its sentence as well.
        ASSERT_EQ(volfig::reserveCodes(f, 1, e), 0);
        // The order of lus decides which letter stands for which object. With {r}, the text "A*3"
        // reads r*3, because A is the first object listed in the head of the program.
        const std::vector<std::uint8_t> programme = constante ? std::vector<std::uint8_t>{} : tests::programmeLisant(lus);
        commun::TnumeroPhrase erreur = 0;
        volfig::rangeCodeObjet(f, e, {texte, programme, constante, {}}, erreur);
        ASSERT_EQ(erreur, 0);
        // The count grows only once the entry is stored, so an object never claims a formula that
        // was refused.
        ++x.nombreCodes;
    }
    void constante(std::uint8_t o, std::string_view texte) { formule(o, texte, {}, true); }
    // The bit is given by its rank counted from 0: etat(o, 4) sets the mask 16 and leaves the
    // other bits of the state word alone. The same rank has a different meaning from one kind of
    // object to another.
    void etat(std::uint8_t o, int bit) { volfig::fixeBitsEtat(f.objets[o], static_cast<std::uint16_t>(1u << bit), true); }

    // The number is an int rather than a std::uint8_t so that tests can ask for -1 or for a number
    // past the last object without it wrapping round to a valid one.
    std::string phrase(int o) {
        commun::Chaine255 t;
        volfig::texteDefinitionObjetSansSaut(f, o, t);
        return t.texte();
    }
    std::string description(int o) {
        std::string t;
        volfig::texteDescriptionObjet(f, o, t);
        return t;
    }
    // The limit counts characters of the finished list. With 3, the list "AB;M" comes back as
    // "AB;", cut after the separator.
    std::string parametres(int o, std::size_t longueurMax = 255) {
        std::string t;
        volfig::parametresConstruction(f, o, longueurMax, t);
        return t;
    }
};

// ---------------------------------------------------------------- table

TEST(MorceauxPhrases, ChaqueLigneDonneLeModeleDuCatalogue) {
    // The table of lines and the construction catalogue hold the template number independently, so
    // a change in one of them shows up here. The unary plus promotes the construction number to
    // int, which makes a failure print digits and not a character.
    for (const volfig::TlignePhraseObjet& l : volfig::lignesPhrasesObjets())
        EXPECT_EQ(l.phrase, volfig::phraseDeConstruction(l.construction, false)) << +l.construction;
    // Construction 74 has no line and must give a null pointer, which callers have to expect. The
    // next check is fatal because the line after it dereferences the pointer.
    EXPECT_EQ(volfig::lignePhraseObjet(74), nullptr);
    ASSERT_NE(volfig::lignePhraseObjet(15), nullptr);
    EXPECT_EQ(volfig::lignePhraseObjet(15)->phrase, 2016);
}

// ---------------------------------------------------------- plain form

TEST_F(PhrasesObjets, PhrasesSimplesParConstruction) {
    const std::uint8_t s = tests::ajoute(f, TgenreObjet::segment, 0, "s", {0, 0, 0, 1, 1, 1});
    // Ten zeros are enough for a circle here: the expected sentences mention its name and never
    // its centre or radius. The same shortcut serves in the other tests that need a circle.
    const std::uint8_t c = tests::ajoute(f, TgenreObjet::cercle, 0, "c", std::vector<double>(10, 0.0));
    // The name d given here does not appear in the expected sentences. A line built on two points
    // is written through them: "Droite (AB)" for itself, and (AB) in the list of construction 22.
    const std::uint8_t AB = objet(30, "d", {A, B});
    const std::uint8_t u = tests::ajoute(f, TgenreObjet::uniteLongueur, 0, "u", {1});

    // The object is built by a function and not in the table, so it is created just before its
    // sentence is checked. Objects pile up in the one figure from case to case, and repeated names
    // such as P or M do no harm because objects are found by number.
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
             const std::uint8_t o = objet(11, "M", {A, B, c});
             // Bit 4 tells the two intersection points apart: set, the sentence says 1; clear, it
             // says 2. The next case leaves it clear on construction 13 and reads "point
             // d'intersection 2".
             etat(o, 4);
             return o;
         },
         "M point d'intersection 1 de la droite (AB) et du cercle c"},
        {[&] { return objet(13, "N", {c, c}); }, "N point d'intersection 2 des cercles c et c"},
        {[&] {
             const std::uint8_t o = objet(9, "P", {A, B});
             // The unit is a field of the object and not one of its parents. Once set, it appends
             // "(unité de longueur u)" to the sentence; the k cases below show the same formula 3
             // with and without it.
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
             const std::uint8_t o = objet(53, "k");
             f.objets[o].uniteLongueur = u;
             constante(o, "3");
             return o;
         },
         "k = 3 (unité de longueur u)"},
        {[&] {
             const std::uint8_t o = objet(45, "r");
             // The two entries are the bounds and are written in storage order, the lower one
             // first: "[0,10]".
             constante(o, "0");
             constante(o, "10");
             return o;
         },
         "r réel libre de [0,10]"},
        {[&] {
             const std::uint8_t o = objet(21, "G", {A, B});
             // Weights follow the order of the parents: the first formula goes with A, the second
             // with B, giving "(A,1) (B,2)".
             constante(o, "1");
             constante(o, "2");
             return o;
         },
         "G barycentre de (A,1) (B,2)"},
        {[&] {
             const std::uint8_t o = objet(50, "a", {A, B, C});
             // Bit 0 selects degrees for an angle measure. The next case builds the same angle
             // without it and ends in "en radian".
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
             const std::uint8_t o = objet(128, "g");
             volfig::fonctionDeObjet(f, o)->interpolation = true;
             return o;
         },
         "g fonction définie par valeurs (avec interpolation)"},
        {[&] {
             const std::uint8_t o = objet(22, "rep", {A, AB, objet(33, "x", {A, C}), objet(34, "x", {B, C})});
             // The first formula is the number of repetitions and the second the delay in
             // milliseconds. The parents are written in list order, and the half-line and the
             // segment, both named x, appear as [AC) and [BC] because they too are written through
             // their points.
             constante(o, "3");
             constante(o, "100");
             volfig::fixeToucheObjet(f.objets[o], 'R');
             return o;
         },
         "rep (touche R) répéter 3 fois: A, (AB), [AC), [BC] (délai 100 ms)"},
        {[&] {
             const std::uint8_t o = objet(61, "it", {A, B, C, D, E});
             // Parents after this limit are shared in two halves of equal length. With five
             // parents and a limit of 1, A is kept, B and C are the objects replaced, and D and E
             // replace them in the same order.
             f.objets[o].debutCellules = 1;  // the first list ends at parent 1
             volfig::fixeToucheObjet(f.objets[o], 'I');
             return o;
         },
         "it (touche I) itération: A en remplaçant B, C respectivement par D, E"},
        {[&] {
             // Two given objects: the point A takes the next parent, the real r the first formula.
             const std::uint8_t r = objet(53, "r");
             // The formula of r is stored before aff gets one. If the two were interleaved, the
             // run of aff would no longer be made of neighbouring entries, as formule() needs.
             constante(r, "1");
             const std::uint8_t o = objet(65, "aff", {A, r, B});
             constante(o, "5");
             volfig::fixeToucheObjet(f.objets[o], 'V');
             return o;
         },
         "aff (touche V) valeur(s) de B, 5 affectée(s) à A, r"},
        {[&] {
             const std::uint8_t r = objet(53, "r");
             constante(r, "1");
             const std::uint8_t o = objet(127, "tab", {r});
             constante(o, "0");
             constante(o, "0.5");
             constante(o, "10");
             constante(o, "r*2");
             volfig::fixeToucheObjet(f.objets[o], 'T');
             return o;
         },
         "tab (touche T) tableau de (r,r*2) à partir de 0 (pas 0.5) (10 lignes)"},
        {[&] {
             const std::uint8_t o = objet(23, "cp", {1});
             // The entries are the two bounds of the parameter, the number of points, then the
             // three coordinates. A coordinate text starts with the letter of its variable, and A
             // then stands for that variable: "tcos(A)" reads cos(t) and "tA" reads t. Parent 1 is
             // the frame Rxyz named at the end.
             constante(o, "0");
             constante(o, "1");
             constante(o, "50");
             formule(o, "tcos(A)");
             formule(o, "tsin(A)");
             formule(o, "tA");
             return o;
         },
         "cp courbe paramétrée par X=cos(t), Y=sin(t), Z=t, t décrivant [0,1] (50 points, repère Rxyz)"},
        {[&] {
             const std::uint8_t o = objet(76, "q");
             // A key code need not be a plain letter: 130 is written CTRL-B, whereas 'R' or 'T'
             // above appear as themselves.
             volfig::fixeToucheObjet(f.objets[o], 130);
             return o;
         },
         "q (touche CTRL-B) quitter un mode trace"},
    };
    for (const Cas& k : cas) {
        const std::uint8_t o = k.fait();
        EXPECT_EQ(phrase(o), k.attendu) << +f.objets[o].construction;
        // The form with a line break must be exactly the other one preceded by "\r\n". These two
        // characters take part of the 255, which is why the sweep at the end allows 253 for the
        // plain sentence.
        commun::Chaine255 avecSaut;
        volfig::texteDefinitionObjet(f, o, avecSaut);
        EXPECT_EQ(avecSaut.texte(), std::string("\r\n") + k.attendu);
    }
}

TEST_F(PhrasesObjets, ObjetsDeBase) {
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
        // A built-in object has no parents to list, so its parameter list is the whole sentence
        // and not items separated by ";" as in "AB;M".
        EXPECT_EQ(parametres(o), attendu);
    }
    // In math-text a name stands between backslashes, and ";s:" lists the scalars its formula
    // uses. Rxyz carries such a list, while the plane oyz, the origin o and the base vectors do
    // not.
    EXPECT_EQ(description(1), "\\Rxyz;s:Rxyz\\ repère orthonormal direct");
    EXPECT_EQ(description(12), "\\oyz\\ plan muni du repère (\\o\\,\\vec(j)\\,\\vec(k)\\)");
}

// In each language, the description of each built-in object (what the
// reminders window shows) is its sentence with its names in formula notation
// put in whole: a name's ";s:" list stays inside its formula.
TEST_F(PhrasesObjets, DescriptionsDesObjetsDeBaseDansChaqueLangue) {
    const std::string repere = "\\Rxyz;s:Rxyz\\";
    const struct {
        int objet;
        commun::TnumeroPhrase phrase;
        std::vector<std::string> noms;  // "#1", "#2"... in order
    } cas[] = {
        {1, 2547, {repere}},
        {2, 2553, {"\\Uxyz;s:Uxyz\\", repere}},
        {3, 2550, {"\\time;s:time\\"}},
        {4, 2548, {"\\vec(i)\\", repere}},
        {5, 2549, {"\\vec(j)\\", repere}},
        {6, 2552, {"\\vec(k)\\", repere}},
        {7, 2544, {"\\o\\", repere}},
        {8, 2545, {"\\ox\\", repere}},
        {9, 2546, {"\\oy\\", repere}},
        {10, 2551, {"\\oz\\", repere}},
        {11, 2093, {"\\o\\", "\\vec(i)\\", "\\vec(j)\\", "\\oxy\\"}},
        {12, 2093, {"\\o\\", "\\vec(j)\\", "\\vec(k)\\", "\\oyz\\"}},
        {13, 2093, {"\\o\\", "\\vec(k)\\", "\\vec(i)\\", "\\ozx\\"}},
    };
    for (const int langue : {1, 2, 3, 4}) {
        SCOPED_TRACE("language " + std::to_string(langue));
        // The language must be changed before both the template and the description are read,
        // since each is looked up at the time of the call. The figure itself was created earlier
        // and is not rebuilt.
        partage_.langue = static_cast<commun::TcodeLangue>(langue);
        for (const auto& c : cas) {
            // The expected text is the template with its keys replaced one after the other: "#1"
            // by noms[0], "#2" by noms[1], and so on. The names hold no "#", so a replaced name
            // cannot be mistaken for a later key. A template lacking an expected key stops the
            // test before replace() could receive npos.
            std::string attendu = textePhrase(c.phrase);
            for (std::size_t k = 0; k < c.noms.size(); ++k) {
                const std::string cle = "#" + std::to_string(k + 1);
                const std::size_t p = attendu.find(cle);
                ASSERT_NE(p, std::string::npos) << c.phrase << " " << cle;
                attendu.replace(p, cle.size(), c.noms[k]);
            }
            EXPECT_EQ(description(c.objet), attendu) << "object " << c.objet;
        }
    }
    partage_.langue = 1;
}

TEST_F(PhrasesObjets, EnAnglais) {
    // Sentences are composed when asked for and not when the object is made: o was in the figure
    // before the switch, yet it is written in English below.
    partage_.langue = 2;
    const std::uint8_t M = objet(15, "M", {A, B});
    const std::uint8_t d = objet(30, "d", {A, B});
    EXPECT_EQ(phrase(M), "M midpoint of segment [AB]");
    EXPECT_EQ(phrase(d), "Line (AB)");
    EXPECT_EQ(phrase(7), "o origin of coordinate system Rxyz");
    partage_.langue = 1;
}

TEST_F(PhrasesObjets, FormulesDUnAutreObjetJamaisLues) {
    const std::uint8_t r = objet(53, "r");
    constante(r, "7");
    // An object whose run of formulas is shorter than its sentence asks
    // reads nothing past it, not the next object's formula.
    const std::uint8_t k = objet(53, "k");
    // The start now points at the entry of r, but nombreCodes of k is still 0 because formule()
    // was never called for it. The count must win over the start: the 7 of r does not appear and
    // the formula's place stays empty.
    f.objets[k].debutCodes = f.objets[r].debutCodes;
    EXPECT_EQ(phrase(k), "k = ");
}

TEST_F(PhrasesObjets, IterationAuPartageHorsDeSesParents) {
    // The field that ends the first list of an iteration past the parent
    // count: the first list takes every parent, the others none.
    const std::uint8_t o = objet(61, "it", {A, B, C});
    f.objets[o].debutCellules = 200;
    volfig::fixeToucheObjet(f.objets[o], 'I');
    // Two lists are empty while the template's words stay, hence the two blanks in a row and the
    // blank at the end. They belong to the expected text and must not be tidied away.
    EXPECT_EQ(phrase(o), "it (touche I) itération: A, B, C en remplaçant  respectivement par ");
}

TEST_F(PhrasesObjets, ObjetFaitParUnPrototypeSansTableDePrototypes) {
    const std::uint8_t M = objet(15, "M", {A, B});
    // Construction and parents of M remain valid; only the prototype number changes. It refers to
    // a table this figure does not have, and the three forms then answer with an empty text
    // instead of falling back on the sentence of construction 15.
    f.objets[M].prototype = 1;
    EXPECT_EQ(phrase(M), "");
    EXPECT_EQ(description(M), "");
    EXPECT_EQ(parametres(M), "");
}

TEST_F(PhrasesObjets, NumeroHorsFigureDonneUnTexteVide) {
    // The values surround the valid range: below zero, the 0 that also marks a missing parent, the
    // first number after the last object, and the largest a std::uint8_t can hold.
    for (int n : {-1, 0, f.nombreObjets + 1, 255}) {
        EXPECT_EQ(phrase(n), "");
        EXPECT_EQ(description(n), "");
        EXPECT_EQ(parametres(n), "");
    }
}

// ------------------------------------------------------ math-text form

TEST_F(PhrasesObjets, DescriptionsEnTexteMath) {
    const std::uint8_t M = objet(15, "M", {A, B});
    EXPECT_EQ(description(M), "\\M;s:M\\ milieu du segment [\\A;s:A\\\\B;s:B\\]");

    // A vector and the built-in axes and planes are named without a scalar list.
    const std::uint8_t v = tests::ajoute(f, TgenreObjet::vecteur, 57, "v", {1, 0, 0});
    const std::uint8_t P = objet(148, "P", {11});
    EXPECT_EQ(description(P), "\\P;s:P\\ point libre dans le plan \\oxy\\");
    const std::uint8_t Q = objet(2, "Q", {v});
    EXPECT_EQ(description(Q), "\\Q;s:Q\\ point libre à coordonnées entières (repère \\vec(v)\\)");

    // A formula with its scalars; the digit of an intersection between backslashes.
    const std::uint8_t r = objet(53, "r");
    constante(r, "2");
    const std::uint8_t k = objet(53, "k");
    // A stands for r in the stored text, so the description writes r*3 and adds r to the scalar
    // list of that formula. A plain constant would have no such list.
    formule(k, "A*3", {r});
    EXPECT_EQ(description(k), "\\k;s:k\\ = \\r*3;s:r\\");
    const std::uint8_t c = tests::ajoute(f, TgenreObjet::cercle, 0, "c", std::vector<double>(10, 0.0));
    const std::uint8_t N = objet(13, "N", {c, c});
    EXPECT_EQ(description(N), "\\N;s:N\\ point d'intersection \\2\\ des cercles \\c;s:c\\ et \\c;s:c\\");

    // A display's ";" stays in its text.
    const std::uint8_t t = objet(126, "t a;b");
    EXPECT_EQ(description(t), "\\t;s:t\\ affichage du texte: a;b");

    // Protected with a limited reminder: name and kind only; not for the
    // line through two points, named by them.
    etat(M, 7);
    // The kind's name comes from the plane library's catalogue.
    EXPECT_EQ(description(M), "\\M;s:M\\ " + textePhrase(volfig::phraseDeTypeObjet(TgenreObjet::point)));
    etat(v, 7);
    EXPECT_EQ(description(v), "\\vec(v)\\ " + textePhrase(volfig::phraseDeTypeObjet(TgenreObjet::vecteur)));
    const std::uint8_t d = objet(30, "d", {A, B});
    etat(d, 7);
    EXPECT_EQ(description(d), "Droite (\\A;s:A\\\\B;s:B\\)");
}

TEST_F(PhrasesObjets, ReelLibreEnBoucleEtMarques) {
    const std::uint8_t r = objet(45, "r");
    constante(r, "0");
    constante(r, "10");
    EXPECT_EQ(description(r), "\\r;s:r\\ réel libre de [\\0\\,\\10\\]");
    // The parameter list separates the two bounds with two blanks, unlike the sentence, which uses
    // a comma. The ";" is kept for the next item, the name.
    EXPECT_EQ(parametres(r), "0  10;r");
    std::string arguments;
    // The flag starts at true so that the first call has to write false; a call that left it
    // untouched would be noticed.
    bool enBoucle = true;
    volfig::texteArgumentsObjet(f, r, 255, true, false, arguments, enBoucle);
    EXPECT_FALSE(enBoucle);
    // On a free real, bit 4 means that it is driven in a loop, whereas on an intersection point it
    // chooses the point. The plain sentence ignores it, which is why phrase(r) ends without "(en
    // boucle)" although the description has it.
    etat(r, 4);
    volfig::texteArgumentsObjet(f, r, 255, true, false, arguments, enBoucle);
    EXPECT_TRUE(enBoucle);
    volfig::texteArgumentsObjet(f, r, 255, false, false, arguments, enBoucle);
    EXPECT_FALSE(enBoucle) << "asked in math-text form only";
    EXPECT_EQ(description(r), "\\r;s:r\\ réel libre de [\\0\\,\\10\\] (en boucle)");
    EXPECT_EQ(phrase(r), "r réel libre de [0,10]");

    std::string marque;
    volfig::texteDescriptionMarque(f, r, marque);
    EXPECT_EQ(marque, "\\r;s:r\\ réel libre de [\\0\\,\\10\\] (en boucle)");
    // The two marks are independent: an undefined object gets "xx " in front of its description,
    // and state bit 3 gets " (*)" after it.
    f.objets[r].indefini = 1;
    etat(r, 3);
    volfig::texteDescriptionMarque(f, r, marque);
    EXPECT_EQ(marque, "xx \\r;s:r\\ réel libre de [\\0\\,\\10\\] (en boucle) (*)");
}

TEST_F(PhrasesObjets, ListesLonguesEcritesEnFormeSimple) {
    // Twelve points make a math-text list of more than 150 characters; eleven do not.
    std::vector<std::uint8_t> points;
    for (int i = 1; i <= 12; ++i) {
        const std::string nom = (i < 10 ? "P0" : "P") + std::to_string(i);
        points.push_back(tests::ajoutePoint(f, nom, i, 0, 0));
    }
    const std::uint8_t douze = objet(62, "b", points);
    EXPECT_NE(description(douze).find("P01, P02, P03"), std::string::npos) << description(douze);
    const std::uint8_t onze = objet(62, "b", {points.begin(), points.begin() + 11});
    EXPECT_NE(description(onze).find("\\P01;s:P01\\, \\P02;s:P02\\"), std::string::npos) << description(onze);

    // Grouped lists: points separated by other objects are written alone,
    // and past 200 characters the plain form comes back.
    const std::uint8_t s = tests::ajoute(f, TgenreObjet::segment, 0, "seg", {0, 0, 0, 1, 1, 1});
    std::vector<std::uint8_t> alternes;
    for (int i = 0; i < 9; ++i) alternes.insert(alternes.end(), {points[static_cast<std::size_t>(i)], s});
    // Point and segment items both take 11 characters. Seventeen of them make 187 + 32 = 219, past
    // the limit of 200, so the names are written plainly; fifteen make 165 + 28 = 193 and keep the
    // math-text form.
    const std::uint8_t long17 = objet(135, "e", {alternes.begin(), alternes.begin() + 17});
    EXPECT_NE(description(long17).find("P01, seg, P02, seg"), std::string::npos) << description(long17);
    const std::uint8_t court15 = objet(135, "e", {alternes.begin(), alternes.begin() + 15});
    EXPECT_NE(description(court15).find("\\P01;s:P01\\, \\seg;s:seg\\"), std::string::npos) << description(court15);
    // Neighbouring points share one formula whose scalar list names them separately,
    // \ABC;s:A,B,C\. The segment ends the group and gets its own.
    const std::uint8_t groupe = objet(135, "e", {A, B, C, s});
    EXPECT_EQ(description(groupe), "\\e;s:e\\ polygone enveloppe convexe de \\ABC;s:A,B,C\\, \\seg;s:seg\\");
}

// ------------------------------------------------------- parameter list

TEST_F(PhrasesObjets, ListeDeParametres) {
    const std::uint8_t c = tests::ajoute(f, TgenreObjet::cercle, 0, "c", std::vector<double>(10, 0.0));
    const std::uint8_t M = objet(15, "M", {A, B});
    EXPECT_EQ(parametres(M), "AB;M");
    // A parent number of 0 gives no item and no empty place in the list.
    EXPECT_EQ(parametres(objet(3, "P", {A, 0})), "A;P");
    const std::uint8_t d = objet(30, "d", {A, B});
    EXPECT_EQ(parametres(d), "(AB)");

    // The intersection digit is left out; the two points are named together.
    const std::uint8_t I = objet(11, "I", {A, B, c});
    const std::uint8_t J = objet(11, "J", {A, B, c});
    etat(J, 4);
    EXPECT_EQ(phrase(I), "I point d'intersection 2 de la droite (AB) et du cercle c");
    EXPECT_EQ(parametres(I), "AB;c;JI");
    EXPECT_EQ(parametres(J), "AB;c;JI");
    EXPECT_EQ(parametres(M, 3), "AB;");
}

TEST_F(PhrasesObjets, PaireDePointsDIntersection) {
    const std::uint8_t c = tests::ajoute(f, TgenreObjet::cercle, 0, "c", std::vector<double>(10, 0.0));
    const std::uint8_t c2 = tests::ajoute(f, TgenreObjet::cercle, 0, "c2", std::vector<double>(10, 0.0));
    const std::uint8_t M = objet(13, "M", {c, c2});
    EXPECT_EQ(volfig::nomPaireIntersection(f, M).texte(), "M") << "alone";
    // Three near misses follow, none of which may be paired with M: X has the same circles in the
    // other order, Y is the right opposite but its bit 2 excludes it, and Z has bit 4 clear just
    // like M. N then differs from M in bit 4 alone and is accepted.
    const std::uint8_t autresParents = objet(13, "X", {c2, c});
    etat(autresParents, 4);
    const std::uint8_t interdit = objet(13, "Y", {c, c2});
    etat(interdit, 4);
    etat(interdit, 2);
    const std::uint8_t memeOption = objet(13, "Z", {c, c2});
    EXPECT_EQ(volfig::nomPaireIntersection(f, M).texte(), "M");
    const std::uint8_t N = objet(13, "N", {c, c2});
    etat(N, 4);
    EXPECT_EQ(volfig::nomPaireIntersection(f, M).texte(), "NM");
    EXPECT_EQ(volfig::nomPaireIntersection(f, N).texte(), "NM");
    EXPECT_EQ(volfig::nomPaireIntersection(f, memeOption).texte(), "NZ");
    EXPECT_EQ(volfig::nomPaireIntersection(f, A).texte(), "A") << "another construction";
    // Both names have exactly 10 characters. Joined, they would make 20, and the cut at 10 leaves
    // the first intersection's name alone.
    const std::uint8_t long1 = objet(13, "PointUn123", {c, c});
    const std::uint8_t long2 = objet(13, "PointDeux1", {c, c});
    etat(long2, 4);
    EXPECT_EQ(volfig::nomPaireIntersection(f, long1).texte(), "PointDeux1") << "cut at 10 characters";
}

// ---------------------------------------------------- stored formulas

TEST_F(PhrasesObjets, FormulesStockeesAvecLettresReservees) {
    const std::uint8_t k = objet(53, "k");
    constante(k, "2");
    const std::uint8_t g = objet(54, "g");
    // The leading x declares the variable and is not part of the formula. The letters then run
    // over the variables first and the objects read next: A is x and B is k, so "xA*A+B" gives
    // x*x+k. With two or three variables, as for h and w, the objects start at C or D.
    formule(g, "xA*A+B", {k});
    const std::uint8_t h = objet(216, "h");
    formule(h, "xyA*B+C", {k});
    const std::uint8_t w = objet(217, "w");
    formule(w, "uvwA+B+C+D", {k});
    const std::uint8_t p = objet(214, "p", {1});
    // An equation of a plane has no leading letters: A, B and C are always X, Y and Z, and the
    // objects read start at D. Parent 1 supplies the frame named at the end of the sentence.
    formule(p, "A+2*B-C=D", {k});
    const std::uint8_t u = objet(101, "u");
    constante(u, "0");
    formule(u, "A*2+B", {k});
    const std::uint8_t s2 = objet(102, "v");
    constante(s2, "0");
    // The general term sits between the starting index and the first terms. In it A is n, B the
    // previous term and C the first object read; construction 103 shifts once more, with C for the
    // term before that and D for k.
    formule(s2, "2*B+A+C", {k});
    constante(s2, "1");
    const std::uint8_t s3 = objet(103, "t");
    constante(s3, "0");
    formule(s3, "B+C+D", {k});
    constante(s3, "1");
    constante(s3, "1");

    EXPECT_EQ(phrase(g), "g fonction: x|->x*x+k");
    EXPECT_EQ(phrase(h), "h fonction: (x,y)|->x*y+k");
    EXPECT_EQ(phrase(w), "w fonction: (u,v,w)|->u+v+w+k");
    EXPECT_EQ(phrase(p), "p plan d'équation X+2*Y-Z=k dans le repère Rxyz");
    EXPECT_EQ(phrase(u), "u suite définie à partir de 0 par u(n)=n*2+k");
    EXPECT_EQ(phrase(s2), "v suite définie à partir de 0 par v(n)=2*v(n-1)+n+k et le premier terme 1");
    EXPECT_EQ(phrase(s3),
              "t suite définie à partir de 0 par t(n)=t(n-1)+t(n-2)+k et les premiers termes 1 et 1");
    // The list does not follow storage order: the first term, stored last, comes before the
    // general term.
    EXPECT_EQ(parametres(s2), "0;1;2*v(n-1)+n+k;v");

    // The byte 0xFF replaces the ";" inside a formula, because a real ";" ends an item of the
    // argument list. It becomes ";" again once the template has been filled. In math-text the
    // sequence is written v_, but its scalar list names it v.
    EXPECT_EQ(volfig::texteSuiteStockee(f, s2, true, false),
              "\\v_(n)=2*v_(n-1)+n+k\xFFs:n,v,k\\;");
    EXPECT_EQ(volfig::texteEquationStockee(f, f.objets[p].debutCodes, true), "\\X+2*Y-Z=k\xFFs:X,Y,Z,k\\;");
    EXPECT_EQ(volfig::texteFonctionStockee(f, f.objets[h].debutCodes, true, 2), "\\x*y+k\xFFs:x,y,k\\;");
}

TEST_F(PhrasesObjets, FormulesStockeesEnTexteMath) {
    const std::uint8_t u = objet(101, "u");
    constante(u, "0");
    // An empty list of objects read is not the same as a constant: the formula still has a
    // program, so A is replaced by n. A constant keeps its letters.
    formule(u, "A", {});
    const std::uint8_t g3 = objet(217, "g3");
    formule(g3, "xyzA", {});
    // The letters of the formula below are x for A, the points A and B for B and C, u for D and g3
    // for E. The text thus covers a distance, a sequence and a function call in one go.
    const std::uint8_t f1 = objet(54, "f");
    // Two points side by side are their distance; a sequence is written
    // u_; a function is listed after ";f:"; "²" becomes "^2".
    formule(f1, "xA\xB2*BC+D+E(A)", {A, B, u, g3});
    // The literal is split after \xFF because f is a hexadecimal digit and would otherwise be
    // taken into the escape. The "\xFFs" needs no such split.
    EXPECT_EQ(volfig::texteFonctionStockee(f, f.objets[f1].debutCodes, true, 1),
              "\\x^2*dist(A,B)+u_+g3(x)\xFFs:x,u\xFF" "f:g3\\;");
    // The plain form of the same entry keeps the byte for the square, writes the distance as AB
    // and the sequence as u, and adds no list of scalars or functions.
    EXPECT_EQ(volfig::texteFonctionStockee(f, f.objets[f1].debutCodes, false, 1), "x\xB2*AB+u+g3(x);");
    EXPECT_EQ(description(f1), "\\f;s:f\\ fonction: \\x\\|->\\x^2*dist(A,B)+u_+g3(x);s:x,u;f:g3\\");
    // A formula without instruction bytes keeps its letters.
    const std::uint8_t c = objet(54, "c");
    constante(c, "xAB");
    EXPECT_EQ(volfig::texteFonctionStockee(f, f.objets[c].debutCodes, false, 1), "AB;");
    // Entries outside the directory read as empty.
    EXPECT_EQ(volfig::texteFonctionStockee(f, 0, false, 1), ";");
    // Outside the directory the formula is empty, yet the math-text form still closes its
    // backslashes and lists X, Y and Z, so the argument list remains well formed.
    EXPECT_EQ(volfig::texteEquationStockee(f, 9999, true), "\\\xFFs:X,Y,Z\\;");
}

// ------------------------------------------------------ plain filling

TEST(RemplitPhraseSimple, Cas) {
    struct Cas {
        const char* modele;
        std::string arguments;
        const char* attendu;
    };
    // Keys are replaced in rising order, item k for "#k", in the text as it stands at that moment.
    // For "#1 et #3" with "#2;b;c", the first step gives "#2 et #3", the second finds the key that
    // came in with the item and gives "b et #3", the third "b et c".
    const std::vector<Cas> cas = {
        {"#2 milieu du segment #1", "[AB];M", "M milieu du segment [AB]"},
        {"#1 et #2", "a;b;c", "a et b;c"},            // the last "#" takes the rest
        {"#3 et #2", "a;b;c", "c et b"},              // #1 absent: its item is consumed
        {"#1 #2", "#1;x", "#1 x"},                    // an item is not searched for its own key
        {"#1 et #3", "#2;b;c", "b et c"},             // a later key is found inside an item
        {"#1 puis #1 et #2", "a;b", "a puis a et b"},
        {"sans cle", "a;b", "sans cle"},
        {"#1 #2 #3", "a", "a #2 #3"},                 // placeholders without an item stay
        {"#1", "\xFFs:x", "\xFFs:x"},                 // the byte 255 is not turned back
    };
    for (const Cas& k : cas)
        EXPECT_EQ(volfig::remplitPhraseSimple(k.modele, k.arguments).texte(), k.attendu) << k.modele;
    // The result is a Chaine255: 300 characters are cut to 255.
    EXPECT_EQ(volfig::remplitPhraseSimple("#1", std::string(300, 'a')).size(), 255u);
}

TEST_F(PhrasesObjets, PhraseRemplieEnBoucle) {
    EXPECT_EQ(volfig::phraseRemplieEnBoucle(2180, "0,1;r", false), "r réel libre de [0,1]");
    EXPECT_EQ(volfig::phraseRemplieEnBoucle(2180, "0,1;r", true), "r réel libre de [0,1] (en boucle)");
    // Items are separated first and the byte 0xFF is turned back into ";" afterwards. The argument
    // therefore counts as two items, the formula and M, and not three.
    EXPECT_EQ(volfig::phraseRemplieEnBoucle(2016, "\\a\xFFs:a\\;M", false), "M milieu du segment \\a;s:a\\");
}

// ------------------------------------------------------ line breaking

TEST(CoupeLignesTexteMath, Cas) {
    const std::string mot9 = "abcdefghi";
    std::string dix;  // ten words of nine letters: 99 columns
    for (int i = 0; i < 10; ++i) dix += (i ? " " : "") + mot9;
    struct Cas {
        std::string texte, attendu;
    };
    // Blanks stand at indexes 9, 19 and so on up to 69, the last one before the limit. The break
    // is inserted in front of that blank, which is not removed, so the new line opens with two
    // blanks.
    std::string coupe = dix;
    // Column 78 is the 8th letter of the 8th word; the last blank before it opens the line.
    coupe.insert(69, "\r ");
    const std::string parenthese = "(" + dix + ")";
    const std::string liste = "\\x;s:" + std::string(200, 'y') + "\\ " + dix;
    std::string listeCoupee = liste;
    // The formula in front of the words shows only a few columns, enough to move the limit but not
    // out of the eighth word. The break stays at the same blank of dix, whose place is found from
    // the end of the text.
    listeCoupee.insert(liste.size() - dix.size() + 69, "\r ");
    const std::vector<Cas> cas = {
        {dix, coupe},
        {parenthese, parenthese},  // no blank outside the parentheses
        {liste, listeCoupee},      // the scalar list counts no column
        {std::string(78, 'a') + " b", std::string(78, 'a') + " b"},  // no blank before the limit
        {dix.substr(0, 77) + " x", dix.substr(0, 77) + " x"},        // the last character is never examined
    };
    for (const Cas& k : cas) {
        std::string t = k.texte;
        volfig::coupeLignesTexteMath(t);
        EXPECT_EQ(t, k.attendu) << k.texte;
    }
    // A second line is counted from its break.
    std::string vingt;
    // Twenty words make 199 columns. Breaking near column 70 twice leaves about 60, below the
    // limit, hence two breaks; counting from the start of the text instead of from the last break
    // would give a different number.
    for (int i = 0; i < 20; ++i) vingt += (i ? " " : "") + mot9;
    volfig::coupeLignesTexteMath(vingt);
    EXPECT_EQ(std::count(vingt.begin(), vingt.end(), '\r'), 2) << vingt;
}

TEST_F(PhrasesObjets, DescriptionLongueCoupeeAuDelaDeCentCaracteres) {
    std::vector<std::uint8_t> points;
    // The math-text list of these 25 points passes 150 characters, so it is written plainly and
    // still takes 114 (66 for the names and 48 for the separators), enough to pass the 100 from
    // which descriptions are broken into lines.
    for (int i = 1; i <= 25; ++i) points.push_back(tests::ajoutePoint(f, "Q" + std::to_string(i), i, 0, 0));
    const std::uint8_t court = objet(62, "b", {points.begin(), points.begin() + 2});
    EXPECT_EQ(description(court).find('\r'), std::string::npos);
    const std::uint8_t longue = objet(62, "b", points);
    const std::string d = description(longue);
    EXPECT_GT(d.size(), 100u);
    EXPECT_NE(d.find("\r "), std::string::npos) << d;
}

// ------------------------------------------------------ sweep

TEST_F(PhrasesObjets, ToutesLesConstructionsSansPlantage) {
    const std::uint8_t c = tests::ajoute(f, TgenreObjet::cercle, 0, "c", std::vector<double>(10, 0.0));
    for (const volfig::TligneConstruction& l : volfig::lignesCatalogue()) {
        // Object numbers are held in a std::uint8_t, and the objects pile up in a single figure.
        // Stopping at 240 keeps a margin below 255; constructions that come later in the catalogue
        // are then not visited.
        if (f.nombreObjets >= 240) break;
        std::vector<std::uint8_t> parents(l.nombreParents, A);
        // Points and circles alternate whatever kinds the construction expects, so that the
        // sentences are also composed from parents that do not suit it.
        for (std::size_t i = 1; i < parents.size(); i += 2) parents[i] = c;
        const std::uint8_t o = objet(l.construction, "o", parents);
        // The text offers three leading letters and five placeholders with only two objects read,
        // so a reader may find more letters than it needs or fewer objects than it asks for.
        for (int k = 0; k < l.nombreCodes; ++k) formule(o, "xyzA+B+C+D+E", {B, C});
        const std::string p = phrase(o);
        EXPECT_FALSE(p.empty()) << +l.construction;
        EXPECT_LE(p.size(), 253u);
        EXPECT_FALSE(description(o).empty()) << +l.construction;
        // The result is dropped on purpose: the call only has to return for this object, and the
        // text may be whatever it is.
        parametres(o);
    }
}

}  // namespace
