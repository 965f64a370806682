#pragma once
// Pictures read from a window or from the screen once they hold still. What
// a window painted reaches the screen on the window system's own time (under
// Wine a window's surface is copied out from the message loop: later still
// on a loaded machine or under the emulated 32-bit Wine), and a control may
// paint after a message it posted to itself. A reader therefore reads again,
// the message loop run between reads, until what it reads agrees with the
// read before; never after a fixed wait, and up to a deadline.
#include <windows.h>

#include <functional>
#include <string>

#include "test/support/ImageLue.h"

namespace tests {

// How long a reader waits for a picture to hold still.
inline constexpr DWORD delaiImageStableMs = 20000;

// What runs between two reads: every message (the screen is updated from
// the loop), or only the paints, when the read is of a window's own surface
// and what the other messages do (another program taking the focus hides
// the annex windows) must not change what is read.
enum class Boucle { toute, peintures };

// Reads into `image` with `lis` (a copy into the context it is given), the
// loop run between reads, until two reads in a row are the same, pixel for
// pixel, and `arrivee` (when given) accepts the last one. `image` holds the
// last read. False when the deadline passed first.
bool litQuandStable(ImageLue& image, const std::function<void(HDC)>& lis,
                    const std::function<bool(const ImageLue&)>& arrivee = {}, Boucle boucle = Boucle::toute,
                    DWORD delaiMs = delaiImageStableMs);

// A window as a failure message names it: its class and its caption.
std::string nomFenetre(HWND fenetre);

}  // namespace tests
