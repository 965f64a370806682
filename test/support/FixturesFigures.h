#pragma once
// The figure texts under test/fixtures/figures/, read as the bytes they hold
// (Windows-1252, CR LF) for the tests that install them (TexteEssai.h).
#include <fstream>
#include <iterator>
#include <string>

#include "test/support/CheminsEssai.h"

namespace tests {

// The bytes of fixture file `nom` (empty when it cannot be read: the caller
// asserts on it). Under Wine the Unix path is reached through drive Z:.
inline std::string litFixture(const std::string& nom) {
    std::string chemin = dossierFixtures() + "/" + nom;
#ifdef _WIN32
    if (!chemin.empty() && chemin[0] == '/') chemin = "Z:" + chemin;
#endif
    std::ifstream entree(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
}

}  // namespace tests
