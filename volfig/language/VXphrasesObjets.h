#pragma once
// Every object of a space figure told back as one sentence of the figure
// language, in the current language: the plain sentence a figure text holds,
// the description in math-writing notation shown in the lists of objects,
// and the parameter list that fills the command dialog's fields.
#include "commun/ChaineCourte.h"

namespace volfig {

struct TfigureVolfig;

// CR LF followed by the plain sentence of object n, at most 255 characters
// in all.
void texteDefinitionObjet(const TfigureVolfig& f, int n, flatfig::Chaine255& texte);
// The plain sentence of object n without the leading CR LF.
void texteDefinitionObjetSansSaut(const TfigureVolfig& f, int n, flatfig::Chaine255& texte);

}  // namespace volfig
