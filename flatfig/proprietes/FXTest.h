#pragma once
// The test engine of property tests: a test code and a text of arguments are
// resolved into object numbers and constants, handed to the predicate of the
// code (FXDeTest) once on the figure as it stands, or again on random
// positions of its free objects (FXAnim), the figure being saved first and
// restored afterwards. Five entries answer the phrase layer (fxexetes) with
// 0 holds, 1 does not hold, 2, 3 or 4 undetermined.
//
// The records of one test, the argument block the predicates read and the
// process-wide precision live here, so that the predicates' unit depends on
// this header and not the reverse.
#include <array>
#include <cstdint>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXobjet.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;

// Longest argument text an entry keeps.
inline constexpr std::size_t longueurMaxArgumentsTest = 80;
// Random trials of a test with trials; the variable test moves one time more.
inline constexpr std::uint8_t nombreEssaisParDefaut = 50;
// Object slots of the argument block and the constants besides them.
inline constexpr int capaciteObjetsTest = 20;
inline constexpr int nombreConstantesTest = 3;
// A slot that holds no object (a numeric argument written as a number).
inline constexpr std::uint8_t emplacementSansObjet = 255;
// A constant no numeric argument has written.
inline constexpr double constanteAbsente = 255.0;
// rangIndefini of an interval or index range that cannot be used.
inline constexpr std::uint8_t rangIntervalleInutilisable = 255;
// Sample count that the function equality appends to its arguments.
inline constexpr int echantillonsFonctionParDefaut = 100;
inline constexpr int echantillonsFonctionMax = 500;

// Test codes (the predicates of FXDeTest, one per code).
namespace codesTest {
inline constexpr std::uint8_t pointsSurDroite = 1;
inline constexpr std::uint8_t pointsSurSegment = 2;
inline constexpr std::uint8_t pointsSurDemiDroite = 3;
inline constexpr std::uint8_t pointsSurCercle = 4;
inline constexpr std::uint8_t pointsSurArc = 5;
inline constexpr std::uint8_t pointsConfondus = 7;
inline constexpr std::uint8_t droitesParalleles = 21;
inline constexpr std::uint8_t droitesOrthogonales = 22;
inline constexpr std::uint8_t droitesEgales = 23;
inline constexpr std::uint8_t demiDroitesEgales = 24;
inline constexpr std::uint8_t segmentsEgaux = 25;
inline constexpr std::uint8_t cerclesEgaux = 31;
inline constexpr std::uint8_t arcsEgaux = 35;
inline constexpr std::uint8_t vecteursEgaux = 38;
inline constexpr std::uint8_t polygonesEgaux = 52;
inline constexpr std::uint8_t rectanglesEgaux = 53;
inline constexpr std::uint8_t demiPlansEgaux = 54;
inline constexpr std::uint8_t transformationsEgales = 56;
inline constexpr std::uint8_t reelsEgaux = 61;
inline constexpr std::uint8_t ordre = 62;
inline constexpr std::uint8_t fonctionsEgales = 65;
inline constexpr std::uint8_t suitesEgales = 66;
inline constexpr std::uint8_t unitesEgales = 67;
inline constexpr std::uint8_t reperesEgaux = 71;
}  // namespace codesTest

// The request of one test.
struct TdemandeTest {
    TfigureFlatfig* figure = nullptr;
    std::uint8_t codeTest = 0;
    std::uint8_t tolerance = 0;  // 0 exact mode, else 1..100 (fixePrecisionTest)
    ChaineCourte<longueurMaxArgumentsTest> texteArguments;
};

struct ToptionsEssais {
    std::uint8_t nombreEssais = nombreEssaisParDefaut;
};

// The verdict of one test, preset as a request starts. The predicates write
// the last three as told in FXDeTest; the trial loop sums them over its passes.
struct TresultatTest {
    bool verifie = false;
    bool argumentsAcceptes = true;
    bool indetermine = false;      // an argument the predicate needs is undefined or degenerate
    bool indefiniCompare = false;  // some but not all of the compared objects are undefined
    std::uint8_t rangIndefini = 0;  // rank (1, 2, ...) of the first undefined one, or 255
};

// The arguments of one run, resolved for the test code. Slots are 1-based;
// a line or ray takes two slots (the object and 0, or its two points), a
// segment its two end points. Numeric arguments written as numbers leave
// their slot at 255 and give a constant (1-based as well).
struct TargumentsTest {
    std::uint8_t nombre = 0;
    std::array<std::uint8_t, capaciteObjetsTest + 1> objets{};
    std::array<double, nombreConstantesTest + 1> constantes{};
};

// Every predicate of FXDeTest: reads the figure's current values, never
// changes it, and writes the verdict.
using TpredicatTest = void (*)(const TfigureFlatfig& f, const TargumentsTest& arguments, TresultatTest& resultat);

// The precision of the comparisons, 0 (exact mode) to 100, one value for the
// process: every test sets it before it runs, and the predicates read it when
// they compare.
extern double precisionTest;
void fixePrecisionTest(int precision);

// Answers of the entries.
inline constexpr std::uint8_t testeVerifie = 0;
inline constexpr std::uint8_t testeNonVerifie = 1;
inline constexpr std::uint8_t testePremierIndefini = 2;   // the first compared object undefined, the second defined
inline constexpr std::uint8_t testeSecondIndefini = 3;    // the reverse
inline constexpr std::uint8_t testeIntervalleInutilisable = 4;
// testePointSurObjet and testeDroites, immediate test only: an undefined
// argument or a degenerate reference.
inline constexpr std::uint8_t testeIndetermine = 2;

// The entries. Each keeps at most 80 characters of its argument text (object
// names, numbers for the numeric codes, separated by ";"); the tolerance is
// 0 (exact) or 1..100; `immediat` asks the figure as it stands only, else
// also under random trials of its free objects, after which the figure is
// restored. Refused arguments answer testeNonVerifie.
// Equality of the objects, the code chosen by their kind (a kind without an
// equality answers testeNonVerifie); the function kind samples 100 abscissas.
std::uint8_t testeEgaliteParGenre(TfigureFlatfig& f, std::string_view texte, TgenreObjet genre, int tolerance,
                                  bool immediat);
// The points lie on the last object, of the kind given (segment..arc).
std::uint8_t testePointSurObjet(TfigureFlatfig& f, std::string_view texte, TgenreObjet genre, int tolerance,
                                bool immediat);
// Lines parallel (code 21) or orthogonal (22).
std::uint8_t testeDroites(TfigureFlatfig& f, std::string_view texte, std::uint8_t code, int tolerance,
                          bool immediat);
// Any code, tolerance 0 (the order of two numbers, code 62).
std::uint8_t testeParCode(TfigureFlatfig& f, std::string_view texte, std::uint8_t code, bool immediat);
// Mode 1: the values of the object change when the free objects move; mode 2:
// a free object lies among its antecedents. testeVerifie for yes.
std::uint8_t testeVariable(TfigureFlatfig& f, std::string_view nom, int mode);

// The steps below the entries, for the tests of this unit.
// Resolves the text for the code into the block; false when it is refused
// (more than 10 items, a name of no object or of another kind, a wrong count,
// a sample count written outside 1..500). An undefined object is accepted.
bool lisArgumentsTest(const TfigureFlatfig& f, std::uint8_t code, std::string_view texte,
                      TargumentsTest& arguments);
// The figure as it stands; the figure is not changed.
void testeImmediat(const TdemandeTest& demande, TresultatTest& resultat);
// The figure as it stands and under random trials; the figure is restored.
void testeAvecEssais(const TdemandeTest& demande, const ToptionsEssais& options, TresultatTest& resultat);
// The rank reported most often by the passes (counts 1-based, 1..10), the
// lower one on a tie.
std::uint8_t indiceDominant(const std::array<std::uint8_t, 11>& comptes);

}  // namespace flatfig
