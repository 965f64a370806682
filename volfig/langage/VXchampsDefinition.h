#pragma once
// The fields of the command dialog that hold names, weighted points and
// lists of expressions, turned into their math-writing form before the
// dialog builds the sentence from them: a vector's name as \vec(u);s:u\,
// a point as \A;s:A\, an expression as its stored math text. Each result
// replaces the field, cut to the given length; a refusal leaves the field as
// it was, its phrase in the error word and what it quotes in "#1".
#include <cstddef>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"

namespace volfig {

struct TfigureVolfig;
using commun::Chaine255;
using commun::TnumeroPhrase;

// vec(NAME) (568), NAME a valid vector name.
void baliseNomVecteur(Chaine255& champ, std::size_t longueurMax, TnumeroPhrase& erreur);
// '(A,2) (B,k)': each group " (\A;s:A\,2)".
void baliseListePointsPonderes(const TfigureVolfig& f, Chaine255& champ, std::size_t longueurMax,
                               TnumeroPhrase& erreur);
// Items separated by blanks or commas outside parentheses: a point " \A;s:A\",
// anything else " " and its math text; 523 empty.
void baliseListeNomsEtExpressions(const TfigureVolfig& f, Chaine255& champ, std::size_t longueurMax,
                                  TnumeroPhrase& erreur);
// The same split, every item " " and its math text; 523 empty.
void normaliseListeExpressions(const TfigureVolfig& f, Chaine255& champ, std::size_t longueurMax,
                               TnumeroPhrase& erreur);

}  // namespace volfig
