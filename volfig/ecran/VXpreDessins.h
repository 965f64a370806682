#pragma once
// The drawing precomputation of a space figure: each drawable object's 3D
// drawing record (VXdessins3D.h) rebuilt from its values, sampled, cut to the
// view cube and to the object's limiting solid, in integer space units. One
// object, every object, the changed ones or a set of them; the cutting of a
// segment to the view, which the painter uses too; and the builders of the
// points, segments, lines, rays, graduated lines, circles, arcs, curves and
// meshes. A builder that fails leaves the object without a record: it is
// not drawn until its next rebuild succeeds.
#include <cstdint>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Steps of a circle or an arc: round(500 × radius × unit ratio), at least
// 10; above 10000 the object is not drawn.
inline constexpr int nombreMinPasCercle = 10;
inline constexpr int nombreMaxPasCercle = 10000;

// The constructions drawn as opaque surfaces (discs, convex polygons and
// polyhedra, spheres, cylinders, cones, frustums, nets): a change of their
// records makes the hidden parts out of date.
bool constructionOpaque(TnumeroConstruction c);

// Rebuilds the record of object n (its trace first takes the record as last
// drawn, in trace mode). A display or a construction that is not drawn is
// left alone.
void preDessineObjet(TfigureVolfig& f, std::uint8_t n);
// Every drawn object 7..count, in order.
void preDessineTout(TfigureVolfig& f);
// The objects marked for recomputation (status bit 9) or whose limiting
// solid is, after the isolated plane; then the traces are marked.
void preDessineModifies(TfigureVolfig& f);
// The same for the objects of the set or whose limiting solid is in it.
void preDessineEnsemble(TfigureVolfig& f, const TensembleObjets& ensemble);

// Each coordinate within [lower bound, upper bound] of the view.
bool pointDansVue(const TfigureVolfig& f, const Tvecteur& p);
// 1 when |dx| > |dy| and |dx| ≥ |dz|; 2 when |dy| ≥ |dx| and |dy| ≥ |dz|; else 3.
int axeDominant(double dx, double dy, double dz);
// The segment a -> b cut to the view cube, axis by axis (its ends may come
// back exchanged), then to the solid of object `limitant` when it is set and
// computable; its ends in integer units in pa and pb. False when nothing is
// left.
bool decoupeSegmentVue(const TfigureVolfig& f, std::uint8_t limitant, Tvecteur a, Tvecteur b, TpointEntier& pa,
                       TpointEntier& pb);

// The builders, one per record kind: false when the object gets no record.
bool preDessinPoint(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinSegment(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinDroite(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinDemiDroite(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinAxeGradue(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinCercle(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinArc(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinCourbe(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);
bool preDessinMaillage(const TfigureVolfig& f, std::uint8_t n, TdessinObjet3D& d);

// The hatching of a filled circle's disc (centre c, a point p of the circle,
// unit normal, radius), by the style's line field: false when no hatch
// line is left.
bool hachureDisque(const TfigureVolfig& f, std::uint8_t limitant, const TstyleObjet& style, const Tvecteur& c,
                   const Tvecteur& p, const Tvecteur& normale, double rayon, TlisteHachures& liste);

// What the solids' builders (VXpreDessinsSolides) share with the others.
// The limiting solid of object n when it is set and computable; 0 otherwise.
std::uint8_t limitantCalculable(const TfigureVolfig& f, std::uint8_t n);
// Integer units of a point of space.
TpointEntier enEntiers(const TfigureVolfig& f, const Tvecteur& p);
// Inside the view cube and the limiting solid (0: none).
bool pointGarde(const TfigureVolfig& f, std::uint8_t limitant, const Tvecteur& q);
// Samples k = 0..pas of centre + u·cos(k·angle/pas) + v·sin(k·angle/pas);
// a sample outside the view or the limiting solid lifts the pen; false when
// more than the list holds are kept.
template <int N>
bool echantillonneRond(const TfigureVolfig& f, std::uint8_t limitant, const Tvecteur& centre, const Tvecteur& u,
                       const Tvecteur& v, double angle, int pas, ListeBornee<TpointDessin3D, N>& points);
extern template bool echantillonneRond(const TfigureVolfig&, std::uint8_t, const Tvecteur&, const Tvecteur&,
                                       const Tvecteur&, double, int, TlistePoints3D&);
extern template bool echantillonneRond(const TfigureVolfig&, std::uint8_t, const Tvecteur&, const Tvecteur&,
                                       const Tvecteur&, double, int,
                                       ListeBornee<TpointDessin3D, nombreMaxPointsLatitude>&);
// The direction the hatch lines are stacked along, by the line style field
// (commands 43: (d1 − d2)/√2, 44: (d1 + d2)/√2, 41: d2, else d1).
Tvecteur directionNiveaux(const TstyleObjet& style, const Tvecteur& d1, const Tvecteur& d2);

}  // namespace volfig
