#pragma once
// The stored points of point loci and sampled curves. Each point takes one
// work cell of its object, from the object's first cell on: a run flag
// (1 = the point starts a new run, not joined to the previous one) then x,
// y and z as the integers nearest to the figure's integer scale times the
// coordinate. Also the tests the runs are built with: the figure's bounds
// and the closeness of two directions.
#include <cstdint>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// One stored point as the drawing reads it.
struct TpointEchantillon {
    std::uint8_t debutTrait = 0;
    std::int32_t x = 0, y = 0, z = 0;
    friend bool operator==(const TpointEchantillon&, const TpointEchantillon&) = default;
};

// Samples a locus or a curve may have: 2..1000.
inline constexpr int nombreMinEchantillons = 2;
inline constexpr int nombreMaxEchantillons = 1000;

// The number of points asked for by value v: an integer exactly, within
// 2..1000 and within the object's own work cells (its run is all a sweep
// may write); false otherwise.
bool nombreEchantillonsValide(const TfigureVolfig& f, std::uint8_t n, double v, int& nombre);

// Whether p's three coordinates lie within [lower bound, upper bound] of
// the figure (false for a coordinate that is not a number).
bool dansLesBornes(const TfigureVolfig& f, const Tvecteur& p);

// Writes point k (from 0) of object n, scaled; nothing past its cells.
void rangeEchantillon(TfigureVolfig& f, std::uint8_t n, int k, std::uint8_t debutTrait, const Tvecteur& p);
// Reads point k (from 0) of object n; a zero point past its cells.
TpointEchantillon lisEchantillon(const TfigureVolfig& f, std::uint8_t n, int k);

// Whether the dot product of two unit vectors exceeds 0.95.
bool directionsProches(const Tvecteur& u, const Tvecteur& v);

}  // namespace volfig
