/*
 * Turns the path definitions given to this unit by the build into functions the tests can call.
 * The fixtures folder must be defined or compilation stops; the other four have a default, so a
 * build without them still compiles.
 */
#include "test/support/CheminsEssai.h"

// The build gives this unit alone the paths, as definitions.
#ifndef FIGURES_FIXTURES
#error "FIGURES_FIXTURES names the folder of the fixture figure texts"
#endif
#ifndef FIGURES_DEF_FLATFIG
#define FIGURES_DEF_FLATFIG ""
#endif
#ifndef FIGURES_DEF_VOLFIG
#define FIGURES_DEF_VOLFIG ""
#endif
#ifndef FIGURES_BIN32
#define FIGURES_BIN32 ""
#endif
#ifndef FIGURES_IMAGES_ECHEC
#define FIGURES_IMAGES_ECHEC ""
#endif

namespace tests {

std::string dossierFixtures() { return FIGURES_FIXTURES; }
std::string definitionFlatfig() { return FIGURES_DEF_FLATFIG; }
std::string definitionVolfig() { return FIGURES_DEF_VOLFIG; }
std::string binaires32() { return FIGURES_BIN32; }
std::string dossierImagesEchec() { return FIGURES_IMAGES_ECHEC; }

}  // namespace tests
