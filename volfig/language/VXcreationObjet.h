#pragma once
// Creation and redefinition of the objects of a space figure. Every object
// comes into being, or gets a new definition, through one creation request
// (VXdemandeCreation.h): a figure-text sentence, a prototype call, the
// property tests or the command dialog fill it, the definition compile
// (VXcompilationDefinition.h) reads its arguments, and this unit stores the
// result in the figure's pools, places the entry, checks that a redefined
// object still suits every object and command that relies on it, restores
// the dependency order, recomputes and reports the outcome.
#include <cstdint>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "volfig/language/VXdemandeCreation.h"

namespace volfig {

struct TfigureVolfig;

// Creations are reported (set at load; the property tests clear it while
// they make their scratch objects silently).
extern bool signalerCreations;
// The intersection point made next is the first of the two (status bit 4).
extern bool choixPointIntersection;

// A figure-text sentence or a program call: `construction` holds the
// construction in its low byte and the prototype number (0 for none) in its
// high byte. True when the object was made (an object that cannot be
// computed counts as made); its short name and the created-invalid flag are
// handed back.
bool creeObjetDepuisTexte(TfigureVolfig& f, std::string_view texte, std::uint8_t mode, std::uint8_t& creeNonValide,
                          flatfig::Chaine10& nom, std::uint16_t construction);

// The command dialog's request (mode 4): the construction is the figure's
// current command or the result of the dialog's prototype. True on success.
bool executeDemandeDialogue(TfigureVolfig& f, std::string_view texte);

}  // namespace volfig
