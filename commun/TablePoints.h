#pragma once
// The point table of a function defined by values, as both engines keep it in
// their function records: up to 500 points (x, y), 1-based, with increasing
// abscissas, the first and last abscissa kept apart, and whether the value
// between two points is interpolated. The record type only has to name its
// fields as below (abscisses, ordonnees, nombrePoints, premiereAbscisse,
// derniereAbscisse, interpolation); each engine keeps its own record.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace commun {

inline constexpr int nombreMaxPointsTable = 500;
inline constexpr double toleranceAbscisseTable = 1e-6;

namespace table_points {

template <class R>
void bornes(R& r) {
    r.premiereAbscisse = r.nombrePoints > 0 ? r.abscisses[1] : 0.0;
    r.derniereAbscisse = r.nombrePoints > 0 ? r.abscisses[r.nombrePoints] : 0.0;
}

// Moves points i.. one place up and writes (x, y) at i; false when full.
template <class R>
bool inserePoint(R& r, int i, double x, double y) {
    if (r.nombrePoints >= nombreMaxPointsTable) return false;
    for (int j = r.nombrePoints; j >= i; --j) {
        r.abscisses[j + 1] = r.abscisses[j];
        r.ordonnees[j + 1] = r.ordonnees[j];
    }
    r.abscisses[i] = x;
    r.ordonnees[i] = y;
    ++r.nombrePoints;
    return true;
}

}  // namespace table_points

// The value at x: outside [x1 - 1e-6, xn + 1e-6] or without point, not
// computable (erreur set, resultat untouched); at or beyond an end, that end's
// y; between two points, interpolated, or without interpolation the y of a
// tabulated abscissa within 1e-6 and not computable elsewhere.
template <class R>
void valeurTablePoints(const R& r, std::uint8_t& erreur, double& resultat, double x) {
    const int n = r.nombrePoints;
    const auto& xs = r.abscisses;
    const auto& ys = r.ordonnees;
    if (n == 0 || !std::isfinite(x) || x < xs[1] - toleranceAbscisseTable || x > xs[n] + toleranceAbscisseTable) {
        erreur = 1;
        return;
    }
    if (x <= xs[1]) {
        resultat = ys[1];
        return;
    }
    if (x >= xs[n]) {
        resultat = ys[n];
        return;
    }
    int i = 2;
    while (x > xs[i]) ++i;  // stops at n at the latest: x < xs[n] here
    if (r.interpolation) {
        const double v = ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
        if (!std::isfinite(v)) erreur = 1;
        else resultat = v;
        return;
    }
    // Without interpolation only the tabulated abscissas (within 1e-6) have a value.
    if (x < xs[i - 1] + toleranceAbscisseTable) resultat = ys[i - 1];
    else if (x <= xs[i] - toleranceAbscisseTable) erreur = 1;
    else resultat = ys[i];
}

// Inserts the point in order, or replaces the y of the point whose abscissa
// lies within 1e-6 of x; false when a new abscissa finds the 500 points taken,
// or for a value that is not finite.
template <class R>
bool ajoutePointTable(R& r, double x, double y) {
    using table_points::inserePoint;
    constexpr double e = toleranceAbscisseTable;
    const int n = r.nombrePoints;
    auto& xs = r.abscisses;
    // Compared through their differences: beside a large abscissa, xs[k] + 1e-6
    // is xs[k] itself, and the same abscissa given twice would be inserted twice.
    const auto auDela = [&](int k) { return x - xs[k] > e; };   // beyond xs[k] + e
    const auto enDeca = [&](int k) { return xs[k] - x >= e; };  // at or below xs[k] - e
    bool accepte = true;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (n == 0) {
        accepte = inserePoint(r, 1, x, y);
    } else if (auDela(n)) {
        accepte = inserePoint(r, n + 1, x, y);
    } else if (xs[1] - x <= e) {
        if (!enDeca(n)) {
            r.ordonnees[n] = y;
        } else if (x - xs[1] < e) {
            r.ordonnees[1] = y;
        } else {
            int i = 1;
            while (i < n - 1 && x > xs[i + 1]) ++i;
            if (x - xs[i] < e) r.ordonnees[i] = y;
            else if (enDeca(i + 1)) accepte = inserePoint(r, i + 1, x, y);
            else r.ordonnees[i + 1] = y;
        }
    } else {
        accepte = inserePoint(r, 1, x, y);
    }
    table_points::bornes(r);
    return accepte;
}

// The point table of one record into another (of either engine or the
// editor's own), at most 500 points.
template <class A, class B>
void copiePointsTable(const A& de, B& vers) {
    vers.interpolation = de.interpolation;
    vers.nombrePoints = std::min<std::uint16_t>(de.nombrePoints, nombreMaxPointsTable);
    vers.premiereAbscisse = de.premiereAbscisse;
    vers.derniereAbscisse = de.derniereAbscisse;
    for (int i = 1; i <= vers.nombrePoints; ++i) {
        vers.abscisses[i] = de.abscisses[i];
        vers.ordonnees[i] = de.ordonnees[i];
    }
}

// Removes the points whose abscissa lies between a and b (either order, 1e-6).
template <class R>
void effacePointsTable(R& r, double a, double b) {
    constexpr double e = toleranceAbscisseTable;
    const double lo = std::min(a, b), hi = std::max(a, b);
    const int n = r.nombrePoints;
    if (n == 0 || !(lo <= r.abscisses[n] + e) || !(hi >= r.abscisses[1] - e)) return;
    int premier = 1;
    while (premier <= n && r.abscisses[premier] + e < lo) ++premier;
    int dernier = n;
    while (dernier >= 1 && r.abscisses[dernier] - e > hi) --dernier;
    if (premier > dernier) return;
    const int retires = dernier - premier + 1;
    for (int j = dernier + 1; j <= n; ++j) {
        r.abscisses[j - retires] = r.abscisses[j];
        r.ordonnees[j - retires] = r.ordonnees[j];
    }
    r.nombrePoints = static_cast<std::uint16_t>(n - retires);
    table_points::bornes(r);
}

}  // namespace commun
