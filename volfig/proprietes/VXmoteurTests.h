#pragma once
// The engine of the property tests of a space figure: an argument text is
// resolved for a test kind into an argument list, and the elementary test
// of the kind runs once on the figure as it stands, or in trial mode also
// in up to 50 random placements of the figure's free objects, the figure
// being pushed on the copy stack first and restored afterwards. Runners
// reduce the outcome to an answer 0 (holds), 1 (does not hold) or 2..4 for
// the test phrases. Also whether an object's value changes when the free
// objects move, and whether it has a free ancestor.
#include <array>
#include <cstdint>
#include <string_view>

#include "commun/GenreObjet.h"
#include "volfig/proprietes/VXdemandeTest.h"

namespace volfig {

// Answers of the runners.
inline constexpr std::uint8_t testeVrai = 0;
inline constexpr std::uint8_t testeFaux = 1;
inline constexpr std::uint8_t testeIndetermine = 2;     // values-only test that met an undefined object
inline constexpr std::uint8_t testePremierIndefini = 2;  // the first compared object undefined
inline constexpr std::uint8_t testeSecondIndefini = 3;
inline constexpr std::uint8_t testeParametreInutilisable = 4;
// Samples the equality of two functions takes.
inline constexpr int echantillonsEgaliteFonctions = 100;
inline constexpr int echantillonsMax = 500;

// Resolves the text for the kind; false when it is not acceptable (more
// than 10 items or 20 entries, a name of no object or of another kind, the
// wrong count, a literal sample count outside 1..500). An undefined object
// is accepted.
bool lisArgumentsTest(const TfigureVolfig& f, std::uint8_t genre, std::string_view texte, TargumentsTest& a);
// Once, on the figure as it stands.
void testeImmediat(const TdemandeTest& demande, TresultatTest& resultat);
// As it stands, then in random trials; the figure is restored and its
// drawing rebuilt (a window request).
void testeAvecEssais(const TdemandeTest& demande, TresultatTest& resultat);
// The argument position named most often, the first on a tie.
std::uint8_t positionArgumentIndefini(const std::array<std::uint8_t, 11>& compteurs);

std::uint8_t testeEgaliteParGenre(TfigureVolfig& f, std::string_view texte, commun::TgenreObjet genre, int tolerance,
                                  bool immediat);
std::uint8_t testePointSurObjet(TfigureVolfig& f, std::string_view texte, commun::TgenreObjet genre, int tolerance,
                                bool immediat);
std::uint8_t testeProprieteDirecte(TfigureVolfig& f, std::string_view texte, std::uint8_t genreTest, int tolerance,
                                   bool immediat);
std::uint8_t testeComparaisonNombres(TfigureVolfig& f, std::string_view texte, std::uint8_t genreTest, bool immediat);
// Variant 1: the value changes in random trials; 2: the object or one it
// depends on, at any depth, is free. 0 when it holds, else 1.
std::uint8_t testeVariabilite(TfigureVolfig& f, std::string_view nom, int variante);

// The test kind of the equality of two objects of that kind; 0 for none.
std::uint8_t genreTestEgalite(commun::TgenreObjet genre);

}  // namespace volfig
