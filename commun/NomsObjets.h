#pragma once
// The rules of object names that both engines share: the length, the first
// character, the characters allowed after it by kind, the reserved words no
// name of a kind read in formulas may hold, and the key names of command
// objects. Each engine passes its own description (which kinds each rule
// concerns, which words name the special keys); the engine's unit sets the
// message arguments from what these answer.
#include <cstdint>
#include <span>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/GenreObjet.h"

namespace commun {

// An object name holds 1..4 characters; readers keep 10 of what they get, so
// a longer text still reaches the length check.
inline constexpr std::size_t longueurMaxNomObjet = 4;
inline constexpr std::size_t longueurLueNomObjet = 10;

inline constexpr TnumeroPhrase erreurLongueurNom = 621;
inline constexpr TnumeroPhrase erreurPremierCaractere = 622;
inline constexpr TnumeroPhrase erreurNomXY = 623;
inline constexpr TnumeroPhrase erreurDeuxiemeCaractere = 624;
inline constexpr TnumeroPhrase erreurTroisiemeCaractere = 625;
inline constexpr TnumeroPhrase erreurQuatriemeCaractere = 626;
inline constexpr TnumeroPhrase erreurMotReserve = 628;
inline constexpr TnumeroPhrase erreurNomSuiteCommun = 579;

// Which kinds each rule concerns, for one engine.
struct TreglesNomsObjets {
    // Second character a digit or a quote mark (names written side by side: AB).
    std::span<const TgenreObjet> secondSansLettre;
    // Second character a digit or a letter (functions: no quote mark).
    std::span<const TgenreObjet> secondSansApostrophe;
    // Third and fourth characters digits only (any other kind: digit or letter).
    std::span<const TgenreObjet> suiteChiffres;
    // One character, and not "n".
    std::span<const TgenreObjet> suites;
    // Names read in formulas: no reserved word inside.
    std::span<const TgenreObjet> sansMotReserve;
    // The names x and y are refused.
    std::span<const TgenreObjet> sansXY;
};

// The error of a new name for that kind, 0 when it is accepted (the name is
// cut to 10 characters first). For 628, `motTrouve` is the reserved word.
TnumeroPhrase erreurNomObjet(const TreglesNomsObjets& regles, TgenreObjet genre, std::string_view nom,
                             std::string_view& motTrouve);
// The first reserved word, in the order of the list, that the upper-cased
// name holds; empty when none.
std::string_view motReserveDansNomCommun(std::string_view nom);
// The name quotes itself as "#1" in the message of that error.
inline bool erreurNomCiteNom(TnumeroPhrase erreur) {
    return erreur == erreurDeuxiemeCaractere || erreur == erreurTroisiemeCaractere ||
           erreur == erreurQuatriemeCaractere || erreur == erreurMotReserve;
}

// Takes one point name off the front of the text, blanks and commas before
// it skipped: a letter and up to three digits or quote marks. An empty text
// gives an empty name; 622 (nothing taken) when it does not start with a letter.
Chaine10 lisNomPointCommun(Chaine255& texte, TnumeroPhrase& erreur);

// Key codes of command objects besides a digit or a capital letter (its code).
inline constexpr std::uint8_t toucheEspace = 32;
inline constexpr std::uint8_t toucheAucune = 255;
inline constexpr std::uint8_t toucheInvalide = 0;
inline constexpr std::uint8_t decalageToucheCtrl = 64;  // Ctrl-A is 'A' + 64

// A key named by a word of the current language.
struct TmotTouche {
    std::string_view mot;
    std::uint8_t code;
};
// The key code of a name (cut to 10 characters, compared in capitals): one of
// the words, a single digit or letter, or "CTRL-" and a letter other than B
// and M; toucheInvalide otherwise.
std::uint8_t codeToucheCommun(std::string_view nom, std::span<const TmotTouche> mots);

}  // namespace commun
