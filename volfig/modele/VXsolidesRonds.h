#pragma once
// Cylinders, cones and frustums: one record for a solid of revolution
// between two parallel discs of radii r1 >= r2 (r2 = 0 for a cone, r2 = r1
// for a cylinder), its construction from the object's parents and values,
// its area and volume, and the point-inside and segment-clipping tests.
#include <cstdint>

#include "volfig/modele/VXsolides.h"

namespace volfig {

namespace erreurSolideRond {
inline constexpr TnumeroPhrase rayonNonPositif = 476;     // "Le rayon doit être strictement positif."
inline constexpr TnumeroPhrase hauteurNonPositive = 499;  // "La hauteur doit être positive."
}  // namespace erreurSolideRond

namespace constructionSolideRond {
inline constexpr TnumeroConstruction cylindre = 188;   // axis segment (parent 1), radius (value 1)
inline constexpr TnumeroConstruction cone = 197;       // apex (parent 1), base centre (parent 2), radius
inline constexpr TnumeroConstruction troncCone = 201;  // base centres (parents 1, 2), radii (values 1, 2)
}  // namespace constructionSolideRond

// The record of the solid between the disc (c1, r1) and the disc (c2, r2),
// radii already in space units; the larger base becomes C1. 0, or 476 (a
// radius not strictly positive, or not finite), 499 (bases closer than 1e-10).
TnumeroPhrase construitSolideRond(const Tvecteur& c1, double r1, const Tvecteur& c2, double r2, TsolideRond& s);

// Recomputes a cylinder, cone or frustum object into its own record; on
// failure the object's not-computable flag and error phrase.
void calculeSolideRond(TfigureVolfig& f, std::uint8_t objet);

// Measures in space units.
double aireSolideRond(const TsolideRond& s);
double volumeSolideRond(const TsolideRond& s);

bool pointDansSolideRond(const TsolideRond& s, const Tvecteur& p);
// The segment p -> q replaced by its part inside the solid; rienNeReste
// set when no part is inside, cleared otherwise.
void decoupeSegmentParSolideRond(const TsolideRond& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste);

}  // namespace volfig
