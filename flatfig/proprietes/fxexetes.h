#pragma once
// Test phrases of plane figures: a sentence of the figure language that asks
// whether a property holds (an object exists, has a kind or construction, two
// objects or values are equal, a point lies on an object, lines are parallel
// or orthogonal, a value is at most another, two sets of reals are equal, a
// text is a valid set or expression, an object is variable) is recognised,
// its arguments checked, expressions given temporary calculation objects, and
// the test engine (FXTest) asked now or under random trials. The answer is
// one byte. Hosts call FXTestParTexte; test lines of a figure text come
// through the interpreter's seam TcoutureTests (Crochets.h), which this
// unit installs at start-up.
#include <array>
#include <cstdint>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "flatfig/model/FXobjet.h"

namespace flatfig {

struct TfigureFlatfig;

// The answer bytes; hosts compare most of them with characters.
inline constexpr std::uint8_t reponseVraie = 0;
inline constexpr std::uint8_t reponseRejetee = '2';       // not a test phrase, or an argument rejected (a message was shown)
inline constexpr std::uint8_t reponseIntrouvable = '3';   // no such object or figure, no candidate, no room for a calculation
inline constexpr std::uint8_t reponseFausse = '4';
inline constexpr std::uint8_t reponseMaintenantSeulement = '5';  // holds now, fails in some random trial
inline constexpr std::uint8_t reponseIndefinie = '6';     // the immediate test met an undefined object
inline constexpr std::uint8_t reponsePasAntecedent = '7';
inline constexpr std::uint8_t reponseAutreGenre = '8';    // another kind or construction; not the expression asked
inline constexpr std::uint8_t reponsePasVariable = '9';
inline constexpr std::uint8_t reponsePremierIndefini = '=';
inline constexpr std::uint8_t reponseSecondIndefini = '>';
inline constexpr std::uint8_t reponseIntervalleInutilisable = '?';
// The set phrases pass on the set comparison's codes 71..79 (Partiesr.h).

// Test phrases, and the creation phrases that share two of their texts.
inline constexpr TnumeroPhrase premierePhraseTest = 2290;
inline constexpr TnumeroPhrase dernierePhraseTest = 2355;

// The other objects of a kind, in increasing number; the first 40 only.
inline constexpr std::size_t capaciteCandidats = 40;
struct TlisteCandidats {
    std::uint8_t nombre = 0;
    std::array<std::uint8_t, capaciteCandidats + 1> objets{};  // 1-based
};
void objetsDeGenre(const TfigureFlatfig& f, int exclu, TgenreObjet genre, TlisteCandidats& liste);

// Deletes the one or two objects a test appended after the figure held
// `nombreAvant` objects (with their dependants); nothing otherwise.
void supprimeObjetsTemporaires(TfigureFlatfig& f, int nombreAvant);

// The test of one phrase in figure `numeroFigure`, without the export's guard.
std::uint8_t testParTexte(std::int16_t numeroFigure, const char* phrase);

// Start-up of the unit, run in the library's unit order: the interpreter's
// test lines come here (TcoutureTests installed); the stop uninstalls it.
void demarreFxexetes();
void arreteFxexetes();

}  // namespace flatfig

extern "C" {
// The test of one phrase (zero-ended, current language) in a figure. A
// number of no figure answers '3' (object not found): no property of a
// missing figure holds. A null phrase counts as an empty one.
std::uint8_t FX_STDCALL FXTestParTexte(std::int16_t numeroFigure, const char* phrase);
}
