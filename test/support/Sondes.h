#pragma once
// Pixels expected at given places of a drawing, checked as a table: each
// probe that fails is named with the pixel found, so a failure says which
// shape moved or changed colour.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "vcl/Gdi.h"

namespace tests {

// What should be at (x, y): that pixel value there, or, with a margin, at
// least one pixel of that value within margin pixels each way (for outlines
// whose rasterisation may round a pixel either side of the ideal curve).
struct Sonde {
    std::string quoi;
    int x = 0, y = 0;
    COLORREF pixel = 0;
    int marge = 0;
};

inline testing::AssertionResult sondesVerifiees(const vcl::ContexteMemoire& m, const std::vector<Sonde>& sondes) {
    std::string echecs;
    for (const Sonde& s : sondes) {
        bool trouve = false;
        for (int y = s.y - s.marge; y <= s.y + s.marge && !trouve; ++y)
            for (int x = s.x - s.marge; x <= s.x + s.marge && !trouve; ++x)
                trouve = x >= 0 && y >= 0 && x < m.largeur() && y < m.hauteur() && m.pixel(x, y) == s.pixel;
        if (trouve) continue;
        char ligne[200];
        const COLORREF lu = s.x >= 0 && s.y >= 0 && s.x < m.largeur() && s.y < m.hauteur() ? m.pixel(s.x, s.y) : CLR_INVALID;
        std::snprintf(ligne, sizeof ligne, "\n  %s: (%d, %d)%s expected RGB(%d, %d, %d), found %s", s.quoi.c_str(), s.x,
                      s.y, s.marge > 0 ? " or near" : "", GetRValue(s.pixel), GetGValue(s.pixel), GetBValue(s.pixel),
                      lu == CLR_INVALID ? "nothing (outside)" : ("RGB(" + std::to_string(GetRValue(lu)) + ", " +
                                                                 std::to_string(GetGValue(lu)) + ", " +
                                                                 std::to_string(GetBValue(lu)) + ")").c_str());
        echecs += ligne;
    }
    if (echecs.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "probes that failed:" << echecs;
}

}  // namespace tests
