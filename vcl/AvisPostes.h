#pragma once
// The notices (WM_KEYUP, code 1025 and up) the libraries give a host window
// once the message loop runs rather than at once: the figure form's when it
// loses the activation with its figure modified, a math editor's when the
// user validates or cancels. Posted to the host window itself, such a notice
// would arrive whatever the host did meanwhile: a host that destroyed the
// figure, or put another in its slot, or collected the editor's text, would
// still hear a change of what it took away. So each is posted to a window of
// the library's own with the identity of what it tells of, and sent on to
// the host from there, only while the window still stands for that identity
// and the host window exists. This unit alone posts them.
#include <windows.h>

#include <cstdint>

#include "commun/Messages.h"

namespace vcl {

// The message that carries such a notice to the library's window (wParam:
// the identity; lParam: the notice's code), from the one list of messages.
using commun::messageAvisHote;

// Posts to `relais`, a window of the library, the notice `code` for its host
// window, tagged with `identite` (never 0: a figure's serial as
// commun::serieTravailDiffere gives it, an editor's opening). False when it
// was not posted.
bool posteAvisHote(HWND relais, std::uint32_t code, std::uint32_t identite);

// In relais's handler of messageAvisHote, w and l as received: the notice
// sent to `hote` when `identiteActuelle`, what relais stands for now (0 for
// nothing), is the identity it was posted with and `hote` is still a window.
// Whether it was sent.
bool relaieAvisHote(HWND hote, WPARAM w, LPARAM l, std::uint32_t identiteActuelle);

}  // namespace vcl
