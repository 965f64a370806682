#pragma once
// The formula compiler of the space engine: a formula of the figure language
// (a real '2*a+1', a vector 'vec(u)+vec(A,B)', a condition 'a<b et b<c', the
// body of a function 'x;sin(x)') becomes a program of the calculation
// machine, run by VXexecutionProgramme, with the list of the objects it
// reads. Five stages: function words coded to bytes, names replaced by
// letters, textual pre-passes (squares, two points side by side, implicit
// products, vector names), recursive compilation into the working list of
// instructions, and the common back half (commun/ListeInstructions.h:
// merging, folding, program bytes). Points and vectors take three registers.
// The services built on it (math texts, plane equations, a text evaluated at
// once, val(...) in display texts) are VXservicesFormules. Errors are phrase
// numbers (VXerreurs.h); the compiler shows nothing.
//
// Limits, each refused before anything is written: a piece of formula of
// more than 80 coded characters (547), 26 letters and object registers up to
// 80 (545), 28 constants (549), 40 instructions, registers up to 179 and a
// program of at most 200 bytes, the machine's code area (545).
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "volfig/modele/VXcontexteFormule.h"

namespace volfig {

struct TfigureVolfig;
using TnumeroConstruction = std::uint8_t;
using commun::TnumeroPhrase;

// Module settings, with their start-up values: the result kind must be the
// expected one (set; cleared only while a math text is prepared); plane
// equations must be of the first degree in X, Y, Z (clear); the recurrent
// sequence being defined (construction 102 or 103, else 0) and its
// one-character name.
extern bool controleTypeFormule;
extern bool controleLinearite;
extern TnumeroConstruction suiteEnDefinition;
extern char nomSuiteEnDefinition;

inline constexpr std::size_t longueurMaxMorceau = 80;


// Compiles the formula text of a context whose free variables, expected
// kind and mode are set. The error word (0 on entry) gets the warning 421 and
// goes on, or the first error of 517 and above and stops, the context then
// without a usable program. Afterwards the context's text is the letter form
// decoded back to words, preceded by the letters of the free variables:
// taken after the '²' and 'AB' rewrites when `apresReecritures` is set.
void compileExpressionObjet(const TfigureVolfig& f, TcontexteFormule& c, bool apresReecritures,
                            TnumeroPhrase& erreur);
// The last stage alone, on a text already coded, named and pre-passed. It
// also tells whether the formula measures lengths (utiliseLongueur).
void compileProgramme(const TfigureVolfig& f, TcontexteFormule& c, TnumeroPhrase& erreur);

// Stages 1 to 8 of a compile (compileExpressionObjet without its last
// step); `copie` gets the letter text taken before or after the rewrites,
// still coded, and the context's text is left in its letter form.
void compileAvecCopie(const TfigureVolfig& f, TcontexteFormule& c, bool apresReecritures, Chaine255& copie,
                      TnumeroPhrase& erreur);
// Letters back to names: the free variables as written ('_' after a
// sequence), the objects by their names ('_' after a sequence), i as "i";
// cut at the capacity.
Chaine255 lettresEnNoms(const TfigureVolfig& f, const TcontexteFormule& c, std::string_view lettres);
// The text without its spaces.
void enleveEspaces(Chaine255& t);

}  // namespace volfig
