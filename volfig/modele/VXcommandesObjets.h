#pragma once
// What the command objects of a space figure do to the record itself: the
// command objects of a key, the next free name after a name, the parameters
// of free objects (where they sit among their values), random parameters for
// a list of free objects, and the iterative creation that copies a list of
// objects with some of their references replaced. The window layer runs the
// commands and redraws after them.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "commun/ChaineCourte.h"
#include "commun/OrdreObjets.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Command objects (kind 20) 14..count whose key is `touche`, in number order.
std::vector<std::uint8_t> commandesDeTouche(const TfigureVolfig& f, std::uint8_t touche);

// The first value number of a free object's parameters and their count, by
// its construction: three for 2 and 132, two for 148, 189 and 206, one for
// 1, 3..7, 44, 45, 74 and 75; none for any other.
std::array<int, 2> parametresObjetLibre(TnumeroConstruction c);

// The name after `nom` that no object has (at most 10 characters): the digits
// ending the name are its number (a name without them gets 1), raised by one
// while an object is written so; a vector's names are looked up as "vec(...)".
commun::Chaine80 nomLibreSuivant(const TfigureVolfig& f, std::string_view nom, bool vecteur);

// New random parameters for the parents of command object c, by their
// construction; every parent joins `ensemble`. False, nothing written, when
// the bounds of a free integer lie beyond ±30000.
bool tireParametresAleatoires(TfigureVolfig& f, std::uint8_t c, TensembleObjets& ensemble);

// Iterative creation by command object c (construction 61): its first k
// parents (k kept in its work-cell field) are copied, each copy's references
// to the objects to replace and to the objects already copied substituted,
// named after the original, computed; the command's own list then names the
// new generation and the objects are put back in dependency order. False,
// the figure as it was, in trace mode, when a pool, the object table (250),
// the solid table or another side table lacks room, or when the command's
// lists are damaged. `nouveauxNumeros` receives each old object number's
// new one (the order may move the command and what lists it).
bool reproduitObjets(TfigureVolfig& f, std::uint8_t c, commun::TrenumerotationObjets& nouveauxNumeros);

}  // namespace volfig
