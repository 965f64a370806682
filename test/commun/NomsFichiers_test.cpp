// The folder and the bare name read off a figure file's name.
#include "commun/NomsFichiers.h"

#include <gtest/gtest.h>

namespace {

TEST(NomsFichiers, NomDeFigure) {
    struct Cas {
        const char* fichier;
        const char* nom;
    };
    const Cas cas[] = {
        {"C:\\figures\\cube.k3f", "cube"},
        {"C:\\old.figs\\cube", "cube"},  // a dot in a folder is no extension
        {"cube.k3f", "cube"},
        {"C:cube.k3f", "cube"},
        {"a.b.k3f", "a.b"},
        {"cube", "cube"},
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(commun::nomFigureDuFichier(c.fichier), c.nom) << c.fichier;
}

TEST(NomsFichiers, Dossier) {
    EXPECT_EQ(commun::dossierDuFichier("C:\\figures\\cube.k3f"), "C:\\figures\\");
    EXPECT_EQ(commun::dossierDuFichier("cube.k3f"), "");
}

}  // namespace
