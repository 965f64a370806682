// Fuzz target of the convex hull: the first byte chooses polyhedron or
// polygon, imposed vertices and a scale (1, 1e-3, 1e4); every four bytes
// after it make a point on a coarse grid (so duplicates, collinear and
// coplanar points are common) moved by a tiny offset (so nearly coplanar
// ones are too), up to the 160 points a record holds. The hull must end
// without a fault; an error must come with the not-computable flag; an
// accepted hull must pass the independent checks (lists consistent,
// Euler's formula, every point on or inside every face plane, faces flat,
// convex and outward).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "test/support/VerifieEnveloppe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 1) return 0;
    const std::uint8_t choix = donnees[0];
    const bool polygone = (choix & 1) != 0;
    const bool imposes = (choix & 2) != 0;
    constexpr double echelles[] = {1, 1e-3, 1e4, 1};
    const double echelle = echelles[(choix >> 2) & 3];
    std::vector<volfig::Tvecteur> points;
    for (std::size_t k = 1; k + 4 <= taille && points.size() < volfig::nombreMaxSommetsSolide; k += 4) {
        auto coord = [&](std::uint8_t b) { return static_cast<std::int8_t>(b) / 8.0; };
        // Offsets of 0 to 15 tenths of the tolerance, on one axis.
        const std::uint8_t decale = donnees[k + 3];
        const double offset = (decale & 15) * 1e-7;
        volfig::Tvecteur p{coord(donnees[k]), coord(donnees[k + 1]), coord(donnees[k + 2])};
        if (polygone) p.z = 0;  // most polygons are flat; the offset may lift a point
        switch ((decale >> 4) & 3) {
        case 0: p.x += offset; break;
        case 1: p.y += offset; break;
        case 2: p.z += offset; break;
        default: break;
        }
        points.push_back({p.x * echelle, p.y * echelle, p.z * echelle});
    }
    auto s = std::make_unique<volfig::TsolidePolyedre>();
    tests::remplitSolide(*s, points, polygone, imposes);
    std::uint8_t indefini = 0;
    commun::TnumeroPhrase erreur = 0;
    if (polygone) volfig::enveloppePolygone(*s, indefini, erreur);
    else volfig::enveloppeConvexe(*s, indefini, erreur);
    if ((erreur != 0) != (indefini != 0)) {
        std::fprintf(stderr, "error %d with flag %d\n", erreur, indefini);
        std::abort();
    }
    if (erreur != 0) return 0;
    // The tolerance of the hull, applied on each side of a face, plus the
    // rounding of coordinates at the largest scale.
    const double tol = 4e-6 + 1e-12 * echelle;
    const std::string defaut =
        polygone ? tests::verifiePolygone(*s, points, tol) : tests::verifieEnveloppe(*s, points, tol);
    if (!defaut.empty()) {
        std::fprintf(stderr, "accepted hull fails its check: %s\n", defaut.c_str());
        std::abort();
    }
    return 0;
}
