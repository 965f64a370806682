// Lists in space arguments: the checks of each list kind, the tolerant
// flag, points written together with the vertex counts, the items of a
// convex hull, and the point pairs of the sentences that create several
// lines, rays or segments at once.
#include "volfig/langage/VXlistesObjets.h"

#include <gtest/gtest.h>

#include "test/volfig/langage/FigureNomsEssai.h"

namespace {

using Listes = tests::FigureNomsVX;
using volfig::TlisteObjets;

// One table drives the eleven list readers through their common signature, so a row differs only
// in reader, text, mode and expected outcome. Each reader gets at least one accepted text, which
// pins the order and content of the list it fills.
TEST_F(Listes, ChecksParSorteDeListe) {
    using Lecteur = void (*)(const volfig::TfigureVolfig&, std::string_view, std::uint8_t, commun::TnumeroPhrase&,
                             TlisteObjets&);
    // A row with error 0 must give exactly the listed objects. A refused row leaves its list empty
    // here, because the content after a refusal is not compared.
    struct Cas {
        Lecteur lecteur;
        const char* texte;
        std::uint8_t mode;
        commun::TnumeroPhrase erreur;
        std::vector<int> objets;  // when accepted
    };
    // Commas, blanks or both separate names, and the written order is kept: "[AB] A" gives AB then
    // A. The ordered reader differs, turning "D B A" into A, B, D. The plain reader keeps the
    // second A of "A,B,A", where the one without duplicates answers 639. The mode matters as well:
    // "p A" passes the accessible reader in mode 1 and gives 590 in mode 2.
    const Cas cas[] = {
        {volfig::lisListeObjets, "A,B  D", 1, 0, {A, B, D}},
        {volfig::lisListeObjets, "A,B,A", 1, 0, {A, B, A}},
        {volfig::lisListeObjets, "A Z B", 1, 521, {}},
        {volfig::lisListeObjets, "A q", 2, 584, {}},
        {volfig::lisListeObjetsSansDoublon, "A,B,A", 1, 639, {}},
        {volfig::lisListeObjetsSansDoublon, "[AB] A", 1, 0, {AB, A}},
        {volfig::listeObjetsLibresDeTexte, "m A", 1, 0, {k, A}},
        {volfig::listeObjetsLibresDeTexte, "m x", 1, 588, {}},
        {volfig::lisListeCommandes, "K", 1, 0, {K}},
        {volfig::lisListeCommandes, "K A", 1, 580, {}},
        {volfig::lisListeObjetsTracables, "A [AB]", 1, 0, {A, AB}},
        {volfig::lisListeObjetsTracables, "A c", 1, 627, {}},
        {volfig::lisListeObjetsAccessibles, "p A", 1, 0, {p, A}},
        {volfig::lisListeObjetsAccessibles, "p A", 2, 590, {}},
        {volfig::lisListeObjetsAccessibles, "q", 2, 584, {}},
        {volfig::lisListeObjetsDessinables, "A m", 1, 603, {}},
        {volfig::lisListeObjetsRenommables, "A d", 1, 0, {A, d}},
        {volfig::lisListeObjetsRenommables, "A [AB]", 1, 647, {}},
        {volfig::lisListeObjetsOrdonnee, "D B A", 1, 0, {A, B, D}},
    };
    for (const Cas& e : cas) {
        // The error word and the list are new for each row, so a refusal in one row cannot colour
        // the next.
        commun::TnumeroPhrase erreur = 0;
        TlisteObjets liste;
        e.lecteur(*f, e.texte, e.mode, erreur, liste);
        EXPECT_EQ(erreur, e.erreur) << e.texte;
        if (e.erreur == 0) {
            EXPECT_EQ(std::vector<int>(liste.begin(), liste.end()), e.objets) << e.texte;
        }
    }
    // The refusal of a duplicate also names it: the repeated A is left in the first message
    // argument, for the box to quote.
    commun::TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    volfig::lisListeObjetsSansDoublon(*f, "A,B,A", 1, erreur, liste);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "A");
}

// With the host-lines flag up, names that would stop a reader are passed over and the rest of the
// list is still delivered. "A Z q B" thus gives A and B with no error, although Z is unknown and q
// is refused in mode 2 elsewhere.
TEST_F(Listes, ToleranceDesLignesDeLHote) {
    f->executionDirecte = 1;
    commun::TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    volfig::lisListeObjetsSansDoublon(*f, "A Z q B", 2, erreur, liste);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(liste, (TlisteObjets{A, B}));
    // The list still holds A and B from the call before. Getting A alone shows that the reader
    // replaces the content and does not add to it.
    volfig::lisListeObjetsAccessibles(*f, "p A", 2, erreur, liste);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(liste, (TlisteObjets{A}));
    // A duplicate is still refused, and a list that stops is not tolerant.
    volfig::lisListeObjetsSansDoublon(*f, "A A", 2, erreur, liste);
    EXPECT_EQ(erreur, 639);
    // The 639 of the duplicate is cleared first, so that the 521 expected below can only come from
    // the next call.
    erreur = 0;
    volfig::lisListeObjets(*f, "A Z", 2, erreur, liste);
    EXPECT_EQ(erreur, 521);
}

TEST_F(Listes, PointsSommetsEtEnveloppes) {
    struct Cas {
        const char* texte;
        int sorte;  // 0 points, 1 polygon, 2 polyhedron
        commun::TnumeroPhrase erreur;
        std::size_t nombre;
    };
    // Brackets, commas and blanks between points are skipped, so "[A,B] (D)" counts three, but a
    // dash is refused with 517. A polygon needs three vertices and a polyhedron four: "ABD" passes
    // as the first and gives 539 as the second. "ABDA" has enough letters, yet it repeats a vertex
    // and gives 668.
    const Cas cas[] = {
        {"ABD", 0, 0, 3},       {"[A,B] (D)", 0, 0, 3}, {"", 0, 523, 0},     {"A-B", 0, 517, 0},
        {"AZ", 0, 521, 0},      {"AB", 1, 539, 0},      {"ABD", 1, 0, 3},    {"ABDA", 1, 668, 0},
        {"ABD", 2, 539, 0},     {"ABDE", 2, 0, 4},
    };
    for (const Cas& e : cas) {
        commun::TnumeroPhrase erreur = 0;
        TlisteObjets liste;
        if (e.sorte == 0) volfig::lisListePoints(*f, e.texte, 1, erreur, liste);
        if (e.sorte == 1) volfig::lisSommetsPolygone(*f, e.texte, 1, erreur, liste);
        if (e.sorte == 2) volfig::lisSommetsPolyedre(*f, e.texte, 1, erreur, liste);
        EXPECT_EQ(erreur, e.erreur) << e.texte;
        if (e.erreur == 0) {
            EXPECT_EQ(liste.size(), e.nombre) << e.texte;
        }
    }
    // Forty points at most; what follows the fortieth is quoted.
    std::string quarante;
    // Twenty times "AB" makes exactly forty points. The repeats do no harm because this reader,
    // unlike the polygon one, accepts the same point again.
    for (int i = 0; i < 20; ++i) quarante += "AB";
    commun::TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    volfig::lisListePoints(*f, quarante, 1, erreur, liste);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(liste.size(), 40u);
    volfig::lisListePoints(*f, quarante + "D", 1, erreur, liste);
    EXPECT_EQ(erreur, 517);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "D");

    // Hull items: names, or points written together; kinds by construction.
    erreur = 0;
    // A is read as a name and BD, which names no object, as the points B and D. Both forms end in
    // one flat list.
    volfig::lisElementsEnveloppe(*f, "A BD", 1, true, erreur, liste);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(liste, (TlisteObjets{A, B, D}));
    // Duplicates are sought across the items: the A inside "DA" meets the A already read as a
    // name.
    volfig::lisElementsEnveloppe(*f, "A DA", 1, true, erreur, liste);
    EXPECT_EQ(erreur, 639);
    erreur = 0;
    // The same text is refused under both values of the flag, and only the number changes: 468
    // when it is true, 469 when false.
    volfig::lisElementsEnveloppe(*f, "A c", 1, true, erreur, liste);
    EXPECT_EQ(erreur, 468);
    erreur = 0;
    volfig::lisElementsEnveloppe(*f, "A c", 1, false, erreur, liste);
    EXPECT_EQ(erreur, 469);
    erreur = 0;
    volfig::lisElementsEnveloppe(*f, "A Zz", 1, false, erreur, liste);
    EXPECT_EQ(erreur, 521);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "Zz");
}

// Points are taken two by two, each pair standing for one line, ray or segment to create. An odd
// count gives 542, a point paired with itself 525, and a pair whose object already exists 543.
TEST_F(Listes, PairesDePoints) {
    struct Cas {
        volfig::TnumeroConstruction construction;
        const char* texte;
        std::uint8_t mode;
        commun::TnumeroPhrase erreur;
    };
    // The construction decides what is checked on a pair: "A E" is refused with 418 under 30 and
    // accepted under 34. In "A C B D" the pairs are A C and B D, both new as segments, so the
    // existing [AB] is no obstacle.
    const Cas cas[] = {
        {34, "A B C D", 1, 543},  // [AB] exists
        {34, "B A", 1, 543},      // either order
        {33, "B A", 1, 0},        // a ray's points are in order: [BA) is new
        {34, "A C B D", 1, 0},    {34, "A A", 1, 525},  {34, "A B C", 1, 542},
        {30, "A E", 1, 418},      {34, "A E", 1, 0},    {30, "A D B", 1, 542},
    };
    for (const Cas& e : cas) {
        commun::TnumeroPhrase erreur = 0;
        TlisteObjets liste;
        volfig::lisPairesDePoints(*f, e.construction, e.texte, e.mode, erreur, liste);
        EXPECT_EQ(erreur, e.erreur) << int(e.construction) << " " << e.texte;
    }
    commun::TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    // Points written together pair up as well. DA is new and AB exists, so the message quotes the
    // second pair, in the brackets of a segment.
    volfig::lisPairesDePoints(*f, 34, "DA AB", 1, erreur, liste);
    EXPECT_EQ(erreur, 543);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "[AB]");
}

TEST_F(Listes, EnsemblesEtValeurs) {
    // The unchecked reading has no error to give: the unknown Zz and the built-in ox are dropped,
    // leaving two members out of four names.
    const commun::TensembleObjets e = volfig::ensembleObjetsDeTexte(*f, "A Zz ox c");
    EXPECT_TRUE(e.test(A));
    EXPECT_TRUE(e.test(c));
    EXPECT_FALSE(e.test(8));  // built-in
    EXPECT_EQ(e.count(), 2u);
    commun::TnumeroPhrase erreur = 0;
    // The checked reading reports the unknown name that the call above passed over.
    volfig::ensembleObjetsDeTexteVerifie(*f, "A Zz", 1, erreur);
    EXPECT_EQ(erreur, 521);

    erreur = 0;
    std::vector<double> valeurs;
    // A blank outside parentheses separates values too, and each item is computed as a formula: m
    // is worth 2 in this figure, so m+1 gives 3.
    volfig::lisListeValeurs(*f, "1, m+1 (2+3)", 1, erreur, valeurs);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(valeurs, (std::vector<double>{1, 3, 5}));
    // Every comma separates values, inside parentheses too: "max(2" is no value.
    volfig::lisListeValeurs(*f, "max(2,3) 1", 1, erreur, valeurs);
    EXPECT_EQ(erreur, 646);
    erreur = 0;
    std::string quarante;
    // Forty-one values are written here, and the list is refused with 619.
    for (int i = 0; i < 41; ++i) quarante += "1 ";
    volfig::lisListeValeurs(*f, quarante, 1, erreur, valeurs);
    EXPECT_EQ(erreur, 619);
}

}  // namespace
