#pragma once
// The plane library's exports the space library calls for the shared
// variables of its figures, found by name in the loaded flatfig.dll at
// start-up. Without them the space library does not start.
#include <windows.h>

#include <cstdint>
#include <string>

#include "commun/BaseType.h"

namespace volfig {

struct TexportsPlans {
    decltype(&::inscription) inscrit = nullptr;
    decltype(&::desinscription) desinscrit = nullptr;
};

// Looks the exports up in the module; answers the names it did not find,
// ", "-separated, empty when all were found (and then installed for
// exportsPlans()). Nothing is installed when one is missing.
std::string importeExportsPlans(HMODULE bibliothequePlane);
// The installed exports (null members before the import and after
// oublieExportsPlans).
const TexportsPlans& exportsPlans();
void oublieExportsPlans();

}  // namespace volfig
