#pragma once
// A small modal input box: a caption, a prompt, one edit field, OK and
// Cancel. The field takes at most `longueurMax` characters and what is read
// back is cut there too.
#include <string>

#include <windows.h>

namespace vcl {

// Shows the box with `texte` in the field; true and the field's text in
// `texte` when the user accepts, false (texte unchanged) when cancelled.
bool saisieTexte(HWND proprietaire, const std::string& titre, const std::string& invite, std::string& texte,
                 int longueurMax);

}  // namespace vcl
