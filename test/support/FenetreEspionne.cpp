/*
 * Each object owns a message-only window whose user data points back to it, so that the shared
 * procedure can add to the right list. Posted messages are recorded only once the creating thread
 * dispatches them.
 */
#include "test/support/FenetreEspionne.h"

namespace tests {

namespace {
constexpr const char* classeEspionne = "FenetreEspionneDesTests";
}

FenetreEspionne::FenetreEspionne() {
    static bool classe = false;
    if (!classe) {
        WNDCLASSA c{};
        c.lpfnWndProc = procedure;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = classeEspionne;
        RegisterClassA(&c);
        classe = true;
    }
    hwnd_ = CreateWindowExA(0, classeEspionne, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
    // Set after creation, so messages sent during it find a null pointer and go unrecorded.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

FenetreEspionne::~FenetreEspionne() {
    // The window may already have been destroyed by a test.
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

LRESULT CALLBACK FenetreEspionne::procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* moi = reinterpret_cast<FenetreEspionne*>(GetWindowLongPtrA(h, GWLP_USERDATA));
    if (moi != nullptr && m >= WM_USER && m < 0xC000) moi->recus.push_back({m, w, l});
    return DefWindowProcA(h, m, w, l);
}

}  // namespace tests
