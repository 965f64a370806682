// The leak counter of the cycle tests catches what it must: a pen, a window
// and a menu left behind each move their count by one, and freeing them
// brings every count back.
#include <gtest/gtest.h>

#include <windows.h>

#include "test/support/ObjetsInterface.h"

namespace {

// What the system makes once, with the first pen or window of the process
// (Wine's default objects), is made by a first round, not counted as a leak:
// the cycle tests do the same.
void premierTour() {
    DeleteObject(CreatePen(PS_SOLID, 3, RGB(10, 20, 30)));
    HWND fenetre = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND message = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    DestroyWindow(message);
    DestroyWindow(fenetre);
    DestroyMenu(CreatePopupMenu());
}

TEST(ObjetsInterface, UnStyloUneFenetreEtUnMenuPerdusSontVus) {
    premierTour();
    // A window lives through the count, as a host's does in the cycle tests:
    // the thread's input-method window, which lives while the thread has a
    // window, is there before and after.
    HWND hote = CreateWindowExA(0, "STATIC", "hote", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hote, nullptr);
    const tests::ObjetsInterface avant = tests::compteObjetsInterface();
    EXPECT_GT(avant.gdi, 0) << "the stock objects at least";

    HPEN stylo = CreatePen(PS_SOLID, 3, RGB(10, 20, 30));
    ASSERT_NE(stylo, nullptr);
    tests::ObjetsInterface attendu = avant;
    ++attendu.gdi;
    EXPECT_EQ(tests::compteObjetsInterface(), attendu) << "a pen";

    HWND fenetre = CreateWindowExA(0, "STATIC", "fuite", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(fenetre, nullptr);
    HWND message = CreateWindowExA(0, "STATIC", "fuite", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(message, nullptr);
    attendu.fenetres += 2;
    EXPECT_EQ(tests::compteObjetsInterface(), attendu) << "a window and a message-only window";

    HMENU menu = CreatePopupMenu();
    ASSERT_NE(menu, nullptr);
    ++attendu.menus;
    EXPECT_EQ(tests::compteObjetsInterface(), attendu) << "a menu";

    DeleteObject(stylo);
    DestroyWindow(fenetre);
    DestroyWindow(message);
    DestroyMenu(menu);
    EXPECT_EQ(tests::compteObjetsInterface(), avant);
    DestroyWindow(hote);
}

}  // namespace
