#pragma once
// The French space catalogue: its sentence templates, keywords, marks of the
// list of objects and header phrases, and its interface texts.
#include <span>

#include "commun/ChaineCourte.h"
#include "volfig/catalogues/VXtablePhrases.h"

namespace volfig {

// Every row, in increasing number.
std::span<const EntreePhrase> tableFrancaise();

// The catalogue as the common lookup reads it; a number it lacks is the plane
// library's.
extern const CataloguePhrases catalogueFrancais;

// Text of n in French; the plane library's French text for a number the
// catalogue lacks.
void phraseDeNumeroFrancais(TnumeroPhrase numero, commun::Chaine255& texte);

}  // namespace volfig
