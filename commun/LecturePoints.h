#pragma once
// The two texts of a function defined by values, as both engines read them:
// the list of points "(x1,y1) (x2,y2), ..." that adds points, and the list of
// abscissas and intervals "a, b..c, -inf..d, e..+inf" whose points go. How a
// value is read (a plain number, or a formula in a living figure) and what
// receives the points stay each engine's own, passed in.
#include <functional>
#include <string>
#include <string_view>

#include "commun/BaseType.h"

namespace commun {

// Reads one coordinate or bound; false when it does not convert.
using TlectureValeur = std::function<bool(std::string_view texte, double& valeur)>;

// Each "(x, y)" group in turn, blanks and commas between groups skipped, its
// two values split at its comma outside parentheses and read, then handed to
// `ajoute` (false: the table is full). Stops at the first error: 547 for a
// group that is not "(...)" or has no comma, 523 for "()", 608 for a value
// that does not read (the group's text then in groupeFautif), 519 when
// `ajoute` refuses. Does nothing once erreur holds a stopping error (above 516).
void lisGroupesPoints(std::string_view texte, const TlectureValeur& lis,
                      const std::function<bool(double x, double y)>& ajoute, TnumeroPhrase& erreur,
                      std::string& groupeFautif);

// Evaluates a bound; answers its error phrase (0 when it evaluates).
using TevaluationBorne = std::function<TnumeroPhrase(std::string_view texte, double& valeur)>;

// Spaces removed, "-inf" and "+inf" written as the first and last abscissas,
// the text cut at its commas outside parentheses; each item "a..b" (or
// "a...b") or "a" alone ([a, a]) is evaluated and handed to `efface`. The
// first item that does not evaluate stops the work with its error in erreur.
void lisIntervallesPoints(std::string_view texte, double premiereAbscisse, double derniereAbscisse,
                          const TevaluationBorne& evalue, const std::function<void(double a, double b)>& efface,
                          TnumeroPhrase& erreur);

}  // namespace commun
