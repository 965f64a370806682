#pragma once
// Nets of convex polyhedra: the polyhedron opened along the tree in which
// its hull found its faces (face 1 the root, each other face hung on the
// face across whose edge it was found), each face turned about its hinge by
// the opening coefficient k times its dihedral turn: k = 0 is the closed
// polyhedron, k = 1 lays every face flat in face 1's plane. Cut edges
// separate, so the net keeps its own vertices and edges: one net vertex per
// face group that carries a polyhedron vertex.
#include <array>
#include <cstdint>

#include "volfig/modele/VXsolides.h"

namespace volfig {

namespace erreurPatron {
inline constexpr TnumeroPhrase horsLimites = 452;     // "Une valeur donnée est hors limites."
inline constexpr TnumeroPhrase tropDAretes = 472;     // a 161st net edge
inline constexpr TnumeroPhrase tropDeSommets = 500;   // a 161st net vertex
}  // namespace erreurPatron

inline constexpr TnumeroConstruction constructionPatron = 175;  // parent 1 the polyhedron, value 1 k

// The net of a hulled polyhedron record for the coefficient k: 0, or 452
// (k outside 0..1 or not a number), 421 (a record whose face tree does not
// hold together), 500 or 472 (the net's own limits).
TnumeroPhrase construitPatron(const TsolidePolyedre& polyedre, double k, TsolidePatron& patron);

// Recomputes a net object (construction 175) into its own record; on
// failure the object's not-computable flag and error phrase.
void calculePatron(TfigureVolfig& f, std::uint8_t objet);

// Per view (the direction the picture is drawn along, normaleEcran, and its integer
// scale): each face's visible and edge-on flags, each edge's visible flag,
// and the hiding planes in the integer coordinates of the drawing. A closed
// net hides as its polyhedron: the visible faces' planes, then one plane
// through each silhouette edge along the view. An open net is a union of
// faces: each face not seen edge-on gets a group of planes (its own plane,
// then one per edge, pulled in by two units), starting at its first-plane
// index (0: no group, the face hides nothing). A group that would not fit
// in the 320 planes is left out whole, since part of a group would hide too
// much; a closed net whose planes do not all fit, or whose lists name no
// vertex of the record, gets none.
void prepareFacesPatron(TsolidePatron& patron, const TfigureVolfig& f);

// What the net hides, in the integer coordinates of the drawing, from the
// planes of prepareFacesPatron: a closed net as its polyhedron; an open one
// face by face (a point well inside every plane of a face's group).
bool pointCacheParPatron(const TsolidePatron& s, const TpointEntier& p);
// The intervals [tmin, tmax] of origine + t × direction, t in 0..1, that the
// net hides: one for a closed net, one per face of an open net; their count.
using TintervallesPatron = std::array<std::array<double, 2>, nombreMaxFacesSolide>;
int cacheSegmentParPatron(const TsolidePatron& s, const Tvecteur& origine, const Tvecteur& direction,
                          TintervallesPatron& intervalles);

}  // namespace volfig
