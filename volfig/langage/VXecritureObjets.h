#pragma once
// The lines a figure text gives one object of a space figure besides its
// sentence: the values of a free object, its keyboard step, how it is drawn
// (the style words), the points of a function defined by values and the
// stored values of a memorised position or view. Each appends its lines to
// the text being written, in the current language; none changes the figure.
#include <cstdint>
#include <string>

#include "volfig/langage/VXredactionTexte.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Constructions of the convex solids and surfaces: filled in a style, and
// the limiting convex of a drawing. The nets of polyhedra (175) are among
// them, as the reader takes them.
bool constructionConvexe(TnumeroConstruction c);

// The free object's values, indentation 3 (sentences 2202, 2203, 2232 by its
// construction); nothing for a construction that has none.
void ecritLigneObjetLibre(const TfigureVolfig& f, std::uint8_t n, TredactionTexte& redaction);
// Sentence 2225 when the free object's keyboard step, its loop option or its
// lock on the step is not the default of its construction.
void ecritLignePasClavier(const TfigureVolfig& f, std::uint8_t n, TredactionTexte& redaction);
// The style words of object n joined by ", ": what its style changes from
// the one sentence 2204 starts from when it is read back. Empty when
// nothing differs.
std::string motsStyleObjet(const TfigureVolfig& f, std::uint8_t n);
// Sentence 2204 with those words (indentation 0 for o, ox, oy, oz, else 3);
// nothing when there are none.
void ecritLigneStyle(const TfigureVolfig& f, std::uint8_t n, TredactionTexte& redaction);
// The points of a function defined by values in lines of sentence 2218,
// indentation 2; nothing without points.
void ecritLignesValeurs(const TfigureVolfig& f, std::uint8_t n, TredactionTexte& redaction);
// The values of a memorised position or view (constructions 66, 149) in
// lines of sentence 2223, indentation 3; nothing for other constructions.
void ecritParametresCommande(const TfigureVolfig& f, std::uint8_t n, TredactionTexte& redaction);

}  // namespace volfig
