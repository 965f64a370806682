#pragma once
// Where a drawing left ink in a memory context.
#include <windows.h>

#include <algorithm>

#include "vcl/Gdi.h"

namespace tests {

// The smallest rectangle holding every pixel that is not white; empty
// (left >= right) when there is none.
inline RECT encre(const vcl::ContexteMemoire& m) {
    RECT r{m.largeur(), m.hauteur(), -1, -1};
    for (int y = 0; y < m.hauteur(); ++y)
        for (int x = 0; x < m.largeur(); ++x)
            if (m.pixel(x, y) != 0xFFFFFF) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

}  // namespace tests
