#pragma once
// Services built on the expression compiler (FXctExpr): a free text compiled
// with its own variables, a text evaluated at once to a real or complex value,
// the math-writing form of a definition, the "val(" constructs of display
// texts, and the equation of a line or inequation of a half-plane as three
// linear coefficients. None reports by itself: each leaves the phrase number
// in the caller's error word and the quoted name in argumentMessage1.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "flatfig/langage/FXctExpr.h"
#include "commun/Machine.h"
#include "flatfig/modele/FXprogrammeFigure.h"

namespace flatfig {

using namespace commun;

// Compiles a text whose optional prefix "abc;" names up to three variables
// (the first of the expected kind, the others real; more than three: 547).
// Any non-zero error word, warnings included, answers no record.
std::unique_ptr<TexpressionCompilee> compileTexteAvecVariables(const TfigureFlatfig& f, std::string_view texte,
                                                               std::uint8_t mode, TnumeroPhrase& erreur,
                                                               TgenreObjet genreAttendu);

// The value of a real or complex expression text; 0 with a non-zero error word
// when it has none (550 when the calculation fails or reads an undefined object).
void valeurExpressionTexte(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                           TnumeroPhrase& erreur, double& valeur);
void valeurComplexeExpressionTexte(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                                   TnumeroPhrase& erreur, double& partieImaginaire, double& partieReelle);

// A figure program ready to run: code, constants, the values of the objects
// read (its error flag set when one is undefined), unit 1 and the imaginary unit.
std::unique_ptr<TprogrammeFigure> creeProgrammeCalcul(const TfigureFlatfig& f, const TexpressionCompilee& e);

// The text of a definition becomes its math-writing form: \formula;s:vars;f:functions\.
// `commandeEnCours` is the construction the menus or a dialog are carrying
// out (145 and 174 read the text as a relation in X and Y). Above 516 the
// text is left as it was.
void texteMathDefinition(const TfigureFlatfig& f, Chaine255& texte, std::size_t capacite, TnumeroPhrase& erreur,
                         TnumeroConstruction commandeEnCours = 0);

// Every val(expression[,decimals]) of a display text becomes the value
// written. Stops at the first malformed construct; `echec` is raised only by
// an evaluation that fails or a number of decimals outside 0..10.
void remplaceValDansTexte(const TfigureFlatfig& f, Chaine255& texte, std::size_t capacite, bool& echec);
// The same constructs in a math-writing text become math-writing forms; inside
// a formula they are only marked with « and ». A ";" of an inserted form is
// written as the byte 255.
void remplaceValDansTexteMath(const TfigureFlatfig& f, Chaine255& texte, std::size_t capacite);
// remplaceValDansTexteMath, then every 255 back to ";".
void remplaceValEtSeparateurs(const TfigureFlatfig& f, Chaine255& texte, std::size_t capacite);

// The equation (construction 145) or inequation (174) written first in
// `definition` (up to its first ";"), compiled into four records: the relation,
// then f(1,0), f(0,1) and f(0,0) of f = left - right, which fix the line
// aX + bY + c = 0. A constant record gives its value at once to valeurs[4],
// [5] and [6] (slots 5, 6 and 7 of a creation request). For 174 the boundary
// (etatPilotageInterdit) and side (etatModeAlternatif) bits of `etat` are set.
void compileEquationDroite(const TfigureFlatfig& f, TnumeroConstruction construction, std::string_view definition,
                           std::uint8_t mode, std::span<TexpressionCompilee, 4> codes, std::span<double> valeurs,
                           std::uint16_t& etat, TnumeroPhrase& erreur);

}  // namespace flatfig
