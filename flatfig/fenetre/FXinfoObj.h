#pragma once
// The info tip: a borderless box in the tooltip colour showing a short math
// text next to a screen point, kept inside the desktop; one per process,
// made on first show and freed by fermeInfoObj. The shared record's
// infoObjetOuverte mirrors its existence for both engines' windows.
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace flatfig {

using namespace commun;

// Shows the tip with that text next to (x, y), screen coordinates.
void afficheInfoObj(std::int32_t x, std::int32_t y, std::string_view texte);
// Hides and frees the tip; nothing when it does not exist.
void fermeInfoObj();
// The tip's window, null when it does not exist.
HWND fenetreInfoObj();

}  // namespace flatfig

extern "C" {
// Register convention, for the space library and the mouse: (x, y) in screen
// coordinates, a length-prefixed text.
void FX_REGISTRE afficheInfoObj(std::int32_t x, std::int32_t y, const FXChaine255* texte);
void FX_REGISTRE fermeInfoObj();
}
