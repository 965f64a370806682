#pragma once
// Names of the objects of a space figure, apart from any figure: the rules a
// new name follows for its kind, the reserved words, the kinds that accept
// each other, the vec(NAME) form of vector names, the key names of command
// objects, the kind word shown after a name in messages and the Yes/No
// question asked before a redefinition. Errors go to the caller's error
// word, which nothing here touches once it holds a stop (above 516); what
// the message quotes goes to the reporter's arguments (VXerreurs.h).
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/GenreObjet.h"
#include "commun/NomsObjets.h"

namespace volfig {

using commun::Chaine255;
using commun::Chaine80;
using commun::TgenreObjet;
using commun::TnumeroPhrase;

inline constexpr TnumeroPhrase erreurNomVecteur = 568;  // "Ecrire vec(#1) pour le vecteur #1"
inline constexpr TnumeroPhrase erreurNomTouche = 581;   // "Le nom de la touche est incorrect."
// The key of the hand cursor ("main"), besides the plane engine's keys.
inline constexpr std::uint8_t toucheMain = 227;

// 621 length, 622 first character, 579 sequence, 624..626 second to fourth
// character ("#1" = the name), 628 reserved word ("#1" = the name, "#2" =
// the word).
void verifieNomObjet(TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur);
// True when the upper-cased name holds a reserved word; "#2" := that word.
bool contientMotReserve(std::string_view nom);
// The same kind, or two of cylinder, cone and frustum.
bool genresCompatibles(TgenreObjet a, TgenreObjet b);
// vec(NAME), "vec" in any case, becomes NAME; anything else gives 568 with
// "#1" := the text.
void extraitNomVecteur(Chaine80& texte, TnumeroPhrase& erreur);
// The key code of a key name in the current language: the words for the
// space bar, no key and the hand, a digit or letter, CTRL- and a letter
// other than B and M; 0 when the name is not a key.
std::uint8_t codeTouche(std::string_view nom);
// codeTouche; 581 with "#1" := the name when it is 0.
std::uint8_t lisTouche(std::string_view nom, TnumeroPhrase& erreur);
// Appends " (" + the kind's name + ")", cut to the maximum length.
void ajouteGenreEntreParentheses(Chaine255& texte, std::size_t longueurMax, TgenreObjet genre);
// A task-modal Yes/No box with an empty caption (text cut to 80
// characters), the keyboard focus given back afterwards; true for Yes.
bool questionOuiNon(std::string_view texte);

}  // namespace volfig
