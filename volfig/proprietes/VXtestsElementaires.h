#pragma once
// The elementary property tests of a space figure: each decides one property
// of the objects of a resolved argument list (points on a line, lines
// parallel, two circles identical, two numbers in order, two functions equal
// on an interval...) on the figure's current values, with the tolerance set
// by fixeTolerance, and writes the outcome. Undefined or degenerate
// arguments are not errors: they are reported through indetermine,
// argumentSignale and numeroArgument, and an undefined object met in the
// middle of a walk counts as passing.
#include <cstdint>

#include "volfig/proprietes/VXdemandeTest.h"

namespace volfig {

// The test kinds the bodies are known by.
namespace genreTest {
inline constexpr std::uint8_t pointsSurDroite = 1;
inline constexpr std::uint8_t pointsSurSegment = 2;
inline constexpr std::uint8_t pointsSurDemiDroite = 3;
inline constexpr std::uint8_t pointsSurCercle = 4;
inline constexpr std::uint8_t pointsSurArc = 5;
inline constexpr std::uint8_t pointsAlignes = 6;
inline constexpr std::uint8_t pointsConfondus = 7;
inline constexpr std::uint8_t couplesConfondus = 8;
inline constexpr std::uint8_t milieu = 9;
inline constexpr std::uint8_t images = 10;
inline constexpr std::uint8_t pointsDansPlan = 11;
inline constexpr std::uint8_t pointsSurSphere = 12;
inline constexpr std::uint8_t droitesParalleles = 22;
inline constexpr std::uint8_t droitesOrthogonales = 23;
inline constexpr std::uint8_t droitesConfondues = 24;
inline constexpr std::uint8_t demiDroitesConfondues = 25;
inline constexpr std::uint8_t segmentsConfondus = 26;
inline constexpr std::uint8_t droitesDansPlan = 27;
inline constexpr std::uint8_t droitesParallelesPlan = 28;
inline constexpr std::uint8_t droitesPerpendiculairesPlan = 29;
inline constexpr std::uint8_t droitesSecantes = 30;
inline constexpr std::uint8_t droitesCoplanaires = 31;
inline constexpr std::uint8_t vecteursEgaux = 34;
inline constexpr std::uint8_t plansConfondus = 41;
inline constexpr std::uint8_t plansParalleles = 42;
inline constexpr std::uint8_t cerclesConfondus = 46;
inline constexpr std::uint8_t cerclesDansPlan = 47;
inline constexpr std::uint8_t cerclesSurSphere = 48;
inline constexpr std::uint8_t arcsConfondus = 49;
inline constexpr std::uint8_t spheresConfondues = 51;
inline constexpr std::uint8_t troncsConfondus = 52;
inline constexpr std::uint8_t polyedresConfondus = 53;
inline constexpr std::uint8_t polygonesConfondus = 55;
inline constexpr std::uint8_t polygoneInclus = 56;
inline constexpr std::uint8_t transformationsEgales = 59;
inline constexpr std::uint8_t nombresEgaux = 61;
inline constexpr std::uint8_t nombresOrdonnes = 62;
inline constexpr std::uint8_t nombresOrdonnesInverse = 63;
inline constexpr std::uint8_t nombreEntre = 64;
inline constexpr std::uint8_t fonctionsEgales = 65;
inline constexpr std::uint8_t suitesEgales = 66;
inline constexpr std::uint8_t unitesEgales = 67;
inline constexpr std::uint8_t reperesEgaux = 71;
// Kinds 13..21, 32 and 33 are negations: base kind + this offset.
}  // namespace genreTest

// The base kind of a negated kind (13..21, 32, 33), or the kind itself.
std::uint8_t genreDeBase(std::uint8_t genre, bool& negation);
// Whether the kind has a body (those without one leave the result preset).
bool genreAvecCorps(std::uint8_t genre);

// Runs the body of the kind once on the list; negated kinds and kinds 30 and
// 63 as their bases. The result must come preset.
void executeTestElementaire(const TfigureVolfig& f, std::uint8_t genre, const TargumentsTest& a,
                            TresultatTest& r);

// Kind 5's angle rule: the angle from the arc's first end to M turning about
// its normal lies within the arc's angle.
bool angleDansArc(const TfigureVolfig& f, std::uint8_t arc, std::uint8_t m);

}  // namespace volfig
