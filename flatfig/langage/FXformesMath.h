#pragma once
// Math-writing forms of definitions: the fields of a command dialog rewritten
// as math text (a formula between backslashes, ";s:" and the names shown as
// subscripted object names, ";f:" and the names of functions), and a stored
// formula of an object given back from the code store, in math text or in its
// plain written form with the current object names.
//
// The field rewriters leave the phrase number of a failure in the caller's
// error word (cleared first) and the field as typed; on success the field is
// replaced by its math text, cut to `longueurMax`.
#include <cstddef>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// vec(NAME) becomes \vec(NAME);s:NAME\. 568 for any other text, or the error
// of the name check when NAME is no valid vector name.
void texteMathVecteur(Chaine255& texte, std::size_t longueurMax, TnumeroPhrase& erreur);

// Groups (point, formula) separated by blanks or commas: each becomes
// " (\P;s:P\," + the formula's math text + ")". 523 for an empty field or
// group, 547 for a group without its brackets or its comma.
void texteMathPointsPonderes(const TfigureFlatfig& f, Chaine255& texte, std::size_t longueurMax,
                             TnumeroPhrase& erreur);
// The same with a real number object in place of the point.
void texteMathCouplesVariables(const TfigureFlatfig& f, Chaine255& texte, std::size_t longueurMax,
                               TnumeroPhrase& erreur);

// Items separated by blanks or by commas outside brackets: a point becomes
// " \P;s:P\", anything else " " + its formula's math text. 523 when empty.
void texteMathListePointsEtExpressions(const TfigureFlatfig& f, Chaine255& texte, std::size_t longueurMax,
                                       TnumeroPhrase& erreur);
// The same items, every one a formula.
void texteMathListeExpressions(const TfigureFlatfig& f, Chaine255& texte, std::size_t longueurMax,
                               TnumeroPhrase& erreur);

// The formula of code-directory entry d (a formula without dummy variables:
// its capital letters stand for the objects its program reads) written with
// the object names: in math text when `formeMath` (the byte 255 in place of
// the ";" of ";s:" and ";f:", two points written together shown as their
// distance, a sequence name followed by "_"), else in plain written form.
// Cannot fail; an entry outside the directory or the code text gives an empty text.
void texteDefinitionMathObjet(const TfigureFlatfig& f, int d, bool formeMath, Chaine255& resultat);

}  // namespace flatfig
