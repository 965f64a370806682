// The computation rows of the transformations, numbers, measures, frames, planes, spheres, solids, functions, sequences and command objects of a space figure.
#include "volfig/model/VXcalculObjet.h"

namespace volfig {
namespace {

constexpr TcalculConstruction lignes[] = {
    {0, nullptr},
};

}  // namespace

std::span<const TcalculConstruction> calculsAutresObjets() { return {lignes, 0}; }

}  // namespace volfig
