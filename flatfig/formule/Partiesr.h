#pragma once
// Sets of reals: intervals, finite sets, unions, intersections and
// differences whose bounds are formulas. A set text is read into a canonical
// record (its boundaries in increasing order, each telling whether its point
// and the open part after it belong), written back, turned into a condition
// on a variable, checked and compared.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace flatfig {

using namespace commun;

inline constexpr std::size_t maximumBornes = 15;
inline constexpr std::size_t longueurMaximumBorne = 15;  // of a bound as written

struct TborneEnsemble {
    ChaineCourte<20> texteBorne;  // the bound as written
    double valeurBorne = 0;
    std::uint8_t pointInclus = 0;   // the boundary point belongs
    std::uint8_t suiteIncluse = 0;  // the open part up to the next boundary (or +inf) belongs
};

struct TensembleReels {
    std::uint8_t nombreBornes = 0;
    std::uint8_t depuisMoinsInfini = 0;  // the part before the first boundary belongs
    std::array<TborneEnsemble, maximumBornes> bornes{};  // increasing; unused ones blank
};

// Process-wide state, reset by the operations that use it: the tolerance of
// coinciding boundaries (1e-5 at load; testeEgaliteEnsembles sets it), the
// error of the last reading and whether it merged, absorbed or removed boundaries.
extern double toleranceEnsembles;
extern std::int32_t erreurEnsemble;
extern bool ensembleRetouche;

// Reading errors (erreurEnsemble).
enum ErreurEnsemble : std::int32_t {
    erreurDebutOperande = 1,
    erreurOperateurAttendu = 2,
    erreurVirguleIntervalle = 3,
    erreurBorneIncalculable = 6,
    erreurBorneVide = 9,
    erreurBorneAvecVirgule = 12,
    erreurIntervalleDegenere = 13,
    erreurBorneTropLongue = 14,
    erreurParentheses = 16,
    erreurAccoladeFermante = 17,
    erreurCrochetFermant = 18,
    erreurOperateursMelanges = 19,
    erreurBorneOctetEC = 20,
    erreurInterDansIntervalle = 21,
    erreurVideDansIntervalle = 22,
    erreurUnionDansIntervalle = 23,
    // More boundaries than a set record holds.
    erreurTropDeBornes = 24,
};

// Answers of testeEgaliteEnsembles and verifieEnsemble.
enum ComparaisonEnsembles : std::uint8_t {
    ensemblesEgaux = 0,
    premierInvalide = 71,
    secondInvalide = 72,
    memesIntervallesPremierInclus = 73,
    memesIntervallesSecondInclus = 74,
    memesIntervallesSansInclusion = 75,
    premierInclus = 76,
    secondInclus = 77,
    sansInclusion = 78,
    ensembleRedondant = 79,
};

// Spaces and backslashes removed; "vide", "inf" and "inter" as their symbol
// bytes 0xC6, 0xA5 and 0xC7; "[-inf" read as "]-inf" and "+inf]" as "+inf[".
std::string prepareTexteEnsemble(std::string_view texte);
// Reads a prepared text; on error erreurEnsemble holds the code and the set is empty.
TensembleReels lisEnsemble(std::string_view texte);
// The canonical text ("R", "vide", "[1,2]U{5}", "]-inf,0[U]0,+inf[").
std::string texteEnsemble(const TensembleReels& ensemble);
// Whether the point belongs to the set (within no tolerance).
bool appartient(const TensembleReels& ensemble, double x);

// The canonical text of a set text, empty when it is not a valid set.
std::string normaliseEnsemble(std::string_view texte);
// A condition on the variable written in formula notation ("1<=x<=2",
// "(x<0)ou(x>1)"); "???" when the text is not a valid set.
std::string ensembleEnCondition(std::string_view nomVariable, std::string_view texte);
// 0 valid and canonical, 71 invalid, 79 valid but written with overlapping,
// repeated or redundant parts.
std::uint8_t verifieEnsemble(std::string_view texte);
// 0 equal, 71/72 an invalid text, 73..78 the inclusions (see ComparaisonEnsembles);
// tolerance t/100 (1e-5 for 0), left at 1e-6 afterwards.
std::uint8_t compareEnsembles(std::string_view a, std::string_view b, std::uint8_t t);

// A math text whose formulas written in set notation are rewritten for
// display: brackets, braces, commas and operator signs as plain text, the
// bounds as formulas ("\\[1,2]\\" gives "[\\1\\,\\2\\]"). The first
// invalid set clears `analyseCorrecte`; from then on set formulas stay as
// written. A text without set notation, or with a formula left open, comes
// back unchanged.
std::string formeAffichageEnsembles(std::string_view texte, bool& analyseCorrecte);

}  // namespace flatfig

// Register-convention export: two length-prefixed set texts and the tolerance in hundredths.
extern "C" std::uint8_t FX_REGISTRE testeEgaliteEnsembles(const FXChaine255* a, const FXChaine255* b,
                                                           std::uint8_t t);
