#pragma once
// Where a drawing left ink in a memory context, and what two drawings of the
// same size do not share.
#include <windows.h>

#include <algorithm>
#include <climits>

#include "vcl/Gdi.h"

namespace tests {

// The smallest rectangle holding every pixel of zone (the whole context when
// not given) that is not white; empty (left >= right) when there is none.
inline RECT encre(const vcl::ContexteMemoire& m, RECT zone = {0, 0, LONG_MAX, LONG_MAX}) {
    zone.right = std::min<LONG>(zone.right, m.largeur());
    zone.bottom = std::min<LONG>(zone.bottom, m.hauteur());
    RECT r{m.largeur(), m.hauteur(), -1, -1};
    for (int y = std::max<LONG>(zone.top, 0); y < zone.bottom; ++y)
        for (int x = std::max<LONG>(zone.left, 0); x < zone.right; ++x)
            if (m.pixel(x, y) != 0xFFFFFF) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

// The smallest rectangle holding every pixel of zone where two contexts of
// the same size differ; empty (left >= right) when they agree there.
inline RECT encreDifferente(const vcl::ContexteMemoire& a, const vcl::ContexteMemoire& b, RECT zone) {
    zone.left = std::max<LONG>(zone.left, 0);
    zone.top = std::max<LONG>(zone.top, 0);
    zone.right = std::min<LONG>(zone.right, std::min(a.largeur(), b.largeur()));
    zone.bottom = std::min<LONG>(zone.bottom, std::min(a.hauteur(), b.hauteur()));
    RECT r{zone.right, zone.bottom, -1, -1};
    for (int y = zone.top; y < zone.bottom; ++y)
        for (int x = zone.left; x < zone.right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

// The window's client area, once painted (its children too), copied into
// `copie` from its top left corner.
inline void copieFenetrePeinte(HWND fenetre, const vcl::ContexteMemoire& copie) {
    RedrawWindow(fenetre, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HDC dc = GetDC(fenetre);
    BitBlt(copie.dc(), 0, 0, copie.largeur(), copie.hauteur(), dc, 0, 0, SRCCOPY);
    ReleaseDC(fenetre, dc);
}

inline SIZE tailleClient(HWND fenetre) {
    RECT r{};
    GetClientRect(fenetre, &r);
    return {r.right, r.bottom};
}

// Whether the window's client area, once painted (its children too), holds
// a pixel that is not white.
inline bool fenetreEncree(HWND fenetre) {
    const SIZE taille = tailleClient(fenetre);
    vcl::ContexteMemoire copie(taille.cx, taille.cy);
    copieFenetrePeinte(fenetre, copie);
    const RECT e = encre(copie);
    return e.left < e.right;
}

}  // namespace tests
