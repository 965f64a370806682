// Left clicks that name an object of a space figure while one of its annex
// windows waits on it: the styles palette's code applied to the object
// under the cursor, the object handed to the command dialog's field (of
// the field's request kind); and the right button refused while the view's
// key is locked.
#include "volfig/fenetre/VXsouris.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include "commun/Messages.h"
#include "test/volfig/fenetre/FigureHebergeeEssai.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/fenetre/VXredessin.h"

namespace {

using volfig::TfigureVolfig;

constexpr std::int16_t numero = 6;

class ClicsVX : public tests::FigureHebergeeVX {
protected:
    void SetUp() override {
        FigureHebergeeVX::SetUp();
        if (HasFatalFailure()) return;
        // A free point and a point of a segment, far apart on the screen.
        nouvelleFigure(numero, "A point libre dans l'espace\r\n   Objet libre A, param\xE8tres: 0, 0, 0\r\n"
                               "B point libre dans l'espace\r\n   Objet libre B, param\xE8tres: 0, 6, 0\r\n"
                               "s segment [AB]\r\n");
        ASSERT_FALSE(HasFatalFailure());
        volfig::recalculeEtRedessineFigure(*f);
        a = objet("A");
        s = objet("s");
        ASSERT_NE(a, 0);
        ASSERT_NE(s, 0);
        const volfig::TdessinEcran* d = f->fenetre.blocDessin->dessinsObjets[a].get();
        ASSERT_NE(d, nullptr);
        ax = d->x;
        ay = d->y;
        annexeAvant = {partage_->genreAnnexe, partage_->proprietaireAnnexe, partage_->fenetreAnnexe};
    }
    void TearDown() override {
        if (f != nullptr) volfig::termineGlissement(*f);
        if (partage_ != nullptr)
            std::tie(partage_->genreAnnexe, partage_->proprietaireAnnexe, partage_->fenetreAnnexe) = annexeAvant;
        FigureHebergeeVX::TearDown();
    }
    // The figure's form registered as owner of an annex window of that kind.
    void annexe(commun::TgenreAnnexe genre) {
        partage_->genreAnnexe = genre;
        partage_->proprietaireAnnexe = fiche.hwnd();
        partage_->fenetreAnnexe = dialogue.hwnd();
    }
    void clic(int x, int y) {
        commun::TMessageFigure m;
        m.message = WM_LBUTTONDOWN;
        m.x = static_cast<std::int16_t>(x);
        m.y = static_cast<std::int16_t>(y);
        volfig::enfonceBoutonGauche(*f, m);
    }
    // The dialog's answers posted since the last call, taken out.
    int reponsesChoix() {
        int n = 0;
        MSG m{};
        while (PeekMessageA(&m, dialogue.hwnd(), commun::messageReponseChoix, commun::messageReponseChoix,
                            PM_REMOVE) != FALSE)
            n += m.wParam == 0 && m.lParam == commun::choixAccepte;
        return n;
    }

    tests::FenetreHote dialogue;
    std::tuple<commun::TgenreAnnexe, HWND, HWND> annexeAvant;
    std::uint8_t a = 0, s = 0;
    int ax = 0, ay = 0;
};

// The palette's code 45 hides the point clicked (and tells the host once);
// a protected object keeps its style; nothing starts a drag.
TEST_F(ClicsVX, ClicDeStyle) {
    annexe(132);
    f->styleCourant = 45;
    clic(ax + 3, ay);
    EXPECT_FALSE(volfig::objetVisible(f->objets[a].style));
    EXPECT_EQ(f->modifiee, 1);
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 1u);
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisSecondAvis), 0u);
    EXPECT_FALSE(volfig::glissementEnCours(*f));

    // Hidden, it has no screen data: the palette's "show" cannot reach it.
    f->styleCourant = 46;
    clic(ax + 3, ay);
    EXPECT_FALSE(volfig::objetVisible(f->objets[a].style));

    // Shown again and protected: the click changes nothing.
    volfig::appliqueCommandeStyle(f->objets[a].style, 46);
    volfig::recalculeEtRedessineFigure(*f);
    volfig::fixeBitsEtat(f->objets[a], volfig::etatProtegeMasque, true);
    f->styleCourant = 45;
    clic(ax + 3, ay);
    EXPECT_TRUE(volfig::objetVisible(f->objets[a].style));
}

// A click while the command dialog waits hands it the object under the
// cursor of its field's kind (a point field skips the segment under the
// cursor): the picked set holds it and the dialog is told once; a click on
// nothing empties the set and tells nothing.
TEST_F(ClicsVX, ClicPourLeDialogue) {
    annexe(129);
    f->dialogue = std::make_unique<volfig::TdialogueCommande>();
    volfig::ajouteChampDialogue(*f->dialogue, 1, 20, 1);  // a point
    f->dialogue->ligneCourante = 1;
    const volfig::TdessinEcran* b = f->fenetre.blocDessin->dessinsObjets[objet("B")].get();
    ASSERT_NE(b, nullptr);
    const int mx = (ax + b->x) / 2, my = (ay + b->y) / 2;
    clic(mx, my);
    EXPECT_TRUE(f->objetsChoisis.none()) << "the segment is no point";
    EXPECT_EQ(reponsesChoix(), 0);
    clic(ax + 2, ay + 1);
    EXPECT_EQ(f->objetsChoisis.count(), 1u);
    EXPECT_TRUE(f->objetsChoisis.test(a));
    EXPECT_EQ(reponsesChoix(), 1);
    // A field of any object takes the segment.
    f->dialogue->champsDialogue[1].genreDemande = 17;
    clic(mx, my);
    EXPECT_TRUE(f->objetsChoisis.test(s));
    EXPECT_EQ(f->objetsChoisis.count(), 1u);
    EXPECT_EQ(reponsesChoix(), 1);
    EXPECT_FALSE(volfig::glissementEnCours(*f));
}

// A field waiting for a cylinder (request 111) takes the cylinder whose
// outline is clicked, a generator or a base circle, and the dialog is told;
// a click on the cap beside it leaves the choice empty.
TEST_F(ClicsVX, ClicSurUnCylindrePourLeDialogue) {
    libereFigure();
    nouvelleFigure(numero, "A point libre dans l'espace\r\n   Objet libre A, param\xE8tres: 0, -3, 2\r\n"
                           "B point libre dans l'espace\r\n   Objet libre B, param\xE8tres: 0, 3, 2\r\n"
                           "c cylindre de rayon 1 et d'axe le segment [AB] (unit\xE9 de longueur Uxyz)\r\n"
                           "O point libre dans l'espace\r\n   Objet libre O, param\xE8tres: 0, 0, -2\r\n"
                           "s sph\xE8re de centre O et de rayon 1.5 (unit\xE9 de longueur Uxyz)\r\n"
                           "P point libre dans l'espace\r\n   Objet libre P, param\xE8tres: 1, 0, -2\r\n"
                           "Q point libre dans l'espace\r\n   Objet libre Q, param\xE8tres: 0, 1, -2\r\n"
                           "H point libre dans l'espace\r\n   Objet libre H, param\xE8tres: 0, 0, -5\r\n"
                           "w intersection de la sph\xE8re s et du demi-espace (OPQ,H)\r\n");
    ASSERT_FALSE(HasFatalFailure());
    volfig::recalculeEtRedessineFigure(*f);
    const std::uint8_t c = objet("c"), k = objet("w");
    ASSERT_NE(c, 0);
    ASSERT_NE(k, 0);
    ASSERT_EQ(f->objets[k].indefini, 0);
    const volfig::TdessinEcran* dc = f->fenetre.blocDessin->dessinsObjets[c].get();
    const volfig::TdessinEcran* dk = f->fenetre.blocDessin->dessinsObjets[k].get();
    ASSERT_NE(dc, nullptr);
    ASSERT_NE(dk, nullptr);
    ASSERT_FALSE(dc->positions.empty());
    ASSERT_FALSE(dk->positions.empty());
    annexe(129);
    f->dialogue = std::make_unique<volfig::TdialogueCommande>();
    volfig::ajouteChampDialogue(*f->dialogue, 1, 4, 111);
    f->dialogue->ligneCourante = 1;
    const volfig::TpositionEcran& bas = dk->positions[dk->positions.size() / 2];
    clic(volfig::pixelX(bas), volfig::pixelY(bas));
    EXPECT_TRUE(f->objetsChoisis.none()) << "a cap is no cylinder";
    EXPECT_EQ(reponsesChoix(), 0);
    // A position of a base circle that is not hidden.
    const auto base = std::find_if(dc->positions.begin(), dc->positions.end(),
                                   [](const volfig::TpositionEcran& p) { return !volfig::positionCachee(p); });
    ASSERT_NE(base, dc->positions.end());
    clic(volfig::pixelX(*base), volfig::pixelY(*base));
    EXPECT_TRUE(f->objetsChoisis.test(c));
    EXPECT_EQ(f->objetsChoisis.count(), 1u);
    EXPECT_EQ(reponsesChoix(), 1);
    // A generator, away from the base circles.
    ASSERT_FALSE(dc->aretes.empty());
    const volfig::TsegmentEcran& g = dc->aretes[0];
    ASSERT_GE(g.nombreMorceaux, 1);
    f->objetsChoisis.reset();
    clic((g.x[0] + g.x[1]) / 2, (g.y[0] + g.y[1]) / 2);
    EXPECT_TRUE(f->objetsChoisis.test(c));
    EXPECT_EQ(reponsesChoix(), 1);
    EXPECT_FALSE(volfig::glissementEnCours(*f));
}

// Element 227 of the locked keys refuses the right button's turning; the
// same press turns once it is cleared.
TEST_F(ClicsVX, ToucheVueBloquee) {
    commun::TMessageFigure m;
    m.message = WM_RBUTTONDOWN;
    m.x = 100;
    m.y = 100;
    f->touchesBloquees.set(227);
    volfig::enfonceBoutonDroit(*f, m);
    EXPECT_FALSE(volfig::glissementEnCours(*f));
    f->touchesBloquees.reset(227);
    volfig::enfonceBoutonDroit(*f, m);
    EXPECT_TRUE(volfig::glissementEnCours(*f));
}

}  // namespace
