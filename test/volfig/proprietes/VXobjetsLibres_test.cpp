// The free objects the random trials of the space property tests move: the
// first 20 in object order, each with its parameters, and the values drawn
// in each range.
#include "volfig/proprietes/VXobjetsLibres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "test/volfig/langage/FiguresLuesEssai.h"

namespace {

// Checks which objects a random trial may move and which values it may give them. One test reads a
// figure, lists its free objects, collects the parameters of three chosen ones and draws into the
// figure; the other draws directly by interval code. They meet in the codes: 6 and 7, collected
// for a point on a sphere, have their bounds measured in the second test. Both set the seed before
// drawing, so a run repeats.
class ObjetsLibresVX : public tests::FiguresTestsVX {};

TEST_F(ObjetsLibresVX, VingtPremiersEtLeursParametres) {
    std::string lignes;
    // Twenty-five points overrun the limit, so the cut falls among them: P21 to P25, S and n stay
    // out of the list.
    for (int k = 1; k <= 25; ++k) lignes += "P" + std::to_string(k) + " point libre dans l'espace\r\n";
    lignes += point("F", 1, 2, 3) + "s sphère de centre F et de rayon 2 (unité de longueur Uxyz)\r\n"
              "S point libre sur la sphère s\r\nn entier libre\r\n";
    volfig::TfigureVolfig& f = lis(lignes);
    const std::vector<std::uint8_t> libres = volfig::listeObjetsLibres(f);
    ASSERT_EQ(libres.size(), volfig::nombreMaxObjetsLibres);
    EXPECT_EQ(libres.front(), numero(f, "P1"));
    EXPECT_EQ(libres.back(), numero(f, "P20"));
    // F has given coordinates, so three numbers yield two entries, P1 then S.
    const auto parametres = volfig::collecteParametresLibres(f, {numero(f, "P1"), numero(f, "S"), numero(f, "F")});
    ASSERT_EQ(parametres.size(), 2u);
    EXPECT_EQ(parametres[0].nombre, 3);
    EXPECT_EQ(parametres[1].nombre, 2);
    // An entry holds the number of the value, not its content: 4 is what valeur4 reads below.
    EXPECT_EQ(parametres[1].valeurs[0], 4);
    EXPECT_EQ(parametres[1].intervalles[0], 6);
    EXPECT_EQ(parametres[1].intervalles[1], 7);
    // Drawing moves only the parameters: P1's coordinates, S's two angles.
    volfig::fixeGraineEssais(3);
    const double xF = volfig::valeur1(f, numero(f, "F"));
    volfig::tireValeursAleatoires(f, parametres);
    EXPECT_EQ(volfig::valeur1(f, numero(f, "F")), xF);
    const double longitude = volfig::valeur4(f, numero(f, "S")), latitude = volfig::valeur5(f, numero(f, "S"));
    EXPECT_TRUE(longitude >= -180 && longitude < 180) << longitude;
    EXPECT_TRUE(latitude >= -90 && latitude < 90) << latitude;
}

TEST_F(ObjetsLibresVX, Intervalles) {
    volfig::fixeGraineEssais(9);
    struct Cas {
        std::uint8_t code;
        double bas, haut;
        bool entier;
    };
    const Cas cas[] = {{1, -50, 50, false}, {2, 0, 1, false}, {3, -3.1415927, 3.1415927, false},
                       {4, -50, 49, true},  {5, 0, 50, false}, {6, -180, 180, false}, {7, -90, 90, false}};
    for (const Cas& c : cas) {
        double plusBas = 1e9, plusHaut = -1e9;
        for (int k = 0; k < 2000; ++k) {
            const double v = volfig::valeurAleatoire(c.code);
            plusBas = std::min(plusBas, v);
            plusHaut = std::max(plusHaut, v);
            if (c.entier) ASSERT_EQ(v, std::floor(v)) << int(c.code);
        }
        EXPECT_GE(plusBas, c.bas) << int(c.code);
        // Code 4 draws whole numbers and may reach 49; the other ranges exclude their upper bound.
        if (c.entier) EXPECT_LE(plusHaut, c.haut) << int(c.code);
        else EXPECT_LT(plusHaut, c.haut) << int(c.code);
        // The draws fill their range.
        EXPECT_LT(plusBas, c.bas + 0.05 * (c.haut - c.bas)) << int(c.code);
        // For code 1 the margin is 5, so some draw must exceed 45.
        EXPECT_GT(plusHaut, c.haut - 0.05 * (c.haut - c.bas)) << int(c.code);
    }
}

}  // namespace
