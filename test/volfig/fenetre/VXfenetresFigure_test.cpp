// The windows of a space figure: the host's notices, the owner of its
// dialogs, the parent and rectangle they take, for hosted and standalone
// figures found through the table of figures.
#include "volfig/fenetre/VXfenetresFigure.h"

#include <gtest/gtest.h>


#include "commun/BaseType.h"
#include "test/support/HoteDll.h"
#include "volfig/modele/VXtableFigures.h"

namespace {

using volfig::TfigureVolfig;

// Places a hosted figure in slot 3 and a standalone one in slot 64 of the global table, and puts a
// local shared record in place of the current one. The record in use before is captured when the
// fixture is built, ahead of SetUp, so that TearDown can restore it.
struct FenetresFigure : ::testing::Test {
    std::unique_ptr<TfigureVolfig> hebergee = std::make_unique<TfigureVolfig>();
    std::unique_ptr<TfigureVolfig> autonome = std::make_unique<TfigureVolfig>();
    // The two windows differ in size, so a rectangle shows which of them was measured.
    tests::FenetreHote hote{300, 200};
    tests::FenetreHote application{400, 250};
    commun::TtableDesVariablesPartagees partage{};
    commun::TtableDesVariablesPartagees* partageAvant = commun::tablePartagee();

    void SetUp() override {
        hebergee->fenetre.fenetreHote = hote.hwnd();
        hebergee->fenetre.fenetreHoteRacine = hote.hwnd();
        // No real window stands behind this value or 0x5678 below; the tests only compare them.
        hebergee->fenetre.fenetreFiche = reinterpret_cast<HWND>(0x1234);
        autonome->fenetre.fenetreDessin = reinterpret_cast<HWND>(0x5678);
        // From here both the table and the fixture's unique_ptr own the figure, until TearDown
        // releases the table's side.
        volfig::tableDesFigures[3].reset(hebergee.get());
        volfig::tableDesFigures[64].reset(autonome.get());
        partage.fenetreParenteAutonome = application.hwnd();
        commun::fixeTablePartagee(&partage);
    }
    // The table entries are released, not reset: the fixture's members delete the figures
    // afterwards, and a reset here would delete them twice.
    void TearDown() override {
        (void)volfig::tableDesFigures[3].release();
        (void)volfig::tableDesFigures[64].release();
        commun::fixeTablePartagee(partageAvant);
    }
};

TEST_F(FenetresFigure, AvisAuHote) {
    hote.recus.clear();
    volfig::previentHote(3, false);
    EXPECT_EQ(hote.nombre(WM_KEYUP, 1025), 1u);
    EXPECT_EQ(hote.nombre(WM_KEYUP, 1088), 0u);
    hote.recus.clear();
    volfig::previentHote(3, true);
    // Sent, in order, before the call returns.
    std::vector<tests::MessageRecu> touches;
    // Other messages may arrive in between, so only the key messages are kept; comparing the whole
    // list then checks their order and that there is no third.
    for (const auto& m : hote.recus)
        if (m.message == WM_KEYUP) touches.push_back(m);
    EXPECT_EQ(touches, (std::vector<tests::MessageRecu>{{WM_KEYUP, 1025, 0}, {WM_KEYUP, 1088, 0}}));

    // Standalone, unknown and out-of-range figures: nothing.
    hote.recus.clear();
    // 64 has no host window, 7 is an empty slot, and 0 and 65 lie just outside the range 1 to 64.
    volfig::previentHote(64, true);
    volfig::previentHote(7, true);
    volfig::previentHote(0, true);
    volfig::previentHote(65, true);
    EXPECT_EQ(hote.nombre(WM_KEYUP), 0u);
}

TEST_F(FenetresFigure, FenetresDesDialogues) {
    EXPECT_FALSE(volfig::figureAutonome(*hebergee));
    EXPECT_TRUE(volfig::figureAutonome(*autonome));
    // A hosted figure answers with its fenetreFiche, a standalone one with its fenetreDessin.
    EXPECT_EQ(volfig::fenetreFigure(*hebergee), reinterpret_cast<HWND>(0x1234));
    EXPECT_EQ(volfig::fenetreFigure(*autonome), reinterpret_cast<HWND>(0x5678));
    EXPECT_TRUE(volfig::numeroFigureValide(3));
    EXPECT_FALSE(volfig::numeroFigureValide(4));
    EXPECT_FALSE(volfig::numeroFigureValide(65));

    RECT r;
    ASSERT_TRUE(volfig::rectangleClientFigure(3, r));
    RECT attendu;
    GetClientRect(hote.hwnd(), &attendu);
    EXPECT_EQ(r.right, attendu.right);
    ASSERT_TRUE(volfig::rectangleClientFigure(64, r));
    // The standalone figure takes its rectangle from the application window in the shared record,
    // not from its own drawing window.
    GetClientRect(application.hwnd(), &attendu);
    EXPECT_EQ(r.right, attendu.right);
    EXPECT_EQ(r.bottom, attendu.bottom);
    // An empty slot also clears the rectangle: r still held the application's width from the call
    // before.
    EXPECT_FALSE(volfig::rectangleClientFigure(5, r));
    EXPECT_EQ(r.right, 0);
    // The host's top-level window not found yet: no rectangle.
    hebergee->fenetre.fenetreHoteRacine = nullptr;
    EXPECT_FALSE(volfig::rectangleClientFigure(3, r));
}

TEST_F(FenetresFigure, ParentDesDialogues) {
    tests::FenetreHote dialogue{50, 40};
    volfig::fixeParentFenetre(64, dialogue.hwnd());
    // GA_PARENT gives the real parent, whereas GetParent may return the owner of a top-level
    // window.
    EXPECT_EQ(GetAncestor(dialogue.hwnd(), GA_PARENT), application.hwnd());
    volfig::fixeParentFenetre(3, dialogue.hwnd());
    EXPECT_EQ(GetAncestor(dialogue.hwnd(), GA_PARENT), hote.hwnd());
    hebergee->fenetre.fenetreHoteRacine = nullptr;  // not known yet: left as it is
    volfig::fixeParentFenetre(3, dialogue.hwnd());
    EXPECT_EQ(GetAncestor(dialogue.hwnd(), GA_PARENT), hote.hwnd());
    SetParent(dialogue.hwnd(), nullptr);
}

TEST(ContexteDessinVolfig, EtendueEtOrigine) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    // Window and viewport extents can be set freely only in this mode; in the default MM_TEXT the
    // calls below would be ignored.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 640, 480, nullptr);
    // Height in the high word, width in the low one: 480 * 65536 + 640 = 31457920.
    EXPECT_EQ(volfig::etendueFenetre(dc), 480 * 65536 + 640);
    volfig::fixeEtendueVue(dc, 320, 240);
    SIZE vue{};
    GetViewportExtEx(dc, &vue);
    EXPECT_EQ(vue.cx, 320);
    EXPECT_EQ(vue.cy, 240);
    // Shifts add up from the new context's origin (0, 0): first (5, -7), then (10, -7).
    volfig::decaleOrigineVue(dc, 5, -7);
    volfig::decaleOrigineVue(dc, 5, 0);
    POINT origine{};
    GetViewportOrgEx(dc, &origine);
    EXPECT_EQ(origine.x, 10);
    EXPECT_EQ(origine.y, -7);
    DeleteDC(dc);
}

}  // namespace
