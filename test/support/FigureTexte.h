#pragma once
// Figure texts installed as a host's figure gets them: the language layer and
// the interpreter started as the library starts them (French current, boxes
// recorded by an InterfaceEnregistreuse the test owns), a figure reset to the
// empty figure, and the text executed by executeTexteFigure. The fixture
// texts under test/fixtures/figures/ are read as the bytes they hold.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "flatfig/language/FXerreurs.h"
#include "flatfig/language/FXexeTex.h"
#include "flatfig/language/FXfrigo.h"
#include "flatfig/language/FXlangue.h"
#include "flatfig/model/BaseType.h"
#include "flatfig/model/FXtype.h"
#include "flatfig/model/baseProc.h"

#ifndef FIGURES_FIXTURES
#error "FIGURES_FIXTURES names the folder of the fixture figure texts"
#endif

namespace tests {

// The bytes of fixture file `nom` (empty when it cannot be read: the caller
// asserts on it). Under Wine the Unix path is reached through drive Z:.
inline std::string litFixture(const std::string& nom) {
    std::string chemin = std::string(FIGURES_FIXTURES) + "/" + nom;
#ifdef _WIN32
    if (!chemin.empty() && chemin[0] == '/') chemin = "Z:" + chemin;
#endif
    std::ifstream entree(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
}

// A fresh empty figure of 400 x 400 pixels.
inline std::unique_ptr<flatfig::TfigureFlatfig> figureVide() {
    auto f = std::make_unique<flatfig::TfigureFlatfig>();
    f->largeurDessin = 400;
    f->hauteurDessin = 400;
    flatfig::initialiseFigureVide(*f);
    return f;
}

// Installs a text as the host's text execution does: start-up commands put
// aside while it runs, and the error reporter not silenced (only the loading
// of a figure file at creation silences its first report). Answers the
// failing line number, 0 when all went well; the text handed in is left as
// it was.
inline int installeTexte(flatfig::TfigureFlatfig& f, std::string texte) {
    flatfig::prochainMessageAffiche = 1;
    flatfig::executionImmediate = false;
    const int ligne = flatfig::executeTexteFigure(f, texte.data());
    flatfig::executionImmediate = true;
    return ligne;
}

// Start-up and stop of what an installation needs, as the library does them.
class DemarrageLangage {
   public:
    DemarrageLangage() {
        flatfig::demarreBaseType();
        flatfig::messagesSupprimes = false;
        flatfig::demarreFXlangue();
        flatfig::demarreFXlangueDiffere();
        flatfig::demarreFXexeTex();
    }
    ~DemarrageLangage() {
        flatfig::arreteFXlangue();
        flatfig::arreteBaseType();
    }
    DemarrageLangage(const DemarrageLangage&) = delete;
    DemarrageLangage& operator=(const DemarrageLangage&) = delete;
};

}  // namespace tests
