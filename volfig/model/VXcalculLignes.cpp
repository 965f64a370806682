// The computation rows of the lines, half-lines, segments, circles, arcs, sampled curves, polygons and graphs of a space figure.
#include "volfig/model/VXcalculObjet.h"

namespace volfig {
namespace {

constexpr TcalculConstruction lignes[] = {
    {0, nullptr},
};

}  // namespace

std::span<const TcalculConstruction> calculsLignesEtCourbes() { return {lignes, 0}; }

}  // namespace volfig
