// The computation rows of the points of a space figure.
#include "volfig/model/VXcalculObjet.h"

namespace volfig {
namespace {

constexpr TcalculConstruction lignes[] = {
    {0, nullptr},
};

}  // namespace

std::span<const TcalculConstruction> calculsPoints() { return {lignes, 0}; }

}  // namespace volfig
