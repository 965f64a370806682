#pragma once
// What the space engine does where a unit it needs is not in this library
// yet: the entry and its owner are named in the debug output, and the caller
// answers the value that says "not done".
#include <string_view>

namespace volfig {

// Writes "volfig: <entree> not available (<proprietaire> absent)" to the
// debug output.
void signaleCoutureVideVX(std::string_view proprietaire, std::string_view entree);

}  // namespace volfig
