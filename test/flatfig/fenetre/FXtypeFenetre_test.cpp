/*
 * Checks that a figure's host window decides the rectangle returned for it and the parent given to
 * another window. One figure, registered at place 3, goes through three states: no host, a host
 * window, then the host cleared again.
 */
#include "flatfig/fenetre/FXtypeFenetre.h"

#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <memory>

#include "flatfig/modele/FXtype.h"
#include "test/support/HoteDll.h"

namespace flatfig {
namespace {

TEST(FXtypeFenetre, FenetreHote) {
    demarreFXtype();
    auto f = std::make_unique<TfigureFlatfig>();
    tests::pretePlace(3, f.get());
    RECT r{1, 2, 3, 4};
    rectangleFenetreHote(3, r);  // no host window: the rectangle stays as passed
    EXPECT_EQ(r.right, 3);
    rectangleFenetreHote(5, r);  // no such figure
    EXPECT_EQ(r.right, 3);

    tests::FenetreHote hote(300, 200);
    f->fenetre.fenetreHote = hote.hwnd();
    f->fenetre.fenetreHoteRacine = hote.hwnd();
    rectangleFenetreHote(3, r);
    // The expected size is read from the window itself, as a client area can be smaller than its
    // window.
    RECT attendu{};
    GetClientRect(hote.hwnd(), &attendu);
    EXPECT_EQ(r.right, attendu.right);
    EXPECT_EQ(r.bottom, attendu.bottom);

    const HWND fiche = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
    attacheAFenetreHote(3, fiche);
    EXPECT_EQ(GetAncestor(fiche, GA_PARENT), hote.hwnd());
    f->fenetre.fenetreHote = nullptr;  // a figure without host: the window goes top-level
    attacheAFenetreHote(3, fiche);
    EXPECT_EQ(GetAncestor(fiche, GA_PARENT), GetDesktopWindow());
    DestroyWindow(fiche);
    // The place was given a bare pointer, so it is taken back while f still owns the figure.
    tests::reprendPlace(3);
}

}  // namespace
}  // namespace flatfig
