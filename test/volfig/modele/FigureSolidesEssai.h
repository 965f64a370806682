#pragma once
// Solid objects for the tests: an object with its own solid record, a
// hulled polyhedron or polygon object, and the points of a cube.
#include <vector>

#include "test/support/VerifieEnveloppe.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXenveloppe.h"
#include "volfig/modele/VXsolides.h"

namespace tests {

// The object with a record of its kind in the figure's solid table (made first).
inline std::uint8_t objetSolide(volfig::TfigureVolfig& f, commun::TgenreObjet genre, volfig::TnumeroConstruction c,
                                std::uint16_t style, std::vector<double> valeurs = {}) {
    if (volfig::tableSolides(f) == nullptr) volfig::creeTableSolides(f);
    const auto n = ajoute(f, genre, c, "", std::move(valeurs));
    f.objets[n].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(f, genre));
    EXPECT_NE(f.objets[n].emplacementAnnexe, 0);
    f.objets[n].style.motStyle = style;
    return n;
}

// A polyhedron (or polygon) object whose record is the hull of the points.
inline std::uint8_t polyedreObjet(volfig::TfigureVolfig& f, const std::vector<Tvecteur>& points, bool polygone,
                                  std::uint16_t style) {
    const auto genre = polygone ? commun::TgenreObjet::polygoneConvexe : commun::TgenreObjet::polyedreConvexe;
    const auto n = objetSolide(f, genre, polygone ? 135 : 213, style);
    volfig::TsolidePolyedre& s = *volfig::polyedreDePlace(f, f.objets[n].emplacementAnnexe);
    remplitSolide(s, points, polygone);
    std::uint8_t indefini = 0;
    commun::TnumeroPhrase erreur = 0;
    if (polygone) volfig::enveloppePolygone(s, indefini, erreur);
    else volfig::enveloppeConvexe(s, indefini, erreur);
    EXPECT_EQ(erreur, 0);
    s.centre = volfig::centreSommets(s);
    return n;
}

inline std::vector<Tvecteur> cube(double cote) {
    std::vector<Tvecteur> p;
    for (int x : {0, 1})
        for (int y : {0, 1})
            for (int z : {0, 1}) p.push_back({x * cote, y * cote, z * cote});
    return p;
}

}  // namespace tests
