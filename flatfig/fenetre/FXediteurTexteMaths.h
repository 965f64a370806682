#pragma once
// The math-text editor: a text of several lines with formulas between
// backslashes typed in a memo and drawn underneath in a scrolling preview,
// with the palette of templates. One per process, apart from the expression
// editor; the same protocol with the host (notice 1025, then collection).
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "commun/ConventionAppel.h"

namespace flatfig {

// 0 when the editor opens on the text's first 4999 characters; 1 when one is
// already open (nothing else happens).
std::int32_t afficheEditeurTexteMaths(HWND hote, std::string_view texte);
// The length of the text copied with a closing NUL into the buffer (5000
// bytes at most); 0, the buffer untouched, when no editor exists. The editor
// is freed.
std::int32_t termineEditeurTexteMaths(char* tampon);
// At unload: frees an editor still there.
void arreteEditeurTexteMaths();

}  // namespace flatfig

extern "C" {
std::int32_t FX_STDCALL AfficheEditeurTexteMathematique(HWND hote, const char* texte);
std::int32_t FX_STDCALL TermineEditeurTexteMathematique(char* tampon);
}
