// The compilation of space definitions: the defining formula of a sequence
// (the head u(n)= a sentence must write, the previous terms as variables of
// a recurrent sequence, the name's rules, the head of the compiled
// program), then whole definitions compiled into creation requests.
#include "volfig/langage/VXcompilationDefinition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commun/EnteteProgramme.h"
#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/FigureNomsEssai.h"
#include "volfig/langage/VXcompilateurFormules.h"
#include "volfig/langage/VXetapesDefinition.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXdialogueCommande.h"
#include "volfig/modele/VXstyleObjet.h"

namespace {

using Suites = tests::FigureNomsVX;

std::unique_ptr<volfig::TdemandeCreation> suite(const volfig::TfigureVolfig& f, int construction,
                                                std::string_view reste, std::uint8_t origine = 1) {
    auto d = std::make_unique<volfig::TdemandeCreation>();
    d->construction = static_cast<std::uint16_t>(construction);
    d->origine = origine;
    d->definition = reste;
    volfig::compileSuite(f, *d);
    return d;
}

TEST_F(Suites, ExpressionsDeDefinition) {
    struct Cas {
        int construction;
        const char* reste;
        std::uint8_t origine;
        commun::TnumeroPhrase erreur;
        int variables;
    };
    const Cas cas[] = {
        {102, "u(n)=u(n-1)+1;u", 1, 0, 2},
        {102, "u(n-1)+1;u", 1, 559, 0},
        {102, "u(n-1)+1;u", 0, 0, 2},  // the dialog writes no head
        {103, "v(n)=v(n-1)+v(n-2);v", 1, 0, 3},
        {101, "u(n)=2n+m;u", 1, 0, 1},
        {101, "u(n)=3;u", 1, 0, 1},
        {101, "n(n)=3;n", 1, 579, 0},
        {101, "u(n)=3;uv", 1, 579, 0},
        {101, "u(n)=3", 1, 579, 0},
        {101, "u(n)=2*;u", 1, 547, 0},
        // A length unit after the name (a sentence's, or the dialog's unit
        // combo with its items) is not the name.
        {102, "u(n)=u(n-1)+1;u;U", 1, 0, 2},
        {101, "2*n;u;Um;Uxyz", 0, 0, 1},
        {103, "v(n-1)+v(n-2);v;Uxyz;Um", 0, 0, 3},
        {101, "u(n)=3;uv;U", 1, 579, 0},
    };
    for (const Cas& e : cas) {
        const auto d = suite(*f, e.construction, e.reste, e.origine);
        EXPECT_EQ(d->erreur, e.erreur) << e.reste;
        if (e.erreur == 0) {
            EXPECT_EQ(d->formules[2].nombreVariables, e.variables) << e.reste;
            EXPECT_EQ(d->definition.vue().back(), e.reste[std::string_view(e.reste).size() - 1]);
        }
    }
    EXPECT_EQ(volfig::suiteEnDefinition, 0);
    EXPECT_EQ(volfig::nomSuiteEnDefinition, 0);

    auto d = suite(*f, 102, "u(n)=u(n-1)+1;u");
    EXPECT_EQ(d->formules[2].lettresVariables[1], volfig::variableTermePrecedent);
    EXPECT_EQ(d->definition.vue(), "u");
    d = suite(*f, 102, "u(n-1)+1;u");
    EXPECT_EQ(volfig::argumentMessage1.vue(), "u");
    d = suite(*f, 101, "u(n)=3;u");
    EXPECT_TRUE(d->formules[2].constante);
    EXPECT_DOUBLE_EQ(d->valeurs[2], 3.0);
}

// The program of u(n) = u(n-1) + 1 reads no object and takes n and the
// previous term as its two variables.
TEST_F(Suites, EnteteDuProgrammeRecurrent) {
    const auto d = suite(*f, 102, "u(n)=u(n-1)+1;u");
    ASSERT_EQ(d->erreur, 0);
    const volfig::TcontexteFormule& c = d->formules[2];
    commun::TenteteProgramme entete;
    ASSERT_TRUE(commun::litEnteteProgramme({c.programme.data(), c.longueurProgramme}, entete));
    EXPECT_EQ(entete.nombreVariables, 2);
    EXPECT_EQ(entete.nombreObjets, 0);
}

}  // namespace

// ====================================================== object definitions
// The compilation of whole definitions into creation requests: where the
// arguments of representative constructions land, the checks proper to
// constructions, the unit of length, the starting values of free objects,
// and the command dialog's count of the arguments read.

namespace {

using G = commun::TgenreObjet;
using volfig::TdemandeCreation;

class Definitions : public tests::FigureNomsVX {
protected:
    void SetUp() override {
        FigureNomsVX::SetUp();
        n = tests::ajoute(*f, G::reel, 44, "n", {3, 0, 10, 0.5});             // free integer in [0, 10]
        g = tests::ajoute(*f, G::fonction2Variables, 216, "g", {});           // a function of two variables
        M = tests::ajoute(*f, G::point, 3, "M", {0, 0, 0, 0.25}, {A, B});     // free point on [AB]
        commun::fixeGraineHasard(17);
    }
    // A request of construction c whose template comes from the catalogue,
    // compiled from the argument list.
    std::unique_ptr<TdemandeCreation> compile(int c, std::string_view arguments, std::uint8_t mode = 1) {
        auto d = std::make_unique<TdemandeCreation>();
        d->construction = static_cast<std::uint16_t>(c);
        d->mode = mode;
        d->definition = arguments;
        commun::TnumeroPhrase phrase = 0;
        volfig::TobjetVolfig& m = d->modele;
        volfig::descripteurConstruction(static_cast<volfig::TnumeroConstruction>(c), phrase, m.nombreValeurs,
                                        m.nombreParents, m.genre, m.nombreCodes);
        m.construction = static_cast<volfig::TnumeroConstruction>(c);
        volfig::compileDefinitionObjet(*f, *d);
        return d;
    }
    static std::vector<int> parents(const TdemandeCreation& d) {
        return {d.liste.begin() + 1, d.liste.begin() + 1 + d.nombreListe};
    }
    // A command dialog open on the figure, its count at the first field
    // (0, the unit's combo, when `combo`).
    void ouvreDialogue(bool combo = false) {
        f->dialogue = std::make_unique<volfig::TdialogueCommande>();
        f->dialogue->ligneArgumentCourante = combo ? 0 : 1;
        f->dialogue->ligneEnFaute = 0;
    }
    void TearDown() override {
        f->dialogue.reset();
        FigureNomsVX::TearDown();
    }

    // The dialog the figure holds open.
    const volfig::TdialogueCommande& dialogue() const { return *f->dialogue; }
    std::uint8_t n{}, g{}, M{};
};

// Where each argument goes, for constructions of every group: the parent
// slots, the constants of the formulas in their value slots, the object
// defined and its name.
TEST_F(Definitions, ArgumentsALeurPlace) {
    struct Valeur {
        int slot;
        double valeur;
    };
    struct Cas {
        int construction;
        const char* arguments;
        std::vector<int> parents;
        std::vector<Valeur> valeurs;
        const char* nom;
    };
    const Cas cas[] = {
        {5, "d;P1", {d, 0}, {{5, 0.1}}, "P1"},               // free point on a line: the hidden step 0.1
        {26, "A;B;I", {B, A}, {}, "I"},                      // "#2" into parent slot 1, "#1" into 2
        {27, "A; 2 ;B;H", {B, A}, {{4, 2}}, "H"},
        {35, "ABD;c2", {A, B, D}, {}, "c2"},
        {31, "BAD;t", {B, A, D}, {}, "t"},
        {157, "A;oxy;Q2", {A, 11, 0, 0}, {}, "Q2"},
        {156, "(AB);C;5;W1", {A, B, C}, {{1, 5}}, "W1"},
        {211, "Uxyz;AB;2;C;6;pr", {A, B, C}, {{1, 2}, {2, 6}}, "pr"},
        {41, "A;3;h", {A}, {{2, 3}, {7, 3}, {12, 3}, {3, 0}, {11, 0}}, "h"},
        {38, "vec(i);tr", {}, {{2, 1}, {7, 1}, {12, 1}, {4, 0}}, "tr"},
        {44, "10 0;k2", {}, {{1, 0}, {2, 0}, {3, 10}, {5, 1}}, "k2"},  // bounds put in order
        {53, "2*3;a", {}, {{1, 6}}, "a"},
        {59, "x;2;af", {x}, {{3, 2}}, "af"},
        {62, "A B;Y;cm1", {A, B}, {}, "cm1"},
        {73, "m;Y;cm2", {k}, {}, "cm2"},
        {23, "Rxyz;t;cos(t);sin(t);t;0 6;100;cb", {1}, {{1, 100}, {3, 0}, {4, 6}}, "cb"},
        {218, "Rxyz;g;0 1;20;-1 1;30;ms", {1, g}, {{1, 20}, {2, 30}, {3, 0}, {4, 1}, {5, -1}, {6, 1}}, "ms"},
        {101, "0;u(n)=2n;u", {}, {{1, 0}}, "u"},
    };
    for (const Cas& e : cas) {
        const auto r = compile(e.construction, e.arguments);
        EXPECT_EQ(r->erreur, 0) << e.arguments << " " << volfig::argumentMessage1.texte();
        EXPECT_EQ(parents(*r), e.parents) << e.arguments;
        for (const Valeur& v : e.valeurs) EXPECT_DOUBLE_EQ(r->valeurs[v.slot], v.valeur) << e.arguments << " " << v.slot;
        EXPECT_EQ(r->nom.vue(), e.nom) << e.arguments;
        EXPECT_EQ(r->cible, f->nombreObjets + 1) << e.arguments;
        EXPECT_TRUE(r->definition.empty()) << e.arguments;
    }
}

// What else the steps leave in the request: formulas with their variables,
// the template's work cells, key, angle unit and length unit.
TEST_F(Definitions, FormulesEtModele) {
    auto r = compile(54, "t;t^2+1;fn");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(r->formules[1].nombreVariables, 1);
    EXPECT_EQ(r->formules[1].lettresVariables[0], 't');

    r = compile(217, "u;v;w;u*v+w;h3");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(r->formules[1].nombreVariables, 3);
    EXPECT_EQ(std::string(r->formules[1].lettresVariables.begin(), r->formules[1].lettresVariables.end()), "uvw");

    // A curve's work cells: its constant number of points, else 1000.
    r = compile(23, "Rxyz;t;cos(t);sin(t);t;0 6;100;cb");
    EXPECT_EQ(r->modele.nombreCellules, 100);
    EXPECT_EQ(r->formules[6].lettresVariables[0], 't');
    r = compile(23, "Rxyz;t;cos(t);sin(t);t;0 6;20*m;cb");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(r->modele.nombreCellules, 1000);

    r = compile(76, "Y;cm3");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(volfig::toucheObjet(r->modele), 'Y');

    r = compile(50, "degré;BAD;an");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_TRUE(volfig::etatBit0(r->modele));
    EXPECT_EQ(parents(*r), (std::vector<int>{B, A, D}));

    // The given objects of a prototype's inner figure start cleared and undefined.
    r = compile(230, "R2");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(r->modele.indefini, 1);
    EXPECT_DOUBLE_EQ(r->valeurs[4], 1);
    EXPECT_DOUBLE_EQ(r->valeurs[8], 1);
    EXPECT_DOUBLE_EQ(r->valeurs[1], 0);

    // A plane given by its equation: the equation, the first-degree
    // function at four points and its values there.
    r = compile(214, "Rxyz;2X+Y-Z=3;Q3");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(parents(*r), (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(r->valeurs[5], -1);
    EXPECT_DOUBLE_EQ(r->valeurs[6], -2);
    EXPECT_DOUBLE_EQ(r->valeurs[7], -4);
    EXPECT_DOUBLE_EQ(r->valeurs[8], -3);
    EXPECT_EQ(r->nom.vue(), "Q3");

    // Lines through point pairs take the whole list and have no name.
    r = compile(30, "AB, CD");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(parents(*r), (std::vector<int>{A, B, C, D}));
    EXPECT_TRUE(r->nom.empty());

    // "#2 = #1" with a name written vec(...) defines a vector.
    r = compile(53, "2*vec(i);vec(w)");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(r->construction, 57);
    EXPECT_EQ(r->modele.genre, G::vecteur);
    EXPECT_EQ(r->nom.vue(), "w");

    // A point locus driven by a free integer is drawn in its own style.
    const auto parReel = compile(37, "M;A;100;lc");
    const auto parEntier = compile(37, "n;A;100;lc");
    ASSERT_EQ(parEntier->erreur, 0);
    EXPECT_EQ(parEntier->modele.nombreCellules, 100);
    EXPECT_NE(parEntier->modele.style.motStyle, parReel->modele.style.motStyle);

    // Objects made by a prototype are not read until the figure has
    // prototypes: refused, not created without their given objects.
    r = std::make_unique<TdemandeCreation>();
    r->construction = 26;
    r->modele.prototype = 1;
    r->definition = "A;B;I";
    volfig::compileDefinitionObjet(*f, *r);
    EXPECT_EQ(r->erreur, 547);
}

// The refusals of the checks proper to constructions, with the argument the
// open dialog is pointed at.
TEST_F(Definitions, ControlesParConstruction) {
    struct Cas {
        int construction;
        const char* arguments;
        commun::TnumeroPhrase erreur;
        int ligne;  // the dialog's line at fault; 0 when not checked
    };
    const Cas cas[] = {
        {211, "Uxyz;AB;2;C;41;pr", 539, 4},   // a prism of 41 sides
        {212, "Uxyz;AB;2;C;2;pr", 539, 4},
        {212, "Uxyz;AB;2;C;3.5;pr", 539, 4},
        {156, "(AB);C;41;pol", 539, 3},
        {218, "Rxyz;g;0 1;1;0 1;1;ms", 541, 5},     // 1 x 1 points
        {218, "Rxyz;g;0 1;100;0 1;101;ms", 541, 5}, // more than 10000
        {218, "Rxyz;g;0 1;0;0 1;5;ms", 541, 3},
        {219, "n;10;n;10;A;ml", 677, 3},             // the same driver twice
        {219, "n;1;M;1;A;ml", 541, 4},
        {23, "Rxyz;t;cos(t);sin(t);t;0 6;10;cb", 541, 6},
        {37, "M;A;1001;lc", 541, 3},
        {22, "K;0;100;Y;rep", 608, 2},              // a repetition count of 0
        {22, "K;1.5;100;Y;rep", 608, 2},
        {22, "K;3;40;Y;rep", 608, 3},                // a delay of 40 ms
        {27, "A;0;B;H", 529, 2},                     // a ratio of 0
        {41, "A;0;h", 529, 2},
        {28, "A;A;B;C;H", 558, 2},
        {28, "A;B;A;C;H", 529, 3},
        {42, "A;A;B;s2", 558, 2},
        {59, "x;7;af", 608, 2},
        {101, "1.5;u(n)=2n;u", 598, 1},
        {154, "oxy;0;Y;rot", 608, 2},
        {154, "oxy;m;Y;rot", 608, 2},                // the number of steps must be a constant
        {196, "3;0;Y;sp", 608, 1},
        {196, "0;-2.5;Y;sp", 608, 2},
        {214, "Rxyz;2=3;Q3", 670, 1},                // no X, Y or Z
        {67, "m;Y;al", 563, 0},                      // a free real is not bounded
        {66, "m c;Y;pos", 588, 1},                   // c is not free
        {61, "K A;A;B;it", 640, 0},
        {115, "0", 592, 1},
    };
    for (const Cas& e : cas) {
        ouvreDialogue(std::string_view(e.arguments).starts_with("Uxyz"));
        const auto r = compile(e.construction, e.arguments);
        EXPECT_EQ(r->erreur, e.erreur) << e.construction << " " << e.arguments;
        if (e.ligne != 0) {
            EXPECT_EQ(dialogue().ligneEnFaute, e.ligne) << e.construction << " " << e.arguments;
        }
    }
    EXPECT_EQ(volfig::argumentMessage1.vue(), "0");  // "#1" still quotes the last argument read

    // The keyboard step of a free integer must be whole.
    auto r = std::make_unique<TdemandeCreation>();
    r->construction = 115;
    r->definition = "0.5";
    r->cible = n;
    volfig::compileDefinitionObjet(*f, *r);
    EXPECT_EQ(r->erreur, 593);
    r->definition = "2";
    r->cible = n;
    volfig::compileDefinitionObjet(*f, *r);
    EXPECT_EQ(r->erreur, 0);
    EXPECT_DOUBLE_EQ(r->valeurs[1], 2);
}

// The iteration's lists: the objects to replace must be used by those to
// reproduce, and be replaced by objects of their kind among them.
TEST_F(Definitions, Iteration) {
    const std::uint8_t I = tests::ajoute(*f, G::point, 26, "I", {0.5, 0, 0}, {A, B});
    const std::uint8_t J = tests::ajoute(*f, G::point, 26, "J", {0.25, 0, 0}, {A, I});
    auto r = compile(61, "I J;B;I;Y;it");
    EXPECT_EQ(r->erreur, 0) << volfig::argumentMessage1.texte();
    EXPECT_EQ(parents(*r), (std::vector<int>{I, J, B, I}));
    EXPECT_EQ(r->modele.debutCellules, 2);
    EXPECT_EQ(volfig::toucheObjet(r->modele), 'Y');

    struct Cas {
        const char* arguments;
        commun::TnumeroPhrase erreur;
        const char* cite;
    };
    const Cas cas[] = {
        {"I J;I;A;Y;it", 635, "I"},   // I to reproduce and to replace
        {"J;C;A;Y;it", 636, "J"},      // J uses neither list
        {"I;C;A;Y;it", 636, "I"},
        {"I J;B D;I A;Y;it", 638, "D"},  // nothing uses D
        {"I J;B;c;Y;it", 565, nullptr},
        {"I J;B;A;Y;it", 599, "A"},   // A is not reproduced
        {"I J;B;I J;Y;it", 586, nullptr},
    };
    for (const Cas& e : cas) {
        r = compile(61, e.arguments);
        EXPECT_EQ(r->erreur, e.erreur) << e.arguments;
        if (e.cite != nullptr) {
            EXPECT_EQ(volfig::argumentMessage1.vue(), e.cite) << e.arguments;
        }
    }
    r = compile(61, "I J;B;c;Y;it");
    // The names followed by their kinds: the replacement first.
    EXPECT_TRUE(volfig::argumentMessage1.vue().starts_with("c (")) << volfig::argumentMessage1.texte();
    EXPECT_TRUE(volfig::argumentMessage2.vue().starts_with("B (")) << volfig::argumentMessage2.texte();
}

// The memorised position takes each object's own values; the random
// assignment takes only bounded free objects.
TEST_F(Definitions, PositionsEtAffectations) {
    auto r = compile(66, "m n A M;Y;pos");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(r->modele.nombreValeurs, 6);
    const std::vector<double> valeurs(r->valeurs.begin() + 1, r->valeurs.begin() + 7);
    EXPECT_EQ(valeurs, (std::vector<double>{2, 0.5, 0, 0, 0, 0.25}));
    r = compile(67, "n M;Y;al");
    EXPECT_EQ(r->erreur, 0);
    EXPECT_EQ(parents(*r), (std::vector<int>{n, M}));
    r = compile(67, "n m;Y;al");
    EXPECT_EQ(r->erreur, 563);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "m");
}

// More objects to memorise than a request holds values: refused, not
// written past the request's 255 value slots.
TEST_F(Definitions, PositionsAuDelaDeLaDemande) {
    // 86 points of three values each, their names short enough for the
    // sentence: ten letters and 76 letters with a digit.
    std::string liste;
    const auto ajoutePoint = [&](const std::string& nom) {
        tests::ajoute(*f, G::point, 132, nom, {1, 2, 3});
        liste += nom + " ";
    };
    for (char l : std::string("FGHJNRTUVW")) ajoutePoint(std::string(1, l));
    for (int i = 0; i < 76; ++i) ajoutePoint(std::string(1, "fhjtuvwy"[i / 10]) + std::to_string(i % 10));
    liste.back() = ';';
    ASSERT_LE(liste.size() + 5, commun::Chaine255::capacite);
    const auto r = compile(66, liste + "Y;pos");
    EXPECT_EQ(r->erreur, volfig::erreurStructureSaturee);
}

// The unit of length: a definition whose formulas measure lengths takes the
// figure's unit when no user unit can be used, and reads one otherwise.
TEST_F(Definitions, UniteDeLongueur) {
    struct Cas {
        const char* formule;
        bool mesure;
    };
    const Cas formules[] = {
        {"dist(A,B)", true}, {"norm(vec(A,B))", true}, {"vec(A,B)&vec(A,D)", true}, {"vec(A,B)^2", true},
        {"2*x+1", false},    {"m^2", false},
    };
    for (const Cas& e : formules) {
        const auto r = compile(53, std::string(e.formule) + ";a");
        EXPECT_EQ(r->erreur, 0) << e.formule;
        EXPECT_EQ(r->uniteNecessaire, e.mesure ? 1 : 0) << e.formule;
        EXPECT_EQ(r->uniteLue, 0) << e.formule;
        EXPECT_EQ(r->modele.uniteLongueur, e.mesure ? 2 : 0) << e.formule;
    }
    // A vector formula measuring lengths through the cross product.
    auto r = compile(57, "vec(A,B)§vec(A,D);vec(w)");
    EXPECT_EQ(r->erreur, 0);
    EXPECT_EQ(r->uniteNecessaire, 1);

    const std::uint8_t cm = tests::ajoute(*f, G::uniteLongueur, 0, "cm", {1});
    r = compile(53, "dist(A,B);a;cm");
    EXPECT_EQ(r->erreur, 0);
    EXPECT_EQ(r->modele.uniteLongueur, cm);
    EXPECT_EQ(r->uniteLue, 1);
    r = compile(53, "dist(A,B);a");
    EXPECT_EQ(r->erreur, 596);
    r = compile(53, "dist(A,B);a;B");
    EXPECT_EQ(r->erreur, 596);
    // A unit read by the sentence's own step is not asked again.
    r = compile(9, "cm;ox;2;P9");
    EXPECT_EQ(r->erreur, 0);
    EXPECT_EQ(r->modele.uniteLongueur, cm);
    EXPECT_TRUE(r->definition.empty());
    // A unit the figure forbids cannot be used.
    volfig::fixeBitsEtat(f->objets[cm], 1u << 2, true);
    r = compile(53, "dist(A,B);a");
    EXPECT_EQ(r->erreur, 0);
    EXPECT_EQ(r->modele.uniteLongueur, 2);
}

// Free objects start at a random place of their support; free numbers and
// displays compiled in mode 0 take the two shared random numbers, which
// every other compilation draws again.
TEST_F(Definitions, ValeursDeDepart) {
    commun::fixeGraineHasard(5);
    const double h1 = commun::hasard(), h2 = commun::hasard(), u = commun::hasard();
    commun::fixeGraineHasard(5);
    auto r = compile(45, "0 1;k2");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(volfig::hasardsPartages[0], h1);
    EXPECT_EQ(volfig::hasardsPartages[1], h2);
    EXPECT_EQ(r->valeurs[4], u);
    EXPECT_DOUBLE_EQ(r->valeurs[5], 0.1);

    // Mode 0 draws nothing and takes the shared numbers as they are.
    volfig::hasardsPartages = {0.375, 0.625};
    for (int c : {44, 45}) {
        r = compile(c, "0 10;k2", 0);
        ASSERT_EQ(r->erreur, 0);
        EXPECT_EQ(r->valeurs[4], 0.375) << c;
        EXPECT_EQ(r->valeurs[1], 0) << c;
    }
    r = compile(74, "k3", 0);
    EXPECT_EQ(r->valeurs[1], 0.375);
    r = compile(75, "k3", 0);
    EXPECT_EQ(r->valeurs[1], 0);
    r = compile(126, "Bonjour;af", 0);
    EXPECT_EQ(r->valeurs[1], 0.375);
    EXPECT_EQ(r->valeurs[2], 0.625);
    EXPECT_EQ(volfig::hasardsPartages[0], 0.375);

    // Other modes: each in its range, integers where the object moves by units.
    for (int essai = 0; essai < 20; ++essai) {
        r = compile(74, "k3");
        EXPECT_GE(r->valeurs[1], -5);
        EXPECT_LT(r->valeurs[1], 0);
        r = compile(75, "k3");
        EXPECT_EQ(r->valeurs[1], std::round(r->valeurs[1]));
        EXPECT_GE(r->valeurs[1], -5);
        EXPECT_LE(r->valeurs[1], 5);
        r = compile(1, "AB;P1");
        EXPECT_EQ(r->valeurs[4], std::round(r->valeurs[4]));
        EXPECT_GE(r->valeurs[4], -3);
        EXPECT_LE(r->valeurs[4], 0);
        r = compile(5, "d;P1");
        EXPECT_GE(r->valeurs[4], 0);
        EXPECT_LT(r->valeurs[4], 1);
        r = compile(6, "c;P1");
        EXPECT_LE(std::abs(r->valeurs[4]), 3.14159266);
        EXPECT_TRUE(volfig::etatBit0(r->modele));
        r = compile(132, "P1");
        ASSERT_EQ(r->erreur, 0);
        for (int i : {1, 2, 3}) EXPECT_LE(std::abs(r->valeurs[i]), 0.4 / f->rapportUnite + 1e-12);
        EXPECT_DOUBLE_EQ(r->valeurs[4], 0.1);
    }
    // A free point redefined keeps its place.
    r = compile(132, "B");
    ASSERT_EQ(r->erreur, 0);
    EXPECT_EQ(r->cible, B);
    EXPECT_EQ(std::vector<double>(r->valeurs.begin() + 1, r->valeurs.begin() + 4), (std::vector<double>{1, 0, 0}));

    // Displays outside mode 0: at the left without a display zone, at a
    // random place of the zone when new.
    r = compile(126, "Bonjour;af");
    EXPECT_EQ(r->valeurs[1], 2);
    EXPECT_EQ(r->valeurs[2], 1);
    f->hauteurZoneAffichage = 30;
    for (int essai = 0; essai < 20; ++essai) {
        r = compile(126, "Bonjour;af");
        EXPECT_GE(r->valeurs[1], 2);
        EXPECT_LE(r->valeurs[1], f->fenetre.largeurFenetre - 99);
        EXPECT_EQ(r->valeurs[2], 1);
    }
}

// The dialog counts the arguments the user gave: a hidden argument is not
// one of them, a list read by its own reader is one.
TEST_F(Definitions, CompteDuDialogue) {
    struct Cas {
        int construction;
        const char* arguments;
        bool combo;  // the unit's combo comes first: fields counted from 0
        commun::TnumeroPhrase erreur;  // 999: any refusal
        int courant, enFaute;
    };
    const Cas cas[] = {
        {5, "d;P1", false, 0, 3, 0},                  // the hidden step 0.1 is no field
        {21, "(A,1) (B,2);G1", false, 0, 3, 0},       // the weighted points are one field
        {21, "(A,1) (B,-1);G1", false, 528, 1, 1},
        {12, "(AB);c;Z9;P1", false, volfig::erreurNomInconnu, 3, 3},
        {13, "c;;P1", false, volfig::erreurDonneeManquante, 2, 2},
        // The argument refused and the check refused point at the same field.
        {211, "Uxyz;AB;2;C;Z9;pr", true, 999, 4, 4},
        {211, "Uxyz;AB;2;C;41;pr", true, 539, 5, 4},
    };
    for (const Cas& e : cas) {
        ouvreDialogue(e.combo);
        const auto r = compile(e.construction, e.arguments);
        if (e.erreur == 999) {
            EXPECT_GT(r->erreur, 516) << e.arguments;
        } else {
            EXPECT_EQ(r->erreur, e.erreur) << e.arguments;
        }
        EXPECT_EQ(dialogue().ligneArgumentCourante, e.courant) << e.arguments;
        EXPECT_EQ(dialogue().ligneEnFaute, e.enFaute) << e.arguments;
    }
    compile(12, "(AB);c;Z9;P1");
    EXPECT_EQ(volfig::argumentMessage1.vue(), "Z9");
}

// A definition that fills the whole argument list keeps its name when a
// hidden argument is read in front of it.
TEST_F(Definitions, ArgumentCacheSurListePleine) {
    const std::string liste = std::string(250, ' ') + "d;P1";
    ASSERT_LE(liste.size(), commun::Chaine255::capacite);
    const auto r = compile(5, liste);
    EXPECT_EQ(r->erreur, 0);
    EXPECT_EQ(r->nom.vue(), "P1");
}

// A command whose key another command uses is created only when the user
// groups them, and asked only from the dialog.
TEST_F(Definitions, ToucheDejaUtilisee) {
    tests::InterfaceEnregistreuse ui;
    ui.reponses = {IDNO, IDYES};
    auto r = compile(76, "Z;c4", volfig::modeDialogue);
    EXPECT_EQ(r->erreur, volfig::erreurRefusUtilisateur);
    r = compile(76, "Z;c4", volfig::modeDialogue);
    EXPECT_EQ(r->erreur, 0);
    r = compile(76, "Z;c4");
    EXPECT_EQ(r->erreur, 0);
    EXPECT_EQ(ui.boites.size(), 2u);
}

// Every construction number, those past a byte too, with argument lists
// short, long and odd, in three modes: success or an error phrase, never a
// crash nor a read or write out of the request.
TEST_F(Definitions, AucuneConstructionNeCasse) {
    const char* listes[] = {"", ";", "A", "A;B;C;D;E;F;G;H;I;J", "(A,1) (B,2);2;3;X9",
                            "Rxyz;t;t;t;t;0 1;30;z", "m;;;;;;", "vec(i);vec(j);2;3;4;w"};
    for (int c = 0; c <= 300; ++c)
        for (const char* l : listes)
            for (std::uint8_t mode : {std::uint8_t{0}, std::uint8_t{1}, volfig::modeChargementFichier}) {
                const auto r = compile(c, l, mode);
                // Success, a reason the object cannot be computed, or a refusal.
                EXPECT_TRUE(r->erreur == 0 || (r->erreur >= 416 && r->erreur < 700)) << c << " " << l;
            }
}

// The step table agrees with the construction table: every parent slot,
// formula and value slot a step fills is within the room of the entry.
TEST(EtapesDefinition, DansLesLimitesDuCatalogue) {
    for (const volfig::TligneEtapes& l : volfig::lignesEtapes()) {
        for (int c = l.premiere; c <= l.derniere; ++c) {
            commun::TnumeroPhrase phrase = 0;
            std::uint8_t valeurs = 0, parentsCat = 0, codes = 0;
            G genre = G::aucun;
            // 115, the keyboard step, has no sentence and no row.
            if (!volfig::descripteurConstruction(static_cast<volfig::TnumeroConstruction>(c), phrase, valeurs,
                                                 parentsCat, genre, codes))
                continue;
            for (const volfig::TetapeDefinition& e : l.etapes) {
                if (e.lecteur != volfig::TlecteurEtape::argument) continue;
                if (volfig::genreFormule(e.genre)) {
                    EXPECT_LE(e.x, codes) << c;
                    EXPECT_LE(e.y, valeurs) << c;
                } else if (e.genre == volfig::genreBornes) {
                    EXPECT_LE(e.x + 1, codes) << c;
                    EXPECT_LE(e.y + 1, valeurs) << c;
                } else if (e.genre == 66 || e.genre == 67) {
                    EXPECT_LE(e.x + 2, parentsCat) << c;
                } else if (e.genre >= 51 && e.genre != 65 && e.genre != 77 && e.genre != 107 && e.genre != 108) {
                    EXPECT_LE(std::max({e.x, e.y, e.z}), parentsCat) << c;
                }
            }
        }
    }
}

}  // namespace
