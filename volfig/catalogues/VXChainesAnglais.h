#pragma once
// The English space catalogue: its sentence templates, keywords, marks of the
// list of objects and header phrases, and its interface texts.
#include <span>

#include "commun/ChaineCourte.h"
#include "volfig/catalogues/VXtablePhrases.h"

namespace volfig {

// Every row, in increasing number.
std::span<const EntreePhrase> tableAnglaise();

// The catalogue as the common lookup reads it; a number it lacks is the plane
// library's.
extern const CataloguePhrases catalogueAnglais;

// Text of n in English; the plane library's English text for a number the
// catalogue lacks.
void phraseDeNumeroAnglais(TnumeroPhrase numero, commun::Chaine255& texte);

}  // namespace volfig
