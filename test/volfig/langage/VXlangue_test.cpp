// The language of the space engine: the temporary switch for the reading of
// one text and the way back, the host's change, and the language a figure
// text names in its header line.
#include "volfig/langage/VXlangue.h"

#include <gtest/gtest.h>

#include "test/volfig/langage/LangueEssai.h"
#include "volfig/catalogues/VXreconnaissance.h"

namespace {

using LangueVX = tests::LangueFrancaiseVX;

TEST_F(LangueVX, InstallationProvisoireEtRetour) {
    volfig::installeLangueEspace(3);
    EXPECT_EQ(partage_.langue, 3);
    EXPECT_EQ(partage_.langueSauvegardee, 1);
    EXPECT_EQ(volfig::numeroMotCle("dunkelblau"), 2459);
    volfig::installeLangueEspace(0);
    EXPECT_EQ(partage_.langue, 3);
    volfig::desinstalleLangueEspace();
    EXPECT_EQ(partage_.langue, 1);
    EXPECT_EQ(volfig::numeroMotCle("dunkelblau"), 0);

    volfig::appliqueLangueEspace(4);
    EXPECT_EQ(partage_.langue, 4);
    EXPECT_EQ(partage_.langueSauvegardee, 4);
    volfig::appliqueLangueEspace(0);
    EXPECT_EQ(partage_.langue, 4);
}

TEST_F(LangueVX, LangueDeLEnTete) {
    struct Cas {
        commun::TcodeLangue courante;
        const char* texte;
        commun::TcodeLangue langue;
    };
    const Cas cas[] = {
        {1, "Volfig figure (English)\r\nA point libre", 2},
        {1, "Figure Volfig\r\n", 1},
        {1, "Volfig Figur (Deutsch)\nx", 3},
        {1, "Volfig Figura (Italiano)", 4},
        // The header each language writes is known whatever the current
        // language, the Italian catalogue's own names included.
        {1, "Figura Volfig (Italiano)\r\n", 4},
        {2, "Figura Volfig (Italiano)\r\n", 4},
        {3, "Figura Volfig (Italiano)\r\n", 4},
        {4, "Figura Volfig (Italiano)\r\n", 4},
        {4, "Volfig figure (English)\r\n", 2},
        {4, "Volfig figura (English)\r\n", 2},
        // Only the first line counts.
        {1, "\r\nVolfig figure (English)", 0},
        {1, "", 0},
        {1, nullptr, 0},
    };
    for (const Cas& c : cas) {
        volfig::installeLangueEspace(c.courante);
        EXPECT_EQ(volfig::langueDeEnteteFigure(c.texte), c.langue) << c.courante << " " << (c.texte ? c.texte : "null");
    }
}

}  // namespace
