#pragma once
// Every object of a space figure told back as one sentence of the figure
// language, in the current language: the plain sentence a figure text holds,
// the description in math-writing notation shown in the lists of objects,
// and the parameter list that fills the command dialog's fields.
//
// A sentence is built in two steps: the argument text of the object (items
// separated by ";", one per placeholder "#1", "#2"... of the template, the
// object's own name last), then the filling of the template. While the
// argument text is built, a ";" that belongs to an item (the ";s:" and ";f:"
// lists of a formula, a display's text) is held as the byte 255.
//
// Objects made by a prototype: the prototype's numbered template filled from
// its argument map (the record in the table of the figure's owner); their
// sentence is empty when that record is gone.
#include <cstddef>
#include <string>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "volfig/langage/VXformulesStockees.h"

namespace volfig {

struct TfigureVolfig;
using commun::TnumeroPhrase;

// Longest argument text or sentence.
inline constexpr std::size_t longueurMaxPhraseObjet = 255;
// Phrase "en boucle", added to the description of a free number driven in a loop.
inline constexpr TnumeroPhrase phraseEnBoucle = 2492;

// CR LF followed by the plain sentence of object n, at most 255 characters
// in all.
void texteDefinitionObjet(const TfigureVolfig& f, int n, commun::Chaine255& texte);
// The plain sentence of object n without the leading CR LF.
void texteDefinitionObjetSansSaut(const TfigureVolfig& f, int n, commun::Chaine255& texte);

// The math-text description of object n (no length limit): a built-in with
// its names in formula notation; an object protected with a limited reminder
// by its name and kind alone; any other by its filled template, " (en
// boucle)" added for a free number driven in a loop. Bytes 255 are ";"
// again, and a text past 100 characters is broken into lines.
void texteDescriptionObjet(const TfigureVolfig& f, int n, std::string& texte);
// The description preceded by "xx " when n is undefined and followed by
// " (*)" when n is a locked free object.
void texteDescriptionMarque(const TfigureVolfig& f, int n, std::string& texte);

// The parameter list of object n, which fills the command dialog's fields:
// the plain argument text without brackets and without the intersection
// digit, cut to `longueurMax`; for a built-in object its whole sentence.
void parametresConstruction(const TfigureVolfig& f, int n, std::size_t longueurMax, std::string& texte);

// The argument text of object n in one of the three forms (plain: neither
// flag; math text; parameter list), cut to `longueurMax`. For a built-in
// object the plain and parameter-list forms are its whole sentence.
// `enBoucle` answers whether n is a free integer or real driven in a loop
// (math-text form only).
void texteArgumentsObjet(const TfigureVolfig& f, int n, std::size_t longueurMax, bool formeMath,
                         bool listeParametres, std::string& texte, bool& enBoucle);

// The plain filling of a template (see remplitModeleSimple), cut to 255 characters.
commun::Chaine255 remplitPhraseSimple(std::string_view modele, std::string_view arguments);

// phraseAvecArguments of the phrase, followed when `enBoucle` by " (",
// phrase 2492 and ")".
std::string phraseRemplieEnBoucle(TnumeroPhrase numero, std::string_view arguments, bool enBoucle);

// Breaks a math text into lines: before a blank outside parentheses once
// more than 77 visible columns are used, CR and one blank inserted. The
// ";s:"/";f:" lists up to their closing backslash and the backslashes count
// no column.
void coupeLignesTexteMath(std::string& texte);

// The names of the two intersection points of object n (construction 11 or
// 13) one after the other, the one whose status bit 4 is set first ('MN');
// n's name alone when it has no partner. At most 10 characters.
commun::Chaine10 nomPaireIntersection(const TfigureVolfig& f, int n);

// The sentence of built-in object n (1..13) with its names filled: plain, or
// with the names in formula notation. Empty for any other n.
std::string phraseObjetDeBase(int n, bool formeMath);

}  // namespace volfig
