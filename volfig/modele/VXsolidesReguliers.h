#pragma once
// Regular solids around an axis: the regular polygon, and the regular prism
// and pyramid on such a polygon. These place the vertices only, in the
// object's polyhedron record; the centre and the hull that makes the faces
// and edges come after, as for every polyhedron.
#include <cstdint>

#include "volfig/modele/VXsolides.h"

namespace volfig {

namespace erreurRegulier {
inline constexpr TnumeroPhrase axeNonValide = 438;       // "La droite est non valide: points confondus."
inline constexpr TnumeroPhrase nombreCotes = 434;        // "Nombre de sommets incorrect."
inline constexpr TnumeroPhrase sommetSurAxe = 489;       // "Le point appartient à l'axe."
}  // namespace erreurRegulier

// The side count of a real value: the nearest integer (halves to even)
// when 3 <= s <= 40 and s is at most 1e-6 above it; 0 otherwise. The test
// is one-sided on purpose: 3.6 gives 4 and 39.7 gives 40, 3.3 gives 0.
int nombreCotesRegulier(double s);

// The base of a regular figure: axis through o along u (any length), first
// vertex v, side count s. Its centre is v's foot on the axis; the vertices
// turn clockwise seen from the tip of u.
struct TbaseReguliere {
    Tvecteur centre, rayon, travers;  // C, w = V - C, t = u x w
    Tvecteur axe;                     // u, unit
    int nombreCotes = 0;
    Tvecteur sommet(int i) const;     // B(i); B(0) = V
};
// 0, or 438 (u too short), 434 (side count), 489 (v on the axis), checked in that order.
TnumeroPhrase baseReguliere(const Tvecteur& o, const Tvecteur& u, const Tvecteur& v, double s, TbaseReguliere& base);

// The vertices of each figure into the record (count and points).
void placePolygoneRegulier(const TbaseReguliere& base, TsolidePolyedre& s);
void placePyramideReguliere(const TbaseReguliere& base, double hauteur, TsolidePolyedre& s);
void placePrismeRegulier(const TbaseReguliere& base, double hauteur, TsolidePolyedre& s);

// The object's own record filled from its parents (1 and 2 the axis, 3 the
// first vertex) and values (the side count: value 1 of a polygon, value 2
// of a prism or pyramid, whose height is value 3); on failure the object's
// not-computable flag and error phrase. An object without a polyhedron
// record is refused with 519.
void polygoneRegulier(TfigureVolfig& f, std::uint8_t objet);
void prismeOuPyramideRegulier(TfigureVolfig& f, std::uint8_t objet);

}  // namespace volfig
