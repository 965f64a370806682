#pragma once
// Test phrases of plane figures: a sentence of the figure language that asks
// whether a property holds (an object exists, has a kind or construction, two
// objects or values are equal, a point lies on an object, lines are parallel
// or orthogonal, a value is at most another, two sets of reals are equal, a
// text is a valid set or expression, an object is variable) is recognised,
// its arguments checked, expressions given temporary calculation objects, and
// the test engine (FXTest) asked now or under random trials. The answer is
// one byte. Hosts call FXTestParTexte (the window layer's export, which
// applies what the test asked of the window). The interpreter stands below
// and hands its test lines back: this unit drives it and runs each test
// line at its place in the text.
#include <array>
#include <cstdint>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXobjet.h"

namespace flatfig {

using namespace commun;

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
// `nombreAvant` objects (with their dependants); nothing otherwise. The
// display zone keeps its height: no temporary object is a display, and
// the zone the figure had before the test is its own.
void supprimeObjetsTemporaires(TfigureFlatfig& f, int nombreAvant);

// The test of one phrase (zero-ended, current language) in figure
// `numeroFigure`, without the export's guard. A number of no figure answers
// '3' (object not found): no property of a missing figure holds. A null
// phrase counts as an empty one. A test with random trials leaves the window
// action construitDessins recorded (FXtype.h).
std::uint8_t testParTexte(std::int16_t numeroFigure, const char* phrase);

// The interpreter's entries with the test lines run, each at its place in
// the text (with the objects defined so far), its answer not used; the
// window actions the lines and tests recorded are left for the caller.
// What a reading answers when the host took its figure away (destroyed it,
// or put another in its slot) from a test line's box: the figure is then
// not to be touched any more.
inline constexpr int lectureInterrompue = -1;
// A whole text (executeTexteFigure's answer, or lectureInterrompue).
int executeTexteAvecTests(TfigureFlatfig& f, char* texte);
// One line: executePhraseFigure's result, 0 for a test line.
std::uint16_t executePhraseAvecTest(TfigureFlatfig& f, const Chaine255& ligne);

}  // namespace flatfig
