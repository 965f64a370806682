/*
 * Posts a notice to the library's own window, identity in wParam and code in lParam, then sends it
 * on as WM_KEYUP if the identity still matches.
 */
#include "vcl/AvisPostes.h"

namespace vcl {

bool posteAvisHote(HWND relais, std::uint32_t code, std::uint32_t identite) {
    if (relais == nullptr || identite == 0) return false;
    return PostMessageA(relais, messageAvisHote, identite, static_cast<LPARAM>(code)) != FALSE;
}

bool relaieAvisHote(HWND hote, WPARAM w, LPARAM l, std::uint32_t identiteActuelle) {
    // A notice posted under 7 is dropped once the window stands for 8.
    if (identiteActuelle == 0 || static_cast<std::uint32_t>(w) != identiteActuelle) return false;
    if (hote == nullptr || IsWindow(hote) == FALSE) return false;
    SendMessageA(hote, WM_KEYUP, static_cast<WPARAM>(static_cast<std::uint32_t>(l)), 0);
    return true;
}

}  // namespace vcl
