#pragma once
// Sizes of a top-level window worked out from what it must show: a client
// area of a given size whatever rows its menu bar takes, and a width that
// shows its whole caption.
#include <windows.h>

namespace vcl {

// Gives the window an outer size whose client area is largeur x hauteur and
// answers that outer size. AdjustWindowRectEx counts a menu bar of one row:
// a bar that wraps at a narrow width takes the client area's height, so the
// client area is read back once the window has its width and the height
// made up for it.
SIZE donneTailleClient(HWND fenetre, int largeur, int hauteur);

// The client width at which the window's caption shows in full in the
// system's caption font, with its icon, its buttons and its frame.
int largeurClientPourLegende(HWND fenetre);

}  // namespace vcl
