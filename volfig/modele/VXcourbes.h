#pragma once
// Sampled curves: the curve X = x(t), Y = y(t), Z = z(t) of a parameter in a
// frame (construction 23) and the curve Y = f(X) in a plane (131). Their
// formulas are evaluated at N evenly spaced parameters; the points that can
// be computed and lie within the figure's bounds are stored in the curve's
// work cells (VXechantillons.h), each joined to the previous one unless a
// gap or a sharp turn between them starts a new run. A failure is data: the
// curve's undefined flag and error phrase.
#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

inline constexpr TnumeroPhrase phrasePointsAlignes = 419;            // "Les points sont alignes."
inline constexpr TnumeroPhrase phraseBornesIncorrectes = 449;        // "Bornes incorrectes."
inline constexpr TnumeroPhrase phraseNombrePointsCourbe = 541;       // "Nombre de points incorrect"

// The row of constructions 23 and 131: only while the curve is shown (a
// hidden curve keeps its points and values), formula 1 -> value 3 (t0),
// formula 2 -> value 4 (t1), formula 3 -> value 1 (N), then the sampling.
void calculeCourbe(TfigureVolfig& f, std::uint8_t n);

// Samples curve n from its values 1 (N), 3 (t0) and 4 (t1): value 2 gets
// the number of stored points; none makes the curve undefined without a
// phrase. N not an integer in 2..1000 (or beyond the curve's work cells):
// 541; |t1 - t0| < 1e-10: 449; the plane of a curve Y = f(X) through three
// aligned points: 419.
void echantillonneCourbe(TfigureVolfig& f, std::uint8_t n);

// One formula of a curve, ready to be evaluated at each parameter: a
// constant formula gives the curve's stored value, the parameter alone
// gives the parameter, any other runs its code entry.
struct TcontexteFormuleCourbe {
    enum class Tforme : std::uint8_t { constante, parametre, programme };
    Tforme forme = Tforme::constante;
    double valeur = 0;  // a constant formula's value
    int entree = 0;     // the code directory entry run
};

// The context of code entry `entree` of curve n, whose constant value is
// the curve's value `indexValeur`.
void prepareContexteFormule(const TfigureVolfig& f, std::uint8_t n, int indexValeur, int entree,
                            TcontexteFormuleCourbe& contexte);

// The formula's value at parameter t; false when it cannot be computed (a
// failed run, a floating-point fault or a result that is not a number).
bool evalueExpression(const TfigureVolfig& f, std::uint8_t n, const TcontexteFormuleCourbe& contexte, double t,
                      double& resultat);

}  // namespace volfig
