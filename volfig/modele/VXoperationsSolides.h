#pragma once
// What every solid answers, whatever its kind: is a point inside, which
// part of a segment lies inside, its area and its volume. The dispatchers
// take an object of a figure and find its record through the object's
// side-table slot; the members take the record. Also here: the records of
// spheres, filled discs and spherical caps, built from their objects'
// values and parents.
//
// The members read records as they stand: counts and vertex numbers beyond
// a record's capacities are cut to them (a face whose list names no vertex
// of the record has no area), so a damaged record gives a wrong answer but
// never a read outside it.
#include <cstdint>

#include "volfig/modele/VXsolides.h"

namespace volfig {

// ------------------------------------------------------- dispatchers

// Inside (or on, within 1e-6) the solid of object a. Nets and objects
// without a record contain every point.
bool pointDansSolide(const TfigureVolfig& f, std::uint8_t a, double x, double y, double z);
// The segment p -> q replaced by its part inside the solid of object a,
// rienNeReste set when nothing is inside and cleared otherwise. For nets
// and objects without a record the three are left as the caller set them.
void decoupeSegmentParSolide(const TfigureVolfig& f, std::uint8_t a, Tvecteur& p, Tvecteur& q, bool& rienNeReste);
// Area of the whole surface; a net has its polyhedron's (its first parent).
double aireSolide(const TfigureVolfig& f, std::uint8_t a);
// Volume; 0 for a disc, a net and an object without a record.
double volumeSolide(const TfigureVolfig& f, std::uint8_t a);

// The same on a record alone (a net has no polyhedron here: area 0).
bool pointDansSolide(const Tsolide& s, const Tvecteur& p);
void decoupeSegmentParSolide(const Tsolide& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste);
double aireSolide(const Tsolide& s);
double volumeSolide(const Tsolide& s);

// ------------------------------------------- polyhedra and polygons

// Every plane (the faces; for a polygon its two faces and its side planes)
// gives a x + b y + c z + d <= 1e-6.
bool pointDansPolyedre(const TsolidePolyedre& s, const Tvecteur& p);
void decoupeSegmentParPolyedre(const TsolidePolyedre& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste);
// Area of face k by the fan from its first vertex; 0 below 3 vertices.
double aireFace(const TsolidePolyedre& s, int k);
// Sum of the faces; a polygon's area is its face 1's.
double aireTotalePolyedre(const TsolidePolyedre& s);
// Pyramids from the record's centre over every face.
double volumePolyedre(const TsolidePolyedre& s);
// The boundary of face 1, closing edge included.
double perimetrePolygone(const TsolidePolyedre& s);

// ------------------------------------------------------------ spheres

// The object's record: centre its values 1..3, radius its value 4.
void calculeSphere(TfigureVolfig& f, std::uint8_t objet);
bool pointDansSphere(const TsolideSphere& s, const Tvecteur& p);
void decoupeSegmentParSphere(const TsolideSphere& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste);
double aireSphere(const TsolideSphere& s);
double volumeSphere(const TsolideSphere& s);

// -------------------------------------------------------------- discs

// The filled disc of a circle object: centre values 1..3, unit normal
// 4..6, radius 7, a point of the circle 8..10.
void calculeDisque(TfigureVolfig& f, std::uint8_t objet);
bool pointDansDisque(const TsolideDisque& s, const Tvecteur& p);
void decoupeSegmentParDisque(const TsolideDisque& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste);
double aireDisque(const TsolideDisque& s);

// ------------------------------------------------------ spherical caps

// Construction 207: the part of the sphere (parent 5) on the side of the
// plane (parents 1-3) where the point (parent 4) lies. Not computable with
// 478 for a plane that is not valid, 506 for the point on the plane (the
// half-space is not defined), 490 when nothing or a single point of the
// ball lies on that side; the ball wholly on that side (a tangent plane
// included) gives the whole ball, without a base circle.
void calculeCalotte(TfigureVolfig& f, std::uint8_t objet);
// Height of the cap along the plane's normal (2R for the whole ball).
double hauteurCalotte(const TsolideCalotte& s);
// Within 1e-6 of the ball and of the cap's side of the plane.
bool pointDansCalotte(const TsolideCalotte& s, const Tvecteur& p);
void decoupeSegmentParCalotte(const TsolideCalotte& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste);
// The whole closed surface, as for spheres and polyhedra: the dome
// 2 pi R h and the base disc pi rho^2.
double aireCalotte(const TsolideCalotte& s);
// pi h^2 (3R - h) / 3.
double volumeCalotte(const TsolideCalotte& s);

}  // namespace volfig
