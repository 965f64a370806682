#pragma once
// Test phrases of space figures: a sentence that asks whether a property
// holds (an object exists, has a kind, a construction or an antecedent, two
// objects or values are equal, a point lies on an object, lines are
// parallel, orthogonal, coplanar or secant, a line lies in, is parallel or
// perpendicular to a plane, a number is at most another, a text is an
// expression of a kind, an object is variable) is recognised, its arguments
// checked, expressions given temporary objects, and the test engine asked
// in the current state or also in random trials. The answer is one byte.
// Hosts call VXTestParTexte (the library's entry, which also carries out
// what the tests asked of the window); the figure-text reader hands its
// test lines here.
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "volfig/langage/VXlignesHote.h"

namespace volfig {

struct TfigureVolfig;

// The answer bytes (hosts read most of them as the characters '2'..'?').
inline constexpr std::uint8_t reponseVraie = 0;
inline constexpr std::uint8_t reponseRejetee = 50;        // not a test phrase, or an argument refused
inline constexpr std::uint8_t reponseIntrouvable = 51;    // no such object, candidate or figure; no temporary object
inline constexpr std::uint8_t reponseFausse = 52;
inline constexpr std::uint8_t reponseMaintenantSeulement = 53;  // holds now, fails in some random trial
inline constexpr std::uint8_t reponseIndefinie = 54;
inline constexpr std::uint8_t reponsePasAntecedent = 55;
inline constexpr std::uint8_t reponseAutreGenre = 56;
inline constexpr std::uint8_t reponsePasVariable = 57;
inline constexpr std::uint8_t reponsePremierIndefini = 61;
inline constexpr std::uint8_t reponseSecondIndefini = 62;
inline constexpr std::uint8_t reponseIntervalleInutilisable = 63;

inline constexpr commun::TnumeroPhrase premierePhraseTest = 2322;
inline constexpr commun::TnumeroPhrase dernierePhraseTest = 2420;
// Most objects a figure may hold for a test to add a temporary one.
inline constexpr int maxObjetsAvantTemporaire = 250;
// The candidates of "an object equal to": the first 40 of the kind.
inline constexpr int capaciteCandidats = 40;

// The test of one phrase in the figure. A phrase no test template takes
// shows a box ("Phrase de test non reconnue") and answers 50. The figure
// ends with the objects, values, undo history, modified mark, display zone
// and sharing of variables it had.
std::uint8_t testParTexte(TfigureVolfig& f, std::string_view phrase);
// The same by figure number: a number of no figure answers 51 (no property
// of a missing figure holds); a null phrase counts as an empty one.
std::uint8_t testParNumero(int numeroFigure, const char* phrase);

// What a reading answers when the host took its figure away (destroyed it,
// or put another in its slot) from a test line's box: the figure is then
// not to be touched any more.
inline constexpr int lectureInterrompue = -1;

// A figure text read as executeTexteFigure reads it, each property test
// line run at its place (its answer is not used: a test line only shows its
// messages) so that it sees the objects defined before it. A figure gone
// after a test line's box stops the reading: lectureInterrompue.
int executeTexteAvecTests(TfigureVolfig& f, std::string_view texte, std::uint8_t mode);
// A host's lines run as executeLignesHote runs them, each property test line
// run at its place. A figure gone after a test line's box stops the run
// (arret, an empty line), the figure untouched.
TresultatLignesHote executeLignesHoteAvecTests(TfigureVolfig& f, const char* texte);

}  // namespace volfig
