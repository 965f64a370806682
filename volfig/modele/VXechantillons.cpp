/*
 * Stored points go into a figure's work buffer and come back out through one bounds-checked cell
 * lookup, so writing and reading point k agree on its place. Writing scales, rounds and clamps
 * each coordinate; reading returns those integers as they are, without dividing by the scale.
 */
#include "volfig/modele/VXechantillons.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace volfig {
namespace {

// The cell of point k of n; nullptr past n's cells or the work buffer.
template <class Figure>
auto* cellule(Figure& f, std::uint8_t n, int k) {
    const TobjetVolfig& o = f.objets[n];
    const std::size_t i = static_cast<std::size_t>(o.debutCellules) + static_cast<std::size_t>(k);
    // A first cell of 0 counts as no cells, so even k = 0 then gives nullptr.
    const bool dedans = k >= 0 && k < o.nombreCellules && o.debutCellules != 0 && i < f.cellules.size();
    return dedans ? &f.cellules[i] : nullptr;
}

// The integer nearest to s x c, held within the 32-bit range.
std::int32_t entierMisALEchelle(double s, double c) {
    constexpr double limite = std::numeric_limits<std::int32_t>::max();
    const double v = std::nearbyint(s * c);
    // The negated test also catches NaN, which gives -2147483647 instead of reaching a cast that
    // would be undefined.
    if (!(v > -limite)) return -std::numeric_limits<std::int32_t>::max();
    if (!(v < limite)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

}  // namespace

bool nombreEchantillonsValide(const TfigureVolfig& f, std::uint8_t n, double v, int& nombre) {
    // NaN and 2.5 stop here with nombre untouched; 50 asked of an object with 40 cells sets nombre
    // to 50 and still returns false.
    if (!(v >= nombreMinEchantillons && v <= nombreMaxEchantillons) || v != std::floor(v)) return false;
    nombre = static_cast<int>(v);
    return nombre <= f.objets[n].nombreCellules;
}

bool dansLesBornes(const TfigureVolfig& f, const Tvecteur& p) {
    const auto dedans = [&](double c) { return c >= f.borneInferieure && c <= f.borneSuperieure; };
    return dedans(p.x) && dedans(p.y) && dedans(p.z);
}

void rangeEchantillon(TfigureVolfig& f, std::uint8_t n, int k, std::uint8_t debutTrait, const Tvecteur& p) {
    auto* c = cellule(f, n, k);
    if (c == nullptr) return;
    const std::int32_t xyz[3] = {entierMisALEchelle(f.echelleEntiere, p.x), entierMisALEchelle(f.echelleEntiere, p.y),
                                 entierMisALEchelle(f.echelleEntiere, p.z)};
    c->octets.fill(0);
    c->octets[0] = debutTrait;
    // Offset 1 is not aligned for a 32-bit integer, hence the byte copy.
    std::memcpy(&c->octets[1], xyz, sizeof xyz);
}

TpointEchantillon lisEchantillon(const TfigureVolfig& f, std::uint8_t n, int k) {
    const auto* c = cellule(f, n, k);
    TpointEchantillon p;
    if (c == nullptr) return p;
    std::int32_t xyz[3];
    std::memcpy(xyz, &c->octets[1], sizeof xyz);
    p.debutTrait = c->octets[0];
    p.x = xyz[0];
    p.y = xyz[1];
    p.z = xyz[2];
    return p;
}

bool directionsProches(const Tvecteur& u, const Tvecteur& v) { return produitScalaire(u, v) > 0.95; }

}  // namespace volfig
