// The argument kinds of space definition sentences: one table of good
// arguments with where each result lands in the request, one of refusals
// with their numbers and "#1", in French and in English for the kinds that
// read words, and the lists of groups (barycentres, tables of values,
// assigned values, bounds).
#include "volfig/langage/VXargumentsDefinition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "test/volfig/langage/FigureNomsEssai.h"
#include "volfig/modele/VXstyleObjet.h"

namespace {

using G = commun::TgenreObjet;
using volfig::TdemandeCreation;

// Every test drives the reader the same way: build a request, hand it one argument text, then look
// at the error number and at the slots filled. The objects added here complete the base figure's
// with kinds the tables need, and their indices are kept because parents are compared by index,
// not by name.
class Arguments : public tests::FigureNomsVX {
protected:
    void SetUp() override {
        FigureNomsVX::SetUp();
        n = tests::ajoute(*f, G::reel, 44, "n", {3, 0, 10});            // free integer in [0, 10]
        Q = tests::ajoute(*f, G::plan, 0, "Q", {0, 0, 1, 0});             // a plane without frame
        S = tests::ajoute(*f, G::polyedreConvexe, 150, "S", {});          // a convex polyhedron
        U = tests::ajoute(*f, G::uniteLongueur, 0, "cm", {1});
    }
    // A fresh request of mode 1 reading `texte` as kind k with slots x, y, z.
    std::unique_ptr<TdemandeCreation> lis(int k, std::string_view texte, int x = 1, int y = 2, int z = 3,
                                          std::uint8_t mode = 1) {
        // The request starts empty, so whatever a test finds in it was put there by this one
        // reading. The error is left in the request for the caller to check, which lets the same
        // helper serve accepted and refused texts.
        auto d = std::make_unique<TdemandeCreation>();
        d->mode = mode;
        volfig::lisArgument(*f, *d, k, x, y, z, texte);
        return d;
    }
    std::uint8_t n{}, Q{}, S{}, U{};
};

// Several kinds accept more than one spelling but fill a fixed number of slots, with 0 for the
// parents not given: kind 55 gives {A, B} for "(AB)" and {d, 0} for "d". Order is kept by some
// kinds and not by others: 58 reads "BAD" as B, A, D, while 82 turns "D A B" into A, B, D.
TEST_F(Arguments, ArgumentsAcceptes) {
    struct Cas {
        int genre;
        const char* texte;
        std::vector<int> parents;  // parent slots 1.. as read
    };
    const Cas cas[] = {
        {51, " A ", {A}},           {60, "c", {c}},               {71, "x", {x}},
        {52, "AA", {A, A}},         {53, "AE", {A, E}},           {54, "AD", {A, D}},
        {55, "(AB)", {A, B}},       {55, "d", {d, 0}},            {75, "AB", {A, B}},
        {75, "ox", {8, 0}},         {75, "L", {L, 0}},            {72, "[AB)", {A, B}},
        {89, "AA", {A, A}},         {90, "[AD]", {A, D}},         {59, "ABD", {A, B, D}},
        {58, "BAD", {B, A, D}},     {66, "oxy", {11, 0, 0}},      {66, "ABD", {A, B, D}},
        {67, "P", {P, 0, 0}},       {67, "ABD", {A, B, D}},       {73, "n", {n}},
        {86, "m", {k}},             {99, "S", {S}},               {100, "S", {S}},
        {81, "A,B D", {A, B, D}},   {82, "D A B", {A, B, D}},     {87, "m n", {k, n}},
        {93, "K", {K}},             {91, "A B", {A, B}},
    };
    for (const Cas& k : cas) {
        const auto d = lis(k.genre, k.texte);
        EXPECT_EQ(d->erreur, 0) << k.genre << " " << k.texte;
        // Parents start at slot 1, so slot 0 is skipped. Copying exactly nombreListe entries makes
        // a missing or extra parent fail the comparison as well as a wrong one.
        std::vector<int> parents(d->liste.begin() + 1, d->liste.begin() + 1 + d->nombreListe);
        EXPECT_EQ(parents, k.parents) << k.genre << " " << k.texte;
    }
    // A line or plane given directly is read along its alternate direction.
    EXPECT_TRUE(f->directionsAlternees.test(L));
    // These flags belong to the figure, not to the request, so they outlast the loop. The line d
    // was read above only by kind 55, which leaves its flag unset.
    EXPECT_TRUE(f->directionsAlternees.test(P));
    EXPECT_FALSE(f->directionsAlternees.test(d));

    // 83 appends to the parents already read.
    auto d = lis(51, "D");
    // The same request is passed again: D already holds slot 1, so A and B land in slots 2 and 3.
    volfig::lisArgument(*f, *d, 83, 0, 0, 0, "A B");
    EXPECT_EQ(d->nombreListe, 3);
    EXPECT_EQ(d->liste[3], B);
    // The unit of length goes to the template.
    d = lis(65, "cm");
    EXPECT_EQ(d->modele.uniteLongueur, U);
    // A unit is not a parent, so the list must stay empty.
    EXPECT_EQ(d->nombreListe, 0);
}

// The same text can be good for one kind and refused by another: "AA" passes kind 52 above, while
// kind 81 refuses the repeated A of "A,B,A" with 639.
TEST_F(Arguments, ArgumentsRefuses) {
    struct Cas {
        int genre;
        const char* texte;
        commun::TnumeroPhrase erreur;
        const char* cite;  // "#1", null: not checked
    };
    const Cas cas[] = {
        {75, "d", 607, "d"},        {75, "A", 583, "A"},         {67, "Q", 671, "Q"},
        {74, "2*m", 551, "2*m"},    {78, "-1", 533, nullptr},    {51, "c", 580, nullptr},
        {51, "Z", 521, "Z"},        {73, "m", 585, "m"},         {86, "x", 588, "x"},
        {99, "c", 673, "c"},        {100, "A", 672, "A"},        {81, "A,B,A", 639, "A"},
        {93, "A", 580, nullptr},    {91, "m", 627, "m"},         {77, "tt", 517, "tt"},
        {77, "1", 517, "1"},        {85, "CTRL-B", 581, "CTRL-B"}, {88, "avecc", 651, "avecc"},
        {79, "degree", 609, "degree"}, {95, "5", 556, nullptr},  {95, "", 523, nullptr},
        {14, "w", 568, "w"},        {1, "c", 522, nullptr},      {59, "ABC", 0, nullptr},
        {55, "", 517, ""},          {52, "A", 517, "A"},
    };
    for (const Cas& k : cas) {
        // The quoted name is shared by all readings. Resetting it to "-" keeps a name left by the
        // previous row from satisfying this one.
        volfig::argumentMessage1 = "-";
        const auto d = lis(k.genre, k.texte);
        EXPECT_EQ(d->erreur, k.erreur) << k.genre << " " << k.texte;
        if (k.cite != nullptr) {
            EXPECT_EQ(volfig::argumentMessage1.vue(), k.cite) << k.genre << " " << k.texte;
        }
    }
    // Aligned points are refused from mode 2 only, as a reason.
    EXPECT_EQ(lis(59, "ABC", 1, 2, 3, 2)->erreur, 419);
    // Slot numbers outside the request are refused, not written.
    EXPECT_EQ(lis(63, "1", 11, 1)->erreur, 517);
    // Slots count from 1, so 0 is refused just as 11 is.
    EXPECT_EQ(lis(51, "A", 0)->erreur, 517);
}

TEST_F(Arguments, FormulesEtValeurs) {
    // Here x is the formula's slot and y the value's: 2*3 is compiled into formula 2 and its
    // result, 6, goes to value 7.
    auto d = lis(74, "2*3", 2, 7);
    EXPECT_EQ(d->erreur, 0);
    EXPECT_DOUBLE_EQ(d->valeurs[7], 6.0);
    EXPECT_TRUE(d->formules[2].constante);

    d = lis(63, "2*m", 1, 4);
    EXPECT_EQ(d->erreur, 0);
    EXPECT_FALSE(d->formules[1].constante);
    // The one object counted is m, which is also what keeps the formula from being constant.
    EXPECT_EQ(d->formules[1].nombreObjets, 1);

    // Bounds written '5 1' are stored increasing.
    d = lis(95, "5 1", 1, 2);
    // The two bounds take consecutive value slots from y: "5 1" with y = 2 gives 1 in slot 2 and 5
    // in slot 3. The formulas are swapped too, so formula 1 holds the text of the bound 1.
    EXPECT_EQ(d->erreur, 0);
    EXPECT_DOUBLE_EQ(d->valeurs[2], 1.0);
    EXPECT_DOUBLE_EQ(d->valeurs[3], 5.0);
    EXPECT_EQ(d->formules[1].texte.vue().find('1') != std::string_view::npos, true);
    d = lis(95, "m, 2*m", 1, 2);
    EXPECT_EQ(d->erreur, 0);

    // Free variables: letters first, then the formula of one variable.
    d = lis(77, "t", 3);
    EXPECT_EQ(d->erreur, 0);
    EXPECT_EQ(d->formules[3].lettresVariables[0], 't');
    volfig::lisArgument(*f, *d, 107, 3, 0, 0, "t");
    EXPECT_EQ(d->erreur, 654);
    d = lis(77, "t", 1);
    // Kind 77 must come first on the same slot: it declares t, so that "2t+m" is read with t as
    // its one variable and m as an object.
    volfig::lisArgument(*f, *d, 80, 1, 0, 0, "2t+m");
    EXPECT_EQ(d->erreur, 0);
    EXPECT_EQ(d->formules[1].nombreVariables, 1);

    // "#2 = #1" for a number whose name is written vec(...) becomes a vector.
    d = std::make_unique<TdemandeCreation>();
    // Construction, kind and remaining definition are set before the reading, since it consults
    // them and rewrites the first two: 53 becomes 57 and the real becomes a vector.
    d->construction = 53;
    d->modele.genre = G::reel;
    d->definition = "vec(v2)";
    volfig::lisArgument(*f, *d, 63, 1, 1, 0, "vec(A,B)");
    EXPECT_EQ(d->erreur, 0);
    EXPECT_EQ(d->construction, 57);
    EXPECT_EQ(d->modele.genre, G::vecteur);
    EXPECT_EQ(d->formules[1].typeAttendu, G::vecteur);
}

TEST_F(Arguments, NomsMotsEtTexte) {
    auto d = lis(1, "F");
    // A name not yet in the figure targets the index just after the last object; the name "c",
    // already in use, is refused with 522 in the table of refusals.
    EXPECT_EQ(d->cible, f->nombreObjets + 1);
    EXPECT_EQ(d->nom.vue(), "F");
    d = lis(14, "vec(w)");
    EXPECT_EQ(d->erreur, 0);
    EXPECT_EQ(d->nom.vue(), "w");

    struct Cas {
        commun::TcodeLangue langue;
        int genre;
        const char* texte;
        commun::TnumeroPhrase erreur;
    };
    // The accented letter is written as the single byte E9. Words are accepted in the current
    // language only, so "degree" passes in language 2 and gives 609 in language 1.
    const Cas cas[] = {
        {1, 79, "degr\xe9", 0}, {1, 79, "radian", 0}, {1, 79, "degree", 609},
        {2, 79, "degree", 0},   {2, 79, "degr\xe9", 609},
        {1, 88, "sans", 0},     {1, 88, "avec", 0},   {2, 88, "with", 0},  {2, 88, "sans", 651},
        {1, 85, "Espace", 0},   {2, 85, "SPACE", 0},  {2, 85, "Espace", 581},
    };
    for (const Cas& k : cas) {
        partage_.langue = k.langue;
        d = lis(k.genre, k.texte);
        EXPECT_EQ(d->erreur, k.erreur) << int(k.langue) << " " << k.texte;
    }
    // Back to French, because the words read below are French.
    partage_.langue = 1;
    d = lis(79, "degr\xe9");
    EXPECT_TRUE(volfig::etatBit0(d->modele));
    // Reading the unit of angle changes the figure's default as well as the template.
    EXPECT_EQ(f->anglesEnDegresParDefaut, 1);
    d = lis(88, "sans");
    EXPECT_TRUE(volfig::etatBit3(d->modele));
    d = lis(85, "ctrl-a");
    EXPECT_EQ(volfig::toucheObjet(d->modele), 129);
    d = lis(101, std::string(100, 'a'));
    // A longer text is cut to 80 characters.
    EXPECT_EQ(d->texteAffiche.size(), 80u);
}

TEST_F(Arguments, PointsPonderes) {
    struct Cas {
        const char* texte;
        commun::TnumeroPhrase erreur;
        int points;
    };
    // The point counts show when each refusal falls. A malformed group gives 547 with nothing
    // stored, even after a good first group; the constant weights 1 and -1, which sum to 0, give
    // 528 after both points are stored; an eleventh point gives 619 with ten kept.
    const Cas cas[] = {
        {"(A,1) (B,2)", 0, 2},      {"(A,1),(B,m),(D,3)", 0, 3}, {"(A,1) (B,-1)", 528, 2},
        {"(A,m) (B,-1)", 0, 2},     {"(A,1) B,2", 547, 0},       {"(A,1", 547, 0},
        {"(A 1)", 547, 0},          {"()", 523, 0},              {"", 523, 0},
        {"(Z,1)", 521, 0},          {"(A,max(1,2))", 0, 1},
        {"(A,1)(B,1)(A,1)(B,1)(A,1)(B,1)(A,1)(B,1)(A,1)(B,1)(A,1)", 619, 10},
    };
    for (const Cas& k : cas) {
        TdemandeCreation d;
        // The list ends at the semicolon; on success it is removed with its separator and "G"
        // remains for the next reading.
        d.definition = std::string(k.texte) + ";G";
        volfig::lisPointsPonderes(*f, d);
        EXPECT_EQ(d.erreur, k.erreur) << k.texte;
        EXPECT_EQ(d.nombreListe, k.points) << k.texte;
        if (k.erreur == 0) {
            EXPECT_EQ(d.modele.nombreParents, k.points);
            EXPECT_EQ(d.modele.nombreCodes, k.points);
            // Three values come before the weights, so the weight of point i is value 3 + i: 4 for
            // A and 5 for B in the request below.
            EXPECT_EQ(d.modele.nombreValeurs, k.points + 3);
            EXPECT_EQ(d.definition.vue(), "G");
        }
    }
    TdemandeCreation d;
    d.definition = "(A,1) (B,2)";
    volfig::lisPointsPonderes(*f, d);
    EXPECT_EQ(d.liste[1], A);
    EXPECT_EQ(d.liste[2], B);
    EXPECT_DOUBLE_EQ(d.valeurs[4], 1.0);
    EXPECT_DOUBLE_EQ(d.valeurs[5], 2.0);
}

TEST_F(Arguments, TableauxEtValeursAffectees) {
    struct Cas {
        const char* texte;
        commun::TnumeroPhrase erreur;
    };
    // The order of the groups matters, as m before x passes and x before m gives 648. One group is
    // too few (523) and eight are too many (619).
    const Cas cas[] = {
        {"(m,1) (x,2)", 0}, {"(m,x) (x,6)", 0}, {"(x,1) (m,2)", 648}, {"(m,7) (x,1)", 608},
        {"(m,1.5) (x,1)", 608}, {"(m,1)", 523},  {"(m,1)(x,1)(x,1)(x,1)(x,1)(x,1)(x,1)(x,1)", 619},
    };
    for (const Cas& e : cas) {
        TdemandeCreation d;
        d.definition = e.texte;
        volfig::lisVariablesTableau(*f, d);
        EXPECT_EQ(d.erreur, e.erreur) << e.texte;
        if (e.erreur == 0) {
            EXPECT_EQ(d.modele.nombreParents, 2);
            EXPECT_EQ(d.modele.nombreCodes, 5);
            EXPECT_EQ(d.liste[1], k);
        }
    }
    // Values assigned to the parents read before: a point, then a real.
    TdemandeCreation d;
    // The kind of each parent already read decides how its item is read: B as a point's name
    // because A is a point, max(2,3) as a formula because the second parent is a real.
    d.liste[1] = A;
    d.liste[2] = k;
    d.nombreListe = 2;
    d.definition = "B, max(2,3)";
    volfig::lisValeursAffectees(*f, d);
    EXPECT_EQ(d.erreur, 0);
    // Only the point joins the list; the real goes to formula 1 and value 1. The comma inside
    // max(2,3) does not split the item.
    EXPECT_EQ(d.nombreListe, 3);
    EXPECT_EQ(d.liste[3], B);
    EXPECT_EQ(d.nombreFormules, 1);
    EXPECT_DOUBLE_EQ(d.valeurs[1], 3.0);
    // The request is used again, so the appended B is dropped by setting the count back to 2, and
    // the error is cleared.
    d.nombreListe = 2;
    d.erreur = 0;
    d.definition = "B";
    volfig::lisValeursAffectees(*f, d);
    EXPECT_EQ(d.erreur, 523);
    // The items are read in turn: a wrong item before the missing one is the
    // error met (no point Zz), and a formula's own error likewise.
    d.nombreListe = 2;
    d.erreur = 0;
    d.definition = "Zz";
    volfig::lisValeursAffectees(*f, d);
    EXPECT_EQ(d.erreur, 624);
    // With a real as first parent, the unknown name is met by the formula compiler and gives 521
    // instead of 624.
    d.liste[1] = k;
    d.nombreListe = 2;
    d.erreur = 0;
    d.definition = "zz+1";
    volfig::lisValeursAffectees(*f, d);
    EXPECT_EQ(d.erreur, 521);
}

}  // namespace
