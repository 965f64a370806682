/*
 * Supplies the ordered argument steps from which a construction's definition sentence is read, as
 * one constant table searched by construction number. Short constexpr builders produce the steps,
 * and each row is filled up to its fixed length with default steps that mark its end. Compilation
 * walks the whole table through tableBienFormee, which hands each step to etapeBienFormee and from
 * there to the slot rules. At run time the table is only read, so there is no state to prepare and
 * no order of calls to respect.
 */
#include "volfig/langage/VXetapesDefinition.h"

namespace volfig {

namespace {

using L = TlecteurEtape;
using S = TsorteControle;

// ------------------------------------------------------------ notation

// Argument kind k into slots x, y, z.
constexpr TetapeDefinition E(std::uint8_t k, std::uint8_t x = 0, std::uint8_t y = 0, std::uint8_t z = 0) {
    // Slot numbers are independent of reading order: construction 28 reads its parents into slots
    // 2, 3 and 4 and fills slot 1 last. A slot left at 0 is unused, and slotsArgument decides for
    // each kind which slots may stay so.
    return {L::argument, k, x, y, z};
}
// Formula kind k into formula f, its constant into value slot v (0: not kept).
constexpr TetapeDefinition F(std::uint8_t k, std::uint8_t f, std::uint8_t v = 0, TcontroleEtape c = {}) {
    // For a formula step x is the formula number and y the value slot, so F(80, 4, 5) reads
    // formula 4 and keeps its constant in slot 5, while F(76, 1) keeps none. The check travels in
    // the same step because it tests that constant.
    return {L::argument, k, f, v, 0, nullptr, c};
}
// A real formula, the most common step.
constexpr TetapeDefinition R(std::uint8_t f, std::uint8_t v, TcontroleEtape c = {}) { return F(63, f, v, c); }
// Two bounds into formulas f, f + 1 and value slots v, v + 1.
constexpr TetapeDefinition I(std::uint8_t f, std::uint8_t v) { return E(genreBornes, f, v); }
// The step reads `texte` instead of the next argument of the list.
constexpr TetapeDefinition cache(const char* texte, TetapeDefinition e) {
    // The step arrives by value, so the text is set on a copy, which then goes into the table. The
    // pointer is kept as it is, so the text must last as long as the table, as a string literal
    // does.
    e.cache = texte;
    return e;
}
// A reader of its own.
constexpr TetapeDefinition lecteur(L l) { return {l}; }
// Refused when parent slots p and q hold the same object.
constexpr TetapeDefinition egaux(std::uint8_t p, std::uint8_t q, TnumeroPhrase phrase, std::uint8_t index) {
    // This step consumes no argument, so it must follow the steps that fill p and q. In
    // construction 28, slots 2 and 3 are compared once both are read, and index 2 points at the
    // second argument, the one that filled slot 3.
    return {L::controle, 0, p, q, 0, nullptr, {S::parentsEgaux, 0, 0, phrase, index}};
}

// Both bounds are accepted values. The index is a position among the dialog's arguments, not among
// the steps: in construction 218 the first count is the fourth step but has index 3, because the
// leading step of kind 62 is not counted.
constexpr TcontroleEtape entier(double min, double max, TnumeroPhrase phrase, std::uint8_t index) {
    return {S::entier, min, max, phrase, index};
}
// Stricter than entier: a formula that is not constant is refused too, instead of being let
// through unchecked. Construction 154 needs this for its value from 1 to 50.
constexpr TcontroleEtape entierConstant(double min, double max, TnumeroPhrase phrase, std::uint8_t index) {
    return {S::entierConstant, min, max, phrase, index};
}
// Unlike entier, this accepts fractions: 0.5 passes the range 0 to 1 of construction 175.
constexpr TcontroleEtape intervalle(double min, double max, TnumeroPhrase phrase, std::uint8_t index) {
    return {S::intervalle, min, max, phrase, index};
}
// The two zeros only fill min and max, which this check has no use for; the same holds for
// positif.
constexpr TcontroleEtape nonNul(TnumeroPhrase phrase, std::uint8_t index) { return {S::nonNul, 0, 0, phrase, index}; }
// Zero itself is refused, so a keyboard step of 0 fails in construction 115.
constexpr TcontroleEtape positif(TnumeroPhrase phrase, std::uint8_t index) { return {S::positif, 0, 0, phrase, index}; }

// The unit and key steps fill no slot, and slotsArgument refuses them if one is given. In the rows
// that use them, U or A comes first and K last.
constexpr TetapeDefinition U = E(genreUniteLongueur);
constexpr TetapeDefinition A = E(genreUniteAngle);
constexpr TetapeDefinition K = E(genreTouche);

// The phrases of the checks.
constexpr TnumeroPhrase rapportNul = 529;          // "Le rapport de l'homothétie ne doit pas être nul."
// A homothety given by its centre, a point and the image has no defined ratio when the point is
// the centre. When the image is the centre instead, the ratio is 0, which is why the second
// comparison of constructions 28 and 42 uses rapportNul.
constexpr TnumeroPhrase antecedentCentre = 558;    // "L'antécédent doit être différent du centre."
constexpr TnumeroPhrase nombreSommets = 539;       // "Nombre de sommets incorrect"
constexpr TnumeroPhrase nombrePoints = 541;        // "Nombre de points incorrect"
constexpr TnumeroPhrase valeurIncorrecte = 608;    // "Valeur incorrecte: #1"
// The text states the limits itself, so it must change together with the bounds of premierIndice.
constexpr TnumeroPhrase indicesSuite = 598;        // "Les indices doivent être des entiers de 0 à 30000."
constexpr TnumeroPhrase pasPositif = 592;          // "Le pas doit être positif."
constexpr TnumeroPhrase pilotesEgaux = 677;        // "Les deux pilotes doivent être différents."

// One index serves constructions 59, 60, 113 and 170 because the decimals are the second counted
// argument in each: the leading unit step or step of kind 62 is left out of the count.
constexpr TcontroleEtape decimales = entier(0, 6, valeurIncorrecte, 2);
constexpr TcontroleEtape premierIndice = entier(0, 30000, indicesSuite, 1);
constexpr double pointsMin = 20, pointsMax = 1000;  // of a curve or a point locus
constexpr double cotesMin = 3, cotesMax = 40;       // of a regular polygon, prism or pyramid
// This bounds each side separately: 10000 by 10000 passes both checks here although it makes 100
// million nodes, hence the separate check of the product.
constexpr double noeudsMax = 10000;                 // of either side of a mesh

// ------------------------------------------------------------ the table

constexpr TligneEtapes table[] = {
    // Points.
    {1, 1, {E(75, 1, 2), cache("1", R(1, 5))}},
    {2, 2, {E(62, 1), cache("1", R(1, 7))}},
    {3, 3, {E(90, 1, 2), cache("0.01", R(1, 5))}},
    {4, 4, {E(72, 1, 2), cache("0.1", R(1, 5))}},
    {5, 5, {E(55, 1, 2), cache("0.1", R(1, 5))}},
    {6, 6, {E(60, 1), cache("0.01", R(1, 5))}},
    {7, 7, {E(61, 1), cache("0.01", R(1, 5))}},
    {8, 8, {E(75, 1, 2), R(1, 4)}},
    {9, 9, {U, E(72, 1, 2), F(78, 1, 4)}},
    {10, 10, {E(55, 1, 2), E(55, 3, 4)}},
    {11, 11, {E(55, 1, 2), E(60, 3)}},
    {12, 12, {E(55, 1, 2), E(60, 3), E(51, 4)}},
    {13, 13, {E(60, 1), E(60, 2)}},
    {14, 14, {E(60, 1), E(60, 2), E(51, 3)}},
    {15, 15, {E(89, 1, 2)}},
    {16, 19, {E(59, 1, 2, 3)}},
    {20, 20, {E(60, 1)}},
    {21, 21, {lecteur(L::pointsPonderes)}},
    {22, 22,
     {E(93), R(1, 1, entier(1, 1e8, valeurIncorrecte, 2)), R(2, 2, entier(50, 60000, valeurIncorrecte, 3)), K}},
    {23, 23,
     {E(62, 1), E(77, 4, 5), F(80, 4, 5), F(80, 5, 6), F(80, 6, 7), I(1, 3),
      R(3, 1, entier(pointsMin, pointsMax, nombrePoints, 6))}},
    {24, 24, {F(76, 1, 4), E(51, 1)}},
    {25, 25, {E(55, 2, 3), E(51, 1)}},
    {26, 26, {E(51, 2), E(51, 1)}},
    {27, 27, {E(51, 2), R(1, 4, nonNul(rapportNul, 2)), E(51, 1)}},
    {28, 28,
     {E(51, 2), E(51, 3), E(51, 4), egaux(2, 3, antecedentCentre, 2), egaux(2, 4, rapportNul, 3), E(51, 1)}},
    {29, 29, {E(68, 2), E(51, 1)}},
    // Lines, rays, segments.
    {30, 30, {lecteur(L::pairesDePoints)}},
    {31, 31, {E(58, 1, 2, 3)}},
    {32, 32, {E(55, 1, 2), E(68, 3)}},
    {33, 34, {lecteur(L::pairesDePoints)}},
    // Circles.
    {35, 36, {E(59, 1, 2, 3)}},
    {37, 37, {E(73, 2), E(51, 1), R(1, 1, entier(pointsMin, pointsMax, nombrePoints, 3))}},
    // Transformations.
    {38, 38, {F(76, 1)}},
    {39, 39, {E(55, 1, 2)}},
    {40, 40, {E(51, 1)}},
    {41, 41, {E(51, 1), R(1, 2, nonNul(rapportNul, 2))}},
    {42, 42, {E(51, 1), E(51, 2), E(51, 3), egaux(1, 2, antecedentCentre, 2), egaux(1, 3, rapportNul, 3)}},
    {43, 43, {E(68, 1), E(68, 2)}},
    // Numbers, vectors, frames, units.
    {44, 44, {I(1, 2), cache("1", R(3, 5))}},
    {45, 45, {I(1, 2), cache("0.1", R(3, 5))}},
    {46, 46, {U, E(60, 1)}},
    {47, 47, {U, E(59, 1, 2, 3)}},
    {48, 48, {U, E(51, 1), E(55, 2, 3)}},
    {49, 49, {E(51, 1), E(75, 2, 3)}},
    {50, 50, {A, E(58, 1, 2, 3)}},
    {51, 52, {E(62, 1), F(76, 1)}},
    {53, 53, {R(1, 1)}},
    {54, 54, {E(77, 1), F(80, 1, 1)}},
    {55, 55, {E(51, 1), F(76, 1), F(76, 2), F(76, 3)}},
    {56, 57, {F(76, 1)}},
    {58, 58, {E(62, 1), R(1, 4), R(2, 5), R(3, 6)}},
    {59, 59, {E(71, 1), R(1, 3, decimales)}},
    {60, 60, {E(62, 1), E(51, 2), R(1, 3, decimales)}},
    // Commands.
    {61, 61, {lecteur(L::iteration)}},
    {62, 63, {E(92), K}},
    {64, 64, {E(91), K}},
    {65, 65, {E(87), lecteur(L::valeursAffectees), K}},
    {66, 66, {E(81), lecteur(L::positionsMemorisees), K}},
    {67, 67, {E(87), lecteur(L::affectationAleatoire), K}},
    {71, 71, {E(51, 1), F(76, 1), R(2, 10), I(3, 11)}},
    {72, 72, {E(91), K}},
    {73, 73, {E(86, 1), K}},
    {74, 74, {cache("0.1", R(1, 2))}},
    {75, 75, {cache("1", R(1, 2))}},
    {76, 76, {K}},
    // Sequences: the first index, the first terms, then their own reader.
    {101, 101, {R(1, 1, premierIndice), lecteur(L::suite)}},
    {102, 102, {R(1, 1, premierIndice), R(3, 6), lecteur(L::suite)}},
    {103, 103, {R(1, 1, premierIndice), R(3, 6), R(4, 7), lecteur(L::suite)}},
    {104, 104, {E(51, 1), E(51, 2)}},
    {105, 105, {E(51, 2), E(51, 3), E(51, 1)}},
    {113, 113, {U, E(89, 1, 2), R(1, 3, decimales)}},
    // The keyboard step of a free object.
    {115, 115, {R(1, 1, positif(pasPositif, 1))}},
    {125, 125, {E(55, 1, 2)}},
    {126, 126, {E(101)}},
    {127, 127, {lecteur(L::variablesTableau), R(1, 1), R(2, 2), R(3, 3), K}},
    {128, 128, {E(88)}},
    {129, 129, {E(96, 1)}},
    {130, 130, {E(51, 1), E(51, 2)}},
    {131, 131, {E(67, 1, 2, 3), F(80, 4, 5), I(1, 3), R(3, 1, entier(pointsMin, pointsMax, nombrePoints, 3))}},
    {132, 132, {cache("0.1", R(1, 4))}},
    {133, 133, {E(62, 1), R(1, 4), R(2, 5), R(3, 6)}},
    {134, 134, {E(67, 1, 2, 3), R(1, 4), R(2, 5)}},
    {135, 135, {lecteur(L::enveloppePolygone)}},
    {136, 136, {E(55, 2, 3), E(51, 1)}},
    {137, 137, {A, E(75, 2, 3), R(1, 4), E(51, 1)}},
    {138, 138, {E(70, 1), E(66, 2, 3, 4)}},
    {139, 140, {E(66, 2, 3, 4), E(51, 1)}},
    {141, 142, {E(51, 3), E(55, 1, 2)}},
    {143, 143, {E(90, 1, 2)}},
    {144, 144, {E(51, 1), F(76, 1)}},
    {145, 145, {A, R(1, 5), R(2, 6), R(3, 7), R(4, 8), K}},
    {146, 146, {U, E(66, 1, 2, 3), E(51, 4), F(78, 1, 11)}},
    {147, 147, {E(66, 1, 2, 3), E(51, 4), E(51, 5)}},
    {148, 148, {E(66, 1, 2, 3), cache("0.1", R(1, 6))}},
    {149, 149, {K}},
    {150, 150, {E(70, 1), E(68, 2)}},
    {151, 151, {E(55, 1, 2), E(51, 3)}},
    {153, 153, {E(75, 1, 2), E(51, 3), E(51, 4)}},
    {154, 154, {E(66, 1, 2, 3), R(1, 4, entierConstant(1, 50, valeurIncorrecte, 2)), K}},
    {155, 155, {lecteur(L::sommetsPolygone)}},
    {156, 156, {E(55, 1, 2), E(51, 3), R(1, 1, entier(cotesMin, cotesMax, nombreSommets, 3))}},
    {157, 157, {E(51, 1), E(66, 2, 3, 4)}},
    {158, 158, {E(51, 1), E(55, 2, 3)}},
    {159, 159, {A, E(75, 1, 2), R(1, 13)}},
    {160, 160, {E(75, 1, 2), E(51, 3), E(51, 4)}},
    {161, 161, {E(55, 1, 2), E(66, 3, 4, 5)}},
    {162, 162, {E(51, 4), E(66, 1, 2, 3)}},
    {163, 163, {U, E(99, 1)}},
    {164, 164, {U, E(51, 1), E(66, 2, 3, 4)}},
    {165, 165, {U, E(100, 1)}},
    {166, 166, {E(51, 1), F(76, 1), F(76, 2)}},
    {167, 168, {E(62, 1), E(51, 2)}},
    {169, 169, {A, F(76, 1, 1), R(2, 5), K}},
    {170, 170, {E(62, 1), E(66, 2, 3, 4), R(1, 3, decimales)}},
    {172, 172, {U, E(51, 1), F(78, 1, 5)}},
    {173, 173, {E(97, 1), E(66, 2, 3, 4)}},
    {174, 174, {E(66, 1, 2, 3), E(51, 4), E(70, 5)}},
    {175, 175, {E(70, 1), R(1, 1, intervalle(0, 1, valeurIncorrecte, 2))}},
    {176, 176, {E(70, 1), E(70, 2)}},
    {181, 181, {lecteur(L::sommetsPolyedre)}},
    {182, 182, {E(52, 1, 2)}},
    {184, 184, {E(66, 1, 2, 3), E(66, 4, 5, 6)}},
    {185, 185, {E(62, 1), E(51, 2)}},
    {186, 186, {E(62, 1), F(76, 1)}},
    {187, 187, {E(66, 1, 2, 3)}},
    {188, 188, {U, E(90, 1, 2), F(78, 1, 1)}},
    {189, 189, {E(98, 1), cache("0.01", R(1, 6))}},
    {190, 190, {E(51, 1), E(55, 2, 3), E(55, 4, 5)}},
    {191, 191, {E(59, 1, 2, 3)}},
    {192, 192, {E(66, 2, 3, 4), E(55, 5, 6), E(51, 1)}},
    {196, 196,
     {R(1, 1, intervalle(-2, 2, valeurIncorrecte, 1)), R(2, 2, intervalle(-2, 2, valeurIncorrecte, 2)), K}},
    {197, 197, {U, E(51, 1), E(51, 2), F(78, 1, 1)}},
    {201, 201, {U, E(51, 1), F(78, 1, 1), E(51, 2), F(78, 2, 2)}},
    {202, 202, {E(55, 1, 2), E(97, 3)}},
    {203, 203, {E(55, 1, 2), E(97, 3), E(51, 4)}},
    {204, 204, {E(51, 1), E(55, 2, 3)}},
    {205, 205, {E(55, 1, 2), E(55, 3, 4)}},
    {206, 206, {E(97, 1), cache("1", R(1, 6))}},
    {207, 207, {E(66, 1, 2, 3), E(51, 4), E(97, 5)}},
    {208, 208, {U, E(98, 1)}},
    {209, 209, {E(98, 1), E(68, 2)}},
    {210, 210, {E(97, 1), E(97, 2)}},
    {211, 212, {U, E(75, 1, 2), F(78, 1, 1), E(51, 3), R(2, 2, entier(cotesMin, cotesMax, nombreSommets, 4))}},
    {213, 213, {lecteur(L::enveloppePolyedre)}},
    {214, 214, {E(62, 1), lecteur(L::equationPlan)}},
    // Functions of two and three variables.
    {216, 216, {E(77, 1), E(107, 1), F(109, 1, 1)}},
    {217, 217, {E(77, 1), E(107, 1), E(108, 1), F(110, 1, 1)}},
    // Meshes: the product of the two counts is checked by the compilation.
    {218, 218,
     {E(62, 1), E(102, 2), I(3, 3), R(1, 1, entier(1, noeudsMax, nombrePoints, 3)), I(5, 5),
      R(2, 2, entier(1, noeudsMax, nombrePoints, 5))}},
    {219, 219,
     {E(73, 1), R(1, 1, entier(1, noeudsMax, nombrePoints, 2)), E(73, 2), egaux(1, 2, pilotesEgaux, 3),
      R(2, 2, entier(1, noeudsMax, nombrePoints, 4)), E(51, 3)}},
};

// ------------------------------------------------------------ the checks

constexpr bool slotsFormule(const TetapeDefinition& e) {
    // Bounds occupy two consecutive formulas, so the last one used is x + 1: I(5, 5) takes
    // formulas 5 and 6, and a bounds step may start at 9 at the latest.
    const int derniere = e.genre == genreBornes ? e.x + 1 : e.x;
    // The value slot y plays no part here, since 0 is a normal value there and means that the
    // constant is not kept.
    return e.x >= 1 && derniere <= 10;
}

// Parent kinds name their slots from 1; a plane (66, 67) takes x, x+1, x+2.
constexpr bool slotsArgument(const TetapeDefinition& e) {
    const int k = e.genre;
    // An argument step whose kind was left at 0 stops here.
    if (k < 51 || k > 110) return false;
    // Formula and bounds kinds must be taken out before the switch: they have no case there and
    // would reach the default, which demands empty slots.
    if (genreFormule(k) || k == genreBornes) return slotsFormule(e);
    // Here y is optional, but when given, y + 1 must fit as well, so y is at most 9. In
    // construction 23, E(77, 4, 5) passes with 5 + 1 = 6.
    if (k == 77 || k == 107 || k == 108) return e.x >= 1 && e.x <= 10 && (e.y == 0 || e.y + 1 <= 10);
    switch (k) {
        case 52: case 53: case 54: case 55: case 72: case 75: case 89: case 90: return e.x >= 1 && e.y >= 1;
        case 56: case 57: case 58: case 59: return e.x >= 1 && e.y >= 1 && e.z >= 1;
        // Only x is tested, as the other two slots follow from it. The sum is computed as an int,
        // so x = 254 gives 256 and is refused rather than wrapping round to 0.
        case 66: case 67: return e.x >= 1 && e.x + 2 <= 255;
        case 51: case 60: case 61: case 62: case 64: case 68: case 70: case 71: case 73: case 86: case 96:
        case 97: case 98: case 99: case 100: case 102: case 103: case 104: case 105: case 106: return e.x >= 1;
        // A new kind that fills slots needs a case above; without one, its first use in the table
        // stops the compilation here.
        default: return e.x == 0 && e.y == 0 && e.z == 0;  // lists, words and keys fill no slot
    }
}

constexpr bool etapeBienFormee(const TetapeDefinition& e) {
    const TcontroleEtape& c = e.controle;
    // A check left with its default phrase or index is refused, so a refusal has a message to show
    // and an argument to point at.
    if (c.sorte != S::aucun && (c.phrase <= 516 || c.index == 0)) return false;
    switch (e.lecteur) {
        // The unused tail of a row consists of such default steps; a check or hidden text on one
        // would never be read as part of the row.
        case L::aucun: return c.sorte == S::aucun && e.cache == nullptr;
        case L::argument:
            // Comparing parents belongs to a step of its own and is refused on an argument. The
            // other checks need a kind accepted by genreFormule, so neither a parent step nor a
            // bounds step can carry one.
            if (!slotsArgument(e)) return false;
            // A value check reads the constant of the step's own formula.
            return c.sorte == S::aucun || c.sorte == S::parentsEgaux ? c.sorte == S::aucun : genreFormule(e.genre);
        case L::controle: return c.sorte == S::parentsEgaux && e.x >= 1 && e.y >= 1 && e.cache == nullptr;
        // The special readers take neither a check nor a hidden text from the table; their slots
        // are not examined.
        default: return c.sorte == S::aucun && e.cache == nullptr;
    }
}

constexpr bool tableBienFormee() {
    int precedente = 0;
    for (const TligneEtapes& l : table) {
        // Ranges may not overlap or repeat: after the row for 16 to 19, the next must start at 20
        // or later. A construction therefore matches one row at most. Starting from 0 also forces
        // the first row to begin at 1 or above.
        if (l.premiere > l.derniere || l.premiere <= precedente) return false;
        precedente = l.derniere;
        bool fin = false;
        for (const TetapeDefinition& e : l.etapes) {
            if (!etapeBienFormee(e)) return false;
            // Steps are packed: nothing after the end of a row.
            if (fin && e.lecteur != L::aucun) return false;
            // A row using all eight steps would pass without any end marker, so code walking a row
            // must stop at the array's size as well as at aucun.
            fin = e.lecteur == L::aucun;
        }
        // An empty row is refused: a construction that reads nothing is left out of the table, and
        // the lookup then answers null.
        if (l.etapes[0].lecteur == L::aucun) return false;
    }
    return true;
}
// A wrong row stops the build, so code using the table can rely on these rules without testing
// them again.
static_assert(tableBienFormee(),
              "definition steps: rows in increasing order, slots in range, every check with its phrase and index");

}  // namespace

// Scans the rows and returns a pointer into the constant table, which stays valid for the whole
// run and is not the caller's to free. Construction 18 finds the row for 16 to 19; 68 falls in the
// gap between 67 and 71 and gives null, which the caller must test for.
const TligneEtapes* etapesDeConstruction(TnumeroConstruction construction) {
    for (const TligneEtapes& l : table)
        if (construction >= l.premiere && construction <= l.derniere) return &l;
    return nullptr;
}

// The span views the table itself without copying it, so it stays valid throughout the run.
std::span<const TligneEtapes> lignesEtapes() { return table; }

}  // namespace volfig
