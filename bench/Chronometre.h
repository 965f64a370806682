// The timing loop of the benchmarks: nanoseconds per call of f(i), i from 0.
#pragma once

#include <chrono>

namespace banc {

template <typename F>
double nanosecondesParAppel(int nombre, F&& f) {
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < nombre; ++i) f(i);
    const auto duree = std::chrono::steady_clock::now() - debut;
    return std::chrono::duration<double, std::nano>(duree).count() / nombre;
}

}  // namespace banc
