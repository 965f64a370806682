// The screen capture the screen checks rely on: it returns once the screen
// shows what a window painted, and says so when a window never lets its
// picture settle; its failure pictures go to the folder the build names.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "test/support/CaptureEcran.h"
#include "test/support/CheminsEssai.h"
#include "test/support/HoteDll.h"

namespace {

constexpr COLORREF teinte = RGB(23, 140, 201);

// A top-level window that fills its client area with `teinte`, or, when
// `changeante`, with a new colour at each paint.
class FenetreTeinte {
public:
    explicit FenetreTeinte(bool changeante) {
        WNDCLASSA c{};
        c.lpfnWndProc = &procedure;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = "FenetreTeinteDesTests";
        RegisterClassA(&c);
        hwnd_ = CreateWindowExA(0, c.lpszClassName, "Teinte", WS_POPUP | WS_VISIBLE, 0, 0, 120, 80, nullptr, nullptr,
                                c.hInstance, nullptr);
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, changeante ? 1 : 0);
        tests::metAuPremierPlan(hwnd_);
    }
    ~FenetreTeinte() {
        DestroyWindow(hwnd_);
        tests::pompeMessages();
    }
    FenetreTeinte(const FenetreTeinte&) = delete;
    FenetreTeinte& operator=(const FenetreTeinte&) = delete;
    HWND hwnd() const { return hwnd_; }

private:
    static LRESULT CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
        if (m == WM_ERASEBKGND) return 1;
        if (m != WM_PAINT) return DefWindowProcA(h, m, w, l);
        static int paints = 0;
        const bool changeante = GetWindowLongPtrA(h, GWLP_USERDATA) != 0;
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(h, &ps);
        ++paints;
        const HBRUSH b = CreateSolidBrush(changeante ? RGB(paints * 37 % 256, paints * 11 % 256, 90) : teinte);
        RECT r{};
        GetClientRect(h, &r);
        FillRect(dc, &r, b);
        DeleteObject(b);
        EndPaint(h, &ps);
        return 0;
    }
    HWND hwnd_ = nullptr;
};

TEST(CaptureEcran, RendLaPeintureUneFoisALEcran) {
    const FenetreTeinte fenetre(false);
    tests::CaptureEcran capture(RECT{});
    ASSERT_TRUE(tests::peintEtAttend(fenetre.hwnd(), &capture, 10000));
    EXPECT_EQ(capture.largeur(), 120);
    EXPECT_EQ(capture.hauteur(), 80);
    EXPECT_EQ(capture.nombre(teinte), 120 * 80) << "every pixel of the client area as painted";
}

// A picture that changes at every paint never settles: the wait ends at its
// deadline and answers so.
TEST(CaptureEcran, PeintureQuiNeSeFixeJamais) {
    const FenetreTeinte fenetre(true);
    const ULONGLONG debut = GetTickCount64();
    EXPECT_FALSE(tests::peintEtAttend(fenetre.hwnd(), nullptr, 1500));
    EXPECT_GE(GetTickCount64() - debut, 1500u);
}

TEST(CaptureEcran, ImagesDEchecDansLeDossierDuBuild) {
    const FenetreTeinte fenetre(false);
    tests::CaptureEcran capture(RECT{});
    ASSERT_TRUE(tests::peintEtAttend(fenetre.hwnd(), &capture, 10000));
    const std::string dossier = tests::dossierImagesEchec();
    ASSERT_FALSE(dossier.empty());
    const std::string fichier = capture.ecritImageEchec("essai-capture");
    EXPECT_EQ(fichier, dossier + "/essai-capture.bmp");
    EXPECT_NE(GetFileAttributesA(tests::cheminWindows(fichier).c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileA(tests::cheminWindows(fichier).c_str());
}

}  // namespace
