#pragma once
// Functions defined by values: the point table of a record of kind 4, its
// value at x and its editing point by point or by interval. The table, its
// tolerance of 1e-6 on x and its 500 points are those of both engines
// (commun/TablePoints.h).
#include <cstdint>

#include "volfig/modele/VXfonctions.h"

namespace volfig {

// The value at x: y of a tabulated x within 1e-6, the end's y at or beyond
// an end within 1e-6, between two points the interpolated value, or not
// computable without interpolation and outside the table.
void valeurFonctionTable(const TfonctionNumerique& r, std::uint8_t& erreur, double& resultat, double x);
// Adds (x, y) in order, or replaces the y of the point whose x lies within
// 1e-6; false when a new point would be the 501st.
bool ajoutePointFonction(TfonctionNumerique& r, double y, double x);
// Removes the points whose x lies in [min(a,b) - 1e-6, max(a,b) + 1e-6].
void effacePointsIntervalle(TfonctionNumerique& r, double a, double b);

}  // namespace volfig
