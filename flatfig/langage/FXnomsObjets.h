#pragma once
// Names of objects: the rules a new name must follow for its kind, the
// reserved words no name of a number, point or function may hold, the vec(NAME)
// form of vector names, the key names of command objects, the kind word shown
// after a name in messages and the yes/no question asked before a redefinition.
// Errors go to the caller's error word; what the message quotes goes to the
// reporter's arguments (FXerreurs.h).
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/NomsObjets.h"
#include "flatfig/modele/FXobjet.h"

namespace flatfig {

using namespace commun;

// Checks a new name for an object of that kind; does nothing when the error
// word already holds an error (above 516). 621 length, 622 first character,
// 623 x or y for a point or line, 579 sequence, 624..626 second to fourth
// character ("#1" = the name), 628 reserved word ("#1" = the name, "#2" = the word).
void verifieNomObjet(TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur);
// True when verifieNomObjet reports nothing.
bool nomObjetValide(TgenreObjet genre, std::string_view nom);
// True when the name, in capitals, holds a reserved word; "#2" := the first
// found, in the order of the list.
bool motReserveDansNom(std::string_view nom);
// vec(NAME) in any letter case becomes NAME; anything else gives 568 with
// "#1" := the text. Nothing when the error word holds an error.
void extraitNomVecteur(Chaine80& texte, TnumeroPhrase& erreur);
// Key code of a key name in the current language; toucheInvalide when none.
std::uint8_t codeTouche(std::string_view nomTouche);
// codeTouche; an invalid name gives 581 with "#1" := the name. Nothing (and
// toucheInvalide) when the error word holds an error.
std::uint8_t lisNomTouche(std::string_view nomTouche, TnumeroPhrase& erreur);
// Appends " (" + the kind's name + ")", cut to the maximum length.
void nomAvecGenre(Chaine255& texte, std::size_t longueurMax, TgenreObjet genre);
// Yes/No box with an empty caption (text cut to 80 characters); true for Yes.
bool questionOuiNon(std::string_view texte);

}  // namespace flatfig
