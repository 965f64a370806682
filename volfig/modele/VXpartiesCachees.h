#pragma once
// The hidden parts of solids: which solids of a figure are opaque in the
// current drawing, what each one hides of a point or a segment, and the
// pieces of a line that the painter draws visible or hidden. Everything
// works in the integer coordinates of the drawing records (space
// coordinates times the figure's integer scale): prepareSolidesMasquants
// lists the opaque solids and prepares their per-view data once per view,
// then each line is cut by the interval every listed solid hides of it and
// its bounds are projected to window pixels.
//
// Every opaque solid is convex (a net: a union of convex faces), so one
// solid hides one interval of a segment (one per face of an open net).
// The painter calls prepareSolidesMasquants after any change of view,
// window size, objects or settings, then the routines below object by
// object; it owns the screen records they fill.
#include <array>
#include <cstdint>
#include <vector>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXpatrons.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXsolidesRonds.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// ------------------------------------------------------------ capacities

inline constexpr int nombreMaxBornesMasque = 101;  // t[0..100]
inline constexpr int nombreMaxBornesEcran = 16;    // window bounds 0..15
inline constexpr int nombreMaxMorceauxEcran = nombreMaxBornesEcran - 1;
inline constexpr int nombreMaxSegmentsBloc = 50;
// Every object of the figure but the built-in ones may be listed.
inline constexpr int nombreMaxSolidesOpaques = nombreMaxSolides;

// ------------------------------------------------------------ work record

// One line being cut: origin + t × direction, t in 0..1. The bounds
// t[0..n] split it into n pieces that alternate visible and hidden.
struct TsegmentMasque {
    Tvecteur origine, direction;
    std::array<double, nombreMaxBornesMasque> bornes{};
    int nombreMorceaux = 1;       // n
    double tmin = 0, tmax = 1;    // the interval the solid being tested hides
    std::uint8_t premierCache = 0;  // 1: pieces 0, 2, 4 ... hidden; 0: pieces 1, 3, 5 ...
    std::uint8_t horsVue = 0;       // the line misses the window: nothing is drawn
    bool morceauCache(int k) const { return (k % 2 == 0) == (premierCache != 0); }
    bool toutCache() const { return premierCache != 0 && nombreMorceaux == 1; }
};

// The outline segments of one face or disc.
struct TblocSegmentsEcran {
    ListeBornee<TsegmentEcran, nombreMaxSegmentsBloc> segments;
};

// The lines of a polyhedron, polygon or net: one per edge of the record (n
// = 0 for an edge not drawn), and one block per face outlined.
struct TaretesMasquees {
    ListeBornee<TsegmentEcran, nombreMaxAretesDessin> aretes;
    ListeBornee<TblocSegmentsEcran, nombreMaxFacesDessin> faces;
};

// The outline of a cylinder, cone or frustum for the painter: its two
// outline generators, the points of its base circles with their hidden
// bits, and the hatch lines of its discs and lateral surface that show.
struct TsolideRondMasque {
    ListeBornee<TsegmentEcran, 2> generatrices;
    std::vector<TpositionEcran> base, sommet;
    TblocSegmentsEcran disqueBase, disqueSommet, laterale;
};

// ---------------------------------------------------------- opaque list

// Lists the opaque solids (none in wire frame or with a plane isolated):
// the user objects, up to dernierObjetMontre (an earlier step of the
// history shows no later object), that hold a solid record, are computable,
// shown, drawn with a line style (a circle's disc: filled) and not limited
// by a defined solid; then prepares each one's per-view data.
void prepareSolidesMasquants(TfigureVolfig& f, std::uint8_t dernierObjetMontre = nombreMaxObjets);
// The count of listed solids, and the object at list position i (1-based).
int nombreSolidesOpaques(const TfigureVolfig& f);
std::uint8_t objetOpaque(const TfigureVolfig& f, int i);
// The list position of object n; 0 when it is not listed.
int positionOpaque(const TfigureVolfig& f, std::uint8_t n);

// The point (integer coordinates) is hidden by one of the listed solids;
// or by one of them other than the one at list position sauf.
bool pointCacheParSolides(const TfigureVolfig& f, const TpointEntier& p);
bool pointCacheSaufSolide(const TfigureVolfig& f, int sauf, const TpointEntier& p);

// --------------------------------------------------- members by record kind

// Per view: hiding planes in integer coordinates with one unit of margin.
void prepareFacesPolyedre(TsolidePolyedre& s, const TfigureVolfig& f);
bool pointCacheParPolyedre(const TsolidePolyedre& s, const TpointEntier& p);
// The interval [tmin, tmax] of origin + t × direction the solid hides;
// false when nothing is.
bool cacheSegmentParPolyedre(const TsolidePolyedre& s, const Tvecteur& origine, const Tvecteur& direction,
                             double& tmin, double& tmax);
// Nets: their members are in VXpatrons.h; cylinders, cones and frustums:
// in VXsolidesRonds.h.

// ------------------------------------------------------------ the lines

// Starts a work record on P0 -> P1, cut to the window along the screen
// direction in which it is longest relative to the window.
void initSegmentMasque(TsegmentMasque& travail, const TfigureVolfig& f, const TpointEntier& p0,
                       const TpointEntier& p1);
// Removes [tmin, tmax], widened by 0.001, from the visible pieces; nothing
// when the record could not hold the two new bounds.
void retireIntervalleCache(TsegmentMasque& travail);
// Cuts the line by every listed solid but the one at list position sauf
// (0: none skipped), stopping once it is out of view or wholly hidden.
void coupeParSolides(const TfigureVolfig& f, TsegmentMasque& travail, int sauf = 0);
// The bounds projected to the window (at most 15 pieces).
void projetteSegmentMasque(const TsegmentMasque& travail, const TfigureVolfig& f, TsegmentEcran& ecran);

// A plain segment cut by every listed solid.
void prepareSegmentMasque(const TfigureVolfig& f, const TpointEntier& p0, const TpointEntier& p1,
                          TsegmentEcran& ecran);
// The edges and the filled faces' hatch lines of a polyhedron or polygon
// (object n, its record d): a back edge of a listed solid is wholly hidden,
// the others are cut by every other listed solid.
void prepareAretesPolyedreMasquees(const TfigureVolfig& f, std::uint8_t n, const TdessinPolyedre3D& d,
                                   TaretesMasquees& resultat);
// The same for a net, which also hides its own back lines while it is
// neither closed nor flat.
void prepareAretesPatronMasquees(const TfigureVolfig& f, std::uint8_t n, const TdessinPolyedre3D& d,
                                 TaretesMasquees& resultat);
// The hatch lines of a filled circle, cut by every listed solid but its disc.
void prepareFaceCourbeMasquee(const TfigureVolfig& f, std::uint8_t n, const TlisteHachures& hachures,
                              TblocSegmentsEcran& resultat);
// The latitude circles of a sphere or cap as window positions: the points
// on the viewer's side of the centre plane (for a cap, the points it shows,
// its per-view data prepared), each with its hidden bit, the
// pen lifted at a hidden point, after one, or where the list starts a piece.
void prepareParallelesSphereMasques(const TfigureVolfig& f, std::uint8_t n, const TblocLatitudes& latitudes,
                                    std::vector<std::vector<TpositionEcran>>& resultat);
// The outline of a cylinder, cone or frustum (object n, its record d): the
// outline generators as the record keeps them (the painter cut them to the
// view cube and the limiting solid; one with nothing left stays empty) cut
// by the other listed solids; the base circles'
// points hidden by another solid or, for a base at the back, behind the
// solid's own front half; the hatch lines of the bases that face the
// viewer and of the lateral surface's front, cut by the other solids.
void prepareSolideRondMasque(const TfigureVolfig& f, std::uint8_t n, const TdessinCylindre3D& d,
                             TsolideRondMasque& resultat);
// The edges of one traced position, cut by every listed solid.
void prepareAretesTraceMasquees(const TfigureVolfig& f, const TinstantanePolyedre& trace,
                                ListeBornee<TsegmentEcran, nombreMaxAretesDessin>& resultat);

}  // namespace volfig
