#pragma once
// Plain text (CF_TEXT, Windows-1252) to and from the clipboard.
#include <windows.h>

#include <string>

namespace vcl {

// Replaces the clipboard's content by the text; false when it could not be
// opened or refused it.
bool texteAuPressePapiers(HWND proprietaire, const std::string& texte);
// The clipboard's text, empty when it holds none.
std::string texteDuPressePapiers(HWND proprietaire);

}  // namespace vcl
