#pragma once
// A hint: the platform's tooltip window, which shows a text while the mouse
// rests on a control of its parent window. One hint window serves any number
// of controls, each with its own text.
#include <windows.h>

#include <string>

namespace vcl {

class Bulle {
public:
    Bulle() = default;
    ~Bulle();
    Bulle(const Bulle&) = delete;
    Bulle& operator=(const Bulle&) = delete;
    // The hint window of the controls of `parent`.
    bool cree(HWND parent);
    // The text shown over `controle` (a child of the parent), replacing any
    // earlier one.
    void fixeTexte(HWND controle, const std::string& texte) const;
    HWND handle() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
    HWND parent_ = nullptr;
};

}  // namespace vcl
