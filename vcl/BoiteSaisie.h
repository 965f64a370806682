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

// Most characters of a line typed in the direct-execution box.
inline constexpr int longueurMaxLigneDirecte = 255;

// The direct-execution box of a figure: one line of figure text to run,
// "Anglais" offered. While it is open the engine's figures count a box as
// open (the figure stays active). True and the line typed when accepted;
// false when cancelled: then nothing is to be run, not even the line offered.
bool saisieLigneDirecte(HWND proprietaire, std::string& ligne);

}  // namespace vcl
