#pragma once
// A message-only window that records the private messages it receives (sent or
// posted), so tests can check what the engine told a mother or figure window.
#include <windows.h>

#include <ostream>
#include <vector>

namespace tests {

struct MessageRecu {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const MessageRecu&) const = default;
};

inline void PrintTo(const MessageRecu& m, std::ostream* os) {
    *os << "{0x" << std::hex << m.message << std::dec << ", " << m.wParam << ", " << m.lParam << "}";
}

class FenetreEspionne {
public:
    FenetreEspionne();
    ~FenetreEspionne();
    FenetreEspionne(const FenetreEspionne&) = delete;
    FenetreEspionne& operator=(const FenetreEspionne&) = delete;

    HWND hwnd() const { return hwnd_; }
    // Private messages (WM_USER and above) received so far, in order.
    std::vector<MessageRecu> recus;

private:
    static LRESULT CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l);
    HWND hwnd_ = nullptr;
};

}  // namespace tests
