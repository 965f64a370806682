// The space figure form: the common figure form's activation protocol run
// with the space engine's own rules (a middle button keeps the recorded
// message, a lost activation followed by the shared record leaves the form
// shown, an activation makes the form the active figure).
#include "volfig/fenetre/VXFenFig.h"

#include <gtest/gtest.h>

#include <memory>

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "test/support/HoteDll.h"
#include "volfig/modele/VXtableFigures.h"

namespace {

using volfig::TfigureVolfig;

struct FormeFigureVX : ::testing::Test {
    std::unique_ptr<TfigureVolfig> f = std::make_unique<TfigureVolfig>();
    tests::FenetreHote hote{300, 200};
    commun::TtableDesVariablesPartagees partage{};
    commun::TtableDesVariablesPartagees* partageAvant = commun::tablePartagee();
    volfig::TVXFen* forme = nullptr;

    void SetUp() override {
        f->fenetre.fenetreHote = f->fenetre.fenetreDessin = hote.hwnd();
        // Placed as the library places a figure, so that it has a serial: the
        // form's notices name the figure by it.
        f->numeroFigure = 5;
        volfig::tableDesFigures[5].reset();
        ASSERT_NE(volfig::placeFigure(5, std::unique_ptr<TfigureVolfig>(f.get())), nullptr);
        commun::fixeTablePartagee(&partage);
        forme = volfig::creeFormeFigure(5, hote.hwnd(), "Nom=Essai");
        ASSERT_NE(forme, nullptr);
        f->fenetre.fenetreFiche = forme->handle();
    }
    void TearDown() override {
        volfig::libereFormeFigure(5);
        (void)volfig::tableDesFigures[5].release();
        commun::fixeTablePartagee(partageAvant);
    }
};

TEST_F(FormeFigureVX, ActivationEtDesactivation) {
    EXPECT_EQ(volfig::creeFormeFigure(5, hote.hwnd(), ""), nullptr) << "one form per slot";
    EXPECT_EQ(volfig::formeFigure(5), forme);
    EXPECT_EQ(forme->parametresFenetre, "Nom=Essai");
    EXPECT_FALSE(forme->visible());

    // Followed by the shared record, the activation names the active figure.
    partage.suiviActivation = true;
    volfig::activeFigure(5);
    EXPECT_TRUE(forme->visible());
    EXPECT_EQ(GetAncestor(forme->handle(), GA_PARENT), hote.hwnd());
    EXPECT_EQ(f->fenetre.fenetreDessin, forme->handle());
    EXPECT_EQ(partage.derniereFigureActive, forme->handle());
    EXPECT_FALSE(forme->changementEnCours);

    // So followed, a lost activation tells the host of the modified figure
    // and leaves the hiding to the next figure activated.
    f->modifiee = 1;
    hote.recus.clear();
    SetFocus(hote.hwnd());
    tests::pompeMessagesJusqua([] { return false; }, 300);
    EXPECT_TRUE(forme->visible());
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 1u);

    // Not followed: the form posts itself its hiding.
    partage.suiviActivation = false;
    f->modifiee = 0;
    SetFocus(forme->handle());
    SetFocus(hote.hwnd());
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !forme->visible(); }, 2000));
    EXPECT_EQ(f->fenetre.fenetreDessin, hote.hwnd());
    EXPECT_TRUE(forme->changementEnCours);
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 1u);
}

TEST_F(FormeFigureVX, BoutonDuMilieuGardeLeMessage) {
    volfig::activeFigure(5);
    SendMessageA(forme->handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 20));
    EXPECT_EQ(forme->messageEnAttente.message, static_cast<std::uint32_t>(WM_RBUTTONDOWN));
    // A middle press keeps the message number and takes the place; its
    // release sends the same message again.
    SendMessageA(forme->handle(), WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(11, 21));
    EXPECT_EQ(forme->messageEnAttente.message, static_cast<std::uint32_t>(WM_RBUTTONDOWN));
    EXPECT_EQ(forme->messageEnAttente.x, 11);
    SendMessageA(forme->handle(), WM_MBUTTONUP, 0, MAKELPARAM(12, 22));
    EXPECT_EQ(forme->messageEnAttente.message, static_cast<std::uint32_t>(WM_RBUTTONDOWN));
    EXPECT_EQ(forme->messageEnAttente.y, 22);
    SendMessageA(forme->handle(), WM_RBUTTONUP, 0, MAKELPARAM(10, 20));
    EXPECT_EQ(forme->messageEnAttente.message, static_cast<std::uint32_t>(WM_RBUTTONUP));
    volfig::desactiveFigure(5);
    EXPECT_FALSE(forme->visible());
}

}  // namespace
