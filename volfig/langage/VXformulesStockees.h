#pragma once
// The stored formulas of a space object read back as text with the names of
// the objects they refer to: a function of one to three variables, the
// recurrence of a sequence and the equation of a plane, plain or in the
// math-writing notation ("\formula;s:scalars;f:functions\", the ";" held as
// byte 255).
//
// A stored text writes every object it refers to as one capital letter, in
// the order of the objects listed by its program's head, after the letters
// reserved for its own variables: "A".."C" for the variables of a function
// (whose names are the text's first one to three characters), "A" for the
// index n of a sequence and "B", "C" for its terms of rank n-1 and n-2, "A",
// "B", "C" for X, Y, Z in a plane equation.
#include <string>

namespace volfig {

struct TfigureVolfig;

// The text of directory entry e as stored, its letters kept; empty for an
// entry outside the directory.
std::string texteStocke(const TfigureVolfig& f, int e);
// The function of `variables` (1..3) variables stored in directory entry e,
// ending with ";".
std::string texteFonctionStockee(const TfigureVolfig& f, int e, bool formeMath, int variables);
// The recurrence of sequence n (its second stored argument) as 'u(n)=...;';
// in the parameter list without 'u(n)='.
std::string texteSuiteStockee(const TfigureVolfig& f, int n, bool formeMath, bool listeParametres);
// The plane equation stored in directory entry e, ending with ";".
std::string texteEquationStockee(const TfigureVolfig& f, int e, bool formeMath);

}  // namespace volfig
