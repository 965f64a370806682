// The space construction catalogue: sentences of constructions in both
// forms, the reverse lookup, the rows' sizes and the numbers without a row.
#include "volfig/modele/VXconstructions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using commun::TgenreObjet;
using volfig::TnumeroConstruction;

TEST(ConstructionsVolfig, PhrasesDesDeuxFormes) {
    struct Cas {
        TnumeroConstruction construction;
        bool avecUnite;
        commun::TnumeroPhrase phrase;
    };
    const Cas cas[] = {
        {8, true, 2012},    {8, false, 2013},  // "#3 point d'abscisse #2 dans le repère #1 (unité de longueur #4)"
        {186, true, 2167},  {186, false, 2168},
        {1, true, 2044},    {1, false, 2044},  // no second form: the flag changes nothing
        {126, true, 2000},  {240, true, 2176},
        {0, false, 0},      {0, true, 0},      {68, true, 0},  {255, false, 0},  // no row
    };
    for (const Cas& c : cas)
        EXPECT_EQ(volfig::phraseDeConstruction(c.construction, c.avecUnite), c.phrase)
            << int(c.construction) << " " << c.avecUnite;
}

TEST(ConstructionsVolfig, ConstructionsDesPhrases) {
    struct Cas {
        commun::TnumeroPhrase phrase;
        TnumeroConstruction construction;
    };
    const Cas cas[] = {
        {2000, 126}, {2044, 1},   {2423, 1},  {2012, 8},   {2013, 8},   {2167, 186}, {2168, 186},
        {2176, 54},  {2175, 54},  {2200, 53}, {2201, 53},  {2430, 231}, {2446, 231}, {2437, 250},
        {2445, 0},   {1999, 0},   {2447, 0},  {0, 0},      {65535, 0},  {2001, 0},  {2002, 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(volfig::constructionDePhrase(c.phrase), c.construction) << c.phrase;
}

TEST(ConstructionsVolfig, DescripteurEtGenre) {
    commun::TnumeroPhrase phrase = 7;
    std::uint8_t valeurs = 7, parents = 7, codes = 7;
    TgenreObjet genre = TgenreObjet::complexe;
    // Numbers without a row leave the caller's values as they were.
    for (TnumeroConstruction sansLigne : {0, 68, 100, 152, 243, 255}) {
        EXPECT_FALSE(volfig::descripteurConstruction(sansLigne, phrase, valeurs, parents, genre, codes));
        EXPECT_EQ(phrase, 7);
        EXPECT_EQ(valeurs + parents + codes, 21);
        EXPECT_EQ(genre, TgenreObjet::complexe);
        EXPECT_EQ(volfig::genreDeConstruction(sansLigne), TgenreObjet::aucun);
    }
    ASSERT_TRUE(volfig::descripteurConstruction(146, phrase, valeurs, parents, genre, codes));
    EXPECT_EQ(phrase, 2069);
    EXPECT_EQ(genre, TgenreObjet::cercle);
    EXPECT_EQ(valeurs, 11);
    EXPECT_EQ(parents, 4);
    EXPECT_EQ(codes, 1);
    ASSERT_TRUE(volfig::descripteurConstruction(23, phrase, valeurs, parents, genre, codes));
    EXPECT_EQ(phrase, 2065);
    EXPECT_EQ(genre, TgenreObjet::courbe);
    EXPECT_EQ(codes, 6);
    EXPECT_EQ(volfig::genreDeConstruction(250), TgenreObjet::plan);
    EXPECT_EQ(volfig::genreDeConstruction(218), TgenreObjet::maillage);
    EXPECT_EQ(volfig::genreDeConstruction(34), TgenreObjet::segment);
}

// The numbers without a row are exactly those the figure language never writes.
TEST(ConstructionsVolfig, NumerosSansLigne) {
    std::set<int> sansLigne = {0, 152, 171, 183, 215, 243};
    auto plage = [&](int a, int b) {
        for (int c = a; c <= b; ++c) sansLigne.insert(c);
    };
    plage(68, 70), plage(77, 100), plage(106, 112), plage(114, 124), plage(177, 180), plage(193, 195),
        plage(198, 200), plage(220, 224), plage(251, 255);
    std::set<int> avecLigne;
    for (const volfig::TligneConstruction& l : volfig::lignesCatalogue()) avecLigne.insert(l.construction);
    EXPECT_EQ(avecLigne.size(), 185u);
    for (int c = 0; c <= 255; ++c) EXPECT_NE(avecLigne.count(c), sansLigne.count(c)) << c;
}

// Every row's sentence, and its second form, reads back as the row's
// construction, except where one sentence states several: 2176 is read as
// 54 (not the given functions 238..240) and 2201 as 53 (not 57).
TEST(ConstructionsVolfig, ChaquePhraseRameneSaConstruction) {
    const std::set<int> partagees = {57, 238, 239, 240};
    int formesUnite = 0;
    for (const volfig::TligneConstruction& l : volfig::lignesCatalogue()) {
        const TnumeroConstruction attendue = partagees.count(l.construction) ? (l.phrase == 2176 ? 54 : 53)
                                                                             : l.construction;
        EXPECT_EQ(volfig::constructionDePhrase(volfig::phraseDeConstruction(l.construction, false)), attendue)
            << int(l.construction);
        EXPECT_EQ(volfig::constructionDePhrase(volfig::phraseDeConstruction(l.construction, true)), attendue)
            << int(l.construction);
        EXPECT_EQ(volfig::genreDeConstruction(l.construction), l.genre);
        if (volfig::aFormeUniteLongueur(l.construction)) {
            ++formesUnite;
            EXPECT_EQ(volfig::phraseDeConstruction(l.construction, true), l.phrase - 1);
        }
    }
    EXPECT_EQ(formesUnite, 41);
}

}  // namespace
