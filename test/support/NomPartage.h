#pragma once
// Whether the shared record lists a variable under the name, as the figures
// that import their free reals publish them.
#include <cstddef>
#include <string_view>

#include "commun/BaseType.h"

namespace tests {

inline bool nomPartage(const commun::TtableDesVariablesPartagees& partage, std::string_view nom) {
    for (int k = 1; k <= partage.nombrePartages; ++k)
        if (partage.nomsPartages[static_cast<std::size_t>(k)].vue() == nom) return true;
    return false;
}

}  // namespace tests
