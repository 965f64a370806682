#pragma once
// A control's place in its window's client area, in pixels.
#include <cstdint>

namespace commun {

struct TrectangleControle {
    std::int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
    constexpr std::int32_t bas() const { return y + hauteur; }
};

}  // namespace commun
