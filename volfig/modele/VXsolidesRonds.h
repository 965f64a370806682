#pragma once
// Cylinders, cones and frustums: one record for a solid of revolution
// between two parallel discs of radii r1 >= r2 (r2 = 0 for a cone, r2 = r1
// for a cylinder), its construction from the object's parents and values,
// its area and volume, the point-inside and segment-clipping tests, and
// what it hides of the drawing.
#include <array>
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

// ------------------------------------------------------------ hidden parts

// Everything below works in the integer coordinates of the drawing (space
// coordinates times the figure's integer scale) and looks along the
// direction the picture is drawn along (normaleEcran: the view direction,
// skewed by an oblique projection). A point is hidden when it lies at least
// one unit inside the solid's shadow (the solid swept away from the
// viewer), as a polyhedron's planes make it: a line drawn on the visible
// surface, its ends rounded to integers, is not hidden by its own solid,
// and a solid thinner than two units still hides what is behind it. A
// segment's hidden part is where that holds, an interval since the shadow
// is convex.

// Per view: the direction the picture is drawn along and the integer scale.
void prepareSolideRond(TsolideRond& s, const TfigureVolfig& f);
bool pointCacheParSolideRond(const TsolideRond& s, const TpointEntier& p);
// The interval [tmin, tmax] of origine + t × direction, within [0, 1], that
// the solid hides; false when nothing is.
bool cacheSegmentParSolideRond(const TsolideRond& s, const Tvecteur& origine, const Tvecteur& direction,
                               double& tmin, double& tmax);

// How the view meets a round solid: the cosine of the view and the axis
// turned towards the larger base (≥ 0: that base faces the viewer; 0
// side-on, whatever its rounding), side-on and end-on views, whether the apex of a cone or frustum projects inside
// its larger base's ellipse (its outline is then that ellipse alone), and
// the plane through the axis facing the viewer that parts front from back.
struct TvueSolideRond {
    double cosinus = 0;
    bool deProfil = false, deFace = false, sommetDedans = false;
    Tvecteur normaleAvant;  // unit, ⟂ the axis; null end-on
};
TvueSolideRond vueSolideRond(const TsolideRond& s, const Tvecteur& vue);
// The two outline generators (world coordinates: their ends on the larger
// and on the smaller base), where the lateral surface turns away from the
// viewer: false when the outline is a base's ellipse alone (seen end-on, or
// the apex inside the larger base's ellipse).
bool generatricesContour(const TsolideRond& s, const Tvecteur& vue, std::array<Tvecteur, 2>& premiers,
                         std::array<Tvecteur, 2>& seconds);
// Whether generatricesContour finds them.
bool contourAGeneratrices(const TsolideRond& s, const Tvecteur& vue);

}  // namespace volfig
