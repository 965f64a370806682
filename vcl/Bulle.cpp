#include "vcl/Bulle.h"

#include <commctrl.h>

#include "vcl/Fenetre.h"

namespace vcl {

namespace {

TOOLINFOA outil(HWND parent, HWND controle, const std::string* texte) {
    TOOLINFOA t{};
    // The size every version of the common controls knows.
    t.cbSize = TTTOOLINFOA_V2_SIZE;
    t.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    t.hwnd = parent;
    t.uId = reinterpret_cast<UINT_PTR>(controle);
    t.lpszText = texte != nullptr ? const_cast<char*>(texte->c_str()) : nullptr;
    return t;
}

}  // namespace

Bulle::~Bulle() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

bool Bulle::cree(HWND parent) {
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    hwnd_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr,
                            instanceModule(), nullptr);
    parent_ = parent;
    return hwnd_ != nullptr;
}

void Bulle::fixeTexte(HWND controle, const std::string& texte) const {
    if (hwnd_ == nullptr || controle == nullptr) return;
    // A static control lets the mouse through to its parent, where the hint
    // would not see it, unless it notifies.
    char classe[16] = {};
    GetClassNameA(controle, classe, sizeof classe);
    if (lstrcmpiA(classe, "STATIC") == 0)
        SetWindowLongA(controle, GWL_STYLE, GetWindowLongA(controle, GWL_STYLE) | SS_NOTIFY);
    TOOLINFOA t = outil(parent_, controle, &texte);
    SendMessageA(hwnd_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&t));
    SendMessageA(hwnd_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&t));
}

}  // namespace vcl
