#pragma once
// What the space constructions measure and display: the lengths, areas,
// angles, abscissas and coordinates of the measure constructions, the arc of
// a given axis, and the equation of a plane brought to small integer
// coefficients and written for display. Failures are the object's undefined
// flag and error phrase, its values left as they were.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// The measure of object n written as its value 1 (construction 60: the
// point's coordinates as values 4-6), by its construction: 46 radius, 47
// area of a triangle, 48 distance to a line, 49 abscissa on a graduated
// line, 50 angle, 51, 52, 186 coordinates of a vector in a frame, 60, 167,
// 168, 185 coordinates of a point, 164 distance to a plane, 163 volume and
// 165 area of a solid, 208 perimeter of a polygon. Lengths are in
// the object's unit of length. Other constructions change nothing and answer
// false.
bool calculeMesure(TfigureVolfig& f, std::uint8_t n);

// Construction 153: the arc of axis (P1, P2) from P3 to P4: values 1-3 its
// centre, 4-6 the axis, 7 the radius, 8-10 the origin, 11 its angle.
void calculeArcAxe(TfigureVolfig& f, std::uint8_t n);

// Construction 170: the equation of the plane (P2, P3, P4) in frame P1,
// with small integer coefficients where they exist, as values 4-7 (a, b, c
// and the right-hand side).
void calculeEquationPlanAffichee(TfigureVolfig& f, std::uint8_t n);
// The coefficients a, b, c brought to small integers (tried multipliers
// 1..20, within 1e-5) when their ratios allow; unchanged otherwise.
void simplifieCoefficients(double& a, double& b, double& c);
// The displayed equation of object n (value 3 decimals, values 4-7), such as
// " X +2Y +3Z = 4".
commun::Chaine80 texteEquationPlan(const TfigureVolfig& f, std::uint8_t n);

}  // namespace volfig
