/*
 * Answers questions about space constructions from one constant table, with two lookup paths. A
 * construction number goes through indexConstructions to its row, which gives the sentence, the
 * kind and the counts; a sentence number goes through indexPhrases back to a construction number.
 * Both indexes, and the set of constructions with a unit sentence, are derived from the tables by
 * constant evaluation, so a lookup searches nothing, changes no state and needs no initialisation
 * call first. A row edited in the catalogue therefore reaches every derived table at the next
 * build, and contradictory entries stop the build.
 */
#include "volfig/modele/VXconstructions.h"

#include <array>
#include <cstddef>

#include "commun/IndexConstructions.h"

namespace volfig {

namespace {

using enum TgenreObjet;
using commun::construitFormesUniteLongueur;
using commun::construitIndexConstructions;
using commun::construitIndexPhrases;
using commun::EnsembleConstructions;
using commun::IndexConstructions;
using commun::nomsAccordesAuCatalogue;
using commun::PhraseImposee;

// construction, phrase, kind, values, parents, code entries.
constexpr TligneConstruction catalogue[] = {
    {1, 2044, point, 5, 2, 1},
    {2, 2007, point, 7, 1, 1},
    {3, 2004, point, 5, 2, 1},
    {4, 2008, point, 5, 2, 1},
    {5, 2005, point, 5, 2, 1},
    {6, 2006, point, 5, 1, 1},
    {7, 2003, point, 5, 1, 1},
    {8, 2013, point, 4, 2, 1},
    {9, 2019, point, 4, 2, 1},
    {10, 2020, point, 3, 4, 0},
    {11, 2023, point, 3, 3, 0},
    {12, 2021, point, 3, 4, 0},
    {13, 2024, point, 3, 2, 0},
    {14, 2022, point, 3, 3, 0},
    {15, 2016, point, 3, 2, 0},
    {16, 2025, point, 3, 3, 0},
    {17, 2027, point, 3, 3, 0},
    {18, 2026, point, 3, 3, 0},
    {19, 2028, point, 3, 3, 0},
    {20, 2029, point, 3, 1, 0},
    {21, 2018, point, 0, 0, 0},
    {22, 2141, commande, 3, 0, 2},
    {23, 2065, courbe, 7, 1, 6},
    {24, 2032, point, 6, 1, 1},
    {25, 2034, point, 3, 3, 0},
    {26, 2033, point, 3, 2, 0},
    {27, 2037, point, 4, 2, 1},
    {28, 2038, point, 3, 4, 0},
    {29, 2030, point, 3, 2, 0},
    {30, 2057, droite, 6, 2, 0},
    {31, 2054, droite, 6, 3, 0},
    {32, 2052, droite, 6, 3, 0},
    {33, 2055, demiDroite, 6, 2, 0},
    {34, 2056, segment, 6, 2, 0},
    {35, 2070, cercle, 10, 3, 0},
    {36, 2071, cercle, 10, 3, 0},
    {37, 2087, courbe, 2, 2, 1},
    {38, 2103, transformation, 12, 0, 1},
    {39, 2106, transformation, 12, 2, 0},
    {40, 2105, transformation, 12, 1, 0},
    {41, 2108, transformation, 12, 1, 1},
    {42, 2109, transformation, 12, 3, 0},
    {43, 2104, transformation, 12, 2, 0},
    {44, 2178, reel, 5, 0, 3},
    {45, 2180, reel, 5, 0, 3},
    {46, 2153, reel, 1, 1, 0},
    {47, 2158, reel, 1, 3, 0},
    {48, 2154, reel, 1, 3, 0},
    {49, 2159, reel, 1, 3, 0},
    {50, 2156, reel, 1, 3, 0},
    {51, 2164, reel, 4, 1, 1},
    {52, 2166, reel, 4, 1, 1},
    {53, 2201, reel, 1, 0, 1},
    {54, 2176, fonction, 1, 0, 1},
    {55, 2170, repere, 12, 1, 3},
    {56, 2188, uniteLongueur, 4, 0, 1},
    {57, 2201, vecteur, 3, 0, 1},
    {58, 2190, vecteur, 6, 1, 3},
    {59, 2191, affichage, 3, 1, 1},
    {60, 2192, affichage, 6, 2, 1},
    {61, 2130, commande, 0, 0, 0},
    {62, 2131, commande, 0, 0, 0},
    {63, 2132, commande, 0, 0, 0},
    {64, 2135, commande, 0, 0, 0},
    {65, 2136, commande, 0, 0, 0},
    {66, 2134, commande, 0, 0, 0},
    {67, 2133, commande, 0, 0, 0},
    {71, 2074, droite, 12, 1, 4},
    {72, 2138, commande, 0, 0, 0},
    {73, 2139, commande, 0, 1, 0},
    {74, 2196, reel, 2, 0, 1},
    {75, 2195, reel, 2, 0, 1},
    {76, 2142, commande, 0, 0, 0},
    {101, 2186, suite, 2, 0, 2},
    {102, 2184, suite, 6, 0, 3},
    {103, 2182, suite, 8, 0, 4},
    {104, 2113, transformation, 12, 2, 0},
    {105, 2045, point, 3, 3, 0},
    {113, 2193, affichage, 4, 2, 1},
    {125, 2100, droite, 6, 2, 0},
    {126, 2000, affichage, 2, 0, 0},
    {127, 2150, commande, 3, 0, 3},
    {128, 2198, fonction, 0, 0, 0},
    {129, 2199, reel, 1, 1, 0},
    {130, 2099, demiDroite, 6, 2, 0},
    {131, 2078, courbe, 5, 3, 4},
    {132, 2009, point, 4, 0, 1},
    {133, 2011, point, 6, 1, 3},
    {134, 2015, point, 5, 3, 2},
    {135, 2083, polygoneConvexe, 0, 0, 0},
    {136, 2035, point, 3, 3, 0},
    {137, 2040, point, 4, 3, 1},
    {138, 2117, polygoneConvexe, 0, 4, 0},
    {139, 2041, point, 3, 4, 0},
    {140, 2042, point, 3, 4, 0},
    {141, 2058, droite, 6, 3, 0},
    {142, 2059, droite, 6, 3, 0},
    {143, 2094, plan, 4, 2, 0},
    {144, 2061, droite, 6, 1, 1},
    {145, 2146, commande, 8, 0, 4},
    {146, 2069, cercle, 11, 4, 1},
    {147, 2068, cercle, 10, 5, 0},
    {148, 2046, point, 6, 3, 1},
    {149, 2137, commande, 3, 0, 0},
    {150, 2053, polyedreConvexe, 0, 2, 0},
    {151, 2066, cercle, 10, 3, 0},
    {153, 2067, arc, 11, 4, 0},
    {154, 2147, commande, 4, 3, 1},
    {155, 2115, polygoneConvexe, 0, 0, 0},
    {156, 2082, polygoneConvexe, 1, 3, 1},
    {157, 2088, plan, 4, 4, 0},
    {158, 2089, plan, 4, 3, 0},
    {159, 2111, transformation, 13, 2, 1},
    {160, 2112, transformation, 12, 4, 0},
    {161, 2043, point, 3, 5, 0},
    {162, 2076, droite, 6, 4, 0},
    {163, 2155, reel, 1, 1, 0},
    {164, 2151, reel, 1, 4, 0},
    {165, 2157, reel, 1, 1, 0},
    {166, 2093, plan, 13, 1, 2},
    {167, 2160, reel, 1, 2, 0},
    {168, 2161, reel, 1, 2, 0},
    {169, 2144, commande, 5, 0, 2},
    {170, 2194, affichage, 7, 4, 1},
    {172, 2118, sphere, 5, 1, 1},
    {173, 2072, cercle, 10, 4, 0},
    {174, 2119, polyedreConvexe, 0, 5, 0},
    {175, 2122, patronPolyedre, 1, 1, 1},
    {176, 2120, polyedreConvexe, 0, 2, 0},
    {181, 2116, polyedreConvexe, 0, 0, 0},
    {182, 2101, segment, 6, 2, 0},
    {184, 2075, droite, 6, 6, 0},
    {185, 2162, reel, 1, 2, 0},
    {186, 2168, reel, 4, 1, 1},
    {187, 2114, transformation, 12, 3, 0},
    {188, 2123, cylindre, 1, 2, 1},
    {189, 2047, point, 6, 1, 1},
    {190, 2095, plan, 4, 5, 0},
    {191, 2098, plan, 4, 3, 0},
    {192, 2048, point, 3, 6, 0},
    {196, 2149, commande, 2, 0, 2},
    {197, 2124, cone, 1, 2, 1},
    {201, 2125, troncCone, 2, 2, 2},
    {202, 2050, point, 3, 3, 0},
    {203, 2049, point, 3, 4, 0},
    {204, 2096, plan, 4, 3, 0},
    {205, 2097, plan, 4, 4, 0},
    {206, 2051, point, 6, 1, 1},
    {207, 2126, calotteSpherique, 0, 5, 0},
    {208, 2152, reel, 1, 1, 0},
    {209, 2079, polygoneConvexe, 0, 2, 0},
    {210, 2080, cercle, 10, 2, 0},
    {211, 2127, polyedreConvexe, 3, 3, 2},
    {212, 2128, polyedreConvexe, 3, 3, 2},
    {213, 2129, polyedreConvexe, 0, 0, 0},
    {214, 2091, plan, 8, 1, 5},
    {216, 2174, fonction2Variables, 1, 0, 1},
    {217, 2172, fonction3Variables, 1, 0, 1},
    {218, 2085, maillage, 6, 2, 6},
    {219, 2063, maillage, 2, 3, 2},
    {225, 2424, point, 3, 0, 0},
    {226, 2425, demiDroite, 6, 0, 0},
    {227, 2426, cercle, 10, 0, 0},
    {228, 2427, reel, 1, 0, 0},
    {229, 2428, vecteur, 3, 0, 0},
    {230, 2429, repere, 12, 0, 0},
    {231, 2430, uniteLongueur, 1, 0, 0},
    {232, 2431, transformation, 12, 0, 0},
    {233, 2432, arc, 11, 0, 0},
    {234, 2433, fonction, 0, 0, 0},
    {235, 2434, suite, 0, 0, 0},
    {236, 2435, fonction2Variables, 0, 0, 0},
    {237, 2436, fonction3Variables, 0, 0, 0},
    {238, 2176, fonction2Variables, 0, 0, 0},
    {239, 2176, fonction3Variables, 0, 0, 0},
    {240, 2176, fonction, 0, 0, 0},
    {241, 2197, reel, 1, 0, 0},
    {242, 2444, droite, 9, 0, 0},
    {244, 2438, polyedreConvexe, 0, 0, 0},
    {245, 2439, sphere, 4, 0, 0},
    {246, 2441, cone, 0, 0, 0},
    {247, 2442, cylindre, 0, 0, 0},
    {248, 2440, troncCone, 0, 0, 0},
    {249, 2443, polygoneConvexe, 0, 0, 0},
    {250, 2437, plan, 13, 0, 0},
};

// Constructions whose sentence has a second form naming a unit of length:
// the phrase just below their own.
constexpr TnumeroConstruction avecFormeUniteLongueur[] = {
    8,   21,  22,  23,  24,  27,  37,  38,  41,  44,  45,  51,  52,  53,  54,  55,  56,  57,  58,  71,  101,
    102, 103, 131, 133, 134, 137, 144, 145, 156, 159, 166, 169, 175, 186, 196, 214, 216, 217, 218, 219,
};

// Phrases claimed by several rows, and the second sentences of a
// construction, with the construction they are read as.
constexpr PhraseImposee phrasesImposees[] = {
    {2176, 54}, {2175, 54},  // 2176 also states 238, 239 and 240 (given functions)
    // 2201 also states 57: a formula sentence is read as a real first, and
    // the argument analysis turns it into a vector when the formula is one.
    {2201, 53}, {2200, 53},
    {2423, 1},    // a line the plane catalogue states, read as construction 1
    {2446, 231},  // "#1 unité de longueur donné", a second form of 2430
};

// Holds, for each construction number, the position of its row counted from one, with 0 kept for a
// number that has no row. Positions follow from the order of the catalogue, so inserting a row
// shifts the later ones and nothing has to be renumbered by hand. It is declared ahead of the
// check, the unit set and the phrase index because all three take it as an argument.
constexpr IndexConstructions indexConstructions =
    construitIndexConstructions(catalogue, premierePhraseConstruction, dernierePhraseConstruction);

// The constructions the figure record names (VXtype.h), with the kind
// their row must make.
struct ConstructionNommee {
    TnumeroConstruction construction;
    // The expected kind is written here a second time, apart from the catalogue, so that the two
    // can disagree: changing the kind of a named row alone stops the build.
    TgenreObjet genre;
};
namespace c = construction;
// Only the names listed here are compared with the catalogue. A constant added to the figure
// record's names gets the same check once it has an entry in this list.
constexpr ConstructionNommee constructionsNommees[] = {
    {c::droiteDeuxPoints, droite},    {c::demiDroiteDeuxPoints, demiDroite}, {c::segmentDeuxPoints, segment},
    {c::repereDeBase, repere},        {c::uniteDeBase, uniteLongueur},       {c::vecteurDeBase, vecteur},
    {c::axe, droite},                 {c::temps, reel},                      {c::origine, point},
    {c::planDeBase, plan},            {c::droiteDirectionAlternee, droite},
};

static_assert(nomsAccordesAuCatalogue(catalogue, indexConstructions, constructionsNommees),
              "a named construction has no row, or its row makes another kind");

// Adding a number to avecFormeUniteLongueur has three effects through this set:
// aFormeUniteLongueur answers true for it, phraseDeConstruction can return its phrase less one,
// and the phrase index reads that lower phrase as well. The lower phrase must then not belong to
// another construction, unless phrasesImposees settles it. Construction 8, for instance, takes
// both 2013 and 2012.
constexpr EnsembleConstructions formesUniteLongueur =
    construitFormesUniteLongueur(avecFormeUniteLongueur, indexConstructions);

// A phrase claimed by two different constructions must be settled in
// phrasesImposees, or this does not compile.
constexpr auto indexPhrases = construitIndexPhrases<premierePhraseConstruction, dernierePhraseConstruction>(
    catalogue, formesUniteLongueur, phrasesImposees, indexConstructions);

// Shared by the number lookups below, which each test the result for null before reading it. The
// pointer leads into the constant catalogue, so it stays valid for the whole run and nobody frees
// it.
const TligneConstruction* ligne(TnumeroConstruction construction) {
    // Zero has to be caught before the subtraction below, which would otherwise index the
    // catalogue at -1. Numbers 68 to 70 take this exit, since the rows go from 67 straight to 71.
    if (indexConstructions[construction] == 0) return nullptr;
    // Turns the position counted from one into an array index. Construction 71 is the 68th row, so
    // its entry is 68 and the row read is catalogue[67].
    return &catalogue[indexConstructions[construction] - 1];
}

}  // namespace

// Construction 2 gives phrase 2007, kind point, 7 values, 1 parent and 1 code entry. The phrase is
// the row's own, never the one naming a unit of length; phraseDeConstruction chooses between the
// two.
bool descripteurConstruction(TnumeroConstruction construction, TnumeroPhrase& phrase, std::uint8_t& nombreValeurs,
                             std::uint8_t& nombreParents, TgenreObjet& genre, std::uint8_t& nombreCodes) {
    const TligneConstruction* l = ligne(construction);
    // Leaving before the first assignment is what keeps the caller's five outputs intact for an
    // unknown number.
    if (l == nullptr) return false;
    phrase = l->phrase;
    nombreValeurs = l->nombreValeurs;
    nombreParents = l->nombreParents;
    genre = l->genre;
    nombreCodes = l->nombreCodes;
    return true;
}

// The result does not always lead back to the same construction through constructionDePhrase: 57
// gives 2201, which is read as 53, and 238 gives 2176, which is read as 54.
TnumeroPhrase phraseDeConstruction(TnumeroConstruction construction, bool avecUnite) {
    const TligneConstruction* l = ligne(construction);
    if (l == nullptr) return 0;
    // The flag alone is not enough, as the phrase just below may state something else. With the
    // flag set, construction 8 gives 2012 instead of 2013, while construction 5 keeps 2005,
    // because 2004 is the sentence of construction 3.
    if (avecUnite && formesUniteLongueur[construction]) return static_cast<TnumeroPhrase>(l->phrase - 1);
    return l->phrase;
}

TgenreObjet genreDeConstruction(TnumeroConstruction construction) {
    const TligneConstruction* l = ligne(construction);
    // A null row becomes the kind aucun, so callers can pass a number without a row and test the
    // kind alone.
    return l == nullptr ? aucun : l->genre;
}

TnumeroConstruction constructionDePhrase(TnumeroPhrase phrase) {
    // The index covers only 2000 to 2446, both ends included, so this test must come before the
    // subtraction; a phrase outside would read beyond the table.
    if (phrase < premierePhraseConstruction || phrase > dernierePhraseConstruction) return 0;
    // Phrase 2000 sits at index 0. Phrase 2012 reads index 12 and gives construction 8, the same
    // answer as 2013, so the caller can't tell from the result which of the two forms it had.
    return indexPhrases[phrase - premierePhraseConstruction];
}

// Reads the same set as phraseDeConstruction, so a true answer here means that the unit flag
// changes the sentence returned there.
bool aFormeUniteLongueur(TnumeroConstruction construction) { return formesUniteLongueur[construction]; }

// The span views the catalogue itself, without a copy, and remains valid for the whole run. Its
// index is a row position and not a construction number: element 67 is construction 71.
std::span<const TligneConstruction> lignesCatalogue() { return catalogue; }

}  // namespace volfig
