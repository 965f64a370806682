#pragma once
// The fixture of unit tests on the French property figure
// (proprietes-fr.txt): installed as a file is, lent to a slot of the figure
// table for the length of the test, its start-up line run (x at 1).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "flatfig/langage/FXexeTex.h"
#include "test/support/FixturesFigures.h"
#include "test/support/PlaceFigure.h"
#include "test/support/TestFigureTexte.h"

namespace tests {

class FigureProprietes : public TestFigureTexte {
protected:
    explicit FigureProprietes(std::int16_t numero) : numeroEssai(numero) {}
    void SetUp() override {
        const std::string texte = litFixture("proprietes-fr.txt");
        ASSERT_FALSE(texte.empty());
        f->numeroFigure = numeroEssai;
        pretePlace(static_cast<std::size_t>(numeroEssai), f.get());
        installe(texte);
        // The free-object line that puts x at 1 is a start-up command.
        flatfig::executeLignesDifferees(numeroEssai);
        ASSERT_EQ(flatfig::valeur1(*f, numero("x")), 1.0);
        ui.boites.clear();
    }
    void TearDown() override { reprendPlace(static_cast<std::size_t>(numeroEssai)); }

    const std::int16_t numeroEssai;
};

}  // namespace tests
