#pragma once
// A host window whose procedure runs an action of the test at the first
// notice of one number it is sent (WM_KEYUP with that wParam), as a host
// that destroys its figure when told the figure changed; the window's own
// procedure then sees the notice as before. The window gets its procedure
// back with the object.
#include <windows.h>

#include <functional>
#include <utility>

namespace tests {

class ActionAuPremierAvis {
public:
    ActionAuPremierAvis(HWND fenetre, WPARAM avis, std::function<void()> action)
        : fenetre_(fenetre),
          avis_(avis),
          action_(std::move(action)),
          suivante_(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(fenetre, GWLP_WNDPROC))) {
        courante() = this;
        SetWindowLongPtrA(fenetre_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure));
    }
    ~ActionAuPremierAvis() {
        SetWindowLongPtrA(fenetre_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(suivante_));
        courante() = nullptr;
    }
    ActionAuPremierAvis(const ActionAuPremierAvis&) = delete;
    ActionAuPremierAvis& operator=(const ActionAuPremierAvis&) = delete;

    bool aAgi() const { return agi_; }

private:
    static ActionAuPremierAvis*& courante() {
        static ActionAuPremierAvis* c = nullptr;
        return c;
    }
    static LRESULT CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
        ActionAuPremierAvis* moi = courante();
        if (moi == nullptr) return DefWindowProcA(h, m, w, l);
        if (m == WM_KEYUP && w == moi->avis_ && !moi->agi_) {
            moi->agi_ = true;
            moi->action_();
        }
        return CallWindowProcA(moi->suivante_, h, m, w, l);
    }

    HWND fenetre_;
    WPARAM avis_;
    std::function<void()> action_;
    WNDPROC suivante_;
    bool agi_ = false;
};

}  // namespace tests
