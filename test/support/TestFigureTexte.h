#pragma once
// The fixture of unit tests on one figure made from a figure text: the
// language started, the boxes recorded, an empty 400 x 400 figure.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flatfig/modele/FXtype.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace tests {

class TestFigureTexte : public ::testing::Test {
protected:
    InterfaceEnregistreuse ui;
    LangageDemarre demarrage;
    std::unique_ptr<flatfig::TfigureFlatfig> f = figureTexte();

    // The whole text goes in, or the first box says why.
    void installe(const std::string& texte) {
        ASSERT_EQ(installeTexte(*f, texte), 0) << (ui.boites.empty() ? "" : ui.boites.front().texte);
    }
    int numero(const char* nom) const { return flatfig::chercheObjetParNomEcrit(*f, nom); }
};

}  // namespace tests
