#pragma once
// A space figure as a host has it, for the window layer's tests: the plane
// library loaded and its exports imported, the figure made from a text and
// given a host window, a drawing window and a form (windows that record
// what they receive), and put in the table of figures under its number.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "test/support/HoteDll.h"
#include "test/volfig/fenetre/BibliothequePlaneEssai.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/fenetre/VXexportsPlans.h"

namespace tests {

class FigureHebergeeVX : public AvecBibliothequePlaneVX {
public:
    void SetUp() override {
        AvecBibliothequePlaneVX::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(volfig::importeExportsPlans(plane_.module()), "");
    }
    void TearDown() override {
        if (f != nullptr) libereFigure();
        volfig::oublieExportsPlans();
        AvecBibliothequePlaneVX::TearDown();
    }
    void nouvelleFigure(std::int16_t numero, std::string_view texte) {
        f = std::make_unique<volfig::TfigureVolfig>();
        volfig::initialiseFigureVide(*f);
        ASSERT_EQ(volfig::executeTexteFigure(*f, texte, 1), 0);
        f->fenetre.fenetreHote = hote.hwnd();
        f->fenetre.fenetreDessin = dessin.hwnd();
        f->fenetre.fenetreFiche = fiche.hwnd();
        f->numeroFigure = numero;
        volfig::tableDesFigures[numero].reset(f.get());
    }
    void libereFigure() {
        (void)volfig::tableDesFigures[f->numeroFigure].release();
        volfig::libereTablesFigure(*f);
        f.reset();
    }
    std::uint8_t objet(const char* nom) const { return volfig::chercheObjetParNomEcrit(*f, nom); }
    commun::TtableDesVariablesPartagees* partage() const { return partage_; }

    tests::FenetreHote hote, dessin, fiche;
    std::unique_ptr<volfig::TfigureVolfig> f;
};

}  // namespace tests
