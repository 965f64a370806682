#pragma once
// The eligible object drawn nearest a window point of a space figure,
// measured in pixels on the screen data the painter left: points first,
// then lines, polygons and polyhedra, curves, spheres and meshes, with a
// strong preference for points and a stop on anything very close.
#include <cstdint>

#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXselectionObjets.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// The pick radius in pixels: 3 % of the desktop's width, read once.
std::int32_t rayonDeSaisie();
// Distance from (px, py) to the segment (x1, y1)-(x2, y2).
double distanceSegmentEcran(double px, double py, double x1, double y1, double x2, double y2);
// The smallest distance to the visible pieces of the trace (the hidden ones
// too in wire-frame mode or with hidden parts dotted); 1000 when none.
double distanceTraceLigne(const TfigureVolfig& f, const TsegmentEcran& s, double px, double py);
// The object nearest the window point among those the request admits when
// picked on the figure; 0 when none is within the radius.
std::uint8_t objetLePlusProche(const TfigureVolfig& f, std::int32_t x, std::int32_t y, TgenreDemande genre);
// The same with the request kind of the figure's situation (17 when no
// annex window waits on it).
std::uint8_t objetLePlusProche(const TfigureVolfig& f, std::int32_t x, std::int32_t y);

}  // namespace volfig
