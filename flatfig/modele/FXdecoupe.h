#pragma once
// Cutting of segments, polygons, circles and arcs to the visible rectangle, so
// that the graphics layer only receives coordinates near the window even when
// a zoomed figure puts its objects millions of pixels away.
#include <array>
#include <cstdint>

namespace flatfig {

// A pixel, laid out as the platform's POINT.
struct TpointPixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TpointPixel&, const TpointPixel&) = default;
};

// A pixel rectangle, laid out as the platform's RECT; y grows downward
// (Top < Bottom) and the borders belong to the rectangle.
struct TrectanglePixels {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

// Border position of a pixel: 0 strictly inside; 1..8 once around the border,
// counterclockwise on the screen (1 left side, 2 corner (Left, Bottom),
// 3 bottom side, 4 corner (Right, Bottom), 5 right side, 6 corner (Right, Top),
// 7 top side, 8 corner (Left, Top)); 9 outside. A code plus 8 stands for the
// same position one turn further.
inline constexpr std::uint8_t codeInterieur = 0;
inline constexpr std::uint8_t codeExterieur = 9;
std::uint8_t codeBord(TpointPixel point, const TrectanglePixels& rectangle);

// Segment in real coordinates, clipped to [xmin, xmax] x [ymin, ymax]: false
// when nothing is visible, else the endpoints are moved onto the border where
// the segment leaves the rectangle. y2 comes last, after the bounds: the
// painter passes it in that position.
bool decoupeSegment(double& x1, double& y1, double& x2, double xmin, double xmax, double ymin,
                    double ymax, double& y2);

// Results of the pixel clippers.
inline constexpr int decoupeRien = 0;     // nothing visible
inline constexpr int decoupeEntier = 1;   // wholly inside, unchanged
inline constexpr int decoupeModifie = 2;  // cut: the result holds the visible part

// Segment in pixels: decoupeRien, decoupeEntier, or decoupeModifie with one or
// both endpoints moved onto the border (an inside endpoint is never moved).
int decoupeSegmentCodes(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                        const TrectanglePixels& rectangle);
// Where the segment from an inside point to an outside point leaves the
// rectangle; false when nothing lies beyond the inside point (or the points are
// not inside and outside).
bool sortieSegment(std::int32_t xin, std::int32_t yin, std::int32_t xout, std::int32_t yout,
                   std::int32_t& x, std::int32_t& y, const TrectanglePixels& rectangle);
// Entry and exit points of a segment whose endpoints are both outside; false
// when it misses the rectangle or only runs along a side.
bool traverseeSegment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      std::int32_t& entreeX, std::int32_t& entreeY, std::int32_t& sortieX,
                      std::int32_t& sortieY, const TrectanglePixels& rectangle);

// Polygon in pixels. The painter hands at most 40 vertices; a longer (or empty)
// polygon is refused with decoupeRien rather than overrunning the work list.
inline constexpr int nombreMaxSommetsPolygone = 40;
// Worst case of the output: every vertex and two crossings per edge, plus at
// most 7 corners for each excursion outside, which starts at an outside vertex.
inline constexpr int capaciteSortiePolygone = 10 * nombreMaxSommetsPolygone;
using TpolygoneDecoupe = std::array<TpointPixel, capaciteSortiePolygone>;  // 0-based, as drawn
// decoupeRien, decoupeEntier (every vertex inside or on the border: draw it
// unchanged) or decoupeModifie with the cut polygon in sortie[0 .. nombre-1].
int decoupePolygone(int n, const TpointPixel* points, TpolygoneDecoupe& sortie, int& nombreSortie,
                    const TrectanglePixels& rectangle);
// Signed angle in radians from u to v, negative when ux vy - uy vx < 0; 0 when
// either vector is null.
double angleVecteurs(double ux, double uy, double vx, double vy);

// Visible parts of a circle or circular arc, filled or not.

// Worst case: at most four arcs cross the window and the arc's extent adds one
// piece; a filled sector wider than a half turn is cut as two halves, each of
// which may split one arc more. The polygon holds each half's crossings and
// corners, split point, radius ends and closing point.
inline constexpr int capaciteArcsVisibles = 10;
inline constexpr int capacitePointsPolygone = 48;

struct TarcVisible {
    TpointPixel debut;
    TpointPixel fin;
};

// A radius of a sector clipped to the window, from the centre outward.
struct TrayonVisible {
    TpointPixel interieur;
    TpointPixel exterieur;
    bool visible = false;
};

struct TdecoupeCercle {
    // Inputs.
    TrectanglePixels rectangle;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // box of the circle, as the graphics layer's ellipse
    bool rempli = false;                         // disc or sector
    bool estArc = false;                         // arc or sector rather than a whole circle
    // The arc runs counterclockwise on the screen from the direction of the
    // start point to the direction of the end point, as the graphics layer's arcs.
    TpointPixel pointDebut;
    TpointPixel pointFin;

    // Outputs.
    bool invisible = false;
    bool entier = false;  // draw the shape unchanged
    int nombreArcs = 0;
    std::array<TarcVisible, capaciteArcsVisibles> arcs{};  // 0-based
    TrayonVisible rayonDebut;                             // sector only
    TrayonVisible rayonFin;
    // Filled shapes: the part of the window inside the shape less the chords'
    // segments, filled with the even-odd rule. A sector wider than a half turn
    // may give two outlines one after the other, each closed on its first point.
    int nombrePointsPolygone = 0;
    std::array<TpointPixel, capacitePointsPolygone> pointsPolygone{};  // 0-based

    // Working fields.
    double centreX = 0, centreY = 0;
    double rayon = 0, rayonCarre = 0;
    // Corners (Right, Top), (Left, Top), (Left, Bottom), (Right, Bottom).
    std::array<bool, 4> coinDansDisque{};
    double debutX = 0, debutY = 0;  // unit vector toward the arc's start point
    double etendue = 0;             // extent of the arc in degrees
    TpointPixel centreArrondi;
    bool centreDansRectangle = false;
};

// Fills the outputs from the inputs: invisible, entier, or the arcs (and for a
// filled shape the fill polygon and the radii) to draw instead.
void decoupeCercle(TdecoupeCercle& d);
// Degrees in [0, 360) counterclockwise on the screen from the arc's start
// direction to the direction of (x, y) seen from the centre; 0 at the centre.
double angleDepuisDebut(const TdecoupeCercle& d, double x, double y);
bool pointDansDisque(const TdecoupeCercle& d, double x, double y);

}  // namespace flatfig
