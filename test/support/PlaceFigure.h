#pragma once
// The figure table owns its figures. A unit test that keeps its figure in an
// owner of its own lends it to a slot for the length of the test and takes it
// back before that owner goes.
#include <cstddef>

#include "flatfig/modele/FXtableFigures.h"

namespace tests {

inline void pretePlace(std::size_t n, flatfig::TfigureFlatfig* f) { flatfig::tableDesFigures[n].reset(f); }
inline void reprendPlace(std::size_t n) { static_cast<void>(flatfig::tableDesFigures[n].release()); }

}  // namespace tests
