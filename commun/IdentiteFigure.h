#pragma once
// Who a figure of a library is, beyond its number. A host may destroy a
// figure, or destroy it and create another in the same slot, from any loop
// the library runs its code in (a box's, a notice's handler); the new record
// may well come back at the old one's address, so neither the number nor
// the address tells the two apart. Each figure put in a slot gets a serial
// that no figure of the library had before: code that held a figure across
// the host's code looks it up again by number and serial.
#include <array>
#include <cstddef>
#include <cstdint>

namespace commun {

struct IdentiteFigure {
    std::int32_t numero = 0;
    // 0 for a figure outside the table (a trial, a copy): no host can name,
    // so none can destroy it.
    std::uint64_t serie = 0;
};

// The serial of the figure in each slot 1..capacite (slot 0 unused).
template <int capacite>
class SeriesFigures {
public:
    // Slot n receives a new figure.
    void nouvelle(std::int32_t n) {
        if (valide(n)) series_[static_cast<std::size_t>(n)] = ++derniere_;
    }
    // The serial slot n gave its figure; 0 for a number outside the slots.
    std::uint64_t serie(std::int32_t n) const { return valide(n) ? series_[static_cast<std::size_t>(n)] : 0; }

private:
    static bool valide(std::int32_t n) { return n >= 1 && n <= capacite; }
    std::array<std::uint64_t, capacite + 1> series_{};
    std::uint64_t derniere_ = 0;
};

}  // namespace commun
