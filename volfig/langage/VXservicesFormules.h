#pragma once
// Services built on the space formula compiler (VXcompilateurFormules): the
// math-text form of a definition, a plane equation compiled into its
// first-degree function, a free text compiled with its own variables and
// evaluated at once to a real or complex value, and the "val(" constructs of
// display texts. None reports by itself: each leaves the phrase number in
// the caller's error word.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXdialogueCommande.h"
#include "volfig/modele/VXexecutionProgramme.h"

namespace volfig {

struct TfigureVolfig;
using commun::TnumeroPhrase;

// The math-text form of a formula, which the math writer displays:
// a backslash, the formula, [";s:" scalar names], [";f:" function names] and
// a backslash, with names and
// function words written out, '²' as "^2", two points side by side as
// vec(A,B), a sequence's name followed by '_'. A head of up to three letters
// before ';' declares real free variables; a head ';u;' the sequence u with
// its index n. Compiled in mode 4 without the check of the result kind. On
// error (547 also when the form would pass `longueurMax`) the text is left
// as it was.
void texteMathDefinition(const TfigureVolfig& f, Chaine255& texte, std::size_t longueurMax, TnumeroPhrase& erreur);

// A plane equation 'aX+bY+cZ=d' compiled: formula 1 the equation as a
// relation; formulas 2 to 5 the first-degree function f = L-(R) at (1,0,0),
// (0,1,0), (0,0,1) and (0,0,0), each with its value when it is a constant
// (an equation that reads objects is run later).
struct TequationPlanCompilee {
    std::array<TcontexteFormule, 5> formules{};
    std::array<double, 4> valeurs{};
    std::array<bool, 4> valeursConstantes{};
};
// The equation is the definition up to its first ';'. 617 when it is not a
// relation with '=' at its top; 669 when L-(R) is not a real of the first
// degree in X, Y, Z. With a command dialog, once the four points are
// compiled its current field moves on after success, and its field in
// error takes the current one after a failure.
void compileEquationPlan(const TfigureVolfig& f, std::string_view definition, std::uint8_t mode,
                         TequationPlanCompilee& equation, TnumeroPhrase& erreur,
                         TdialogueCommande* dialogue = nullptr);

// A new context compiled from `texte`: an optional head 'xyz;' (the first
// three characters before the first ';') declares real free variables. Null,
// and the context freed, on any non-zero error word (421 included).
std::unique_ptr<TcontexteFormule> compileTexteExpression(const TfigureVolfig& f, std::string_view texte,
                                                         std::uint8_t mode, TnumeroPhrase& erreur,
                                                         TgenreObjet attendu);
// The calculation record of a compiled context: its program loaded, its
// constants, the current values of the objects it reads (the mark set when
// one is not computable), 1 in register 0, i in 81-82. Null when the program
// does not load.
std::unique_ptr<TprogrammeEspace> prepareProgrammeTexte(const TfigureVolfig& f, const TcontexteFormule& c);

// The real value of a text, its spaces removed: the constant, the named
// object's value, or the program's run. 550 when a named object is not
// computable or the run fails; 0 on any error.
double valeurExpressionTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                             TnumeroPhrase& erreur);
// The same for a complex value (a real gives imaginary part 0).
void valeurComplexeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                         double& reel, double& imaginaire);

// Replaces every 'val(expression)' and 'val(expression,digits)' by the value
// written with 0..10 decimals (0 without digits). A val() that cannot be
// replaced (missing ')', empty, misplaced comma) stops the work; one whose
// value fails sets `echec` and stops too; the rest of the text is left as it
// is. The text never grows past `longueurMax` (at most 255).
void remplaceValDansTexte(const TfigureVolfig& f, Chaine255& texte, std::size_t longueurMax, bool& echec);

// The val() parts of a display text prepared for writing: a val() inside a
// formula (after an odd number of backslashes) becomes a protected zone
// between the bytes 171 and 187; elsewhere the digits part and then the
// expression part of 'val(expression,digits)' are each replaced by their math
// text with every ';' made byte 255, a part that does not compile left as it
// was; a val() without digits keeps its expression. A missing ')', empty
// parentheses or a misplaced comma stop the work. The text never grows past
// `longueurMax`: a replacement that does not fit is not made.
void remplaceValGuillemets(const TfigureVolfig& f, Chaine255& texte, std::size_t longueurMax);
// The same, then every byte 255 back into ';'.
void remplaceValEtSeparateurs(const TfigureVolfig& f, Chaine255& texte, std::size_t longueurMax);

}  // namespace volfig
