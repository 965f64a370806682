#pragma once
// The small space figure the formula compiler's tests and its services'
// tests read formulas on.
#include <cstdint>
#include <memory>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXtype.h"

namespace tests {

// Reals a = 3, b = 5, c = 7; points A (1,2,3), B (4,6,3); vectors u (6,0,0)
// and w (6,0,1); objects 14..20; a function f; functions g of two variables
// and h of three.
struct Figure {
    std::unique_ptr<volfig::TfigureVolfig> f = tests::figureVideVolfig();
    std::uint8_t a, b, c, A, B, u, w;
    Figure() {
        a = tests::ajoute(*f, commun::TgenreObjet::reel, 1, "a", {3});
        b = tests::ajoute(*f, commun::TgenreObjet::reel, 1, "b", {5});
        c = tests::ajoute(*f, commun::TgenreObjet::reel, 1, "c", {7});
        A = tests::ajoutePoint(*f, "A", 1, 2, 3);
        B = tests::ajoutePoint(*f, "B", 4, 6, 3);
        u = tests::ajoute(*f, commun::TgenreObjet::vecteur, 1, "u", {6, 0, 0});
        w = tests::ajoute(*f, commun::TgenreObjet::vecteur, 1, "w", {6, 0, 1});
        tests::ajoute(*f, commun::TgenreObjet::fonction, 1, "f", {});
        tests::ajoute(*f, commun::TgenreObjet::fonction2Variables, 1, "g", {});
        tests::ajoute(*f, commun::TgenreObjet::fonction3Variables, 1, "h", {});
    }
};

}  // namespace tests
