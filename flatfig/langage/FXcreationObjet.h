#pragma once
// Object creation applied to a figure: a creation request is analysed
// (FXdefinitionObjet), its entry placed with its values, parents, name,
// function record, work cells and compiled formulas appended to the figure's
// pools (FXcodesFigure stores the formulas), the order of the objects checked
// and restored, and the new or redefined object evaluated (FXcalculObjet).
// It sits in the language layer because it drives the analysis and the code
// store; the request record and the pool marks are in the model (FXcreObj).
//
// A creation that fails leaves the figure as it was: a new object gives back
// every pool slice it appended, a redefinition gets the old object back, and
// a definition that would make the order impossible is refused before
// anything is placed.
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXcreObj.h"

namespace flatfig {

using namespace commun;

// Warnings are reported (on at load; the property tests switch it off around
// their scratch creations).
extern bool avertissementsAffiches;
// Set by the intersection-point family for the single creation that follows:
// the point made is the first of the two.
extern bool premierPointChoisi;

// A figure-text line, a prototype call or a test: `code` holds the
// construction in its low byte and the prototype index in its high byte.
// True when the creation succeeded (warnings count as success). The name
// written and the two flags of the request are handed back.
bool creeObjetDepuisTexte(TfigureFlatfig& f, std::string_view definition, std::uint8_t mode, std::uint16_t code,
                          std::uint8_t& drapeauReserve, std::uint8_t& avertissementAccepte, Chaine10& nom);
// A command dialog (mode 4): the construction is the figure's current command,
// or the result of the dialog's prototype. True when the object was made and
// every name of the figure is still valid. On failure the dialog's field to
// blame is the one being read, when none was named yet, and a missing length
// unit (596) shows the dialog's unit field; the caller rolls the figure back.
bool creeObjetDepuisDialogue(TfigureFlatfig& f, std::string_view definition);
// Fills the request's entry template and creates by family: two intersection
// points, several free points, or a single object.
void creeObjetParFamille(TfigureFlatfig& f, TdemandeCreation& d);
// The single creation; answers the phrase met (0, a warning or an error).
// Warnings below 516 are cleared to 0 in the request once handled.
TnumeroPhrase creeUnObjet(TfigureFlatfig& f, TdemandeCreation& d);
// Checks the commands and loci that use object a after its redefinition:
// 530, 538 or 637 with "#1" (and "#2") set; 0 when nothing objects.
TnumeroPhrase verifieCommandesApresRedefinition(const TfigureFlatfig& f, int a);
// After line a was redefined by another construction than the graduated
// line: 527 ("#1" a, "#2" the object) when a later object needs a to carry
// a frame (a point on it by abscissa, an abscissa on it, or a prototype
// object whose given line must have one); 0 otherwise.
TnumeroPhrase verifieDroitesReperees(const TfigureFlatfig& f, int a);
// Checks the names of every user object: the name rules of its kind, a
// sequence's first letter that begins another longer name (560), a bound
// letter that is also the one-letter name of the object or of what it
// depends on (631), two objects of one written name (522). The first problem
// is shown and answered; 0 when all is well.
TnumeroPhrase verifieNomsObjets(const TfigureFlatfig& f);
// Reports a creation problem: an error above 516 through the error reporter;
// a warning asks whether to keep the invalid object when the figure allows
// them (No gives 518), else is refused with 518.
void signaleProblemeCreation(TnumeroPhrase& erreur, const Chaine80& nom, bool nonValidesPermis);

}  // namespace flatfig
