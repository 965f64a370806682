#pragma once
// The figure table owns its figures. A unit test that keeps its figure in an
// owner of its own lends it to a slot for the length of the test and takes it
// back before that owner goes. Lent, the figure has a serial of its own, as a
// figure the library creates has: lent again, it counts as another figure.
#include <cstddef>
#include <memory>

#include "flatfig/modele/FXtableFigures.h"

namespace tests {

inline void pretePlace(std::size_t n, flatfig::TfigureFlatfig* f) {
    flatfig::tableDesFigures[n].reset();
    flatfig::placeFigure(static_cast<std::int32_t>(n), std::unique_ptr<flatfig::TfigureFlatfig>(f));
}
inline void reprendPlace(std::size_t n) { static_cast<void>(flatfig::tableDesFigures[n].release()); }

}  // namespace tests
