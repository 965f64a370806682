#pragma once
// The expression compiler: a formula of the figure language becomes a register
// program of the calculation machine (Machine). The front half codes the
// function names, replaces the names of objects and variables by capital
// letters and makes implicit products explicit; the back half splits the
// letter text at its operator of lowest precedence, types every operation,
// emits one instruction per operation, merges repeated instructions, folds
// constant parts and writes the program bytes (head as EnteteProgramme).
//
// Limits of one expression, each refused instead of cut: a sub-expression of
// at most 80 characters (547), 40 instructions, registers up to 180 and a
// program within the machine's 200-byte code area (545).
#include <array>
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXexpressionCompilee.h"
#include "flatfig/modele/FXobjet.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Process-wide settings of the compiler.
extern bool typageStrict;                               // a result kind other than expected is an error
extern bool modeEquationDroite;                         // first degree in the variables only (594)
extern TnumeroConstruction constructionSuiteEnCours;    // 102, 103, 189, 190 while a sequence compiles
extern char nomSuiteEnCours;                            // that sequence's one-letter name

// Registers a value of the kind takes: 2 for point, vector and complex, 1 for
// real and relation, 0 for the callable kinds.
int tailleGenre(TgenreObjet genre);

// Compiles `texteExpression` of a record whose variables, expected kind, text
// and checking mode are set. `erreur` (0 on entry) gets warnings up to 516 and
// goes on; above 516 it stops and the record is not usable. With
// formeAffichage the letter form left in the text is meant for display.
void compileExpressionObjet(const TfigureFlatfig& f, TexpressionCompilee& e, bool formeAffichage,
                            TnumeroPhrase& erreur);

// Front half, exposed for the services that prepare a text again.
void remplaceNomsParLettres(const TfigureFlatfig& f, TexpressionCompilee& e, TnumeroPhrase& erreur);
// Two letters side by side that both name points become dist(A,B).
void pointsEnDistance(const TexpressionCompilee& e, Chaine255& texte);
// Parentheses (646), implicit products, vectors written vec(U) (568) and
// two-point vectors (code 31).
void prepareTexteExpression(const TfigureFlatfig& f, TexpressionCompilee& e, TnumeroPhrase& erreur);

// Back half: compiles the prepared letter text of the record.
void compileTexteLettres(const TfigureFlatfig& f, TexpressionCompilee& e, TnumeroPhrase& erreur);

// Forms of a piece of letter text, by the first test that applies.
enum class TformeExpression : std::uint8_t {
    malformee,
    virgule,
    operation,
    unaire,
    fonction,           // one argument: function code, function or sequence letter
    deuxArguments,      // min, max, Anp, Cnp, dist, vec of two points, function of 2 variables
    troisArguments,     // function of 3 variables
    appelComplexe,      // function of C into C
    suiteComplexe,      // complex sequence
    parenthese,
    nom,
    nombre,
};

inline constexpr std::uint8_t symboleMalforme = '#';

struct TclasseExpression {
    TformeExpression forme = TformeExpression::malformee;
    std::uint8_t symbole = symboleMalforme;
    std::size_t position = 0;  // of the operator, 0-based
    double valeur = 0;         // of a number
};
TclasseExpression classeExpression(const TexpressionCompilee& e, std::string_view texte);

}  // namespace flatfig
