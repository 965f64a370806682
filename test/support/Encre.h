#pragma once
// Where a drawing left ink in a memory context, and what two drawings of the
// same size do not share; the box of the inked pixels that every picture
// reader of the tests takes (a memory context, a screen capture), the ink of
// a text drawn whole, and a window's copy into a memory context.
#include <windows.h>

#include <algorithm>
#include <climits>
#include <string>

#include "vcl/Gdi.h"

namespace tests {

// The smallest rectangle holding every pixel (x, y) of zone, cut to
// [0, largeur) x [0, hauteur), for which encree(x, y) holds; empty
// (left >= right) when there is none.
template <class Encree>
RECT rectangleEncre(RECT zone, int largeur, int hauteur, Encree encree) {
    RECT r{};
    bool trouve = false;
    for (LONG y = std::max<LONG>(zone.top, 0); y < std::min<LONG>(zone.bottom, hauteur); ++y)
        for (LONG x = std::max<LONG>(zone.left, 0); x < std::min<LONG>(zone.right, largeur); ++x)
            if (encree(static_cast<int>(x), static_cast<int>(y))) {
                r = trouve ? RECT{std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
                                  std::max(r.bottom, y + 1)}
                           : RECT{x, y, x + 1, y + 1};
                trouve = true;
            }
    return r;
}

// The smallest rectangle holding every pixel of zone (the whole context when
// not given) that is not white; empty (left >= right) when there is none.
inline RECT encre(const vcl::ContexteMemoire& m, RECT zone = {0, 0, LONG_MAX, LONG_MAX}) {
    return rectangleEncre(zone, m.largeur(), m.hauteur(), [&](int x, int y) { return m.pixel(x, y) != 0xFFFFFF; });
}

// The smallest rectangle holding every pixel of zone where two contexts of
// the same size differ; empty (left >= right) when they agree there.
inline RECT encreDifferente(const vcl::ContexteMemoire& a, const vcl::ContexteMemoire& b, RECT zone) {
    return rectangleEncre(zone, std::min(a.largeur(), b.largeur()), std::min(a.hauteur(), b.hauteur()),
                          [&](int x, int y) { return a.pixel(x, y) != b.pixel(x, y); });
}

// The box of the pixels of `zone` that differ from the background, read in
// each column at row `ligneFond` (a caption's background shades from left to
// right); empty (left >= right) when there is none.
inline RECT encreSurFond(const vcl::ContexteMemoire& m, RECT zone, int ligneFond) {
    return rectangleEncre(zone, m.largeur(), m.hauteur(),
                          [&](int x, int y) { return m.pixel(x, y) != m.pixel(x, ligneFond); });
}

inline SIZE taille(const RECT& r) { return r.left < r.right ? SIZE{r.right - r.left, r.bottom - r.top} : SIZE{0, 0}; }

// The size of the ink of a text drawn whole in that font, black on white.
SIZE encreTexte(HFONT police, const std::string& texte);

// Which part of a window a copy takes.
enum class PartieFenetre {
    client,   // its client area
    entiere,  // the whole window as the screen shows it: frame, caption and menu bar
};

// The window, once painted (its children too, and its frame when the copy
// takes it), copied into `copie` from the top left corner of that part, once
// two copies in a row are the same (a control may finish its paint after a
// message it posted); a test failure naming the window when they are not
// within the deadline.
void copieFenetrePeinte(HWND fenetre, const vcl::ContexteMemoire& copie, PartieFenetre partie = PartieFenetre::client);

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
