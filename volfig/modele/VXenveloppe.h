#pragma once
// The convex hull of a solid record's points, by gift wrapping: a first
// supporting plane, then around each face the next vertex in its plane, then
// the face beyond each edge not yet shared. The order in which faces are
// found, with each face's parent face and shared edge, is kept: the nets
// unfold along that tree. Duplicate, inner, in-face and on-edge points are
// dropped and the vertices renumbered; with imposed vertices they are
// errors instead, the culprits' numbers left in the record. All tests use
// the tolerance 1e-6 on distances and plane values. Nothing is allocated.
#include <cstdint>

#include "volfig/modele/VXsolides.h"

namespace volfig {

namespace erreurEnveloppe {
inline constexpr TnumeroPhrase tropDAretes = 472;         // a 161st edge
inline constexpr TnumeroPhrase faceTropGrande = 473;      // a face of 41 vertices
inline constexpr TnumeroPhrase coplanaires = 474;         // polyhedron in one plane
inline constexpr TnumeroPhrase tropDeFaces = 475;         // an 81st face
inline constexpr TnumeroPhrase dansPolyedre = 496;        // imposed: culprit 1 inside
inline constexpr TnumeroPhrase dansPolygone = 498;        // imposed: culprit 1 inside face culprit 2
inline constexpr TnumeroPhrase alignes = 503;             // no three points span a plane
inline constexpr TnumeroPhrase nonCoplanaires = 504;      // polygon with a point off its plane
inline constexpr TnumeroPhrase dansFace = 505;            // imposed: culprit 1 inside face culprit 2
inline constexpr TnumeroPhrase surArete = 510;            // imposed: culprit 1 on edge (culprit 2, culprit 3)
inline constexpr TnumeroPhrase confondus = 511;           // imposed: culprits 1 and 2 equal
}  // namespace erreurEnveloppe

// Hull of the record's vertices 1..count as a polyhedron; on failure the
// error phrase is set with indefini = 1 and the record holds a partial hull.
void enveloppeConvexe(TsolidePolyedre& s, std::uint8_t& indefini, TnumeroPhrase& erreur);
// Hull of the record's vertices as a plane polygon: face 1, its reverse as
// face 2, and in face slots 3.. the outward side plane of each edge.
void enveloppePolygone(TsolidePolyedre& s, std::uint8_t& indefini, TnumeroPhrase& erreur);

// Mean of the vertices 1..count (the origin for none).
Tvecteur centreSommets(const TsolidePolyedre& s);

}  // namespace volfig
