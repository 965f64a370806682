#pragma once
// A set of objects written as the list of its numbers.
#include <cstddef>
#include <initializer_list>

#include "commun/baseProc.h"

namespace tests {

inline commun::TensembleObjets ensembleDe(std::initializer_list<int> objets) {
    commun::TensembleObjets e;
    for (int a : objets) e.set(static_cast<std::size_t>(a));
    return e;
}

}  // namespace tests
