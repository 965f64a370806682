// Analysis of object definitions on a small fixture figure: definition texts
// become filled creation requests (construction, parents, values, compiled
// expressions) or the refusal of the first wrong argument.
#include "flatfig/langage/FXdefinitionObjet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXmodele.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FigureEssai.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {

using namespace commun;
namespace {

using G = TgenreObjet;
namespace k = constructions;
constexpr double precision = 1e-12;

class DefinitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        demarreBaseType();
        argumentMessage1.clear();
        f = std::make_unique<TfigureFlatfig>();
        initialiseFigureVide(*f);
        A = ajoute(G::point, "A", {1, 2}, k::pointLibre);
        B = ajoute(G::point, "B", {4, 6}, k::pointLibre);
        C = ajoute(G::point, "C", {7, 10}, k::pointLibre);   // on line AB
        D = ajoute(G::point, "D", {1, 2}, k::pointLibre);    // at A's place
        E = ajoute(G::point, "E", {0, 5}, k::pointLibre);
        c = ajoute(G::cercle, "c", {0, 0, 1}, 20);
        d = ajoute(G::droite, "d", {0, 0, 0, 1, 0, 0}, 39);
        a = ajoute(G::reel, "a", {2}, k::reelLibre);
        t = ajoute(G::reel, "t", {3}, k::entierLibreIntervalle, {0, 0, 10, 3});
        k1 = ajoute(G::commande, "k", {}, 76);
    }
    void TearDown() override {
        arreteBaseType();
    }
    int ajoute(G genre, const std::string& nom, std::initializer_list<double> valeurs, TnumeroConstruction construction,
               std::initializer_list<double> autres = {}) {
        return tests::ajouteObjet(*f, genre, nom, autres.size() != 0 ? autres : valeurs, construction);
    }
    // A request as a figure-text line (mode 1) or a dialog (mode 4) makes it.
    std::unique_ptr<TdemandeCreation> analyse(TnumeroConstruction construction, const std::string& definition,
                                              std::uint8_t mode = modeTexte) {
        auto r = std::make_unique<TdemandeCreation>();
        r->construction = construction;
        r->mode = mode;
        r->depuisTexte = mode == modeTexte ? 1 : 0;
        r->definition = definition;
        r->modele.construction = construction;
        TnumeroPhrase phrase = 0;
        catalogueConstruction(construction, r->modele.genre, r->modele.nombreValeurs, r->modele.nombreParents,
                              r->modele.nombreCodes, phrase);
        compileDefinitionObjet(*f, *r);
        return r;
    }
    static std::vector<int> parents(const TdemandeCreation& r) {
        return std::vector<int>(r.parents.begin() + 1, r.parents.begin() + 1 + r.nombreParents);
    }
    std::unique_ptr<TfigureFlatfig> f;
    int A, B, C, D, E, c, d, a, t, k1;
    tests::InterfaceEnregistreuse ui;
};

// Constructions by family: what a good definition fills.
TEST_F(DefinitionTest, RequetesRemplies) {
    struct Cas {
        TnumeroConstruction construction;
        std::string definition;
        TnumeroConstruction devient;
        std::vector<int> parents;
        std::vector<std::pair<int, double>> valeurs;  // slot, value
        std::string nom;
    };
    const std::vector<Cas> cas = {
        // points on objects: default step 0.01 in record 1 and slot 4
        {5, "AB;M", 5, {A, B}, {{4, 0.01}}, "M"},
        {5, "d;M", 5, {d, 0}, {{4, 0.01}}, "M"},
        {3, "[AB];M", 3, {A, B}, {{4, 0.01}}, "M"},
        {6, "c;M", 6, {c}, {{4, 0.01}}, "M"},
        // intersections and triangles
        {10, "d;(AE);M", 10, {d, 0, A, E}, {}, "M"},
        {11, "AB;c;M", 11, {A, B, c}, {}, "M"},
        {16, "ABE;G1", 16, {A, B, E}, {}, "G1"},
        {31, "ABE;w", 31, {A, B, E}, {}, "w"},
        // numbers and vectors given by formulas
        {53, "2*3+1;x", 53, {}, {{1, 7}}, "x"},
        {53, "vec(A,B);vec(v)", 57, {}, {}, "v"},
        {54, "x;x^2+a;g", 54, {}, {}, "g"},
        {216, "x;y;x*y;h", 216, {}, {}, "h"},
        // free numbers on intervals: bounds in increasing order
        {44, "5,1;n", 44, {}, {{2, 1}, {3, 5}, {5, 1}, {1, 0}}, "n"},
        {45, "-1 2;r", 45, {}, {{2, -1}, {3, 2}, {5, 0.1}}, "r"},
        // commands and lists
        {22, "k;10;100;K;m", 22, {k1}, {{1, 10}, {2, 100}}, "m"},
        {66, "A t;Q;p", 66, {A, t}, {{1, 1}, {2, 2}, {3, 3}}, "p"},
        // polygon, pairs, weighted points
        {155, "ABE;P", 155, {A, B, E}, {}, "P"},
        {30, "A,B E,A", 30, {A, B, E, A}, {}, ""},
        {21, "(A,1) (B,3);G", 21, {A, B}, {{3, 1}, {4, 3}}, "G"},
        // a sequence that uses its previous term
        {102, "5;1;u(n)=u(n-1)+n;u", 102, {}, {{1, 5}, {6, 1}}, "u"},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.definition);
        const auto r = analyse(x.construction, x.definition);
        ASSERT_EQ(r->erreur, 0) << argumentMessage1.texte();
        EXPECT_EQ(r->construction, x.devient);
        std::vector<int> attendus = x.parents;
        if (x.construction == k::droiteDeuxPoints) {
            EXPECT_EQ(r->nombreParents, 2);  // pairs
            EXPECT_EQ(std::vector<int>(r->parents.begin() + 1, r->parents.begin() + 5), attendus);
        } else {
            EXPECT_EQ(parents(*r), attendus);
        }
        for (const auto& [slot, v] : x.valeurs) EXPECT_NEAR(r->valeurs[slot], v, precision) << "slot " << slot;
        EXPECT_EQ(r->nom.texte(), x.nom);
        if (!x.nom.empty()) EXPECT_EQ(r->numeroObjet, f->nombreObjets + 1);
    }
}

TEST_F(DefinitionTest, ExpressionsCompilees) {
    auto r = analyse(53, "2*a+1;x");
    EXPECT_FALSE(r->codes[1].estConstante);
    EXPECT_EQ(r->codes[1].nombreObjets, 1);
    EXPECT_EQ(r->codes[1].objetsReferences[0], a);

    r = analyse(54, "x;x^2+1;g");
    EXPECT_EQ(r->codes[1].nombreVariables, 1);
    EXPECT_EQ(r->codes[1].lettresVariables[0], 'x');

    r = analyse(53, "vec(A,B);vec(v)");
    EXPECT_EQ(r->modele.genre, G::vecteur);
    EXPECT_EQ(r->modele.nombreValeurs, 2);

    // A non-constant first bound: no exchange.
    r = analyse(44, "a 1;n");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_FALSE(r->codes[1].estConstante);
    EXPECT_TRUE(r->codes[2].estConstante);
    EXPECT_NEAR(r->valeurs[3], 1, precision);

    // The curve y = f(X) and a length through the default unit.
    r = analyse(131, "Vovi;X^2;-1 1;50;cb");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(r->codes[4].lettresVariables[0], 'X');
    EXPECT_EQ(r->modele.nombreCellules, 50);
    r = analyse(131, "Vovi;X^2;-1 1;a;cb");
    EXPECT_EQ(r->modele.nombreCellules, 1500);
}

// A sequence's formula is stored without the dummy letters the compiler puts
// in front of its text: n is A, u(n-1) is B, u(n-2) is C in the letter form.
TEST_F(DefinitionTest, TexteStockeDesSuites) {
    struct Cas {
        TnumeroConstruction construction;
        std::string definition;
        std::string texte;
    };
    const std::vector<Cas> cas = {
        {101, "0;u(n)=n^2+a;u", "A^2+B"},  // the real a is the first object: the letter after n
        {102, "5;1;u(n)=u(n-1)+n;u", "B+A"},
        {103, "0;1;1;u(n)=u(n-1)+u(n-2);u", "B+C"},
        {189, "0;1;z(n)=z(n-1)*n;z", "B*A"},
        {190, "0;1;1;z(n)=z(n-2);z", "C"},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.definition);
        const auto r = analyse(x.construction, x.definition);
        ASSERT_EQ(r->erreur, 0) << argumentMessage1.texte();
        EXPECT_EQ(r->codes[2].texteExpression.texte(), x.texte);
    }
}

// The refusal of each wrong argument.
TEST_F(DefinitionTest, Refus) {
    struct Cas {
        TnumeroConstruction construction;
        std::string definition;
        std::uint8_t mode;
        TnumeroPhrase erreur;
    };
    const std::vector<Cas> cas = {
        {5, "c;M", modeTexte, 580},        // a circle where a line is wanted
        {6, "d;M", modeTexte, 580},
        {5, "AZ;M", modeTexte, 521},       // Z does not exist (yet)
        {11, "AB;c2;M", modeTexte, 521},
        {5, "AB;", modeTexte, 523},        // no name
        {5, "AB;MNOPQ", modeTexte, 621},   // five characters
        {5, "AB;MNOPQRSTUVW", modeTexte, 621},
        {5, "AB;1M", modeTexte, 622},
        {5, "AB;x", modeTexte, 623},       // x is no point name
        {53, "1;sin", modeTexte, 628},     // a reserved word
        {5, "AB;c", modeTexte, 522},       // the name of a circle
        {5, "AA;M", modeTexte, 525},
        {5, "AD;M", modeDialogue, 418},    // coincident in a dialog only
        {16, "ABC;G", modeDialogue, 419},  // aligned in a dialog only
        {49, "E;AB;M", modeDialogue, 432}, // a point off its line
        {49, "C;AB;M", modeDialogue, 0},
        {1, "d;M", modeTexte, 607},        // a line without a frame
        {1, "ox;M", modeTexte, 0},
        {31, "AAB;w", modeTexte, 535},
        {22, "k;0;100;K;m", modeTexte, 608},
        {22, "k;1.5;100;K;m", modeTexte, 608},
        {22, "k;100000001;100;K;m", modeTexte, 608},
        {22, "k;10;19;K;m", modeTexte, 608},
        {22, "k;10;100;F99;m", modeTexte, 581},
        {131, "Vovi;X^2;-1 1;19;cb", modeTexte, 541},
        {131, "Vovi;X^2;-1 1;1501;cb", modeTexte, 541},
        {44, "5;n", modeTexte, 556},       // one bound
        {54, "1;x^2;g", modeTexte, 517},   // a digit as dummy letter
        {216, "x;x;x*x;h", modeTexte, 654},
        {146, "Uoxy;A;-1;P", modeTexte, 533},
        {155, "ABA;P", modeTexte, 540},
        {155, "AB;P", modeTexte, 539},
        {30, "A,B,E", modeTexte, 542},
        {21, "(A,1) (B,-1);G", modeTexte, 528},
        {21, "(A,1 (B,2);G", modeTexte, 547},
        {102, "5;1;v(n)=u(n-1)+n;u", modeTexte, 559},
        {101, "5;n(n)=n;n", modeTexte, 579},
        {53, "(1+2;x", modeTexte, 646},    // unbalanced brackets
        {53, "1+2);x", modeTexte, 646},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.definition);
        EXPECT_EQ(analyse(x.construction, x.definition, x.mode)->erreur, x.erreur);
    }
    // In a figure-text line coincident and aligned points pass.
    EXPECT_EQ(analyse(5, "AD;M")->erreur, 0);
    EXPECT_EQ(analyse(16, "ABC;G")->erreur, 0);
}

TEST_F(DefinitionTest, TiragesReproductibles) {
    fixeGraineHasard(7);
    const auto r1 = analyse(5, "AB;M");
    const auto p1 = analyse(k::pointLibre, "P");
    const auto e1 = analyse(k::entierLibre, "n");
    fixeGraineHasard(7);
    const auto r2 = analyse(5, "AB;M");
    const auto p2 = analyse(k::pointLibre, "P");
    const auto e2 = analyse(k::entierLibre, "n");
    EXPECT_EQ(r1->valeurs[3], r2->valeurs[3]);
    EXPECT_GE(r1->valeurs[3], 0);
    EXPECT_LT(r1->valeurs[3], 1);
    EXPECT_EQ(p1->valeurs[1], p2->valeurs[1]);
    EXPECT_EQ(p1->valeurs[2], p2->valeurs[2]);
    EXPECT_NE(p1->valeurs[1], r1->valeurs[3]);  // each analysis draws anew
    EXPECT_EQ(e1->valeurs[1], e2->valeurs[1]);
    EXPECT_EQ(e1->valeurs[1], std::round(e1->valeurs[1]));
}

TEST_F(DefinitionTest, EntreesMauvaises) {
    // A definition of 300 characters is cut to the request's 255.
    const auto longue = analyse(53, "1+" + std::string(298, '1') + ";x");
    EXPECT_GT(longue->erreur, dernierAvertissement);
    // An object named before it exists.
    EXPECT_EQ(analyse(11, "AB;Q;M")->erreur, 521);
    // The 253rd object: the analysis numbers it, creation refuses it.
    while (f->nombreObjets < dernierObjetUtilisateur) ajoute(G::reel, "r" + std::to_string(f->nombreObjets), {0}, 74);
    const auto dernier = analyse(53, "1;z");
    EXPECT_EQ(dernier->numeroObjet, dernierObjetUtilisateur + 1);
    // Pairs that would pass the object count.
    EXPECT_EQ(analyse(30, "A,B")->erreur, 553);
}

TEST_F(DefinitionTest, PositionsMemoriseesBornees) {
    // 21 free points give 42 values: refused before the 41st slot is written.
    std::string liste;
    for (int i = 0; i < 21; ++i) liste += "P" + std::to_string(i) + " ";
    for (int i = 0; i < 21; ++i) ajoute(G::point, "P" + std::to_string(i), {double(i), 0}, k::pointLibre);
    const auto r = analyse(66, liste + ";Q;p");
    EXPECT_EQ(r->erreur, 519);
    EXPECT_EQ(r->valeurs[nombreMaxValeursDemande], 0);  // nothing past the last slot either
    // A listed object that is not free.
    EXPECT_EQ(analyse(66, "c;Q;p")->erreur, 588);
}

TEST_F(DefinitionTest, ChampsDuDialogue) {
    f->dialogueCommande = std::make_unique<TdialogueCommande>();
    f->dialogueCommande->premierChampArgument = 1;
    // The step default takes no field: line, then name.
    auto r = analyse(5, "AB;M", modeDialogue);
    EXPECT_EQ(r->erreur, 0);
    EXPECT_EQ(f->dialogueCommande->champLu, 3);
    // A range check names its own field.
    r = analyse(22, "k;0;100;K;m", modeDialogue);
    EXPECT_EQ(r->erreur, 608);
    EXPECT_EQ(f->dialogueCommande->champEnErreur, 2);
    // A wrong argument blames the field being read.
    r = analyse(11, "AB;d;M", modeDialogue);
    EXPECT_EQ(r->erreur, 580);
    EXPECT_EQ(f->dialogueCommande->champEnErreur, 2);
    // The frame read in a dialog becomes the default frame.
    r = analyse(58, "Vovi;1;2;P", modeDialogue);
    EXPECT_EQ(f->repereParDefaut, objetRepere);
}

TEST_F(DefinitionTest, RedefinitionDansUnDialogue) {
    ui.reponses = {IDNO};
    EXPECT_EQ(analyse(k::pointLibre, "A", modeDialogue)->erreur, erreurRefusee);
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_NE(ui.boites[0].texte.find('A'), std::string::npos);
    // A text line redefines without a question.
    EXPECT_EQ(analyse(k::pointLibre, "A")->erreur, 0);
    EXPECT_EQ(ui.boites.size(), 1u);
    // A protected object is refused without a question.
    fixeBitsEtat(f->objets[B], etatProtege, true);
    EXPECT_EQ(analyse(k::pointLibre, "B", modeDialogue)->erreur, 522);
    EXPECT_EQ(ui.boites.size(), 1u);
    // A built-in object is never redefined.
    EXPECT_EQ(analyse(k::pointLibre, "o")->erreur, 522);
}

// Calls of hand-made prototypes: each given object is read by its kind into
// the next parent positions or expression record, and the prototype's slot
// table tells where each went.
class PrototypeTest : public DefinitionTest {
protected:
    struct Donnee {
        G genre;
        bool avecRepere = false;  // a given line whose direction the prototype takes from a frame
    };
    void SetUp() override {
        DefinitionTest::SetUp();
        dr = ajoute(G::droite, "dr", {0, 0, 1, 0, 1, 0}, k::droiteMunieDuRepere);
        creeTablePrototypes(*f);
        // 1: the middle of two points; 2: a circle from a line with a frame
        // and a real; 3: a curve from one given object of each kind.
        prototype(1, {{G::point}, {G::point}}, G::point, 2);
        prototype(2, {{G::droite, true}, {G::reel}}, G::cercle, 3);
        prototype(3,
                  {{G::point}, {G::droite}, {G::reel}, {G::vecteur}, {G::complexe}, {G::cercle}, {G::segment},
                   {G::demiDroite}, {G::uniteLongueur}},
                  G::courbe, 2, 300);
        // 4: ten given points, one more than its dialog could offer.
        prototype(4, {}, G::point, 2).nombreDonnees = nombreMaxDonneesPrototype + 1;
        // 5: the objects read by name alone, one position each.
        ar = ajoute(G::arc, "ar", {0, 0, 1, 0, 1, 0, 0, 0, 0}, 0);
        fn = ajoute(G::fonction, "fn", {}, 54);
        tr = ajoute(G::transformation, "tr", {1, 0, 0, 0, 1, 0}, 0);
        su = ajoute(G::suite, "su", {}, 101);
        f2 = ajoute(G::fonction2Variables, "fd", {}, 216);
        f3 = ajoute(G::fonction3Variables, "ft", {}, 217);
        fc = ajoute(G::fonctionComplexe, "fc", {}, 188);
        sc = ajoute(G::suiteComplexe, "sc", {}, 189);
        prototype(5,
                  {{G::arc}, {G::repere}, {G::fonction}, {G::transformation}, {G::suite}, {G::fonction2Variables},
                   {G::fonction3Variables}, {G::fonctionComplexe}, {G::suiteComplexe}},
                  G::reel, 1);
        // 6: a vector after 39 own values would pass the request's 40 value slots.
        prototype(6, {{G::vecteur}}, G::polygone, 39);
    }
    // Prototype k of the figure, its given objects and result in a private
    // figure of its own; the result object has `cellules` work cells.
    TprototypeFigure& prototype(int k, const std::vector<Donnee>& donnees, G resultat, int valeurs,
                                std::uint16_t cellules = 0) {
        auto p = std::make_unique<TprototypeFigure>();
        p->figure = std::make_unique<TfigureFlatfig>();
        TfigureFlatfig& privee = *p->figure;
        initialiseFigureVide(privee);
        privee.figureDesPrototypes = f.get();
        p->figureProprietaire = f.get();
        p->nombreDonnees = static_cast<std::uint8_t>(donnees.size());
        for (std::size_t i = 1; i <= donnees.size(); ++i) {
            const int n = tests::ajouteObjet(privee, donnees[i - 1].genre, "X" + std::to_string(i), {});
            p->genresDonnees[i] = donnees[i - 1].genre;
            if (donnees[i - 1].avecRepere) p->droitesDonneesDirigees.set(static_cast<std::size_t>(n));
        }
        const int r = tests::ajouteObjet(privee, resultat, "R", {});
        privee.objets[static_cast<std::size_t>(r)].nombreCellules = cellules;
        p->genreResultat = resultat;
        p->nombreValeursResultat = static_cast<std::uint8_t>(valeurs);
        p->premierConstruit = static_cast<std::uint8_t>(p->nombreDonnees + 9);
        TprototypeFigure& reference = *p;
        f->prototypes->prototypes[static_cast<std::size_t>(k)] = std::move(p);
        return reference;
    }
    // A line calling prototype k, as the call builds it: the slot number in
    // the construction's high byte, the index in the entry template.
    std::unique_ptr<TdemandeCreation> appel(int k, const std::string& definition, std::uint8_t mode = modeTexte) {
        auto r = std::make_unique<TdemandeCreation>();
        r->construction = static_cast<TnumeroConstruction>(k * 256);
        r->mode = mode;
        r->depuisTexte = mode == modeTexte ? 1 : 0;
        r->definition = definition;
        r->modele.prototype = static_cast<std::uint8_t>(k);
        compileDefinitionObjet(*f, *r);
        return r;
    }
    std::vector<int> emplacements(int k) const {
        const TprototypeFigure& p = *prototypeDeFigure(*f, k);
        return std::vector<int>(p.emplacementsDonnees.begin() + 1, p.emplacementsDonnees.begin() + 1 + p.nombreDonnees);
    }
    int dr = 0, ar = 0, fn = 0, tr = 0, su = 0, f2 = 0, f3 = 0, fc = 0, sc = 0;
};

TEST_F(PrototypeTest, ArgumentsLusSelonLesDonnees) {
    struct Cas {
        int prototype;
        std::string definition;
        std::vector<int> parents;
        std::vector<int> emplacements;
        std::vector<std::pair<int, double>> valeurs;  // slot, value
        int codes, nombreValeurs, cellules;
        G genre;
        std::string nom;
    };
    const int u = objetUnite;
    const std::vector<Cas> cas = {
        {1, "A;B;M", {A, B}, {1, 2}, {}, 0, 2, 0, G::point, "M"},
        // a line that carries a frame, or two points; the real's constant after the circle's 3 values
        {2, "dr;2*3;c2", {dr, 0}, {1, 1}, {{4, 6}}, 1, 4, 0, G::cercle, "c2"},
        {2, "(AB);a;c2", {A, B}, {1, 1}, {}, 1, 4, 0, G::cercle, "c2"},
        // every kind: reals one value slot, vectors and complex numbers two, the unit in its position
        {3, "E;d;3;vec(A,B);1+i;c;[AB];[AC);Uoxy;L", {E, d, 0, c, A, B, A, C, u}, {1, 2, 1, 2, 3, 4, 5, 7, 9},
         {{3, 3}}, 3, 7, 300, G::courbe, "L"},
        {5, "ar;Vovi;fn;tr;su;fd;ft;fc;sc;x", {ar, objetRepere, fn, tr, su, f2, f3, fc, sc},
         {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 0, 1, 0, G::reel, "x"},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.definition);
        const auto r = appel(x.prototype, x.definition);
        ASSERT_EQ(r->erreur, 0) << argumentMessage1.texte();
        EXPECT_EQ(parents(*r), x.parents);
        EXPECT_EQ(r->modele.nombreParents, x.parents.size());
        EXPECT_EQ(emplacements(x.prototype), x.emplacements);
        for (const auto& [slot, v] : x.valeurs) EXPECT_NEAR(r->valeurs[slot], v, precision) << "slot " << slot;
        EXPECT_EQ(r->modele.nombreCodes, x.codes);
        EXPECT_EQ(r->modele.nombreValeurs, x.nombreValeurs);
        EXPECT_EQ(r->modele.nombreCellules, x.cellules);
        EXPECT_EQ(r->modele.genre, x.genre);
        EXPECT_EQ(r->nom.texte(), x.nom);
        EXPECT_EQ(r->numeroObjet, f->nombreObjets + 1);
    }
    // Formulas are compiled with their kinds; the unit also goes to the entry template.
    const auto r = appel(3, "E;d;2*a;vec(A,B);1+i;c;[AB];[AC);Uoxy;L");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_FALSE(r->codes[1].estConstante);
    EXPECT_EQ(r->codes[1].genreAttendu, G::reel);
    EXPECT_EQ(r->codes[2].genreAttendu, G::vecteur);
    EXPECT_EQ(r->codes[3].genreAttendu, G::complexe);
    EXPECT_EQ(r->modele.uniteLongueur, objetUnite);
    // No closing step: an expression with a length asks for no unit argument.
    const auto longueur = appel(2, "dr;AB;c2");
    EXPECT_EQ(longueur->erreur, 0);
    EXPECT_EQ(longueur->utiliseLongueur, 1);
    EXPECT_EQ(longueur->modele.uniteLongueur, 0);
}

TEST_F(PrototypeTest, Refus) {
    struct Cas {
        int prototype;
        std::string definition;
        TnumeroPhrase erreur;
    };
    const std::vector<Cas> cas = {
        {1, "c;B;M", 580},                // a circle for a point
        {1, "A;Z;M", 521},                // unknown name
        {1, "A", 523},                    // a missing argument
        {2, "d;1;c2", 607},               // a line without frame where the prototype needs one
        {2, "dr;A;c2", 555},              // a point for a real
        {3, "E;d;3;4;1+i;c;[AB];[AC);Uoxy;L", 554},  // a number for a vector
        {3, "E;d;3;vec(A,B);1+i;A;[AB];[AC);Uoxy;L", 580},
        {3, "E;d;3;vec(A,B);1+i;c;[AB];[AC);c;L", 580},  // a circle for a length unit
        {4, "A;B;C;D;E;A;B;C;D;E;M", 519},  // ten given objects
        {5, "ar;Vovi;fn;tr;su;ft;fd;fc;sc;x", 580},  // functions of three and two variables swapped
        {5, "ar;Vovi;fn;tr;sc;fd;ft;fc;su;x", 580},  // a complex sequence for a sequence
        {6, "vec(A,B);P", 519},            // past the value slots
        {7, "A;M", 547},                  // a free slot
        {51, "A;M", 547},                 // past the table
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.definition);
        EXPECT_EQ(appel(x.prototype, x.definition)->erreur, x.erreur);
    }
}

TEST_F(PrototypeTest, DixDonneesRefuseesSansRienLire) {
    f->dialogueCommande = std::make_unique<TdialogueCommande>();
    f->dialogueCommande->premierChampArgument = 1;
    const auto r = appel(4, "A;B;C;D;E;A;B;C;D;E;M", modeDialogue);
    EXPECT_EQ(r->erreur, 519);
    EXPECT_EQ(r->nombreParents, 0);
    EXPECT_EQ(r->definition.texte(), "A;B;C;D;E;A;B;C;D;E;M");
    EXPECT_EQ(f->dialogueCommande->champLu, 1);
    // A prototype the dialog can show: one field per given object, then the name.
    EXPECT_EQ(appel(3, "E;d;3;vec(A,B);1+i;c;[AB];[AC);Uoxy;L", modeDialogue)->erreur, 0);
    EXPECT_EQ(f->dialogueCommande->champLu, 11);
    EXPECT_EQ(appel(3, "E;d;3;vec(A,B);1+i;A;[AB];[AC);Uoxy;L", modeDialogue)->erreur, 580);
    EXPECT_EQ(f->dialogueCommande->champEnErreur, 6);
}

}  // namespace
}  // namespace flatfig
