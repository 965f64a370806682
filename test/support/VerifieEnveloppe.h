#pragma once
// Independent checks of a convex hull record against the points it was
// made from, shared by the unit tests and the hull's fuzz target: the
// record's lists are consistent, Euler's formula holds, every point lies on
// or inside every face plane, every face is convex, flat and walked
// counter-clockwise seen from outside, and the volume matches a sum of
// tetrahedra over the facets found by brute force. Each answers an empty
// text when the record passes, else what is wrong.
#include <cmath>
#include <string>
#include <vector>

#include "volfig/modele/VXenveloppe.h"

namespace tests {

using volfig::Tvecteur;

using volfig::produitScalaire;
using volfig::produitVectoriel;

// The record with the given points and flags, ready for a hull.
inline void remplitSolide(volfig::TsolidePolyedre& s, const std::vector<Tvecteur>& points, bool polygone = false,
                          bool imposes = false) {
    s = {};
    s.polygone = polygone ? 1 : 0;
    s.sommetsImposes = imposes ? 1 : 0;
    s.nombreSommets = static_cast<std::uint8_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) s.sommets[k + 1] = points[k];
}

// The volume of the hull by its faces: tetrahedra from the vertices' mean
// to each face's fan.
inline double volumeParFaces(const volfig::TsolidePolyedre& s) {
    const Tvecteur c = volfig::centreSommets(s);
    double v = 0;
    for (int f = 1; f <= s.nombreFaces; ++f) {
        const auto& face = s.faces[f];
        const Tvecteur& p0 = s.sommets[face.sommets[0]];
        for (int k = 1; k + 1 < face.nombreSommets; ++k) {
            const Tvecteur& p1 = s.sommets[face.sommets[k]];
            const Tvecteur& p2 = s.sommets[face.sommets[k + 1]];
            v += produitScalaire(produitVectoriel(p1 - p0, p2 - p0), p0 - c) / 6;
        }
    }
    return v;
}

// The volume of the hull of points in general position, without the hull:
// every triangle of points with all the others on one side is a facet, and
// the tetrahedra from the mean to the facets add up (O(n^4), for small
// clouds whose facets are triangles).
inline double volumeForceBrute(const std::vector<Tvecteur>& p) {
    Tvecteur c;
    for (const auto& q : p) c = {c.x + q.x / p.size(), c.y + q.y / p.size(), c.z + q.z / p.size()};
    double v = 0;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k) {
                const Tvecteur nrm = produitVectoriel(p[j] - p[i], p[k] - p[i]);
                bool dessus = false, dessous = false;
                for (std::size_t m = 0; m < n && !(dessus && dessous); ++m) {
                    if (m == i || m == j || m == k) continue;
                    const double val = produitScalaire(nrm, p[m] - p[i]);
                    (val > 0 ? dessus : dessous) = true;
                }
                if (!(dessus && dessous)) v += std::abs(produitScalaire(nrm, p[i] - c)) / 6;
            }
    return v;
}

// tol: the tolerance of "on a plane" in space units (1e-6 plus rounding
// for large clouds).
inline std::string verifieEnveloppe(const volfig::TsolidePolyedre& s, const std::vector<Tvecteur>& points,
                                    double tol = 2e-6) {
    const int V = s.nombreSommets, E = s.nombreAretes, F = s.nombreFaces;
    if (V < 4 || V > volfig::nombreMaxSommetsSolide || E > volfig::nombreMaxAretesSolide ||
        F > volfig::nombreMaxFacesSolide || F < 4)
        return "counts out of range: V=" + std::to_string(V) + " E=" + std::to_string(E) + " F=" + std::to_string(F);
    if (V - E + F != 2) return "Euler: V=" + std::to_string(V) + " E=" + std::to_string(E) + " F=" + std::to_string(F);
    // Every vertex is one of the points.
    for (int v = 1; v <= V; ++v) {
        bool trouve = false;
        for (const auto& q : points)
            if (q.x == s.sommets[v].x && q.y == s.sommets[v].y && q.z == s.sommets[v].z) trouve = true;
        if (!trouve) return "vertex " + std::to_string(v) + " is no input point";
    }
    int cotes = 0;
    for (int f = 1; f <= F; ++f) {
        const auto& face = s.faces[f];
        const int n = face.nombreSommets;
        if (n < 3 || n > volfig::nombreMaxSommetsFace) return "face " + std::to_string(f) + " size";
        if (face.sommets[n] != face.sommets[0]) return "face " + std::to_string(f) + " not closed";
        if (f > 1 && (face.faceParente < 1 || face.faceParente > F || face.faceParente == f))
            return "face " + std::to_string(f) + " parent";
        cotes += n;
        const Tvecteur nrm{face.plan.a, face.plan.b, face.plan.c};
        if (std::abs(std::sqrt(produitScalaire(nrm, nrm)) - 1) > 1e-9)
            return "face " + std::to_string(f) + " normal not unit";
        for (const auto& q : points) {
            const double val = produitScalaire(nrm, q) + face.plan.d;
            if (val > tol) return "a point is outside face " + std::to_string(f);
        }
        for (int k = 0; k < n; ++k) {
            const int a = face.sommets[k], b = face.sommets[k + 1], c = face.sommets[(k + 2) % n];
            if (a < 1 || a > V) return "face " + std::to_string(f) + " vertex number";
            const double val = produitScalaire(nrm, s.sommets[a]) + face.plan.d;
            if (std::abs(val) > tol) return "face " + std::to_string(f) + " not flat";
            // Counter-clockwise seen from outside: each turn is to the left,
            // or within the tolerance of straight.
            const Tvecteur ab = s.sommets[b] - s.sommets[a];
            const double tour = produitScalaire(produitVectoriel(ab, s.sommets[c] - s.sommets[b]), nrm);
            if (tour < -tol * std::sqrt(produitScalaire(ab, ab)))
                return "face " + std::to_string(f) + " not convex or not outward";
            // Its boundary pair is an edge with this face on one side.
            bool arete = false;
            for (int e = 1; e <= E; ++e) {
                const auto& ar = s.aretes[e];
                if (ar.grand == std::max(a, b) && ar.petit == std::min(a, b) &&
                    (ar.premiereFace == f || ar.secondeFace == f))
                    arete = true;
            }
            if (!arete) return "face " + std::to_string(f) + " pair without an edge";
        }
    }
    if (cotes != 2 * E) return "face sides are not twice the edges";
    for (int e = 1; e <= E; ++e)
        if (s.aretes[e].premiereFace == s.aretes[e].secondeFace) return "edge " + std::to_string(e) + " has one face";
    return {};
}

// A polygon's record: face 1 flat, convex and closed, face 2 its reverse,
// every point on the plane and inside every side plane.
inline std::string verifiePolygone(const volfig::TsolidePolyedre& s, const std::vector<Tvecteur>& points,
                                   double tol = 2e-6) {
    const auto& f1 = s.faces[1];
    const int n = f1.nombreSommets;
    if (s.nombreFaces != 2 || n < 3 || n > volfig::nombreMaxSommetsFace || s.nombreAretes != n ||
        s.nombreSommets != n)
        return "polygon counts";
    if (f1.sommets[n] != f1.sommets[0]) return "polygon not closed";
    const Tvecteur nrm{f1.plan.a, f1.plan.b, f1.plan.c};
    for (int k = 0; k <= n; ++k)
        if (s.faces[2].sommets[k] != f1.sommets[n - k]) return "face 2 is not the reverse";
    for (int k = 1; k <= n; ++k) {
        const auto& side = s.faces[k + 2].plan;
        for (const auto& q : points) {
            if (std::abs(produitScalaire(nrm, q) + f1.plan.d) > tol) return "a point is off the plane";
            if (side.a * q.x + side.b * q.y + side.c * q.z + side.d > tol) return "a point is outside a side";
        }
        const Tvecteur& a = s.sommets[f1.sommets[k - 1]];
        const Tvecteur& b = s.sommets[f1.sommets[k]];
        const Tvecteur& c = s.sommets[f1.sommets[(k + 1) % n]];
        const Tvecteur ab = b - a;
        if (produitScalaire(produitVectoriel(ab, c - b), nrm) < -tol * std::sqrt(produitScalaire(ab, ab)))
            return "polygon not convex";
    }
    return {};
}

}  // namespace tests
