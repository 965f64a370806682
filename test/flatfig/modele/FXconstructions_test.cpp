/*
 * Checks the catalogue of constructions against fixed tables of expected values, together with the
 * functions that look up or classify by construction number. One group of tests follows a
 * construction number to its row, its sentence and its kind, then takes the sentence back to a
 * number. Another compares the sentences and kind names with the French strings, and the last
 * builds small objects to test which families they fall in. The tests share constant tables and
 * small helpers but no mutable state, so they can run in any order. Zero, or the kind aucun, is
 * the answer expected for a number that has no row.
 */
#include "flatfig/modele/FXconstructions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "flatfig/catalogues/FXchainesFrancais.h"

namespace flatfig {
namespace {

using enum TgenreObjet;

// The last three values lie above 255 to catch a lookup that keeps just the low byte: 300 would
// then become 44 and 65535 would become 255, and both of those have rows. The other 87 numbers are
// the gaps between 0 and 255, so adding a row to the catalogue means removing its number here.
constexpr TnumeroConstruction sansLigne[] = {0,   68,  69,  70,  77,  78,  79,  80,  81,  82,  83,  84,  85,
                                             86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,
                                             99,  100, 106, 107, 108, 109, 110, 111, 112, 114, 115, 116, 117,
                                             118, 119, 120, 121, 122, 123, 124, 178, 179, 191, 192, 193, 194,
                                             195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207,
                                             208, 209, 210, 211, 212, 213, 214, 215, 218, 219, 220, 221, 222,
                                             223, 224, 244, 245, 246, 247, 248, 249, 250, 256, 300, 65535};

// Answers by absence from sansLigne, not by asking the catalogue, which keeps the expectation
// independent of the code under test. It holds just for 0 to 255: 257 is not listed, so it would
// be reported as having a row.
bool aUneLigne(TnumeroConstruction c) {
    return std::find(std::begin(sansLigne), std::end(sansLigne), c) == std::end(sansLigne);
}

// Finds the highest argument marker, '#' followed by a digit from 1 to 9, and returns 0 when there
// is none. A text with "#2" before "#1" gives 2, since order does not matter. A single digit is
// read, so "#12" counts as 1. Reading p[1] stays within the string because p[0] is not the
// terminator at that point.
int plusGrandeMarque(const char* texte) {
    int n = 0;
    for (const char* p = texte; *p != '\0'; ++p)
        if (p[0] == '#' && p[1] >= '1' && p[1] <= '9') n = std::max(n, p[1] - '0');
    return n;
}

// The number is repeated inside attendue because that is a whole catalogue row; the test reads the
// outer one for its lookups.
struct CasLigne {
    TnumeroConstruction construction;
    TligneConstruction attendue;
};

TEST(FXconstructions, LignesDuCatalogue) {
    const CasLigne cas[] = {
        {1, {1, 2051, point, 4, 2, 1}},     {8, {8, 2019, point, 3, 2, 1}},       {21, {21, 2024, point, 0, 0, 0}},
        {22, {22, 2136, commande, 3, 0, 2}},  {55, {55, 2141, repere, 12, 1, 4}},    {57, {57, 2194, vecteur, 2, 0, 1}},
        {71, {71, 2093, droite, 7, 1, 2}},   {76, {76, 2137, commande, 0, 0, 0}},    {101, {101, 2174, suite, 2, 0, 2}},
        {126, {126, 2000, affichage, 2, 0, 0}}, {138, {138, 2047, point, 2, 5, 0}},  {145, {145, 2065, droite, 7, 1, 4}},
        {177, {177, 2089, courbe, 4, 2, 2}}, {190, {190, 2123, suiteComplexe, 5, 0, 4}}, {217, {217, 2160, fonction3Variables, 1, 0, 1}},
        {230, {230, 2361, repere, 10, 0, 0}}, {242, {242, 2369, droite, 6, 0, 0}},  {254, {254, 2192, complexe, 2, 0, 0}},
        {255, {255, 2372, suiteComplexe, 0, 0, 0}},
    };
    for (const CasLigne& c : cas) {
        TgenreObjet genre = TgenreObjet::aucun;
        std::uint8_t valeurs = 0, parents = 0, codes = 0;
        TnumeroPhrase phrase = 0;
        // A missing row ends the test here, as the comparisons below would otherwise run on the
        // starting values and report misleading differences.
        ASSERT_TRUE(catalogueConstruction(c.construction, genre, valeurs, parents, codes, phrase)) << c.construction;
        EXPECT_EQ(phrase, c.attendue.phrase) << c.construction;
        EXPECT_EQ(genre, c.attendue.genre) << c.construction;
        EXPECT_EQ(valeurs, c.attendue.nombreValeurs) << c.construction;
        EXPECT_EQ(parents, c.attendue.nombreParents) << c.construction;
        EXPECT_EQ(codes, c.attendue.nombreCodes) << c.construction;
        // The single-value functions must agree with the row that catalogueConstruction delivers;
        // the number of expressions is the row's nombreCodes.
        EXPECT_EQ(genreObjetDeConstruction(c.construction), c.attendue.genre);
        EXPECT_EQ(nombreParentsDeConstruction(c.construction), c.attendue.nombreParents);
        EXPECT_EQ(nombreExpressionsDeConstruction(c.construction), c.attendue.nombreCodes);
        EXPECT_EQ(phraseDeConstruction(c.construction, false), c.attendue.phrase);
    }
}

// Numbers without a row leave every output as the caller set it.
TEST(FXconstructions, NumerosSansLigneLaissentLesSortiesIntactes) {
    for (TnumeroConstruction c : sansLigne) {
        // The outputs start with distinct values that are neither zero nor the expected defaults,
        // so a function that clears them before failing is caught as well as one that fills them.
        TgenreObjet genre = static_cast<TgenreObjet>(91);
        std::uint8_t valeurs = 92, parents = 93, codes = 94;
        TnumeroPhrase phrase = 9595;
        EXPECT_FALSE(catalogueConstruction(c, genre, valeurs, parents, codes, phrase)) << c;
        EXPECT_EQ(genre, static_cast<TgenreObjet>(91));
        EXPECT_EQ(valeurs, 92);
        EXPECT_EQ(parents, 93);
        EXPECT_EQ(codes, 94);
        EXPECT_EQ(phrase, 9595);
        // Unlike catalogueConstruction, these functions have no success flag, so zero or aucun is
        // how a caller learns that the number is unknown.
        EXPECT_EQ(phraseDeConstruction(c, false), 0) << c;
        EXPECT_EQ(phraseDeConstruction(c, true), 0) << c;
        EXPECT_EQ(genreObjetDeConstruction(c), TgenreObjet::aucun) << c;
        EXPECT_EQ(nombreParentsDeConstruction(c), 0) << c;
        EXPECT_EQ(nombreExpressionsDeConstruction(c), 0) << c;
    }
    // The other numbers up to 255 all have a row: 167 of the catalogue, the given segment and the given
    // complex sequence.
    int lignes = 0;
    // Tests the gaps from both sides: a row that appears at a listed number fails, and so does a
    // row that vanishes from an unlisted one. A nonzero sentence serves as the sign that a row
    // exists.
    for (int c = 0; c <= 255; ++c) {
        const bool trouve = phraseDeConstruction(static_cast<TnumeroConstruction>(c), false) != 0;
        EXPECT_EQ(trouve, aUneLigne(static_cast<TnumeroConstruction>(c))) << c;
        lignes += trouve;
    }
    // 256 numbers less the 87 gaps leave 169.
    EXPECT_EQ(lignes, 169);
    // The size also reveals what the loop cannot see, such as a duplicated row or one numbered
    // above 255.
    EXPECT_EQ(lignesCatalogue().size(), 169u);
}

struct CasPhrase {
    TnumeroPhrase phrase;
    TnumeroConstruction construction;
};

// Reads sentences back to numbers, with 0 for a sentence that belongs to no construction; 0 is
// free for this because it has no row. The last line of cases tries 1999 and 2377, just outside
// the sentences used above, and 9906, which names a kind of object and not a construction.
TEST(FXconstructions, ConstructionDePhrase) {
    const CasPhrase cas[] = {
        {2018, 8},   {2019, 8},                                        // long and short forms
        {2000, 126}, {2008, 7},   {2015, 132}, {2356, 225}, {2373, 251},
        {2121, 188}, {2153, 167}, {2155, 168}, {2164, 54},  {2194, 53},  // shared by several rows
        {2152, 167}, {2154, 168}, {2193, 53},  {2163, 54},  {2120, 186}, // long forms of shared phrases
        {2374, 28},  {2375, 231}, {2376, 1},   {2372, 255},
        {2135, 22},  {2159, 217}, {2161, 216}, {2075, 23},  {2092, 71},
        {2001, 0},   {2007, 0},   {2195, 0},   {2232, 0},   {2355, 0},   // options, commands, queries, tests
        {2096, 0},   {2097, 0},   {2131, 0},   {2182, 0},   {2370, 243},
        {1999, 0},   {2377, 0},   {0, 0},      {9906, 0},   {65535, 0},
    };
    for (const CasPhrase& c : cas) EXPECT_EQ(constructionDePhrase(c.phrase), c.construction) << c.phrase;
}

// Every sentence a construction is written with, short or long, reads back as
// that construction; a sentence shared by several rows reads as the one the
// definition analysis starts from (it switches 53 to 57, 167/168 to 51/52).
TEST(FXconstructions, PhraseEcriteEstRelue) {
    // A sentence alone cannot tell apart the rows that share it, so one number has to stand for
    // them. Row 57 is written 2194, or 2193 in long form, and both read back as 53. A new row that
    // reuses an existing sentence needs an entry here.
    const struct {
        TnumeroConstruction construction, lue;
    } partagees[] = {{51, 167}, {52, 168}, {57, 53}, {238, 54}, {239, 54}, {240, 54}, {253, 188}};
    for (const TligneConstruction& l : lignesCatalogue()) {
        TnumeroConstruction attendue = l.construction;
        for (const auto& p : partagees)
            if (p.construction == l.construction) attendue = p.lue;
        // Rows without a long form give the same sentence on both passes, so they need no special
        // case.
        for (bool longue : {false, true})
            EXPECT_EQ(constructionDePhrase(phraseDeConstruction(l.construction, longue)), attendue)
                << l.construction << " long " << longue;
    }
}

// Where a construction has no long form, longue repeats courte, and the test derives the expected
// aFormeUniteLongueur from whether the two differ.
struct CasFormeLongue {
    TnumeroConstruction construction;
    TnumeroPhrase courte, longue;
};

// Having a long form belongs to the row and not to the sentence: 51 and 167 share the short form
// 2153, yet 51 becomes 2152 when the long form is asked for while 167 stays at 2153. Asking for a
// long form that does not exist yields the short one, not 0.
TEST(FXconstructions, PhraseDeConstructionFormeLongue) {
    const CasFormeLongue cas[] = {
        {8, 2019, 2018},  {15, 2022, 2022},  {21, 2024, 2023},  {53, 2194, 2193},  {57, 2194, 2193},
        {54, 2164, 2163}, {238, 2164, 2164}, {167, 2153, 2153}, {51, 2153, 2152},  {172, 2132, 2132},
        {217, 2160, 2159}, {46, 2144, 2144}, {30, 2059, 2059},  {255, 2372, 2372},
    };
    for (const CasFormeLongue& c : cas) {
        EXPECT_EQ(phraseDeConstruction(c.construction, false), c.courte) << c.construction;
        EXPECT_EQ(phraseDeConstruction(c.construction, true), c.longue) << c.construction;
        EXPECT_EQ(aFormeUniteLongueur(c.construction), c.courte != c.longue) << c.construction;
    }
}

// Against the French catalogue: each row's sentence exists, and each long form
// is the short one with a length unit added as the last argument.
TEST(FXconstructions, AccordAvecLeCatalogueFrancais) {
    int formesLongues = 0;
    for (const TligneConstruction& l : lignesCatalogue()) {
        const char* courte = chaineFrancaise(l.phrase);
        // The default string is what a number without French text is expected to give, so equality
        // with it means the row points to a sentence that does not exist.
        ASSERT_STRNE(courte, defautFrancais) << l.construction;
        if (!aFormeUniteLongueur(l.construction)) continue;
        ++formesLongues;
        const char* longue = chaineFrancaise(phraseDeConstruction(l.construction, true));
        // If the short form goes up to #3, the long one must reach #4. Since plusGrandeMarque
        // reads one digit, this comparison works for long forms of at most nine arguments.
        EXPECT_EQ(plusGrandeMarque(longue), plusGrandeMarque(courte) + 1) << l.construction;
        EXPECT_NE(std::strstr(longue, "unité de longueur #"), nullptr) << l.construction;
    }
    // The exact count keeps the loop from passing without testing anything, as it would if
    // aFormeUniteLongueur answered false for every row.
    EXPECT_EQ(formesLongues, 41);
}

struct CasGenre {
    TgenreObjet genre;
    TnumeroPhrase phrase;
    const char* francais;
};

TEST(FXconstructions, PhraseDeTypeObjet) {
    const CasGenre cas[] = {
        {point, 9906, "point"},        {segment, 9940, "segment"},
        {droite, 9922, "droite"},       {demiDroite, 9937, "demi-droite"},
        {cercle, 9907, "cercle"},       {arc, 9908, "arc de cercle"},
        {repere, 9909, "repère"},       {reel, 9910, "nombre réel"},
        {fonction, 9911, "fonction"},     {uniteLongueur, 9912, "unité de longueur"},
        {rectangle, 9939, "rectangle"},   {polygone, 9914, "polygone"},
        {vecteur, 9915, "vecteur"},     {transformation, 9916, "transformation"},
        {courbe, 9917, "courbe"},      {affichage, 9918, "affichage"},
        {cadre, 9919, "cadre"},       {commande, 9920, "commande"},
        {demiPlan, 9921, "demi-plan"},   {suite, 9924, "suite"},
        {fonction2Variables, 9935, "fonction à 2 variables"}, {fonction3Variables, 9936, "fonction à 3 variables"},
        {complexe, 9942, "nombre complexe"},        {fonctionComplexe, 9943, "fonction de C dans C"},
        {suiteComplexe, 9944, "suite complexe"},
    };
    // Remembers the kinds named in the table so that the loop below can require 0 for the
    // remaining values up to 255. A newly named kind therefore fails until it is added to the
    // table.
    std::set<int> nommes;
    for (const CasGenre& c : cas) {
        EXPECT_EQ(phraseDeTypeObjet(c.genre), c.phrase) << static_cast<int>(c.genre);
        EXPECT_STREQ(chaineFrancaise(phraseDeTypeObjet(c.genre)), c.francais) << static_cast<int>(c.genre);
        nommes.insert(static_cast<int>(c.genre));
    }
    for (int g = 0; g <= 255; ++g) {
        if (nommes.count(g) == 0) {
            EXPECT_EQ(phraseDeTypeObjet(static_cast<TgenreObjet>(g)), 0) << g;
        }
    }
}

// Every kind the catalogue produces has a name.
TEST(FXconstructions, ChaqueGenreProduitEstNomme) {
    for (const TligneConstruction& l : lignesCatalogue()) EXPECT_NE(phraseDeTypeObjet(l.genre), 0) << l.construction;
}

// Builds an object with just the fields set here, leaving the rest as TobjetFlatfig initialises
// them. The kind is derived from the construction, so a number without a row gives an object of
// kind aucun. The defaults stand for an object made by no prototype and with no status bit set.
TobjetFlatfig objetDe(TnumeroConstruction construction, std::uint8_t prototype = 0, std::uint16_t etat = 0) {
    TobjetFlatfig o;
    o.construction = construction;
    o.genre = genreObjetDeConstruction(construction);
    o.prototype = prototype;
    o.etat = etat;
    return o;
}

// In the cases below the first four flags are nested: dansIntervalle comes with pilotable,
// pilotable with borne, and borne with libre. The reverse does not hold: 4 is free but not borne,
// and 1 is borne but not pilotable. Being drawable is independent, as 44 is free without being
// drawn and 8 is drawn without being free.
struct CasFamille {
    TnumeroConstruction construction;
    bool libre, dansIntervalle, borne, pilotable, dessinable;
};

TEST(FXconstructions, Familles) {
    const CasFamille cas[] = {
        {0, false, false, false, false, false},    {1, true, false, true, false, true},
        {2, true, false, true, false, true},       {3, true, false, true, true, true},
        {4, true, false, false, false, true},      {5, true, false, false, false, true},
        {6, true, false, true, true, true},        {7, true, false, true, true, true},
        {8, false, false, false, false, true},     {21, false, false, false, false, true},
        {22, false, false, false, false, false},   {23, false, false, false, false, true},
        {37, false, false, false, false, true},    {38, false, false, false, false, false},
        {44, true, true, true, true, false},       {45, true, true, true, true, false},
        {55, false, false, false, false, true},    {56, false, false, false, false, false},
        {59, false, false, false, false, true},    {60, false, false, false, false, true},
        {61, false, false, false, false, false},   {71, false, false, false, false, true},
        {74, true, false, false, false, false},    {75, true, false, false, false, false},
        {105, false, false, false, false, true},   {113, false, false, false, false, true},
        {125, false, false, false, false, true},   {126, false, false, false, false, true},
        {127, false, false, false, false, false},  {130, false, false, false, false, true},
        {132, true, false, true, false, true},     {133, true, false, true, false, true},
        {134, false, false, false, false, true},   {158, false, false, false, false, true},
        {169, false, false, false, false, true},   {171, false, false, false, false, true},
        {172, false, false, false, false, false},  {173, false, false, false, false, true},
        {177, false, false, false, false, true},   {178, false, false, false, false, false},
        {180, false, false, false, false, true},   {183, false, false, false, false, true},
        {184, false, false, false, false, false},  {225, false, false, false, false, false},
        {255, false, false, false, false, false},
        // Outside the catalogue: no family, even where the low byte would name one.
        {256 + 1, false, false, false, false, false}, {256 + 44, false, false, false, false, false},
        {65535, false, false, false, false, false},
    };
    for (const CasFamille& c : cas) {
        const TobjetFlatfig o = objetDe(c.construction);
        EXPECT_EQ(objetLibre(o), c.libre) << c.construction;
        EXPECT_EQ(variableLibreDansIntervalle(o), c.dansIntervalle) << c.construction;
        EXPECT_EQ(objetLibreBorne(o), c.borne) << c.construction;
        EXPECT_EQ(objetPeutEtrePilote(o), c.pilotable) << c.construction;
        EXPECT_EQ(objetDessinable(o), c.dessinable) << c.construction;
        // With no status bit set nothing is blocked. The check after it sets the bit and follows
        // libre, not pilotable, so 1 is expected to be blocked although it cannot be driven.
        EXPECT_FALSE(objetDeplacableBloque(o)) << c.construction;
        // Forbidden to drive (status bit 3): blocked exactly when free.
        EXPECT_EQ(objetDeplacableBloque(objetDe(c.construction, 0, etatPilotageInterdit)), c.libre) << c.construction;
    }
}

TEST(FXconstructions, NonDessinables) {
    // These numbers have rows in the catalogue, so the false answer here is not the one given for
    // an unknown construction.
    for (TnumeroConstruction c : {22, 38, 39, 40, 41, 42, 43, 104, 159, 160, 161, 162, 44, 45, 46, 47, 48, 49, 50,
                                  51, 52, 53, 54, 74, 75, 163, 164, 165, 166, 167, 168})
        EXPECT_FALSE(objetDessinable(objetDe(c))) << c;
}

// An object made by a prototype is never free, whatever its construction, but
// is still drawn.
TEST(FXconstructions, PointLibreFaitParUnPrototype) {
    for (TnumeroConstruction c : {1, 3, 6, 7, 44, 45, 74, 132, 133}) {
        // The listed constructions are free when prototype is 0, so a nonzero prototype alone must
        // turn the answers to false. The status bit is set because without it
        // objetDeplacableBloque would be false for a free object too, and its check would prove
        // nothing.
        const TobjetFlatfig o = objetDe(c, 2, etatPilotageInterdit);
        EXPECT_FALSE(objetLibre(o)) << c;
        EXPECT_FALSE(variableLibreDansIntervalle(o)) << c;
        EXPECT_FALSE(objetLibreBorne(o)) << c;
        EXPECT_FALSE(objetPeutEtrePilote(o)) << c;
        EXPECT_FALSE(objetDeplacableBloque(o)) << c;
        // Compares with the same construction made without a prototype, since the list mixes drawn
        // ones such as 1 with undrawn ones such as 44.
        EXPECT_EQ(objetDessinable(o), objetDessinable(objetDe(c))) << c;
    }
}

}  // namespace
}  // namespace flatfig
