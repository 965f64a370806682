// A window's client area given its size whatever rows its menu bar wraps to,
// and a width that shows its caption.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "vcl/TailleClient.h"

namespace {

class FenetreMenu {
public:
    explicit FenetreMenu(const char* legende, int articles) {
        WNDCLASSA c{};
        c.lpfnWndProc = DefWindowProcA;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = "TailleClientEssai";
        RegisterClassA(&c);
        hwnd_ = CreateWindowExA(0, c.lpszClassName, legende,
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX, 0, 0, 100, 100,
                                nullptr, nullptr, c.hInstance, nullptr);
        HMENU barre = CreateMenu();
        for (int i = 0; i < articles; ++i)
            AppendMenuA(barre, MF_STRING, static_cast<UINT_PTR>(i + 1), ("&Article " + std::to_string(i)).c_str());
        SetMenu(hwnd_, barre);
        ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    }
    ~FenetreMenu() { DestroyWindow(hwnd_); }
    HWND hwnd() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

SIZE client(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    return {r.right, r.bottom};
}

// Eight menu items over 200 pixels take several rows: the client area is
// still 200 x 300, as it is with one item.
TEST(TailleClient, MenuSurPlusieursRangs) {
    for (const int articles : {1, 8}) {
        SCOPED_TRACE(articles);
        const FenetreMenu f("Essai", articles);
        ASSERT_NE(f.hwnd(), nullptr);
        const SIZE exterieur = vcl::donneTailleClient(f.hwnd(), 200, 300);
        EXPECT_EQ(client(f.hwnd()).cx, 200);
        EXPECT_EQ(client(f.hwnd()).cy, 300);
        RECT r{};
        GetWindowRect(f.hwnd(), &r);
        EXPECT_EQ(r.right - r.left, exterieur.cx);
        EXPECT_EQ(r.bottom - r.top, exterieur.cy);
        MENUBARINFO barre{};
        barre.cbSize = sizeof barre;
        ASSERT_TRUE(GetMenuBarInfo(f.hwnd(), OBJID_MENU, 0, &barre));
        const int hauteurBarre = barre.rcBar.bottom - barre.rcBar.top;
        if (articles == 8) EXPECT_GT(hauteurBarre, GetSystemMetrics(SM_CYMENU) + 1) << "the bar wraps";
    }
}

}  // namespace
