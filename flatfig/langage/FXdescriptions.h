#pragma once
// Objects put back into words: the defining sentence of an object (its line of
// the figure text, in the current language), the description the windows show
// (in the math-writing notation, with the protection state or the marks of the
// lists), and the parameter list both are filled from, rebuilt from the
// figure record: parents, stored formulas and status bits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/BaseType.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Counted characters after which a description line is broken.
extern std::uint8_t largeurLigneDescription;
// Added to the template phrase of the sentence being made; the parameter
// builder sets it for one construction and every sentence resets it to 0.
extern std::uint8_t decalagePhraseDefinition;

// Capacity of a sentence's parameter list.
inline constexpr std::size_t capaciteParametresPhrase = 255;

// The template phrase of object a: its construction's sentence, the one with a
// length unit when the object has one, plus decalagePhraseDefinition.
TnumeroPhrase phraseModeleObjet(const TfigureFlatfig& f, int a);

// Fills "#1", "#2", ... of a template from a ";"-separated parameter text; when
// the working text holds a single "#" left, it takes all the remaining
// parameters.
void remplitParametresModele(std::string_view modele, std::string_view parametres, std::string& texte);

// The parameter list of object a, cut to `capacite`. Plain form: names as
// written, formulas as stored. Math form: each name and formula between
// backslashes in the math-writing notation, ";" inside a formula written as
// the byte 255; `enBoucle` tells a free variable of an interval run in a loop.
// Dialog form: what prefills the fields of a command dialog. For the built-in
// objects 1..8 the plain and dialog forms are their whole sentence.
void construitParametres(const TfigureFlatfig& f, int a, std::string& texte, bool& enBoucle, bool formeDialogue,
                         bool formeMath, std::size_t capacite);
void parametresConstruction(const TfigureFlatfig& f, int a, std::string& texte, std::size_t capacite);

// The formula of a function of `variables` variables stored as code entry d
// (its variable letters first), of a sequence named by object a, and of a
// relation in X and Y, in plain or math form.
void texteFonctionDepuisCode(const TfigureFlatfig& f, int d, int variables, bool theta, bool formeMath,
                             std::string& texte);
void texteSuiteDepuisCode(const TfigureFlatfig& f, int a, int d, int lettres, bool formeDialogue, bool formeMath,
                          std::string& texte);
void texteEquationDepuisCode(const TfigureFlatfig& f, int d, bool formeMath, std::string& texte);

// The defining sentence of user object a, preceded by CR LF, as the figure
// text holds it; the same without the line break, for any object.
void texteDefinitionObjet(const TfigureFlatfig& f, int a, std::string& texte);
void texteDefinitionObjetSansSaut(const TfigureFlatfig& f, int a, std::string& texte);

// The description of object a in the math-writing notation; followed by its
// protection state; marked for lists ("xx " undefined, " (*)" forbidden to drive).
void texteDescriptionObjet(const TfigureFlatfig& f, int a, std::string& texte);
void texteDescriptionEtEtat(const TfigureFlatfig& f, int a, std::string& texte);
void texteDescriptionMarque(const TfigureFlatfig& f, int a, std::string& texte);

// Breaks a description into lines of about largeurLigneDescription counted
// characters, before blanks outside parentheses, with "\r ".
void coupeLignesDescription(std::string& texte);


}  // namespace flatfig
