#pragma once
// A space figure for the tests: the empty figure with its 13 built-ins, on
// the heap (the record holds its pools), and the helpers that add user
// objects to it through the pool writes.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "volfig/modele/VXtype.h"

namespace tests {

inline std::unique_ptr<volfig::TfigureVolfig> figureVideVolfig() {
    auto f = std::make_unique<volfig::TfigureVolfig>();
    volfig::placeObjetsDeBase(*f);
    return f;
}

// Appends an object and checks it was accepted.
inline std::uint8_t ajoute(volfig::TfigureVolfig& f, commun::TgenreObjet genre, volfig::TnumeroConstruction c,
                           std::string_view nom, std::vector<double> valeurs, std::vector<std::uint8_t> parents = {}) {
    commun::TnumeroPhrase erreur = 0;
    const std::uint8_t n = volfig::ajouteObjet(f, {genre, c, nom, std::move(valeurs), std::move(parents)}, erreur);
    EXPECT_EQ(erreur, 0) << nom;
    return n;
}

inline std::uint8_t ajoutePoint(volfig::TfigureVolfig& f, std::string_view nom, double x, double y, double z) {
    return ajoute(f, commun::TgenreObjet::point, 1, nom, {x, y, z});
}

}  // namespace tests
