#pragma once
// The owner-drawn lists of lines of math text that both engines' objects
// choosers and reminders windows show: each line as high as its text, drawn
// in blue on white (white on the selection colour when the list shows its
// selection) by the engine's own math writing; and such a window placed in
// its host's client area with its client size cut to it.
#include <windows.h>

#include <cstddef>
#include <functional>
#include <span>

namespace vcl {

// Draws line `ligne`'s text at the left of `rectangle` (the line's) in `couleur`.
using TdessineLigne = std::function<void(HDC dc, std::size_t ligne, const RECT& rectangle, COLORREF couleur)>;

// The indent of a line's text.
inline constexpr int retraitLigneListe = 10;

// WM_MEASUREITEM and WM_DRAWITEM of such a list, for its parent, whose line
// i is `hauteurs[i]` pixels high: true when the message was one of them,
// with its result.
bool traiteListeLignes(UINT message, LPARAM l, std::span<const int> hauteurs, bool montreChoix,
                       const TdessineLigne& dessine, LRESULT& resultat);

// Places the window at (x, y) of the client area `hote` and gives it the
// client size wanted, cut to that area (commun::tailleDansHote).
void placeDansRectangle(HWND fenetre, const RECT& hote, int x, int y, int largeurClient, int hauteurClient);

}  // namespace vcl
