#pragma once
// What a host test reads of the library's grids and puts on or takes from
// the clipboard, as a person's copy and paste would.
#include <windows.h>

#include <string>

namespace tests {

// The text of a cell of a list view in report mode (row and column 0-based).
std::string celluleGrille(HWND grille, int ligne, int colonne);
// The clipboard's text, empty when it holds none; its text replaced.
std::string textePressePapiers();
bool ecritPressePapiers(const std::string& texte);

}  // namespace tests
