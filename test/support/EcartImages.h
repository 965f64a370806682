#pragma once
// Two runs alike painted at each step, their pictures read as lists of
// pixels row after row: the same pixels at every step, or the number of
// pixels that differ and where the first of them lies, with the step.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tests {

using ImagesDesPas = std::vector<std::vector<std::uint32_t>>;

// Each of the `pas` steps painted in both runs, with the same pixels;
// `contexte` (the figure's text) follows any failure.
inline void attendImagesEgales(const ImagesDesPas& a, const ImagesDesPas& b, std::size_t pas, int largeur,
                               const std::string& contexte) {
    ASSERT_EQ(a.size(), pas) << contexte;
    ASSERT_EQ(b.size(), pas) << contexte;
    for (std::size_t i = 0; i < pas; ++i) {
        std::size_t differents = 0, premier = 0;
        for (std::size_t k = a[i].size(); k-- > 0;)
            if (k >= b[i].size() || a[i][k] != b[i][k]) {
                ++differents;
                premier = k;
            }
        EXPECT_EQ(differents, 0u) << "step " << i + 1 << ", first at (" << premier % largeur << ", "
                                  << premier / largeur << ")\n" << contexte;
    }
}

}  // namespace tests
