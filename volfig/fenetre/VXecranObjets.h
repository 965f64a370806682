#pragma once
// The screen data of a space figure's objects: each object's 3D drawing
// record (integer space units) projected by the camera into window pixels,
// with the names of points and the texts of displays measured and placed.
// Painting then only reads this data.
#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

// Builds, replaces or removes the screen data of object n.
void prepareDessinObjet(TfigureVolfig& f, int n);
// The zones, the traces projected again, then every object 7..object count.
void construitDessinsFigure(TfigureVolfig& f);
// The 3D records of every drawable object, the traced positions, then the
// screen data; an error while it runs leaves the data as far as it got.
void recalculeFigureEtDessins(TfigureVolfig& f);

// The math-text name of an object: \name\ for a vector and for the objects 2
// and 3, else \name;s:name\.
// Every trace item projected again into its screen data; only each trace's
// just-appended item.
void projetteTraces(TfigureVolfig& f);
void projetteDerniereTrace(TfigureVolfig& f);

commun::Chaine80 texteMathNom(const TfigureVolfig& f, std::uint8_t n);

}  // namespace volfig
