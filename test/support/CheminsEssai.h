#pragma once
// Paths of the source tree and of the other build the tests read. They are
// compiled into CheminsEssai.cpp alone, so that no other test unit carries
// the clone's folder in its command line (the compiler cache then serves a
// clone in another folder).
#include <string>

namespace tests {

// The folder of the fixture figure texts, test/fixtures/figures (a Unix path).
std::string dossierFixtures();
// The export definitions flatfig/flatfig.def and volfig/volfig.def (Unix paths;
// empty in the native build).
std::string definitionFlatfig();
std::string definitionVolfig();
// The bin folder of the i686 build, whose DLLs the export tests read as files
// (a Unix path; empty in the native build).
std::string binaires32();
// The folder the screen checks write the pictures of their failures into,
// images-echec in the build's folder (a Unix path; empty in the native build).
std::string dossierImagesEchec();

}  // namespace tests
