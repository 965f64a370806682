#pragma once
// Space figures read from lines in French, freed by the fixture (with the
// undo store emptied around each test), with points placed by their
// coordinates.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "test/volfig/langage/LangueEssai.h"
#include "volfig/langage/VXannulation.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXcopiesFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace tests {

class FiguresTestsVX : public LangueFrancaiseVX {
protected:
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        volfig::videAnnulation();
    }
    void TearDown() override {
        for (auto& f : figures_) {
            volfig::oublieEtatsFigure(*f);
            volfig::libereTablesFigure(*f);
        }
        figures_.clear();
        volfig::videAnnulation();
        LangueFrancaiseVX::TearDown();
    }
    volfig::TfigureVolfig& lis(const std::string& lignes) {
        figures_.push_back(std::make_unique<volfig::TfigureVolfig>());
        volfig::TfigureVolfig& f = *figures_.back();
        volfig::initialiseFigureVide(f);
        EXPECT_EQ(volfig::executeTexteFigure(f, "Figure Volfig\r\n" + lignes + "Fin de la figure\r\n", 2), 0) << lignes;
        return f;
    }
    // "N point de coordonnées (x,y,z) dans le repère Rxyz", the numbers
    // written with 9 decimals (the figure text has no exponent).
    static std::string point(const std::string& nom, double x, double y, double z) {
        char t[200];
        std::snprintf(t, sizeof t, "%s point de coordonnées (%.9f,%.9f,%.9f) dans le repère Rxyz\r\n", nom.c_str(), x,
                      y, z);
        return t;
    }
    static std::uint8_t numero(const volfig::TfigureVolfig& f, std::string_view nom) {
        return volfig::chercheObjetParNomEcrit(f, nom);
    }
    std::vector<std::unique_ptr<volfig::TfigureVolfig>> figures_;
};

}  // namespace tests
