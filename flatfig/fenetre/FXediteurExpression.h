#pragma once
// The expression editor: one formula typed on a line and drawn underneath as
// math writing, with the palette of templates. One per process; a host opens
// it on a text, is told by the notice 1025 when the user validated or
// cancelled, and collects the text, which frees the editor.
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "commun/ConventionAppel.h"

namespace flatfig {

// 0 when the editor opens on the text's first 255 characters; 1 when one
// is already open (nothing else happens).
std::int32_t afficheEditeurExpression(HWND hote, std::string_view texte);
// The length of the text copied with a closing NUL into the buffer (256
// bytes at least); 0, the buffer untouched, when no editor exists. The
// editor is freed.
std::int32_t termineEditeurExpression(char* tampon);
// At unload: frees an editor still there.
void arreteEditeurExpression();
// The editor's window, null when none.
HWND fenetreEditeurExpression();

}  // namespace flatfig

extern "C" {
std::int32_t FX_STDCALL AfficheEditeurExpression(HWND hote, const char* texte);
std::int32_t FX_STDCALL TermineEditeurExpression(char* tampon);
}
