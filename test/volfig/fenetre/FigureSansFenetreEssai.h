#pragma once
// A space figure without window, of a given drawing size, with the plane
// library's exports the window layer paints through installed: its back
// buffer and metafiles are painted as a window's would be.
#include <windows.h>

#include "test/volfig/fenetre/BibliothequePlaneEssai.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXprimitivesDessin.h"

namespace tests {

class AvecFigureSansFenetreVX : public AvecBibliothequePlaneVX {
protected:
    AvecFigureSansFenetreVX(int largeur, int hauteur) : largeur_(largeur), hauteur_(hauteur) {}
    void SetUp() override {
        AvecBibliothequePlaneVX::SetUp();
        ASSERT_TRUE(volfig::importeExportsPlans(GetModuleHandleA("flatfig.dll")).empty());
        volfig::initialiseFigureVide(f);
        f.fenetre.largeurFenetre = largeur_;
        f.fenetre.hauteurFenetre = hauteur_;
        volfig::calculeParametresPerspective(f);
    }
    void TearDown() override {
        volfig::libereBlocDessin(f);
        volfig::oublieExportsPlans();
        AvecBibliothequePlaneVX::TearDown();
    }
    volfig::TfigureVolfig f;

private:
    int largeur_, hauteur_;
};

}  // namespace tests
