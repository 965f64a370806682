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
#include "volfig/langage/VXinscriptionObjet.h"
#include "volfig/langage/VXverificationsCreation.h"
#include "volfig/langage/VXdemandeCreation.h"

namespace volfig {

struct TfigureVolfig;

// The command of a request that sets the keyboard step of a free object.
inline constexpr std::uint16_t commandePilotageClavier = 115;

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
                          commun::Chaine10& nom, std::uint16_t construction);

// The command dialog's request (mode 4): the construction is the figure's
// current command or the result of the dialog's prototype. True on success.
bool executeDemandeDialogue(TfigureVolfig& f, std::string_view texte);

// The request's template prepared (initialiseEntreeObjet, with the figure's
// style code in the dialog), then the request made by its family: the
// intersection points (11, 13, 202), the lists of images (24..29, 105, 136,
// 137, 139, 140, 192), the keyboard step (115) or one object.
void creeObjetSelonConstruction(TfigureVolfig& f, TdemandeCreation& d);

// One object created or redefined: compiled, placed, checked, put back in
// dependency order, computed and reported. Answers the error word before
// the reasons below 516 are cleared from the request; the request's error
// word is 0 on success. A refused request leaves the figure exactly as it
// was (every pool, slot and counter).
TnumeroPhrase creeOuRedefinitObjet(TfigureVolfig& f, TdemandeCreation& d);

// Reports the outcome of a creation (nothing for 0 or while
// signalerCreations is clear). A reason below 517 (the object would not be
// computable) asks whether to keep it when `demander` is set (Yes: the
// error word becomes 0, No: 518), else shows a stop box and makes it 518;
// 518 shows nothing; any other error is shown by its phrase.
void signaleResultatCreation(TnumeroPhrase& erreur, const Chaine80& nom, bool demander);

// Two intersection points: "1;" or "2;" before the definition makes the
// first or the second alone; otherwise the last field names one or two
// points, made the first and then the second.
void creePointsIntersection(TfigureVolfig& f, TdemandeCreation& d);
// Images of a list of objects: the last two fields are the objects and
// their images' names, paired one by one (586 when the counts differ,
// nothing made); one object per pair, the first error stopping the list.
void creeImagesListe(TfigureVolfig& f, TdemandeCreation& d);
// Keyboard driving of the free object d.cible from "m;step[;o]": m '1'
// lets + and - change it (then the step must be constant: 612), '0' not;
// o the option bit.
void modifieParametresPilotage(TfigureVolfig& f, TdemandeCreation& d);

}  // namespace volfig
