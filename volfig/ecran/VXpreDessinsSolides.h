#pragma once
// The drawing records of the solids: the edges and hatched faces of convex
// polyhedra, polygons and nets, the outline and latitude circles of spheres
// and spherical caps, the base outlines, hatched discs and generatrices of
// cylinders, cones and frustums. Every list is bounded (VXdessins3D.h): a
// solid that would need more edges, faces or samples than a record holds
// gets no record rather than an overrun or a coarser drawing; hatching
// widens its spacing instead of growing past 50 lines.
#include <cstdint>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Steps of a sphere's or a cap's outline: round(500 × radius × unit ratio),
// at most 999 stored, refused above 5000.
inline constexpr int nombreMaxPasSphere = 5000;
inline constexpr int nombreMaxPasContour = 999;
// Generatrices of a filled cylinder, cone or frustum.
inline constexpr int nombreMinGeneratrices = 10;
inline constexpr int nombreMaxGeneratrices = 50;

// The builders (kinds 25 and 26; 31; 27; 29, 30 and 32; 33): false when the
// object gets no record.
bool preDessinPolyedre(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinPatron(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinSphere(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinCylindre(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
// A cap: its base circle (none for the whole ball), the steps of its
// sphere's outline and, filled, the sphere's latitude circles; the painter
// keeps of these what lies on the cap.
bool preDessinCalotte(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);

// A face given by its vertices in order round it and its unit normal,
// hatched by the style's line field: the lines, perpendicular to the level
// direction, at levels h, 2h, ... strictly inside the face's range (h the
// figure's hatch spacing, widened to range / 50 so that at most 49 lines
// are drawn), each cut to the view and the limiting solid.
void hachureFace(const TfigureVolfig& f, std::uint8_t limitant, const TstyleObjet& style, const Tvecteur* sommets,
                 int nombreSommets, const Tvecteur& normale, TlisteHachures& liste);

// The outline steps of a sphere or a cap of radius r, and its cosines and
// sines; false when refused (0 steps or more than 5000).
bool contourRond(const TfigureVolfig& f, double rayon, TcontourRond3D& contour);
// The latitude circles of a filled sphere or cap (centre, radius), about the
// axis the line style field chooses.
void latitudesSphere(const TfigureVolfig& f, std::uint8_t limitant, const TstyleObjet& style, const Tvecteur& centre,
                     double rayon, TblocLatitudes& bloc);

// A spherical cap as its values give it: the sphere's centre and radius,
// the base circle's radius and vectors (the base circle is centre of the
// base + a·cos θ + b·sin θ), and whether the cap has no base circle.
struct TcalotteDessin {
    Tvecteur centre, centreBase, a, b;
    double rayonSphere = 0, rayonBase = 0;
    bool sansBase = false;
};
bool remplitDessinCalotte(const TfigureVolfig& f, std::uint8_t limitant, const TstyleObjet& style,
                          const TcalotteDessin& c, TdessinCalotte3D& d);

}  // namespace volfig
