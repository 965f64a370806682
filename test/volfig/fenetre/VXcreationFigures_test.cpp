// The options text a host gives at creation: the figure's title from
// "Nom=" (up to the first ",", "/" or ";", at most 80 characters) or its
// number, and the background picture file from "BitMap=" (up to ";").
#include "volfig/fenetre/VXcreationFigures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OptionsFenetreVX, TitreEtImage) {
    const std::string long100(100, 'c');
    const struct {
        const char* options;
        std::string titre;
        std::string image;
    } cas[] = {
        {"Nom=Cube;BitMap=C:\\fonds\\ciel.bmp", "Cube : ", "C:\\fonds\\ciel.bmp"},
        {"Nom=Cube,et le reste", "Cube : ", ""},
        {"Nom=Cube/2", "Cube : ", ""},
        {"BitMap=ciel.jpg;Nom=Cube", "Cube : ", "ciel.jpg"},
        {"Taille=3", "Figure-Volfig n\xB0" "7 : ", ""},
        {"", "Figure-Volfig n\xB0" "7 : ", ""},
        {"Nom=", " : ", ""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(volfig::titreFigure(c.options, 7), c.titre) << c.options;
        EXPECT_EQ(volfig::imageDesOptions(c.options), c.image) << c.options;
    }
    EXPECT_EQ(volfig::titreFigure("Nom=" + long100, 7), std::string(80, 'c') + " : ");
}

}  // namespace
